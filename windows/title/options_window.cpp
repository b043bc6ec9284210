/*
 * Builds a scrolling settings page that holds no copy of the settings: a press changes the stored
 * value, and Refresh then redraws the switches and language buttons from what is stored. Button
 * commands and game messages arrive in the same HandleEvent. The upper rows stand at fixed
 * positions, while the part below the link is laid out by BuildAccountAndCredits, which runs again
 * when the language changes. Message subscriptions begin in Initialize and CloudSave and end in
 * Release.
 */
#include "windows/title/options_window.h"

#include "engine/device_info.h"
#include "engine/event_manager.h"
#include "engine/notifications.h"
#include "gamedata/player_profile.h"
#include "gamedata/save_file.h"
#include "online/account_file.h"
#include "online/game_server.h"
#include "sound/sound_manager.h"
#include "text/localization.h"
#include "ui/ui_backend.h"
#include "ui/ui_color_image.h"
#include "ui/ui_part_images.h"
#include "ui/window_stack.h"
#include "windows/progress/quest_window.h"
#include "windows/shared/loading_overlay.h"
#include "windows/shared/progress_calls.h"
#include "windows/shared/text_format.h"

namespace {

// The gap from 5 to 13 belongs to the language buttons in kLanguageCommands, so a new command must
// not use those numbers.
enum : int32_t {
    kCmdClose = 0,
    kCmdMusic = 1,
    kCmdSound = 2,
    kCmdNotifications = 3,
    kCmdGuestTaps = 4,
    kCmdCloudSave = 14,
    kCmdNearFloor = 15,
    kCmdLink = 16,
};

// The selected sprite marks a switch that is on, the current language and, permanently, the link
// button.
constexpr int kSelectedSprite = 23, kNormalSprite = 21;
// The row number indexes this array, kToggleTexts and the cases of ToggleIsOn, so all three must
// keep the same order.
constexpr int32_t kToggleCommands[kOptionToggleCount] = {kCmdMusic, kCmdSound, kCmdNotifications, kCmdGuestTaps,
                                                         kCmdNearFloor};
constexpr uint32_t kToggleTexts[kOptionToggleCount] = {585, 622, 794, 802, 837};
// Button i selects language i.
constexpr uint32_t kLanguageTexts[9] = {569, 570, 571, 572, 861, 865, 866, 867, 868};
// The numbers do not follow the language order: language 1 sends 7, 2 sends 8 and 3 sends 6. That
// is why LanguageOfCommand searches the array instead of subtracting an offset.
constexpr int32_t kLanguageCommands[9] = {5, 7, 8, 6, 9, 10, 11, 12, 13};
constexpr uint32_t kLanguageCaptionFont = 8;
constexpr uint32_t kCreditTexts[9] = {526, 533, 532, 528, 527, 531, 530, 529, 862};
// Credit lines stand 30 units apart and name a role and a team in one line of 400.
constexpr uint32_t kCreditFont = 9;
constexpr const char* kLinkCaption = "Visit Me on Twitter/X.";
constexpr int32_t kUploadFailedCode = 888;

// Gives -1 for a command that is no language button, which HandleEvent then ignores.
int LanguageOfCommand(int32_t command) {
    for (int i = 0; i < 9; ++i) {
        if (kLanguageCommands[i] == command) return i;
    }
    return -1;
}

bool ToggleIsOn(int row) {
    switch (row) {
        case 0:
            return IsMusicOn();
        case 1:
            return IsSoundOn();
        case 2:
            // Both the system's permission and the player's own setting are needed, so the row
            // reads off when permission is missing even though the setting is still on.
            return IsNotificationAuthorized() == 1 && IsNotificationOn();
        case 3:
            return IsGuestTapOn();
        default:
            return !IsNearFloorSearchOn();  // the profile stores this one inverted
    }
}

}  // namespace

COptionsWindow::COptionsWindow() : CGameWindow(0) {}

// Each widget made here is handed to the window through Own, so the member pointers only refer to
// widgets and must not be deleted by hand.
template <typename T>
T* COptionsWindow::Make() {
    T* widget = new T();
    Own(widget);
    return widget;
}

// The label becomes a child of the scroller, so x and y count within the scrolled content, not the
// window.
CUITextLabel* COptionsWindow::AddBrownLabel(float x, float y, float w, float h) {
    auto* label = Make<CUITextLabel>();
    label->SetPosition(x, y);
    label->SetSize(w, h);
    label->SetFont(17);
    label->SetColor(104, 41, 3, 255);
    mScroller.AddChild(label);
    return label;
}

void COptionsWindow::Initialize() {
    const float sw = GetUiBackend().GetScreenWidth(), sh = GetUiBackend().GetScreenHeight();
    mTitle = SetupFrame(15, true, kCmdClose, 470, 520);
    SetPosition((sw - 470) / 2, (sh - 520) / 2);
    auto* background = Make<CUI9PartImage>();
    background->SetImage(132, 15, 15, 15, 15);
    background->SetColor(1.0f, 0.949f, 0.871f, 1.0f);
    background->SetPosition(25, 90);
    background->SetSize(420, 410);
    AddChild(background);
    mScroller.SetPosition(35, 91);
    mScroller.SetSize(420, 408);
    AddChild(&mScroller);

    auto separator = [&](float x, float y, float w, float h) {
        auto* s = Make<CUI9PartImage>();
        s->SetImage(113, 12, 12, 12, 12);
        s->SetPosition(x, y);
        s->SetSize(w, h);
        mScroller.AddChild(s);
    };
    // Every button gets its own look image because Refresh changes the sprite per button; a shared
    // image would switch them all together. The look and caption come back through the pointers,
    // and cx, cy is the caption's centre inside the button.
    auto lookButton = [&](int32_t command, float x, float y, float w, float h, CUIImage** look, CUITextLabel** caption,
                          float cx, float cy) {
        *look = Make<CUIImage>();
        (*look)->SetImage(kNormalSprite);
        (*look)->SetSize(w, h);
        auto* button = new CUIButton(command);
        Own(button);
        button->SetImages(*look, *look);
        button->SetPosition(x, y);
        button->SetSize(w, h);
        *caption = Make<CUITextLabel>();
        (*caption)->SetPosition(cx, cy);
        (*caption)->SetFont(18);
        (*caption)->SetAlignment(kAlignCenterMiddle);
        button->AddChild(*caption);
        mScroller.AddChild(button);
        return button;
    };

    // Rows are 85 units apart. The last one, r = 4, has y = 368 and its box spans 353 to 433,
    // which leaves 17 units above the language box at 450.
    for (int r = 0; r < kOptionToggleCount; ++r) {
        const float y = 28.0f + 85.0f * static_cast<float>(r);
        separator(5, y - 15, 390, 80);
        SToggle& t = mToggles[r];
        t.text = AddBrownLabel(25, y, 240, 50);
        t.button = lookButton(kToggleCommands[r], 280, y, 101, 49, &t.look, &t.caption, 50, 22);
    }
    separator(5, 450, 390, 335);
    mLanguageCaption = AddBrownLabel(25, 458, 360, 30);
    // Two columns, filled row by row: language 7 stands at x = 20 + 185 = 205 and y = 505 + 3 * 55
    // = 670. The ninth button is alone in the last row and ends at 775, inside the box that
    // reaches 785.
    for (int i = 0; i < 9; ++i) {
        CUITextLabel* caption = nullptr;
        lookButton(kLanguageCommands[i], 20.0f + 185.0f * static_cast<float>(i % 2),
                   505.0f + 55.0f * static_cast<float>(i / 2), 150, 50, &mLanguages[i].look, &caption, 88, 22);
        mLanguages[i].caption = caption;
        // Each language's own name, the same in every language: the smaller font keeps
        // the longest ones ("Português", the Chinese names) inside the button.
        caption->SetFont(kLanguageCaptionFont);
        caption->SetText(GetText(kLanguageTexts[i]));
    }
    mLinkHeading = AddBrownLabel(195, 805, 0, 0);
    mLinkHeading->SetAlignment(kAlignCenterMiddle);
    CUIImage* linkLook = nullptr;
    lookButton(kCmdLink, 20, 830, 360, 50, &linkLook, &mLinkCaption, 180, 25);
    // This look is not kept in a member, so Refresh never resets it to the normal sprite.
    linkLook->SetImage(kSelectedSprite);
    linkLook->SetSize(360, 50);
    // The cloud button does not exist yet at this point. SetFixedTexts skips its caption, and
    // BuildAccountAndCredits fills it in when it creates the button.
    SetFixedTexts();
    BuildAccountAndCredits();
    SubscribeMessage(this, kChannelRefresh, kMsgProgressChanged, 0);
    mSubscribed = 1;
    Refresh();
}

// Holds the texts that depend on the language alone, so that building the page and changing the
// language share one path.
void COptionsWindow::SetFixedTexts() {
    mTitle->SetText(GetText(15));
    for (int r = 0; r < kOptionToggleCount; ++r) mToggles[r].text->SetText(GetText(kToggleTexts[r]));
    mLanguageCaption->SetText(GetText(573));
    // The heading above the link is a text of the language like the others.
    mLinkHeading->SetText(GetText(561));
    mLinkCaption->SetText(kLinkCaption);
    if (mCloudCaption) mCloudCaption->SetText(GetText(903));
}

// The first call creates the account line, the cloud button, the version line and the spacer;
// later calls find them through their pointers and only update or move them. The credit labels are
// made anew each time.
void COptionsWindow::BuildAccountAndCredits() {
    // The lines below the link move down when there is an account line.
    for (CUITextLabel* credit : mCredits) credit->RemoveFromParent();
    mCredits.clear();
    const uint32_t state = GetAccountSecureState();
    std::string account;
    // States 1 and 3 produce a line, the first with text 547 where the second has the address. Any
    // other state leaves the string empty, which hides the label and lets everything below start
    // 65 units higher.
    if (state == 1) account = FormatLocalText(GetText(883), {GetText(547)});
    if (state == 3) account = FormatLocalText(GetText(883), {GetAccountEmail()});
    if (mAccount == nullptr) mAccount = AddBrownLabel(0, 895, 400, 30);
    mAccount->SetAlignment(kAlignCenterMiddle);
    mAccount->SetVisible(!account.empty());
    mAccount->SetText(account.c_str());
    const bool hasAccount = !account.empty();
    float y = hasAccount ? 960.0f : 895.0f;
    for (int i = 0; i < 9; ++i) {
        CUITextLabel* line = AddBrownLabel(0, y, 400, 30);
        line->SetAlignment(kAlignCenterMiddle);
        line->SetFont(kCreditFont);
        line->SetText(GetText(kCreditTexts[i]));
        mCredits.push_back(line);
        y += 30.0f + (i == 0 || i == 2 || i == 4 ? 15.0f : 0.0f);
    }
    const float cloudY = hasAccount ? 1280.0f : 1215.0f;
    if (mCloudSave == nullptr) {
        auto* look = Make<CUIImage>();
        look->SetImage(kNormalSprite);
        look->SetSize(260, 50);
        mCloudSave = new CUIButton(kCmdCloudSave);
        Own(mCloudSave);
        mCloudSave->SetImages(look, look);
        mCloudSave->SetSize(260, 50);
        mCloudCaption = Make<CUITextLabel>();
        mCloudCaption->SetPosition(130, 25);
        mCloudCaption->SetFont(18);
        mCloudCaption->SetAlignment(kAlignCenterMiddle);
        mCloudCaption->SetText(GetText(903));
        mCloudSave->AddChild(mCloudCaption);
        mScroller.AddChild(mCloudSave);
    }
    mCloudSave->SetPosition(70, cloudY);
    float end = cloudY + 50.0f;
    char version[64];
    // Without a version text no space is reserved. With one and no account line, end goes from
    // 1265 to 1305 and the spacer moves from 1305 to 1345.
    if (GetVersionString(version, sizeof version) && version[0] != '\0') {
        if (mVersion == nullptr) {
            mVersion = AddBrownLabel(50, 0, 300, 30);
            mVersion->SetAlignment(kAlignCenterMiddle);
        }
        mVersion->SetText(version);
        mVersion->SetPosition(50, end + 10);
        end += 40.0f;
    }
    // An invisible widget below the last line stretches the content, so the page can scroll a
    // little past its end.
    if (mSpacer == nullptr) {
        auto* spacer = Make<CUIColorImage>();
        spacer->SetColor(0, 0, 0, 0);
        spacer->SetSize(1, 1);
        mScroller.AddChild(spacer);
        mSpacer = spacer;
    }
    mSpacer->SetPosition(0, end + 40.0f);
    // Has to come after the last widget was moved, or the scroll range would belong to the old
    // layout.
    mScroller.UpdateContentSize();
}

void COptionsWindow::Refresh() {
    for (int r = 0; r < kOptionToggleCount; ++r) {
        const bool on = ToggleIsOn(r);
        mToggles[r].caption->SetText(GetText(on ? 597 : 599));
        mToggles[r].look->SetImage(on ? kSelectedSprite : kNormalSprite);
        mToggles[r].look->SetSize(101, 49);
    }
    for (int i = 0; i < 9; ++i) {
        mLanguages[i].look->SetImage(static_cast<uint32_t>(i) == GetLanguage() ? kSelectedSprite : kNormalSprite);
        mLanguages[i].look->SetSize(150, 50);
    }
}

void COptionsWindow::OnLanguageChanged() {
    // A null title means the widgets are not built yet or were already released, so there is
    // nothing to relabel.
    if (mTitle == nullptr) return;
    SetFixedTexts();
    for (int i = 0; i < 9; ++i) mLanguages[i].caption->SetText(GetText(kLanguageTexts[i]));
    BuildAccountAndCredits();
    Refresh();
}

void COptionsWindow::Release() {
    if (mSubscribed) UnsubscribeMessage(this, kChannelRefresh, kMsgProgressChanged);
    // The flag set in Initialize covers this subscription as well, so it is dropped whether or not
    // CloudSave ever ran.
    if (mSubscribed) UnsubscribeMessage(this, kChannelGameServer, kMsgUserWritten);
    mSubscribed = 0;
    // The scroller is a member of the window, so it is taken out before the base class releases
    // its children.
    RemoveChild(&mScroller);
    CGameWindow::Release();
    mTitle = mAccount = mVersion = mCloudCaption = mLinkCaption = mLanguageCaption = mLinkHeading = nullptr;
    mCloudSave = nullptr;
    mSpacer = nullptr;
    mCredits.clear();
}

// The order matters: the text table must be loaded before the broadcast, because listeners such as
// OnLanguageChanged fetch their texts with GetText. The leading :: in the first call reaches the
// global function that this method hides.
void COptionsWindow::SetLanguage(int language) {
    ::SetLanguage(static_cast<uint32_t>(language));
    LoadTextTable(language);
    BroadcastLanguageChanged();
    Refresh();
}

void COptionsWindow::CloudSave() {
    CGameServer* server = CGameServer::GetInstance();
    if (server == nullptr || !server->IsOnline(false)) return;
    // Subscribing before the save starts means that even a quick answer is heard. The loading
    // overlay appears only when SaveGame reports success, and HandleEvent hides it again on
    // kMsgUserWritten. Offline, the press does nothing.
    SubscribeMessage(this, kChannelGameServer, kMsgUserWritten, 1);
    if (SaveGame(1)) ShowProgressLoading(902);
}

void COptionsWindow::HandleEvent(SEventMessage* message) {
    const uint32_t id = message->GetId();
    switch (id) {
        case kCmdClose:
            Close();
            return;
        case kCmdMusic:
            SetMusicOn(!IsMusicOn());
            Refresh();
            ApplySoundSettings();
            return;
        case kCmdSound:
            SetSoundOn(!IsSoundOn());
            Refresh();
            return;
        case kCmdNotifications:
            // The same test as in ToggleIsOn, so a press acts on what the row shows. When
            // permission is missing, the setting is switched on and permission is requested, but
            // the row stays off until it is granted.
            if (IsNotificationAuthorized() == 1 && IsNotificationOn()) {
                SetNotificationOn(false);
            } else {
                if (IsNotificationAuthorized() != 1) RequestNotificationAuthorization();
                SetNotificationOn(true);
            }
            Refresh();
            return;
        case kCmdGuestTaps:
            SetGuestTapOn(!IsGuestTapOn());
            Refresh();
            return;
        case kCmdNearFloor:
            SetNearFloorSearch(!IsNearFloorSearchOn());
            Refresh();
            return;
        case kCmdCloudSave:
            CloudSave();
            return;
        case kCmdLink:
            OpenUrl(GetSocialPageUrl().c_str());
            return;
        case kMsgUserWritten:
            HideNowLoading();
            // Zero in value 1 means the upload failed. The overlay is hidden first in either case.
            if (message->GetInt(1) == 0) ShowProgressErrorCode(kUploadFailedCode);
            return;
        case kMsgProgressChanged:
            Refresh();
            return;
        default:
            break;
    }
    const int language = LanguageOfCommand(static_cast<int32_t>(id));
    if (language >= 0) SetLanguage(language);
}

void OpenOptionsWindow() { (new COptionsWindow())->Show(); }
