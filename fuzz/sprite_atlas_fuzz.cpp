// A sprite atlas file from the bundle as the sprite lookups meet it: decoded into a
// texture on the recording device, looked up again and again, then tried again once the
// retry time has passed (a damaged file is neither re-read per lookup nor kept).
#include <vector>

#include "engine/clock.h"
#include "fuzz_target.h"
#include "platform/gpu.h"
#include "platform/null/null_gpu.h"
#include "render/sprite_resource.h"
#include "render/sprite_textures.h"

LUMBREVALE_FUZZ_TARGET(sprite_atlas) {
    const bool ownDevice = GetGpuDevice() == nullptr;
    if (ownDevice) SetGpuDevice(CreateNullGpuDevice(64, 64));
    static SSpriteFrame frames[2] = {{0, 0, 0, 0, 16, 16, 0, nullptr}, {0, 0, 8, 8, 8, 8, 0, nullptr}};
    SetSpriteTablesForTest(frames, 2, nullptr, 0, nullptr, 0);
    const std::vector<uint8_t> bytes(data, data + size);
    SetSpriteResourceReaderForTest([&bytes](int, uint32_t, uint32_t) { return bytes; });
    ResetSpriteTextures();
    UseFakeClock(1'000'000);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 8; ++i) GetSpriteFrame(i % 2);
        AdvanceFakeClock(1000);
    }
    UseWallClock();
    FreeSpriteTextures();
    SetSpriteResourceReaderForTest({});
    SetSpriteTablesForTest(nullptr, 0, nullptr, 0, nullptr, 0);
    if (ownDevice) SetGpuDevice(nullptr);
    return 0;
}
