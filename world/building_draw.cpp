// Sprites go through the 2D front end and the part-image widgets; texts through the
// game's text label, which also measures them.
#include "world/building_draw.h"

#include "render/draw2d.h"
#include "render/renderer.h"
#include "render/sprite_tables.h"
#include "render/sprite_textures.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"

// The widget is built anew from the plain fields on each call, so a caller may change size, colour
// or alpha between draws without telling anyone.
void SNinePartImage::Draw(float offsetX, float offsetY) const {
    CUI9PartImage image;
    image.SetImage(spriteId, uint32_t(borderLeft), uint32_t(borderRight), uint32_t(borderTop), uint32_t(borderBottom));
    image.SetColor(r, g, b, alpha);
    image.SetPosition(x, y);
    image.SetSize(width, height);
    image.Draw(offsetX, offsetY);
}

void SCropImage::Draw(float offsetX, float offsetY) const {
    CUICropImage image;
    image.SetCrop(spriteId, cropX, cropY, cropW, cropH);
    image.SetAlpha(alpha);
    image.SetPosition(x, y);
    // The crop's own size is the drawn size, so the cut-out is not scaled here.
    image.SetSize(cropW, cropH);
    image.Draw(offsetX, offsetY);
}

CBuildingLabel::CBuildingLabel(int32_t font, int32_t alignment) : mFont(font), mAlignment(alignment) {
    mLabel.SetFont(static_cast<uint32_t>(font));
    mLabel.SetAlignment(alignment);
}

void CBuildingLabel::SetText(std::string_view text) {
    // An unchanged text stops here, which spares the measuring below when a caller sets the same
    // text again and again.
    if (text == mText) return;
    // Assigned into the room the label already has.
    mText.assign(text);
    mLabel.SetText(mText.empty() ? nullptr : mText.c_str());
    // Zeroed first because an empty text is never measured: its label must report 0 x 0, not the
    // size of the text before it.
    mTextW = mTextH = 0.0f;
    if (!mText.empty()) mLabel.MeasureText(&mTextW, &mTextH);
}

bool CBuildingLabel::TradeTextRoom(SLabelTextRoom* room) {
    // The inner label trades first and may refuse; the string is swapped only after it agreed, so
    // a refusal leaves this label's own text untouched.
    if (!mText.empty() || !mLabel.TradeTextRoom(&room->shown, &room->units)) return false;
    mText.swap(room->text);
    // The string swapped in may still hold another label's text. Clearing it keeps the label empty
    // while the room it brought stays usable.
    mText.clear();
    return true;
}

void CBuildingLabel::ReserveText(size_t bytes) {
    mText.reserve(bytes);
    mLabel.ReserveText(bytes);
}

void CBuildingLabel::SetColour(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Alpha ends up in the top byte, where Draw reads it back with a shift by 24.
    mColour = PackColorBytes(r, g, b, a);
    mLabel.SetColor(r, g, b, a);
}

void CBuildingLabel::SetEffect(int32_t effect, float dx, float dy) {
    mEffect = effect;
    mEffectDx = dx;
    mEffectDy = dy;
    mLabel.SetEffect(effect, dx, dy);
}

void CBuildingLabel::Draw(float offsetX, float offsetY) const {
    if (mText.empty() || mAlpha <= 0.0f) return;
    // The fade multiplies the colour's own alpha instead of replacing it: a colour alpha of 128
    // with a fade of 0.5 draws at about 0.25.
    mLabel.SetAlpha(mAlpha * static_cast<float>(mColour >> 24) / 255.0f);
    mLabel.SetPosition(mX, mY);
    mLabel.Draw(offsetX, offsetY);
}

SSpriteUV GetSpriteFrameUV(int32_t spriteId) {
    SSpriteUV uv;
    const SSpriteFrame* f = FindSpriteFrame(spriteId);
    // An atlas sprite as a part: its rectangle in its atlas, not the whole atlas (which drew
    // every neighbour of the street pieces, shrunk into their rectangle).
    uint32_t atlasWidth = 0, atlasHeight = 0;
    // The zero checks guard the divisions below. For a frame 32 wide at x 64 in an atlas 256 wide,
    // left is 0.25 and right is 0.375.
    if (f && spriteId < kPackedSpriteBase && GetSpriteImagePaddedSize(spriteId, &atlasWidth, &atlasHeight) &&
        atlasWidth != 0 && atlasHeight != 0) {
        uv.left = float(f->x) / atlasWidth;
        uv.top = float(f->y) / atlasHeight;
        uv.right = uv.left + float(f->width) / atlasWidth;
        uv.bottom = uv.top + float(f->height) / atlasHeight;
        return uv;
    }
    // The texture index is checked before it is used to index the image table.
    if (f && spriteId >= kPackedSpriteBase && f->textureIndex < kPackedImageCount) {
        const SSpriteFrame& frame = *f;
        const SPackedImageEntry& image = kPackedImageEntries[frame.textureIndex];
        if (image.textureWidth != 0 && image.textureHeight != 0) {
            uv.left = float(frame.x) / image.textureWidth;
            uv.top = float(frame.y) / image.textureHeight;
            uv.right = uv.left + float(frame.width) / image.textureWidth;
            uv.bottom = uv.top + float(frame.height) / image.textureHeight;
        }
    }
    // Reached with the default 0..1 rectangle when the frame is unknown or its image size is
    // missing or zero.
    return uv;
}

void DrawSpriteUV(int32_t spriteId, const SSpriteUV& uv, float x, float y, float w, float h, uint32_t colour) {
    const SSpriteFrame* frame = GetSpriteFrame(spriteId);  // loads the texture on first use
    // Nothing is drawn for an unknown id or while the frame has no texture.
    if (!frame || !frame->texture) return;
    // Parts keep coordinates in their image's own texture; the image lies on a shared page.
    float rect[4] = {uv.left, uv.top, uv.right, uv.bottom};
    // The mapping rewrites the rectangle in place, hence the local copy of uv; when it fails, the
    // draw is skipped.
    if (!MapSpriteImageUv(spriteId, rect)) return;
    DrawUvRect(rect, frame->texture, colour, kTextureModeColor, x, y, w, h);
}

void DrawSpriteFrame(int32_t spriteId, float x, float y, float w, float h, uint32_t colour) {
    DrawFrameRect(spriteId, colour, x, y, w, h);
}

const SSpriteFrame* FindSpriteFrame(int32_t spriteId) {
    if (spriteId >= 0 && spriteId < kAtlasFrameCount) return &gAtlasFrames[spriteId];
    // Ids below the packed base turn negative here and fail the next check, so an id in the gap
    // between the two tables gives nullptr.
    const int32_t packed = spriteId - kPackedSpriteBase;
    if (packed >= 0 && packed < kPackedFrameCount) return &gPackedFrames[packed];
    return nullptr;
}

bool GetSpriteFrameSize(int32_t spriteId, float* w, float* h) {
    const SSpriteFrame* frame = FindSpriteFrame(spriteId);
    *w = frame ? frame->width : 0.0f;
    *h = frame ? frame->height : 0.0f;
    // Both outputs have been written by now, even for an unknown frame, so neither pointer may be
    // null.
    return frame != nullptr;
}

bool IsShownOnScreen(const CMapObject* object) { return object != nullptr; }
