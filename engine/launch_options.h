// Command-line options of the game binary. The harness options serve tests,
// benchmarks and screenshots; unused, they change nothing a player sees.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SLaunchOptions {
    std::string dataDir;    // --data-dir DIR
    uint32_t width = 1280;  // --size WxH (drawable pixels)
    uint32_t height = 720;
    bool sizeGiven = false;
    std::optional<int64_t> frames;           // --frames N: quit after N frames
    std::optional<double> fixedDt;           // --fixed-dt S: the fake clock advances S per frame
    std::optional<uint64_t> clock;           // --clock T: the fake clock starts at T seconds
    std::optional<uint32_t> seed;            // --seed N
    std::string inputFile;                   // --input FILE: scripted touches
    std::string screenshotFile;              // --screenshot FILE: PNG of the last frame
    std::optional<int64_t> screenshotEvery;  // --screenshot-every N: also FILE-<frame>.png every N frames
    std::string simulateSave;                // --simulate SAVE: no window, run the saved hotel
    std::string launchUrl;                   // first argument that is not an option
};

// Parses argv[1..]; on a bad option returns false with a message in *error.
bool ParseLaunchOptions(const std::vector<std::string>& args, SLaunchOptions* options, std::string* error);
const char* GetLaunchOptionsUsage();
