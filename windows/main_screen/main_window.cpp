/*
 * Runs the main game screen: it sorts touches into taps, long presses and drags, and keeps at most
 * one building lifted or one guest followed. Touch moves shift the camera or the lifted building
 * at once, while Update ages the long press, eases the camera and steps the world. SelectObject
 * takes a building's cells off the floor grid, RecheckTarget judges each new target, and Deselect
 * commits or drops the move and marks the cells again, so the two must stay paired on the same
 * current floor. Objects are remembered by id and looked up at each use. HandleEvent receives the
 * messages of the guide and other windows.
 */
#include "windows/main_screen/main_window.h"

#include <cmath>

#include "buildings/game_studio.h"
#include "engine/clock.h"
#include "engine/screen_metrics.h"
#include "gamedata/autosave.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "gamedata/tour_record.h"
#include "online/game_server.h"
#include "text/localization.h"
#include "ui/ui_backend.h"
#include "ui/window_stack.h"
#include "windows/building/item_shop_window.h"
#include "windows/building/shop_window.h"
#include "windows/progress/chain_quest_window.h"
#include "windows/progress/mascot_window.h"
#include "windows/shared/loading_overlay.h"
#include "windows/shared/main_window_messages.h"
#include "windows/shared/map_object_helpers.h"
#include "windows/social/tour_info_window.h"
#include "windows/social/tour_request_window.h"
#include "windows/social/tour_result_window.h"
#include "world/base_building.h"
#include "world/building_access.h"
#include "world/map_object.h"
#include "world/map_view.h"
#include "world/world_manager.h"
#include "world/world_sprites.h"

namespace {

CMainWindow* gShownMainWindow = nullptr;

constexpr float kLongPressSeconds = 0.5f;
constexpr float kDragStartSquared = 100.0f;  // 10 logical units from the touch start
constexpr float kPiApprox = 22.0f / 7.0f;
constexpr int32_t kReceptionType = 3;
constexpr int32_t kGuideFirstBuildingType = 5;
constexpr float kNoticeWidth = 640.0f, kNoticeSpacing = 75.0f;
constexpr size_t kKeptNotices = 8;            // more than a busy hotel shows at once
constexpr uint32_t kDimColour = 0xC0000000u;  // black at alpha 192

// Guide messages of the tutorial steps, and the texts of the guide for each step.
enum EMainMessage : uint32_t {
    kMsgFlipHeld = 0,
    kMsgOpenShop = 100,
    kMsgGuideStep0 = 102,
    kMsgGuideStep1 = 103,
    kMsgGuideStep2 = 104,
    kMsgGuideStep3 = 105,
    kMsgGuideStep5 = 108,
};
constexpr uint32_t kTextNewDay = 567;

// The guide character of each tutorial step: the message it posts when closed and its texts.
struct SGuideStep {
    uint32_t messageId;
    uint32_t texts[2];
    int textCount;
};
// Indexed by tutorial step. Step 0 shows texts 782 and 775 and posts 102 on closing; where
// textCount is 1, the second text is only filler and is not added. The ids jump from 106 to 108
// because 107 belongs to the guide shown in a visited hotel.
constexpr SGuideStep kGuideSteps[8] = {
    {102, {782, 775}, 2}, {103, {776, 773}, 2}, {104, {784, 0}, 1},   {105, {780, 0}, 1},
    {106, {786, 0}, 1},   {108, {777, 0}, 1},   {109, {778, 774}, 2}, {110, {781, 0}, 1},
};
constexpr uint32_t kMsgVisitGuide = 107, kTextVisitGuide = 783;
constexpr uint32_t kTourStep = 5;

void ShowGuide(CEventHandler* target, uint32_t messageId, const uint32_t* texts, int count) {
    auto* mascot = new CMascotWindow(target, static_cast<int32_t>(messageId));
    for (int i = 0; i < count; ++i) mascot->AddText(texts[i]);
    mascot->Show();
}

bool IsInFloor(const CMapObject* guest) {
    return guest->GetCellY() >= 0 && guest->GetCellY() <= GetCurrentFloorHeight();
}

// Ids are kept instead of pointers because the world may delete an object between frames. Id 0
// means none, and an object that is no longer indexed counts as gone, so callers must expect null.
CMapObject* Resolve(uint32_t id) {
    if (id == 0) return nullptr;
    CMapObject* object = CMapObject::FindById(id);
    return object && IsObjectIndexed(object) ? object : nullptr;
}

float ScreenW() { return GetUiBackend().GetScreenWidth(); }
float ScreenH() { return GetUiBackend().GetScreenHeight(); }

}  // namespace

// Constructing the window does not make it the shown one: GetMainWindow returns it only after
// SetMainWindow has been called with it.
CMainWindow::CMainWindow() : CGameWindow(kHandlerIdMainWindow) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionNone);
    mInfoBar.SetOwner(this);
}

// The window stack may delete the main window by other means than the scene switch;
// it is then forgotten, so that GetMainWindow never returns freed memory.
CMainWindow::~CMainWindow() {
    SetDraggedMapObject(nullptr);
    if (gShownMainWindow == this) SetMainWindow(nullptr);
}

CMainWindow* GetMainWindow() { return gShownMainWindow; }

// The running flag follows the pointer, so passing null also marks the main game as not running.
void SetMainWindow(CMainWindow* window) {
    gShownMainWindow = window;
    SetMainGameRunning(window != nullptr);
}

// Null means either that nothing is held or that the held object has left the map. Where the
// difference matters, mHeldId is tested too: non-zero with a null building means it has gone.
CBaseBuildingObject* CMainWindow::GetHeldBuilding() const { return BaseBuildingOf(Resolve(mHeldId)); }

CMapObject* CMainWindow::GetFollowedGuest() const { return Resolve(mFollowedId); }

void CMainWindow::Initialize() {
    SetPosition(0.0f, 0.0f);
    SetSize(ScreenW(), ScreenH());
    CGameWindow::Initialize();
    mInfoBar.Initialize();
    AddChild(&mInfoBar);
    mStatusPanel.Layout();
    mStatusPanel.SetPosition(static_cast<float>(GetSafeAreaLeft()), 0.0f);
    AddChild(&mStatusPanel);
    mFriendCard.Layout();
    mFriendCard.SetPosition(static_cast<float>(GetSafeAreaLeft()), 0.0f);
    // A language change runs Release and Initialize again in the middle of a visit, so the friend
    // card has to take the status panel's place here as well as in EnterVisitMode.
    if (mVisiting) {
        mStatusPanel.RemoveFromParent();
        AddChild(&mFriendCard);
    }
}

void CMainWindow::Release() {
    mStatusPanel.ReleaseLayout();
    mFriendCard.RemoveAll();
    mInfoBar.Release();
    // The panels are members of this window, so they are detached before the base class releases
    // its own state.
    mStatusPanel.RemoveFromParent();
    mFriendCard.RemoveFromParent();
    mInfoBar.RemoveFromParent();
    CGameWindow::Release();
}

void CMainWindow::OnLanguageChanged() {
    Release();
    Initialize();
}

void CMainWindow::OnFocusGained() {
    // Removing first keeps the bar from being added twice. It also brings back a bar that
    // ShowInfoBar(false) had taken away.
    mInfoBar.RemoveFromParent();
    AddChild(&mInfoBar);
    OnOpened();
}

void CMainWindow::OnOpened() {
    if (IsTutorialDone()) return;
    const int32_t step = static_cast<int32_t>(GetTutorialStep());
    // This runs on every return of focus, including after the guide itself closes, so the last
    // step shown is remembered. Without that the same guide would open again and again.
    if (step == mLastTutorialStep) return;
    mLastTutorialStep = step;
    if (step < 0 || step >= 8) return;
    const SGuideStep& guide = kGuideSteps[step];
    ShowGuide(this, guide.messageId, guide.texts, guide.textCount);
}

void CMainWindow::ShowInfoBar(bool on) {
    mInfoBar.RemoveFromParent();
    if (on) {
        AddChild(&mInfoBar);
    } else {
        Deselect();
    }
}

// Fits the target of the lifted building to the floor and tests the cells there. On a floor 10
// wide, a 1 by 3 building may stand at x = 9; once flipped it is 3 wide, maxX becomes 7 and the
// target moves back to 7. The building's own cell is not touched. Its footprint must already be
// off the grid, or it would be blocked by itself.
void CMainWindow::RecheckTarget() {
    CBaseBuildingObject* held = GetHeldBuilding();
    if (!held) return;
    int32_t w = held->GetFootprintWidth(), d = held->GetFootprintDepth();
    if (mHeldFlip) std::swap(w, d);
    const int32_t maxX = GetCurrentFloorWidth() - w, maxY = GetCurrentFloorHeight() - d;
    if (mTargetX > maxX) mTargetX = maxX;
    if (mTargetY > maxY) mTargetY = maxY;
    SFloor* floor = GetCurrentFloor();
    mBlocked = floor && floor->grid.IsAreaOccupied(mTargetX, mTargetY, w, d) ? 1 : 0;
}

// Puts down a lifted building, stops following a guest and empties the info bar; with nothing
// selected it does no harm to call it. A blocked target is dropped along with any flip, and the
// building stays at its old cell, which was never changed during the drag.
void CMainWindow::Deselect() {
    if (CBaseBuildingObject* held = GetHeldBuilding()) {
        SetDraggedMapObject(nullptr);
        if (!mBlocked) {
            const int32_t oldX = held->GetCellX(), oldY = held->GetCellY();
            if (oldX != mTargetX || oldY != mTargetY) {
                // The old cell's bonus is shown as lost and the new one's as gained while the
                // building is still at its old position. RekeyBuilding comes after the move and
                // needs the old cell passed in, since the building no longer knows it.
                ShowNeighbourBonus(held, oldX, oldY, false);
                ShowNeighbourBonus(held, mTargetX, mTargetY, true);
                held->SetGridPosition(mTargetX, mTargetY);
                held->SetFlipped(mHeldFlip != 0);
                RekeyBuilding(held, oldX, oldY);
            } else {
                held->SetFlipped(mHeldFlip != 0);
            }
        }
        // Gives back the cells that SelectObject cleared, at the new position or the old one. A
        // removed building must not claim them, or they would stay occupied by nothing.
        if (!held->IsRemoved())
            if (SFloor* floor = GetCurrentFloor()) floor->grid.MarkFootprint(held);
    } else if (mHeldId) {
        SetDraggedMapObject(nullptr);
    }
    mHeldId = 0;
    mFollowedId = 0;
    mInfoBar.Clear();
}

// Ends the earlier selection first, so a building and a guest are never selected together. A guest
// is followed by the camera; a building is lifted, with its current cell and flip as the starting
// target. Null just deselects.
void CMainWindow::SelectObject(CMapObject* object) {
    Deselect();
    if (!object) return;
    mInfoBar.Select(object);
    if (object->GetKind() == kMapObjectNPC) {
        mFollowedId = object->GetId();
        mCameraTimer = 1.0f;
        return;
    }
    CBaseBuildingObject* building = BaseBuildingOf(object);
    if (!building) return;
    mHeldId = building->GetId();
    SetDraggedMapObject(building);
    // Must come before RecheckTarget, which would otherwise find the building's own cells
    // occupied.
    if (SFloor* floor = GetCurrentFloor()) floor->grid.ClearFootprint(building);
    mTargetX = building->GetCellX();
    mTargetY = building->GetCellY();
    mHeldFlip = building->IsFlipped() ? 1 : 0;
    RecheckTarget();
}

bool CMainWindow::OnTouchBegan(float x, float y) {
    mTouchStartX = mLastTouchX = x;
    mTouchStartY = mLastTouchY = y;
    mDragging = 0;
    mGrab = 0;
    if (CGameWindow::OnTouchBegan(x, y)) return true;
    if (mVisiting) return false;
    CBaseBuildingObject* held = GetHeldBuilding();
    if (held) {
        SWorldPoint w = ScreenToWorld({x, y});
        w.y = AdjustWorldYForFloor(0, w.x, w.y);
        int32_t tx = 0, ty = 0;
        WorldToTile(&tx, &ty, 1, w.x, w.y);
        const SWorldPoint at = GridToScreen(mTargetX, mTargetY);
        // The hit test uses the target cell, not the building's stored one, because Draw shows the
        // lifted building at the target.
        if (held->HitTestAt(tx, ty, w.x, w.y, mTargetX, mTargetY, at.x, at.y)) mGrab = 1;
    }
    if (mGrab) {
        if (mPendingPickId != 0 && mPendingPickId != mHeldId) mLongPressTimer = kLongPressSeconds;
        return false;
    }
    CMapObject* pick = PickObjectAt(true, x, y);
    // The held building and the reception are no candidates for a long press, so the reception
    // cannot be lifted this way.
    if (pick && (pick == held || BuildingTypeOf(pick) == kReceptionType)) pick = nullptr;
    mPendingPickId = pick ? pick->GetId() : 0;
    if (pick) mLongPressTimer = kLongPressSeconds;
    return false;
}

bool CMainWindow::OnTouchMoved(float x, float y) {
    if (!mDragging) {
        const float dx = x - mTouchStartX, dy = y - mTouchStartY;
        // A finger that has moved 6 by 8 units gives 36 + 64 = 100, which is enough to start a
        // drag; anything shorter still counts as a tap or long press.
        if (dx * dx + dy * dy < kDragStartSquared) return CGameWindow::OnTouchMoved(x, y);
        mDragging = 1;
        mPendingPickId = 0;
        mLongPressTimer = 0;
        // Later moves are measured from here, so the camera does not jump by the distance already
        // used up in starting the drag.
        mLastTouchX = x;
        mLastTouchY = y;
        // Dragging the view ends the following of a guest, as the camera would otherwise be pulled
        // back to it on the next update.
        if (mFollowedId) Deselect();
        return true;
    }
    const float dx = x - mLastTouchX, dy = y - mLastTouchY;
    mLastTouchX = x;
    mLastTouchY = y;
    if (mGrab && !mVisiting && GetHeldBuilding()) {
        ScreenToTile({x, AdjustScreenYForFloor(0, x, y)}, &mTargetX, &mTargetY);
        RecheckTarget();
    } else {
        MoveCamera(dx, dy);
    }
    return true;
}

bool CMainWindow::OnTouchEnded(float x, float y) {
    mPendingPickId = 0;
    mLongPressTimer = 0;
    // The end of a drag or grab is not a tap: the lifted building stays lifted at its target until
    // something deselects it.
    if (mDragging || mGrab) {
        mDragging = 0;
        mGrab = 0;
        // The captured child still needs its release, so that a pressed button lets go.
        CGameWindow::OnTouchEnded(kTouchCancelX, kTouchCancelY);
        return true;
    }
    // A negative x marks a cancelled touch. It goes to the children but never reaches TapAt.
    if (x < 0.0f) return CGameWindow::OnTouchEnded(x, y);
    if (GetCapturedChild() && CGameWindow::OnTouchEnded(x, y)) return true;
    TapAt(x, y);
    return true;
}

// Tries the fixed places of the own hotel first, then whatever object lies under the finger. An
// empty spot deselects, which also puts down a lifted building.
void CMainWindow::TapAt(float x, float y) {
    if (!mVisiting) {
        if (IsTouchOnTourAgency(x, y)) {
            Deselect();
            OpenTourWindow();
            return;
        }
        if (IsTouchOnItemShop(x, y)) {
            Deselect();
            // During the tutorial the shop opens at step 1 only, but the tap is used up either way
            // and does not reach the map behind it.
            if (IsTutorialDone() || GetTutorialStep() == 1) (new CBuyItemWindow())->Show();
            return;
        }
        if (IsTouchOnGameStudio(x, y)) {
            Deselect();
            (new CChainQuestWindow(GetChainQuestStage()))->Show();
            return;
        }
    }
    CMapObject* object = PickObjectAt(!IsGuestTapOn(), x, y);
    if (!object) {
        Deselect();
        return;
    }
    if (CBaseBuildingObject* building = BaseBuildingOf(object)) {
        if (!mVisiting) {
            // One tap does one thing. A building with both a tip and coins ready gives the tip
            // first, the coins on the next tap, and is selected only when neither is left.
            if (building->HasTip()) {
                building->CollectTip(true);
                Deselect();
                return;
            }
            if (building->IsCoinsReady() && building->IsOpen()) {
                CollectCoinsAround(building->GetCellX(), building->GetCellY());
                Deselect();
                return;
            }
        } else if (!mTipped && building->IsConstructed() && building->IsUpgradeDone() &&
                   (building->IsVisitable() || building->IsGuestRoom())) {
            TipVisitedBuilding(building);
            return;
        }
    }
    // The reception is shown in the info bar but not lifted, so mHeldId stays 0 and it cannot be
    // moved.
    if (BuildingTypeOf(object) == kReceptionType) {
        Deselect();
        mInfoBar.Select(object);
        return;
    }
    SelectObject(object);
}

// Closed before step 5 of the tutorial. At step 5 waiting visitors are passed over, so the info or
// result window comes up; otherwise visitors go first, then the result of a tour whose time has
// run out, then the info window.
void CMainWindow::OpenTourWindow() {
    const bool done = IsTutorialDone();
    const uint32_t step = GetTutorialStep();
    if (!done && step < kTourStep) return;
    CGameServer* server = CGameServer::GetInstance();
    if ((done || step != kTourStep) && server && !server->GetTourVisitors().empty()) {
        (new CTourRequestWindow())->Show();
    } else if (IsTourActive() && GetTourSecondsLeft() == 0) {
        (new CTourResultWindow())->Show();
    } else {
        (new CTourInfoWindow())->Show();
    }
}

// Allows one tip per visit; EnterVisitMode resets mTipped. The sample hotel has no owner, so
// nothing is sent for it. Otherwise the loading overlay stays up until kMsgTipSent reaches
// HandleEvent.
void CMainWindow::TipVisitedBuilding(CBaseBuildingObject* building) {
    mTipped = 1;
    building->ReceiveTip(true);
    mFriendCard.HideHint();
    Deselect();
    if (mSampleHotel) return;
    CGameServer* server = CGameServer::GetInstance();
    if (!server) return;  // without a game server no reply would come
    server->SendTip(mVisitedOwnerId);
    ShowNowLoading(false, -1);
    SubscribeMessage(this, kChannelGameServer, kMsgTipSent, 1);
}

bool CMainWindow::OnPinch(float scale, float, float) {
    ZoomCamera(scale);
    return true;
}

// The glide shares mCameraTimer with guest following, and UpdateCamera prefers a followed guest,
// so a glide has no effect on the camera until the following ends.
void CMainWindow::StartGlide(int32_t cellX, int32_t cellY) {
    mGlide = 1;
    mCameraTimer = 1.0f;
    const SWorldPoint p = GridToScreen(cellX, cellY);
    mGlideX = p.x;
    mGlideY = p.y;
}

void CMainWindow::UpdateLongPress(float dt) {
    if (mPendingPickId == 0) return;
    CMapObject* pick = Resolve(mPendingPickId);
    if (!pick) {
        Deselect();
        mPendingPickId = 0;
        return;
    }
    if (mVisiting) return;
    mLongPressTimer -= dt;
    if (mLongPressTimer <= 0.0f) {
        // Setting mGrab after the selection lets the same finger go on to drag the building just
        // lifted, and keeps its release from counting as a tap. If the pick is a guest, nothing is
        // held and a further drag moves the camera.
        SelectObject(pick);
        mPendingPickId = 0;
        mGrab = 1;
    }
}

void CMainWindow::UpdateCamera(float dt) {
    SWorldPoint target;
    if (mFollowedId) {
        CMapObject* guest = GetFollowedGuest();
        if (!guest) {
            Deselect();
            return;
        }
        if (guest->GetFloor() != GetCurrentFloorIndex()) {
            // A guest who changes floor takes the view along. Restarting the timer eases the
            // camera in again instead of snapping to the new place.
            mCameraTimer = 1.0f;
            SelectFloor(guest->GetFloor(), false);
            mInfoBar.RefreshFloorButtons();
        }
        if (!IsInFloor(guest)) {
            Deselect();
            return;
        }
        mCameraTimer -= dt;
        if (mCameraTimer < 0.0f) mCameraTimer = 0.0f;
        target = {guest->GetWorldX(), AdjustWorldYForFloor(1, guest->GetWorldX(), guest->GetWorldY())};
    } else if (mGlide) {
        mCameraTimer -= dt;
        if (mCameraTimer <= 0.0f) {
            mCameraTimer = 0.0f;
            // The glide ends here, but the target is still set below, so this last frame centres
            // it fully.
            mGlide = 0;
        }
        target = {mGlideX, mGlideY};
    } else {
        return;
    }
    const SWorldPoint s = WorldToScreen(target);
    // The timer runs from 1 to 0 and e from about 0 to 1, as the share of the remaining distance
    // covered this frame. For a target 100 units right of the centre, the camera shift is near 0
    // at the start, about 50 at 0.5 and the full 100 at 0. While following, the timer rests at 0
    // and the guest stays centred.
    const float e = 0.5f + 0.5f * std::cos(mCameraTimer * kPiApprox);
    MoveCamera((ScreenW() / 2.0f - s.x) * e, (ScreenH() / 2.0f - s.y) * e);
}

void CMainWindow::Update(float dt) {
    UpdateLongPress(dt);
    UpdateCamera(dt);
    UpdateWorld(dt);
    // The world deletes removed objects in its update: a lifted building sold or
    // cancelled through the info bar is gone now.
    if (mHeldId && !GetHeldBuilding()) {
        SetDraggedMapObject(nullptr);
        mHeldId = 0;
    }
    for (auto it = mNotices.begin(); it != mNotices.end();) {
        (*it)->Update(dt);
        if ((*it)->GetTimeLeft() <= 0.0f) {
            // The iterator moves on before the call, because RetireNotice erases the node or
            // splices it into the spare list, where a later increment would walk the wrong list.
            RetireNotice(it++);
        } else {
            ++it;
        }
    }
    CGameWindow::Update(dt);
}

void CMainWindow::Draw(float parentX, float parentY) {
    DrawMap(true);
    if (CBaseBuildingObject* held = GetHeldBuilding()) {
        const float c = 0.75f + 0.25f * GetPulse();
        // A blocked target keeps only the first colour channel, so the building turns red where it
        // cannot be put down.
        const float tint[4] = {c, mBlocked ? 0.0f : c, mBlocked ? 0.0f : c, 0.8f};
        DrawHeldBuilding(held, mTargetX, mTargetY, mHeldFlip != 0, tint);
    }
    CGameWindow::Draw(parentX, parentY);
    const float x = ScreenW() - kNoticeWidth - static_cast<float>(GetSafeAreaLeft());
    float y = 0.0f;
    for (const auto& notice : mNotices) {
        notice->SetPosition(x, y + notice->GetYOffset());
        notice->Draw(0.0f, 0.0f);
        // Each notice's offset also shifts those below it. With offsets of 0 they stand at 0, 75
        // and 150; if the first has -30, it is drawn at -30 and the second at 45.
        y += notice->GetYOffset() + kNoticeSpacing;
    }
    DrawTutorialDimming();
}

void CMainWindow::DrawTutorialDimming() {
    const uint32_t step = GetTutorialStep();
    if (IsTutorialDone() || (step != 6 && step != 7) || !IsTopWindow(kHandlerIdMainWindow)) return;
    const float w = ScreenW(), h = ScreenH();
    IUiBackend& ui = GetUiBackend();
    // The rectangles meet without overlapping, so the dimming is even. Step 6 leaves x 0 to 260, y
    // 0 to 160 clear; step 7 leaves x 0 to 220, y 160 to 270.
    if (step == 6) {
        ui.FillRect(kDimColour, 0, 160, w, h - 160);
        ui.FillRect(kDimColour, 260, 0, w - 260, 160);
    } else {
        ui.FillRect(kDimColour, 0, 0, w, 160);
        ui.FillRect(kDimColour, 0, 270, w, h - 270);
        ui.FillRect(kDimColour, 220, 160, w - 220, 110);
    }
}

// Reuses a spare widget if there is one. Splicing moves the list node itself, so the widget keeps
// its address; the caller must fill it, as the Add functions do.
CStatusBarWidget& CMainWindow::AddNotice() {
    if (mSpareNotices.empty()) {
        mNotices.push_back(std::make_unique<CStatusBarWidget>());
    } else {
        mNotices.splice(mNotices.end(), mSpareNotices, mSpareNotices.begin());
    }
    return *mNotices.back();
}

// Keeps up to eight widgets for reuse and deletes the rest: clearing ten notices with no spares
// yet keeps eight and frees two.
void CMainWindow::RetireNotice(std::list<std::unique_ptr<CStatusBarWidget>>::iterator notice) {
    if (mSpareNotices.size() >= kKeptNotices) {
        mNotices.erase(notice);
        return;
    }
    (*notice)->Retire();
    mSpareNotices.splice(mSpareNotices.end(), mNotices, notice);
}

void CMainWindow::AddItemToast(int32_t itemId) { AddNotice().SetItem(itemId); }

void CMainWindow::AddGuestToast(CMapObject* npc) { AddNotice().SetGuest(npc); }

void CMainWindow::AddTipToast(const char* name, int32_t avatar) { AddNotice().SetTip(name, avatar); }

void CMainWindow::AddToastText(const char* text) { AddNotice().SetText(text); }

void CMainWindow::ClearNotices() {
    while (!mNotices.empty()) RetireNotice(mNotices.begin());
}

void CMainWindow::EnterVisitMode(const SUserEntry& entry) {
    ClearNotices();
    Deselect();
    mVisiting = 1;
    // User id 0 stands for the sample hotel, whose tip is shown but not sent to the server.
    mSampleHotel = entry.userId == 0 ? 1 : 0;
    mTipped = 0;
    mVisitedOwnerId = entry.userId;
    mInfoBar.SetVisitMode(true);
    mFriendCard.SetUser(entry);
    mStatusPanel.RemoveFromParent();
    // Going straight from one visited hotel to another finds the card already attached, so it is
    // removed before being added.
    mFriendCard.RemoveFromParent();
    AddChild(&mFriendCard);
    mInfoBar.RefreshFloorButtons();
    if (!IsTutorialDone() && GetTutorialStep() == 4) ShowGuide(this, kMsgVisitGuide, &kTextVisitGuide, 1);
}

void CMainWindow::ExitVisitMode() {
    ClearNotices();
    Deselect();
    mVisiting = 0;
    mSampleHotel = 0;
    mVisitedOwnerId = 0;
    mInfoBar.SetVisitMode(false);
    mStatusPanel.RemoveFromParent();
    AddChild(&mStatusPanel);
    mFriendCard.SetUser(SUserEntry{});
    mFriendCard.RemoveFromParent();
    mInfoBar.RefreshFloorButtons();
    // Coming home completes step 4. The step is advanced first, so that OnOpened sees a new one
    // and shows its guide.
    if (!IsTutorialDone() && GetTutorialStep() == 4) {
        AdvanceTutorialStep();
        OnOpened();
    }
}

void CMainWindow::HandleEvent(SEventMessage* message) {
    switch (message->GetId()) {
        case kMsgFlipHeld:
            // Only the pending flip changes here; Deselect passes it to the building. The swapped
            // footprint may reach past the edge or into a neighbour, so the target is checked
            // again.
            mHeldFlip = mHeldFlip ? 0 : 1;
            RecheckTarget();
            break;
        case kMsgOpenShop:
            (new CShopWindow(3))->Show();
            break;
        case kMsgGuideStep0:
            SetGuide(6, 0, 0);
            break;
        case kMsgGuideStep1:
            SetPlacementMarker(true, -2, 0);
            StartGlide(-2, 0);
            break;
        case kMsgGuideStep2: {
            // The item shop's marker has done its job: left on, it would point away from
            // the building this step asks for.
            SetPlacementMarker(false, 0, 0);
            // The floor is switched first, so the glide runs over the floor being searched. The
            // first matching building is used: one at cell (4, 6) brings the camera to (5, 7).
            SelectFloor(0, false);
            for (CMapObject* o : GetFloorObjects(0)) {
                if (!o->IsRemoved() && BuildingTypeOf(o) == kGuideFirstBuildingType) {
                    StartGlide(o->GetCellX() + 1, o->GetCellY() + 1);
                    break;
                }
            }
            break;
        }
        case kMsgGuideStep3:
            StartGlide(-1, 3);
            break;
        case kMsgGuideStep5:
            StartGlide(-2, 4);
            break;
        case kMsgDeselect:
            Deselect();
            break;
        case kMsgItemGained:
            AddItemToast(static_cast<int32_t>(message->GetInt(1)));
            break;
        case kMsgNewDay:
            AddToastText(GetText(kTextNewDay));
            break;
        case kMsgTipSent:
            HideNowLoading();
            break;
        default:
            break;
    }
}
