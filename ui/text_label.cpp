/*
 * Measures, wraps, aligns, reveals and draws text that may contain backslash codes for colours,
 * icons, gaps and typing speed. SetText keeps the UTF-8 text, by which glyphs are acquired and
 * released, beside the decoded UTF-16 units that measuring and drawing walk through.
 * ReadMarkupCode is the one parser of codes, so wrapping, measuring, revealing and drawing skip
 * the same units. Glyph holds must balance: a release has to name the same text and font size as
 * the acquire before it, so both are changed only after the release.
 */
#include "ui/text_label.h"

#include <algorithm>

#include "engine/utf8.h"
#include "render/draw2d.h"
#include "render/texture.h"
#include "text/glyph_cache.h"

// Indexed by the digit after \c. The bytes run alpha, blue, green, red from the top, so \c1 is
// opaque red and \c5 opaque blue. There is no entry for 9, which callers must handle before
// indexing.
const uint32_t kMarkupColors[9] = {0xFF000000u, 0xFF0000FFu, 0xFF26DEFFu, 0xFF00FFFFu, 0xFF008000u,
                                   0xFFFF0000u, 0xFFDEDEDEu, 0xFF808080u, 0xFFFFFFFFu};
// Seconds per character for \z0 to \z8; \z3 selects 0.04.
const float kTypewriterSpeeds[9] = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.1f, 0.2f, 0.5f, 1.0f};

namespace {

constexpr uint16_t kLineFeed = 10;
constexpr uint16_t kBackslash = '\\';
constexpr uint16_t kSpace = ' ';
constexpr int kLabelColorDigit = 9;

struct SIcon {
    uint16_t code;
    int sprite;
    float width;     // measured and advanced
    float size;      // drawn square size; 0 = the frame's own size
    float centreOn;  // the icon is centred as if this tall
    float extraY;
};
// ReadMarkupCode searches this table before its own letters, so an entry named f, g, s, c or z
// would hide that code. Case matters: \F is an icon and \f a gap.
constexpr SIcon kIcons[] = {
    {'F', 34, 36, 36, 36, 0}, {'a', 37, 36, 0, 32, 4}, {'d', 55, 36, 0, 36, 0},
    {'m', 42, 36, 0, 32, 0},  {'n', 43, 50, 0, 48, 0},
};

const SIcon* FindIcon(uint16_t code) {
    for (const SIcon& icon : kIcons)
        if (icon.code == code) return &icon;
    return nullptr;
}

uint32_t WithAlphaOf(uint32_t rgb, uint32_t alphaSource) { return (rgb & 0x00FFFFFFu) | (alphaSource & 0xFF000000u); }

// The line box of a unit at a size: its glyph's size, 0 when there is none.
const SGlyph* GlyphOf(uint16_t unit, uint32_t font) {
    // These two units steer the layout, so they count as having no glyph even if the font has one.
    if (unit == kLineFeed || unit == kBackslash) return nullptr;
    return FindGlyph(unit, font);
}

}  // namespace

// The index must be that of a backslash. The result's units include the backslash itself, so loops
// skip a code by adding units - 1. Measuring and wrapping use width, drawing uses advance; the two
// differ for \g.
SMarkupCode ReadMarkupCode(const uint16_t* units, size_t count, size_t index) {
    SMarkupCode code;
    if (index + 1 >= count) return code;  // a trailing backslash
    code.units = 2;
    const uint16_t c = units[index + 1];
    if (const SIcon* icon = FindIcon(c)) {
        code.kind = EMarkup::kIcon;
        code.width = code.advance = icon->width;
        code.sprite = icon->sprite;
        return code;
    }
    switch (c) {
        case 'f':
            code.kind = EMarkup::kGap;
            code.width = code.advance = 50;
            return code;
        case 'g':
            code.kind = EMarkup::kGap;
            code.width = 48;  // measured, but the pen stays
            return code;
        case 's':
            code.kind = EMarkup::kGap;
            code.width = code.advance = 34;
            return code;
        case 'c':
        case 'z': {
            // Without a digit the code is just two units long and has no effect: in "\cx" the x is
            // then shown as ordinary text.
            if (index + 2 >= count || units[index + 2] < '0' || units[index + 2] > '9') return code;
            code.units = 3;
            const int digit = units[index + 2] - '0';
            code.kind = c == 'c' ? EMarkup::kColor : EMarkup::kSpeed;
            // \z has no speed for 9; \c9 is the label's own colour.
            code.digit = (c == 'z' && digit == kLabelColorDigit) ? -1 : digit;
            return code;
        }
        default:
            return code;
    }
}

void GetCharSize(uint16_t unit, uint32_t fontSizeId, float* width, float* height) {
    const SGlyph* glyph = GlyphOf(unit, fontSizeId);
    *width = glyph ? glyph->width : 0.0f;
    *height = glyph ? glyph->height : 0.0f;
}

CUITextLabel::CUITextLabel() = default;

// Gives back the glyphs still held for the text.
CUITextLabel::~CUITextLabel() { ClearText(); }

void CUITextLabel::SetSize(float width, float height) {
    CUIWidget::SetSize(width, height);
    UpdateAlignment();
}

// Null counts as empty text. Typewriter progress restarts, but whether it is on and its speed stay
// as they were.
void CUITextLabel::SetText(const char* text) {
    if (!mText.empty()) ReleaseGlyphs(mText.c_str(), mFontSizeId);
    mText = text ? text : "";
    DecodeUtf16Units(mText.c_str(), &mUnits);
    if (!mText.empty()) AcquireGlyphs(mText.c_str(), mFontSizeId);
    // Has to follow the acquire, because measuring looks up the glyphs of the new text.
    UpdateAlignment();
    mRevealedCount = 0;
    mTypewriterDone = 0;
    mTypewriterHurry = 0;
}

// Breaks lines to the label's current width, which must be set beforehand; a later SetSize only
// realigns. The plain text is set first because wrapping needs its units and glyphs, and it is
// what remains whenever this returns early.
void CUITextLabel::SetTextWrapped(const char* text) {
    SetText(text);
    if (mUnits.empty()) return;
    std::vector<uint16_t> out;
    out.reserve(mUnits.size() + 8);
    float lineWidth = 0.0f;
    float widthSinceSpace = 0.0f;  // of the units after the line's last space
    ptrdiff_t lastSpace = -1;      // index in out
    size_t outBytes = 0;           // UTF-8 size of out, against the wrap buffer
    const auto bytesOf = [](uint16_t u) -> size_t {
        // Each half of a surrogate pair counts 2, which adds up to the 4 bytes the pair takes in
        // UTF-8.
        return u < 0x80 ? 1 : u < 0x800 ? 2 : (u >= 0xD800 && u < 0xE000) ? 2 : 3;
    };
    bool wrapEnded = false;
    size_t i = 0;
    for (; i < mUnits.size() && !wrapEnded; ++i) {
        const uint16_t unit = mUnits[i];
        if (unit == kLineFeed) {
            out.push_back(unit);
            ++outBytes;
            lineWidth = widthSinceSpace = 0.0f;
            lastSpace = -1;
            continue;
        }
        if (unit == kBackslash) {
            // A code is copied whole and does not itself start a new line. A wide icon may pass
            // the edge, and the break then comes with the next glyph.
            const SMarkupCode code = ReadMarkupCode(mUnits.data(), mUnits.size(), i);
            for (uint32_t k = 0; k < code.units; ++k) {
                out.push_back(mUnits[i + k]);
                outBytes += bytesOf(mUnits[i + k]);
            }
            lineWidth += code.width;
            widthSinceSpace += code.width;
            i += code.units - 1;
            continue;
        }
        const SGlyph* glyph = GlyphOf(unit, mFontSizeId);
        if (!glyph) continue;  // nothing to show or measure
        const float w = glyph->width;
        // A line must stay narrower than the label: at width 100 with glyphs 10 wide, the tenth
        // gives 90 + 10 >= 100 and breaks, so nine fit.
        if (lineWidth + w >= mWidth) {
            if (lastSpace >= 0) {
                // The space becomes the line feed, so the byte count does not change, and the new
                // line starts with the width of what followed the space.
                out[static_cast<size_t>(lastSpace)] = kLineFeed;
                lineWidth = widthSinceSpace;
                lastSpace = -1;
                widthSinceSpace = 0.0f;
                // The word carried over can itself be too long. At width 100, a space of 10 and 85
                // of word fit, but a further 20 breaks at the space and, as 85 + 20 is still too
                // wide, again before this glyph.
                if (lineWidth + w >= mWidth && lineWidth > 0.0f) {
                    out.push_back(kLineFeed);
                    ++outBytes;
                    lineWidth = 0.0f;
                }
            } else if (lineWidth > 0.0f) {
                out.push_back(kLineFeed);
                ++outBytes;
                lineWidth = 0.0f;
                widthSinceSpace = 0.0f;
            } else {
                wrapEnded = true;  // one character wider than the label: the rest stays as it is
                // Cancels the loop's increment so that the copy below starts with this very
                // character. At index 0 the unsigned value wraps round and back, which is well
                // defined.
                --i;
                continue;
            }
        }
        out.push_back(unit);
        outBytes += bytesOf(unit);
        lineWidth += w;
        if (unit == kSpace) {
            lastSpace = static_cast<ptrdiff_t>(out.size()) - 1;
            // The space stays on the earlier line, so the width carried to a new line starts after
            // it.
            widthSinceSpace = 0.0f;
        } else {
            widthSinceSpace += w;
        }
        if (outBytes >= kWrapBufferBytes) return;  // too long to wrap: the text stays unwrapped
    }
    // Runs only if wrapping ended early; otherwise i is already at the end.
    for (; i < mUnits.size(); ++i) {
        out.push_back(mUnits[i]);
        outBytes += bytesOf(mUnits[i]);
    }
    if (outBytes >= kWrapBufferBytes) return;
    std::string wrapped;
    wrapped.reserve(outBytes);
    for (size_t k = 0; k < out.size(); ++k) {
        uint32_t c = out[k];
        if (c >= 0xD800 && c < 0xDC00 && k + 1 < out.size() && out[k + 1] >= 0xDC00 && out[k + 1] < 0xE000) {
            // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200
            // = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (out[k + 1] - 0xDC00);
            ++k;
        }
        char bytes[4];
        const int n = Utf8Encode(bytes, c);
        wrapped.append(bytes, static_cast<size_t>(n));
    }
    SetText(wrapped.c_str());
}

// Trades storage and not content: the label takes over the capacity of the caller's buffers,
// emptied, and the caller gets the label's own. Refused while a text is set, because its glyph
// holds can only be released by that text.
bool CUITextLabel::TradeTextRoom(std::string* text, std::vector<uint16_t>* units) {
    if (!mText.empty()) return false;
    mText.swap(*text);
    mUnits.swap(*units);
    mText.clear();
    mUnits.clear();
    return true;
}

void CUITextLabel::ReserveText(size_t bytes) {
    mText.reserve(bytes);
    mUnits.reserve(bytes);  // a text has no more units than bytes
}

// Leaves the alignment offsets and typewriter progress alone; the next SetText renews them if its
// text is not empty, and the progress in either case.
void CUITextLabel::ClearText() {
    if (!mText.empty()) ReleaseGlyphs(mText.c_str(), mFontSizeId);
    mText.clear();
    mUnits.clear();
}

void CUITextLabel::SetFont(uint32_t fontSizeId) {
    // Must run while mFontSizeId is still the old size, as the holds were taken under it.
    if (!mText.empty()) ReleaseGlyphs(mText.c_str(), mFontSizeId);
    mFontSizeId = fontSizeId;
    if (!mText.empty()) AcquireGlyphs(mText.c_str(), mFontSizeId);
    UpdateAlignment();
}

void CUITextLabel::SetAlignment(int flags) {
    mAlignment = flags;
    UpdateAlignment();
}

// The width is that of the widest line, the height the sum of each line's tallest glyph. Codes add
// width but no height, so a blank line or one holding only an icon is 0 high, just as DrawPass
// advances it.
void CUITextLabel::MeasureText(float* width, float* height) const {
    float w = 0.0f, h = 0.0f, lineWidth = 0.0f, lineHeight = 0.0f;
    const size_t count = mUnits.size();
    for (size_t i = 0; i < count; ++i) {
        const uint16_t unit = mUnits[i];
        if (unit == kBackslash) {
            const SMarkupCode code = ReadMarkupCode(mUnits.data(), count, i);
            lineWidth += code.width;
            i += code.units - 1;
        } else if (unit == kLineFeed) {
            h += lineHeight;
            w = std::max(w, lineWidth);
            lineWidth = lineHeight = 0.0f;
        } else if (const SGlyph* glyph = GlyphOf(unit, mFontSizeId)) {
            lineWidth += glyph->width;
            lineHeight = std::max(lineHeight, static_cast<float>(glyph->height));
        }
    }
    *width = std::max(w, lineWidth);
    *height = h + lineHeight;
}

void CUITextLabel::SizeToText() {
    float w = 0.0f, h = 0.0f;
    MeasureText(&w, &h);
    SetSize(w, h);
}

// Aligns the text as one block: all lines share the offset of the widest one. Offsets go negative
// when the text is larger than the label, so centring 140 in 100 gives -20 and spills equally on
// both sides. Empty text keeps old offsets, which Draw does not use.
void CUITextLabel::UpdateAlignment() {
    if (mText.empty()) return;
    mTextOffsetX = mTextOffsetY = 0.0f;
    if (mAlignment == kAlignNone) return;
    float w = 0.0f, h = 0.0f;
    MeasureText(&w, &h);
    // The low three bits hold the horizontal choice and the next three the vertical one. Left and
    // top need no case, as the offsets are already 0.
    const int horizontal = mAlignment & 7;
    const int vertical = mAlignment & (7 << 3);
    if (horizontal == kAlignRight) mTextOffsetX = mWidth - w;
    if (horizontal == kAlignCenter) mTextOffsetX = (mWidth - w) / 2.0f;
    if (vertical == kAlignBottom) mTextOffsetY = mHeight - h;
    if (vertical == kAlignMiddle) mTextOffsetY = (mHeight - h) / 2.0f;
}

void CUITextLabel::SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { mTextColor = PackColorBytes(r, g, b, a); }

void CUITextLabel::SetColorFloat(float r, float g, float b, float a) { mTextColor = PackColorRgba(r, g, b, a); }

void CUITextLabel::SetAlpha(float a) { mTextColor = (mTextColor & 0x00FFFFFFu) | PackColorChannel(a) << 24; }

void CUITextLabel::SetEffectColor(float r, float g, float b, float a) { mEffectColor = PackColorRgba(r, g, b, a); }

void CUITextLabel::SetEffect(int type, float dx, float dy) {
    mEffectType = type;
    mEffectDx = dx;
    mEffectDy = dy;
}

void CUITextLabel::ClearEffect() { SetEffect(0, 0.0f, 0.0f); }

// Turns the effect on without resetting progress; a text already fully revealed starts over only
// after SetText.
void CUITextLabel::StartTypewriter(float secondsPerCharacter) {
    mTypewriterOn = 1;
    mSecondsPerCharacter = secondsPerCharacter;
    // Shortens a longer wait left from an earlier speed, so that a faster one takes hold at once.
    mTimeToNext = std::min(mTimeToNext, secondsPerCharacter);
}

void CUITextLabel::Update(float dt) {
    if (!mTypewriterOn || mTypewriterDone) return;
    const uint32_t total = static_cast<uint32_t>(mUnits.size());
    // Time left over carries to the next frame. With 0.04 per character, 0.04 to wait and a dt of
    // 0.1, the wait falls to -0.06, two characters appear and 0.02 remains. Hurrying drops the
    // pending wait, so each update reveals at least one more.
    mTimeToNext = (mTypewriterHurry ? 0.0f : mTimeToNext) - dt;
    // Bounded by the text: a speed of 0 or less reveals the rest at once instead of
    // looping for ever.
    while (mTimeToNext <= 0.0f && mRevealedCount < total) {
        mTimeToNext += mSecondsPerCharacter;
        ++mRevealedCount;
        const size_t last = mRevealedCount - 1;
        if (mUnits[last] != kBackslash) continue;
        const SMarkupCode code = ReadMarkupCode(mUnits.data(), total, last);
        // The rest of a code is counted along with its backslash, so a code takes the time of one
        // character however many units it has.
        mRevealedCount += code.units - 1;
        if (code.kind == EMarkup::kSpeed && code.digit >= 0) {
            // Applies to the characters after the code; the shorter of the two waits counts, as in
            // StartTypewriter.
            mSecondsPerCharacter = kTypewriterSpeeds[code.digit];
            mTimeToNext = std::min(mTimeToNext, mSecondsPerCharacter);
        }
    }
    if (mRevealedCount >= total) {
        mRevealedCount = total;
        mTypewriterDone = 1;
    }
}

void CUITextLabel::Draw(float parentX, float parentY) {
    if (mText.empty() || !mVisible) return;
    const float x = parentX + mX + mTextOffsetX;
    const float y = parentY + mY + mTextOffsetY;
    const float dx = mEffectDx, dy = mEffectDy;
    struct SOffset {
        float x, y;
    };
    // A fixed array: labels are drawn every frame and must not allocate.
    SOffset passes[4] = {};
    int passCount = 0;
    // Each type is a set of shifted copies: 1 a single shadow, 2 two opposite corners, 3 the four
    // sides, 4 the four corners. Other values, such as the 0 that ClearEffect sets, draw none.
    switch (mEffectType) {
        case 1:
            passes[passCount++] = {dx, dy};
            break;
        case 2:
            passes[passCount++] = {dx, dy};
            passes[passCount++] = {-dx, -dy};
            break;
        case 3:
            passes[passCount++] = {dx, 0};
            passes[passCount++] = {-dx, 0};
            passes[passCount++] = {0, dy};
            passes[passCount++] = {0, -dy};
            break;
        case 4:
            passes[passCount++] = {dx, dy};
            passes[passCount++] = {-dx, dy};
            passes[passCount++] = {dx, -dy};
            passes[passCount++] = {-dx, -dy};
            break;
        default:
            break;
    }
    // The copies go first so that the text itself lies on top of them.
    for (int i = 0; i < passCount; ++i) DrawPass(x + passes[i].x, y + passes[i].y, mEffectColor, false);
    DrawPass(x, y, mTextColor, true);
}

// Draws the units once. In an effect pass, colour codes and icons are passed over but still move
// the pen; otherwise the copies would drift away from the text.
void CUITextLabel::DrawPass(float startX, float startY, uint32_t color, bool textPass) const {
    const size_t count = mTypewriterOn ? std::min<size_t>(mRevealedCount, mUnits.size()) : mUnits.size();
    // White leaves icons in their own colours, while the label's alpha makes them fade together
    // with the text. Colour codes do not tint them.
    const uint32_t iconColor = WithAlphaOf(kColorWhite, mTextColor);
    uint32_t current = color;
    float penX = startX, penY = startY, lineHeight = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const uint16_t unit = mUnits[i];
        if (unit == kLineFeed) {
            penX = startX;
            penY += lineHeight;
            lineHeight = 0.0f;
            continue;
        }
        if (unit == kBackslash) {
            // Parses against the full text and not the revealed count, so a code at the edge of
            // the revealed part is still read whole.
            const SMarkupCode code = ReadMarkupCode(mUnits.data(), mUnits.size(), i);
            const size_t codeAt = i + 1;
            i += code.units - 1;
            if (code.kind == EMarkup::kColor && textPass && code.digit >= 0)
                current = code.digit == kLabelColorDigit ? mTextColor : kMarkupColors[code.digit];
            if (code.kind == EMarkup::kIcon && textPass) {
                // Cannot be null, because the icon kind is given only to letters found in this
                // table.
                const SIcon* icon = FindIcon(mUnits[codeAt]);
                // Centres on the tallest glyph drawn so far on this line. After glyphs 48 high,
                // icon a lies (48 - 32) / 2 + 4 = 12 below the line's top.
                const float iconY = penY + (lineHeight - icon->centreOn) / 2.0f + icon->extraY;
                if (icon->size > 0.0f)
                    DrawFrameRect(icon->sprite, iconColor, penX, iconY, icon->size, icon->size);
                else
                    DrawFrame(icon->sprite, iconColor, penX, iconY);
            }
            penX += code.advance;
            continue;
        }
        const SGlyph* glyph = GlyphOf(unit, mFontSizeId);
        if (!glyph) continue;
        // A glyph without an atlas has nothing to draw but still takes up its width and height.
        if (glyph->atlas) {
            const float uv[4] = {glyph->u0, glyph->v0, glyph->u1, glyph->v1};
            DrawUvRect(uv, glyph->atlas, current, 1, penX, penY, glyph->width, glyph->height);
        }
        penX += glyph->width;
        lineHeight = std::max(lineHeight, static_cast<float>(glyph->height));
    }
}
