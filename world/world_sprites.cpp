// Map sprite submission through the 2D draw front end, with an optional recorder.
#include "world/world_sprites.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "render/draw2d.h"
#include "render/sprite_tables.h"
#include "render/sprite_textures.h"
#include "render/texture.h"

namespace {
// Recording is an extra: with a recorder set, the draw calls below still go on to the front end.
MapDrawRecorder gRecorder;
// Stays in force for every later call until set again, as no draw function here resets it.
uint32_t gTag = 0;

void Record(int32_t id, const float* colour, float x, float y, float w, float h) {
    if (gRecorder) gRecorder(SMapDrawCall{id, x, y, w, h, PackColor(colour), gTag});
}
}  // namespace

void SetMapDrawRecorder(MapDrawRecorder recorder) { gRecorder = std::move(recorder); }
void SetMapDrawTag(uint32_t tag) { gTag = tag; }

namespace {
// Sizes come straight from the frame tables: asking for a size must not load a texture.
const SSpriteFrame* FrameRow(int32_t id) {
    // Ids come from two tables: low ids index the atlas directly, packed ones count from
    // kPackedSpriteBase, so that base plus 2 is packed row 2. Ids in neither range give null,
    // which the size getters turn into 0.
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
    // Width and height are the bottom-right corner minus the top-left, so for a skewed quad they
    // describe that diagonal and may be negative. Recording comes before the texture check, so a
    // sprite without a texture is still recorded.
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
    // The spans divide below, so zero or negative ones must stop here.
    if (f == nullptr || f->texture == nullptr || uSpan <= 0 || vSpan <= 0) return;
    // The sprite repeats: one quad per whole or partial repeat, since its picture shares a
    // texture with others and texture coordinates past its edges would show them. The span
    // counts whole sprite repeats; far more repeats than a screen shows are not drawn.
    constexpr float kMostRepeats = 256;
    if (uSpan > kMostRepeats || vSpan > kMostRepeats) return;
    const float iw = f->texture->inversePaddedWidth, ih = f->texture->inversePaddedHeight;
    // Starting at the floor keeps tv and tu on repeat boundaries, and the clamps cut the partial
    // repeats at both ends. With u0 0.25, uSpan 1.5 and w 150, the first quad covers 0.25 to 1 and
    // is 75 wide, the second 1 to 1.75 and fills the other 75.
    for (float tv = std::floor(v0); tv < v0 + vSpan; tv += 1.0f) {
        const float va = std::max(tv, v0), vb = std::min(tv + 1.0f, v0 + vSpan);
        const float sy0 = y + (va - v0) / vSpan * h, sy1 = y + (vb - v0) / vSpan * h;
        for (float tu = std::floor(u0); tu < u0 + uSpan; tu += 1.0f) {
            const float ua = std::max(tu, u0), ub = std::min(tu + 1.0f, u0 + uSpan);
            const float sx0 = x + (ua - u0) / uSpan * w, sx1 = x + (ub - u0) / uSpan * w;
            // Subtracting tu and tv leaves a fraction from 0 to 1 within the sprite, so the
            // coordinates stay inside its own frame.
            const float uv[4] = {(f->x + (ua - tu) * f->width) * iw, (f->y + (va - tv) * f->height) * ih,
                                 (f->x + (ub - tu) * f->width) * iw, (f->y + (vb - tv) * f->height) * ih};
            DrawTexturedQuad(uv, f->texture, colour, sx0, sy0, sx1 - sx0, sy1 - sy0);
        }
    }
}

void FillMapDiamond(const float* colour, float x, float y) {
    // The recorded box spans the diamond, which lies wholly above y: for (200, 300) it starts at
    // (90, 190). Id -3 tells it from the transform calls, -1 and -2.
    Record(-3, colour, x - 110.0f, y - 110.0f, 220.0f, 110.0f);
    const float points[8] = {x, y - 110.0f, x + 110.0f, y - 55.0f, x - 110.0f, y - 55.0f, x, y};
    FillQuad(points, colour);
}

void PushMapTransform(float tx, float ty, float scale) {
    // Later calls record their coordinates as passed, without this transform, so a recorder must
    // apply it itself up to the matching -2.
    if (gRecorder) gRecorder(SMapDrawCall{-1, tx, ty, scale, scale, 0, gTag});
    PushMatrix();
    TranslateMatrix(tx, ty, 0.0f);
    ScaleMatrix(scale, scale, 1.0f);
}

void PopMapTransform() {
    if (gRecorder) gRecorder(SMapDrawCall{-2, 0, 0, 0, 0, 0, gTag});
    PopMatrix();
}
