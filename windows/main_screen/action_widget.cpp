/*
 * Draws a small badge: Set picks the icon and the text, Draw paints the icon first so that the
 * text lies over it.
 */
#include "windows/main_screen/action_widget.h"

namespace {
constexpr int kIconHighlighted = 36, kIconPlain = 67;
}  // namespace

CActionWidget::CActionWidget() {
    SetSize(40, 39);
    mLabel.SetPosition(20, 17);
    mLabel.SetAlignment(kAlignCenterMiddle);
    mLabel.SetEffect(1, 1, 1);
}

void CActionWidget::Set(bool highlighted, const char* text) {
    mIcon.SetImage(highlighted ? kIconHighlighted : kIconPlain);
    mLabel.SetText(text);
}

// The parts are not child widgets, so their visibility is checked here.
void CActionWidget::Draw(float parentX, float parentY) {
    const float x = parentX + mX, y = parentY + mY;
    if (mIcon.IsVisible()) mIcon.Draw(x, y);
    if (mLabel.IsVisible()) mLabel.Draw(x, y);
}
