/*
 * Builds the notice that ends an expansion: the constructor takes the hotel level, Initialize
 * turns it into texts, and any message closes the window. The floor size isn't passed in but read
 * from the floor on screen, so the expansion must already be applied when Initialize runs.
 */
#include "windows/building/expand_map_result_window.h"

#include "text/localization.h"
#include "windows/building/floor_window_layout.h"
#include "windows/shared/text_format.h"
#include "world/world_manager.h"

namespace {

constexpr uint32_t kResultTitleText = 576, kResultSizeText = 579, kResultLevelText = 596, kOkText = 11;

}  // namespace

CExpandMapResultWindow::CExpandMapResultWindow(int32_t hotelLevel) : CGameWindow(0), mHotelLevel(hotelLevel) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionVertical);
}

void CExpandMapResultWindow::Initialize() {
    SetupFrameWithText(FormatLocalText(GetText(kResultTitleText), {mHotelLevel + 1}).c_str(), false, 0, 640, 350);
    CentreWindow(this, 640, 350);
    SetupPanel(&mPanel, 20, 82, 600, 250, 0.996f, 0.949f, 0.871f);
    AddChild(&mPanel);
    AddTextButton(0, GetText(kOkText), 0, 218, 220);
    SetBrownLabel(&mSizeLabel, 320, 120, kAlignCenterMiddle);
    mSizeLabel.SetText(
        FormatLocalText(GetText(kResultSizeText), {GetCurrentFloorWidth(), GetCurrentFloorHeight()}).c_str());
    AddChild(&mSizeLabel);
    SetBrownLabel(&mLevelLabel, 320, 160, kAlignCenterMiddle);
    mLevelLabel.SetText(FormatLocalText(GetText(kResultLevelText), {mHotelLevel + 2}).c_str());
    AddChild(&mLevelLabel);
}

void CExpandMapResultWindow::HandleEvent(SEventMessage* message) {
    (void)message;
    Close();
}

// The pointer isn't kept, because the window is set to delete itself on close.
void OpenExpandMapResult(int32_t hotelLevel) { (new CExpandMapResultWindow(hotelLevel))->Show(); }
