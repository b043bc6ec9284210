// The field is a pale box at the rectangle the window gave, the typed text in the
// style the window asked for (its stroke drawn as an outline), centred while it fits.
// A longer text first shrinks to smaller sizes of its font, down to a minimum, and then
// scrolls so that the caret stays in view. The input method's composition is shown at
// the caret in grey, the selection behind the text, and the caret blinks with the
// shared pulse.
#include "ui/text_field_overlay.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/screen_metrics.h"
#include "engine/text_field.h"
#include "engine/utf8.h"
#include "render/draw2d.h"
#include "text/fonts.h"
#include "text/glyph_cache.h"
#include "ui/text_label.h"

namespace {
constexpr uint32_t kBoxColour = 0xE6FFFFFF;  // A<<24 | B<<16 | G<<8 | R
constexpr uint32_t kBorderColour = 0xFF8C6A4A;
constexpr uint32_t kCaretColour = 0xFF503C2C;
constexpr uint32_t kSelectionColour = 0xFFFFD2A0;
constexpr float kBorder = 2.0f;         // logical units
constexpr float kPadding = 6.0f;        // between the box's edge and a text that scrolls
constexpr float kSmallestShare = 0.6f;  // a long text shrinks to this share of its size at most

struct SOverlay {
    std::unique_ptr<CUITextLabel> label;
    float scroll = 0.0f;  // units of the text left of the box while it scrolls
};
SOverlay gOverlay;

// Typed text is shown as it stands: a backslash must not act as markup.
std::string WithoutMarkup(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) shown.push_back(c == '\\' ? '/' : c);
    return shown;
}

// Widths of the characters of a text at a size (their glyphs must be held).
std::vector<float> CharacterWidths(const std::string& text, uint32_t font) {
    std::vector<float> widths;
    std::vector<uint16_t> units;
    int position = 0;
    for (;;) {
        const int start = position;
        if (Utf8Decode(text.c_str(), &position) == 0) break;
        DecodeUtf16Units(text.substr(static_cast<size_t>(start), static_cast<size_t>(position - start)).c_str(),
                         &units);
        float width = 0.0f;
        for (uint16_t unit : units) {
            float w = 0.0f, h = 0.0f;
            GetCharSize(unit, font, &w, &h);
            width += w;
        }
        widths.push_back(width);
    }
    return widths;
}

float Sum(const std::vector<float>& widths, size_t from, size_t to) {
    float total = 0.0f;
    for (size_t i = from; i < to && i < widths.size(); ++i) total += widths[i];
    return total;
}

// Characters before a byte offset.
size_t CharactersBefore(const std::string& text, size_t offset) {
    size_t count = 0;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        if ((static_cast<uint8_t>(text[i]) & 0xC0) != 0x80) ++count;
    return count;
}

float Channel(uint32_t packed, int shift) { return static_cast<float>((packed >> shift) & 0xFF) / 255.0f; }
}  // namespace

void DrawTextFieldOverlay() {
    const STextFieldView& view = GetTextFieldView();
    if (!view.visible) return;
    if (!gOverlay.label) gOverlay.label = std::make_unique<CUITextLabel>();
    CUITextLabel& label = *gOverlay.label;

    FillRectPacked(kBorderColour, view.x - kBorder, view.y - kBorder, view.w + 2 * kBorder, view.h + 2 * kBorder);
    FillRectPacked(kBoxColour, view.x, view.y, view.w, view.h);

    const std::string text = WithoutMarkup(view.text);
    const std::string composition = WithoutMarkup(view.composition);
    const size_t caret = std::min(view.caret, text.size());
    std::string shown = text.substr(0, caret);
    if (!composition.empty()) shown += "\\c3" + composition + "\\c9";
    shown += text.substr(caret);

    // The style's size, or a smaller one of the same family while the text is too wide.
    const float inner = std::max(1.0f, view.w - 2.0f * kPadding);
    uint32_t font = NormalizeFontSizeId(static_cast<uint32_t>(std::max(view.style.fontSizeId, 0)));
    const float smallest = GetFontPointSize(font) * kSmallestShare;
    std::vector<float> widths, compositionWidths;
    for (;;) {
        label.SetFont(font);
        label.SetText(shown.c_str());
        widths = CharacterWidths(text, font);
        compositionWidths = CharacterWidths(composition, font);
        const float total = Sum(widths, 0, widths.size()) + Sum(compositionWidths, 0, compositionWidths.size());
        const uint32_t next = font + 1;
        if (total <= inner || font == kVerdanaSizeId || next >= kVerdanaSizeId || GetFontPointSize(next) < smallest)
            break;
        font = next;
    }
    const float compositionWidth = Sum(compositionWidths, 0, compositionWidths.size());
    const float total = Sum(widths, 0, widths.size()) + compositionWidth;
    const size_t caretIndex = CharactersBefore(text, caret);
    const float caretOffset = Sum(widths, 0, caretIndex) + compositionWidth;
    float startX = view.x + (view.w - total) / 2.0f;
    if (total > inner) {
        float& scroll = gOverlay.scroll;
        if (caretOffset - scroll > inner) scroll = caretOffset - inner;
        if (caretOffset - scroll < 0.0f) scroll = caretOffset;
        scroll = std::clamp(scroll, 0.0f, total - inner);
        startX = view.x + kPadding - scroll;
    } else {
        gOverlay.scroll = 0.0f;
    }

    // Where each boundary of the typed text is drawn, for presses and drags.
    std::vector<float> stops(widths.size() + 1);
    for (size_t i = 0; i < stops.size(); ++i)
        stops[i] = startX + Sum(widths, 0, i) + (i >= caretIndex && i > 0 ? compositionWidth : 0.0f);
    SetTextFieldCaretStops(stops);

    // A text that scrolls is cut at the box.
    const bool scrolls = total > inner;
    if (scrolls) SetClipRect(view.x, view.y, view.w, view.h);
    if (view.caret != view.anchor) {
        const size_t a = CharactersBefore(text, std::min(view.caret, view.anchor));
        const size_t b = CharactersBefore(text, std::max(view.caret, view.anchor));
        FillRectPacked(kSelectionColour, stops[a], view.y + view.h * 0.15f, stops[b] - stops[a], view.h * 0.7f);
    }
    const uint32_t c = view.style.textColor;
    label.SetColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, 0xFF);
    if (view.style.strokeWidth != 0.0f && std::isfinite(view.style.strokeWidth)) {
        // The stroke width is a share of the font size, in hundredths.
        const float d = std::max(0.5f, std::fabs(view.style.strokeWidth) * GetFontPointSize(font) / 100.0f);
        const uint32_t s = view.style.strokeColor;
        label.SetEffectColor(Channel(s, 0), Channel(s, 8), Channel(s, 16), Channel(s, 24));
        label.SetEffect(4, d, d);
    } else {
        label.ClearEffect();
    }
    label.SetAlignment(kAlignMiddle);
    label.SetPosition(startX, view.y);
    label.SetSize(std::max(total, 1.0f), view.h);
    label.Draw(0.0f, 0.0f);

    if (IsTextFieldEditing() && view.caret == view.anchor && GetPulse() > 0.0f) {
        const float caretX = startX + caretOffset;
        FillRectPacked(kCaretColour, caretX, view.y + view.h * 0.2f, 2.0f, view.h * 0.6f);
    }
    if (scrolls) ClearClipRect();
}

void ReleaseTextFieldOverlay() { gOverlay = SOverlay{}; }
