/*
 * Lists the players followed, the followers or the finds of a search, and starts visits and follow
 * changes from the rows. ShowList clears the rows and asks the server for a follow list; Search
 * sends the request for the two search tabs. Replies come back through HandleEvent, which passes
 * them to the matching result method to build or change the rows. Between a press and its
 * confirmed command, the player is kept in mChosen and the row in mFollowRow. DeleteRows clears
 * mFollowRow, so a rebuilt list cannot leave it dangling.
 */
#include "windows/social/friend_window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "gamedata/player_profile.h"
#include "online/account_file.h"
#include "text/localization.h"
#include "ui/ui_button.h"
#include "windows/shared/message_box.h"
#include "windows/shared/social_calls.h"
#include "windows/shared/text_format.h"
#include "windows/social/hotel_visit.h"
#include "windows/social/user_info_widget.h"
#include "windows/title/user_input_screen.h"

namespace {
constexpr int32_t kCmdClose = 0, kCmdRow = 5, kCmdFollow = 6, kCmdUnfollow = 7, kCmdVisit = 8,
                  kCmdUnfollowConfirmed = 9, kCmdFollowConfirmed = 10, kCmdSearchEntered = 11;
constexpr uint32_t kTextLoading = 578, kTextOwnId = 661, kTextOffline = 598, kTextOfflineSearch = 602,
                   kTextPromptId = 545, kTextPromptName = 796, kTextVisit = 651, kTextVisitQuestion = 652,
                   kTextFollowFull = 555, kTextFollowFullMessage = 556, kTextOk = 11, kTextFollowQuestion = 500,
                   kTextUnfollowTitle = 505, kTextUnfollowQuestion = 608;
constexpr uint32_t kTabTexts[4] = {558, 557, 551, 795};
constexpr float kTabX[4] = {25, 215, 405, 590};
constexpr float kWidth = 860, kHeight = 500;
constexpr uint32_t kTutorialFriends = 4;
// The following list may hold 50 players; the 51st follow is refused.
constexpr size_t kFollowLimit = 51;

CGameServer* Server() { return CGameServer::GetInstance(); }
}  // namespace

// No pointer is kept here: the delete-on-close flag set in the constructor ends the window's life.
void OpenFriendWindow() { (new CFriendWindow())->Show(); }

CFriendWindow::CFriendWindow() : CGameWindow(0) {
    SetTransitionKind(kWindowTransitionVertical);
    SetDeleteOnClose(true);
}

CFriendWindow::~CFriendWindow() { DeleteRows(); }

// The rows are heap objects owned by mRows, and mFollowRow points to one of them, so both are
// cleared together. On an empty list this does no harm, which lets Release and the destructor both
// call it.
void CFriendWindow::DeleteRows() {
    for (CUserInfoWidget* row : mRows) delete row;
    mRows.clear();
    mFollowRow = nullptr;
    mList.UpdateContentSize();
}

// The pointer is compared, not read, until it is found in mRows, so a press from a row deleted
// meanwhile gives nullptr.
CUserInfoWidget* CFriendWindow::RowOf(const SEventMessage* message) const {
    auto* row = static_cast<CUserInfoWidget*>(message->GetPointer(1));
    return std::find(mRows.begin(), mRows.end(), row) == mRows.end() ? nullptr : row;
}

void CFriendWindow::Initialize() {
    // The safe area at the bottom is left out before centring: at a height of 720 with 20
    // reserved, y is (700 - 500) / 2 = 100.
    const float screenH = static_cast<float>(GetScreenHeight()) - static_cast<float>(GetSafeAreaBottom());
    SetSize(kWidth, kHeight);
    SetPosition((static_cast<float>(GetScreenWidth()) - kWidth) / 2, (screenH - kHeight) / 2);
    AddFrame(96, 24, 24, 24, 24);
    AddCloseButton(kCmdClose, 795, 15);

    mList.SetPosition(100, 90);
    mList.SetSize(660, 360);
    mPanel.SetImage(132, 15, 15, 15, 15);
    mPanel.SetSize(810, 400);
    mPanel.SetPosition(25, 80);
    mPanel.SetColor(253 / 255.0f, 226 / 255.0f, 180 / 255.0f, 1.0f);
    mTabFace.SetImage(102, 14, 14);
    mTabFace.SetSize(180, 63);
    mTabFaceSelected.SetImage(103, 14, 14);
    mTabFaceSelected.SetSize(180, 80);
    for (int i = 0; i < 4; ++i) {
        mTabLabels[i].SetFont(3);
        mTabLabels[i].SetColor(117, 76, 36, 255);
        mTabLabels[i].SetAlignment(kAlignCenterMiddle);
        mTabLabels[i].SetPosition(90, 25);
        mTabLabels[i].SetText(GetText(kTabTexts[i]));
        // Ids 1 to 4 are the tab presses in HandleEvent; a fifth tab numbered this way would clash
        // with kCmdRow, which is 5.
        mTabs[i] = AddButton(i + 1, &mTabFace, &mTabFace, kTabX[i], 35);
        mTabs[i]->AddChild(&mTabLabels[i]);
    }
    mStatus.SetAlignment(kAlignCenterMiddle);
    mStatus.SetFont(2);
    mStatus.SetColor(117, 76, 36, 255);
    mStatus.SetText(GetText(kTextLoading));
    mStatus.SetPosition(430, 280);
    mOwnId.SetColor(117, 76, 36, 255);
    mOwnId.SetFont(13);
    mOwnId.SetAlignment(kAlignCenterMiddle);
    mOwnId.SetPosition(430, 465);
    const std::string id = FormatLocalText("%d", {GetAccountUserId()});
    mOwnId.SetText(FormatLocalText(GetText(kTextOwnId), {id.c_str()}).c_str());
    mTab = 0;
    // Called last, since ShowList stops at the first tab button that is null.
    ShowList(0);
}

void CFriendWindow::Release() {
    // These are the messages that ShowList, Search and HandleEvent subscribe to; one added there
    // belongs here too, or it could reach the window after Release.
    for (uint32_t id : {kMsgFollowListLoaded, kMsgSearchDone, kMsgFollowDone, kMsgUnfollowDone, kMsgSaveDownloaded})
        UnsubscribeMessage(this, kChannelGameServer, id);
    DeleteRows();
    // The widgets that are members leave their parents before the base class releases the window;
    // the pointer goes before the list that may hold it.
    for (CUITextLabel& label : mTabLabels) label.RemoveFromParent();
    mStatus.RemoveFromParent();
    mOwnId.RemoveFromParent();
    mPointer.RemoveFromParent();
    mList.RemoveFromParent();
    mPanel.RemoveFromParent();
    // The null pointers make a later ShowList return before it adds anything.
    for (CUIButton*& tab : mTabs) tab = nullptr;
    CGameWindow::Release();
}

// Detaches the widgets and adds them again, because the order of adding decides what lies on top.
// The chosen tab, 80 high at y 25, ends at 105 and the panel added after it starts at 80, so the
// panel covers its lower edge.
void CFriendWindow::ShowList(int tab) {
    if (tab < 0 || tab > 3) return;
    mPreviousTab = mTab;
    mTab = tab;
    mPanel.RemoveFromParent();
    mPointer.RemoveFromParent();
    mList.RemoveFromParent();
    mStatus.RemoveFromParent();
    mOwnId.RemoveFromParent();
    for (int i = 0; i < 4; ++i) {
        if (!mTabs[i]) return;
        mTabs[i]->RemoveFromParent();
        mTabs[i]->SetPosition(kTabX[i], 35);
    }
    DeleteRows();
    for (int i = 0; i < 4; ++i) {
        const bool chosen = i == tab;
        mTabLabels[i].SetFont(chosen ? 3 : 4);
        if (chosen)
            mTabLabels[i].SetColor(117, 76, 36, 255);
        else
            mTabLabels[i].SetColor(255, 227, 157, 255);
        CUIWidget* face = chosen ? &mTabFaceSelected : &mTabFace;
        mTabs[i]->SetImages(face, face);
        mTabs[i]->SetSize(face->GetWidth(), face->GetHeight());
        if (chosen) mTabs[i]->SetPosition(kTabX[i], 25);
        if (!chosen) AddChild(mTabs[i]);
    }
    AddChild(mTabs[tab]);  // over its neighbours
    AddChild(&mPanel);
    AddChild(&mList);
    AddChild(&mOwnId);
    // The search tabs stay empty here: Search calls this first and then sends its own request.
    if (tab <= kFriendTabFollowers) {
        AddChild(&mStatus);
        ShowSocialLoading();
        SubscribeMessage(this, kChannelGameServer, kMsgFollowListLoaded, 1);
        if (CGameServer* server = Server()) server->RequestFollowList(tab == kFriendTabFollowing);
    }
}

void CFriendWindow::AddFriendRow(const SUserEntry& entry, float y) {
    auto* row = new CUserInfoWidget(entry);
    CGameServer* server = Server();
    const bool following = server && server->IsFollowing(entry.userId);
    // The row's button sends the opposite of the present state, so followers and search hits who
    // are already followed offer unfollow.
    row->SetupFriendRow(kCmdRow, following ? kCmdUnfollow : kCmdFollow, following, false);
    row->SetPosition(0, y);
    mRows.push_back(row);
    mList.AddChild(row);
}

void CFriendWindow::OnFollowList(bool ok) {
    HideSocialLoading();
    mStatus.RemoveFromParent();
    DeleteRows();
    // The empty entry has user id 0, which kCmdVisit takes as the sample hotel. This row is added
    // even when the request failed.
    auto* sample = new CUserInfoWidget(SUserEntry{});
    sample->SetupSampleHotelRow(kCmdRow);
    sample->SetPosition(0, 5);
    mRows.push_back(sample);
    mList.AddChild(sample);
    if (GetTutorialStep() == kTutorialFriends) {
        mPointer.SetPointer(0, 250, 55);
        mList.AddChild(&mPointer);
    }
    CGameServer* server = Server();
    // mTab is checked again because a search tab may have been opened since the request.
    if (ok && server && mTab <= kFriendTabFollowers) {
        const auto& list = mTab == kFriendTabFollowing ? server->GetFollowing() : server->GetFollowers();
        // The sample row sits at 5 and rows are 100 apart, so the players start at 105, then 205
        // and so on.
        float y = 105;
        for (const SUserEntry& entry : list) {
            AddFriendRow(entry, y);
            y += 100;
        }
    }
    mList.UpdateContentSize();
}

void CFriendWindow::Search() {
    if (mEntry[0] == '\0') return;
    const uint32_t id = static_cast<uint32_t>(std::strtoul(mEntry, nullptr, 10));
    // strtoul gives 0 for text without a leading number, and 0 is the sample hotel's id, not a
    // player's; 12ab searches for 12.
    if (mSearchById && id == 0) return;
    // Comes before the request, since it empties the list that OnSearchResult fills.
    ShowList(mSearchById ? kFriendTabSearchId : kFriendTabSearchName);
    ShowSocialLoading();
    SubscribeMessage(this, kChannelGameServer, kMsgSearchDone, 1);
    CGameServer* server = Server();
    if (!server) return;
    if (mSearchById)
        server->SearchUserById(id);
    else
        server->SearchUserByName(mEntry);
}

void CFriendWindow::OnSearchResult(bool ok) {
    HideSocialLoading();
    CGameServer* server = Server();
    if (!ok || !server) return;
    DeleteRows();
    float y = 5;
    for (const SUserEntry& entry : server->GetSearchResults()) {
        AddFriendRow(entry, y);
        y += 100;
    }
    mList.UpdateContentSize();
}

// The row is changed in place, without a reload. mFollowRow is null if the list was rebuilt while
// the request ran.
void CFriendWindow::OnFollowResult(bool ok) {
    HideSocialLoading();
    if (ok && mFollowRow) mFollowRow->SetFollowButton(true, kCmdUnfollow);
}

void CFriendWindow::OnUnfollowResult(bool ok) {
    HideSocialLoading();
    if (!ok) return;
    // On the following tab the player no longer belongs, so the list is loaded again; elsewhere
    // the row stays and just its button changes.
    if (mTab == kFriendTabFollowing)
        ShowList(kFriendTabFollowing);
    else if (mFollowRow)
        mFollowRow->SetFollowButton(false, kCmdFollow);
}

void CFriendWindow::OnVisitDownloaded(bool ok) {
    HideSocialLoading();
    // Closes on kVisiting alone; after a failed visit the list stays open.
    if (VisitDownloadedHotel(ok, mChosen) == EVisitResult::kVisiting) Close();
}

void CFriendWindow::HandleEvent(SEventMessage* message) {
    CGameServer* server = Server();
    const uint32_t id = message->GetId();
    switch (id) {
        case kCmdClose:
            Close();
            break;
        case 1:
            ShowList(kFriendTabFollowing);
            break;
        case 2:
            // During tutorial step 4 the other tabs are ignored, which keeps the pointer on the
            // sample row in view.
            if (GetTutorialStep() != kTutorialFriends) ShowList(kFriendTabFollowers);
            break;
        case 3:
        case 4:
            if (GetTutorialStep() == kTutorialFriends) break;
            if (!server || !server->IsOnline(false)) {
                ShowConfirmDialog(nullptr, GetText(kTextOffline), GetText(kTextOfflineSearch), nullptr, -1);
                break;
            }
            mSearchById = id == 3 ? 1 : 0;
            // Cleared so that text from the last search does not come back. The buffer is a member
            // because Search reads it later, when kCmdSearchEntered arrives.
            std::memset(mEntry, 0, sizeof mEntry);
            OpenUserInputScreen(mSearchById ? kTextPromptId : kTextPromptName, mEntry, sizeof mEntry, this,
                                kCmdSearchEntered, mSearchById != 0, false);
            break;
        case kCmdRow:
            if (CUserInfoWidget* row = RowOf(message)) {
                // A copy, because the row may be deleted while the dialog is open.
                mChosen = row->GetEntry();
                ShowConfirmDialog(this, mChosen.name,
                                  FormatLocalText(GetText(kTextVisitQuestion), {mChosen.name}).c_str(),
                                  GetText(kTextVisit), kCmdVisit);
            }
            break;
        case kCmdFollow:
            if (CUserInfoWidget* row = RowOf(message)) {
                mChosen = row->GetEntry();
                if (!server || server->IsFollowing(mChosen.userId)) break;
                if (server->GetFollowing().size() >= kFollowLimit) {
                    ShowConfirmDialog(nullptr, GetText(kTextFollowFull), GetText(kTextFollowFullMessage), nullptr, -1);
                    break;
                }
                mFollowRow = row;
                ShowConfirmDialog(this, mChosen.name,
                                  FormatLocalText(GetText(kTextFollowQuestion), {mChosen.name}).c_str(),
                                  GetText(kTextOk), kCmdFollowConfirmed);
            }
            break;
        case kCmdUnfollow:
            if (CUserInfoWidget* row = RowOf(message)) {
                mChosen = row->GetEntry();
                if (!server || !server->IsFollowing(mChosen.userId)) break;
                mFollowRow = row;
                ShowChoiceDialog(this, GetText(kTextUnfollowTitle),
                                 FormatLocalText(GetText(kTextUnfollowQuestion), {mChosen.name}).c_str(),
                                 GetText(kTextOk), kCmdUnfollowConfirmed, nullptr, -1);
            }
            break;
        case kCmdVisit:
            // Id 0 needs no download: the sample hotel is read from the game's own resources at
            // once.
            if (mChosen.userId != 0) {
                ShowSocialLoading();
                // Subscribed before the request goes out, so that the reply finds a listener.
                SubscribeMessage(this, kChannelGameServer, kMsgSaveDownloaded, 1);
                if (server) server->DownloadSave(mChosen.userId, false);
            } else if (VisitSampleHotel(mChosen) == EVisitResult::kVisiting) {
                Close();
            }
            break;
        case kCmdUnfollowConfirmed:
            // Checked again because the dialog was open meanwhile: the list may have been rebuilt,
            // which clears mFollowRow, or the follow state may have changed.
            if (mFollowRow && mChosen.userId != 0 && server && server->IsFollowing(mChosen.userId)) {
                ShowSocialLoading();
                SubscribeMessage(this, kChannelGameServer, kMsgUnfollowDone, 1);
                server->Unfollow(mChosen.userId);
            }
            break;
        case kCmdFollowConfirmed:
            if (mFollowRow && mChosen.userId != 0 && server && !server->IsFollowing(mChosen.userId)) {
                ShowSocialLoading();
                SubscribeMessage(this, kChannelGameServer, kMsgFollowDone, 1);
                server->Follow(mChosen.userId);
            }
            break;
        case kCmdSearchEntered:
            Search();
            break;
        case kMsgSaveDownloaded:
            OnVisitDownloaded(message->GetInt(1) != 0);
            break;
        case kMsgSearchDone:
            OnSearchResult(message->GetInt(1) != 0);
            break;
        case kMsgFollowListLoaded:
            OnFollowList(message->GetInt(1) != 0);
            break;
        case kMsgFollowDone:
            OnFollowResult(message->GetInt(1) != 0);
            break;
        case kMsgUnfollowDone:
            OnUnfollowResult(message->GetInt(1) != 0);
            break;
        default:
            break;
    }
}
