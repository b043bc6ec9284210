// The hotel: floors with their object lists and path grids, the floor on screen, the
// building index by cell, the guest set, the structure list and the world state block,
// updated once per frame. Plain module state; there is one world. The floors own their
// map objects; everyone else refers to them by id.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "world/floor_grid.h"
#include "world/world_geometry.h"

class CMapObject;

constexpr int32_t kMaxFloors = 8;
constexpr int32_t kFloorLevelCount = 50;
constexpr int32_t kNoExpansionPrice = 9999999;
constexpr int32_t kNoNewFloorPrice = 99000000;
constexpr uint32_t kMsgNewDay = 32770;
constexpr float kDayPhaseSeconds = 60.0f;
constexpr float kItemFindCooldownSeconds = 180.0f;
constexpr float kStageShowSeconds = 300.0f;

// 64 bytes, little-endian; the same bytes head the map section of the save.
struct SWorldState {
    uint32_t version;
    uint32_t floor0Level;  // mirror; the floor record is the one that counts
    float itemFindCooldown;
    uint32_t floor0GuestCount;     // map section only
    uint32_t floor0BuildingCount;  // map section only
    uint32_t reserved20;
    uint8_t dayPhase;    // 0..3
    uint8_t floorCount;  // map section only
    uint8_t fastService;
    uint8_t inventorySlotUpgrades;
    float phaseTimer;  // seconds left in the phase
    uint32_t chainQuestStage;
    float stageShowTimer;
    uint8_t zero[24];
};
static_assert(sizeof(SWorldState) == 64, "SWorldState is the 64-byte map-section header");

struct SFloorExpansionRow {
    int32_t width, height, cost, moneyCap;
};
extern const SFloorExpansionRow kFloorExpansionTable[kFloorLevelCount];
extern const int32_t kFloorSurcharge[10];
extern const float kDayPhaseColour[4][4];

struct SFloor {
    int32_t level = 0;
    std::list<CMapObject*> objects;  // owned; insertion order
    CFloorGrid grid;
};

using MapObjectList = std::list<CMapObject*>;

// Floors and objects.
void SelectFloor(uint32_t index, bool create);
bool AddFloor();
const std::vector<std::unique_ptr<SFloor>>& GetFloors();
uint32_t GetFloorCount();
SFloor* GetFloor(uint32_t index);
SFloor* GetCurrentFloor();
uint32_t GetCurrentFloorIndex();
MapObjectList& GetFloorObjects(uint32_t index);
MapObjectList& GetStructureList();
SWorldState& GetWorldState();
const float* GetAmbientColour();
bool AddObjectToFloor(uint32_t floor, CMapObject* object);
bool RemoveObjectFromFloor(uint32_t floor, CMapObject* object);
// A guest leaving one floor's list for the end of another's, as a removal and an add do;
// false, as they are, when it was not on the first or the second does not exist.
bool MoveGuestToFloor(uint32_t from, uint32_t to, CMapObject* object);
void UnindexBuilding(uint32_t floor, CMapObject* object);
void RekeyBuilding(CMapObject* object, int32_t oldX, int32_t oldY);
int ResetWorld();
// Changes whenever an object joins or leaves a floor, or the floors change.
uint64_t GetFloorObjectsRevision();
void ClearWorld();
void SetWorldPaused(bool paused);
bool IsWorldPaused();

// Geometry.
int32_t GetFloorWidth(int32_t floor);
int32_t GetFloorHeight(int32_t floor);
int32_t GetCurrentFloorWidth();
int32_t GetCurrentFloorHeight();

// Economy of floors.
int32_t GetHotelLevel();
bool IsHotelFullyExpanded();
bool IsCurrentFloorFullyExpanded();
int32_t GetMoneyCap(int32_t level);
bool GetNextExpansionSize(int32_t level, int32_t* width, int32_t* height);
int32_t GetExpansionPrice(uint32_t floor, int32_t level);
bool BuyFloorExpansion(uint32_t floor);
int32_t GetNewFloorPrice(uint32_t floor);

// World state.
bool HasFastService();
bool EnableFastService();
uint32_t GetChainQuestStage();
float GetStageShowTimeLeft();
void SetChainQuestStage(uint32_t stage);
bool ConsumeItemFindChance();

// Queries; all skip objects flagged removed.
CMapObject* FindBuildingAt(uint32_t floor, int32_t x, int32_t y);
CMapObject* FindBuildingByType(int32_t type);
CMapObject* FindReception();
// A tip another player left: the first finished building of floor 0 on the floor's grid that
// is no decoration and has no tip yet shows it. The building, or null when none can.
CMapObject* GiveTipToFirstBuilding();
CMapObject* FindNPCAt(uint32_t floor, int32_t x, int32_t y);
bool IsNPCRegistered(const CMapObject* npc);
bool IsObjectIndexed(CMapObject* object);
uint32_t CountGuests();
// Every guest on any floor, removed ones too until they are taken off, by address.
const std::vector<CMapObject*>& GetGuestObjects();
CMapObject* PickObjectAt(bool buildingsOnly, float screenX, float screenY);
bool IsTouchOnItemShop(float screenX, float screenY);
bool IsTouchOnTourAgency(float screenX, float screenY);
// The ground-floor tile under a touch and its world point, street tiles included.
void TouchTile(float screenX, float screenY, int32_t* tileX, int32_t* tileY, SWorldPoint* world);
void ShowNeighbourBonusTexts(uint32_t floor, int32_t x, int32_t y, int32_t appeal, bool gained);
int32_t GetTotalAppeal();
void RefreshBuildingLabels();
uint32_t CountPendingBuildings(bool refresh);
uint32_t GetFreeBuilderCount(bool refresh);
CMapObject* FindSoonestFinishingBuilding();
uint32_t ListPendingBuildings(uint32_t* times, int32_t* types, uint32_t max);
void CollectCoinsAround(int32_t x, int32_t y);
uint32_t CountBuildingsWithCoinsReady();
void RequestAutoCollect();
bool IsAutoCollectRunning();

void UpdateWorld(float dt);
void UpdateAutoCollect(float dt);
void RefreshFloorReachability(uint32_t floor);
