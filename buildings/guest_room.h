// Guest rooms: the basic one-cell room and the two-cell deluxe rooms that two basic rooms
// combine into. A room holds the id of the guest booked into it, runs the guest's stay
// script each time it comes back, shows that someone sleeps there, and frees itself when
// its guest is gone.
#pragma once

#include <cstdint>

#include "buildings/visit_script.h"
#include "world/base_building.h"

class CGuestRoom : public CBaseBuildingObject {
public:
    explicit CGuestRoom(int32_t type) : CBaseBuildingObject(type) {}

    void Update(float dt) override;
    uint32_t GetSaveSize() override;
    bool Load(const uint8_t* record, uint32_t size) override;
    bool Save(uint8_t* out, uint32_t size) override;
    bool SaveInto(uint8_t* out, size_t room, uint32_t* size) override;
    bool IsGuestRoom() override { return true; }
    void BuildVisitScript(CNPCObject* guest) override;
    void BuildLeaveScript(CNPCObject* guest) override;
    void MarkRoomUsed() override;
    void CheckIn(CNPCObject* guest) override;
    void CheckOut(CNPCObject* guest) override;
    void SetOccupantId(uint32_t id) override { mOccupant = id; }
    bool IsOccupied() override { return mOccupant != 0; }
    bool IsOccupiedBy(CNPCObject* guest) override;
    void OnVisitEvent(CNPCObject* guest, int32_t event) override;

    // The guest-independent halves.
    bool CheckInVisitor(const SVisitor& visitor);
    void CheckOutVisitor();
    virtual CVisitScript MakeStayScript(const SVisitor& visitor) = 0;
    virtual CVisitScript MakeLeaveScript(const SVisitor& visitor) = 0;
    // 0 none, 1 overlay A, 2 overlay B shown.
    uint32_t GetUsedState() const;
    void WriteUsedState(uint8_t* out) const;
    const SSpritePart& GetOccupantPart() const { return *mOccupantPart; }

protected:
    // The part that shows who sleeps here, for this guest.
    virtual int32_t OccupantSprite(const SVisitor& visitor) const = 0;
    void ShowOccupantFor(const SVisitor& visitor);
    uint32_t TintFor() const;
    void Free();

    // The used overlays are shown and hidden only through this, which keeps the state the
    // record saves (mUsedState, with the base's saved fields) what the overlays show.
    void ShowUsedOverlay(SSpritePart& overlay, bool shown);
    // After the overlays were added to the parts list, which hides them.
    void NoteUsedOverlays() { mUsedState = static_cast<uint8_t>(GetUsedState()); }

    SSpritePart mUsedA, mUsedB;
    SSpritePart* mOccupantPart = nullptr;
    float mCheckTimer = 0.5f;

private:
};

class CBasicRoom : public CGuestRoom {
public:
    CBasicRoom() : CGuestRoom(0) { mOccupantPart = &mDoorSign; }

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    void Draw(int32_t part, float dx, float dy) override;
    CVisitScript MakeStayScript(const SVisitor& visitor) override;
    CVisitScript MakeLeaveScript(const SVisitor& visitor) override;

protected:
    int32_t OccupantSprite(const SVisitor& visitor) const override;

private:
    SSpritePart mRoom, mDoorSign;
};

struct SDeluxeRoomRow {
    int32_t type;
    int32_t farWall, back, usedA, usedB, middle, frontPiece, frontSign;
    int32_t bedSingle, bedPair;
    bool bedByBodyKind;  // the single bed only for a guest alone of body kind 1
    bool walkToCell;     // walks in to the cell itself
    float entry[2];      // else to this offset
    bool faceFirst;      // faces the room after walking in
    bool hasUseSpot;
    float useSpot[2];
    float bed[2];
    bool animFacesAway;        // the use animations face away (not f)
    bool faceBeforeBed;        // faces f before walking to the bed
    bool faceBeforeBedAlways;  // also for guests in their own poses
    int32_t leaveAnimation;
};

// A two-cell room; the four kinds share one shape. Offsets are for a flipped room; x is
// negated when the room is not flipped.
class CDeluxeRoom : public CGuestRoom {
public:
    explicit CDeluxeRoom(const SDeluxeRoomRow& row) : CGuestRoom(row.type), mRow(row) { mOccupantPart = &mBed; }

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    void Draw(int32_t part, float dx, float dy) override;
    void DrawAt(bool flipped, const float* colour, float x, float y) override;
    int32_t GetDrawPartCount() override { return 2; }
    float GetDepth(int32_t part) override;
    CVisitScript MakeStayScript(const SVisitor& visitor) override;
    CVisitScript MakeLeaveScript(const SVisitor& visitor) override;

protected:
    int32_t OccupantSprite(const SVisitor& visitor) const override;

private:
    float X(float dx) const { return IsFlipped() ? dx : -dx; }
    void WalkIn(CVisitScript& s) const;

    const SDeluxeRoomRow& mRow;
    SSpritePart mFarWall, mBack, mMiddle, mFrontPiece, mBed, mFrontSign;
};

// The row of a deluxe type (91 to 94); type 91's row for any other.
const SDeluxeRoomRow& GetDeluxeRoomRow(int32_t type);

class CDeluxeRoom01 final : public CDeluxeRoom {
public:
    CDeluxeRoom01() : CDeluxeRoom(GetDeluxeRoomRow(91)) {}
};
class CDeluxeRoom02 final : public CDeluxeRoom {
public:
    CDeluxeRoom02() : CDeluxeRoom(GetDeluxeRoomRow(92)) {}
};
class CDeluxeRoom03 final : public CDeluxeRoom {
public:
    CDeluxeRoom03() : CDeluxeRoom(GetDeluxeRoomRow(93)) {}
};
class CDeluxeRoom04 final : public CDeluxeRoom {
public:
    CDeluxeRoom04() : CDeluxeRoom(GetDeluxeRoomRow(94)) {}
};

// The room class for types 0 and 91 to 94, else nullptr.
CBaseBuildingObject* CreateGuestRoom(int32_t type);
