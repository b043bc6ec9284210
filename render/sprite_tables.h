// The frame tables of the game's art, written by the asset tools together with the
// atlases and packed images they describe.
#pragma once

#include "render/sprite_frame.h"

constexpr int kAtlasCount = 9;
constexpr int kAtlasFrameCount = 535;      // sprite ids 0..534
constexpr int kPackedSpriteBase = 0x4000;  // first packed sprite id
constexpr int kPackedFrameCount = 893;     // sprite ids 0x4000..0x437C
constexpr int kPackedImageCount = 422;

extern SSpriteFrame gAtlasFrames[kAtlasFrameCount];
extern SSpriteFrame gPackedFrames[kPackedFrameCount];
extern const SPackedImageEntry kPackedImageEntries[kPackedImageCount];
