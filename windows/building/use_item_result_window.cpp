/*
 * Uses up the chosen items on a building and reveals what they gained. All of the game's effect
 * happens in Initialize: items are taken, gains are rolled and the bonuses are stored, so closing
 * early loses nothing. What follows is only display, a countdown in Update that fades the three
 * new values in one after another and the rating last. A press during the countdown completes it,
 * and the next press closes the window.
 */
#include "windows/building/use_item_result_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/event_manager.h"
#include "gamedata/player_profile.h"
#include "text/localization.h"
#include "ui/ui_backend.h"
#include "windows/shared/main_window_messages.h"
#include "windows/shared/progress_calls.h"
#include "windows/shared/text_format.h"
#include "windows/shared/window_preview.h"
#include "world/base_building.h"
#include "world/map_object_factory.h"

namespace {

enum : int32_t { kCmdClose = 0 };
constexpr uint32_t kTutorialUseStep = 2;
constexpr int32_t kTutorialBuildingType = 5;  // the building the tutorial's item step points at
constexpr float kBounceSeconds = 0.35f;
constexpr float kBounceHeight = 10.0f;  // logical units
constexpr float kPi = 3.14159265f;
constexpr int kCapacityItem = 10, kPriceItem = 9, kAppealItem = 8;

// Adds in 32 bits and stops at 65535, so a bonus of 65530 with a gain of 10 becomes 65535 instead
// of wrapping round to 4.
uint16_t AddBonus(uint16_t bonus, uint32_t gain) {
    return static_cast<uint16_t>(std::min<uint32_t>(uint32_t(bonus) + gain, 0xFFFF));
}

}  // namespace

// Takes the items from the player's stock and adds up their gains, but leaves the bonuses to the
// caller. Without a building nothing is taken.
SItemUseGains SpendItemsOnBuilding(CBaseBuildingObject* building, const ItemCounts& counts) {
    SItemUseGains g;
    if (building == nullptr) return g;
    for (int i = 0; i < kItemKindCount; ++i) {
        const uint32_t n = counts[static_cast<size_t>(i)];
        if (n == 0) continue;
        // Checked once per kind: the stock may have changed since the counts were chosen.
        if (GetItemCount(i) < n) break;
        for (uint32_t unit = 0; unit < n; ++unit) {
            // The three special kinds give fixed gains and the top rating, however often the
            // building has had them: two capacity items give 20 capacity and 6 price.
            if (i == kCapacityItem) {
                g.capacity += 10;
                g.price += 3;
                g.rating = 1;
            } else if (i == kPriceItem) {
                g.appeal += 3;
                g.price += 10;
                g.rating = 1;
            } else if (i == kAppealItem) {
                g.appeal += 10;
                g.price += 3;
                g.rating = 1;
            } else {
                const int used = building->GetItemUseCount(static_cast<uint16_t>(i));
                // Each earlier use of the kind lowers its boost by one, down to 0. As the count is
                // raised after every unit, a boost of 5 with 3 uses gives 2, then 1, then 0 within
                // one call.
                const int boost = std::max(0, GetItemBoost(building->GetType(), i) - used);
                const int m = std::rand() % 2;
                g.appeal += static_cast<uint32_t>(boost + m);
                // The price gets a quarter of the appeal gain, rounded down, and about one time in
                // four 1 more. A boost of 6 with m at 1 adds 7 appeal and 1 or 2 price.
                g.price += static_cast<uint32_t>((boost + m) / 4) + (std::rand() % 4 == 0 ? 1u : 0u);
                // Counts the gains of all units so far, not of this one alone. Above 8 the rating
                // is 1, from 4 to 8 it is 0 unless it was already 1, and up to 3 it is left as it
                // was.
                const uint32_t total = g.price + g.appeal;
                if (total > 8) {
                    g.rating = 1;
                } else if (total > 3) {
                    g.rating = g.rating == 1 ? 1 : 0;
                }
            }
            TakeItems(i, 1);
            ++g.spent;
            building->AddItemUseCount(static_cast<uint16_t>(i), 1);
        }
    }
    return g;
}
// The building must exist and outlive Initialize, which reads and changes it through this pointer.
CUseItemResultWindow::CUseItemResultWindow(int32_t buildingType, const ItemCounts& counts,
                                           CBaseBuildingObject* building)
    : CGameWindow(0), mType(buildingType), mCounts(counts), mBuilding(building) {}

CUseItemResultWindow::~CUseItemResultWindow() = default;

void CUseItemResultWindow::Initialize() {
    const float sw = GetUiBackend().GetScreenWidth(), sh = GetUiBackend().GetScreenHeight();
    SetSize(440, 400);
    SetPosition((sw - 440) / 2, (sh - 400) / 2);
    AddFrame(96, 24, 24, 24, 24);
    // Covers the whole window, so a press anywhere in it counts as the close command.
    AddInvisibleButton(kCmdClose, 0, 0, 440, 400);
    mPanel.SetImage(132, 15, 15, 15, 15);
    mPanel.SetColor(1.0f, 0.949f, 0.871f, 1.0f);
    mPanel.SetPosition(20, 70);
    mPanel.SetSize(400, 310);
    AddChild(&mPanel);
    ApplyLabelStyle(&mTitle, GetText(649), 3);
    mTitle.SetColor(253, 226, 180, 255);
    // The pale title stands on the cream frame: a full outline, not only the drop
    // shadow of the title style, gives its letters an edge on every side.
    mTitle.SetEffect(4, 2.0f, 2.0f);
    mTitle.SetPosition(220, 36);
    AddChild(&mTitle);
    mPreview = CreateMapObject(static_cast<uint32_t>(mType), 0, 0, 0, false, 0);

    // Read before the bonuses are changed below; read later, they would already hold the gains and
    // the new values would count them twice.
    const uint32_t current[3] = {mBuilding->GetCoinCapacity(), mBuilding->GetAppeal(), mBuilding->GetPrice()};
    // This spends the items for good, so a second run of Initialize would spend and add them
    // again.
    mGains = SpendItemsOnBuilding(mBuilding, mCounts);
    const uint32_t gains[3] = {mGains.capacity, mGains.appeal, mGains.price};
    static constexpr uint32_t kCaptions[3] = {582, 504, 647};
    static constexpr const char* kFormats[3] = {" \\m%d", " \\a%d", " \\m%d"};
    static constexpr const char* kHidden[3] = {" \\m????", " \\a????", " \\m????"};
    static constexpr float kColumns[3] = {40, 155, 300};
    static constexpr uint32_t kCaptionFont = 9;
    for (int r = 0; r < 3; ++r) {
        const float y = 225.0f + 35.0f * static_cast<float>(r);
        const char* texts[3] = {GetText(kCaptions[r]), nullptr, nullptr};
        const std::string now = FormatLocalText(kFormats[r], {current[r]});
        const std::string next = FormatLocalText(kFormats[r], {current[r] + gains[r]});
        texts[1] = now.c_str();
        texts[2] = next.c_str();
        for (int c = 0; c < 3; ++c) {
            CUITextLabel& label = mValues[r][c];
            // The captions stand in the 115 units before the first value column.
            label.SetFont(c == 0 ? kCaptionFont : 18);
            label.SetColor(104, 41, 3, 255);
            label.SetPosition(kColumns[c], y);
            label.SetText(texts[c]);
            AddChild(&label);
        }
        // The smaller caption stands in the middle of its row's line, level with the values.
        float captionW = 0, captionH = 0, valueW = 0, valueH = 0;
        mValues[r][0].MeasureText(&captionW, &captionH);
        mValues[r][1].MeasureText(&valueW, &valueH);
        // Half the difference in height moves the caption down: 20 beside a value of 30 gives 5
        // units.
        if (valueH > captionH) mValues[r][0].SetPosition(kColumns[0], y + (valueH - captionH) / 2);
        // The new value and its placeholder share one position; ShowStat fades one into the other.
        mValues[r][2].SetVisible(false);
        mValueY[r] = y;
        mPlaceholders[r].SetFont(18);
        mPlaceholders[r].SetColor(104, 41, 3, 255);
        mPlaceholders[r].SetPosition(kColumns[2], y);
        mPlaceholders[r].SetText(kHidden[r]);
        AddChild(&mPlaceholders[r]);
        // Only a value that really rose hops at the end of its fade.
        mChanged[r] = gains[r] != 0 ? 1 : 0;
    }
    // The order here is price, appeal, capacity, unlike the rows above, which start with capacity.
    // The gains are added to the bonuses the building already has.
    mBuilding->SetBonuses(AddBonus(mBuilding->GetPriceBonus(), mGains.price),
                          AddBonus(mBuilding->GetAppealBonus(), mGains.appeal),
                          AddBonus(mBuilding->GetCapacityBonus(), mGains.capacity));
    mBuilding->UpdateLabel();

    mRating.SetFont(17);
    mRating.SetAlignment(kAlignCenterMiddle);
    mRating.SetPosition(220, 340);
    if (mGains.rating == 1) {
        mRating.SetText(GetText(633));
        mRating.SetColor(119, 192, 0, 255);
    } else if (mGains.rating == 0) {
        mRating.SetText(GetText(542));
        mRating.SetColor(255, 148, 0, 255);
    } else {
        mRating.SetText(GetText(591));
    }
    mRating.SetVisible(false);
    AddChild(&mRating);
    mIcon.SetImage(35);
    mIcon.SetSize(mIcon.GetWidth() / 2, mIcon.GetHeight() / 2);
    mIcon.SetPosition(30, 80);
    AddChild(&mIcon);
    if (CUIWidget* pointer = MakeTutorialPointer(2, 400, 365)) {
        // The pointer is made on the heap and may be null; Own hands it to the window, as it is
        // not a member like the other widgets.
        Own(pointer);
        AddChild(pointer);
    }
}

void CUseItemResultWindow::Release() {
    if (mPreview) {
        // The graphics are unloaded while the object still exists, then it is deleted; the null
        // keeps a second release from doing it again.
        mPreview->UnloadGraphics();
        delete mPreview;
        mPreview = nullptr;
    }
    RemoveChild(&mPanel);
    RemoveChild(&mTitle);
    for (auto& row : mValues)
        for (auto& label : row) RemoveChild(&label);
    for (auto& label : mPlaceholders) RemoveChild(&label);
    RemoveChild(&mRating);
    RemoveChild(&mIcon);
    CGameWindow::Release();
}

void CUseItemResultWindow::OnOpened() {
    if (GetTutorialStep() != kTutorialUseStep) return;
    SEventMessage message(kMsgDeselect, 0, 0, 0, 0, 0);
    PostMessageToId(kHandlerIdMainWindow, &message, 0.0f);
}

void CUseItemResultWindow::OnBack() {
    // Sends the same command as a press, so going back during the reveal also completes it first
    // and does not close the window.
    SEventMessage message(kCmdClose, 0, 0, 0, 0, 0);
    SendEvent(&message);
}

// alpha 0..1: the new value fades in over its placeholder; 1 makes it final.
void CUseItemResultWindow::ShowStat(int row, float alpha) {
    // Update passes values outside 0..1 for rows whose fade has not begun or is over.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    mValues[row][2].SetVisible(alpha > 0.0f);
    mValues[row][2].SetAlpha(alpha);
    mPlaceholders[row].SetAlpha(1.0f - alpha);
    mPlaceholders[row].SetVisible(alpha < 1.0f);
    // Update calls this with the full alpha on every later frame, so mBounced lets the hop start
    // only once.
    if (alpha >= 1.0f && mChanged[row] && !mBounced[row]) {
        mBounced[row] = true;
        mBounce[row] = kBounceSeconds;
    }
}

float CUseItemResultWindow::GetBounceLift(int row) const {
    if (row < 0 || row > 2 || mBounce[row] <= 0.0f) return 0.0f;
    // One hop up and back down.
    return kBounceHeight * std::sin(kPi * (1.0f - mBounce[row] / kBounceSeconds));
}

void CUseItemResultWindow::UpdateBounces(float dt) {
    for (int r = 0; r < 3; ++r) {
        if (mBounce[r] <= 0.0f) continue;
        mBounce[r] = std::max(0.0f, mBounce[r] - dt);
        // Always set from the resting height in mValueY, so lifts do not add up, and the last step
        // puts the label back exactly.
        mValues[r][2].SetPosition(mValues[r][2].GetX(), mValueY[r] - GetBounceLift(r));
    }
}

void CUseItemResultWindow::Update(float dt) {
    CGameWindow::Update(dt);
    // Runs before the return below, because hops started by FinishReveal play when the countdown
    // is already at 0.
    UpdateBounces(dt);
    if (mReveal <= 0.0f) return;
    mReveal = std::max(0.0f, mReveal - dt);
    // (fade start, fade end) in seconds left, per stat.
    static constexpr float kWindows[3][2] = {{4.5f, 3.5f}, {3.0f, 2.0f}, {1.5f, 0.5f}};
    // With 4.0 seconds left the first value is at (4.5 - 4.0) / 1 = 0.5, while the second gives -1
    // and stays hidden.
    for (int r = 0; r < 3; ++r) ShowStat(r, (kWindows[r][0] - mReveal) / (kWindows[r][0] - kWindows[r][1]));
    if (mReveal < 0.5f) {
        mRating.SetVisible(true);
        // The rating fades in over the last half second: 0.25 left gives 0.5, and 0 left gives 1.
        mRating.SetAlpha(1.0f - mReveal / 0.5f);
    }
}

void CUseItemResultWindow::Draw(float offsetX, float offsetY) {
    CGameWindow::Draw(offsetX, offsetY);
    // The building above the rows; bathrooms and a few wide or tall types sit apart.
    float x = offsetX + mX + 220.0f, y = offsetY + mY + 210.0f, scale = 0.6f;
    if (mType == 1 || mType == 2) {
        x += 25.0f;
        y += 10.0f;
        scale = 0.5f;
    } else if (mType == 130 || mType == 191) {
        scale = 0.5f;
    } else if (mType == 21 || mType == 23) {
        y += 20.0f;
    }
    DrawPreview(mPreview, x, y, scale, nullptr);
}

// Jumps to the end state. Values not yet revealed start their hops together, and those that have
// already hopped stay still.
void CUseItemResultWindow::FinishReveal() {
    for (int r = 0; r < 3; ++r) ShowStat(r, 1.0f);
    mRating.SetVisible(true);
    mRating.SetAlpha(1.0f);
    mReveal = 0.0f;
}

void CUseItemResultWindow::HandleEvent(SEventMessage* message) {
    if (message->GetId() != kCmdClose) return;
    if (mReveal > 0.0f) {
        FinishReveal();
        return;
    }
    // The item step of the tutorial is done once an item went into the building it points
    // at; the main window then shows the next step's guide as it gets the focus back.
    if (GetTutorialStep() == kTutorialUseStep && mType == kTutorialBuildingType && mGains.spent > 0)
        AdvanceTutorialStep();
    Close();
}
