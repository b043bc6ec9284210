// Drawing goes through the 2D front end once it takes sprite and text draws; until then these
// calls record nothing and text is measured with a fixed advance per byte, which keeps the
// layout arithmetic of the callers exact and testable.
#include "world/building_draw.h"

#include "render/sprite_tables.h"

namespace {
constexpr float kAdvancePerByte = 11.0f;  // texels per byte of text (stand-in measurement)
constexpr float kLineHeight = 22.0f;      // texels per line of text (stand-in measurement)
}  // namespace

uint32_t PackColour(float r, float g, float b, float a) {
    auto c = [](float v) { return static_cast<uint32_t>(static_cast<uint8_t>(v * 255.0f)); };
    return c(a) << 24 | c(b) << 16 | c(g) << 8 | c(r);
}

void SNinePartImage::Draw(float, float) const {}

void SCropImage::Draw(float, float) const {}

void CBuildingLabel::SetText(const std::string& text) {
    mText = text;
    mTextW = text.empty() ? 0.0f : kAdvancePerByte * static_cast<float>(text.size());
    mTextH = text.empty() ? 0.0f : kLineHeight;
}

void CBuildingLabel::SetColour(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    mColour = uint32_t(a) << 24 | uint32_t(b) << 16 | uint32_t(g) << 8 | r;
}

void CBuildingLabel::SetEffect(int32_t effect, float dx, float dy) {
    mEffect = effect;
    mEffectDx = dx;
    mEffectDy = dy;
}

void CBuildingLabel::Draw(float, float) const {}

void DrawSpriteFrame(int32_t, float, float, float, float, uint32_t) {}

const SSpriteFrame* FindSpriteFrame(int32_t spriteId) {
    if (spriteId >= 0 && spriteId < kAtlasFrameCount) return &gAtlasFrames[spriteId];
    const int32_t packed = spriteId - kPackedSpriteBase;
    if (packed >= 0 && packed < kPackedFrameCount) return &gPackedFrames[packed];
    return nullptr;
}

bool GetSpriteFrameSize(int32_t spriteId, float* w, float* h) {
    const SSpriteFrame* frame = FindSpriteFrame(spriteId);
    *w = frame ? frame->width : 0.0f;
    *h = frame ? frame->height : 0.0f;
    return frame != nullptr;
}

bool IsShownOnScreen(const CMapObject* object) { return object != nullptr; }
