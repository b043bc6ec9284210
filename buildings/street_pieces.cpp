/*
 * Places one-image street pieces and draws the tour agency's state above it. A piece gets its
 * sprite and offset at construction, and loading hands both to the shared part drawing. For the
 * agency, drawing and hit testing pass the same tutorial step gate and take their rectangle from
 * the same box calculation, so a change to either gate or to the box has to suit both. Floor
 * pieces look up their offset by type and are drawn in the ambient colour.
 */
#include "buildings/street_pieces.h"

#include "engine/clock.h"
#include "gamedata/building_defs.h"
#include "gamedata/player_profile.h"
#include "gamedata/player_world.h"
#include "gamedata/save_file.h"
#include "gamedata/tour_record.h"
#include "world/building_draw.h"
#include "world/building_world.h"

namespace {
constexpr uint32_t kWhiteTint = 0xFFFFFFFF;
constexpr uint32_t kTourGuideStep = 5;
constexpr int32_t kBubbleVisitors = 83, kBubbleTourDone = 82, kBubbleTourSuccess = 81, kBubbleTourRunning = 80,
                  kBubbleNoTour = 79;

struct SFloorOffset {
    int32_t first, last;
    float dx, dy;
};
constexpr SFloorOffset kFloorOffsets[] = {
    {18, 18, -108, -124},   {45, 45, -107, -121},   {47, 47, -107, -121},   {95, 98, -108, -116},
    {269, 269, -108, -116}, {365, 365, -108, -116}, {375, 376, -108, -118}, {384, 384, -103, -139},
};

// Takes the first range that holds the type, both ends included: type 96 falls in 95 to 98 and
// gets -108, while type 20 falls in none and gets the default after the loop. FloorDy searches the
// same way.
float FloorDx(int32_t type) {
    for (const SFloorOffset& o : kFloorOffsets) {
        if (type >= o.first && type <= o.last) return o.dx;
    }
    return -108;
}

float FloorDy(int32_t type) {
    for (const SFloorOffset& o : kFloorOffsets) {
        if (type >= o.first && type <= o.last) return o.dy;
    }
    return -122;
}
}  // namespace

CStreetPiece::CStreetPiece(int32_t type, int32_t sprite, float dx, float dy)
    : CBaseBuildingObject(type), mSprite(sprite), mDx(dx), mDy(dy) {}

bool CStreetPiece::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    AddPart(&mImage, mSprite, true, true, mDx, mDy);
    return true;
}

void CStreetPiece::UnloadGraphics() {
    RemovePart(&mImage);
    UnloadGraphicsCommon();
}

// ---- tour agency ----

int32_t CTourAgency::ChooseBubble() {
    // Waiting visitors win over every tour state, so this test has to stay first.
    if (GetPlayerWorld().HasTourVisitors()) return kBubbleVisitors;
    if (!IsTourActive()) return kBubbleNoTour;
    // Tested before success, so an active tour whose time has run out shows the done bubble
    // whether or not it succeeded.
    if (GetTourSecondsLeft() == 0) return kBubbleTourDone;
    return IsTourSuccess() ? kBubbleTourSuccess : kBubbleTourRunning;
}

// The bubble stands with its bottom centre on the point where the guide arrow is drawn. With the
// building at (400, 300), a 60 by 40 frame and a pulse of 0, x is 400 - 55 - 30 = 315 and y is 300
// - 150 - 40 = 110.
void CTourAgency::BubbleBox(int32_t sprite, float* x, float* y, float* w, float* h) const {
    *w = *h = 0;
    GetSpriteFrameSize(sprite, w, h);
    *x = mWorldX - 55 - *w / 2;
    *y = mWorldY - 150 + 3 * GetPulse() - *h;
}

void CTourAgency::DrawOverlay() {
    const uint32_t step = GetTutorialStep();
    if (IsVisitMode() || IsTourResultOnScreen() || step < kTourGuideStep) return;
    if (step == kTourGuideStep) {
        if (GetBuildingWorld().IsMainWindowOnTop()) GetBuildingWorld().DrawGuideArrow(mWorldX - 55, mWorldY - 150);
        return;
    }
    const int32_t sprite = ChooseBubble();
    float x, y, w, h;
    BubbleBox(sprite, &x, &y, &w, &h);
    DrawSpriteFrame(sprite, x, y, w, h, kWhiteTint);
}

bool CTourAgency::HitTestOverlay(float wx, float wy) {
    const uint32_t step = GetTutorialStep();
    if (IsVisitMode() || step < kTourGuideStep) return false;
    if (step == kTourGuideStep && !GetBuildingWorld().IsMainWindowOnTop()) return false;
    float x, y, w, h;
    // Sized from one fixed sprite, so the clickable area does not change with the bubble on show.
    BubbleBox(kBubbleNoTour, &x, &y, &w, &h);
    return wx >= x && wx < x + w && wy >= y && wy < y + h;
}

// ---- floor pieces ----

CFloor01::CFloor01(int32_t type)
    : CStreetPiece(type, GetBuildingIconId(static_cast<uint32_t>(type)), FloorDx(type), FloorDy(type)) {}

void CFloor01::Draw(int32_t, float dx, float dy) {
    DrawWithTint(IsFlipped(), GetBuildingWorld().GetAmbientColour(), mWorldX + dx, mWorldY + dy);
}
