/*
 * Holds one building over the map until the player confirms or cancels. SetNewBuilding or
 * SetStoredBuilding supplies it before Initialize, which shows it as the dragged object with three
 * buttons beside it. Touches change the target cell or the camera, after which the cell is checked
 * and the buttons follow. Confirming a new building passes through the price and builder checks,
 * while a stored one goes straight to Place. mOwnsBuilding tells who must delete the building:
 * this window for a new one, the inventory for a stored one, and the floor after placement.
 */
#include "windows/building/placement_window.h"

#include "engine/clock.h"
#include "gamedata/autosave.h"
#include "gamedata/building_inventory.h"
#include "gamedata/building_levels.h"
#include "gamedata/coin_packs.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "gamedata/save_file.h"
#include "render/sprite_frame.h"
#include "text/localization.h"
#include "ui/ui_backend.h"
#include "windows/building/shop_window.h"
#include "windows/shared/map_object_helpers.h"
#include "windows/shared/message_box.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/text_format.h"
#include "world/base_building.h"
#include "world/map_object_factory.h"
#include "world/map_view.h"
#include "world/world_manager.h"
#include "world/world_sprites.h"

namespace {

constexpr float kFaceSide = 104.0f;
constexpr float kButtonOffsets[3] = {-162.0f, -52.0f, 58.0f};  // 110 apart, the flip button centred
constexpr float kDragStartSquared = 100.0f;                    // 10 logical units
constexpr int32_t kTutorialCellX = 1, kTutorialCellY = 3;

// The first three values are also the indexes into mButtons and mIcons, so they must stay 0 to 2.
// The rest are answers from dialogs.
enum EPlacementCommand : uint32_t {
    kCmdCancel = 0,
    kCmdFlip = 1,
    kCmdConfirm = 2,
    kCmdPayShortfall = 4,
    kCmdShortfallShop = 5,
    kCmdFinishOther = 6,
};
constexpr uint32_t kTextNoBuilderTitle = 502, kTextNoBuilder = 503;
}  // namespace

CEditMapWindow::CEditMapWindow() : CGameWindow(0) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionNone);
}

CEditMapWindow::~CEditMapWindow() {
    // A window deleted without its release (never shown) still owns a new building.
    if (mOwnsBuilding && mBuilding) {
        mBuilding->UnloadGraphics();
        delete mBuilding;
    }
}

void CEditMapWindow::TakeCellUnderScreenCentre() {
    const float cx = GetMapScreenWidth() / 2.0f, cy = GetMapScreenHeight() / 2.0f;
    ScreenToTile({cx, AdjustScreenYForFloor(0, cx, cy)}, &mTargetX, &mTargetY);
}

// Pulls the target back so the building does not pass the far edges of the floor. A flip swaps
// width and depth: on a floor 20 wide, a 3 by 2 building can stand at x 17 at most, and at 18 when
// flipped.
void CEditMapWindow::ClampTarget() {
    if (!mBuilding) return;
    const int32_t w = mFlip ? mBuilding->GetFootprintDepth() : mBuilding->GetFootprintWidth();
    const int32_t d = mFlip ? mBuilding->GetFootprintWidth() : mBuilding->GetFootprintDepth();
    mTargetX = std::min(mTargetX, GetCurrentFloorWidth() - w);
    mTargetY = std::min(mTargetY, GetCurrentFloorHeight() - d);
}

// Creates the building at once, so that it can be drawn and measured before it is paid for. In the
// first tutorial step it starts at a fixed cell instead of the screen centre.
bool CEditMapWindow::SetNewBuilding(uint32_t type) {
    mSlot = -1;
    if (!IsTutorialDone() && GetTutorialStep() == 0) {
        mTargetX = kTutorialCellX;
        mTargetY = kTutorialCellY;
    } else {
        TakeCellUnderScreenCentre();
    }
    CMapObject* object =
        CreateMapObject(type, mTargetX, mTargetY, 0, false, static_cast<int32_t>(GetCurrentFloorIndex()));
    CBaseBuildingObject* building = BaseBuildingOf(object);
    // A type that gives some other kind of map object is refused, and the object is deleted here
    // because nobody else holds it.
    if (!building) {
        if (object) {
            object->UnloadGraphics();
            delete object;
        }
        return false;
    }
    // A building from an earlier call is deleted if this window owns it; a stored one still
    // belongs to the inventory.
    if (mOwnsBuilding && mBuilding) {
        mBuilding->UnloadGraphics();
        delete mBuilding;
    }
    mBuilding = building;
    mOwnsBuilding = 1;
    mFlip = 0;
    ClampTarget();
    mBuilding->SetGridPosition(mTargetX, mTargetY);
    return true;
}

// Borrows the building from its slot. It stays in the inventory until Place succeeds, so
// cancelling needs no return step.
bool CEditMapWindow::SetStoredBuilding(int32_t slot) {
    CBuildingInventory* inventory = CBuildingInventory::GetInstance();
    if (!inventory || slot < 0 || slot >= inventory->GetCount()) return false;
    CBaseBuildingObject* building = inventory->Get(slot);
    if (!building) return false;
    if (mOwnsBuilding && mBuilding) {
        mBuilding->UnloadGraphics();
        delete mBuilding;
    }
    mOwnsBuilding = 0;
    mSlot = slot;
    mBuilding = building;
    // Must come before ClampTarget, which reads mFlip to choose the footprint's sides.
    mFlip = building->IsFlipped() ? 1 : 0;
    TakeCellUnderScreenCentre();
    ClampTarget();
    mBuilding->SetGridPosition(mTargetX, mTargetY);
    return true;
}

uint32_t CEditMapWindow::GetPlacementPrice() const {
    return mBuilding ? GetBuildingBuyPrice(mBuilding->GetType()) : kMissingLevelPrice;
}

// The index serves as command and as array position. The icon is centred on the face: one 60 wide
// starts at (104 - 60) / 2 = 22. A sprite without a frame gets size zero.
CUIButton* CEditMapWindow::AddIconButton(int index, int iconSprite) {
    CUIButton* button = AddButton(index, &mFace, &mFace, 0.0f, 0.0f);
    CUIImage& icon = mIcons[index];
    icon.SetImage(iconSprite);
    const SSpriteFrame* frame = GetUiBackend().GetSpriteFrame(iconSprite);
    const float w = frame ? frame->width : 0.0f, h = frame ? frame->height : 0.0f;
    icon.SetSize(w, h);
    icon.SetPosition((kFaceSide - w) / 2.0f, (kFaceSide - h) / 2.0f);
    button->AddChild(&icon);
    mButtons[index] = button;
    return button;
}

void CEditMapWindow::Initialize() {
    SetPosition(0.0f, 0.0f);
    // The window covers the whole screen, so touches on the map reach it too.
    SetSize(GetUiBackend().GetScreenWidth(), GetUiBackend().GetScreenHeight());
    mFace.SetSize(kFaceSide, kFaceSide);
    mDimFace.SetSize(kFaceSide, kFaceSide);
    mDimFace.SetColor(1.0f, 1.0f, 1.0f, 127.0f / 255.0f);
    AddIconButton(kCmdCancel, 39);
    AddIconButton(kCmdFlip, 68);
    AddIconButton(kCmdConfirm, 76);
    if (mBuilding) {
        SetDraggedMapObject(mBuilding);
        // The setters have already put the building on its starting cell, so the target is read
        // back from there.
        mTargetX = mBuilding->GetCellX();
        mTargetY = mBuilding->GetCellY();
        mFlip = mBuilding->IsFlipped() ? 1 : 0;
    }
    // Runs after the buttons exist, because it also sets the look of the confirm button.
    CheckPlacement();
    PlaceButtons();
}

void CEditMapWindow::Release() {
    // The icons are members attached to buttons of the base window, so they are detached before
    // its release.
    for (CUIImage& icon : mIcons) icon.RemoveFromParent();
    for (CUIButton*& button : mButtons) button = nullptr;
    // Covers a window closed without a placement or a cancel; both of those clear mBuilding first.
    if (mOwnsBuilding && mBuilding) {
        mBuilding->UnloadGraphics();
        delete mBuilding;
    }
    mOwnsBuilding = 0;
    mBuilding = nullptr;
    SetDraggedMapObject(nullptr);
    CGameWindow::Release();
}

// Clamps the target, tests the footprint against the floor's grid and shows the result on the
// confirm button. It must run after each change of target or flip, since Draw and Place rely on
// mBlocked.
void CEditMapWindow::CheckPlacement() {
    ClampTarget();
    mBlocked = 0;
    if (mBuilding) {
        const int32_t w = mFlip ? mBuilding->GetFootprintDepth() : mBuilding->GetFootprintWidth();
        const int32_t d = mFlip ? mBuilding->GetFootprintWidth() : mBuilding->GetFootprintDepth();
        const SFloor* floor = GetCurrentFloor();
        mBlocked = floor && floor->grid.IsAreaOccupied(mTargetX, mTargetY, w, d) ? 1 : 0;
    }
    CUIButton* confirm = mButtons[kCmdConfirm];
    if (!confirm) return;
    confirm->SetEnabled(!mBlocked);
    mIcons[kCmdConfirm].SetAlpha(mBlocked ? 0.5f : 1.0f);
    CUIWidget* face = mBlocked ? &mDimFace : &mFace;
    confirm->SetImages(face, face);
}

// The buttons have screen positions but belong to a map cell, so this must follow each change of
// the target, the camera or the zoom.
void CEditMapWindow::PlaceButtons() {
    const SWorldPoint s = TileToScreen(mTargetX, mTargetY, static_cast<int32_t>(GetCurrentFloorIndex()));
    for (int i = 0; i < 3; ++i)
        if (mButtons[i]) mButtons[i]->SetPosition(s.x + kButtonOffsets[i], s.y);
}

void CEditMapWindow::Draw(float parentX, float parentY) {
    if (mBuilding) {
        const float a = 0.5f + 0.2f * GetPulse();
        // Blocked cells tint the building red by taking out green and blue. The pulse moves the
        // opacity: 0 gives 0.5 and 1 gives 0.7.
        const float colour[4] = {1.0f, mBlocked ? 0.0f : 1.0f, mBlocked ? 0.0f : 1.0f, a};
        DrawHeldBuilding(mBuilding, mTargetX, mTargetY, mFlip != 0, colour);
    }
    CGameWindow::Draw(parentX, parentY);
}

bool CEditMapWindow::TouchedCell(float x, float y, int32_t* cx, int32_t* cy) const {
    ScreenToTile({x, AdjustScreenYForFloor(0, x, y)}, cx, cy);
    return true;
}

bool CEditMapWindow::OnTouchBegan(float x, float y) {
    mDragging = 0;
    mTouchStartX = mLastTouchX = x;
    mTouchStartY = mLastTouchY = y;
    // Buttons come first; a touch they take does not test the building below.
    if (CGameWindow::OnTouchBegan(x, y)) return true;
    mGrab = 0;
    if (!mBuilding) return false;
    int32_t cx = 0, cy = 0;
    TouchedCell(x, y, &cx, &cy);
    const int32_t w = mFlip ? mBuilding->GetFootprintDepth() : mBuilding->GetFootprintWidth();
    const int32_t d = mFlip ? mBuilding->GetFootprintWidth() : mBuilding->GetFootprintDepth();
    const int32_t dx = cx - mTargetX, dy = cy - mTargetY;
    // A touch inside the footprint grabs the building, and one outside it will pan the camera.
    // With a 3 by 2 building at (5, 4), cell (7, 5) grabs it and cell (8, 5) does not.
    if (dx >= 0 && dx < w && dy >= 0 && dy < d) mGrab = 1;
    return false;
}

bool CEditMapWindow::OnTouchMoved(float x, float y) {
    if (!mDragging) {
        const float dx = x - mTouchStartX, dy = y - mTouchStartY;
        // Small movements still count as a tap. A shift of 6 and 7 gives 85 and stays one, while 8
        // and 7 gives 113 and starts a drag.
        if (dx * dx + dy * dy < kDragStartSquared) {
            CGameWindow::OnTouchMoved(x, y);
            return false;
        }
        mDragging = 1;
        // Restarting from the current point keeps the camera from jumping by the distance used up
        // by the threshold.
        mLastTouchX = x;
        mLastTouchY = y;
        // A button pressed at the start of a drag must not click at its end.
        CGameWindow::OnTouchEnded(kTouchCancelX, kTouchCancelY);
    }
    if (mGrab) {
        // The touched cell itself becomes the target, so the building's origin cell follows the
        // finger.
        TouchedCell(x, y, &mTargetX, &mTargetY);
        CheckPlacement();
    } else {
        MoveCamera(x - mLastTouchX, y - mLastTouchY);
    }
    mLastTouchX = x;
    mLastTouchY = y;
    PlaceButtons();
    return true;
}

bool CEditMapWindow::OnTouchEnded(float x, float y) {
    // The base class already got its touch end when the drag began, so a finished drag stops here.
    if (mDragging) {
        mDragging = 0;
        return true;
    }
    if (x < 0.0f) return CGameWindow::OnTouchEnded(x, y);
    // A touch that began on a button belongs to that button and must not move the building.
    if (GetCapturedChild()) return CGameWindow::OnTouchEnded(x, y);
    // A plain tap on the map moves the building to that cell.
    TouchedCell(x, y, &mTargetX, &mTargetY);
    CheckPlacement();
    PlaceButtons();
    return true;
}

bool CEditMapWindow::OnPinch(float scale, float, float) {
    ZoomCamera(scale);
    PlaceButtons();
    return true;
}

void CEditMapWindow::ConfirmNew() {
    const uint32_t price = GetPlacementPrice(), money = GetMoney();
    if (money >= price) {
        CheckBuilderAndPlace();
        return;
    }
    OfferMoneyShortfall(this, price, kCmdPayShortfall);
}

// A new building needs a free builder. With none, the player is offered to finish the job that
// ends soonest, and the answer returns as kCmdFinishOther.
void CEditMapWindow::CheckBuilderAndPlace() {
    if (GetFreeBuilderCount(true) > 0) {
        Place();
        return;
    }
    CBaseBuildingObject* soonest = BaseBuildingOf(FindSoonestFinishingBuilding());
    if (!soonest) return;
    // The id is kept instead of the pointer, because the building may be gone when the answer
    // arrives.
    mFinishId = soonest->GetId();
    // A constructed building that keeps a builder busy is being upgraded, so its cost is that of
    // the upgrade.
    const uint32_t cost = soonest->IsConstructed() ? soonest->GetUpgradeSkipCost() : soonest->GetBuildSkipCost();
    const std::string button = FormatLocalText("%d\\d", {cost});
    ShowConfirmDialog(this, GetText(kTextNoBuilderTitle), GetText(kTextNoBuilder), button.c_str(), kCmdFinishOther);
}

// Commits the placement: payment, position, hand-over to the floor, then the bookkeeping. Stored
// buildings cost nothing here.
void CEditMapWindow::Place() {
    if (!mBuilding || mBlocked) return;
    const bool isNew = mSlot < 0;
    CBuildingInventory* inventory = CBuildingInventory::GetInstance();
    // The stored building must still be the one in its slot.
    if (!isNew && (!inventory || inventory->Get(mSlot) != mBuilding)) return;
    const uint32_t price = GetPlacementPrice();
    // The money is taken before the building changes, so a refused payment leaves it as it was.
    if (isNew && !AddMoney(-static_cast<int32_t>(price))) return;
    // Kept to put the building back on its cell if the floor refuses it.
    const int32_t oldX = mBuilding->GetCellX(), oldY = mBuilding->GetCellY();
    mBuilding->SetGridPosition(mTargetX, mTargetY);
    mBuilding->SetFlipped(mFlip != 0);
    if (isNew) {
        mBuilding->StartConstruction();
    } else {
        mBuilding->CatchUpIncomeClock();
    }
    if (!AddObjectToFloor(GetCurrentFloorIndex(), mBuilding)) {
        // Nothing was placed: the money comes back and the player can try elsewhere.
        if (isNew) AddMoney(static_cast<int32_t>(price));
        mBuilding->SetGridPosition(oldX, oldY);
        return;
    }
    ShowNeighbourBonus(mBuilding, mTargetX, mTargetY, true);
    mBuilding->SetSavable(true);
    if (isNew) {
        NoteNewBuilding(mBuilding->GetType());
    } else {
        // The slot is emptied after the floor has accepted the building, so a refusal leaves it in
        // the inventory.
        inventory->Remove(mSlot);
    }
    mOwnsBuilding = 0;  // the floor owns it now
    // Cleared before Close, so that Release finds nothing to delete.
    mBuilding = nullptr;
    SetDraggedMapObject(nullptr);
    if (!IsTutorialDone() && GetTutorialStep() == 0) AdvanceTutorialStep();
    ResetAutosaveTimer();
    // Saved after the floor has the building and its slot is empty, so it is not recorded in both
    // places.
    SaveGame(0);
    Close();
}

void CEditMapWindow::HandleEvent(SEventMessage* message) {
    // Answers from dialogs can arrive after the window has closed.
    if (IsClosed()) return;
    switch (message->GetId()) {
        case kCmdCancel:
            // The first tutorial step requires a placement, so cancel is ignored there.
            if (!IsTutorialDone() && GetTutorialStep() == 0) break;
            if (mOwnsBuilding && mBuilding) {
                mBuilding->UnloadGraphics();
                delete mBuilding;
            }
            mOwnsBuilding = 0;
            mBuilding = nullptr;
            SetDraggedMapObject(nullptr);
            Close();
            break;
        case kCmdFlip:
            mFlip = mFlip ? 0 : 1;
            // A flip swaps the footprint's sides, which can push the building over an edge or onto
            // an occupied cell.
            CheckPlacement();
            PlaceButtons();
            break;
        case kCmdConfirm:
            if (!mBuilding || mBlocked) break;
            if (mSlot >= 0) {
                Place();
            } else {
                ConfirmNew();
            }
            break;
        case kCmdPayShortfall: {
            // Money that suffices by now places the building without diamonds.
            const uint32_t price = GetPlacementPrice();
            if (GetMoney() >= price || PayShortfallWithDiamonds(this, price, kCmdShortfallShop)) CheckBuilderAndPlace();
            break;
        }
        case kCmdFinishOther: {
            CMapObject* object = mFinishId ? CMapObject::FindById(mFinishId) : nullptr;
            CBaseBuildingObject* other = BaseBuildingOf(object);
            // The job may have ended or its building left the map while the dialog was open. No
            // diamonds are spent then; the builder check starts again.
            if (!other || !IsObjectIndexed(other) || !other->UsesBuilder()) {
                CheckBuilderAndPlace();
                break;
            }
            const bool upgrade = other->IsConstructed();
            const uint32_t cost = upgrade ? other->GetUpgradeSkipCost() : other->GetBuildSkipCost();
            if (GetDiamonds() < cost) {
                OfferDiamondShop(this, kCmdShortfallShop);
                break;
            }
            // The building is placed directly when the other job could be finished, since that
            // releases its builder.
            if (upgrade ? other->FinishUpgradeNow() : other->FinishConstruction(true)) Place();
            break;
        }
        case kCmdShortfallShop:
            (new CShopWindow(3))->Show();
            break;
        default:
            break;
    }
}
