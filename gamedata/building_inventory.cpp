// The building inventory and its save section.
#include "gamedata/building_inventory.h"

#include <cstring>
#include <vector>

#include "gamedata/byte_io.h"
#include "gamedata/player_profile.h"
#include "gamedata/player_world.h"

namespace {
constexpr char kMagic[4] = {'T', 'V', 'N', 'I'};
constexpr char kVersion[4] = {'1', '0', '0', '1'};
constexpr char kOldVersion[4] = {'1', '0', '0', '0'};  // no reserved word after the count
constexpr size_t kHeadBytes = 16;
constexpr size_t kEntryHeadBytes = 8;  // record size, building type
constexpr uint32_t kThousand = 1000;

// Any of these may still be null, so each use tests its pointer first.
SInventoryBuildingOps gOps;
CBuildingInventory* gInstance = nullptr;

// The count lives in the player world, so capacity and price follow the live hotel without a copy
// here.
int Expansions() { return GetPlayerWorld().GetInventoryUpgrades(); }
}  // namespace

// clang-format off
const uint16_t kInventorySlotPrices[kInventoryMaxExpansions] = {
      5,  11,  18,  26,  35,  45,  56,  68,  81,  95,
    110, 126, 143, 161, 180, 200, 221, 243, 266, 290,
    315, 341, 368, 396, 425, 455, 486, 518, 551, 585,
    620, 656, 693, 731, 770, 810, 851, 893, 936, 980};
// clang-format on

void SetInventoryBuildingOps(const SInventoryBuildingOps& ops) { gOps = ops; }
const SInventoryBuildingOps& GetInventoryBuildingOps() { return gOps; }

int CBuildingInventory::Create() {
    if (!gInstance) gInstance = new CBuildingInventory();
    return 1;
}

void CBuildingInventory::Destroy() {
    delete gInstance;
    gInstance = nullptr;
}

CBuildingInventory* CBuildingInventory::GetInstance() { return gInstance; }

CBuildingInventory::~CBuildingInventory() { Clear(); }

bool CBuildingInventory::CanStore(const CBaseBuildingObject* building) const {
    return building && gOps.canStore && gOps.canStore(building);
}

// On false the caller still owns the building.
bool CBuildingInventory::Add(CBaseBuildingObject* building) {
    if (!CanStore(building)) return false;
    mBuildings.push_back(building);
    return true;
}

CBaseBuildingObject* CBuildingInventory::Get(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return mBuildings[static_cast<size_t>(index)];
}

// Erases the pointer without destroying the building, so fetch it with Get first. Later entries
// move down by one, which makes indices taken earlier stale.
bool CBuildingInventory::Remove(int index) {
    if (index < 0 || index >= GetCount()) return false;
    mBuildings.erase(mBuildings.begin() + index);
    return true;
}

void CBuildingInventory::Clear() {
    for (CBaseBuildingObject* building : mBuildings) {
        if (gOps.destroy) gOps.destroy(building);
    }
    mBuildings.clear();
}

// Clamps at both ends: -3 gives 10 slots, 7 gives 17 and 55 gives 50.
int GetInventoryCapacityFor(int expansions) {
    if (expansions < 0) expansions = 0;
    return kInventoryBaseCapacity + (expansions < kInventoryMaxExpansions ? expansions : kInventoryMaxExpansions);
}

int CBuildingInventory::GetCapacity() const { return GetInventoryCapacityFor(Expansions()); }

// Destroys only what was not committed, since CommitLoaded swaps the list out and leaves this one
// empty.
CStagedInventory::~CStagedInventory() {
    for (CBaseBuildingObject* building : buildings) {
        if (gOps.destroy) gOps.destroy(building);
    }
}

uint32_t CBuildingInventory::GetExpansionPrice() const {
    const int expansions = Expansions();
    if (expansions >= kInventoryMaxExpansions) return kInventoryNoPrice;
    // The number already bought is the index of the next slot: with none bought the price is 5 *
    // 1000 = 5000, with 39 it is 980000.
    return kInventorySlotPrices[expansions] * kThousand;
}

bool CBuildingInventory::BuyExpansion() {
    // Keeps the no-price value from being charged as a real price.
    if (IsFullyExpanded()) return false;
    const uint32_t price = GetExpansionPrice();
    // The money goes first, so a refused payment leaves the expansion count as it was.
    if (GetMoney() < price || !AddMoney(-static_cast<int32_t>(price))) return false;
    IPlayerWorld& world = GetPlayerWorld();
    world.SetInventoryUpgrades(static_cast<uint8_t>(world.GetInventoryUpgrades() + 1));
    return true;
}

bool CBuildingInventory::IsFullyExpanded() const { return Expansions() >= kInventoryMaxExpansions; }

// Section: "TVNI", "1001", u32 count, u32 0, then per building u32 record size S, i32 type
// and the S bytes of its save record.
size_t CBuildingInventory::GetSaveSize() const {
    size_t size = kHeadBytes;
    for (const CBaseBuildingObject* building : mBuildings) {
        // Must match what Save writes: records of 100 and 120 bytes give 16 + 108 + 128 = 252.
        size += kEntryHeadBytes + (gOps.getRecordSize ? gOps.getRecordSize(building) : 0);
    }
    return size;
}

bool CBuildingInventory::Save(uint8_t* destination, size_t size) const {
    if (!destination || size < GetSaveSize()) return false;
    CByteWriter w(destination, size);
    w.Bytes(kMagic, 4);
    w.Bytes(kVersion, 4);
    w.U32(0);  // count, written once the entries are
    w.U32(0);
    uint32_t count = 0;
    for (const CBaseBuildingObject* building : mBuildings) {
        if (!gOps.getRecordSize || !gOps.getType || !gOps.writeRecord) return false;
        const uint32_t recordSize = gOps.getRecordSize(building);
        w.U32(recordSize);
        w.I32(gOps.getType(building));
        // The position is taken before the zeros move the writer past the record; writeRecord then
        // fills that gap directly, and only once w.Ok() shows it fits.
        const size_t at = w.Position();
        w.Zeros(recordSize);
        if (!w.Ok() || !gOps.writeRecord(building, destination + at, recordSize)) return false;
        ++count;
    }
    // The count sits at offset 8, after magic and version. A save that fails at an entry leaves it
    // at zero.
    CByteWriter head(destination + 8, 4);
    head.U32(count);
    return w.Ok();
}

bool CBuildingInventory::Load(const uint8_t* section, size_t size) {
    // On its own the section replaces the contents even when it fails part-way: what was
    // read before the fault is kept. The save loader drops a failed section whole instead.
    CStagedInventory staged;
    // A section with a wrong magic yields nothing, so the commit below leaves the inventory empty.
    const bool ok = ReadSection(section, size, GetCapacity(), &staged);
    CommitLoaded(&staged);
    return ok;
}

void CBuildingInventory::CommitLoaded(CStagedInventory* staged) {
    // After Clear the swap leaves staged empty, so its destructor cannot destroy buildings that
    // now belong here.
    Clear();
    mBuildings.swap(staged->buildings);
    if (!gOps.afterLoad) return;
    for (CBaseBuildingObject* building : mBuildings) gOps.afterLoad(building);
}

bool CBuildingInventory::ReadSection(const uint8_t* section, size_t size, int capacityLimit, CStagedInventory* out) {
    CByteReader r(section, size);
    char magic[4];
    char version[4];
    r.Bytes(magic, 4);
    r.Bytes(version, 4);
    const uint32_t count = r.U32();
    if (!r.Ok() || std::memcmp(magic, kMagic, 4) != 0) return false;
    if (std::memcmp(version, kVersion, 4) == 0) {
        // Only the current version has the reserved word; skipping it for the old one would lose
        // the first record size.
        r.Skip(4);
    } else if (std::memcmp(version, kOldVersion, 4) != 0) {
        return false;
    }
    if (!r.Ok()) return false;
    const uint32_t capacity = capacityLimit > 0 ? static_cast<uint32_t>(capacityLimit) : 0u;
    // Entries are counted as stored, not as created: with count 60 and capacity 12 the first 12
    // are tried, and one that is skipped frees no slot for the 13th.
    const uint32_t toRead = count < capacity ? count : capacity;
    for (uint32_t i = 0; i < toRead; ++i) {
        const uint32_t recordSize = r.U32();
        const int32_t type = r.I32();
        // An entry that runs past the section fails it; the entries before it stay read.
        if (!r.Ok() || !r.Has(recordSize)) return false;
        const uint8_t* record = section + r.Position();
        // Moving on before the record is used keeps the reader at the next entry whatever happens
        // to this one.
        r.Skip(recordSize);
        if (!gOps.create || !gOps.readRecord) continue;
        CBaseBuildingObject* building = gOps.create(type);
        if (!building) continue;
        if (gOps.readRecord(building, record, recordSize)) {
            out->buildings.push_back(building);
        } else if (gOps.destroy) {
            // It never reached the output list, so nothing else would destroy it.
            gOps.destroy(building);
        }
    }
    return true;
}
