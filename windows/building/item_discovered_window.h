// The pop-up of an item a guest found: the guest, its type's name and the item's place.
// Closing it puts the item into the stock.
#pragma once

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_part_images.h"
#include "windows/shared/guest_figure.h"

class CItemDiscoveredWindow : public CGameWindow {
public:
    CItemDiscoveredWindow(int item, int placeType, int guestType);
    ~CItemDiscoveredWindow() override;

    void Initialize() override;
    void Release() override;
    void OnOpened() override;
    void Draw(float offsetX, float offsetY) override;
    void HandleEvent(SEventMessage* message) override;

    const CUITextLabel& GetTitle() const { return mTitle; }
    const CUITextLabel& GetText() const { return mText; }

private:
    int mItem, mPlaceType, mGuestType;
    uint8_t mLaidOut = 0;
    CGuestFigure mFigure;
    CUI9PartImage mPanel;
    CUITextLabel mTitle, mText;
    CUIWidget* mPointer = nullptr;
};
// 1 while a laid-out found-item window exists.
bool IsItemDiscoveredWindowOpen();
void OpenItemDiscoveredWindow(int item, int placeType, int guestType);
