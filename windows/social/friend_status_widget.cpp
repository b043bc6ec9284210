/*
 * Shows who owns the visited hotel and lets the player follow or unfollow them. Layout builds the
 * card from member widgets; SetUser fills it and hides the follow button. Update brings the button
 * back once the server is online and the following list is loaded, which PrefetchFollowing can
 * start. A press goes through a dialog back to HandleEvent, then to the server, whose reply
 * arrives as another event. User id 0 stands for the sample hotel, which cannot be followed.
 */
#include "windows/social/friend_status_widget.h"

#include <cstring>

#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "engine/utf8.h"
#include "online/account_file.h"
#include "text/localization.h"
#include "windows/shared/message_box.h"
#include "windows/shared/social_calls.h"
#include "windows/shared/text_format.h"

namespace {
constexpr uint32_t kCardFont = 9;
constexpr float kNameWidth = 100;
constexpr int32_t kCmdFollow = 0, kCmdConfirmed = 1;
constexpr uint32_t kTextHint = 522, kTextFollow = 555, kTextFollowing = 644, kTextFollowFullMessage = 556, kTextOk = 11,
                   kTextFollowQuestion = 500, kTextUnfollowTitle = 505, kTextUnfollowQuestion = 608;
constexpr size_t kFollowLimit = 51;

CGameServer* Server() { return CGameServer::GetInstance(); }

float CardFontWidth(uint32_t c) {
    float w = 0, h = 0;
    // GetCharSize takes a 16-bit code, so a character above 0xFFFF counts as width 0.
    if (c <= 0xFFFF) GetCharSize(static_cast<uint16_t>(c), kCardFont, &w, &h);
    return w;
}
}  // namespace

// At 30 units a character the loop stops after four, at 120, and a dot is added; at 25 it stops at
// exactly 100 and adds none.
void ShortenCardName(const char* name, char* out, size_t outSize, CharWidthFn measure) {
    if (!measure) measure = CardFontWidth;
    if (!out || outSize == 0) return;
    out[0] = '\0';
    if (!name) return;
    float width = 0;
    int position = 0;
    while (name[position] != '\0' && width < kNameWidth) {
        const int before = position;
        const uint32_t c = Utf8Decode(name, &position);
        // A decoder that does not move on would keep this loop running without end.
        if (position <= before) break;
        width += measure(c);
    }
    size_t kept = static_cast<size_t>(position);
    const bool dot = width > kNameWidth;
    // Room is left for the NUL and for the dot if there is one: 80 bytes with a dot in a buffer of
    // 72 are cut to 70.
    if (kept + (dot ? 1 : 0) >= outSize) kept = outSize - 1 - (dot ? 1 : 0);
    std::memcpy(out, name, kept);
    if (dot) out[kept++] = '.';
    out[kept] = '\0';
}

CFriendStatusWidget::CFriendStatusWidget(CUIWindow* mainWindow) : CUIWindow(0), mMainWindow(mainWindow) {
    SetDeleteOnClose(false);
}

CFriendStatusWidget::~CFriendStatusWidget() { RemoveAll(); }

void CFriendStatusWidget::Layout() {
    SetSize(256, 115);
    mCard.SetImage(107, 24, 24, 24, 24);
    mCard.SetSize(256, 115);
    AddChild(&mCard);
    mAvatarFrame.SetImage(109, 18, 18, 18, 18);
    mAvatarFrame.SetPosition(9, 14);
    mAvatarFrame.SetSize(70, 70);
    AddChild(&mAvatarFrame);
    mAvatar.SetPosition(14, 19);
    AddChild(&mAvatar);
    mLevelLabel.SetFont(kCardFont);
    mLevelLabel.SetAlignment(kAlignCenterMiddle);
    mLevelLabel.SetEffect(1, 1, 2);
    mLevelLabel.SetPosition(44, 91);
    AddChild(&mLevelLabel);
    mNamePanel.SetImage(109, 18, 18, 18, 18);
    mNamePanel.SetPosition(83, 14);
    mNamePanel.SetSize(160, 70);
    AddChild(&mNamePanel);
    mNamePlate.SetImage(104, 15, 15);
    mNamePlate.SetColor(1, 1, 1, 0.5f);
    mNamePlate.SetPosition(92, 34);
    mNamePlate.SetSize(140, 30);
    AddChild(&mNamePlate);
    mNameLabel.SetFont(kCardFont);
    mNameLabel.SetSize(140, 30);
    mNameLabel.SetAlignment(kAlignCenter | 8);
    mNameLabel.SetEffect(1, 1, 2);
    mNameLabel.SetPosition(97, 34);
    AddChild(&mNameLabel);

    mHint.SetFont(4);
    mHint.SetEffect(1, 2, 3);
    mHint.SetAlignment(kAlignCenterMiddle);
    mHint.SetText(GetText(kTextHint));
    mHint.SetVisible(false);
    mHint.SetPosition(static_cast<float>(GetScreenWidth()) / 2, static_cast<float>(GetScreenHeight()) / 4);
    AddChild(&mHint);

    mFollowFace.SetImage(23, 32, 32);
    mFollowFace.SetSize(150, 50);
    mFollowButton.SetImages(&mFollowFace, &mFollowFace);
    mFollowButton.SetSize(150, 50);
    mFollowButton.SetPosition(10, 125);
    mFollowCaption.SetAlignment(kAlignCenterMiddle);
    mFollowCaption.SetEffect(1, 1, 2);
    mFollowCaption.SetPosition(75, 22);
    mFollowCaption.SetText(GetText(kTextFollow));
    mFollowButton.AddChild(&mFollowCaption);
    mFollowButton.SetVisible(false);
    AddChild(&mFollowButton);
    // Fills the labels from the current mUser, so a user set before Layout is not lost; with none
    // set, the zeroed entry shows as the sample hotel.
    SetUser(mUser);
}

void CFriendStatusWidget::SetUser(const SUserEntry& entry) {
    mUser = entry;
    // Ended here because ShortenCardName and the dialogs read the name up to its NUL.
    mUser.name[sizeof mUser.name - 1] = '\0';
    ShortenCardName(mUser.name, mShortName, sizeof mShortName);
    mNameLabel.SetText(mShortName);
    mLevelLabel.SetText(FormatLocalText("Lv. %d", {mUser.level}).c_str());
    mAvatar.SetAvatar(static_cast<uint32_t>(mUser.avatar));
    // Id 0 is tested by itself so that the hint shows on the sample hotel even when the account id
    // is 0 too.
    mHint.SetVisible(mUser.userId == 0 || mUser.userId != GetAccountUserId());
    // Hidden for each new user; Update decides again whether it may show and sets its look.
    mFollowButton.SetVisible(false);
}

void CFriendStatusWidget::PrefetchFollowing() {
    CGameServer* server = Server();
    if (server && server->IsOnline(false) && !server->IsFollowingListLoaded()) server->RequestFollowList(true);
}

// The children are members of this object, so they are detached, not deleted. The caption hangs on
// the follow button rather than on the card, so the loop does not reach it and it is detached by
// itself.
void CFriendStatusWidget::RemoveAll() {
    while (CUIWidget* child = GetFirstChild()) child->RemoveFromParent();
    mFollowCaption.RemoveFromParent();
}

// Asks the server for the state each time rather than keeping a copy; without a server the card
// offers to follow.
void CFriendStatusWidget::SetFollowLook() {
    CGameServer* server = Server();
    const bool following = server && server->IsFollowing(mUser.userId);
    mFollowCaption.SetText(GetText(following ? kTextFollowing : kTextFollow));
    mFollowFace.SetImage(following ? 21 : 23, 32, 32);
    mFollowFace.SetSize(150, 50);
}

void CFriendStatusWidget::Update(float dt) {
    CGameServer* server = Server();
    // The button's own visibility serves as the flag: once it shows, the checks stop until SetUser
    // hides it.
    if (!mFollowButton.IsVisible() && !IsSampleHotel() && server && server->IsOnline(false) &&
        server->IsFollowingListLoaded() && mUser.userId != GetAccountUserId()) {
        mFollowButton.SetVisible(true);
        SetFollowLook();
    }
    CUIWindow::Update(dt);
}

void CFriendStatusWidget::HandleEvent(SEventMessage* message) {
    if (IsSampleHotel()) return;
    CGameServer* server = Server();
    if (!server) return;
    // Looked up for each event, so on a confirm it is the state at that moment, not the one when
    // the dialog opened, that picks between follow and unfollow.
    const bool following = server->IsFollowing(mUser.userId);
    switch (message->GetId()) {
        case kCmdFollow:
            if (following) {
                ShowChoiceDialog(this, GetText(kTextUnfollowTitle),
                                 FormatLocalText(GetText(kTextUnfollowQuestion), {mUser.name}).c_str(),
                                 GetText(kTextOk), kCmdConfirmed, nullptr, -1);
            } else if (server->GetFollowing().size() >= kFollowLimit) {
                ShowConfirmDialog(nullptr, GetText(kTextFollow), GetText(kTextFollowFullMessage), nullptr, -1);
            } else {
                ShowConfirmDialog(this, mUser.name, FormatLocalText(GetText(kTextFollowQuestion), {mUser.name}).c_str(),
                                  GetText(kTextOk), kCmdConfirmed);
            }
            break;
        case kCmdConfirmed:
            ShowSocialLoading();
            if (following) {
                SubscribeMessage(this, kChannelGameServer, kMsgUnfollowDone, 1);
                server->Unfollow(mUser.userId);
            } else {
                SubscribeMessage(this, kChannelGameServer, kMsgFollowDone, 1);
                server->Follow(mUser.userId);
            }
            break;
        case kMsgFollowDone:
        case kMsgUnfollowDone:
            HideSocialLoading();
            // The message's result is not read: the look is taken again from the server's
            // following state, whatever the outcome.
            SetFollowLook();
            break;
        default:
            break;
    }
}
