/*
 * Lays out a fixed 700 by 200 pop-up in the screen centre and turns any event that reaches it into
 * a close. The found item travels in mItem from the opening call to Release, which adds it to the
 * stock and notifies the main window, so the reward comes at the end of the window's life. A
 * file-wide flag, set by Initialize and cleared by Release, tells other code whether the pop-up is
 * up.
 */
#include "windows/building/item_discovered_window.h"

#include "engine/event_manager.h"
#include "gamedata/building_defs.h"
#include "gamedata/guest_types.h"
#include "gamedata/item_stock.h"
#include "text/localization.h"
#include "ui/ui_backend.h"
#include "ui/window_stack.h"
#include "windows/shared/main_window_messages.h"
#include "windows/shared/progress_calls.h"
#include "windows/shared/text_format.h"

namespace {

enum : int32_t { kCmdClose = 0 };

bool gItemDiscoveredOpen = false;

// The main window only shows the notice of kMsgItemGained, so the item goes into the
// stock here.
void GiveFoundItem(int item) {
    AddItem(item);
    SEventMessage message(kMsgItemGained, 0, 0, 0, 0, 0);
    message.SetInt(1, static_cast<uint32_t>(item));
    PostMessageToId(kHandlerIdMainWindow, &message, 0.0f);
}

}  // namespace

CItemDiscoveredWindow::CItemDiscoveredWindow(int item, int placeType, int guestType)
    : CGameWindow(0), mItem(item), mPlaceType(placeType), mGuestType(guestType) {}

CItemDiscoveredWindow::~CItemDiscoveredWindow() {
    // A window that was never laid out leaves the flag alone, because it may belong to another
    // one.
    if (mLaidOut) gItemDiscoveredOpen = false;
}

void CItemDiscoveredWindow::Initialize() {
    const float sw = GetUiBackend().GetScreenWidth(), sh = GetUiBackend().GetScreenHeight();
    SetSize(700, 200);
    SetPosition((sw - 700) / 2, (sh - 200) / 2);
    AddFrame(96, 24, 24, 24, 24);
    // The button covers the whole window, so a tap anywhere on it closes the pop-up.
    AddInvisibleButton(kCmdClose, 0, 0, 700, 200);
    mFigure.Create(static_cast<uint32_t>(mGuestType));
    mPanel.SetImage(132, 15, 15, 15, 15);
    mPanel.SetColor(0.992f, 0.886f, 0.706f, 1.0f);
    mPanel.SetPosition(15, 70);
    mPanel.SetSize(670, 110);
    AddChild(&mPanel);
    mTitle.SetPosition(350, 34);
    mTitle.SetColor(253, 226, 180, 255);
    mTitle.SetFont(18);
    mTitle.SetAlignment(kAlignCenterMiddle);
    // The pale title stands on the cream frame: the outline the other window titles have makes it read.
    mTitle.SetEffect(1, 2.0f, 3.0f);
    mTitle.SetText(GetGuestTypeName(mGuestType));
    AddChild(&mTitle);
    mText.SetPosition(150, 120);
    mText.SetAlignment(6);
    mText.SetFont(17);
    mText.SetColor(104, 41, 3, 255);
    // The leading :: is needed because the class has its own GetText, which would hide the text
    // lookup.
    mText.SetText(FormatLocalText(::GetText(466), {GetBuildingName(static_cast<uint32_t>(mPlaceType))}).c_str());
    AddChild(&mText);
    mPointer = MakeTutorialPointer(2, 660, 155);
    if (mPointer) {
        Own(mPointer);
        mPointer->SetVisible(false);
        AddChild(mPointer);
    }
    mLaidOut = 1;
    gItemDiscoveredOpen = true;
}

void CItemDiscoveredWindow::OnOpened() {
    if (mPointer) mPointer->SetVisible(true);
}

void CItemDiscoveredWindow::Draw(float offsetX, float offsetY) {
    CGameWindow::Draw(offsetX, offsetY);
    const float x = GetX() + offsetX + 100, y = GetY() + offsetY + 120;
    // A companion shares the spot: the guest moves 20 left, from 100 to 80 inside the window, and
    // the companion takes the 100.
    if (mFigure.GetCompanion()) {
        mFigure.DrawGuest(x - 20, y);
        mFigure.DrawCompanion(x, y);
    } else {
        mFigure.DrawGuest(x, y);
    }
}

void CItemDiscoveredWindow::Release() {
    gItemDiscoveredOpen = false;
    mLaidOut = 0;
    mFigure.Destroy();
    for (CUIWidget* w : std::initializer_list<CUIWidget*>{&mPanel, &mTitle, &mText}) RemoveChild(w);
    CGameWindow::Release();
    // Cleared after the base release, since the pointer was handed to the window with Own.
    mPointer = nullptr;
    GiveFoundItem(mItem);
}

void CItemDiscoveredWindow::HandleEvent(SEventMessage*) { Close(); }

bool IsItemDiscoveredWindowOpen() { return gItemDiscoveredOpen; }
void OpenItemDiscoveredWindow(int item, int placeType, int guestType) {
    // A full stack would refuse the window, and the item with it.
    if (GetWindowCount() >= kMaxWindows) {
        GiveFoundItem(item);
        return;
    }
    (new CItemDiscoveredWindow(item, placeType, guestType))->Show();
}
