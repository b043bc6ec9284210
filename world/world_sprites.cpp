// Map sprite submission through the 2D draw front end, with an optional recorder.
#include "world/world_sprites.h"

#include <utility>

#include "render/draw2d.h"
#include "render/sprite_tables.h"
#include "render/sprite_textures.h"
#include "render/texture.h"

namespace {
MapDrawRecorder gRecorder;
uint32_t gTag = 0;

void Record(int32_t id, const float* colour, float x, float y, float w, float h) {
    if (gRecorder) gRecorder(SMapDrawCall{id, x, y, w, h, PackColour(colour), gTag});
}
}  // namespace

void SetMapDrawRecorder(MapDrawRecorder recorder) { gRecorder = std::move(recorder); }
void SetMapDrawTag(uint32_t tag) { gTag = tag; }

uint32_t PackColour(const float* c) { return PackColor(c); }

namespace {
// Sizes come straight from the frame tables: asking for a size must not load a texture.
const SSpriteFrame* FrameRow(int32_t id) {
    if (id >= 0 && id < kAtlasFrameCount) return &gAtlasFrames[id];
    if (id >= kPackedSpriteBase && id < kPackedSpriteBase + kPackedFrameCount)
        return &gPackedFrames[id - kPackedSpriteBase];
    return nullptr;
}
}  // namespace

float GetMapSpriteWidth(int32_t id) {
    const SSpriteFrame* f = FrameRow(id);
    return f ? static_cast<float>(f->width) : 0.0f;
}
float GetMapSpriteHeight(int32_t id) {
    const SSpriteFrame* f = FrameRow(id);
    return f ? static_cast<float>(f->height) : 0.0f;
}

void DrawMapSprite(int32_t id, const float* colour, float x, float y) {
    Record(id, colour, x, y, GetMapSpriteWidth(id), GetMapSpriteHeight(id));
    DrawSprite(id, colour, x, y);
}

void DrawMapSpriteRect(int32_t id, const float* colour, float x, float y, float w, float h) {
    Record(id, colour, x, y, w, h);
    DrawSpriteRect(id, colour, x, y, w, h);
}

void DrawMapSpriteQuad(int32_t id, const float* colour, const float corners[8]) {
    Record(id, colour, corners[0], corners[1], corners[6] - corners[0], corners[7] - corners[1]);
    const SSpriteFrame* f = GetSpriteFrame(id);
    if (f == nullptr || f->texture == nullptr) return;
    const float iw = f->texture->inversePaddedWidth, ih = f->texture->inversePaddedHeight;
    const float u0 = f->x * iw, v0 = f->y * ih, u1 = (f->x + f->width) * iw, v1 = (f->y + f->height) * ih;
    const float uvs[8] = {u0, v0, u1, v0, u0, v1, u1, v1};
    DrawQuad(corners, colour, f->texture, uvs);
}

void DrawMapSpriteTiled(int32_t id, const float* colour, float x, float y, float w, float h, float u0, float v0,
                        float uSpan, float vSpan) {
    Record(id, colour, x, y, w, h);
    const SSpriteFrame* f = GetSpriteFrame(id);
    if (f == nullptr || f->texture == nullptr) return;
    // The tile's own texture repeats; the span counts whole sprite repeats.
    const float iw = f->texture->inversePaddedWidth * f->width, ih = f->texture->inversePaddedHeight * f->height;
    const float uv[4] = {u0 * iw, v0 * ih, (u0 + uSpan) * iw, (v0 + vSpan) * ih};
    DrawTexturedQuad(uv, f->texture, colour, x, y, w, h);
}

void FillMapDiamond(const float* colour, float x, float y) {
    Record(-3, colour, x - 110.0f, y - 110.0f, 220.0f, 110.0f);
    const float points[8] = {x, y - 110.0f, x + 110.0f, y - 55.0f, x - 110.0f, y - 55.0f, x, y};
    FillQuad(points, colour);
}

void PushMapTransform(float tx, float ty, float scale) {
    if (gRecorder) gRecorder(SMapDrawCall{-1, tx, ty, scale, scale, 0, gTag});
    PushMatrix();
    TranslateMatrix(tx, ty, 0.0f);
    ScaleMatrix(scale, scale, 1.0f);
}

void PopMapTransform() {
    if (gRecorder) gRecorder(SMapDrawCall{-2, 0, 0, 0, 0, 0, gTag});
    PopMatrix();
}
