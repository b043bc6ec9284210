// Map-object base: the id registry and the saved position record.
#include "world/map_object.h"

#include <map>
#include <utility>
#include <vector>

#include "world/world_geometry.h"
#include "world/world_sprites.h"

namespace {
constexpr int32_t kPositionVersion = 2;
constexpr int32_t kRemovedBelowCellY = -10;  // a saved cell y of -11 or less marks a dead record

using Registry = std::map<uint32_t, CMapObject*>;
// Holds plain pointers and owns none of them: clearing it deletes no object.
Registry gRegistry;
// Starts at 1, and TakeId refuses 0, so 0 can stand for no object.
uint32_t gNextId = 1;
constexpr uint32_t kMaxTakenId = 0x7FFFFFFF;

// Entries of objects gone, taken again by the next objects made: guests come and go all the
// time, and registering one then allocates nothing.
constexpr size_t kMaxSpareEntries = 256;
std::vector<Registry::node_type> gSpareEntries;

// Files the object under the id, replacing whatever entry the id already had. With a spare entry
// at hand the map node is reused instead of allocated.
void Register(uint32_t id, CMapObject* object) {
    if (gSpareEntries.empty()) {
        gRegistry[id] = object;
        return;
    }
    Registry::node_type entry = std::move(gSpareEntries.back());
    gSpareEntries.pop_back();
    // A key may be changed only while its node is outside the map, which is why entries are kept
    // as extracted nodes.
    entry.key() = id;
    entry.mapped() = object;
    auto placed = gRegistry.insert(std::move(entry));
    // The id was already present: insert hands the node back unused, so the existing entry is
    // pointed at the new object and the node returns to the spares.
    if (!placed.inserted) {
        placed.position->second = object;
        gSpareEntries.push_back(std::move(placed.node));
    }
}

void Unregister(Registry::iterator it) {
    if (gSpareEntries.size() >= kMaxSpareEntries) {
        gRegistry.erase(it);
        return;
    }
    // Reserved once at the full limit, so that later push_backs never reallocate; the size check
    // above keeps the list within it.
    if (gSpareEntries.capacity() == 0) gSpareEntries.reserve(kMaxSpareEntries);
    gSpareEntries.push_back(gRegistry.extract(it));
}

// Low byte first whatever the host's byte order, and with no alignment needed: 0x1234 is written
// as 34 12.
void PutU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint16_t GetU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t GetU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
}  // namespace

CMapObject::CMapObject(EMapObjectKind kind) : mId(gNextId++), mKind(kind) { Register(mId, this); }

CMapObject::~CMapObject() {
    auto it = gRegistry.find(mId);
    // After the counter is reset, a newer object may hold the same id. Comparing the pointer keeps
    // an old object's destructor from removing the newer one's entry.
    if (it != gRegistry.end() && it->second == this) Unregister(it);
}

bool CMapObject::IsPassable(int32_t, int32_t) { return false; }
bool CMapObject::OccupiesGrid() { return false; }
void CMapObject::DrawOverlay() {}
void CMapObject::DrawAt(bool, const float*, float, float) {}

// Derives the world position and draw depth from the cell, so all three change together; a
// position set earlier with SetWorldPosition is overwritten.
void CMapObject::SetGridPosition(int32_t x, int32_t y) {
    mCellX = x;
    mCellY = y;
    const SWorldPoint p = GridToScreen(x, y);
    mWorldX = p.x;
    mWorldY = p.y;
    mDepth = p.y - 55.0f;
}

int32_t CMapObject::GetDrawPartCount() { return 1; }
float CMapObject::GetDepth(int32_t) { return mDepth; }
bool CMapObject::HitTest(int32_t, int32_t, float, float) { return false; }
bool CMapObject::HitTestAt(int32_t, int32_t, float, float, int32_t, int32_t, float, float) { return false; }
bool CMapObject::HitTestOverlay(float, float) { return false; }
void CMapObject::SetSavable(bool) {}
bool CMapObject::IsSavable() { return false; }

CMapObject* CMapObject::FindById(uint32_t id) {
    auto it = gRegistry.find(id);
    return it == gRegistry.end() ? nullptr : it->second;
}

bool CMapObject::TakeId(uint32_t id) {
    // The object's own id is in the registry too, so without this early return it would be refused
    // as taken.
    if (id == mId) return true;
    // Ids stay far below the top so that the counter behind them never wraps.
    if (id == 0 || id > kMaxTakenId || gRegistry.count(id) != 0) return false;
    // The old entry has to go while mId still names it; once mId changes, nothing could find that
    // entry to remove it.
    auto it = gRegistry.find(mId);
    if (it != gRegistry.end() && it->second == this) Unregister(it);
    mId = id;
    Register(mId, this);
    // Moves the counter past the taken id so that no later object is given it: taking 40 while the
    // next id is 7 makes the next one 41.
    if (gNextId <= id) gNextId = id + 1;
    return true;
}

void CMapObject::ResetIdCounter() { gNextId = 1; }

// Forgets every object without deleting any. Objects still alive are no longer found by id, and
// their destructors then find no entry of their own to remove. The spare entries stay for reuse.
void CMapObject::ClearRegistry() {
    gNextId = 1;
    gRegistry.clear();
}

bool CMapObject::SaveInto(uint8_t* out, size_t room, uint32_t* size) {
    *size = GetSaveSize();
    // The size is set before the room is checked, so the caller learns it even when the record
    // does not fit.
    return *size <= room && Save(out, *size);
}

bool CMapObject::SavePositionInto(uint8_t* out, size_t room, uint32_t* size) const {
    *size = kMapObjectPositionSize;
    return *size <= room && SavePosition(out, *size);
}

bool CMapObject::SavePosition(uint8_t* out, uint32_t size) const {
    if (out == nullptr || size != kMapObjectPositionSize) return false;
    PutU32(out, static_cast<uint32_t>(kPositionVersion));
    // Cells are kept as signed 16-bit values: -11 is stored as 0xFFF5, and the int16_t cast in
    // LoadPosition turns it back into -11.
    PutU16(out + 4, static_cast<uint16_t>(static_cast<int16_t>(mCellX)));
    PutU16(out + 6, static_cast<uint16_t>(static_cast<int16_t>(mCellY)));
    out[8] = mFlipped;
    out[9] = mFloor;
    PutU16(out + 10, 0);
    return true;
}

bool CMapObject::LoadPosition(const uint8_t* record, uint32_t size) {
    // A longer record is accepted, since the position is only the start of it, while SavePosition
    // insists on the exact size.
    if (record == nullptr || size < kMapObjectPositionSize) return false;
    const int32_t version = static_cast<int32_t>(GetU32(record));
    // Checked before any field is changed, so a refused record leaves the object as it was.
    if (version != 1 && version != 2) return false;
    mFloor = version == 1 ? 0 : record[9];
    const int32_t x = static_cast<int16_t>(GetU16(record + 4));
    const int32_t y = static_cast<int16_t>(GetU16(record + 6));
    // Only ever sets the flag: a saved y of -11 marks the object removed, while -10 or more leaves
    // the flag as it is.
    if (y < kRemovedBelowCellY) mRemoved = 1;
    mFlipped = record[8];
    // The qualified name bypasses any override, so loading sets just the base position and depth.
    CMapObject::SetGridPosition(x, y);
    return true;
}

void DrawPlacementFootprint(CMapObject* building, int32_t x, int32_t y, bool flipped) {
    if (building == nullptr) return;
    const SWorldPoint p = GridToScreen(x, y);
    float f = static_cast<float>(building->GetFootprintWidth());
    float g = static_cast<float>(building->GetFootprintDepth());
    // A flipped building has its width and depth exchanged: 2 by 1 is outlined as 1 by 2.
    if (flipped) {
        const float t = f;
        f = g;
        g = t;
    }
    const float edgeW = GetMapSpriteWidth(kSpriteFootprintBackEdge);
    const float edgeH = GetMapSpriteHeight(kSpriteFootprintBackEdge);
    const float frontW = GetMapSpriteWidth(kSpriteFootprintFrontEdge);
    // Each cell step moves 110 across and 55 up, halved for the middle of a side. With f = 2 and g
    // = 1 the left back edge is placed at p.x and 110 above p.y, the right one at p.x + 165 and
    // 137.5 above, both raised by the sprite's height. The left edges use the same sprites as the
    // right ones with a negative width.
    DrawMapSpriteRect(kSpriteFootprintBackEdge, nullptr, p.x - (g - f / 2) * 110.0f, p.y - (g + f / 2) * 55.0f - edgeH,
                      -edgeW, edgeH);
    DrawMapSprite(kSpriteFootprintBackEdge, nullptr, p.x + (f - g / 2) * 110.0f, p.y - (f + g / 2) * 55.0f - edgeH);
    DrawMapSpriteRect(kSpriteFootprintFrontEdge, nullptr, p.x - g / 2 * 110.0f, p.y - g / 2 * 55.0f, -frontW,
                      GetMapSpriteHeight(kSpriteFootprintFrontEdge));
    DrawMapSprite(kSpriteFootprintFrontEdge, nullptr, p.x + f / 2 * 110.0f, p.y - f / 2 * 55.0f);
}
