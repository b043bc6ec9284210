// Sprite frames by id, and their textures: loaded on first use and freed after 2 s
// without use, except for the pinned atlases.
#pragma once

#include "render/sprite_frame.h"

constexpr float kSpriteKeepAliveSeconds = 2.0f;

// The frame of a sprite id with its texture field renewed (possibly null when the
// image could not be loaded); null for an id outside both tables.
SSpriteFrame* GetSpriteFrame(int spriteId);
SSpriteFrame* GetPackedSpriteFrame(int spriteId);

int ResetSpriteTextures();
void UpdateSpriteTextures(float dt);
void FreeSpriteTextures();

// The loaded texture of an atlas or packed image, or null (tests, diagnostics).
const STexture* GetAtlasTexture(int atlas);
const STexture* GetPackedImageTexture(int image);

// Tests swap in small tables of their own; null pointers restore the game's tables.
void SetSpriteTablesForTest(SSpriteFrame* atlasFrames, int atlasFrameCount, SSpriteFrame* packedFrames,
                            int packedFrameCount, const SPackedImageEntry* packedEntries, int packedEntryCount);
