// Outer wall pieces and their lamps.
#include "world/deco_wall.h"

#include <algorithm>

#include "gamedata/building_defs.h"
#include "world/world_manager.h"
#include "world/world_sprites.h"

namespace {
// The lamp offsets have two possible origins: the wall sprite's corner when inFront is true, the
// object's own position when it is false. Changing inFront in a row therefore moves the lamps as
// well as reordering them.
struct SWallRow {
    int32_t type;
    float wallDx, wallDy;
    bool lamps;
    float lamp1X, lamp1Y, lamp2X, lamp2Y;
    bool inFront;
};
constexpr SWallRow kWallRows[] = {
    {27, -123, -136, false, 0, 0, 0, 0, true},
    {28, -110, -174, true, 105, 115, 50, 115, true},
    {29, -110, -176, false, 0, 0, 0, 0, true},
    {30, -39, -180, false, 0, 0, 0, 0, true},
    {31, -120, -134, true, -30, -115, 25, -87.5f, false},
    {32, -22, -134, true, -30, -115, -85, -87.5f, false},
    {33, -108, -177, true, 110, 80, 55, 107.5f, true},
    {34, -32, -177, true, -30, 80, 25, 107.5f, true},
};
}  // namespace

CDecoWall::CDecoWall(int32_t type) : CMapObject(kMapObjectWall), mType(type) {}

// Takes the sprite from the building icon of this type, then copies the matching row. A type
// without a row keeps the member defaults: no wall offset and no lamps.
bool CDecoWall::LoadGraphics() {
    mSpriteId = GetBuildingIconId(static_cast<uint32_t>(mType));
    for (const SWallRow& r : kWallRows) {
        if (r.type != mType) continue;
        mWallDx = r.wallDx;
        mWallDy = r.wallDy;
        mHasLamps = r.lamps ? 1 : 0;
        mLamp1X = r.lamp1X;
        mLamp1Y = r.lamp1Y;
        mLamp2X = r.lamp2X;
        mLamp2Y = r.lamp2Y;
        mLampsInFront = r.inFront ? 1 : 0;
    }
    return true;
}

void CDecoWall::Draw(int32_t, float dx, float dy) {
    DrawAt(IsFlipped(), GetAmbientColour(), mWorldX + dx, mWorldY + dy);
}

void CDecoWall::DrawAt(bool, const float* colour, float x, float y) {
    // The first flag is set from the table by type, the second is switched at run time; both are
    // needed before a lamp is drawn.
    const bool lamps = mHasLamps && mLampsLit;
    // Lamps behind the wall go first so the wall sprite covers them where they overlap. For type
    // 31 the first lamp is at x - 30, y - 115, without the wall offset.
    if (lamps && !mLampsInFront) {
        DrawMapSprite(kSpriteWallLamp, colour, x + mLamp1X + mLampShiftX, y + mLamp1Y + mLampShiftY);
        DrawMapSprite(kSpriteWallLamp, colour, x + mLamp2X + mLampShiftX, y + mLamp2Y + mLampShiftY);
    }
    const float wx = x + mWallDx, wy = y + mWallDy;
    DrawMapSprite(mSpriteId, colour, wx, wy);
    // Here the offsets count from the wall sprite: for type 28, lamp 1 is at x - 110 + 105 = x - 5
    // and y - 174 + 115 = y - 59, plus the shift.
    if (lamps && mLampsInFront) {
        DrawMapSprite(kSpriteWallLamp, colour, wx + mLamp1X + mLampShiftX, wy + mLamp1Y + mLampShiftY);
        DrawMapSprite(kSpriteWallLamp, colour, wx + mLamp2X + mLampShiftX, wy + mLamp2Y + mLampShiftY);
    }
}

// Mirrors the placement in DrawAt, so a change to the lamp origin or shift there has to be
// repeated here.
SMapRect CDecoWall::GetScreenBounds() {
    const float wx = mWorldX + mWallDx, wy = mWorldY + mWallDy;
    SMapRect r{wx, wy, wx + GetMapSpriteWidth(mSpriteId), wy + GetMapSpriteHeight(mSpriteId)};
    if (mHasLamps && mLampsLit) {
        const float bx = mLampsInFront ? wx : mWorldX, by = mLampsInFront ? wy : mWorldY;
        const float lw = GetMapSpriteWidth(kSpriteWallLamp), lh = GetMapSpriteHeight(kSpriteWallLamp);
        const float lampOffsets[2][2] = {{mLamp1X, mLamp1Y}, {mLamp2X, mLamp2Y}};
        for (const auto& p : lampOffsets) {
            const float lx = bx + p[0] + mLampShiftX, ly = by + p[1] + mLampShiftY;
            r.left = std::min(r.left, lx);
            r.top = std::min(r.top, ly);
            r.right = std::max(r.right, lx + lw);
            r.bottom = std::max(r.bottom, ly + lh);
        }
    }
    return r;
}
