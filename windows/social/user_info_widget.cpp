/*
 * Lays out one player row in several variants and reports its presses to the window that lists it.
 * A Setup method has to run first, since it goes through SetupBase to create the row button and
 * fill the avatar and level; SetSelected, SetFollowButton, ShowToured and ShowCollected then alter
 * the finished row. The name is left out of the layout: OnEnterView sets its text and OnLeaveView
 * clears it, so only rows in view carry one.
 */
#include "windows/social/user_info_widget.h"

#include <cstring>

#include "text/localization.h"
#include "windows/shared/social_calls.h"
#include "windows/shared/text_format.h"

namespace {
constexpr uint8_t kBrown[4] = {117, 76, 36, 255};
constexpr uint8_t kGreen[4] = {119, 192, 0, 255};
constexpr float kRowHeight = 98;
constexpr float kNarrowRow = 530, kWideRow = 660;
constexpr int kRowSprite = 105, kPartnerRowSprite = 106, kFriendRowSprite = 134;
constexpr int kFollowingIcon = 28, kFollowIcon = 18;
constexpr int kCollectIcon = 23, kCollectedIcon = 21, kTouredMark = 76;
// The collect caption stands centred at (51, 22): the face is as wide again as that.
constexpr float kCollectWidth = 102, kCollectHeight = 50;
constexpr uint32_t kCollectCaps = 30;
constexpr int kSampleAvatar = 10, kSampleLevel = 10;
constexpr uint32_t kTextSampleHotel = 580, kTextCollect = 562, kTextDone = 640;

void SetBrown(CUITextLabel* label, uint8_t alpha) { label->SetColor(kBrown[0], kBrown[1], kBrown[2], alpha); }
}  // namespace

CUserInfoWidget::CUserInfoWidget(const SUserEntry& entry) : CGameWindow(0), mEntry(entry) {
    // The name may fill its whole array; OnEnterView later reads it as a C string, so the last
    // byte is forced to zero.
    mEntry.name[sizeof mEntry.name - 1] = '\0';
    // Closing does not delete a row; its lifetime stays with the code that created it.
    SetDeleteOnClose(false);
}

// The members unlink themselves from the row and from each other as they go.
CUserInfoWidget::~CUserInfoWidget() = default;

// Reads mEntry for the avatar and level, so any replacement of the entry must come before this
// call. Avatar and labels hang on the row button, and their positions are relative to it.
void CUserInfoWidget::SetupBase(int32_t command, int background, float width, float levelY, float nameY) {
    SetSize(width, kRowHeight);
    mBackground.SetImage(background, 108, background == kFriendRowSprite ? 114 : 26);
    mBackground.SetSize(width, kRowHeight);
    mRowButton = std::make_unique<CUIButton>(command);
    mRowButton->SetImages(&mBackground, &mBackground);
    mRowButton->SetSize(width, kRowHeight);
    AddChild(mRowButton.get());

    mAvatar.SetAvatar(static_cast<uint32_t>(mEntry.avatar));
    mAvatar.SetPosition(20, 19);
    mRowButton->AddChild(&mAvatar);

    mLevelLabel.SetPosition(115, levelY);
    SetBrown(&mLevelLabel, 255);
    mLevelLabel.SetText(FormatLocalText("Lv %d", {mEntry.level}).c_str());
    mRowButton->AddChild(&mLevelLabel);

    // Only font, place and colour are set here; the text waits for OnEnterView.
    mNameLabel.SetFont(4);
    mNameLabel.SetPosition(115, nameY);
    SetBrown(&mNameLabel, 255);
    mRowButton->AddChild(&mNameLabel);
}

// The icon is loaded first because the button takes its size from it, which makes the pressable
// area match the picture.
void CUserInfoWidget::AddSecondButton(int32_t command, int icon, float x, float y) {
    mSecondIcon.SetImage(icon);
    mSecondButton = std::make_unique<CUIButton>(command);
    mSecondButton->SetImages(&mSecondIcon, &mSecondIcon);
    mSecondButton->SetSize(mSecondIcon.GetWidth(), mSecondIcon.GetHeight());
    mSecondButton->SetPosition(x, y);
    AddChild(mSecondButton.get());
}

void CUserInfoWidget::ReplaceWithSampleHotel() {
    // Clearing by bytes requires SUserEntry to stay plain data. The zeros also end the name, as
    // the copy below stops one byte short of the array.
    std::memset(&mEntry, 0, sizeof mEntry);
    const char* name = GetText(kTextSampleHotel);
    std::strncpy(mEntry.name, name ? name : "", sizeof mEntry.name - 1);
    mEntry.level = kSampleLevel;
    mEntry.userId = 0;
    mEntry.avatar = kSampleAvatar;
}

// The value is either the coins or the appeal of the entry, each with its own symbol code;
// position is printed as given.
void CUserInfoWidget::SetupRankingRow(int32_t command, bool byCoin, int position) {
    SetupBase(command, kRowSprite, kNarrowRow, 12, 37);
    mValueLabel.SetAlignment(kAlignRight);
    mValueLabel.SetPosition(515, 15);
    SetBrown(&mValueLabel, 255);
    mValueLabel.SetText(
        (byCoin ? FormatLocalText("%d\\m", {mEntry.coins}) : FormatLocalText("%d\\a", {mEntry.appeal})).c_str());
    mRowButton->AddChild(&mValueLabel);
    mPositionLabel.SetFont(4);
    mPositionLabel.SetPosition(10, 0);
    mPositionLabel.SetEffect(1, 1, 1);
    mPositionLabel.SetText(FormatLocalText("%d", {position}).c_str());
    mRowButton->AddChild(&mPositionLabel);
}

void CUserInfoWidget::SetupFriendRow(int32_t command, int32_t followCommand, bool following, bool showId) {
    SetupBase(command, kFriendRowSprite, kWideRow, 10, 35);
    // User id 0, as the sample hotel has, shows no id; otherwise the plain level text is replaced,
    // for example by "Lv 12, ID:345".
    if (showId && mEntry.userId != 0)
        mLevelLabel.SetText(FormatLocalText("Lv %d, ID:%d", {mEntry.level, mEntry.userId}).c_str());
    AddSecondButton(followCommand, following ? kFollowingIcon : kFollowIcon, 576, 15);
}

// A button receives its command when it is constructed, so a new command takes a new button. Size,
// place and enabled state are copied before the old one is destroyed; rows without a second button
// are left alone.
void CUserInfoWidget::SetFollowButton(bool following, int32_t followCommand) {
    if (!mSecondButton) return;
    auto button = std::make_unique<CUIButton>(followCommand);
    mSecondIcon.SetImage(following ? kFollowingIcon : kFollowIcon);
    button->SetImages(&mSecondIcon, &mSecondIcon);
    button->SetSize(mSecondButton->GetWidth(), mSecondButton->GetHeight());
    button->SetPosition(mSecondButton->GetX(), mSecondButton->GetY());
    button->SetEnabled(mSecondButton->IsEnabled());
    mSecondButton = std::move(button);  // the old one leaves the row as it is deleted
    AddChild(mSecondButton.get());
}

void CUserInfoWidget::SetupSampleHotelRow(int32_t command) {
    ReplaceWithSampleHotel();
    SetupBase(command, kFriendRowSprite, kWideRow, 10, 35);
}

// A partner row starts unselected, that is, dimmed.
void CUserInfoWidget::SetupPartnerRow(int32_t command) {
    SetupBase(command, kPartnerRowSprite, kNarrowRow, 12, 37);
    SetSelected(false);
}

void CUserInfoWidget::SetupSamplePartnerRow(int32_t command) {
    ReplaceWithSampleHotel();
    SetupPartnerRow(command);
}

// Suits only the partner layout: it sets the narrow width of 530, which would shrink a friend row
// of 660. Unselected rows use the other sprite and half opacity, 0.5 for the avatar and 128 of 255
// for the texts.
void CUserInfoWidget::SetSelected(bool selected) {
    mBackground.SetImage(selected ? kRowSprite : kPartnerRowSprite, 108, 26);
    mBackground.SetSize(kNarrowRow, kRowHeight);
    mAvatar.SetAlpha(selected ? 1.0f : 0.5f);
    SetBrown(&mLevelLabel, selected ? 255 : 128);
    SetBrown(&mNameLabel, selected ? 255 : 128);
}

void CUserInfoWidget::DisableButtons() {
    if (mRowButton) mRowButton->SetEnabled(false);
    if (mSecondButton) mSecondButton->SetEnabled(false);
}

void CUserInfoWidget::ShowToured() {
    mValueLabel.SetText(GetText(kTextDone));
    mValueLabel.SetColor(kGreen[0], kGreen[1], kGreen[2], kGreen[3]);
    mValueLabel.SetAlignment(kAlignRight | kAlignMiddle);
    mValueLabel.SetEffect(1, 1, 1);
    mValueLabel.SetPosition(510, 26);
    // The ranking layout puts this label under the row button; unlinking it first lets it move to
    // the row itself, and lets this method run twice.
    mValueLabel.RemoveFromParent();
    AddChild(&mValueLabel);
    mMark.SetImage(kTouredMark);
    mMark.SetPosition(450, 30);
    mMark.RemoveFromParent();
    AddChild(&mMark);
}

void CUserInfoWidget::SetupVisitorRow(int32_t command) {
    SetupBase(command, kRowSprite, kNarrowRow, 10, 35);
    mSecondFace.SetImage(kCollectIcon, kCollectCaps, kCollectCaps);
    mSecondFace.SetSize(kCollectWidth, kCollectHeight);
    // Both buttons carry the same command, so pressing the row or its collect button sends the
    // parent the same event.
    mSecondButton = std::make_unique<CUIButton>(command);
    mSecondButton->SetImages(&mSecondFace, &mSecondFace);
    mSecondButton->SetSize(kCollectWidth, kCollectHeight);
    mSecondButton->SetPosition(400, 24);
    AddChild(mSecondButton.get());
    mSecondCaption.SetAlignment(kAlignCenterMiddle);
    mSecondCaption.SetPosition(51, 22);
    mSecondCaption.SetText(GetText(kTextCollect));
    mSecondButton->AddChild(&mSecondCaption);
}

// Disables only the collect button; the row button keeps its state.
void CUserInfoWidget::ShowCollected() {
    if (!mSecondButton) return;
    mSecondFace.SetImage(kCollectedIcon, kCollectCaps, kCollectCaps);
    mSecondFace.SetSize(kCollectWidth, kCollectHeight);
    mSecondCaption.SetText(GetText(kTextDone));
    mSecondButton->SetEnabled(false);
}

void CUserInfoWidget::HandleEvent(SEventMessage* message) {
    if (!message || !mParent) return;
    // The parent gets a copy with the same command id, and argument 1 replaced by this row so that
    // it knows which player was pressed. Without a parent the press is dropped.
    SEventMessage forwarded = *message;
    forwarded.SetPointer(1, this);
    mParent->SendEvent(&forwarded);
}

void CUserInfoWidget::OnEnterView() {
    // Repeated calls while the row stays in view do not set the text again; OnLeaveView resets the
    // flag for the next entry.
    if (mNameShown) return;
    mNameShown = 1;
    mNameLabel.SetText(mEntry.name);
}

void CUserInfoWidget::OnLeaveView() {
    mNameLabel.ClearText();
    mNameShown = 0;
}
