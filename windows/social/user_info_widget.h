// One row for another player (avatar, level, name, optional value and position, a
// second button), used by the ranking, friend and tour lists. The whole row is one
// button; presses on either button reach the window that lists the row as
// (command id, row pointer in argument 1).
#pragma once

#include <cstdint>
#include <memory>

#include "online/game_server.h"
#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"
#include "windows/shared/avatar_widget.h"

class CUserInfoWidget : public CGameWindow {
public:
    explicit CUserInfoWidget(const SUserEntry& entry);
    ~CUserInfoWidget() override;

    void SetupRankingRow(int32_t command, bool byCoin, int position);
    void SetupFriendRow(int32_t command, int32_t followCommand, bool following, bool showId);
    void SetFollowButton(bool following, int32_t followCommand);
    void SetupSampleHotelRow(int32_t command);
    void SetupPartnerRow(int32_t command);
    void SetupSamplePartnerRow(int32_t command);
    void SetSelected(bool selected);
    void DisableButtons();
    void ShowToured();
    void SetupVisitorRow(int32_t command);
    void ShowCollected();

    void Initialize() override {}
    void Release() override {}
    void HandleEvent(SEventMessage* message) override;
    void OnEnterView() override;
    void OnLeaveView() override;

    const SUserEntry& GetEntry() const { return mEntry; }
    CUIButton* GetRowButton() const { return mRowButton.get(); }
    CUIButton* GetSecondButton() const { return mSecondButton.get(); }
    const CUITextLabel& GetLevelLabel() const { return mLevelLabel; }
    const CUITextLabel& GetNameLabel() const { return mNameLabel; }
    const CUITextLabel& GetValueLabel() const { return mValueLabel; }
    const CUITextLabel& GetPositionLabel() const { return mPositionLabel; }
    const CUITextLabel& GetSecondCaption() const { return mSecondCaption; }
    const CUIImage& GetSecondIcon() const { return mSecondIcon; }
    const CUI3PartImage& GetSecondFace() const { return mSecondFace; }
    const CUIImage& GetMark() const { return mMark; }
    const CAvatarWidget& GetAvatar() const { return mAvatar; }
    const CUI3PartImage& GetBackground() const { return mBackground; }

private:
    // Row and background size, avatar, level and name labels of every layout.
    void SetupBase(int32_t command, int background, float width, float levelY, float nameY);
    void ReplaceWithSampleHotel();
    void AddSecondButton(int32_t command, int icon, float x, float y);

    SUserEntry mEntry;
    std::unique_ptr<CUIButton> mRowButton;  // made by the layout, with its command
    CUI3PartImage mBackground;
    std::unique_ptr<CUIButton> mSecondButton;
    CUIImage mSecondIcon;
    CUI3PartImage mSecondFace;  // the visitor row's collect button, sized for its caption
    CUITextLabel mSecondCaption;
    CUITextLabel mLevelLabel, mNameLabel, mValueLabel, mPositionLabel;
    CAvatarWidget mAvatar;
    CUIImage mMark;
    uint8_t mNameShown = 0;
};
