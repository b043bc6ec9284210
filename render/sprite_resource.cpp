#include "render/sprite_resource.h"

#include <cstdio>
#include <string>

#include "engine/files.h"

namespace {
SpriteResourceReader gTestReader;

const char* SpriteResourceName(int index) {
    static const char* const kNames[] = {
        "Data/images/ui00.png",    "Data/images/bg_tile.png", "Data/images/buildings00.png",
        "Data/images/char001.png", "Data/images/char002.png", "Data/images/char003.png",
        "Data/images/char004.png", "Data/images/char005.png", "Data/images/char006.png",
    };
    if (index >= 0 && index < 9) return kNames[index];
    if (index == kPackedImageResource) return "Data/images/image.mp3";
    return nullptr;
}

std::vector<uint8_t> ReadFileRange(const std::string& path, uint32_t offset, uint32_t length) {
    std::vector<uint8_t> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    if (length == 0) {
        if (std::fseek(file, 0, SEEK_END) == 0) {
            const long size = std::ftell(file);
            if (size > 0 && std::fseek(file, 0, SEEK_SET) == 0) {
                bytes.resize(static_cast<size_t>(size));
                if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) bytes.clear();
            }
        }
    } else if (std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0) {
        bytes.resize(length);
        if (std::fread(bytes.data(), 1, length, file) != length) bytes.clear();
    }
    std::fclose(file);
    return bytes;
}
}  // namespace

std::vector<uint8_t> ReadSpriteResource(int index, uint32_t offset, uint32_t length) {
    if (gTestReader) return gTestReader(index, offset, length);
    const char* name = SpriteResourceName(index);
    if (!name) return {};
    const std::string path = GetBundleFilePath(name);
    if (path.empty()) return {};
    return ReadFileRange(path, offset, length);
}

void SetSpriteResourceReaderForTest(SpriteResourceReader reader) { gTestReader = std::move(reader); }
