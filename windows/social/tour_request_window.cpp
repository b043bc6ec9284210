/*
 * Lists the players whose tours came to this hotel and pays one reward for all of them together.
 * Initialize builds a row for each visitor on the server's list; collecting on a single row marks
 * all rows, clears that list and adds the coins. A label with the amount then rises and fades in
 * Update until it is deleted.
 */
#include "windows/social/tour_request_window.h"

#include <algorithm>
#include <cstdlib>

#include "engine/screen_metrics.h"
#include "gamedata/player_profile.h"
#include "online/game_server.h"
#include "sound/sound_manager.h"
#include "text/localization.h"
#include "windows/shared/social_calls.h"
#include "windows/shared/text_format.h"
#include "windows/social/user_info_widget.h"

namespace {
constexpr int32_t kCmdClose = 0, kCmdCollect = 1;
constexpr uint32_t kTextTitle = 564;
constexpr float kWidth = 600, kHeight = 560;
constexpr uint32_t kCoinsPerVisitor = 10, kMaxCoins = 1000;
// Starting at alpha 1, the label lasts about 1 / 0.75 = 1.33 seconds and rises about 67 units in
// that time.
constexpr float kRewardFadePerSecond = 0.75f, kRewardRisePerSecond = 50.0f;
constexpr uint32_t kRewardFont = 18;
}  // namespace

uint32_t TourVisitorCoins(size_t visitors) {
    // The limit is applied in size_t, before the cast to 32 bits: 37 visitors give 370 coins, and
    // from 100 visitors on the result stays at 1000.
    return static_cast<uint32_t>(std::min<size_t>(visitors * kCoinsPerVisitor, kMaxCoins));
}

void OpenTourRequestWindow() { (new CTourRequestWindow())->Show(); }

CTourRequestWindow::CTourRequestWindow() : CGameWindow(0) {
    SetTransitionKind(kWindowTransitionVertical);
    SetDeleteOnClose(true);
}

CTourRequestWindow::~CTourRequestWindow() { DeleteRows(); }

void CTourRequestWindow::DeleteRows() {
    for (CUserInfoWidget* row : mRows) delete row;
    mRows.clear();
}

void CTourRequestWindow::Initialize() {
    const float screenH = static_cast<float>(GetScreenHeight()) - static_cast<float>(GetSafeAreaBottom());
    SetSize(kWidth, kHeight);
    SetPosition((static_cast<float>(GetScreenWidth()) - kWidth) / 2, (screenH - kHeight) / 2);
    AddFrame(96, 24, 24, 24, 24);
    mTitle.SetFont(0);
    mTitle.SetAlignment(kAlignCenterMiddle);
    mTitle.SetEffect(1, 2, 3);
    mTitle.SetColor(254, 242, 222, 255);
    mTitle.SetPosition(300, 30);
    mTitle.SetText(GetText(kTextTitle));
    AddChild(&mTitle);
    AddCloseButton(kCmdClose, 532, 13);
    mPanel.SetImage(111, 20, 20, 20, 20);
    mPanel.SetPosition(20, 70);
    mPanel.SetSize(560, 470);
    AddChild(&mPanel);
    mList.SetPosition(35, 75);
    mList.SetSize(530, 460);
    AddChild(&mList);

    if (CGameServer* server = CGameServer::GetInstance()) {
        float y = 5;
        for (const SUserEntry& entry : server->GetTourVisitors()) {
            auto* row = new CUserInfoWidget(entry);
            row->SetupVisitorRow(kCmdCollect);
            row->SetPosition(0, y);
            mRows.push_back(row);
            mList.AddChild(row);
            y += 105;
        }
    }
    mList.UpdateContentSize();
}

void CTourRequestWindow::Release() {
    DeleteRows();
    mReward.reset();
    mTitle.RemoveFromParent();
    mPanel.RemoveFromParent();
    mList.RemoveFromParent();
    CGameWindow::Release();
}

void CTourRequestWindow::Update(float dt) {
    CGameWindow::Update(dt);
    if (!mReward) return;
    mRewardAlpha -= kRewardFadePerSecond * dt;
    // Tested before SetAlpha, so a negative alpha is not passed on. Resetting the pointer also
    // ends the animation, as the next Update returns early.
    if (mRewardAlpha < 0) {
        mReward.reset();
        return;
    }
    mReward->SetAlpha(mRewardAlpha);
    // The outline has its own alpha and must fade with the text, or a dark shape would remain.
    mReward->SetEffectColor(0, 0, 0, mRewardAlpha);
    mReward->SetPosition(mReward->GetX(), mReward->GetY() - kRewardRisePerSecond * dt);
}

// The row only decides where the reward label starts; the payment depends on the number of
// visitors.
void CTourRequestWindow::Collect(const CUserInfoWidget* row) {
    for (CUserInfoWidget* each : mRows) each->ShowCollected();
    CGameServer* server = CGameServer::GetInstance();
    if (!server) return;
    // Counted before the list is cleared, since afterwards the size would be 0. With the list
    // cleared, a second tap finds no visitors and returns without paying again.
    const size_t visitors = server->GetTourVisitors().size();
    server->ClearTourVisitors();
    if (visitors == 0) return;
    const uint32_t coins = TourVisitorCoins(visitors);
    AddMoney(static_cast<int32_t>(coins));
    // Picks one of the sound effects 0 to 3 at random.
    PlaySoundEffect(static_cast<uint32_t>(std::rand() % 4), 1.0f);
    mReward = std::make_unique<CUITextLabel>();
    // Outlined: it rises from the pale row over the blue button and the frame.
    mReward->SetFont(kRewardFont);
    mReward->SetEffect(4, 2, 2);
    mReward->SetAlignment(kAlignCenterMiddle);
    mReward->SetText(FormatLocalText("%d\\m", {coins}).c_str());
    const float rowY = row ? row->GetY() : 0.0f;
    // Turns the row's place in the scrolled list into one in the window: a row at 215 with the
    // list scrolled by 100 gives 215 - 100 + 115 = 230.
    mReward->SetPosition(495, rowY - mList.GetScrollOffset() + 115);
    mRewardAlpha = 1.0f;
    AddChild(mReward.get());
}

void CTourRequestWindow::HandleEvent(SEventMessage* message) {
    switch (message->GetId()) {
        case kCmdClose:
            Close();
            break;
        case kCmdCollect: {
            const auto* row = static_cast<const CUserInfoWidget*>(message->GetPointer(1));
            // An unknown row is replaced by null and not followed. Collecting still goes ahead,
            // with the label starting as if the row were at height 0.
            if (std::find(mRows.begin(), mRows.end(), row) == mRows.end()) row = nullptr;
            Collect(row);
            break;
        }
        default:
            break;
    }
}
