// The game's text widget: a UTF-8 text in one font size with inline markup (colours,
// small icons, gaps, typewriter speeds), optional shadow or outline passes, alignment
// inside its rectangle, greedy word wrap and a typewriter reveal.
//
// Markup is a backslash and one character: \F \a \d \m \n icons, \f \s gaps, \g a
// measured but unadvanced gap, \c0..\c8 colours and \c9 the label's own colour,
// \z0..\z8 typewriter speeds. Texts can come from other players, so every code is
// read within the text: a code cut short or with a digit outside its table does
// nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/widget.h"

constexpr int kAlignNone = 9;  // offsets 0
constexpr int kAlignCenter = 2;
constexpr int kAlignRight = 4;
constexpr int kAlignMiddle = 16;
constexpr int kAlignBottom = 32;
constexpr int kAlignCenterMiddle = kAlignCenter | kAlignMiddle;  // the window label style

constexpr uint32_t kTextLabelDefaultFont = 8;
constexpr size_t kWrapBufferBytes = 2048;  // a wrapped text longer than this stays unwrapped

class CUITextLabel : public CUIWidget {
public:
    CUITextLabel();
    ~CUITextLabel() override;
    CUITextLabel(const CUITextLabel&) = delete;
    CUITextLabel& operator=(const CUITextLabel&) = delete;

    void Draw(float parentX, float parentY) override;
    void Update(float dt) override;

    // Also places the text anew for its alignment.
    void SetSize(float width, float height);

    void SetText(const char* text);
    void SetTextWrapped(const char* text);
    void ClearText();
    // Room for a text of up to the given bytes, kept from now on: setting one that fits
    // allocates nothing.
    void ReserveText(size_t bytes);
    void SetFont(uint32_t fontSizeId);
    void SetAlignment(int flags);
    void MeasureText(float* width, float* height) const;
    void SizeToText();
    void SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetColorFloat(float r, float g, float b, float a);
    void SetAlpha(float a);
    void SetEffectColor(float r, float g, float b, float a);
    void SetEffect(int type, float dx, float dy);
    void ClearEffect();
    void StartTypewriter(float secondsPerCharacter);
    // Each following update reveals at least one more unit, until the next SetText.
    void HurryTypewriter() { mTypewriterHurry = 1; }
    bool IsTypewriterDone() const { return mTypewriterDone != 0; }

    const char* GetText() const { return mText.empty() ? nullptr : mText.c_str(); }
    // Hands the room of an empty label's text over for the given room, so that a label made
    // for a figure that comes and goes can reuse the room of one gone; false, trading
    // nothing, while the label shows a text.
    bool TradeTextRoom(std::string* text, std::vector<uint16_t>* units);
    uint32_t GetFont() const { return mFontSizeId; }
    uint32_t GetColor() const { return mTextColor; }
    uint32_t GetEffectColor() const { return mEffectColor; }
    int GetEffectType() const { return mEffectType; }
    float GetTextOffsetX() const { return mTextOffsetX; }
    float GetTextOffsetY() const { return mTextOffsetY; }
    uint32_t GetRevealedCount() const { return mRevealedCount; }
    float GetSecondsPerCharacter() const { return mSecondsPerCharacter; }

private:
    void UpdateAlignment();
    void DrawPass(float x, float y, uint32_t color, bool textPass) const;

    int mAlignment = kAlignNone;
    float mTextOffsetX = 0.0f, mTextOffsetY = 0.0f;
    uint32_t mFontSizeId = kTextLabelDefaultFont;
    int mEffectType = 0;
    float mEffectDx = 0.0f, mEffectDy = 0.0f;
    uint32_t mEffectColor = 0xFF000000u;
    std::string mText;             // empty: no text
    std::vector<uint16_t> mUnits;  // mText as UTF-16 units
    uint32_t mTextColor = 0xFFFFFFFFu;
    uint8_t mTypewriterOn = 0;
    uint8_t mTypewriterHurry = 0;
    float mSecondsPerCharacter = 0.0f;
    float mTimeToNext = 0.0f;
    uint32_t mRevealedCount = 0;
    uint8_t mTypewriterDone = 0;
};

// Size of a character's glyph at a font size; 0 x 0 for a line feed, a backslash or a
// character without a live glyph.
void GetCharSize(uint16_t unit, uint32_t fontSizeId, float* width, float* height);

// Markup reading shared by measuring, wrapping and drawing.
enum class EMarkup : uint8_t { kNone, kIcon, kGap, kColor, kSpeed };
struct SMarkupCode {
    EMarkup kind = EMarkup::kNone;
    uint32_t units = 1;    // units the code takes, the backslash included
    float width = 0.0f;    // measured width
    float advance = 0.0f;  // pen advance when drawn
    int sprite = -1;       // icons
    int digit = -1;        // \c and \z: 0..9, -1 when none or out of the table
};
// The code that starts with the backslash at units[index].
SMarkupCode ReadMarkupCode(const uint16_t* units, size_t count, size_t index);

extern const uint32_t kMarkupColors[9];
extern const float kTypewriterSpeeds[9];
