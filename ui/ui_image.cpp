/*
 * Draws sprites through the UI backend as a whole frame stretched to the widget, as a cropped part
 * given by texture coordinates, or as a frame turned by an angle. Setters store the sprite id and
 * a packed colour, and each Draw adds the parent's position to the widget's own.
 */
#include "ui/ui_image.h"

#include "render/color.h"
#include "render/sprite_frame.h"
#include "ui/ui_backend.h"

CUIImage::CUIImage(int spriteId) : mSpriteId(spriteId) { SetImage(spriteId); }

void CUIImage::SetImage(int spriteId) {
    const SSpriteFrame* frame = GetUiBackend().GetSpriteFrame(spriteId);
    if (!frame) return;
    mSpriteId = spriteId;
    SetSize(frame->width, frame->height);
}

void CUIImage::SetColor(float r, float g, float b, float a) { mColor = PackColorRgba(r, g, b, a); }

// Alpha is the top byte, so the mask keeps the other three channels.
void CUIImage::SetAlpha(float a) { mColor = (mColor & 0x00FFFFFFu) | PackColorChannel(a) << 24; }

void CUIImage::Draw(float parentX, float parentY) {
    GetUiBackend().DrawFrameRect(mSpriteId, mColor, parentX + mX, parentY + mY, mWidth, mHeight);
}

void CUICropImage::SetCrop(int spriteId, float cx, float cy, float cw, float ch) {
    IUiBackend& backend = GetUiBackend();
    const SSpriteFrame* frame = backend.GetSpriteFrame(spriteId);
    float iw = 0.0f, ih = 0.0f;
    if (!frame || !frame->texture || !backend.GetTextureInverseSize(frame->texture, &iw, &ih)) return;
    mSpriteId = spriteId;
    // Offsets count from the frame's corner: frame x 64, cx 8, cw 16 and iw 1/256 give u from
    // 72/256 to 88/256.
    mUv[0] = (frame->x + cx) * iw;
    mUv[1] = (frame->y + cy) * ih;
    mUv[2] = mUv[0] + cw * iw;
    mUv[3] = mUv[1] + ch * ih;
}

void CUICropImage::Draw(float parentX, float parentY) {
    IUiBackend& backend = GetUiBackend();
    const SSpriteFrame* frame = backend.GetSpriteFrame(mSpriteId);
    if (!frame || !frame->texture) return;
    backend.DrawUvRect(mUv, frame->texture, mColor, 0, parentX + mX, parentY + mY, mWidth, mHeight);
}

void CUIRotationImage::Draw(float parentX, float parentY) {
    GetUiBackend().DrawFrameRotated(mSpriteId, mColor, parentX + mX, parentY + mY, mAngle, mWidth, mHeight);
}
