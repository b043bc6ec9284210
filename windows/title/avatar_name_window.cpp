/*
 * Lets the player edit the name and avatar and stores each choice in the profile as soon as it is
 * made, so OK has no values left to write. Presses and the answer of the text input screen reach
 * HandleEvent as command numbers. Two flags record what was chosen while this window is open; in
 * the tutorial's naming step they hold back OK and decide where the pointer stands. Initialize
 * creates the buttons that the other methods look up, and Release clears them again.
 */
#include "windows/title/avatar_name_window.h"

#include <cstring>

#include "engine/screen_metrics.h"
#include "gamedata/player_profile.h"
#include "gamedata/save_file.h"
#include "text/localization.h"
#include "ui/ui_button.h"
#include "windows/shared/social_calls.h"
#include "windows/title/user_input_screen.h"

namespace {
// Avatar i sends kCmdFirstAvatar + i, so the avatars take 3 to 12 (command 7 is avatar 4) and a
// further command needs a number outside that range.
constexpr int32_t kCmdOk = 0, kCmdName = 1, kCmdNameEntered = 2, kCmdFirstAvatar = 3;
constexpr uint32_t kTextNameCaption = 521, kTextAvatarCaption = 520, kTextOk = 11, kTextNamePrompt = 517;
constexpr uint32_t kTutorialNaming = 6;
constexpr int32_t kPointerDirection = 0;
}  // namespace

void OpenAvatarNameWindow(CStatusWidget* owner) { (new CAvatarNameWindow(owner))->Show(); }

CAvatarNameWindow::CAvatarNameWindow(CStatusWidget* owner) : CGameWindow(0), mOwner(owner) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionVertical);
}

void CAvatarNameWindow::Initialize() {
    const float w = static_cast<float>(GetScreenWidth());
    // The bottom safe area is taken off before centring: a height of 1136 with 34 reserved gives y
    // = (1102 - 540) / 2 = 281.
    const float h = static_cast<float>(GetScreenHeight()) - static_cast<float>(GetSafeAreaBottom());
    SetSize(640, 540);
    SetPosition((w - 640) / 2, (h - 540) / 2);
    AddFrame(110, 50, 50, 50, 50);

    mNameFace.SetImage(95, 14, 14);
    mNameFace.SetSize(400, 60);
    mNameButton = AddButton(kCmdName, &mNameFace, &mNameFace, 120, 60);
    mNameButton->SetSize(400, 60);
    mNameLabel.SetFont(4);
    mNameLabel.SetAlignment(kAlignCenterMiddle);
    mNameLabel.SetEffect(1, 2, 3);
    mNameLabel.SetPosition(200, 26);
    mNameLabel.SetText(GetPlayerName());
    mNameButton->AddChild(&mNameLabel);

    for (CUITextLabel* caption : {&mNameCaption, &mAvatarCaption}) {
        caption->SetFont(9);
        caption->SetColor(64, 64, 64, 255);
        caption->SetAlignment(kAlignCenterMiddle);
    }
    mNameCaption.SetPosition(320, 130);
    mNameCaption.SetText(GetText(kTextNameCaption));
    AddChild(&mNameCaption);

    mAvatarPanel.SetImage(111, 20, 20, 20, 20);
    mAvatarPanel.SetPosition(105, 165);
    mAvatarPanel.SetSize(430, 190);
    AddChild(&mAvatarPanel);
    // Both faces use image 109 and differ only in the grey tint. The avatar buttons share them, so
    // a highlight moves by swapping a button's images, not by recolouring one.
    mHighlightFace.SetImage(109, 18, 18, 18, 18);
    mHighlightFace.SetSize(70, 70);
    mPlainFace.SetImage(109, 18, 18, 18, 18);
    mPlainFace.SetSize(70, 70);
    mPlainFace.SetColor(0.5f, 0.5f, 0.5f, 1.0f);
    // Five columns and two rows, 80 units apart: avatar 7 is column 2, row 1, at x = 125 + 160 =
    // 285 and y = 185 + 80 = 265.
    for (uint32_t i = 0; i < kAvatarChoiceCount; ++i) {
        mAvatars[i].SetAvatar(i);
        mAvatars[i].SetPosition(5, 5);
        mAvatarButtons[i] = AddButton(kCmdFirstAvatar + static_cast<int32_t>(i), &mPlainFace, &mPlainFace,
                                      125 + 80.0f * static_cast<float>(i % 5), 185 + 80.0f * static_cast<float>(i / 5));
        mAvatarButtons[i]->SetSize(70, 70);
        mAvatarButtons[i]->AddChild(&mAvatars[i]);
    }
    // The modulo keeps a stored id of 10 or more inside the array; 13 would highlight button 3.
    CUIButton* current = mAvatarButtons[GetAvatarId() % kAvatarChoiceCount];
    current->SetImages(&mHighlightFace, &mHighlightFace);

    mAvatarCaption.SetPosition(320, 365);
    mAvatarCaption.SetText(GetText(kTextAvatarCaption));
    AddChild(&mAvatarCaption);

    mOkFace.SetImage(97, 18, 18);
    mOkFace.SetSize(250, 70);
    mOkButton = AddButton(kCmdOk, &mOkFace, &mOkFace, 195, 420);
    mOkButton->SetSize(250, 70);
    mOkLabel.SetFont(4);
    mOkLabel.SetAlignment(kAlignCenterMiddle);
    mOkLabel.SetEffect(1, 2, 3);
    mOkLabel.SetPosition(125, 30);
    mOkLabel.SetText(GetText(kTextOk));
    mOkButton->AddChild(&mOkLabel);

    PlacePointer();
}

void CAvatarNameWindow::Release() {
    // These widgets are members of the window, so they are detached before the base Release runs.
    mOkLabel.RemoveFromParent();
    mPointer.RemoveFromParent();
    for (CAvatarWidget& avatar : mAvatars) avatar.RemoveFromParent();
    mNameLabel.RemoveFromParent();
    mNameCaption.RemoveFromParent();
    mAvatarCaption.RemoveFromParent();
    mAvatarPanel.RemoveFromParent();
    mNameButton = nullptr;
    mOkButton = nullptr;
    for (CUIButton*& button : mAvatarButtons) button = nullptr;
    CGameWindow::Release();
}

// Compares the address of the face, not its look. An index out of range, or a window whose buttons
// are not built, gives false.
bool CAvatarNameWindow::IsHighlighted(uint32_t avatar) const {
    const CUIButton* button = avatar < kAvatarChoiceCount ? mAvatarButtons[avatar] : nullptr;
    return button && button->GetNormalImage() == &mHighlightFace;
}

void CAvatarNameWindow::PlacePointer() {
    // Detaching first lets this run after each choice without adding the pointer twice. The name
    // comes before the avatar: a player who picks an avatar first still sees the pointer at the
    // name button.
    mPointer.RemoveFromParent();
    mPointerX = mPointerY = 0;
    if (GetTutorialStep() != kTutorialNaming) return;
    if (!mNameChosen) {
        mPointerX = 510;
        mPointerY = 90;
    } else if (!mAvatarChosen) {
        mPointerX = 515;
        mPointerY = 260;
    } else {
        mPointerX = 425;
        mPointerY = 450;
    }
    mPointer.SetPointer(kPointerDirection, mPointerX, mPointerY);
    AddChild(&mPointer);  // last, so that it stays on top
}

void CAvatarNameWindow::PickAvatar(uint32_t avatar) {
    // The old button is found through the stored id, so this must come before SetAvatarId or the
    // old highlight would stay.
    if (CUIButton* old = mAvatarButtons[GetAvatarId() % kAvatarChoiceCount]) old->SetImages(&mPlainFace, &mPlainFace);
    SetAvatarId(avatar);
    RefreshStatusAvatar(mOwner);
    if (CUIButton* now = mAvatarButtons[avatar]) now->SetImages(&mHighlightFace, &mHighlightFace);
    mAvatarChosen = 1;
    PlacePointer();
}

void CAvatarNameWindow::HandleEvent(SEventMessage* message) {
    const int32_t command = static_cast<int32_t>(message->GetId());
    if (command == kCmdOk) {
        // Within the naming step OK does nothing until both flags are set. They start at zero in
        // each new window, so a name stored earlier does not count.
        if (GetTutorialStep() != kTutorialNaming) {
            Close();
        } else if (mNameChosen && mAvatarChosen) {
            ResetUploadTime();
            AdvanceTutorialStep();
            Close();
        }
    } else if (command == kCmdName) {
        std::memset(mNameBuffer, 0, sizeof mNameBuffer);
        // strncpy adds no terminator when the name fills the limit; the memset and the size minus
        // one leave byte 63 at zero.
        std::strncpy(mNameBuffer, GetPlayerName() ? GetPlayerName() : "", sizeof mNameBuffer - 1);
        OpenUserInputScreen(kTextNamePrompt, mNameBuffer, sizeof mNameBuffer, this, kCmdNameEntered, false, false);
    } else if (command == kCmdNameEntered) {
        // An empty entry keeps the old name and does not count as chosen.
        if (mNameBuffer[0] == '\0') return;
        SetPlayerName(mNameBuffer);
        mNameLabel.SetText(mNameBuffer);
        mNameChosen = 1;
        PlacePointer();
    } else if (command >= kCmdFirstAvatar && command < kCmdFirstAvatar + 10 && mAvatarButtons[0]) {
        PickAvatar(static_cast<uint32_t>(command - kCmdFirstAvatar) % kAvatarChoiceCount);
    }
}
