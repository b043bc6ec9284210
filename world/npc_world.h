// The world queries guests ask: free rooms and booking, the reception queue, buildings a
// guest may visit, alternatives to a busy building and the appeal of neighbouring cells.
#pragma once

#include <cstdint>
#include <list>

class CMapObject;
class CNPCObject;
class CBaseBuildingObject;

// The first reception (type 3) on the ground floor's list, or nullptr.
CBaseBuildingObject* FindReceptionBuilding();
// Savable guest rooms over all floors that are constructed, done upgrading, open and vacant.
uint32_t CountFreeRooms();
// 10 without a reception; else the guests queued on the side facing its queue cell.
uint32_t GetReceptionQueueLength();
// The vacant room with the highest visit value that a guest can walk to from cell (x, y)
// on the room's floor; the first wins ties. One distance field per floor serves all rooms.
CBaseBuildingObject* FindBestFreeRoom(int32_t x, int32_t y);
// The same answer by one path search per room (kept to check the fast form against).
CBaseBuildingObject* FindBestFreeRoomBySearch(int32_t x, int32_t y);
bool CanGuestVisit(CBaseBuildingObject* building, CNPCObject* npc, bool hasBudget);

enum EVisitScan { kVisitScanGoOn = 0, kVisitScanFull = 1, kVisitScanStop = 2 };
constexpr uint32_t kMaxVisitCandidates = 200;
EVisitScan CollectVisitCandidates(uint32_t floor, CNPCObject* npc, CBaseBuildingObject** out, uint32_t capacity,
                                  uint32_t* count);
// Own floor first, then alternately one floor up and one down, moving outwards.
uint32_t FindVisitCandidates(CNPCObject* npc, CBaseBuildingObject** out, uint32_t capacity);
CBaseBuildingObject* FindAlternativeBuilding(int32_t type, int32_t x, int32_t y, int32_t range,
                                             CBaseBuildingObject* busy);
// Appeal spread onto cell (x, y) by the appeal decorations in the eight cells around it,
// halved for a diagonal neighbour.
int32_t GetNeighbourAppealBonus(uint32_t floor, int32_t x, int32_t y, CMapObject* self);
