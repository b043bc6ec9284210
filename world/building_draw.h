// The few drawing and text calls the building display objects make, kept in one place so
// the bubbles, bars and buildings do not depend on how sprites and text are drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "render/color.h"
#include "ui/text_label.h"

class CMapObject;
struct SSpriteFrame;

// A nine-part image: corners kept, edges and centre stretched to the size.
struct SNinePartImage {
    int32_t spriteId = 0;
    float borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    float x = 0, y = 0, width = 0, height = 0;
    float r = 1, g = 1, b = 1, alpha = 1;

    void Draw(float offsetX, float offsetY) const;
};

// A crop of one sprite frame (rectangle in texels of the frame).
struct SCropImage {
    int32_t spriteId = 0;
    float cropX = 0, cropY = 0, cropW = 0, cropH = 0;
    float x = 0, y = 0;
    float alpha = 1;

    void Draw(float offsetX, float offsetY) const;
};

// A one-line text label with font, alignment, colour and an optional drop effect.
// The room a label's texts take, traded between labels of figures that come and go.
struct SLabelTextRoom {
    std::string text, shown;
    std::vector<uint16_t> units;
};

class CBuildingLabel {
public:
    CBuildingLabel(int32_t font, int32_t alignment);

    // Swaps the room of an empty label's texts with the given one; false, trading nothing,
    // while it has a text.
    bool TradeTextRoom(SLabelTextRoom* room);

    void SetText(std::string_view text);
    // See CUITextLabel::ReserveText.
    void ReserveText(size_t bytes);
    void SetColour(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetAlpha(float alpha) { mAlpha = alpha; }
    void SetEffect(int32_t effect, float dx, float dy);
    void SetPosition(float x, float y) { mX = x, mY = y; }
    void Draw(float offsetX, float offsetY) const;

    const std::string& GetText() const { return mText; }
    float GetTextWidth() const { return mTextW; }
    float GetTextHeight() const { return mTextH; }
    float GetX() const { return mX; }
    float GetY() const { return mY; }
    uint32_t GetColour() const { return mColour; }
    float GetAlpha() const { return mAlpha; }
    int32_t GetEffect() const { return mEffect; }

private:
    int32_t mFont;
    int32_t mAlignment;
    int32_t mEffect = 0;
    float mEffectDx = 0, mEffectDy = 0;
    uint32_t mColour = 0xFFFFFFFF;
    float mAlpha = 1;
    std::string mText;
    float mTextW = 0, mTextH = 0;
    float mX = 0, mY = 0;
    // The drawn text, placed anew on every draw; held in the label, which then allocates
    // nothing of its own when made.
    mutable CUITextLabel mLabel;
};

constexpr int32_t kAlignCentreMiddle = 18;

// Texture rectangle of a frame, 0..1; the whole texture when its size is not known yet.
struct SSpriteUV {
    float left = 0, top = 0, right = 1, bottom = 1;
};
SSpriteUV GetSpriteFrameUV(int32_t spriteId);

// Draws a texture rectangle at (x, y) with width w (negative: mirrored) and height h.
void DrawSpriteUV(int32_t spriteId, const SSpriteUV& uv, float x, float y, float w, float h, uint32_t colour);

// Draws a sprite frame at (x, y) with width w (negative: mirrored) and height h.
void DrawSpriteFrame(int32_t spriteId, float x, float y, float w, float h, uint32_t colour);
// The frame-table row of a sprite id (atlas 0..534 or packed 0x4000..0x437C), or nullptr.
const SSpriteFrame* FindSpriteFrame(int32_t spriteId);
// Size of a sprite frame in texels; false (and 0 x 0) when the frame is unknown.
bool GetSpriteFrameSize(int32_t spriteId, float* w, float* h);

// True when the object is not off screen and stands on the floor that is shown.
bool IsShownOnScreen(const CMapObject* object);
