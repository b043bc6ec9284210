/*
 * Shows a card for the selected guest, built around a separate figure of the same type instead of
 * the guest on the map. ShowGuest runs every frame, so it makes a new figure only when the type
 * changes and rewrites a label only when its remembered value differs. Closing goes through the
 * info bar, which drops its selection. The card owns the figure and its companion and frees both
 * in Release and in the destructor.
 */
#include "windows/building/guest_info_window.h"

#include "engine/screen_metrics.h"
#include "gamedata/guest_types.h"
#include "text/localization.h"
#include "windows/shared/text_format.h"
#include "windows/shared/window_links.h"
#include "world/npc_object.h"

namespace {
constexpr float kWidth = 640, kHeight = 150;
constexpr uint32_t kMoneyText = 593, kVisitsText = 595, kPointsText = 594;
}  // namespace

CNPCInfoWindow::CNPCInfoWindow(CInfoWidget* owner) : CGameWindow(0), mOwner(owner) {}

CNPCInfoWindow::~CNPCInfoWindow() { DeleteFigure(); }

void CNPCInfoWindow::DeleteFigure() {
    // Makes repeated calls harmless, such as the destructor's after Release.
    if (!mFigure) return;
    // The figure's companion was made with it for drawing only and has no floor to own it.
    CNPCObject* companion = mFigure->GetCompanion();
    mFigure->UnloadGraphics();
    delete mFigure;
    mFigure = nullptr;
    if (companion) {
        companion->UnloadGraphics();
        delete companion;
    }
}

void CNPCInfoWindow::Initialize() {
    const float w = static_cast<float>(GetScreenWidth()), h = static_cast<float>(GetScreenHeight());
    const float b = static_cast<float>(GetSafeAreaBottom());
    SetPosition((w - kWidth) / 2, h - 5 - kHeight - b);
    SetSize(kWidth, kHeight);
    AddFrame(112, 24, 24, 24, 24);
    AddCloseButton(0, 576, 15);

    mTitle.SetAlignment(kAlignCenterMiddle);
    mTitle.SetPosition(320, -30);
    mTitle.SetFont(1);
    mTitle.SetColor(254, 242, 222, 255);
    mTitle.SetEffect(1, 2, 3);
    AddChild(&mTitle);

    const uint32_t captions[3] = {kMoneyText, kVisitsText, kPointsText};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            // Even entries hold captions and odd ones values: row 1 uses labels 2 and 3, at y 55.
            CUITextLabel& label = mRows[i * 2 + j];
            label.SetPosition(j == 0 ? 180.0f : 360.0f, 20.0f + 35.0f * i);
            label.SetColor(49, 48, 49, 255);
            label.SetFont(6);
            AddChild(&label);
        }
        mRows[i * 2].SetText(GetText(captions[i]));
    }
    // Stays hidden until ShowGuest gets a guest.
    SetVisible(false);
}

void CNPCInfoWindow::Release() {
    CGameWindow::Release();
    mTitle.RemoveFromParent();
    for (CUITextLabel& label : mRows) label.RemoveFromParent();
    DeleteFigure();
}

void CNPCInfoWindow::ShowGuest(CNPCObject* guest) {
    if (!guest) {
        SetVisible(false);
        mDismissed = 1;
        return;
    }
    const auto type = static_cast<int32_t>(guest->GetType());
    // Another guest of the same type reuses the figure. The null test rebuilds it after a Release
    // or a failed load, where mShownType may still match.
    if (type != mShownType || !mFigure) {
        DeleteFigure();
        mFigure = new CNPCObject(static_cast<uint32_t>(type));
        // A failed load leaves mShownType untouched, hides the card and counts as dismissed; the
        // next call tries again.
        if (!mFigure->LoadGraphics()) {
            DeleteFigure();
            SetVisible(false);
            mDismissed = 1;
            return;
        }
    }
    SetVisible(true);

    const int32_t level = GetGuestTypeLevel(type) + 1;
    const int32_t money = guest->GetBudget();
    const int32_t visits = GetGuestTypeVisits(type);
    const int32_t points = GetGuestTypePoints(type);
    // Type and level share one label, so a change in either rewrites it. The level is stored with
    // its 1 already added.
    if (type != mShownType || level != mShownLevel) {
        mTitle.SetText(FormatLocalText("%s Lv %d", {GetGuestTypeName(type), level}).c_str());
        mShownType = type;
        mShownLevel = level;
    }
    if (money != mShownMoney) {
        mRows[1].SetText(FormatLocalText(" \\m%d", {money}).c_str());
        mShownMoney = money;
    }
    if (visits != mShownVisits) {
        mRows[3].SetText(FormatLocalText(" %d", {visits}).c_str());
        mShownVisits = visits;
    }
    if (points != mShownPoints) {
        mRows[5].SetText(FormatLocalText("%d/%d", {points, GetGuestTypeLevelThreshold(type)}).c_str());
        mShownPoints = points;
    }
    // Makes the close button work again for this guest.
    mDismissed = 0;
}

void CNPCInfoWindow::Draw(float offsetX, float offsetY) {
    if (!mFigure) return;
    CUIWindow::Draw(offsetX, offsetY);
    const float x = offsetX + mX + 85, y = offsetY + mY + 75;
    mFigure->DrawPortrait(x, y);
    if (CNPCObject* companion = mFigure->GetCompanion()) companion->DrawPortrait(x, y);
}

void CNPCInfoWindow::HandleEvent(SEventMessage* message) {
    (void)message;
    if (mDismissed) return;
    // Set before the call, so a further message does nothing until ShowGuest has shown a guest
    // again.
    mDismissed = 1;
    ClearInfoBar(mOwner);
}
