// The game binary: options, then the window shell.
#include <cstdio>
#include <string>
#include <vector>

#include "app/shell.h"
#include "engine/launch_options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    SLaunchOptions options;
    std::string error;
    if (!ParseLaunchOptions(args, &options, &error)) {
        std::fprintf(stderr, "lumbrevale: %s\n%s", error.c_str(), GetLaunchOptionsUsage());
        return 2;
    }
    if (!options.simulateSave.empty()) {
        std::fprintf(stderr, "lumbrevale: --simulate is not available yet\n");
        return 2;
    }
    return RunShell(options);
}
