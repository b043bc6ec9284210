/*
 * Bobs a balloon sprite above a fixed base: loading picks the sprite and rest height by building
 * type, each update counts the phase down and rewrites the balloon's offset, and drawing adds the
 * world position.
 */
#include "buildings/air_balloon.h"

#include <cmath>

#include "world/building_world.h"

namespace {
constexpr float kPeriod = 4.0f;  // seconds
constexpr float kBob = 5.0f;     // pixels either way
constexpr float kPi = 22.0f / 7.0f;

struct SBalloonLook {
    int32_t type, sprite;
    float dx, baseDy;
};
constexpr SBalloonLook kLooks[] = {
    {124, 16385, -64, -240},
    {131, 16386, -84, -250},
    {132, 16387, -80, -260},
    {133, 16388, -74, -260},
};
}  // namespace

bool CAirBalloon01::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    AddPart(&mBase, 16384, true, true, -94, -88);
    // A type with no entry here loads with the base alone, so mHasBalloon stays false.
    for (const SBalloonLook& look : kLooks) {
        if (look.type != mType) continue;
        mBaseDy = look.baseDy;
        mHasBalloon = AddPart(&mBalloon, look.sprite, true, true, look.dx, -240);
    }
    return true;
}

void CAirBalloon01::UnloadGraphics() {
    RemovePart(&mBase);
    RemovePart(&mBalloon);
    UnloadGraphicsCommon();
}

void CAirBalloon01::Update(float dt) {
    // A phase of 1 and a dt of 10 give -9, which wraps to -1 + 4 = 3.
    mPhase -= dt;
    // Wrapped in one step, so that a long frame cannot leave it below zero.
    if (mPhase <= 0) mPhase = std::fmod(mPhase, kPeriod) + kPeriod;
    // Rebuilt from the rest height on each call, so the offset cannot drift: type 131 stays
    // between about -255 and -245.
    mBalloon.dy = mBaseDy + kBob * std::sin(mPhase * (2 * kPi / kPeriod));
}

void CAirBalloon01::Draw(int32_t, float dx, float dy) {
    DrawWithTint(IsFlipped(), GetBuildingWorld().GetAmbientColour(), mWorldX + dx, mWorldY + dy);
}
