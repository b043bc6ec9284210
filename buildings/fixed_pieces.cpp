// Drawing and bounds shared by the fixed buildings.
#include "buildings/fixed_pieces.h"

#include "gamedata/building_defs.h"
#include "world/world_manager.h"
#include "world/world_sprites.h"

CFixedBuilding::CFixedBuilding(int32_t type, int32_t spriteId, float dx, float dy)
    : CMapObject(kMapObjectBuilding), mType(type), mSpriteId(spriteId), mDx(dx), mDy(dy) {}

void CFixedBuilding::Draw(int32_t, float dx, float dy) {
    DrawAt(IsFlipped(), GetAmbientColour(), mWorldX + dx, mWorldY + dy);
}

void CFixedBuilding::DrawAt(bool flipped, const float* colour, float x, float y) {
    if (mSpriteId < 0) return;
    const float w = GetMapSpriteWidth(mSpriteId);
    const float h = GetMapSpriteHeight(mSpriteId);
    if (flipped)
        DrawMapSpriteRect(mSpriteId, colour, x - mDx, y + mDy, -w, h);
    else
        DrawMapSpriteRect(mSpriteId, colour, x + mDx, y + mDy, w, h);
}

SMapRect CFixedBuilding::GetScreenBounds() {
    const float w = mSpriteId < 0 ? 220.0f : GetMapSpriteWidth(mSpriteId);
    const float h = mSpriteId < 0 ? 220.0f : GetMapSpriteHeight(mSpriteId);
    const float left = mWorldX + (mSpriteId < 0 ? -110.0f : mDx);
    const float top = mWorldY + (mSpriteId < 0 ? -165.0f : mDy);
    return {left, top, left + w, top + h};
}

CFloor01::CFloor01(int32_t type) : CFixedBuilding(type, GetBuildingIconId(static_cast<uint32_t>(type)), -108, -122) {}
