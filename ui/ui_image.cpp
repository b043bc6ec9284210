// Placeholder until the widget toolkit is built: keeps its state, draws nothing.
#include "ui/ui_image.h"

CUIImage::CUIImage(int spriteId) : mSpriteId(spriteId) {}

void CUIImage::SetColor(float r, float g, float b, float a) {
    mColor[0] = r;
    mColor[1] = g;
    mColor[2] = b;
    mColor[3] = a;
}

void CUIImage::SetSize(float width, float height) {
    mWidth = width;
    mHeight = height;
}

void CUIImage::SetPosition(float x, float y) {
    mX = x;
    mY = y;
}

void CUIImage::Draw(float, float) {}
