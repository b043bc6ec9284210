// Sprite frames by id, and their textures: images are loaded on first use onto shared
// pages (render/sprite_pages) and freed with their page once none of its images has been
// used for 2 s, except for the pinned atlases.
#pragma once

#include "render/sprite_frame.h"

constexpr float kSpriteKeepAliveSeconds = 2.0f;

// The frame of a sprite id with its texture field renewed (possibly null when the
// image could not be loaded); null for an id outside both tables.
SSpriteFrame* GetSpriteFrame(int spriteId);
SSpriteFrame* GetPackedSpriteFrame(int spriteId);

// Texture coordinates (left, top, right, bottom) given in the sprite's image's own
// power-of-two texture, moved to where the image lies on its page; false when the image is
// not loaded.
bool MapSpriteImageUv(int spriteId, float uv[4]);

// The size of the power-of-two texture the sprite's image had on its own (the space
// MapSpriteImageUv takes coordinates in), loading the image; false when it cannot load.
bool GetSpriteImagePaddedSize(int spriteId, uint32_t* width, uint32_t* height);

int ResetSpriteTextures();
void UpdateSpriteTextures(float dt);
void FreeSpriteTextures();

// The loaded texture of an atlas or packed image, or null (tests, diagnostics).
const STexture* GetAtlasTexture(int atlas);
const STexture* GetPackedImageTexture(int image);

// Tests swap in small tables of their own; null pointers restore the game's tables.
void SetSpriteTablesForTest(SSpriteFrame* atlasFrames, int atlasFrameCount, SSpriteFrame* packedFrames,
                            int packedFrameCount, const SPackedImageEntry* packedEntries, int packedEntryCount);
