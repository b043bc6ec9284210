// The button pictures every game window shares: four rows of a normal and a pressed
// image, made once at start-up.
#pragma once

#include <cstdint>

class CUIImage;

struct SSharedButtonImage {
    int32_t normalSprite;
    int32_t pressedSprite;
    CUIImage* normalImage;  // null outside CreateSharedButtonImages .. FreeSharedButtonImages
    CUIImage* pressedImage;
    float width, height;
    float labelOffsetY;  // label position below the button's vertical centre
    int32_t labelStyle;  // row of the window label styles
};

constexpr int kSharedButtonRowCount = 4;
enum ESharedButtonRow : int {
    kButtonRowLarge = 0,        // large text button
    kButtonRowLargeSecond = 1,  // large text button, second colour
    kButtonRowClose = 2,
    kButtonRowSmall = 3,  // small text button
};

// Returns 1.
int CreateSharedButtonImages();
void FreeSharedButtonImages();
// Null for a row outside 0..3.
const SSharedButtonImage* GetSharedButtonImage(int row);
