/*
 * Sends a tour to a partner for a chosen length, then shows its countdown and offers an early
 * finish for diamonds. The partner list starts with the sample partner, and followed players are
 * added when the server's reply is good. Once both a partner and a length are chosen, the send
 * button is enabled. A sample tour starts at once, while a tour to a player waits for the server's
 * answer before it is recorded. While a tour is active the choices are locked and the send button
 * serves to finish it.
 */
#include "windows/social/tour_info_window.h"

#include <algorithm>
#include <cstdlib>

#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "gamedata/player_profile.h"
#include "gamedata/save_file.h"
#include "gamedata/tour_record.h"
#include "online/game_server.h"
#include "text/localization.h"
#include "ui/ui_button.h"
#include "windows/shared/message_box.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/social_calls.h"
#include "windows/shared/text_format.h"
#include "windows/social/user_info_widget.h"

namespace {
// The values 0 to 3 are taken: each duration button sends its own index as its command, so the
// named commands start at 4.
constexpr int32_t kCmdClose = 4, kCmdPartner = 5, kCmdSamplePartner = 6, kCmdSend = 7, kCmdFinishConfirmed = 8,
                  kCmdShop = 9;
// This table and kDurationTexts are read with the same index and must keep the same order; the
// last entry pairs 12 hours with text 495.
constexpr uint32_t kHours[kTourDurationCount] = {2, 4, 8, 12};
constexpr uint32_t kDurationTexts[kTourDurationCount] = {496, 497, 498, 495};
constexpr uint32_t kTextTitle = 637, kTextLength = 639, kTextPartner = 638, kTextChoose = 506, kTextFinish = 623,
                   kTextFinishTitle = 624, kTextFinishQuestion = 625;
constexpr uint32_t kTutorialTour = 5;
constexpr int kDurationSprite = 21, kDurationSelectedSprite = 23, kSendSprite = 22;
constexpr float kSendWidth = 203, kSendHeight = 97;
}  // namespace

uint32_t TourHoursOfDuration(uint32_t index) { return index < kTourDurationCount ? kHours[index] : 0; }

uint32_t TourDurationOfHours(uint32_t hours) {
    for (uint32_t i = 0; i < kTourDurationCount; ++i)
        if (kHours[i] == hours) return i;
    // The value 255 lies above each valid index, so callers can test the result with index <
    // kTourDurationCount: 8 hours gives 2, while 6 hours gives 255 and fails the test.
    return kNoTourDuration;
}

void OpenTourInfoWindow() { (new CTourInfoWindow())->Show(); }

CTourInfoWindow::CTourInfoWindow() : CGameWindow(0) {
    SetTransitionKind(kWindowTransitionVertical);
    SetDeleteOnClose(true);
}

CTourInfoWindow::~CTourInfoWindow() { DeleteRows(); }

void CTourInfoWindow::DeleteRows() {
    for (CUserInfoWidget* row : mRows) delete row;
    mRows.clear();
    // mPartner points at one of the deleted rows, so it must go with them. A rebuilt list
    // therefore starts without a chosen partner, while the chosen duration is kept.
    mPartner = nullptr;
    mList.UpdateContentSize();
}

// The pointer from the message is only compared, not followed, until it is found among the present
// rows. A row that is already gone gives null, which SelectPartner ignores.
CUserInfoWidget* CTourInfoWindow::RowOf(const SEventMessage* message) const {
    auto* row = static_cast<CUserInfoWidget*>(message->GetPointer(1));
    return std::find(mRows.begin(), mRows.end(), row) == mRows.end() ? nullptr : row;
}

void CTourInfoWindow::Initialize() {
    SetupFrame(kTextTitle, true, kCmdClose, 900, 560);
    const float screenH = static_cast<float>(GetScreenHeight()) - static_cast<float>(GetSafeAreaBottom());
    SetPosition((static_cast<float>(GetScreenWidth()) - 900) / 2, (screenH - 560) / 2);
    mRightPanel.SetImage(111, 20, 20, 20, 20);
    mRightPanel.SetPosition(590, 80);
    mRightPanel.SetSize(290, 250);
    AddChild(&mRightPanel);
    mLeftPanel.SetImage(111, 20, 20, 20, 20);
    mLeftPanel.SetPosition(20, 80);
    mLeftPanel.SetSize(560, 465);
    AddChild(&mLeftPanel);
    mLengthLabel.SetPosition(735, 105);
    mLengthLabel.SetAlignment(kAlignCenterMiddle);
    mLengthLabel.SetColor(104, 41, 3, 255);
    mLengthLabel.SetText(GetText(kTextLength));
    AddChild(&mLengthLabel);
    // Wrapped inside the right panel, above the send button.
    mPartnerLabel.SetPosition(610, 250);
    mPartnerLabel.SetSize(250, 80);
    mPartnerLabel.SetColor(0, 0, 0, 255);
    mPartnerLabel.SetTextWrapped(GetText(kTextPartner));
    AddChild(&mPartnerLabel);

    mDurationFace.SetImage(kDurationSprite);
    mDurationFace.SetSize(120, 49);
    mDurationSelected.SetImage(kDurationSelectedSprite);
    mDurationSelected.SetSize(120, 49);
    for (uint32_t i = 0; i < kTourDurationCount; ++i) {
        // Two columns and two rows: index 3 lands at x = 610 + 130 = 740 and y = 130 + 60 = 190.
        // All four buttons share one face image, so a selection swaps the image of a button
        // instead of changing the face.
        mDurations[i] = AddButton(static_cast<int32_t>(i), &mDurationFace, &mDurationFace,
                                  610 + 130.0f * static_cast<float>(i % 2), 130 + 60.0f * static_cast<float>(i / 2));
        mDurations[i]->SetSize(120, 49);
        mDurationLabels[i].SetAlignment(kAlignCenterMiddle);
        mDurationLabels[i].SetPosition(60, 20);
        mDurationLabels[i].SetColor(255, 255, 255, 200);
        mDurationLabels[i].SetText(GetText(kDurationTexts[i]));
        mDurations[i]->AddChild(&mDurationLabels[i]);
    }
    mList.SetPosition(34, 85);
    mList.SetSize(530, 455);
    AddChild(&mList);

    // The face of the large shared text button, so that the countdown stands on its middle.
    mSendFace.SetImage(kSendSprite);
    mSendFace.SetSize(kSendWidth, kSendHeight);
    mSend = AddButton(kCmdSend, &mSendFace, &mSendFace, 641, 396.5f);
    mSendLabel.SetAlignment(kAlignCenterMiddle);
    mSendLabel.SetPosition(101, 40);
    mSend->AddChild(&mSendLabel);

    // With a tour under way the window only reports: the durations are disabled and the running
    // one is highlighted, so 8 hours marks index 2. Without one, the send button stays disabled
    // until both choices are made.
    if (IsTourActive()) {
        for (CUIButton* button : mDurations) button->SetEnabled(false);
        const uint32_t running = TourDurationOfHours(GetTourHours());
        if (running < kTourDurationCount) {
            mDurations[running]->SetImages(&mDurationSelected, &mDurationSelected);
            mDurationLabels[running].SetAlpha(1.0f);
        }
        ShowCountdown();
    } else {
        mSendLabel.SetText(GetText(kTextChoose));
        mSend->SetEnabled(false);
    }

    CGameServer* server = CGameServer::GetInstance();
    if (!server || !server->IsOnline(false)) {
        // Offline there is no list to wait for, so the sample partner is shown right away.
        BuildPartnerList(false);
    } else {
        ShowSocialLoading();
        SubscribeMessage(this, kChannelGameServer, kMsgFollowListLoaded, 1);
        server->RequestFollowList(true);
    }
}

void CTourInfoWindow::Release() {
    UnsubscribeMessage(this, kChannelGameServer, kMsgFollowListLoaded);
    UnsubscribeMessage(this, kChannelGameServer, kMsgTourSent);
    // The pointer can hang in the list or in the window itself, so it is detached first, before
    // either is taken apart.
    mPointer.RemoveFromParent();
    DeleteRows();
    for (CUITextLabel& label : mDurationLabels) label.RemoveFromParent();
    // The buttons came from AddButton and are not deleted here; only the pointers are cleared,
    // which the null checks in the selection methods rely on.
    for (CUIButton*& button : mDurations) button = nullptr;
    mSendLabel.RemoveFromParent();
    mSend = nullptr;
    mRightPanel.RemoveFromParent();
    mLeftPanel.RemoveFromParent();
    mLengthLabel.RemoveFromParent();
    mPartnerLabel.RemoveFromParent();
    mList.RemoveFromParent();
    CGameWindow::Release();
}

void CTourInfoWindow::Update(float dt) {
    CGameWindow::Update(dt);
    // Runs every frame, but ShowCountdown sets the text only when the second has changed.
    ShowCountdown();
}

void CTourInfoWindow::ShowCountdown() {
    if (!IsTourActive()) return;
    const uint32_t s = GetTourSecondsLeft();
    // mShownSeconds starts at the largest 32-bit value, so the first real count differs from it
    // and is drawn, even when it is 0.
    if (s == mShownSeconds) return;
    mShownSeconds = s;
    // For 3725 seconds this gives 1 hour, 125 / 60 = 2 minutes and 5 seconds, shown as 01:02:05.
    mSendLabel.SetText(FormatLocalText("%02d:%02d:%02d", {s / 3600, s % 3600 / 60, s % 60}).c_str());
}

void CTourInfoWindow::SelectDuration(uint32_t index) {
    if (index >= kTourDurationCount || !mDurations[index]) return;
    if (index != 0 && GetTutorialStep() == kTutorialTour) return;  // the tutorial tour is the 2-hour one
    if (IsTourActive()) return;
    // The former choice is reset before the new one is marked, so choosing the same duration again
    // leaves it highlighted. The alpha of 200 / 255 is the one Initialize gives to unselected
    // labels.
    if (mDuration < kTourDurationCount) {
        mDurations[mDuration]->SetImages(&mDurationFace, &mDurationFace);
        mDurationLabels[mDuration].SetAlpha(200 / 255.0f);
    }
    mDuration = index;
    mDurations[index]->SetImages(&mDurationSelected, &mDurationSelected);
    mDurationLabels[index].SetAlpha(1.0f);
    // Partner and duration may be chosen in either order; SelectPartner holds the matching check,
    // and whichever choice comes second enables the button.
    if (mPartner && mSend) mSend->SetEnabled(true);
    PlacePointer();
}

void CTourInfoWindow::PlacePointer() {
    // Removed first in every case, since the next place may have another parent and outside the
    // tutorial step no pointer should remain.
    mPointer.RemoveFromParent();
    if (GetTutorialStep() != kTutorialTour || IsTourActive()) return;
    if (!mPartner) {
        // Added to the list, so that the position is relative to the rows and the pointer belongs
        // to the sample row at its top. The later places are relative to the window.
        mPointer.SetPointer(0, 250, 55);
        mList.AddChild(&mPointer);
        return;
    }
    if (mDuration < kTourDurationCount && mSend) {
        mPointer.SetPointer(0, 820, mSend->GetY() + 45);
    } else {
        mPointer.SetPointer(0, 710, 155);
    }
    AddChild(&mPointer);
}

void CTourInfoWindow::SelectPartner(CUserInfoWidget* row) {
    // Null comes from RowOf for a row that no longer exists. During a tour the marked row is the
    // running target and must not change.
    if (!row || IsTourActive()) return;
    if (mPartner) mPartner->SetSelected(false);
    mPartner = row;
    mPartner->SetSelected(true);
    if (mDuration < kTourDurationCount && mSend) mSend->SetEnabled(true);
}

// Reached from the server's reply or directly when offline. A failed reply still leaves a usable
// list with the sample partner in it.
void CTourInfoWindow::BuildPartnerList(bool ok) {
    HideSocialLoading();
    mPointer.RemoveFromParent();
    DeleteRows();
    auto* sample = new CUserInfoWidget(SUserEntry{});
    sample->SetupSamplePartnerRow(kCmdSamplePartner);
    sample->SetPosition(0, 5);
    mRows.push_back(sample);
    mList.AddChild(sample);
    CGameServer* server = CGameServer::GetInstance();
    if (ok && server) {
        // The sample row starts at 5 and rows are 105 apart, so the first player stands at 110 and
        // the second at 215.
        float y = 110;
        for (const SUserEntry& entry : server->GetFollowing()) {
            auto* row = new CUserInfoWidget(entry);
            row->SetupPartnerRow(kCmdPartner);
            row->SetPosition(0, y);
            mRows.push_back(row);
            mList.AddChild(row);
            y += 105;
        }
    }
    mList.UpdateContentSize();
    PlacePointer();
    if (!IsTourActive()) return;
    const char* targetText = GetTourTargetId();
    // A missing or empty target gives 0, the id by which Send recognises the sample partner, so a
    // running sample tour marks that row.
    const uint32_t target =
        targetText && targetText[0] ? static_cast<uint32_t>(std::strtoul(targetText, nullptr, 10)) : 0;
    for (CUserInfoWidget* row : mRows) {
        // Done before the id check, so that every row is locked and not just the target.
        row->DisableButtons();
        if (row->GetEntry().userId != target) continue;
        row->SetSelected(true);
        if (IsTourSuccess()) row->ShowToured();
    }
}

void CTourInfoWindow::Send() {
    if (!mPartner || mDuration >= kTourDurationCount || IsTourActive()) return;
    ShowSocialLoading();
    // The sample partner needs no server, so the tour starts at once; StartTourWithPartner also
    // hides the loading sign shown just above.
    if (mPartner->GetEntry().userId == 0) {
        StartTourWithPartner(true);
        return;
    }
    SubscribeMessage(this, kChannelGameServer, kMsgTourSent, 1);
    if (CGameServer* server = CGameServer::GetInstance())
        server->SendTour(mPartner->GetEntry().userId, TourHoursOfDuration(mDuration));
}

void CTourInfoWindow::StartTourWithPartner(bool ok) {
    HideSocialLoading();
    // Checked again because the server's reply comes later: by then the list may have been
    // rebuilt, which clears mPartner, or a tour may already be active.
    if (!ok || !mPartner || mDuration >= kTourDurationCount || IsTourActive()) return;
    // A reference into the row, so it must be used before Close, which can lead to the rows being
    // deleted.
    const SUserEntry& partner = mPartner->GetEntry();
    // Level and avatar are stored in one byte and are clamped first: level 300 becomes 255, where
    // a bare cast would wrap it to 44.
    StartTour(partner.userId, partner.name, static_cast<uint8_t>(std::clamp(partner.level, 0, 255)),
              static_cast<uint8_t>(TourHoursOfDuration(mDuration)),
              static_cast<uint8_t>(std::clamp(partner.avatar, 0, 255)));
    SaveGame(false);
    Close();
    // Uses no member of the window, because Close has already been called on an object set to be
    // deleted on closing.
    if (GetTutorialStep() == kTutorialTour) AdvanceTutorialStep();
}

void CTourInfoWindow::AskToFinish() {
    const uint32_t cost = GetTourFinishCost();
    ShowConfirmDialog(this, GetText(kTextFinishTitle), FormatLocalText(GetText(kTextFinishQuestion), {cost}).c_str(),
                      GetText(kTextFinish), kCmdFinishConfirmed);
}

void CTourInfoWindow::Finish() {
    // The dialog may have stood open until the time ran out; then there is nothing left to shorten
    // and no diamonds are asked for.
    if (!IsTourActive() || GetTourSecondsLeft() == 0) return;
    // The cost is read afresh instead of being taken from the question, so the check uses the
    // value valid now.
    if (GetDiamonds() < GetTourFinishCost()) {
        OfferDiamondShop(this, kCmdShop);
        return;
    }
    if (FinishTourWithDiamonds()) Close();
}

void CTourInfoWindow::HandleEvent(SEventMessage* message) {
    const uint32_t id = message->GetId();
    switch (id) {
        case 0:
        case 1:
        case 2:
        case 3:
            SelectDuration(id);
            break;
        case kCmdClose:
            Close();
            break;
        case kCmdPartner:
            // In the tutorial step only the sample partner can be chosen, so taps on followed
            // players are dropped.
            if (GetTutorialStep() == kTutorialTour) break;
            SelectPartner(RowOf(message));
            break;
        case kCmdSamplePartner:
            SelectPartner(RowOf(message));
            // SelectPartner does not move the pointer itself, unlike SelectDuration, so the
            // tutorial hint is moved on here.
            PlacePointer();
            break;
        case kCmdSend:
            // One button, three meanings: without a tour it sends, during one it asks about an
            // early finish, and at zero seconds it just closes the window.
            if (!IsTourActive())
                Send();
            else if (GetTourSecondsLeft() > 0)
                AskToFinish();
            else
                Close();
            break;
        case kCmdFinishConfirmed:
            Finish();
            break;
        case kCmdShop:
            OpenDiamondShop();
            break;
        case kMsgFollowListLoaded:
            BuildPartnerList(message->GetInt(1) != 0);
            break;
        case kMsgTourSent:
            StartTourWithPartner(message->GetInt(1) != 0);
            break;
        default:
            break;
    }
}
