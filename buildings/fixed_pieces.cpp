// Fixed buildings: one sprite part each.
#include "buildings/fixed_pieces.h"

#include "gamedata/building_defs.h"

CFixedBuilding::CFixedBuilding(int32_t type, int32_t spriteId, float dx, float dy)
    : CBaseBuildingObject(type), mSpriteId(spriteId), mDx(dx), mDy(dy) {}

bool CFixedBuilding::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    // A negative sprite id means a piece without an image; loading still succeeds.
    if (mSpriteId >= 0) AddPart(&mImage, mSpriteId, true, true, mDx, mDy);
    return true;
}

void CFixedBuilding::UnloadGraphics() {
    RemovePart(&mImage);
    UnloadGraphicsCommon();
}

// The floor piece has no sprite number of its own: its type's building icon serves as the image,
// at one fixed offset.
CFloor01::CFloor01(int32_t type) : CFixedBuilding(type, GetBuildingIconId(static_cast<uint32_t>(type)), -108, -122) {}
