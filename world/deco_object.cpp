// Fixed scenery pieces.
#include "world/deco_object.h"

#include "gamedata/building_defs.h"
#include "world/world_manager.h"
#include "world/world_sprites.h"

namespace {
struct SDecoOffset {
    int32_t type;
    float dx, dy;
};
constexpr SDecoOffset kDecoOffsets[] = {
    {14, -109, -117},  // street tile
    {15, -80, -240},   // fence piece A
    {35, -92, -130},   // fence piece B
    {87, -108, -156},  // stairs up
    {88, -120, -133},  // stairs down
};
constexpr float kSceneryDepthShift = -50.0f;  // behind objects of the same row
}  // namespace

CDecoObject::CDecoObject(int32_t type)
    : CMapObject(kMapObjectScenery), mType(type), mSpriteId(GetBuildingIconId(static_cast<uint32_t>(type))) {
    // A type with no row in the table keeps the offsets the members started with.
    for (const SDecoOffset& o : kDecoOffsets) {
        if (o.type == type) {
            mOffsetX = o.dx;
            mOffsetY = o.dy;
        }
    }
}

void CDecoObject::Draw(int32_t, float dx, float dy) {
    // Uses the object's own flip and the ambient tint; DrawAt leaves both to its caller.
    DrawAt(IsFlipped(), GetAmbientColour(), mWorldX + dx, mWorldY + dy);
}

void CDecoObject::DrawAt(bool flipped, const float* colour, float x, float y) {
    const float w = GetMapSpriteWidth(mSpriteId), h = GetMapSpriteHeight(mSpriteId);
    // Flipping mirrors around x: the horizontal offset changes sign and the width turns negative.
    // Type 14 at x 500 starts at 391 and extends right, or when flipped starts at 609 and extends
    // left. The vertical offset is the same both ways.
    if (flipped)
        DrawMapSpriteRect(mSpriteId, colour, x - mOffsetX, y + mOffsetY, -w, h);
    else
        DrawMapSpriteRect(mSpriteId, colour, x + mOffsetX, y + mOffsetY, w, h);
}

// The part number is ignored, so every part of a piece sorts at the same depth.
float CDecoObject::GetDepth(int32_t) { return mDepth + kSceneryDepthShift; }

SMapRect CDecoObject::GetScreenBounds() {
    const float left = mWorldX + mOffsetX, top = mWorldY + mOffsetY;
    return {left, top, left + GetMapSpriteWidth(mSpriteId), top + GetMapSpriteHeight(mSpriteId)};
}
