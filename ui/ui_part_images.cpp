/*
 * Draws one sprite as three columns or nine slices, so that its caps and corners keep their texel
 * size while the parts between them stretch. SetImage stores the sprite and its insets; ComputeUvs
 * turns these into texture coordinates for the cut lines. Draw looks the frame up again,
 * recomputes the coordinates and sends one quad per part to the backend. The colour stays as four
 * floats, passed on unpacked with every quad.
 */
#include "ui/ui_part_images.h"

#include <algorithm>

#include "render/sprite_frame.h"
#include "ui/ui_backend.h"

namespace {

void Quad(IUiBackend& backend, STexture* texture, const float* colour, float u0, float v0, float u1, float v1, float x,
          float y, float w, float h) {
    const float uv[4] = {u0, v0, u1, v1};
    backend.DrawTexturedQuad(uv, texture, colour, x, y, w, h);
}

// The frame of the sprite with a texture that can be drawn, or null: a missing or
// failed atlas draws nothing.
const SSpriteFrame* DrawableFrame(int spriteId) {
    const SSpriteFrame* frame = GetUiBackend().GetSpriteFrame(spriteId);
    return frame && frame->texture ? frame : nullptr;
}

}  // namespace

bool CUI3PartImage::ComputeUvs(const SSpriteFrame& frame) {
    float iw = 0.0f, ih = 0.0f;
    // Returns before anything is written, so a failed lookup keeps the earlier coordinates.
    if (!frame.texture || !GetUiBackend().GetTextureInverseSize(frame.texture, &iw, &ih)) return false;
    const float left = frame.x, right = static_cast<float>(frame.x + frame.width);
    // Cut lines are found in texels and then scaled. Frame x 100, width 60, caps 20 and 10 and iw
    // 1/200 give texels 100, 120, 150 and 160, so u is 0.5, 0.6, 0.75 and 0.8.
    mU[0] = left * iw;
    mU[1] = (left + static_cast<float>(mLeftCap)) * iw;
    mU[2] = (right - static_cast<float>(mRightCap)) * iw;
    mU[3] = right * iw;
    mV0 = frame.y * ih;
    mV1 = static_cast<float>(frame.y + frame.height) * ih;
    return true;
}

void CUI3PartImage::SetImage(int spriteId, uint32_t leftCap, uint32_t rightCap) {
    mSpriteId = spriteId;
    mLeftCap = leftCap;
    mRightCap = rightCap;
    // Set before the frame lookup, so the width follows the caps even when the sprite has no
    // frame; the height then keeps its old value.
    mWidth = static_cast<float>(leftCap + rightCap);
    const SSpriteFrame* frame = GetUiBackend().GetSpriteFrame(spriteId);
    if (!frame) return;
    mHeight = frame->height;
    // The result can be ignored here because Draw computes the coordinates again and stops when
    // that fails.
    ComputeUvs(*frame);
}

void CUI3PartImage::SetColor(float r, float g, float b, float a) {
    mColor[0] = r;
    mColor[1] = g;
    mColor[2] = b;
    mColor[3] = a;
}

void CUI3PartImage::Draw(float parentX, float parentY) {
    const SSpriteFrame* frame = DrawableFrame(mSpriteId);
    // The coordinates are taken from this lookup: the texture may have been missing
    // when the image was set, or reloaded since.
    if (!frame || !ComputeUvs(*frame)) return;
    IUiBackend& backend = GetUiBackend();
    const float x = parentX + mX, y = parentY + mY;
    const float left = static_cast<float>(mLeftCap), right = static_cast<float>(mRightCap);
    // The minimum applies to this draw only and leaves mWidth alone. Caps 20 and 10 with mWidth 25
    // give w 30, a middle 0 wide and the right cap at x + 20.
    const float w = std::max(mWidth, left + right);
    Quad(backend, frame->texture, mColor, mU[1], mV0, mU[2], mV1, x + left, y, w - left - right, mHeight);
    Quad(backend, frame->texture, mColor, mU[0], mV0, mU[1], mV1, x, y, left, mHeight);
    Quad(backend, frame->texture, mColor, mU[2], mV0, mU[3], mV1, x + w - right, y, right, mHeight);
}

// Works as in the three-part image, with the rows cut in the same way as the columns.
bool CUI9PartImage::ComputeUvs(const SSpriteFrame& frame) {
    float iw = 0.0f, ih = 0.0f;
    if (!frame.texture || !GetUiBackend().GetTextureInverseSize(frame.texture, &iw, &ih)) return false;
    const float left = frame.x, right = static_cast<float>(frame.x + frame.width);
    const float top = frame.y, bottom = static_cast<float>(frame.y + frame.height);
    mU[0] = left * iw;
    mU[1] = (left + static_cast<float>(mLeft)) * iw;
    mU[2] = (right - static_cast<float>(mRight)) * iw;
    mU[3] = right * iw;
    mV[0] = top * ih;
    mV[1] = (top + static_cast<float>(mTop)) * ih;
    mV[2] = (bottom - static_cast<float>(mBottom)) * ih;
    mV[3] = bottom * ih;
    return true;
}

void CUI9PartImage::SetImage(int spriteId, uint32_t left, uint32_t right, uint32_t top, uint32_t bottom) {
    mSpriteId = spriteId;
    mLeft = left;
    mRight = right;
    mTop = top;
    mBottom = bottom;
    // Without a frame the insets are still stored, and Draw uses them once the sprite can be
    // found.
    if (const SSpriteFrame* frame = GetUiBackend().GetSpriteFrame(spriteId)) ComputeUvs(*frame);
}

void CUI9PartImage::SetColor(float r, float g, float b, float a) {
    mColor[0] = r;
    mColor[1] = g;
    mColor[2] = b;
    mColor[3] = a;
}

void CUI9PartImage::Draw(float parentX, float parentY) {
    const SSpriteFrame* frame = DrawableFrame(mSpriteId);
    if (!frame || !ComputeUvs(*frame)) return;
    IUiBackend& backend = GetUiBackend();
    STexture* t = frame->texture;
    const float x = parentX + mX, y = parentY + mY;
    const float l = static_cast<float>(mLeft), r = static_cast<float>(mRight);
    const float tp = static_cast<float>(mTop), b = static_cast<float>(mBottom);
    // There is no minimum size here: the caller must keep the widget at least l + r wide and tp +
    // b high, or the middle sizes turn negative. Width 100 with insets 20 and 30 gives midW 50 and
    // rightX at x + 70.
    const float midW = mWidth - l - r, midH = mHeight - tp - b;
    const float rightX = x + mWidth - r, bottomY = y + mHeight - b;
    const float* u = mU;
    const float* v = mV;
    // In each call the u and v pair must name the same column and row as the position and size.
    // Neighbouring quads share their edges, so the nine together cover the widget.
    Quad(backend, t, mColor, u[1], v[1], u[2], v[2], x + l, y + tp, midW, midH);  // centre
    Quad(backend, t, mColor, u[1], v[0], u[2], v[1], x + l, y, midW, tp);         // top edge
    Quad(backend, t, mColor, u[1], v[2], u[2], v[3], x + l, bottomY, midW, b);    // bottom edge
    Quad(backend, t, mColor, u[0], v[1], u[1], v[2], x, y + tp, l, midH);         // left edge
    Quad(backend, t, mColor, u[2], v[1], u[3], v[2], rightX, y + tp, r, midH);    // right edge
    Quad(backend, t, mColor, u[0], v[0], u[1], v[1], x, y, l, tp);                // top-left
    Quad(backend, t, mColor, u[2], v[0], u[3], v[1], rightX, y, r, tp);           // top-right
    Quad(backend, t, mColor, u[0], v[2], u[1], v[3], x, bottomY, l, b);           // bottom-left
    Quad(backend, t, mColor, u[2], v[2], u[3], v[3], rightX, bottomY, r, b);      // bottom-right
}
