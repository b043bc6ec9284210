// Reads of the bundle resources that hold sprite images: the nine atlases (0-8) and the
// packed single images (10).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

constexpr int kPackedImageResource = 10;

// The whole resource when length is 0, else exactly `length` bytes from `offset`. Empty
// when the resource is missing or shorter.
std::vector<uint8_t> ReadSpriteResource(int index, uint32_t offset, uint32_t length);

// Tests replace the bundle with a reader of their own; an empty function restores it.
using SpriteResourceReader = std::function<std::vector<uint8_t>(int index, uint32_t offset, uint32_t length)>;
void SetSpriteResourceReaderForTest(SpriteResourceReader reader);
