// What the world asks of a building beyond the map-object operations. A building class
// answers by deriving from IBuildingFacts (the defaults are those of a building that is
// always built and open, earns nothing and takes no guests); the world reaches it through
// GetBuildingFacts and the free functions below, never through a concrete building class.
#pragma once

#include <cstdint>
#include <vector>

class CMapObject;

class IBuildingFacts {
public:
    virtual ~IBuildingFacts() = default;
    virtual int32_t GetType() const = 0;
    virtual bool IsOpen() const = 0;
    virtual void SetOpen(bool open) = 0;
    virtual bool IsConstructed() { return true; }
    virtual bool IsUpgradeDone() { return true; }
    virtual bool IsClosedLong() { return false; }
    virtual uint32_t GetBuildSecondsLeft() { return 0; }
    virtual uint32_t GetUpgradeSecondsLeft() { return 0; }
    virtual bool IsAppealDecoration() { return false; }
    virtual int32_t GetAppeal() { return 0; }
    virtual int32_t GetVisitValue() { return 0; }
    virtual bool IsGuestRoom() { return false; }
    virtual bool IsOccupied() { return true; }
    virtual bool IsVisitable() { return false; }
    virtual bool IsFreeToVisit() { return false; }
    virtual bool AcceptsVisitor(CMapObject*) { return true; }
    virtual int32_t CountQueuedVisitors() { return 0; }
    virtual bool HasCoinsReady() { return false; }
    virtual bool HasTipMarker() { return false; }
    virtual void CollectCoins(bool) {}
    virtual void CollectTip(bool) {}
    virtual void ReceiveTip(bool) {}
    virtual void AccrueIncome() {}
    virtual void UpdateLabel() {}
    virtual void ShowNotice(const char*, bool) {}
};

// The building facts of a map object, null for anything that is not a building.
IBuildingFacts* GetBuildingFacts(CMapObject* object);

// The building type of a building, -1 for any other map object.
int32_t GetBuildingType(CMapObject* object);
bool IsAppealDecorationObject(CMapObject* object);
void SetBuildingOpen(CMapObject* object, bool open);
bool IsBuildingOpen(CMapObject* object);
// Constructed, done upgrading and not closed for long: the building works.
bool IsBuildingWorking(CMapObject* object);
// Collects one working building's coins (when open) or tip, with the sound one time in
// soundChance; false when there was nothing to collect.
bool AutoCollectFromBuilding(CMapObject* object, int soundChance);
