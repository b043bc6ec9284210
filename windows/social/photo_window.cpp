/*
 * Runs a full-screen camera mode over the hotel: touches pan the map, pinches zoom it, and the
 * shutter starts a chain of messages. The shutter sets mInProgress and requests a screenshot; the
 * ready message clears the flag and opens the share sheet; the share result pays the bonus if one
 * is due, and closes the window. While the flag is set, Draw leaves the controls out so that they
 * stay out of the picture.
 */
#include "windows/social/photo_window.h"

#include <cmath>

#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "engine/screenshot.h"
#include "gamedata/player_profile.h"
#include "gamedata/player_world.h"
#include "gamedata/progress.h"
#include "online/account_file.h"
#include "platform/share.h"
#include "text/localization.h"
#include "ui/ui_backend.h"
#include "ui/ui_button.h"
#include "windows/shared/message_box.h"
#include "windows/shared/progress_calls.h"
#include "windows/shared/text_format.h"
#include "world/map_view.h"

namespace {

enum : int32_t { kCmdClose = 0, kCmdShutter = 1 };
constexpr float kFrameWidth = 750, kFrameHeight = 400;
constexpr float kTapSlop = 10.0f;  // units a first move may stray and still count as a tap

}  // namespace

// Level 4 gives 4 * 500 + 1000 = 3000. The caption in Initialize and the payout after sharing both
// call this, so the coins shown and the coins paid follow one formula.
uint32_t GetPhotoBonusCoins(int hotelLevel) { return static_cast<uint32_t>(hotelLevel * 500 + 1000); }

CCameraWindow::CCameraWindow(CMainWindow* mainWindow) : CGameWindow(0), mMainWindow(mainWindow) {
    SetTransitionKind(kWindowTransitionVertical);
}

void CCameraWindow::Initialize() {
    const float sw = GetUiBackend().GetScreenWidth(), sh = GetUiBackend().GetScreenHeight();
    const float left = static_cast<float>(GetSafeAreaLeft());
    SetSize(sw, sh);
    SetPosition(0, 0);
    // The viewfinder: four corners and four edges, each 30 units thick, around the frame.
    const float v = (sw - kFrameWidth) / 2, a = (sh - kFrameHeight) / 2;
    // Each row is x, y, width, height, counted from the frame's top left corner (v, a). Far pieces
    // sit at the frame size less their own thickness: 720 = 750 - 30 and 385 = 400 - 15. The edges
    // fill what two corners leave: 690 = 750 - 60 and 340 = 400 - 60.
    const float pieces[8][4] = {
        {v, a, 30, 30},       {v + 720, a, 30, 30},       {v, a + 370, 30, 30}, {v + 720, a + 370, 30, 30},
        {v + 30, a, 690, 15}, {v + 30, a + 385, 690, 15}, {v, a + 30, 15, 340}, {v + 735, a + 30, 15, 340},
    };
    for (int i = 0; i < 8; ++i) {
        mBorders[i].SetImage(132, 15, 15, 15, 15);
        mBorders[i].SetPosition(pieces[i][0], pieces[i][1]);
        mBorders[i].SetSize(pieces[i][2], pieces[i][3]);
        AddChild(&mBorders[i]);
    }

    mLink.SetAlignment(17);
    mLink.SetText(GetShortWebLink().c_str());
    float lw = 0, lh = 0;
    // The text must be set before it is measured, because label and strip are both placed from its
    // width. The strip starts 40 units left of the label, and its width of lw + 80 + left carries
    // it exactly to the right screen edge.
    mLink.MeasureText(&lw, &lh);
    mLink.SetPosition(sw - lw - 40 - left, sh - 20);
    mLinkStrip.SetColor(0, 0, 0, 0.6f);
    mLinkStrip.SetPosition(sw - lw - 80 - left, sh - 40);
    mLinkStrip.SetSize(lw + 80 + left, 40);
    AddChild(&mLinkStrip);
    AddChild(&mLink);

    auto* shutterLook = new CUIImage(24);
    Own(shutterLook);
    shutterLook->SetSize(125, 125);
    CUIButton* shutter = AddButton(kCmdShutter, shutterLook, shutterLook, (sw - 125) / 2, sh - 140);
    mShutterCaption.SetText(GetText(19));
    mShutterCaption.SetEffect(1, 1, 2);
    mShutterCaption.SetAlignment(kAlignCenterMiddle);
    // Children of the button are placed inside its 125-unit square, so 62.5 is its middle.
    mShutterCaption.SetPosition(62.5f, 100);
    shutter->AddChild(&mShutterCaption);
    mShutterIcon.SetImage(38);
    mShutterIcon.SetPosition((125 - mShutterIcon.GetWidth()) / 2, (125 - mShutterIcon.GetHeight()) / 2 - 20);
    shutter->AddChild(&mShutterIcon);
    AddCloseButton(kCmdClose, sw - 70 - left, 15);

    // Decided once, when the window is built. The payout asks again, because the state can differ
    // by the time the picture is shared.
    if (IsPhotoBonusReady()) {
        mBonus.SetText(FormatLocalText(GetText(618), {GetPhotoBonusCoins(GetPlayerWorld().GetHotelLevel())}).c_str());
        mBonus.SetFont(4);
        mBonus.SetEffect(1, 1, 2);
        mBonus.SetAlignment(kAlignCenterMiddle);
        mBonus.SetPosition(sw / 2, sh - 200);
        AddChild(&mBonus);
    }
}

// The caption and the icon hang on the shutter button, not on the window, so they are detached
// through their own parent. This happens before the base releases its part.
void CCameraWindow::Release() {
    for (auto& border : mBorders) RemoveChild(&border);
    mShutterCaption.RemoveFromParent();
    mShutterIcon.RemoveFromParent();
    RemoveChild(&mLinkStrip);
    RemoveChild(&mLink);
    RemoveChild(&mBonus);
    CGameWindow::Release();
}

void CCameraWindow::Draw(float offsetX, float offsetY) {
    // During a capture the base drawing is skipped, so the two members drawn by hand need the
    // window's position added. The strip goes first, so that the text lies on top of it.
    if (!mInProgress) {
        CGameWindow::Draw(offsetX, offsetY);
        return;
    }
    // The picture shows the hotel with the link and without the controls.
    mLinkStrip.Draw(GetX() + offsetX, GetY() + offsetY);
    mLink.Draw(GetX() + offsetX, GetY() + offsetY);
}

bool CCameraWindow::OnTouchBegan(float x, float y) {
    mStartX = mLastX = x;
    mStartY = mLastY = y;
    mDragging = 0;
    return CGameWindow::OnTouchBegan(x, y);
}

bool CCameraWindow::OnTouchMoved(float x, float y) {
    // A cancel point is a marker, not a real position; panning by it would make the map jump.
    if (IsTouchCancel(x, y)) return CGameWindow::OnTouchMoved(x, y);
    if (!mDragging) {
        mDragging = 1;
        if (std::hypot(x - mStartX, y - mStartY) < kTapSlop) CGameWindow::OnTouchMoved(x, y);
    }
    // Pans by the step since the previous move, so the last position must be updated each time;
    // otherwise the same distance would be added again.
    MoveCamera(x - mLastX, y - mLastY);
    mLastX = x;
    mLastY = y;
    return true;
}

bool CCameraWindow::OnTouchEnded(float x, float y) {
    if (mDragging) {
        mDragging = 0;
        // A drag fires no button; the pressed one is let go without a click.
        CGameWindow::OnTouchEnded(kTouchCancelX, kTouchCancelY);
        return true;
    }
    return CGameWindow::OnTouchEnded(x, y);
}

// Only the scale is used; the centre of the pinch has no effect on the zoom.
bool CCameraWindow::OnPinch(float scale, float, float) {
    ZoomCamera(scale);
    return true;
}

void CCameraWindow::HandleEvent(SEventMessage* message) {
    switch (message->GetId()) {
        case kCmdClose:
            // Closing is ignored while a picture is pending, so the window is still there to get
            // the reply.
            if (!mInProgress) Close();
            break;
        case kCmdShutter:
            if (mInProgress) break;
            mInProgress = 1;
            // Subscribed before the request, so that a reply sent at once is not missed.
            SubscribeMessage(this, kChannelPlatform, kMsgScreenshotReady, 1);
            RequestScreenshot();
            break;
        case kMsgScreenshotReady: {
            // Cleared before the result is looked at: after a failed screenshot the controls come
            // back and the shutter can be used again.
            mInProgress = 0;
            if (message->GetInt(1) == 0) break;
            const uint32_t userId = GetAccountUserId();
            const std::string text =
                userId != 0 ? FormatLocalText(GetText(642), {userId}) : FormatLocalText(GetText(642), {"Offline"});
            SubscribeMessage(this, kChannelPlatform, kMsgShareFinished, 1);
            ShowShareSheet(text.c_str(), 1);
            break;
        }
        case kMsgShareFinished: {
            if (message->GetInt(1) != 0) {
                SMessageBox box;
                box.title = GetText(632);
                const uint32_t coins = GetPhotoBonusCoins(GetPlayerWorld().GetHotelLevel());
                // The claim is tried only when the bonus is ready, and coins are added only when
                // the claim succeeds. Otherwise the box shows the plain text without an amount.
                if (IsPhotoBonusReady() && ClaimPhotoBonus()) {
                    AddMoney(static_cast<int32_t>(coins));
                    box.message = FormatLocalText(GetText(660), {coins});
                } else {
                    box.message = GetText(604);
                }
                // A desktop has no share sheet: the player is told where the picture went.
                const std::string& picture = GetLastSharedPicturePath();
                if (!picture.empty()) box.message += std::string("\n") + GetText(889) + "\n" + picture;
                ShowMessageBox(box);
            }
            // Reached with or without a successful share; an unsuccessful one closes the window
            // with no box and no coins.
            Close();
            break;
        }
        default:
            break;
    }
}

void OpenCameraWindow(CMainWindow* mainWindow) { (new CCameraWindow(mainWindow))->Show(); }
