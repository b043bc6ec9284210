// The guest card at the bottom of the screen: a figure of the tapped guest's type, the
// type's name and level, the guest's money and the type's visits and points. The info
// bar owns it as a member, lays it out, updates and draws it as its child and releases
// it; it is not on the window stack.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/text_label.h"

class CInfoWidget;
class CNPCObject;

constexpr int32_t kNoGuestType = 26;

class CNPCInfoWindow : public CGameWindow {
public:
    explicit CNPCInfoWindow(CInfoWidget* owner);
    ~CNPCInfoWindow() override;

    // On every selection and every frame while a guest stays selected; null hides the card.
    void ShowGuest(CNPCObject* guest);

    void Draw(float offsetX, float offsetY) override;
    void Update(float dt) override { CUIWindow::Update(dt); }
    void Initialize() override;
    void Release() override;
    // The close button (and any message): the info bar forgets its selection, once.
    void HandleEvent(SEventMessage* message) override;

    CNPCObject* GetFigure() const { return mFigure; }
    bool IsDismissed() const { return mDismissed != 0; }
    CUITextLabel& GetTitle() { return mTitle; }
    CUITextLabel& GetRowValue(int row) { return mRows[row * 2 + 1]; }

private:
    void DeleteFigure();

    CInfoWidget* mOwner;
    CNPCObject* mFigure = nullptr;
    CUITextLabel mTitle;
    CUITextLabel mRows[6];
    uint8_t mDismissed = 0;
    int32_t mShownType = kNoGuestType;
    int32_t mShownLevel = -1;
    int32_t mShownMoney = -1;
    int32_t mShownVisits = -1;
    int32_t mShownPoints = -1;
};
