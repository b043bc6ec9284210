// Advertisement board on the street: an ad image on a slanted quad inside a sign frame.
// A building of its own type that takes no guests, earns nothing and is never saved.
#pragma once

#include "world/base_building.h"

class CDecoAd : public CBaseBuildingObject {
public:
    CDecoAd();

    bool LoadGraphics() override { return true; }
    void UnloadGraphics() override {}
    void Update(float) override {}
    bool OccupiesGrid() override { return false; }
    bool AcceptsVisitor(CNPCObject*) override { return false; }
    void Draw(int32_t part, float dx, float dy) override;
    void DrawOverlay() override {}
    void DrawAt(bool, const float*, float, float) override {}
    float GetDepth(int32_t) override { return mDepth + 4.0f; }
    bool HitTest(int32_t tileX, int32_t tileY, float worldX, float worldY) override;
    uint32_t GetSaveSize() override { return 0; }
    bool Load(const uint8_t*, uint32_t) override { return true; }
    bool Save(uint8_t*, uint32_t) override { return true; }
    bool SaveInto(uint8_t* out, size_t room, uint32_t* size) override { return CMapObject::SaveInto(out, room, size); }
    SMapRect GetScreenBounds() override;

    void DrawAdBoard(float x, float y);
};
