// Buildings the player has stored away: complete building objects with their level, coins
// and state but no map position. The inventory owns what it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CBaseBuildingObject;

// What the inventory needs to do with a building; the building module installs these.
// Until it does, nothing can be stored and a stored section loads no building.
struct SInventoryBuildingOps {
    // A building object (not another kind of map object), not the reception, savable, not
    // removed, construction finished, no upgrade running, not closed for long.
    bool (*canStore)(const CBaseBuildingObject* building) = nullptr;
    int (*getType)(const CBaseBuildingObject* building) = nullptr;
    // Size of the building's save record, position prefix included.
    uint32_t (*getRecordSize)(const CBaseBuildingObject* building) = nullptr;
    bool (*writeRecord)(const CBaseBuildingObject* building, uint8_t* destination, uint32_t size) = nullptr;
    // Creates a building of the type without placing it on a floor and marks it savable;
    // nullptr when the type makes no building.
    CBaseBuildingObject* (*create)(int type) = nullptr;
    bool (*readRecord)(CBaseBuildingObject* building, const uint8_t* record, uint32_t size) = nullptr;
    // Unloads the building's graphics and deletes it.
    void (*destroy)(CBaseBuildingObject* building) = nullptr;
    // A read building has become part of the live game: what its record only names (the
    // coins-ready marker, which depends on the profile) is settled now.
    void (*afterLoad)(CBaseBuildingObject* building) = nullptr;
};
void SetInventoryBuildingOps(const SInventoryBuildingOps& ops);
const SInventoryBuildingOps& GetInventoryBuildingOps();

constexpr int kInventoryBaseCapacity = 10;
constexpr int kInventoryMaxExpansions = 40;
constexpr uint32_t kInventoryNoPrice = 99999999;

// Buildings read from a section that the inventory does not hold yet; deleting it deletes them.
class CStagedInventory {
public:
    CStagedInventory() = default;
    ~CStagedInventory();
    CStagedInventory(const CStagedInventory&) = delete;
    CStagedInventory& operator=(const CStagedInventory&) = delete;

    std::vector<CBaseBuildingObject*> buildings;
};

// Slots with the given number of bought expansions.
int GetInventoryCapacityFor(int expansions);

class CBuildingInventory {
public:
    static int Create();
    static void Destroy();
    static CBuildingInventory* GetInstance();

    bool CanStore(const CBaseBuildingObject* building) const;
    // Takes ownership when the building can be stored; the caller has taken it off the map
    // and checked the capacity.
    bool Add(CBaseBuildingObject* building);
    CBaseBuildingObject* Get(int index) const;
    int GetCount() const { return static_cast<int>(mBuildings.size()); }
    // Hands the building back to the caller (still reachable through Get until then).
    bool Remove(int index);
    void Clear();

    int GetCapacity() const;
    uint32_t GetExpansionPrice() const;
    bool BuyExpansion();
    bool IsFullyExpanded() const;

    size_t GetSaveSize() const;
    bool Save(uint8_t* destination, size_t size) const;
    // Replaces the contents with a stored section; entries beyond the capacity are dropped,
    // and an entry whose record fails to load is skipped.
    bool Load(const uint8_t* section, size_t size);
    // The two halves of Load. Reading takes the capacity the loaded hotel will have (its
    // expansions come from the map section, which is not live yet) and touches nothing
    // live; committing replaces the contents.
    static bool ReadSection(const uint8_t* section, size_t size, int capacity, CStagedInventory* out);
    void CommitLoaded(CStagedInventory* staged);

private:
    CBuildingInventory() = default;
    ~CBuildingInventory();

    std::vector<CBaseBuildingObject*> mBuildings;
};

// Price of expansion slot n (0..39) in thousands of money: 5 + 5n + n(n + 1) / 2.
extern const uint16_t kInventorySlotPrices[kInventoryMaxExpansions];
