// Everything placed on a floor: buildings, decorations, scenery and guests. Every map
// object has a run-unique id in a global registry; anything that refers to another map
// object across frames keeps its id and looks it up with FindById on use.
#pragma once

#include <cstddef>
#include <cstdint>

enum EMapObjectKind : int32_t {
    kMapObjectNPC = 0,
    kMapObjectBuilding = 1,
    kMapObjectScenery = 2,
    kMapObjectWall = 3,
};

// Rectangle in world units (before the camera), used to cull objects outside the view.
struct SMapRect {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// 12 bytes, little-endian, at the start of every saved map-object record:
// i32 version (2 written, 1 and 2 read), i16 cell x, i16 cell y, u8 flipped,
// u8 floor (ignored by version 1), u16 0.
constexpr uint32_t kMapObjectPositionSize = 12;

class CBaseBuildingObject;
class CDecoWall;
class CNPCObject;

class CMapObject {
public:
    explicit CMapObject(EMapObjectKind kind);
    virtual ~CMapObject();
    CMapObject(const CMapObject&) = delete;
    CMapObject& operator=(const CMapObject&) = delete;

    // The object as a building of the building base, or nullptr: a virtual call where
    // guest scans over whole floor lists would otherwise pay for a dynamic_cast each.
    virtual CBaseBuildingObject* AsBaseBuilding() { return nullptr; }
    // The same for the outer wall pieces and the scenery type of street, fence and stair
    // pieces (-1 for every other object): the map view asks on every object it draws.
    virtual CDecoWall* AsDecoWall() { return nullptr; }
    virtual CNPCObject* AsGuestObject() { return nullptr; }
    virtual int32_t GetSceneryType() const { return -1; }

    virtual bool LoadGraphics() = 0;
    // Called by the world before every deletion.
    virtual void UnloadGraphics() = 0;
    // True makes the footprint walkable (cells 1, not 9); a guest on it does not stand on the object.
    virtual bool IsPassable(int32_t x, int32_t y);
    // True when adding and removing the object marks and clears its footprint.
    virtual bool OccupiesGrid();
    virtual void Update(float dt) = 0;
    virtual void Draw(int32_t part, float dx, float dy) = 0;
    virtual void DrawSecondPass() = 0;
    virtual void DrawOverlay();
    // Draws at an explicit point (previews); colour is r, g, b, a in 0..1, null for white.
    virtual void DrawAt(bool flipped, const float* colour, float x, float y);
    virtual void SetGridPosition(int32_t x, int32_t y);
    virtual int32_t GetDrawPartCount();
    virtual float GetDepth(int32_t part);
    virtual bool HitTest(int32_t tileX, int32_t tileY, float worldX, float worldY);
    virtual bool HitTestAt(int32_t tileX, int32_t tileY, float worldX, float worldY, int32_t cellX, int32_t cellY,
                           float atX, float atY);
    virtual bool HitTestOverlay(float worldX, float worldY);
    virtual void SetSavable(bool savable);
    virtual bool IsSavable();
    virtual uint32_t GetSaveSize() = 0;
    // Records are read with their length so that a short record is refused, never over-read.
    virtual bool Load(const uint8_t* record, uint32_t size) = 0;
    virtual bool Save(uint8_t* out, uint32_t size) = 0;
    // The record Save writes, at `out` with `room` bytes free, and its size: one call where a
    // snapshot of the map would make two for each of thousands of objects. False when it does
    // not fit or cannot be written. A class that overrides Save overrides this too, or keeps
    // this one (GetSaveSize, then Save).
    virtual bool SaveInto(uint8_t* out, size_t room, uint32_t* size);
    virtual SMapRect GetScreenBounds() = 0;

    static CMapObject* FindById(uint32_t id);
    // Gives the object the id it had when it was saved, so that what refers to it by id
    // (rooms, queues, companions) is saved again with the same numbers. False, keeping the
    // current id, when that id is taken or out of range.
    bool TakeId(uint32_t id);
    static void ResetIdCounter();
    static void ClearRegistry();

    static uint32_t GetPositionRecordSize() { return kMapObjectPositionSize; }
    bool SavePosition(uint8_t* out, uint32_t size) const;
    // SaveInto for a class whose record is its position alone.
    bool SavePositionInto(uint8_t* out, size_t room, uint32_t* size) const;
    bool LoadPosition(const uint8_t* record, uint32_t size);

    uint32_t GetId() const { return mId; }
    EMapObjectKind GetKind() const { return mKind; }
    int32_t GetCellX() const { return mCellX; }
    int32_t GetCellY() const { return mCellY; }
    int32_t GetFootprintWidth() const { return mFootprintWidth; }
    int32_t GetFootprintDepth() const { return mFootprintDepth; }
    void SetFootprint(int32_t width, int32_t depth) {
        mFootprintWidth = width;
        mFootprintDepth = depth;
    }
    float GetWorldX() const { return mWorldX; }
    float GetWorldY() const { return mWorldY; }
    void SetWorldPosition(float x, float y) {
        mWorldX = x;
        mWorldY = y;
    }
    bool IsFlipped() const { return mFlipped != 0; }
    void SetFlipped(bool flipped) { mFlipped = flipped ? 1 : 0; }
    bool IsRemoved() const { return mRemoved != 0; }
    void SetRemoved(bool removed) { mRemoved = removed ? 1 : 0; }
    bool IsOffScreen() const { return mOffScreen != 0; }
    void SetOffScreen(bool off) { mOffScreen = off ? 1 : 0; }
    uint8_t GetFloor() const { return mFloor; }
    void SetFloor(uint8_t floor) { mFloor = floor; }
    float GetDepthField() const { return mDepth; }
    void SetDepthField(float depth) { mDepth = depth; }

protected:
    uint32_t mId;
    EMapObjectKind mKind;
    int32_t mCellX = 0, mCellY = 0;
    int32_t mFootprintWidth = 1, mFootprintDepth = 1;
    float mWorldX = 0, mWorldY = 0;
    uint8_t mFlipped = 0;
    uint8_t mRemoved = 0;
    uint8_t mOffScreen = 0;
    uint8_t mFloor = 0;
    float mDepth = 0;
};

// The object as a building of the building base, or nullptr (also for a null object).
inline CBaseBuildingObject* BaseBuildingOf(CMapObject* object) { return object ? object->AsBaseBuilding() : nullptr; }

// The outline of a footprint at a cell while a building is being placed.
void DrawPlacementFootprint(CMapObject* building, int32_t x, int32_t y, bool flipped);
