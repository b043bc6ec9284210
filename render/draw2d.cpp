/*
 * Turns drawing calls in logical screen units into coloured, textured quads and hands them to the
 * renderer, which collects them until EndDrawFrame. A frame runs from BeginDrawFrame to
 * EndDrawFrame, with ApplyMatrices loading the projection that InitProjection computed. Sprite
 * calls look up a frame, derive its texture coordinates and meet with the plain texture and fill
 * calls in a few shared quad builders. Without a renderer, or with a texture that is not on the
 * GPU, a draw call does nothing.
 */
#include "render/draw2d.h"

#include <algorithm>
#include <cmath>

#include "engine/screen_metrics.h"
#include "render/matrix_stack.h"
#include "render/renderer.h"
#include "render/screen_size.h"
#include "render/sprite_textures.h"
#include "render/texture.h"

namespace {

// A half turn becomes 3.142857 radians, about 0.0013 more than the exact value, so sprites turned
// by 180 degrees are very slightly tilted.
constexpr float kPi = 22.0f / 7.0f;  // the game's angles have always used this value
// Lies outside the 0..15 that the batch state can hold, so the first real mode of a frame differs
// from it and gets through.
constexpr int kNoDepthModeForwarded = -1;

// The projection is only stored here; it reaches the matrix stack when ApplyMatrices runs.
struct SDrawState {
    SMatrix4 projection = IdentityMatrix();
    int lastDepthMode = 7;
    int lastBlendMode = 0;
};
SDrawState gDraw;

// The renderer that draws, or null when nothing can be drawn.
CRenderer* Target() { return GetRenderer(); }

// A texture record can exist without its GPU texture. Such draws must stop here, because Present
// would put the white default texture in its place and show a solid block.
bool HasGpuTexture(const STexture* texture) { return texture && texture->gpuTexture != kInvalidGpuTexture; }

// Converts the frame's pixel rectangle to u0, v0, u1, v1 by the padded texture size. In a texture
// padded to 128 wide, a frame at x 32 with width 16 spans u 0.25 to 0.375.
void FrameUv(const SSpriteFrame& frame, float uv[4]) {
    const float iw = frame.texture->inversePaddedWidth, ih = frame.texture->inversePaddedHeight;
    uv[0] = frame.x * iw;
    uv[1] = frame.y * ih;
    uv[2] = (frame.x + frame.width) * iw;
    uv[3] = (frame.y + frame.height) * ih;
}

// The frame of a sprite whose texture is on the GPU, or null.
const SSpriteFrame* DrawableFrame(int spriteId) {
    const SSpriteFrame* frame = GetSpriteFrame(spriteId);
    return frame && HasGpuTexture(frame->texture) ? frame : nullptr;
}

SDrawVertex Vertex(float x, float y, float u, float v, uint32_t color) { return {x, y, 0, 1, u, v, color}; }

// The corners go in strip order, so the two triangles share the top-right to bottom-left diagonal.
// The texture is set first because that may start a new batch, and the quad has to land in it.
void AddRect(CRenderer* renderer, const STexture* texture, int mode, const float uv[4], uint32_t color, float x,
             float y, float w, float h) {
    renderer->SetTexture(texture, mode);
    const SDrawVertex quad[4] = {Vertex(x, y, uv[0], uv[1], color), Vertex(x + w, y, uv[2], uv[1], color),
                                 Vertex(x, y + h, uv[0], uv[3], color), Vertex(x + w, y + h, uv[2], uv[3], color)};
    renderer->AddQuad(quad);
}

// Turns the four corner offsets about the centre and leaves the texture coordinates with their
// corners. For a 40 x 20 rectangle at 90 degrees the top-left offset (-20, -10) becomes about (10,
// -20), which is clockwise with y pointing down.
void AddRotated(CRenderer* renderer, const STexture* texture, const float uv[4], uint32_t color, float cx, float cy,
                float angle, float w, float h) {
    const float radians = angle * kPi / 180.0f;
    const float s = std::sin(radians), c = std::cos(radians);
    const float hw = w / 2, hh = h / 2;
    const float offsets[4][2] = {{-hw, -hh}, {hw, -hh}, {-hw, hh}, {hw, hh}};
    const float uvs[4][2] = {{uv[0], uv[1]}, {uv[2], uv[1]}, {uv[0], uv[3]}, {uv[2], uv[3]}};
    SDrawVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const float X = offsets[i][0], Y = offsets[i][1];
        quad[i] = Vertex(cx + X * c - Y * s, cy + X * s + Y * c, uvs[i][0], uvs[i][1], color);
    }
    renderer->SetTexture(texture, kTextureModeColor);
    renderer->AddQuad(quad);
}

}  // namespace

int InitProjection() {
    // A size of 0 is raised to 1, since OrthographicMatrix divides by the width and the height.
    const float width = static_cast<float>(std::max<uint32_t>(1, GetRenderLogicalWidth()));
    const float height = static_cast<float>(std::max<uint32_t>(1, GetRenderLogicalHeight()));
    // Passing the height as bottom and 0 as top turns y downwards: at 960 x 640, (0, 0) maps to
    // clip (-1, 1) and (960, 640) to (1, -1). The size is read only here, so a new size needs
    // another call, followed by ApplyMatrices.
    gDraw.projection = OrthographicMatrix(0, width, height, 0, -200, 200);
    // The clip rectangles of the screen metrics become this front end's scissor.
    SetScissorTarget({[](const SScissorRect& r) { SetScissorRect(r.x, r.y, r.w, r.h); }, [] { ClearScissorRect(); }});
    return 1;
}

// Returns false when no renderer could be created. It can block in BeginFrame until the GPU
// finishes an earlier frame.
bool BeginDrawFrame() {
    if (!BeginRenderFrame()) return false;
    // Every frame starts from the renderer's initial batch state, so the depth mode
    // must be forwarded again on the frame's first call.
    gDraw.lastDepthMode = kNoDepthModeForwarded;
    const float black[4] = {0, 0, 0, 1};
    GetRenderer()->SetClearColor(black, 1.0f);
    return true;
}

bool EndDrawFrame() { return EndRenderFrame(); }

// The order matters: the modelview stack is left selected, so later push, translate and scale
// calls act on it and not on the projection.
void ApplyMatrices() {
    SetMatrixMode(EMatrixMode::kProjection);
    LoadStackMatrix(gDraw.projection);
    SetMatrixMode(EMatrixMode::kModelview);
    LoadStackIdentity();
}

void SetBlendEnabled(int enabled) {
    if (CRenderer* r = Target()) r->SetBlendEnabled(enabled != 0);
}

void SetBlendMode(int mode) {
    gDraw.lastBlendMode = mode;
    if (CRenderer* r = Target()) r->SetBlendMode(mode);
}

// Repeated modes are dropped before they reach the renderer. The mode is remembered only once a
// renderer has taken it, so a call made without one does not suppress the next.
void SetDepthMode(int mode) {
    if (mode == gDraw.lastDepthMode) return;
    CRenderer* r = Target();
    if (!r) return;
    gDraw.lastDepthMode = mode;
    r->SetDepthMode(mode);
}

void SetScissorRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    CRenderer* r = Target();
    if (!r) return;
    // The renderer packs each scissor value into 16 bits, hence the limit of 0xFFFF. The sums
    // below use 64 bits so that x + w cannot overflow.
    const int64_t deviceW = std::min<uint32_t>(GetRenderDeviceWidth(), 0xFFFF);
    const int64_t deviceH = std::min<uint32_t>(GetRenderDeviceHeight(), 0xFFFF);
    // Both edges are clamped before the size is taken, so a part hanging off the screen shortens
    // the rectangle: x -10 with w 50 gives x0 0, x1 40 and a width of 40. A negative w or h ends
    // up as an empty rectangle.
    const int64_t x0 = std::clamp<int64_t>(x, 0, deviceW), y0 = std::clamp<int64_t>(y, 0, deviceH);
    const int64_t x1 = std::clamp<int64_t>(int64_t{x} + w, 0, deviceW);
    const int64_t y1 = std::clamp<int64_t>(int64_t{y} + h, 0, deviceH);
    const int64_t cw = std::max<int64_t>(0, x1 - x0), ch = std::max<int64_t>(0, y1 - y0);
    if (cw == 0 || ch == 0) {
        // Nothing of the rectangle is on screen. (0, 0, 0, 0) would mean no scissor at
        // all, so an empty rectangle at the far corner stands for it.
        r->SetScissor(static_cast<uint16_t>(deviceW), static_cast<uint16_t>(deviceH), 0, 0);
        return;
    }
    r->SetScissor(static_cast<uint16_t>(x0), static_cast<uint16_t>(y0), static_cast<uint16_t>(cw),
                  static_cast<uint16_t>(ch));
}

void ClearScissorRect() {
    if (CRenderer* r = Target()) r->SetScissor(0, 0, 0, 0);
}

void PushMatrix() { PushStackMatrix(); }
void PopMatrix() { PopStackMatrix(); }
// Matrix changes affect only vertices added afterwards, because the renderer transforms each
// vertex as it is added. They therefore don't split a batch.
void TranslateMatrix(float x, float y, float z) { TranslateStackMatrix(x, y, z); }
void ScaleMatrix(float x, float y, float z) { ScaleStackMatrix(x, y, z); }

void DrawFrame(int spriteId, uint32_t color, float x, float y) { DrawFrameScaled(spriteId, color, x, y, 1.0f); }

// The top-left corner stays at x, y; scaling extends the sprite to the right and downwards.
void DrawFrameScaled(int spriteId, uint32_t color, float x, float y, float scale) {
    CRenderer* r = Target();
    if (!r) return;
    const SSpriteFrame* frame = DrawableFrame(spriteId);
    if (!frame) return;
    float uv[4];
    FrameUv(*frame, uv);
    AddRect(r, frame->texture, kTextureModeColor, uv, color, x, y, frame->width * scale, frame->height * scale);
}

void DrawFrameRect(int spriteId, uint32_t color, float x, float y, float w, float h) {
    CRenderer* r = Target();
    if (!r) return;
    const SSpriteFrame* frame = DrawableFrame(spriteId);
    if (!frame) return;
    float uv[4];
    FrameUv(*frame, uv);
    AddRect(r, frame->texture, kTextureModeColor, uv, color, x, y, w, h);
}

void DrawFrameRotated(int spriteId, uint32_t color, float centerX, float centerY, float angle, float w, float h) {
    CRenderer* r = Target();
    if (!r) return;
    const SSpriteFrame* frame = DrawableFrame(spriteId);
    if (!frame) return;
    float uv[4];
    FrameUv(*frame, uv);
    AddRotated(r, frame->texture, uv, color, centerX, centerY, angle, w, h);
}

void DrawUvRect(const float uv[4], const STexture* texture, uint32_t color, int textureMode, float x, float y, float w,
                float h) {
    CRenderer* r = Target();
    if (!r || !uv || !HasGpuTexture(texture)) return;
    AddRect(r, texture, textureMode, uv, color, x, y, w, h);
}

void DrawUvRectRotated(const float uv[4], const STexture* texture, uint32_t color, float centerX, float centerY,
                       float angle, float w, float h) {
    CRenderer* r = Target();
    if (!r || !uv || !HasGpuTexture(texture)) return;
    AddRotated(r, texture, uv, color, centerX, centerY, angle, w, h);
}

// A null texture asks for a plain coloured quad, while a texture that is not on the GPU draws
// nothing. Null uvs count as zeros.
void DrawCorners(const float points[8], const float uvs[8], const STexture* texture, uint32_t color) {
    CRenderer* r = Target();
    if (!r || !points || (texture && !HasGpuTexture(texture))) return;
    const float noUv[8] = {};
    if (!uvs) uvs = noUv;
    SDrawVertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = Vertex(points[i * 2], points[i * 2 + 1], uvs[i * 2], uvs[i * 2 + 1], color);
    r->SetTexture(texture, texture ? kTextureModeColor : kTextureModeNone);
    r->AddQuad(quad);
}

// The anchor is a fraction of the size: with anchorX 0.5, x 100 and w 40 the left edge is at 80,
// and anchors of 0 make x, y the top-left corner.
void FillRectAnchored(uint32_t color, float x, float y, float w, float h, float anchorX, float anchorY) {
    CRenderer* r = Target();
    if (!r) return;
    const float uv[4] = {0, 0, 0, 0};
    AddRect(r, nullptr, kTextureModeNone, uv, color, x - anchorX * w, y - anchorY * h, w, h);
}

void FillRectPacked(uint32_t color, float x, float y, float w, float h) { FillRectAnchored(color, x, y, w, h, 0, 0); }

void DrawSprite(int spriteId, const float* color, float x, float y) {
    const SSpriteFrame* frame = DrawableFrame(spriteId);
    if (frame) DrawSpriteRect(spriteId, color, x, y, frame->width, frame->height);
}

void DrawSpriteRect(int spriteId, const float* color, float x, float y, float w, float h) {
    const SSpriteFrame* frame = DrawableFrame(spriteId);
    if (!frame) return;
    float uv[4];
    FrameUv(*frame, uv);
    DrawTexturedQuad(uv, frame->texture, color, x, y, w, h);
}

void DrawTexturedQuad(const float uv[4], const STexture* texture, const float* color, float x, float y, float w,
                      float h) {
    DrawUvRect(uv, texture, PackColor(color), kTextureModeColor, x, y, w, h);
}

void DrawSpriteRotated(int spriteId, const float* color, float centerX, float centerY, float angle, float w, float h) {
    DrawFrameRotated(spriteId, PackColor(color), centerX, centerY, angle, w, h);
}

void FillRect(uint32_t color, float x, float y, float w, float h) { FillRectPacked(color, x, y, w, h); }

void FillQuad(const float points[8], const float* color) {
    const float uvs[8] = {};
    DrawCorners(points, uvs, nullptr, PackColor(color));
}

void DrawQuad(const float points[8], const float* color, const STexture* texture, const float uvs[8]) {
    DrawCorners(points, uvs, texture, PackColor(color));
}
