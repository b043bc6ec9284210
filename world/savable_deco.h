// A placeable decoration without a class of its own: one image (the type's icon), no
// guests, no income; it lends its appeal to the buildings around it and saves only its
// position.
#pragma once

#include "world/base_building.h"

class CSavableDeco : public CBaseBuildingObject {
public:
    explicit CSavableDeco(int32_t type) : CBaseBuildingObject(type) {}

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    void Update(float dt) override;
    void Draw(int32_t part, float dx, float dy) override;
    uint32_t GetSaveSize() override;
    bool Load(const uint8_t* record, uint32_t size) override;
    bool Save(uint8_t* out, uint32_t size) override;
    bool SaveInto(uint8_t* out, size_t room, uint32_t* size) override { return SavePositionInto(out, room, size); }
    bool AcceptsVisitor(CNPCObject* guest) override;
    bool IsAppealDecoration() override;

    bool IsLit() const { return mLit != 0; }
    const SSpritePart& GetImagePart() const { return mImage; }

private:
    SSpritePart mImage;
    uint8_t mLit = 0;  // drawn untinted at night
};
