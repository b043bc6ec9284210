// The report of a finished hotel expansion: the new floor size and hotel level.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_part_images.h"

class CExpandMapResultWindow : public CGameWindow {
public:
    explicit CExpandMapResultWindow(int32_t hotelLevel);
    ~CExpandMapResultWindow() override = default;

    void Initialize() override;
    // Any message closes the report.
    void HandleEvent(SEventMessage* message) override;

    CUITextLabel& GetSizeLabel() { return mSizeLabel; }
    CUITextLabel& GetLevelLabel() { return mLevelLabel; }

private:
    CUI9PartImage mPanel;
    CUITextLabel mSizeLabel, mLevelLabel;
    int32_t mHotelLevel;
};
// Shows the report of a hotel expansion that reached the hotel level.
void OpenExpandMapResult(int32_t hotelLevel);
