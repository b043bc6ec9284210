/*
 * Runs the shops whose parts flicker or fade, and picks the class for such a row. The visit script
 * drives them: an event reaches React, which shows or hides parts and starts or stops a clock, and
 * Update then advances the animation until a later event ends it. The React overrides here replace
 * the one of the template, so the row's reaction text and bubble offset are not applied in those
 * classes; three of them place the bubble while loading instead.
 */
#include "buildings/shop_specials.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr float kFlickerSeconds = 0.2f;
constexpr int32_t kCrystalA = 16830, kCrystalB = 16831;
}  // namespace

// ---- fortune teller ----

bool CFortuneTeller01::LoadGraphics() {
    if (!CShopBuilding::LoadGraphics()) return false;
    mBubble.SetOffset(0, -160);
    return true;
}

// mCrystalTimer is above 0 only while the crystal flickers. A long frame makes one swap and drops
// the surplus: with 0.05 s left and a dt of 0.3, the timer restarts at the full 0.2.
void CFortuneTeller01::Update(float dt) {
    UpdateShop(dt);
    if (mCrystalTimer <= 0) return;
    mCrystalTimer -= dt;
    if (mCrystalTimer > 0) return;
    mCrystalTimer = kFlickerSeconds;
    const int32_t next = GetPart(2).frameId == kCrystalA ? kCrystalB : kCrystalA;
    ReplacePart(2, next, -49, -160, true);
}

void CFortuneTeller01::React(const SVisitor&, int32_t event) {
    switch (event) {
        case 0:
            mCrystalTimer = kFlickerSeconds;
            ShowPart(2, true);
            break;
        case 1:
            ShowBubbleText(857, 1.25f);
            break;
        case 2:
            ShowPart(2, false);
            // Stops together with the hidden part, because the next swap would add the part again
            // as visible.
            mCrystalTimer = 0;
            break;
        case 3:
            ShowBubbleText(858 + std::rand() % 2, 1.5f);
            break;
        default:
            break;
    }
}

// ---- teppanyaki ----

bool CTeppanyakiShop::LoadGraphics() {
    if (!CShopBuilding::LoadGraphics()) return false;
    mBubble.SetOffset(0, -160);
    return true;
}

void CTeppanyakiShop::Update(float dt) {
    UpdateShop(dt);
    if (mFlameTimer <= 0) return;
    mFlameTimer -= dt;
    if (mFlameTimer > 0) return;
    mFlameTimer = kFlickerSeconds;
    ShowPart(2, !IsPartShown(2));
    ShowPart(3, !IsPartShown(3));
}

void CTeppanyakiShop::React(const SVisitor&, int32_t event) {
    switch (event) {
        case 0:
            mFlameTimer = kFlickerSeconds;
            ShowPart(2, true);
            // The two flame parts start in opposite states, so flipping both in Update makes them
            // alternate.
            ShowPart(3, false);
            break;
        case 1:
            mFlameTimer = -1;
            ShowPart(2, false);
            ShowPart(3, false);
            ShowPart(4, true);
            ShowBubbleText(707, 1.0f);
            break;
        case 2:
            ShowPart(4, false);
            break;
        default:
            break;
    }
}

// ---- hair salon ----

void CHairSalon::Update(float dt) {
    UpdateShop(dt);
    if (mDryerTimer <= 0) return;
    mDryerTimer -= dt;
    if (mDryerTimer > 0) return;
    mDryerTimer = kFlickerSeconds;
    mToggle ^= 1;
    if (mToggle) {
        ReplacePart(2, 16916, -36, -162, false);
        mPart[4].dy = -155;
    } else {
        ReplacePart(2, 16915, -37, -162, false);
        mPart[4].dy = -154;
    }
}

void CHairSalon::React(const SVisitor&, int32_t event) {
    if (event == 1) {
        // Short enough that the first Update of 10 ms or more shows a drying frame, without
        // waiting out 0.2 s.
        mDryerTimer = 0.01f;
        ShowPart(5, true);
        return;
    }
    // Every event other than 1 ends the drying and puts the resting frame back.
    mDryerTimer = 0;
    ShowPart(5, false);
    ReplacePart(2, 16914, -36, -162, false);
}

// ---- movie theatre ----

bool CMovieTheatre01::LoadGraphics() {
    if (!CShopBuilding::LoadGraphics()) return false;
    mBubble.SetOffset(-15, -160);
    return true;
}

void CMovieTheatre01::Update(float dt) {
    UpdateShop(dt);
    // UpdateShop scales only its own copy of dt, so the fade applies the factor itself. At factor
    // 1 a fade takes 2 seconds: after 0.5 s, c is 0.25.
    mFadeClock += dt * mSpeedFactor;
    const float c = mFadeClock / 2;
    switch (mShowState) {
        case 1:
            mPart[2].alpha = std::min(c, 1.0f);
            break;
        case 2:
            mPart[3].alpha = std::min(c, 1.0f);
            // A cross-fade: the alphas of parts 3 and 4, which are mPart[2] and mPart[3], add up
            // to 1.
            mPart[2].alpha = 1 - mPart[3].alpha;
            break;
        case 3:
            mPart[3].alpha = c > 1 ? 0 : 1 - c;
            break;
        default:
            break;
    }
}

void CMovieTheatre01::React(const SVisitor&, int32_t event) {
    switch (event) {
        case 1:
            mShowState = 1;
            mFadeClock = 0;
            ShowPart(3, true);
            mPart[2].alpha = 0;
            ShowPart(4, false);
            break;
        case 2:
            mShowState = 2;
            mFadeClock = 0;
            ShowPart(4, true);
            mPart[3].alpha = 0;
            break;
        case 3:
            mShowState = 3;
            mFadeClock = 0;
            ShowPart(3, false);
            ShowPart(4, true);
            mPart[3].alpha = 1;
            break;
        case 4:
            mShowState = 0;
            ShowPart(3, false);
            ShowPart(4, false);
            mPart[2].alpha = 0;
            mPart[3].alpha = 0;
            break;
        default:
            break;
    }
}

// ---- flower shop ----

bool CFlowerShop::LoadGraphics() {
    if (!CShopBuilding::LoadGraphics()) return false;
    mBubble.SetOffset(0, -185);
    return true;
}

CShopBuilding* CreateSpecialShop(const SShopRow& row) {
    // No default case, so a compiler can warn when a new EShopClass value is not handled. The
    // caller owns the new object.
    switch (row.shopClass) {
        case kShopFortuneTeller:
            return new CFortuneTeller01(row);
        case kShopTeppanyaki:
            return new CTeppanyakiShop(row);
        case kShopHairSalon:
            return new CHairSalon(row);
        case kShopMovieTheatre:
            return new CMovieTheatre01(row);
        case kShopFlowerShop:
            return new CFlowerShop(row);
        case kShopPlain:
            break;
    }
    return nullptr;
}
