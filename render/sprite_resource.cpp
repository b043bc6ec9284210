/*
 * Copies a resource, whole or in part, into a vector; a test reader, once set, takes every call
 * instead.
 */
#include "render/sprite_resource.h"

#include "engine/files.h"

namespace {
SpriteResourceReader gTestReader;

// Owns the new[] array from here on; null gives an empty vector.
std::vector<uint8_t> TakeBytes(uint8_t* bytes, uint32_t length) {
    std::vector<uint8_t> out;
    if (bytes) out.assign(bytes, bytes + length);
    delete[] bytes;
    return out;
}
}  // namespace

std::vector<uint8_t> ReadSpriteResource(int index, uint32_t offset, uint32_t length) {
    if (gTestReader) return gTestReader(index, offset, length);
    // Length 0 means the whole resource, whatever the offset.
    if (length == 0) {
        uint32_t size = 0;
        uint8_t* bytes = ReadResource(index, &size);
        return TakeBytes(bytes, size);
    }
    return TakeBytes(ReadResourceRange(index, offset, length), length);
}

void SetSpriteResourceReaderForTest(SpriteResourceReader reader) { gTestReader = std::move(reader); }
