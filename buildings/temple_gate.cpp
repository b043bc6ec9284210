/*
 * Assembles the gate from a roof and two pillars that share one sprite, then draws it in the
 * ambient colour, with the pillars repeated in a second pass. Unloading removes the three parts
 * before the common graphics.
 */
#include "buildings/temple_gate.h"

#include "world/building_world.h"

bool CTempleGate::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    AddPart(&mRoof, 16412, true, true, -78, -100);
    AddPart(&mPillarA, 16413, true, false, -114, -210);
    AddPart(&mPillarB, 16413, true, false, -28, -167);
    return true;
}

void CTempleGate::UnloadGraphics() {
    RemovePart(&mRoof);
    RemovePart(&mPillarA);
    RemovePart(&mPillarB);
    UnloadGraphicsCommon();
}

void CTempleGate::Draw(int32_t, float dx, float dy) {
    DrawWithTint(IsFlipped(), GetBuildingWorld().GetAmbientColour(), mWorldX + dx, mWorldY + dy);
}

void CTempleGate::DrawSecondPass() {
    CBaseBuildingObject::DrawSecondPass();
    // Swaps only the top byte, the alpha: 0xFFC08040 becomes 0x7FC08040.
    const uint32_t halfAlpha = (GetBuildingWorld().GetAmbientColour() & 0x00FFFFFF) | 0x7F000000;
    DrawPart(mPillarA, IsFlipped(), halfAlpha, mWorldX, mWorldY);
    DrawPart(mPillarB, IsFlipped(), halfAlpha, mWorldX, mWorldY);
}
