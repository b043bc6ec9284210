/*
 * Builds the common parts of a dialog window and lists the widgets to delete when it is released.
 * The button factories all go through AddButton, which both lists the button for deletion and adds
 * it as a child. Pictures from the shared button table are used without being listed, since the
 * table deletes them itself and several windows may show them.
 */
#include "ui/game_window.h"

#include "text/localization.h"
#include "ui/shared_button_images.h"
#include "ui/ui_button.h"
#include "ui/ui_color_image.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"

namespace {

// Values follow the order of SLabelStyle. The last row, for example, uses effect type 1 with a
// shift of (2, 3): one copy of the text at 0.8 opacity behind the cream one.
constexpr SLabelStyle kLabelStyles[kLabelStyleCount] = {
    {8, 1, 1, 1, 1, 0, 0, 0, 0.8f, 4, 2, 2},
    {3, 1, 1, 1, 1, 0, 0, 0, 1.0f, 1, 2, 3},
    {13, 1, 1, 1, 1, 0, 0, 0, 0.8f, 1, 2, 2},
    {0, 0.996f, 0.949f, 0.871f, 1, 0, 0, 0, 0.8f, 1, 2, 3},  // cream
};

// The window frame: sprite and its nine-slice insets in texels.
constexpr int kFrameSprite = 108;
constexpr uint32_t kFrameLeft = 24, kFrameRight = 24, kFrameTop = 84, kFrameBottom = 24;
constexpr int kTitleStyle = 3;
constexpr float kTitleY = 36;
constexpr float kCloseButtonFromRight = 68, kCloseButtonY = 17;

}  // namespace

const SLabelStyle* GetLabelStyle(int row) {
    if (row < 0 || row >= kLabelStyleCount) return nullptr;
    return &kLabelStyles[row];
}

void ApplyLabelStyle(CUITextLabel* label, const char* text, int styleRow) {
    if (!label) return;
    if (const SLabelStyle* s = GetLabelStyle(styleRow)) {
        label->SetFont(s->fontSizeId);
        label->SetAlignment(kAlignCenterMiddle);
        // Text is drawn opaque and the effect black whatever the row holds: of the effect colour
        // only the alpha is read.
        label->SetColorFloat(s->textR, s->textG, s->textB, 1.0f);
        label->SetEffectColor(0.0f, 0.0f, 0.0f, s->effectA);
        label->SetEffect(s->effectType, s->effectDx, s->effectDy);
    }
    label->SetText(text);
}

void AppendOwnedWidget(OwnedWidgetList* list, CUIWidget* widget) {
    if (list && widget) list->push_back(widget);
}

CGameWindow::CGameWindow(uint32_t handlerId) : CUIWindow(handlerId) {}

void CGameWindow::Release() {
    // Widgets detach from their parents and children as they go, so the order is free.
    OwnedWidgetList owned;
    // Emptying the member before the deletes means that a second Release finds nothing left to
    // delete.
    owned.swap(mOwned);
    for (CUIWidget* widget : owned) delete widget;
}

// Copies the window's current size, so the window must be sized first, as SetupFrameWithText does.
CUI9PartImage* CGameWindow::AddFrame(int spriteId, uint32_t left, uint32_t right, uint32_t top, uint32_t bottom) {
    auto* frame = new CUI9PartImage();
    frame->SetImage(spriteId, left, right, top, bottom);
    frame->SetSize(mWidth, mHeight);
    mOwned.insert(mOwned.begin(), frame);
    AddChild(frame);
    return frame;
}

// Takes no ownership of the pictures: they must be owned elsewhere, by Own or by the shared table,
// and outlive the button. One widget may serve as both pictures.
CUIButton* CGameWindow::AddButton(int32_t commandId, CUIWidget* normal, CUIWidget* pressed, float x, float y) {
    auto* button = new CUIButton(commandId);
    button->SetImages(normal, pressed);
    button->SetPosition(x, y);
    // The button's own rectangle covers its picture, so that scrollers see it.
    if (normal) button->SetSize(normal->GetWidth(), normal->GetHeight());
    Own(button);
    AddChild(button);
    return button;
}

CUIButton* CGameWindow::AddCloseButton(int32_t commandId, float x, float y) {
    // The row is a valid constant, so the lookup cannot give null, but the image is null until
    // CreateSharedButtonImages has run.
    CUIImage* image = GetSharedButtonImage(kButtonRowClose)->normalImage;
    return AddButton(commandId, image, image, x, y);
}

CUIButton* CGameWindow::AddTextButton(int32_t commandId, const char* text, int row, float x, float y) {
    const SSharedButtonImage* shared = GetSharedButtonImage(row);
    if (!shared) return nullptr;
    CUITextLabel* label = AddLabel(text, shared->labelStyle);
    // The position is relative to the button, whose child the label becomes. For row 0, which is
    // 203 x 97 with an offset of -10, it is (101.5, 38.5).
    label->SetPosition(shared->width / 2, shared->height / 2 + shared->labelOffsetY);
    CUIButton* button = AddButton(commandId, shared->normalImage, shared->normalImage, x, y);
    button->AddChild(label);
    return button;
}

CUITextLabel* CGameWindow::AddLabel(const char* text, int styleRow) {
    auto* label = new CUITextLabel();
    ApplyLabelStyle(label, text, styleRow);
    Own(label);
    return label;
}

CUIButton* CGameWindow::AddInvisibleButton(int32_t commandId, float x, float y, float w, float h) {
    // The hidden image is there to give the button its size, which AddButton copies from the
    // normal picture.
    auto* area = new CUIColorImage();
    area->SetSize(w, h);
    area->SetVisible(false);
    Own(area);
    return AddButton(commandId, area, area, x, y);
}

CUITextLabel* CGameWindow::SetupFrame(uint32_t textId, bool withCloseButton, int32_t closeCommandId, float w, float h) {
    return SetupFrameWithText(GetText(textId), withCloseButton, closeCommandId, w, h);
}

CUITextLabel* CGameWindow::SetupFrameWithText(const char* text, bool withCloseButton, int32_t closeCommandId, float w,
                                              float h) {
    SetSize(w, h);
    AddFrame(kFrameSprite, kFrameLeft, kFrameRight, kFrameTop, kFrameBottom);
    CUITextLabel* title = AddLabel(text, kTitleStyle);
    title->SetPosition(w / 2, kTitleY);
    AddChild(title);
    if (withCloseButton) AddCloseButton(closeCommandId, w - kCloseButtonFromRight, kCloseButtonY);
    return title;
}
