/*
 * Shows players ranked by coins or by appeal and lets one be picked for a visit. RequestRanking
 * empties the list and asks the server, and the reply makes ShowRanking build one row per entry. A
 * tapped row leads through a confirm dialog to a save download, and the window closes once the
 * visit has started. The order and the scroll position are kept in file-level variables, so a
 * reopened window can continue with them.
 */
#include "windows/social/ranking_window.h"

#include <algorithm>

#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "text/localization.h"
#include "ui/ui_button.h"
#include "windows/shared/message_box.h"
#include "windows/shared/social_calls.h"
#include "windows/shared/text_format.h"
#include "windows/social/hotel_visit.h"
#include "windows/social/user_info_widget.h"

namespace {
constexpr int32_t kCmdClose = 0, kCmdRow = 1, kCmdVisit = 2, kCmdToggle = 3;
constexpr uint32_t kTextTitle = 606, kTextLoading = 578, kTextOffline = 598, kTextOwnRank = 662, kTextNoRank = 645,
                   kTextVisit = 651, kTextVisitQuestion = 652;
constexpr int kSpriteCoins = 42, kSpriteAppeal = 37;
constexpr float kWidth = 600, kMaxHeight = 660;

bool gByCoins = true;
float gScrollOffset = 0.0f;

// One label serves first as the loading or offline note and later as the own-rank line.
// ShowRanking gives it other colours, an outline and another place, which this undoes before the
// next loading text.
void ResetStatus(CUITextLabel* status) {
    status->SetPosition(65, 40);
    status->SetSize(400, 50);
    status->SetColor(104, 41, 3, 255);
    status->ClearEffect();
}
}  // namespace

bool IsRankingByCoins() { return gByCoins; }
float GetRankingScrollOffset() { return gScrollOffset; }
void ResetRankingViewState() {
    gByCoins = true;
    gScrollOffset = 0.0f;
}

void OpenRankingWindow() { (new CRankingWindow())->Show(); }

CRankingWindow::CRankingWindow() : CGameWindow(0) {
    SetTransitionKind(kWindowTransitionVertical);
    SetDeleteOnClose(true);
}

CRankingWindow::~CRankingWindow() { DeleteRows(); }

void CRankingWindow::DeleteRows() {
    for (CUserInfoWidget* row : mRows) delete row;  // each row leaves the list as it goes
    // Emptied together with the deletes, so that HandleEvent cannot match a freed row and a second
    // call, as from the destructor after Release, deletes nothing twice.
    mRows.clear();
    mList.UpdateContentSize();
}

void CRankingWindow::Initialize() {
    const float screenH = static_cast<float>(GetScreenHeight()) - static_cast<float>(GetSafeAreaBottom());
    // On a low screen the window shrinks to the usable height: with 640 units and a bottom inset
    // of 20, h is 620, the panel 490 and the list 480 high.
    const float h = std::min(kMaxHeight, screenH);
    SetupFrame(kTextTitle, true, kCmdClose, kWidth, h);
    SetPosition((static_cast<float>(GetScreenWidth()) - kWidth) / 2, (screenH - h) / 2);

    mPanel.SetImage(111, 20, 20, 20, 20);
    mPanel.SetPosition(20, 80);
    mPanel.SetSize(560, h - 130);
    AddChild(&mPanel);
    mList.SetPosition(34, 85);
    mList.SetSize(530, h - 140);
    AddChild(&mList);

    ResetStatus(&mStatus);
    mStatus.SetAlignment(kAlignCenterMiddle);
    mList.AddChild(&mStatus);

    CGameServer* server = CGameServer::GetInstance();
    // Only an online window gets the toggle button and a request. Offline, mToggle stays null and
    // the stored scroll position goes back to the top.
    if (server && server->IsOnline(false)) {
        mStatus.SetText(GetText(kTextLoading));
        mToggleFace.SetImage(22, 30, 30);
        mToggleFace.SetSize(70, 60);
        mToggle = AddButton(kCmdToggle, &mToggleFace, &mToggleFace, 24, 12);
        mToggle->SetSize(70, 60);
        mToggle->AddChild(&mToggleIcon);
        RequestRanking(gByCoins);
    } else {
        mStatus.SetTextWrapped(GetText(kTextOffline));
        gScrollOffset = 0.0f;
    }
}

void CRankingWindow::Release() {
    // Late replies must not reach a window whose rows and buttons are gone.
    UnsubscribeMessage(this, kChannelGameServer, kMsgRankingLoaded);
    UnsubscribeMessage(this, kChannelGameServer, kMsgSaveDownloaded);
    DeleteRows();
    mToggleIcon.RemoveFromParent();
    mStatus.RemoveFromParent();
    mList.RemoveFromParent();
    mPanel.RemoveFromParent();
    mToggle = nullptr;
    CGameWindow::Release();
}

void CRankingWindow::RequestRanking(bool byCoin) {
    ResetStatus(&mStatus);
    mStatus.SetText(GetText(kTextLoading));
    // The label may sit in the list, from Initialize, or in the window, from ShowRanking, so it
    // leaves its parent before it is added to the list.
    mStatus.RemoveFromParent();
    DeleteRows();
    mList.AddChild(&mStatus);

    // Stored at the request, not at the reply, so the next toggle flips the order last asked for.
    gByCoins = byCoin;
    mToggleIcon.SetImage(byCoin ? kSpriteCoins : kSpriteAppeal);
    // Placed after SetImage because the centring in the 70 by 60 button uses the size of the new
    // icon.
    mToggleIcon.SetPosition((70 - mToggleIcon.GetWidth()) / 2, (60 - mToggleIcon.GetHeight()) / 2 - 4);

    ShowSocialLoading();
    SubscribeMessage(this, kChannelGameServer, kMsgRankingLoaded, 1);
    if (CGameServer* server = CGameServer::GetInstance()) server->RequestRanking(byCoin);
}

void CRankingWindow::ShowRanking(bool byCoin) {
    HideSocialLoading();
    mStatus.RemoveFromParent();
    DeleteRows();
    CGameServer* server = CGameServer::GetInstance();
    if (server) {
        int n = 1;
        for (const SUserEntry& entry : server->GetRanking()) {
            auto* row = new CUserInfoWidget(entry);
            row->SetupRankingRow(kCmdRow, byCoin, n);
            // Rows stand 105 units apart below a margin of 5: the third one lies at 5 + 105 * 2 =
            // 215.
            row->SetPosition(0, 5 + 105.0f * static_cast<float>(n - 1));
            mRows.push_back(row);
            mList.AddChild(row);
            ++n;
        }
    }
    mList.UpdateContentSize();
    // Restored only after the rows are in and the content size is updated, so that there is
    // content to scroll over.
    mList.SetScrollOffset(gScrollOffset);

    mStatus.SetSize(0, 0);
    mStatus.SetColor(254, 242, 222, 255);
    mStatus.SetEffect(1, 1, 1);
    mStatus.SetPosition(300, 630);
    // Rank 0 stands for no position and selects the other text; a missing server is treated the
    // same way.
    const int32_t rank = server ? server->GetOwnRank() : 0;
    mStatus.SetText(rank != 0 ? FormatLocalText(GetText(kTextOwnRank), {rank}).c_str() : GetText(kTextNoRank));
    AddChild(&mStatus);
}

void CRankingWindow::OnVisitDownloaded(bool ok) {
    HideSocialLoading();
    // Only a visit that really began closes the window; after the other results it stays open for
    // another choice. The scroll position is read before Close, while the rows still exist.
    if (VisitDownloadedHotel(ok, mChosen) == EVisitResult::kVisiting) {
        gScrollOffset = mList.GetScrollOffset();
        Close();
    }
}

void CRankingWindow::HandleEvent(SEventMessage* message) {
    switch (message->GetId()) {
        case kCmdClose:
            gScrollOffset = mList.GetScrollOffset();
            Close();
            break;
        case kCmdRow: {
            auto* row = static_cast<CUserInfoWidget*>(message->GetPointer(1));
            if (std::find(mRows.begin(), mRows.end(), row) == mRows.end()) break;  // a row of an older list
            // A copy, because the dialog and the download finish later, when the row may already
            // be deleted.
            mChosen = row->GetEntry();
            ShowConfirmDialog(this, mChosen.name, FormatLocalText(GetText(kTextVisitQuestion), {mChosen.name}).c_str(),
                              GetText(kTextVisit), kCmdVisit);
            break;
        }
        case kCmdVisit:
            ShowSocialLoading();
            SubscribeMessage(this, kChannelGameServer, kMsgSaveDownloaded, 1);
            if (CGameServer* server = CGameServer::GetInstance()) server->DownloadSave(mChosen.userId, false);
            break;
        case kCmdToggle:
            // Read before RequestRanking deletes the rows; ShowRanking applies it to the other
            // order.
            gScrollOffset = mList.GetScrollOffset();
            RequestRanking(!gByCoins);
            break;
        case kMsgRankingLoaded:
            ShowRanking(message->GetInt(1) != 0);
            break;
        case kMsgSaveDownloaded:
            OnVisitDownloaded(message->GetInt(1) != 0);
            break;
        default:
            break;
    }
}
