// The hotel map as a save section: the world state block, every floor's expansion level
// and one record per guest and per savable building, plus the starter hotel of a new game.
//
// Section layout (little-endian):
//   0   64 bytes  SWorldState (version 1; floor 0 level and its guest and building counts)
//   64  floor 0's records: all guest records, then all building records
//   then per further floor: a 48-byte floor header (u32 level, u32 guest count, u32 building
//   count, u32 0, 32 zero bytes) and that floor's records.
// Guest record: u32 size, then size bytes of the guest's own record.
// Building record: u16 type, u16 size, then size bytes of the building's own record.
//
// Loading is staged: the section is parsed into objects that belong to no floor, and the
// live world is replaced only once the whole section has been read.
#pragma once

#include "gamedata/building_defs.h"  // kReceptionType

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/world_manager.h"

class CMapObject;

constexpr uint32_t kMapSectionVersion = 1;
constexpr uint32_t kMapSectionHeaderSize = 64;
constexpr uint32_t kFloorSectionHeaderSize = 48;
constexpr int32_t kReceptionCellX = -1;
constexpr int32_t kReceptionCellY = 3;

// What the map section needs from the buildings and the guests: by default the game's own
// (GameMapSectionOps); tests install their own. A missing operation
// means "none": no object of that kind is made, and nothing is linked.
struct SMapSectionOps {
    // A building of the type at the cell, graphics loaded, not filed on a floor but with its
    // floor byte set; nullptr for a type that makes no building.
    CMapObject* (*createBuilding)(int32_t type, int32_t x, int32_t y, bool flipped, uint8_t floor) = nullptr;
    // Type of a savable building; negative for an object that is not one.
    int32_t (*getBuildingType)(CMapObject* object) = nullptr;
    void (*startIncomeClock)(CMapObject* building) = nullptr;
    // Guest rooms: the saved id of the occupant (0 for none), and checking a guest in again
    // (nullptr: the room forgets its occupant).
    uint32_t (*getOccupantId)(CMapObject* building) = nullptr;
    void (*setOccupant)(CMapObject* room, CMapObject* guest) = nullptr;
    // A new guest (type 0) whose Load reads its record; nullptr when guests cannot be made.
    CMapObject* (*createGuest)() = nullptr;
    // The id a guest had when it was saved, and the saved id of the guest it follows (0: none).
    uint32_t (*getSavedGuestId)(CMapObject* guest) = nullptr;
    uint32_t (*getCompanionId)(CMapObject* guest) = nullptr;
    void (*linkFollower)(CMapObject* guest, CMapObject* leader) = nullptr;
    // Position and standing link refreshed after the whole map is in place.
    void (*syncGuest)(CMapObject* guest) = nullptr;
    // Pending-building count and labels (labels only outside a visit).
    void (*afterLoad)(bool visit) = nullptr;
};
void SetMapSectionOps(const SMapSectionOps& ops);
SMapSectionOps GameMapSectionOps();
const SMapSectionOps& GetMapSectionOps();

// A parsed map section whose objects are not yet on the map. Deleting it deletes them.
class CStagedMap {
public:
    CStagedMap() = default;
    ~CStagedMap();
    CStagedMap(const CStagedMap&) = delete;
    CStagedMap& operator=(const CStagedMap&) = delete;

    struct SFloorRecords {
        int32_t level = 0;
        std::vector<CMapObject*> guests;
        std::vector<CMapObject*> buildings;
    };
    SWorldState state{};
    std::vector<SFloorRecords> floors;

    void Clear();
};

uint32_t GetMapSectionSize();
// Fills exactly size bytes; false (refused) after a failed map load, when floor 0 has no
// building or when the records do not come to size.
bool SaveMapSection(uint8_t* buffer, size_t size);
// The same without knowing the size first: writes at most capacity bytes and says how many.
bool SaveMapSectionInto(uint8_t* buffer, size_t capacity, size_t* written);
// Reads size bytes of a section into staged objects; the world is not touched. With visit
// set, guests that fail to load and buildings of unknown types or off the grid are dropped;
// otherwise they fail the parse.
bool ParseMapSection(const uint8_t* buffer, size_t size, bool visit, CStagedMap* out);
// Replaces the world with a parsed map; the staged map ends empty.
void CommitMapSection(CStagedMap* staged, bool visit);
// Parse and commit in one. A failed load marks the map as failed, which refuses saving until a
// map loads or a new map is made.
bool LoadMapSection(const uint8_t* buffer, size_t size, bool visit);
bool HasMapLoadFailed();
void CreateNewMap();
