/*
 * Fills the widget's rectangle with one packed colour through the current backend, unless the
 * widget is hidden.
 */
#include "ui/ui_color_image.h"

#include "render/color.h"
#include "ui/ui_backend.h"

void CUIColorImage::SetColor(float r, float g, float b, float a) { mColor = PackColorRgba(r, g, b, a); }

void CUIColorImage::Draw(float parentX, float parentY) {
    if (!mVisible) return;
    GetUiBackend().FillRect(mColor, parentX + mX, parentY + mY, mWidth, mHeight);
}
