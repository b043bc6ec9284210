// The game binary: options, then the window shell (or, with --simulate, a headless run of
// a saved hotel).
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/instance_lock.h"
#include "app/shell.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/launch_options.h"
#include "engine/random.h"
#include "game/game_core.h"
#include "gamedata/player_profile.h"
#include "gamedata/save_file.h"
#include "ui/window_stack.h"
#include "world/map_object.h"
#include "world/world_manager.h"

namespace {

// Without --fixed-dt and --clock a simulation still repeats exactly: 60 frames a second
// from a fixed wall-clock second.
constexpr double kSimulationStepSeconds = 1.0 / 60.0;
constexpr uint64_t kSimulationStartSeconds = 1767225600;
// --simulate SAVE: the save becomes the player's own hotel, the game scene runs the frames,
// and one line sums up the end state. The hash is the digest of everything a save would
// hold, so two runs with the same arguments print the same line.
int RunSimulation(const SLaunchOptions& options) {
    uint32_t length = 0;
    uint8_t* bytes = ReadFile(options.simulateSave.c_str(), &length);
    if (bytes == nullptr) {
        std::fprintf(stderr, "lumbrevale: cannot read %s\n", options.simulateSave.c_str());
        return 1;
    }
    InitGame();
    const bool loaded = LoadSaveImage(bytes, length);
    delete[] bytes;
    if (!loaded) {
        std::fprintf(stderr, "lumbrevale: %s is not a save this game can load\n", options.simulateSave.c_str());
        ReleaseGame();
        return 1;
    }
    CloseAllWindows();
    EnterMainGame();
    const double dt = options.fixedDt ? *options.fixedDt : kSimulationStepSeconds;
    const uint64_t stepMs = static_cast<uint64_t>(dt * 1000.0 + 0.5);
    const int64_t frames = options.frames ? *options.frames : 0;
    for (int64_t frame = 0; frame < frames; ++frame) {
        UpdateFrame();
        AdvanceFakeClock(stepMs);
    }
    uint32_t buildings = 0;
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) {
            if (o->GetKind() == kMapObjectBuilding && !o->IsRemoved() && o->IsSavable()) ++buildings;
        }
    }
    uint8_t digest[32] = {};
    char hash[65] = "none";
    if (ComputeSaveDigest(digest)) {
        for (int i = 0; i < 32; ++i) std::snprintf(hash + 2 * i, 3, "%02x", digest[i]);
    }
    std::printf("frames=%lld money=%u diamonds=%u guests=%u buildings=%u hash=%s\n", static_cast<long long>(frames),
                GetMoney(), GetDiamonds(), CountGuests(), buildings, hash);
    std::fflush(stdout);
    ReleaseGame();
    return 0;
}

// A simulation without --data-dir gets a Documents folder of its own, so that its autosaves
// never replace the player's save.
std::string MakeScratchDirectory() {
    char pattern[] = "/tmp/lumbrevale-simulate-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    SLaunchOptions options;
    std::string error;
    if (!ParseLaunchOptions(args, &options, &error)) {
        std::fprintf(stderr, "lumbrevale: %s\n%s", error.c_str(), GetLaunchOptionsUsage());
        return 2;
    }
    // One game per data folder, claimed before anything reads or writes in it.
    CDataFolderLock folderLock;
    if (options.simulateSave.empty() || !options.dataDir.empty()) {
        SetDocumentsDirectoryOverride(options.dataDir);
        const std::string folder = GetDocumentsDirectory();
        const std::string url = options.simulateSave.empty() ? options.launchUrl : "";
        const EInstanceClaim claim = options.simulateSave.empty() ? ClaimDataFolder(&folderLock, folder, url)
                                                                  : (folderLock.Lock(folder) == ELockResult::kLocked
                                                                         ? EInstanceClaim::kClaimed
                                                                         : EInstanceClaim::kUnreachable);
        if (claim == EInstanceClaim::kHandedOver) return 0;
        if (claim != EInstanceClaim::kClaimed) {
            std::fprintf(stderr,
                         claim == EInstanceClaim::kNoLock ? "lumbrevale: cannot lock the data folder %s\n"
                                                          : "lumbrevale: a game is already running on %s and does "
                                                            "not answer; this one does not start\n",
                         folder.c_str());
            return 1;
        }
        // Only this process writes here now: what a killed game left half-written goes.
        RemoveStrayTemporaryFiles(folder);
    }
    if (!options.simulateSave.empty()) {
        const std::string scratch = options.dataDir.empty() ? MakeScratchDirectory() : "";
        if (options.dataDir.empty() && scratch.empty()) {
            std::fprintf(stderr, "lumbrevale: no scratch folder for the simulation\n");
            return 1;
        }
        SetDocumentsDirectoryOverride(scratch.empty() ? options.dataDir : scratch);
        if (options.seed) SetFixedRandomSeed(*options.seed);
        UseFakeClock((options.clock ? *options.clock : kSimulationStartSeconds) * 1000u);
        const int result = RunSimulation(options);
        if (!scratch.empty()) std::filesystem::remove_all(scratch);
        return result;
    }
    return RunShell(options);
}
