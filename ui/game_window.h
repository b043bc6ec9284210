// Base of the game's dialog windows: the widgets a window owns (made when it is shown,
// deleted when the stack releases it) and factories that give every window the same
// frame, title, close button, buttons and label styles.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/text_label.h"
#include "ui/ui_window.h"

class CUIButton;
class CUI9PartImage;

using OwnedWidgetList = std::vector<CUIWidget*>;

// One row of the window label styles.
struct SLabelStyle {
    uint32_t fontSizeId;
    float textR, textG, textB, textA;  // text alpha is always 1
    float effectR, effectG, effectB, effectA;
    int32_t effectType;
    float effectDx, effectDy;
};

constexpr int kLabelStyleCount = 4;
// Null for a row outside 0..3.
const SLabelStyle* GetLabelStyle(int row);
// Font, centred alignment, colours and effect of the row, then the text; an unknown
// row only sets the text.
void ApplyLabelStyle(CUITextLabel* label, const char* text, int styleRow);
void AppendOwnedWidget(OwnedWidgetList* list, CUIWidget* widget);

class CGameWindow : public CUIWindow {
public:
    explicit CGameWindow(uint32_t handlerId);
    // Frees the list only; Release deletes the widgets.
    ~CGameWindow() override = default;

    // Every game window overrides this to build its widgets when shown.
    void Initialize() override {}
    void Release() override;

    // Window size, frame (sprite 108), title label (style 3) at (w / 2, 36) and, when
    // asked, a close button at (w - 68, 17). Returns the title label.
    CUITextLabel* SetupFrame(uint32_t textId, bool withCloseButton, int32_t closeCommandId, float w, float h);
    CUITextLabel* SetupFrameWithText(const char* text, bool withCloseButton, int32_t closeCommandId, float w, float h);

    // Each factory returns a widget this window owns; the frame and the buttons are
    // added as the window's children, labels are left for the caller to place.
    CUI9PartImage* AddFrame(int spriteId, uint32_t left, uint32_t right, uint32_t top, uint32_t bottom);
    CUIButton* AddButton(int32_t commandId, CUIWidget* normal, CUIWidget* pressed, float x, float y);
    CUIButton* AddCloseButton(int32_t commandId, float x, float y);
    // row: a shared button row (0..3); null for another row.
    CUIButton* AddTextButton(int32_t commandId, const char* text, int row, float x, float y);
    CUITextLabel* AddLabel(const char* text, int styleRow);
    // A touch area of w x h without a picture.
    CUIButton* AddInvisibleButton(int32_t commandId, float x, float y, float w, float h);
    // Hands a widget made elsewhere to this window to delete on release.
    void Own(CUIWidget* widget) { AppendOwnedWidget(&mOwned, widget); }

    const OwnedWidgetList& GetOwnedWidgets() const { return mOwned; }

private:
    OwnedWidgetList mOwned;
};
