// Placeholder until this module is built: the bundle is the LUMBREVALE_BUNDLE folder
// or bundle/ beside the executable.
#include "engine/files.h"

#include <unistd.h>

#include <cstdlib>

int InitFileSystem() { return 1; }
void PurgeResourceCache() {}

std::string GetBundleFilePath(const std::string& relativePath) {
    const char* setting = std::getenv("LUMBREVALE_BUNDLE");
    if (setting && *setting) return std::string(setting) + "/" + relativePath;
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0) return {};
    std::string dir(exe, static_cast<size_t>(n));
    dir.resize(dir.rfind('/'));
    return dir + "/bundle/" + relativePath;
}
