// The field is a pale box at the rectangle the window gave, the typed text centred in
// the style the window asked for, the input method's composition after it in grey,
// and a caret that blinks with the shared pulse.
#include "text/text_field_overlay.h"

#include <memory>

#include "engine/game_core.h"
#include "engine/text_field.h"
#include "render/draw2d.h"
#include "text/text_label.h"

namespace {
constexpr uint32_t kBoxColour = 0xE6FFFFFF;  // A<<24 | B<<16 | G<<8 | R
constexpr uint32_t kBorderColour = 0xFF8C6A4A;
constexpr uint32_t kCaretColour = 0xFF503C2C;
constexpr float kBorder = 2.0f;  // logical units

std::unique_ptr<CUITextLabel> gLabel;

// Typed text is shown as it stands: a backslash must not act as markup.
std::string WithoutMarkup(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) shown.push_back(c == '\\' ? '/' : c);
    return shown;
}
}  // namespace

void DrawTextFieldOverlay() {
    const STextFieldView& view = GetTextFieldView();
    if (!view.visible) return;
    if (!gLabel) gLabel = std::make_unique<CUITextLabel>();

    FillRectPacked(kBorderColour, view.x - kBorder, view.y - kBorder, view.w + 2 * kBorder, view.h + 2 * kBorder);
    FillRectPacked(kBoxColour, view.x, view.y, view.w, view.h);

    const uint32_t c = view.style.textColor;
    gLabel->SetFont(static_cast<uint32_t>(view.style.fontSizeId));
    gLabel->SetColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, 0xFF);
    gLabel->SetPosition(view.x, view.y);
    gLabel->SetSize(view.w, view.h);
    gLabel->SetAlignment(kAlignCenterMiddle);
    std::string shown = WithoutMarkup(view.text);
    if (!view.composition.empty()) shown += "\\c3" + WithoutMarkup(view.composition) + "\\c9";
    gLabel->SetText(shown.c_str());
    gLabel->Draw(0.0f, 0.0f);

    if (IsTextFieldEditing() && GetPulse() > 0.0f) {
        float width = 0.0f, height = 0.0f;
        gLabel->MeasureText(&width, &height);
        const float caretX = view.x + (view.w + width) / 2.0f + 1.0f;
        FillRectPacked(kCaretColour, caretX, view.y + view.h * 0.2f, 2.0f, view.h * 0.6f);
    }
}

void ReleaseTextFieldOverlay() { gLabel.reset(); }
