// Sharing writes the picture under a fresh numbered name, never over an older one.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/png_writer.h"
#include "platform/share.h"

namespace {
std::function<void(const std::string&)> gClipboard;
std::string gLastPicture;  // where the last share saved its picture; "" for none

std::string Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "";
}

// The Pictures folder named in the desktop's user-dirs.dirs: a line
// XDG_PICTURES_DIR="$HOME/..." or ="/absolute/path". The value is read as text, never
// handed to a shell; anything else in it names no folder.
std::string PicturesFromUserDirs() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string home = Home();
    const std::string folder = config && *config == '/' ? config : home.empty() ? "" : home + "/.config";
    if (folder.empty()) return {};
    std::ifstream file(folder + "/user-dirs.dirs");
    std::string line;
    std::string found;
    while (std::getline(file, line)) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        const size_t open = start + key.size();
        const size_t close = line.find('"', open);
        if (close == std::string::npos) continue;
        std::string value = line.substr(open, close - open);
        if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
            if (home.empty()) continue;
            value = home + value.substr(5);
        }
        if (value.empty() || value[0] != '/' || value.find('\\') != std::string::npos) continue;
        found = value;  // the last line wins, as for the desktop's own tools
    }
    return found;
}
}  // namespace

void SetClipboardWriter(std::function<void(const std::string&)> writer) { gClipboard = std::move(writer); }

std::string GetSharedPicturesDirectory() {
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    if (pictures && *pictures) return std::string(pictures) + "/lumbrevale";
    const std::string named = PicturesFromUserDirs();
    if (!named.empty()) return named + "/lumbrevale";
    const std::string home = Home();
    if (home.empty()) return {};
    return home + "/Pictures/lumbrevale";
}

const std::string& GetLastSharedPicturePath() { return gLastPicture; }

bool ShareTextAndImage(const std::string& text, const SRgbaImage* image) {
    bool shared = false;
    gLastPicture.clear();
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
                if (shared) gLastPicture = path;
            }
        }
    }
    if (gClipboard && !text.empty()) {
        gClipboard(text);
        shared = true;
    }
    return shared;
}
