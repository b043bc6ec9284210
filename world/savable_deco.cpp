/*
 * Draws a decoration from its type's icon, placed and lit by the looks table, and leaves loading,
 * saving and shared graphics to the base class helpers. LoadGraphics must run before Draw, since
 * it adds the image and sets the light flag that picks between full white and the world's ambient
 * tint.
 */
#include "world/savable_deco.h"

#include "gamedata/building_defs.h"
#include "world/savable_deco_looks.h"

bool CSavableDeco::LoadGraphics() {
    LoadGraphicsCommon();
    const SSavableDecoLook look = GetSavableDecoLook(mType);
    AddPart(&mImage, GetBuildingIconId(static_cast<uint32_t>(mType)), true, true, float(look.dx), float(look.dy));
    mLit = look.lit ? 1 : 0;
    return true;
}

void CSavableDeco::UnloadGraphics() {
    // The image part goes before the common graphics, the reverse of the order in LoadGraphics.
    RemovePart(&mImage);
    UnloadGraphicsCommon();
}

void CSavableDeco::Update(float) {}

void CSavableDeco::Draw(int32_t, float dx, float dy) {
    const uint32_t tint = mLit ? 0xFFFFFFFFu : GetBuildingWorld().GetAmbientColour();
    DrawWithTint(IsFlipped(), tint, mWorldX + dx, mWorldY + dy);
}

uint32_t CSavableDeco::GetSaveSize() { return GetPositionRecordSize(); }

bool CSavableDeco::Load(const uint8_t* record, uint32_t size) { return LoadPosition(record, size); }

bool CSavableDeco::Save(uint8_t* out, uint32_t size) { return SavePosition(out, size); }

bool CSavableDeco::AcceptsVisitor(CNPCObject*) { return false; }

bool CSavableDeco::IsAppealDecoration() { return true; }
