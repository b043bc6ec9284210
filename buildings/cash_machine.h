// The cash machine: two seats where guests, even those with nothing left to spend, draw
// more budget.
#pragma once

#include <cstdint>

#include "buildings/visit_script.h"
#include "world/base_building.h"

class CATM01 : public CBaseBuildingObject {
public:
    CATM01() : CBaseBuildingObject(111) {}

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    void Update(float dt) override;
    uint32_t GetSaveSize() override { return GetBaseSaveSize() + 8; }
    bool Load(const uint8_t* record, uint32_t size) override;
    bool Save(uint8_t* out, uint32_t size) override;
    bool SaveInto(uint8_t* out, size_t room, uint32_t* size) override { return CMapObject::SaveInto(out, room, size); }
    bool IsVisitable() override { return true; }
    bool IsFreeToVisit() override { return true; }
    bool AdmitVisitor(CNPCObject*, float) override { return true; }
    // A guest is turned away only when both timers run; MakeVisitScript relies on this, since it
    // takes seat B whenever A is held.
    bool IsFull() override { return mSeatA > 0 && mSeatB > 0; }
    void BuildVisitScript(CNPCObject* guest) override;

    // Takes a seat while building the script, so call it once per visit.
    CVisitScript MakeVisitScript(const SVisitor& visitor);
    float GetSeatA() const { return mSeatA; }
    float GetSeatB() const { return mSeatB; }

private:
    SSpritePart mBody;
    // Seconds left, set to 4.5 divided by the guest's speed, so 3 s at speed 1.5. A free seat may
    // rest slightly below zero: compare with > 0.
    float mSeatA = 0, mSeatB = 0;
};
