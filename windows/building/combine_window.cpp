/*
 * Merges two buildings into one of a new type for money. SetBuildings must succeed before the
 * window is shown: it makes three previews, and the third is also where the result type is kept,
 * for the cost, the figures and the merge itself. Combine builds the result, swaps it for the two
 * old buildings on the floor and charges only once that has worked. Afterwards the result's
 * picture fades in and the same button closes the window.
 */
#include "windows/building/combine_window.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/screen_metrics.h"
#include "gamedata/building_defs.h"
#include "gamedata/building_levels.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "text/localization.h"
#include "ui/ui_button.h"
#include "windows/building/shop_window.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/text_format.h"
#include "windows/shared/window_links.h"
#include "windows/shared/window_preview.h"
#include "world/base_building.h"
#include "world/map_object_factory.h"
#include "world/world_manager.h"

namespace {

constexpr float kWidth = 740, kHeight = 440;
constexpr int32_t kDeluxeRoomType = 91, kDeluxeRoomVariants = 4, kCombinedBathroomType = 130;
constexpr uint32_t kTitleText = 827, kCapacityText = 582, kAppealText = 504, kPriceText = 647, kDoneText = 11;
constexpr int32_t kShopDiamondTab = 3;

// How far a value lies above its table row; a value below the row counts as 0.
int64_t Excess(int64_t value, int64_t row) { return std::max<int64_t>(0, value - row); }

// The bonus is shown apart from the value: 500 with bonus 20 reads 500 (+20), and a bonus of 0
// leaves the bracket out.
std::string Figure(const char* icon, uint32_t value, uint32_t bonus) {
    const std::string base = std::string(" \\") + icon + "%d";
    if (bonus == 0) return FormatLocalText(base.c_str(), {value});
    return FormatLocalText((base + " \\c5(+%d)").c_str(), {value, bonus});
}

}  // namespace

// Measures both buildings against level index 4 of their own type, whatever their present level,
// and carries half of the surplus over. Initialize shows these numbers and Combine grants them, so
// both must keep using this function.
SCarriedBonuses ComputeCarriedBonuses(const CBaseBuildingObject* first, const CBaseBuildingObject* partner) {
    SCarriedBonuses out;
    if (!first || !partner) return out;
    const SBuildingLevelRow* firstRow = GetBuildingLevelRow(first->GetType(), 4);
    const SBuildingLevelRow* partnerRow = GetBuildingLevelRow(partner->GetType(), 4);
    if (!firstRow || !partnerRow) return out;
    // The first building's surplus is added to the partner's value before the partner's row is
    // taken off. First 130 over a row of 100 gives 30; partner 90 over 80 makes 30 + 90 - 80 = 40,
    // so 20 is carried. A partner at 70 eats into the surplus: 30 + 70 - 80 = 20, so 10. Odd
    // amounts round down.
    auto carry = [](int64_t firstValue, int64_t firstRowValue, int64_t partnerValue, int64_t partnerRowValue) {
        const int64_t extra = Excess(firstValue, firstRowValue);
        return static_cast<uint32_t>(Excess(extra + partnerValue, partnerRowValue) / 2);
    };
    out.capacity =
        carry(first->GetCoinCapacity(), firstRow->coinCapacity, partner->GetCoinCapacity(), partnerRow->coinCapacity);
    out.appeal = carry(first->GetAppeal(), firstRow->appeal, partner->GetAppeal(), partnerRow->appeal);
    out.price = carry(first->GetPrice(), firstRow->guestPrice, partner->GetPrice(), partnerRow->guestPrice);
    return out;
}

CCombineWindow::CCombineWindow() : CGameWindow(0) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionVertical);
}

// Release destroys the previews as well; this covers a window deleted without having been shown,
// as when SetBuildings fails.
CCombineWindow::~CCombineWindow() {
    for (CMapObject*& preview : mPreviews) DestroyPreview(&preview);
}

// Returns false at a missing building or the first preview that cannot be made; the caller then
// deletes the window. Old previews are destroyed first, so the call can be repeated.
bool CCombineWindow::SetBuildings(CBaseBuildingObject* building, CBaseBuildingObject* partner, int32_t resultType) {
    mFirst = building;
    mPartner = partner;
    mFirstId = building ? building->GetId() : 0;
    mPartnerId = partner ? partner->GetId() : 0;
    if (!building || !partner) return false;
    const int32_t types[3] = {building->GetType(), partner->GetType(), resultType};
    for (int i = 0; i < 3; ++i) {
        DestroyPreview(&mPreviews[i]);
        mPreviews[i] = CreatePreview(types[i], 0);
        if (!mPreviews[i]) return false;
    }
    return true;
}

// The pointer is compared with what its id finds now and not followed before that, since the floor
// may have deleted the building in the meantime.
CBaseBuildingObject* CCombineWindow::LiveFirst() {
    if (mFirst && GetBuildingById(mFirstId) != mFirst) mFirst = nullptr;
    return mFirst;
}

CBaseBuildingObject* CCombineWindow::LivePartner() {
    if (mPartner && GetBuildingById(mPartnerId) != mPartner) mPartner = nullptr;
    return mPartner;
}

// The price is that of the result type at its first level. A type without that row costs
// kMissingLevelPrice.
uint32_t CCombineWindow::GetCost() const {
    const SBuildingLevelRow* row = GetBuildingLevelRow(GetPreviewType(mPreviews[2]), 0);
    return row ? row->price : kMissingLevelPrice;
}

// The label comes first because its measured width sets the width of the face, which is then
// centred in the right panel (x 305, width 405). A label 120 wide gives a face of 180 at 305 +
// (405 - 180) / 2 = 417.5.
void CCombineWindow::AddCombineButton() {
    const uint32_t cost = GetCost();
    mButtonFace.SetImage(22, 30, 30);
    mCostLabel = AddLabel(FormatLocalText(GetMoney() < cost ? " \\c1\\m%d" : " \\m%d", {cost}).c_str(), 1);
    float labelWidth = 0, labelHeight = 0;
    if (mCostLabel) mCostLabel->MeasureText(&labelWidth, &labelHeight);
    const float faceWidth = mCostLabel ? labelWidth + 60 : 203;
    mButtonFace.SetSize(faceWidth, 97);
    CUIButton* button = AddButton(kCommandCombine, &mButtonFace, &mButtonFace, 305 + (405 - faceWidth) / 2, 310);
    if (mCostLabel) {
        mCostLabel->SetPosition(faceWidth / 2, 38);
        button->AddChild(mCostLabel);
    }
}

void CCombineWindow::Initialize() {
    CBaseBuildingObject* first = LiveFirst();
    // Nothing is laid out unless SetBuildings has succeeded and both buildings still exist.
    if (!first || !LivePartner() || !mPreviews[2]) return;
    const float w = static_cast<float>(GetScreenWidth()), h = static_cast<float>(GetScreenHeight());
    const float b = static_cast<float>(GetSafeAreaBottom());
    SetPosition((w - kWidth) / 2, (h - b - kHeight) / 2);
    SetSize(kWidth, kHeight);
    AddFrame(108, 24, 24, 84, 24);
    AddCloseButton(kCommandClose, 670, 15);

    CUI9PartImage* panels[2] = {&mLeftPanel, &mRightPanel};
    const float panelX[2] = {25, 305}, panelW[2] = {265, 405};
    for (int i = 0; i < 2; ++i) {
        panels[i]->SetImage(132, 15, 15, 15, 15);
        panels[i]->SetColor(253 / 255.0f, 226 / 255.0f, 180 / 255.0f, 1.0f);
        panels[i]->SetPosition(panelX[i], 80);
        panels[i]->SetSize(panelW[i], 340);
        AddChild(panels[i]);
    }

    mTitle.SetAlignment(kAlignCenterMiddle);
    mTitle.SetColor(254, 242, 222, 255);
    mTitle.SetPosition(370, 38);
    mTitle.SetFont(1);
    mTitle.SetEffect(1, 2, 3);
    mTitle.SetText(
        FormatLocalText(GetText(kTitleText), {GetBuildingName(static_cast<uint32_t>(first->GetType()))}).c_str());
    AddChild(&mTitle);

    mArrow.SetImage(35);
    mArrow.SetAngle(90);
    mArrow.SetPosition(160, 240);
    AddChild(&mArrow);

    const int32_t resultType = GetPreviewType(mPreviews[2]);
    const SBuildingLevelRow* row = GetBuildingLevelRow(resultType, 0);
    // Without a first level row there are no figures and no combine button, so the merge cannot be
    // started.
    if (!row) return;
    const SCarriedBonuses bonus = ComputeCarriedBonuses(first, LivePartner());
    const uint32_t captions[3] = {kCapacityText, kAppealText, kPriceText};
    const std::string values[3] = {Figure("m", row->coinCapacity, bonus.capacity),
                                   Figure("a", row->appeal, bonus.appeal), Figure("m", row->guestPrice, bonus.price)};
    for (int i = 0; i < 3; ++i) {
        CUITextLabel* pair[2] = {&mRows[i * 2], &mRows[i * 2 + 1]};
        const char* texts[2] = {GetText(captions[i]), values[i].c_str()};
        const float x[2] = {330, 470};
        for (int j = 0; j < 2; ++j) {
            pair[j]->SetColor(104, 41, 3, 255);
            pair[j]->SetFont(6);
            pair[j]->SetPosition(x[j], 155.0f + 50.0f * i);
            pair[j]->SetText(texts[j]);
            AddChild(pair[j]);
        }
    }

    mResultName.SetText(GetBuildingName(static_cast<uint32_t>(resultType)));
    mResultName.SetPosition(500, 120);
    mResultName.SetAlignment(kAlignCenterMiddle);
    mResultName.SetColor(104, 41, 3, 255);
    mResultName.SetFont(4);
    AddChild(&mResultName);

    mPlus.SetText("\\c5+");
    mPlus.SetPosition(155, 120);
    AddChild(&mPlus);

    AddCombineButton();
}

void CCombineWindow::Release() {
    CUIWidget* members[] = {&mLeftPanel, &mRightPanel, &mArrow, &mTitle, &mResultName, &mButtonFace, &mPlus};
    for (CUIWidget* member : members) member->RemoveFromParent();
    for (CUITextLabel& label : mRows) label.RemoveFromParent();
    CGameWindow::Release();
    // The label hung on the button that was just released, so the pointer must not be used any
    // more.
    mCostLabel = nullptr;
    for (CMapObject*& preview : mPreviews) DestroyPreview(&preview);
}

void CCombineWindow::Draw(float offsetX, float offsetY) {
    CUIWindow::Draw(offsetX, offsetY);
    if (!mPreviews[0] || !mPreviews[1]) return;
    float baseX = mX + offsetX + 100, baseY = mY + offsetY + 180;
    float scale = 0.5f;
    const int32_t firstType = GetPreviewType(mPreviews[0]);
    // These two types are drawn smaller and shifted so that the pair still fits the left panel.
    if (firstType == 1 || firstType == 2) {
        baseX += 25;
        baseY += 5;
        scale = 0.4f;
    }
    DrawPreview(mPreviews[0], baseX + 130, baseY, scale, nullptr);
    DrawPreview(mPreviews[1], baseX - 10, baseY, scale, nullptr);
    if (!mPreviews[2]) return;
    float x = mX + offsetX + 180, y = mY + offsetY + 405;
    // Before the merge the result is tinted black, as a silhouette. Afterwards the tint rises as
    // the timer falls: 0.5 left gives 0, 0.25 gives 0.5, and 0 gives full colour.
    const float v = mCombined ? 1.0f - 2.0f * mFadeTimer : 0.0f;
    float colour[4] = {v, v, v, 1.0f};
    // This type is shown in full colour from the start and needs its own shift.
    if (GetPreviewType(mPreviews[2]) == kCombinedBathroomType) {
        x -= 20;
        y += 14;
        colour[0] = colour[1] = colour[2] = 1.0f;
    }
    DrawPreview(mPreviews[2], x, y, 0.5f, colour);
}

void CCombineWindow::Update(float dt) {
    CUIWindow::Update(dt);
    // Stopping at exactly 0 ends the fade on full colour and lets the button close the window.
    if (mCombined && mFadeTimer > 0) mFadeTimer = std::max(0.0f, mFadeTimer - dt);
}

void CCombineWindow::Combine() {
    CBaseBuildingObject* first = LiveFirst();
    CBaseBuildingObject* partner = LivePartner();
    if (!first || !partner || !mPreviews[2] || mCombined) return;
    // Taken before the result preview is replaced below, because GetCost reads the type from that
    // preview.
    const uint32_t cost = GetCost();
    if (GetMoney() < cost) return;

    int32_t type = GetPreviewType(mPreviews[2]);
    DestroyPreview(&mPreviews[2]);
    // A deluxe room becomes one of four types at random: a draw of 6 gives 6 % 4 = 2, so type 93.
    // The preview is made again so that picture and building agree.
    if (type == kDeluxeRoomType) type += std::rand() % kDeluxeRoomVariants;
    mPreviews[2] = CreatePreview(type, 0);
    if (!mPreviews[2]) return;

    // The result takes the lower cell of the pair on each axis and is flipped when they differ in
    // x. Cells (4,7) and (5,7) give (4,7) flipped; (4,7) and (4,8) give (4,7) unflipped.
    const int32_t x = std::min(first->GetCellX(), partner->GetCellX());
    const int32_t y = std::min(first->GetCellY(), partner->GetCellY());
    const bool flipped = first->GetCellX() != partner->GetCellX();
    const uint8_t floor = first->GetFloor();
    const SCarriedBonuses bonus = ComputeCarriedBonuses(first, partner);
    CMapObject* made = CreateMapObject(static_cast<uint32_t>(type), x, y, flipped ? 1 : 0, false, floor);
    if (!made) return;
    auto* result = static_cast<CBaseBuildingObject*>(made);
    // Bonuses are 16 bits wide, so the sum is held at 65535 instead of wrapping: 65500 + 100 stays
    // 65535.
    auto raise = [](uint16_t now, uint32_t by) { return static_cast<uint16_t>(std::min<uint32_t>(0xFFFF, now + by)); };
    result->SetBonuses(raise(result->GetPriceBonus(), bonus.price), raise(result->GetAppealBonus(), bonus.appeal),
                       raise(result->GetCapacityBonus(), bonus.capacity));
    // Both construction steps run before the result reaches the floor, so it arrives finished.
    result->StartConstruction();
    result->FinishConstruction(false);
    result->SetSavable(true);

    DeselectOnMainWindow();
    // The two leave the floor before the result takes their cells; should the floor refuse
    // the result, they go back and nothing is charged.
    const bool firstOff = RemoveObjectFromFloor(floor, first);
    const bool partnerOff = RemoveObjectFromFloor(floor, partner);
    // The result is only offered to the floor when both old buildings are off. On failure just
    // those that were removed go back, and the result, which no floor has taken, is deleted here.
    if (!firstOff || !partnerOff || !AddObjectToFloor(floor, result)) {
        if (firstOff) AddObjectToFloor(floor, first);
        if (partnerOff) AddObjectToFloor(floor, partner);
        result->UnloadGraphics();
        delete result;
        return;
    }
    // From here the swap is final. Visitors are let go from the queues before the buildings they
    // wait at are deleted.
    for (CBaseBuildingObject* old : {first, partner}) {
        old->ReleaseVisitorQueues();
        old->UnloadGraphics();
        delete old;
    }
    // Clears the deleted buildings, so LiveFirst and LivePartner return null from now on.
    mFirst = mPartner = nullptr;
    AddMoney(-static_cast<int32_t>(cost));
    if (mCostLabel) mCostLabel->SetText(GetText(kDoneText));
    mCombined = 1;
    mFadeTimer = kFadeSeconds;
    // Uses the type after the random draw, so the variant really built is the one noted.
    NoteNewBuilding(type);
}

void CCombineWindow::HandleEvent(SEventMessage* message) {
    switch (static_cast<int32_t>(message->GetInt(0))) {
        case kCommandClose:
            Close();
            break;
        case kCommandCombine:
            // After the merge the button means done, but presses are ignored until the fade has
            // ended.
            if (mCombined) {
                if (mFadeTimer <= 0) Close();
            } else if (GetMoney() >= GetCost()) {
                Combine();
            } else {
                OfferMoneyShortfall(this, GetCost(), kCommandPayDiamonds);
            }
            break;
        case kCommandPayDiamonds:
            // The answer to the offer may arrive after a merge, so mCombined is tested first to
            // avoid paying diamonds for nothing.
            if (!mCombined && PayShortfallWithDiamonds(this, GetCost(), kCommandOpenShop)) Combine();
            break;
        case kCommandOpenShop:
            OpenShopWindow(kShopDiamondTab);
            break;
        default:
            break;
    }
}
