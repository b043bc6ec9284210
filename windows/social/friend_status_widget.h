// The friend card the main window shows in place of its status panel while another
// player's hotel is visited: level, avatar and name of the visited player, a follow
// button and a one-time hint.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "online/game_server.h"
#include "ui/text_label.h"
#include "ui/ui_button.h"
#include "ui/ui_part_images.h"
#include "ui/ui_window.h"
#include "windows/shared/avatar_widget.h"

// The name cut after the character at which its width in the card's font reaches 100
// units, with a "." appended when the kept part is wider than 100. out always ends
// with a NUL. measure gives a character's width; null measures in the card's font.
using CharWidthFn = float (*)(uint32_t codePoint);
void ShortenCardName(const char* name, char* out, size_t outSize, CharWidthFn measure = nullptr);

class CFriendStatusWidget : public CUIWindow {
public:
    explicit CFriendStatusWidget(CUIWindow* mainWindow);
    ~CFriendStatusWidget() override;

    void Layout();
    void SetUser(const SUserEntry& entry);
    // The follow button needs the following list; fetch it once without waiting.
    void PrefetchFollowing();
    void HideHint() { mHint.SetVisible(false); }
    void RemoveAll();

    void Update(float dt) override;
    void Initialize() override {}
    void Release() override {}
    void HandleEvent(SEventMessage* message) override;

    const SUserEntry& GetUser() const { return mUser; }
    const CUITextLabel& GetNameLabel() const { return mNameLabel; }
    const CUITextLabel& GetLevelLabel() const { return mLevelLabel; }
    const CUITextLabel& GetHint() const { return mHint; }
    const CUITextLabel& GetFollowCaption() const { return mFollowCaption; }
    CUIButton& GetFollowButton() { return mFollowButton; }

private:
    bool IsSampleHotel() const { return mUser.userId == 0; }
    void SetFollowLook();

    CUIWindow* mMainWindow;
    SUserEntry mUser{};
    CUI9PartImage mCard, mAvatarFrame, mNamePanel;
    CAvatarWidget mAvatar;
    CUITextLabel mLevelLabel, mNameLabel;
    CUI3PartImage mNamePlate;
    CUITextLabel mHint;
    CUIButton mFollowButton{0};
    CUI3PartImage mFollowFace;
    CUITextLabel mFollowCaption;
    char mShortName[72] = {};
};
