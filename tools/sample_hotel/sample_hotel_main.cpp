// Writes the sample hotel that every player can visit (user id 0) in the save format; with
// --large, the large hotel of the benchmarks instead, filled with guests through the game's
// own frames so that `lumbrevale --simulate` can run it.
//   lumbrevale_sample_hotel OUT
//   lumbrevale_sample_hotel --large OUT
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/random.h"
#include "game/game_core.h"
#include "gamedata/save_file.h"
#include "hotel_builder.h"
#include "platform/gpu.h"
#include "platform/null/null_gpu.h"
#include "ui/window_stack.h"

namespace {

constexpr int32_t kGuestFillFrames = 1600;  // at 0.25 s a frame: the steady number of guests

// Loads the hotel into a headless game, lets guests arrive, and saves it again.
bool AddGuests(std::vector<uint8_t>* image) {
    SetGpuDevice(CreateNullGpuDevice(1280, 720));
    SetFixedRandomSeed(10);
    InitGame();
    bool saved = false;
    if (LoadSaveImage(image->data(), static_cast<uint32_t>(image->size()))) {
        CloseAllWindows();
        EnterMainGame();
        const uint32_t guests = FillHotelWithGuests(kGuestFillFrames);
        std::printf("large hotel: %u guests\n", guests);
        image->clear();
        saved = BuildSaveImage(image);
    }
    ReleaseGame();
    SetGpuDevice(nullptr);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    const bool large = argc == 3 && std::strcmp(argv[1], "--large") == 0;
    if (argc != 2 && !large) {
        std::fprintf(stderr, "usage: lumbrevale_sample_hotel [--large] OUT\n");
        return 2;
    }
    const char* out = argv[argc - 1];
    std::vector<uint8_t> image;
    int placed = 0;
    const bool built = large ? BuildLargeHotelImage(&image, &placed) : BuildSampleHotelImage(&image, &placed);
    if (!built || (large && !AddGuests(&image))) {
        std::fprintf(stderr, "lumbrevale_sample_hotel: the hotel does not save\n");
        return 1;
    }
    if (!WriteFile(out, image.data(), static_cast<uint32_t>(image.size()))) {
        std::fprintf(stderr, "lumbrevale_sample_hotel: cannot write %s\n", out);
        return 1;
    }
    std::printf("%s hotel: %d buildings, %zu bytes\n", large ? "large" : "sample", placed, image.size());
    return 0;
}
