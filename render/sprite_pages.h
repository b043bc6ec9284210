// Sprite images copied into a few large textures as they are loaded, so that sprites that
// follow each other in the draw order mostly share one texture and so one draw call. The
// bundle's files are unchanged; only where an image lies on the GPU differs.
#pragma once

#include <cstdint>

struct STexture;

constexpr uint32_t kSpritePageSize = 4096;  // texels a side: the largest size every GL 3.3 desktop driver takes
constexpr int kMaxSpritePages = 32;

struct SSpritePlace {
    int page = -1;          // index of the page, -1 when not placed
    uint16_t x = 0, y = 0;  // the image's top-left texel on the page
};

// Copies the part of an RGBA image (rows top to bottom, colours as they are) that its
// sprites use, usedWidth x usedHeight texels from the top-left corner, onto a page with room
// for it, opening a new page when none has; false when no page can be made. Around it a
// border repeats what sampling just outside it read when each image had a texture of its
// own, padded to a power of two and clamped at its edges, so sprites look the same.
bool PlaceSpriteImage(const uint8_t* rgba, uint32_t width, uint32_t height, uint32_t usedWidth, uint32_t usedHeight,
                      SSpritePlace* place);

// The page's texture record, or null for a page not in use.
STexture* GetSpritePageTexture(int page);
// Frees one page (its texture and its room) or every page.
void FreeSpritePage(int page);
void FreeSpritePages();
int CountSpritePages();
