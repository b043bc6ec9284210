// What the world asks of a building beyond the map-object operations. Buildings on the
// building base answer through it; a class outside it (a stand-in fixed piece, a test
// building) answers by deriving from IBuildingFacts, whose defaults are those of a building
// that is always built and open, earns nothing and takes no guests. The world reaches both
// through GetBuildingFacts, never through a concrete building class.
#pragma once

#include <cstdint>
#include <vector>

class CMapObject;
class CBaseBuildingObject;
class CNPCObject;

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

// A building as the world sees it: the building base or the facts of a class outside it.
// Used like a pointer (b->IsOpen()); false for anything that is not a building.
class CBuildingRef {
public:
    CBuildingRef() = default;
    CBuildingRef(CBaseBuildingObject* base, IBuildingFacts* facts) : mBase(base), mFacts(facts) {}
    explicit operator bool() const { return mBase != nullptr || mFacts != nullptr; }
    CBuildingRef* operator->() { return this; }

    int32_t GetType() const;
    bool IsOpen() const;
    void SetOpen(bool open);
    bool IsConstructed();
    bool IsUpgradeDone();
    bool IsClosedLong();
    uint32_t GetBuildSecondsLeft();
    uint32_t GetUpgradeSecondsLeft();
    bool IsAppealDecoration();
    int32_t GetAppeal();
    int32_t GetVisitValue();
    bool IsGuestRoom();
    bool IsOccupied();
    bool IsVisitable();
    bool IsFreeToVisit();
    bool AcceptsVisitor(CMapObject* npc);
    int32_t CountQueuedVisitors();
    bool HasCoinsReady();
    bool HasTipMarker();
    void CollectCoins(bool playSound);
    void CollectTip(bool playSound);
    void ReceiveTip(bool playSound);
    void AccrueIncome();
    void UpdateLabel();
    void ShowNotice(const char* text, bool red);

private:
    CBaseBuildingObject* mBase = nullptr;
    IBuildingFacts* mFacts = nullptr;
};

// The building behind a map object; false for anything that is not a building.
CBuildingRef GetBuildingFacts(CMapObject* object);
// The guest a map object is, for building calls that take one; null for anything else.
CNPCObject* AsGuest(CMapObject* object);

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
