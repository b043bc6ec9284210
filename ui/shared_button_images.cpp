/*
 * Holds one table of button rows whose sprites and sizes are fixed and whose images exist between
 * the create and free calls. Pointers to rows stay valid for the whole run, but image pointers
 * taken from them dangle after a free or a repeated create.
 */
#include "ui/shared_button_images.h"

#include "ui/ui_image.h"

namespace {

SSharedButtonImage gRows[kSharedButtonRowCount] = {
    {22, 22, nullptr, nullptr, 203, 97, -10, 1},
    {26, 26, nullptr, nullptr, 203, 97, -10, 1},
    {20, 20, nullptr, nullptr, 48, 49, 0, 0},
    {22, 22, nullptr, nullptr, 101, 49, -5, 1},
};

CUIImage* MakeImage(int sprite, float width, float height) {
    auto* image = new CUIImage();
    image->SetImage(sprite);
    image->SetSize(width, height);
    return image;
}

}  // namespace

int CreateSharedButtonImages() {
    // Makes a repeated call replace the images instead of leaking the earlier ones.
    FreeSharedButtonImages();
    for (SSharedButtonImage& row : gRows) {
        row.normalImage = MakeImage(row.normalSprite, row.width, row.height);
        row.pressedImage = MakeImage(row.pressedSprite, row.width, row.height);
    }
    return 1;
}

void FreeSharedButtonImages() {
    for (SSharedButtonImage& row : gRows) {
        delete row.normalImage;
        delete row.pressedImage;
        // Cleared pointers make a second free harmless, since deleting null does nothing.
        row.normalImage = nullptr;
        row.pressedImage = nullptr;
    }
}

const SSharedButtonImage* GetSharedButtonImage(int row) {
    if (row < 0 || row >= kSharedButtonRowCount) return nullptr;
    return &gRows[row];
}
