// Sending a tour: choose a partner (a followed player or the sample hotel) and a length
// of 2, 4, 8 or 12 hours, send, watch the countdown, or finish early with diamonds.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/tutorial_marker.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"
#include "ui/ui_scroller.h"

class CUIButton;
class CUserInfoWidget;

constexpr uint32_t kTourDurationCount = 4;
constexpr uint32_t kNoTourDuration = 255;
// Hours of a duration index (0..3); 0 for another index.
uint32_t TourHoursOfDuration(uint32_t index);
// Duration index of a tour length in hours; kNoTourDuration for another length.
uint32_t TourDurationOfHours(uint32_t hours);

class CTourInfoWindow : public CGameWindow {
public:
    CTourInfoWindow();
    ~CTourInfoWindow() override;

    void Initialize() override;
    void Release() override;
    void Update(float dt) override;
    void HandleEvent(SEventMessage* message) override;

    uint32_t GetSelectedDuration() const { return mDuration; }
    const CUserInfoWidget* GetSelectedPartner() const { return mPartner; }
    const std::vector<CUserInfoWidget*>& GetRows() const { return mRows; }
    CUIButton* GetSendButton() const { return mSend; }
    const CTutorialWidget& GetPointer() const { return mPointer; }
    CUIButton* GetDurationButton(uint32_t index) const {
        return index < kTourDurationCount ? mDurations[index] : nullptr;
    }
    const CUITextLabel& GetSendLabel() const { return mSendLabel; }

private:
    // During the tutorial's tour step: on the sample row, then the durations, then send.
    void PlacePointer();
    void SelectDuration(uint32_t index);
    void SelectPartner(CUserInfoWidget* row);
    void BuildPartnerList(bool ok);
    void Send();
    void StartTourWithPartner(bool ok);
    void AskToFinish();
    void Finish();
    void ShowCountdown();
    void DeleteRows();
    CUserInfoWidget* RowOf(const SEventMessage* message) const;

    CUI9PartImage mRightPanel, mLeftPanel;
    CUIScroller mList{true};
    CUIImage mDurationFace, mDurationSelected;
    CUIButton* mDurations[kTourDurationCount] = {};
    CUITextLabel mDurationLabels[kTourDurationCount];
    CUITextLabel mLengthLabel, mPartnerLabel;
    CUIImage mSendFace;
    CUIButton* mSend = nullptr;
    CTutorialWidget mPointer;
    CUITextLabel mSendLabel;
    uint32_t mDuration = kNoTourDuration;
    uint32_t mShownSeconds = 0xFFFFFFFFu;
    CUserInfoWidget* mPartner = nullptr;
    std::vector<CUserInfoWidget*> mRows;
};

void OpenTourInfoWindow();
