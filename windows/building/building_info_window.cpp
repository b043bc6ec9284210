/*
 * Shows a card of figures for one building and offers to store it or combine it with a partner.
 * Initialize picks the rows by kind of building (decoration, reception or other) and adds the
 * action buttons only in the player's own hotel after the tutorial. The building can vanish while
 * the card is open, so the methods that use it first go through GetLiveBuilding, and Update closes
 * the card once it is gone. Storing runs from RequestStore through a message box back to
 * HandleEvent and then Store; combining hands both buildings to a CCombineWindow.
 */
#include "windows/building/building_info_window.h"

#include <string>

#include "engine/screen_metrics.h"
#include "gamedata/building_defs.h"
#include "gamedata/building_inventory.h"
#include "gamedata/player_profile.h"
#include "gamedata/save_file.h"
#include "text/localization.h"
#include "ui/ui_button.h"
#include "windows/building/combine_window.h"
#include "windows/shared/message_box.h"
#include "windows/shared/text_format.h"
#include "windows/shared/window_links.h"
#include "windows/shared/window_preview.h"
#include "world/base_building.h"
#include "world/guest_spawner.h"
#include "world/map_object_factory.h"
#include "world/world_manager.h"

namespace {

constexpr float kWidth = 740, kHeight = 380;
constexpr int kCloseSprite = 20, kButtonSprite = 23, kPanelSprite = 132, kFrameSprite = 108;

constexpr uint32_t kTitleText = 656, kPriceText = 525, kAppealText = 504, kGuestsText = 855, kMoneyCapText = 582,
                   kFloorSizeText = 568, kStoredCoinsText = 534, kGuestPriceText = 647;
constexpr uint32_t kCombineText = 832, kStoreText = 803;
constexpr uint32_t kFullTitleText = 808, kFullMessageText = 809, kStoreTitleText = 810, kStoreMessageText = 811;

// The figure is narrowed to 32 bits for the format, so it has to fit an int32_t.
std::string Money(int64_t value) { return FormatLocalText(" \\m%d", {static_cast<int32_t>(value)}); }
std::string Appeal(int64_t value) { return FormatLocalText(" \\a%d", {static_cast<int32_t>(value)}); }

}  // namespace

// The id is noted while the pointer is known to be good; GetLiveBuilding later needs both.
CInfoWindow::CInfoWindow(CBaseBuildingObject* building)
    : CGameWindow(0), mBuilding(building), mBuildingId(building ? building->GetId() : 0) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionVertical);
}

CInfoWindow::~CInfoWindow() { DestroyPreview(&mPreview); }

// Each row uses two neighbouring labels, caption then value: row 2 fills mRows[4] and mRows[5] at
// height 95 + 50 * 2 = 195. Rows that are not set are never added as children and so stay out of
// the card.
void CInfoWindow::SetRow(int row, const char* caption, const char* value) {
    CUITextLabel* labels[2] = {&mRows[row * 2], &mRows[row * 2 + 1]};
    const float x[2] = {340, 480};
    const char* texts[2] = {caption, value};
    for (int i = 0; i < 2; ++i) {
        labels[i]->SetColor(104, 41, 3, 255);
        labels[i]->SetFont(6);
        labels[i]->SetPosition(x[i], 95.0f + 50.0f * row);
        labels[i]->SetText(texts[i]);
        AddChild(labels[i]);
    }
}

// The label becomes a child of the button, so its position is relative to the button; 103 is half
// of the 206 wide face.
CUIButton* CInfoWindow::AddActionButton(int32_t commandId, float x, uint32_t textId) {
    CUIButton* button = AddButton(commandId, &mButtonFace, &mButtonFace, x, 315);
    if (CUITextLabel* label = AddLabel(GetText(textId), 0)) {
        label->SetPosition(103, 22);
        label->SetEffect(1, 1, 1);
        button->AddChild(label);
    }
    return button;
}

void CInfoWindow::Initialize() {
    const float w = static_cast<float>(GetScreenWidth()), h = static_cast<float>(GetScreenHeight());
    const float b = static_cast<float>(GetSafeAreaBottom());
    // The bottom safe area is taken off before centring: with a height of 720 and a safe area of
    // 20 the card starts at (720 - 20 - 380) / 2 = 160 instead of 170.
    SetPosition((w - kWidth) / 2, (h - b - kHeight) / 2);
    SetSize(kWidth, kHeight);
    AddFrame(kFrameSprite, 24, 24, 84, 24);

    mPanel.SetImage(kPanelSprite, 15, 15, 15, 15);
    mPanel.SetColor(253 / 255.0f, 226 / 255.0f, 180 / 255.0f, 1.0f);
    mPanel.SetPosition(25, 80);
    mPanel.SetSize(690, 225);
    AddChild(&mPanel);

    // One face serves both action buttons as their normal and pressed look.
    mButtonFace.SetImage(kButtonSprite, 30, 30);
    mButtonFace.SetSize(206, 50);

    mClosePicture.SetImage(kCloseSprite);
    AddButton(kCommandClose, &mClosePicture, &mClosePicture, 675, 15);

    mTitle.SetAlignment(kAlignCenterMiddle);
    mTitle.SetColor(254, 242, 222, 255);
    mTitle.SetPosition(370, 38);
    mTitle.SetFont(1);
    mTitle.SetEffect(1, 2, 3);

    // The frame and close button already exist at this point, so a card without a building can
    // still be closed.
    if (!GetLiveBuilding()) return;
    const int32_t type = mBuilding->GetType();
    const bool decoration = mBuilding->IsAppealDecoration();
    const bool reception = type == kReceptionType;
    std::string title;
    // A decoration fills only the two middle rows. Its price comes from the first level row;
    // without that row the card gets no title, actions or picture.
    if (decoration) {
        const SBuildingLevelRow* row = GetBuildingLevelRow(type, 0);
        if (!row) return;
        title = GetBuildingName(static_cast<uint32_t>(type));
        SetRow(1, GetText(kPriceText), Money(row->price).c_str());
        SetRow(2, GetText(kAppealText), Appeal(mBuilding->GetAppeal()).c_str());
    } else if (reception) {
        const int32_t level = GetHotelLevel();
        // Levels are stored from 0 and shown from 1, here and for ordinary buildings below.
        title = FormatLocalText(GetText(kTitleText), {GetBuildingName(kReceptionType), level + 1});
        const int32_t capacity = GetVisitorCapacity();
        const int32_t guests = static_cast<int32_t>(CountGuests());
        // The guest count is capped for display: 12 guests with room for 10 read as 10/10.
        SetRow(0, GetText(kGuestsText),
               FormatLocalText(" %d/%d", {guests < capacity ? guests : capacity, capacity}).c_str());
        SetRow(1, GetText(kMoneyCapText), Money(GetMoneyCap(level)).c_str());
        SetRow(2, GetText(kAppealText), Appeal(GetTotalAppeal()).c_str());
        SetRow(3, GetText(kFloorSizeText),
               FormatLocalText(" %d x %d", {GetCurrentFloorWidth(), GetCurrentFloorHeight()}).c_str());
    } else {
        title = FormatLocalText(GetText(kTitleText),
                                {GetBuildingName(static_cast<uint32_t>(type)), mBuilding->GetLevel() + 1});
        SetRow(0, GetText(kStoredCoinsText), Money(mBuilding->GetStoredCoins()).c_str());
        SetRow(1, GetText(kMoneyCapText), Money(mBuilding->GetCoinCapacity()).c_str());
        const int32_t appeal = static_cast<int32_t>(mBuilding->GetAppeal());
        const int32_t bonus = mBuilding->GetNeighbourhoodBonus();
        // The neighbourhood bonus is shown beside the appeal, not added to it: appeal 40 with
        // bonus 5 reads 40 (+5). A bonus of 0 drops the bracket.
        const std::string appealText =
            bonus != 0 ? FormatLocalText(" \\a%d \\c5(+%d)", {appeal, bonus}) : Appeal(appeal);
        SetRow(2, GetText(kAppealText), appealText.c_str());
        SetRow(3, GetText(kGuestPriceText), Money(mBuilding->GetPrice()).c_str());
    }
    mTitle.SetText(title.c_str());
    AddChild(&mTitle);

    const bool own = !IsVisitMode() && IsTutorialDone();
    if (own && !decoration && !reception) {
        CBaseBuildingObject* partner = nullptr;
        // kBuildingTypeCount is the answer for no matching result, so the button appears only when
        // there is both a result type and a partner.
        if (FindCombinePartner(mBuilding, &partner) != kBuildingTypeCount && partner)
            mCombineButton = AddActionButton(kCommandCombine, 78, kCombineText);
    }
    const CBuildingInventory* inventory = CBuildingInventory::GetInstance();
    // Decorations and the reception are not excluded here; CanStore decides for them. A full
    // inventory is reported when the button is pressed.
    if (own && inventory && inventory->CanStore(mBuilding))
        mStoreButton = AddActionButton(kCommandStore, 510, kStoreText);

    mPreview = CreatePreview(type, GetCurrentFloorIndex());
}

// The button pointers are cleared along with the children, so the getters return null after a
// release.
void CInfoWindow::Release() {
    for (CUITextLabel& label : mRows) label.RemoveFromParent();
    mTitle.RemoveFromParent();
    mPanel.RemoveFromParent();
    CGameWindow::Release();
    mStoreButton = mCombineButton = nullptr;
    DestroyPreview(&mPreview);
}

// The picture is not a child widget, so it adds window position and offsets itself. Each type
// brings its own shift and scale, because large and small buildings have to fit the same spot.
void CInfoWindow::Draw(float offsetX, float offsetY) {
    CUIWindow::Draw(offsetX, offsetY);
    if (!mPreview) return;
    const SPreviewPlacement place = GetLargePreviewPlacement(GetPreviewType(mPreview));
    DrawPreview(mPreview, mX + offsetX + 190 + place.dx, mY + offsetY + 280 + place.dy, place.scale, nullptr);
}

// The stored pointer is only compared, not followed, until the lookup by id returns the same
// address. After one mismatch it stays null and later calls skip the lookup.
CBaseBuildingObject* CInfoWindow::GetLiveBuilding() {
    // The floor may have deleted the building since the card opened: it is reached by id.
    if (!mBuilding || GetBuildingById(mBuildingId) != mBuilding) mBuilding = nullptr;
    return mBuilding;
}

void CInfoWindow::Update(float dt) {
    CUIWindow::Update(dt);
    CBaseBuildingObject* building = GetLiveBuilding();
    // A building that still exists but is no longer indexed on the map closes the card too.
    if (!IsClosed() && (!building || !IsObjectIndexed(building))) Close();
}

// Nothing is stored here; the box answers through HandleEvent. With a full inventory its single
// button just closes the card, otherwise confirming leads to Store.
void CInfoWindow::RequestStore() {
    const CBuildingInventory* inventory = CBuildingInventory::GetInstance();
    SMessageBox box;
    box.handler = this;
    box.twoButtons = true;
    if (inventory && inventory->GetCount() >= inventory->GetCapacity()) {
        box.confirmId = kCommandCloseFromNotice;
        box.twoButtons = false;
        box.title = GetText(kFullTitleText);
        box.message = GetText(kFullMessageText);
    } else {
        box.confirmId = kCommandStoreConfirmed;
        box.title = GetText(kStoreTitleText);
        box.message = GetText(kStoreMessageText);
    }
    ShowMessageBox(box);
}

void CInfoWindow::Store() {
    if (!GetLiveBuilding() || !MainWindowHasHeldBuilding()) return;
    CBuildingInventory* inventory = CBuildingInventory::GetInstance();
    // Checked again here: the inventory may have filled, or the building changed, while
    // the box was open, and a building taken off the floor must have a place to go.
    if (!inventory || inventory->GetCount() >= inventory->GetCapacity() || !inventory->CanStore(mBuilding)) return;
    const uint32_t floor = GetCurrentFloorIndex();
    // The selection is dropped before the building leaves the floor, so the main window does not
    // keep hold of an object that is no longer there.
    DeselectOnMainWindow();
    if (!RemoveObjectFromFloor(floor, mBuilding)) return;
    mBuilding->ReleaseVisitorQueues();
    const int32_t x = mBuilding->GetCellX(), y = mBuilding->GetCellY();
    // The cell is cleared for storage, but kept in x and y: if the inventory refuses the building,
    // it returns to the same place. Between removal and Add neither floor nor inventory holds it,
    // so each path must hand it to one of them.
    mBuilding->SetGridPosition(0, 0);
    if (!inventory->Add(mBuilding)) {
        mBuilding->SetGridPosition(x, y);
        AddObjectToFloor(floor, mBuilding);
        return;
    }
    // The building now belongs to the inventory, so the card lets go of it before closing.
    mBuilding = nullptr;
    Close();
}

void CInfoWindow::OpenCombine() {
    if (!GetLiveBuilding() || !IsTutorialDone()) return;
    CBaseBuildingObject* partner = nullptr;
    // Searched again rather than remembered from Initialize, since the neighbours may have changed
    // while the card was open.
    const uint32_t result = FindCombinePartner(mBuilding, &partner);
    if (result == kBuildingTypeCount || !partner) return;
    auto* combine = new CCombineWindow();
    if (!combine->SetBuildings(mBuilding, partner, static_cast<int32_t>(result))) {
        // The window was not shown yet, so nothing else would delete it.
        delete combine;
        return;
    }
    combine->Show();
    Close();
}

// Receives the card's own buttons as well as the message box answers, which is why the box
// commands share the same numbering.
void CInfoWindow::HandleEvent(SEventMessage* message) {
    switch (static_cast<int32_t>(message->GetInt(0))) {
        case kCommandClose:
        case kCommandCloseFromNotice:
            Close();
            break;
        case kCommandStore:
            RequestStore();
            break;
        case kCommandStoreConfirmed:
            Store();
            break;
        case kCommandCombine:
            OpenCombine();
            break;
        default:
            break;
    }
}

void OpenBuildingInfo(CBaseBuildingObject* building) {
    if (!building) return;
    (new CInfoWindow(building))->Show();
}
