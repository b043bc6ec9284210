// Sharing writes the picture under a fresh numbered name, never over an older one.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "engine/clock.h"
#include "engine/png_writer.h"
#include "platform/share.h"

namespace {
std::function<void(const std::string&)> gClipboard;

bool MakeDirectories(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i != path.size() && path[i] != '/') continue;
        const std::string part = path.substr(0, i);
        if (mkdir(part.c_str(), 0700) != 0) {
            struct stat st {};
            if (stat(part.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
        }
    }
    return true;
}
}  // namespace

void SetClipboardWriter(std::function<void(const std::string&)> writer) { gClipboard = std::move(writer); }

std::string GetSharedPicturesDirectory() {
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    if (pictures && *pictures) return std::string(pictures) + "/lumbrevale";
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    return std::string(home) + "/Pictures/lumbrevale";
}

bool ShareTextAndImage(const std::string& text, const SRgbaImage* image) {
    bool shared = false;
    if (image) {
        const std::string dir = GetSharedPicturesDirectory();
        if (!dir.empty() && MakeDirectories(dir)) {
            const uint32_t stamp = GetTimeSeconds(1);
            for (int n = 0; n < 100 && !shared; ++n) {
                char name[64];
                std::snprintf(name, sizeof(name), "/hotel-%u-%02d.png", stamp, n);
                const std::string path = dir + name;
                struct stat st {};
                if (stat(path.c_str(), &st) == 0) continue;
                shared = WritePngFile(path, *image);
            }
        }
    }
    if (gClipboard && !text.empty()) {
        gClipboard(text);
        shared = true;
    }
    return shared;
}
