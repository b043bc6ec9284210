/*
 * Maps an avatar index to its sprite and draws that picture centred in a fixed square, whatever
 * the sprite's own size.
 */
#include "windows/shared/avatar_widget.h"

namespace {
constexpr int kAvatarSprites[kAvatarPictureCount] = {5, 0, 6, 1, 7, 2, 8, 3, 9, 4, 10};
}  // namespace

// Index 12 wraps to 1 and gives sprite 0.
int GetAvatarSpriteId(uint32_t index) { return kAvatarSprites[index % kAvatarPictureCount]; }

void CAvatarWidget::SetAvatar(uint32_t index) {
    SetSize(kAvatarSquare, kAvatarSquare);
    mPicture.SetImage(GetAvatarSpriteId(index));
    mPicture.SetPosition((kAvatarSquare - mPicture.GetWidth()) / 2, (kAvatarSquare - mPicture.GetHeight()) / 2);
}

// Works from the current size, so repeated calls multiply. A picture 40 wide at x 10, scaled by
// 0.5, becomes 20 wide at x 20.
void CAvatarWidget::SetScale(float scale) {
    const float w = mPicture.GetWidth(), h = mPicture.GetHeight();
    const float sw = w * scale, sh = h * scale;
    mPicture.SetSize(sw, sh);
    mPicture.SetPosition(mPicture.GetX() + (w - sw) / 2, mPicture.GetY() + (h - sh) / 2);
}

void CAvatarWidget::Draw(float parentX, float parentY) {
    if (mPicture.IsVisible()) mPicture.Draw(parentX + mX, parentY + mY);
}
