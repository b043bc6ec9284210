// Toilet visits: the one-stall bathrooms (one per guest body kind), the two-stall bathroom
// that two of them combine into, and the single cubicle.
#pragma once

#include <cstdint>

#include "buildings/visit_script.h"
#include "world/base_building.h"

// Types 1 and 2; type 2 serves guests of body kind 0, type 1 the others.
class CBathroom01 : public CBaseBuildingObject {
public:
    explicit CBathroom01(int32_t type) : CBaseBuildingObject(type) {}

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    void Update(float dt) override { UpdateCommon(dt); }
    void Draw(int32_t part, float dx, float dy) override;
    void DrawAt(bool flipped, const float* colour, float x, float y) override;
    int32_t GetDrawPartCount() override { return 2; }
    float GetDepth(int32_t part) override { return mDepth - (part == 0 ? 55.0f : 0.0f); }
    bool IsVisitable() override { return true; }
    bool IsBathroom() override { return true; }
    bool AcceptsVisitor(CNPCObject* guest) override { return Accepts(DescribeVisitor(guest)); }
    void BuildVisitScript(CNPCObject* guest) override;

    bool Accepts(const SVisitor& visitor) const;
    CVisitScript MakeVisitScript(const SVisitor& visitor);

private:
    SSpritePart mFarWall, mMain;
};

// Type 130: two stalls, each taken for up to 30 s.
class CCombineBathroom : public CBaseBuildingObject {
public:
    CCombineBathroom() : CBaseBuildingObject(130) {}

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    void Update(float dt) override;
    void Draw(int32_t part, float dx, float dy) override;
    void DrawAt(bool flipped, const float* colour, float x, float y) override;
    float GetDepth(int32_t) override { return mDepth - 55.0f; }
    uint32_t GetSaveSize() override;
    bool Load(const uint8_t* record, uint32_t size) override;
    bool Save(uint8_t* out, uint32_t size) override;
    bool SaveInto(uint8_t* out, size_t room, uint32_t* size) override { return CMapObject::SaveInto(out, room, size); }
    bool IsVisitable() override { return true; }
    bool AdmitVisitor(CNPCObject*, float) override { return true; }
    bool IsFull() override { return mStallA > 0 && mStallB > 0; }
    void BuildVisitScript(CNPCObject* guest) override;
    void OnVisitEvent(CNPCObject*, int32_t event) override { FreeStall(event); }

    CVisitScript MakeVisitScript(const SVisitor& visitor);
    // Event 1 frees stall A, event 0 stall B.
    void FreeStall(int32_t event);
    float GetStallA() const { return mStallA; }
    float GetStallB() const { return mStallB; }

private:
    void DrawSigns(uint32_t tint, float x, float y);
    void RefreshBusy();

    SSpritePart mBack, mFront;
    float mStallA = 0, mStallB = 0;
};

// Type 89: one cubicle with a door.
class CToilet : public CBaseBuildingObject {
public:
    CToilet() : CBaseBuildingObject(89) {}

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    void Update(float dt) override { UpdateCommon(dt); }
    bool IsVisitable() override { return true; }
    void BuildVisitScript(CNPCObject* guest) override;
    void OnVisitEvent(CNPCObject*, int32_t event) override { SetDoorShown(event != 0); }

    CVisitScript MakeVisitScript(const SVisitor& visitor);
    void SetDoorShown(bool shown);
    bool IsDoorShown() const { return (mDoor.flags & kPartVisible) != 0; }

private:
    SSpritePart mBody, mDoor;
};

// The bathroom class for types 1, 2, 89 and 130, else nullptr.
CBaseBuildingObject* CreateBathroom(int32_t type);
