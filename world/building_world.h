// What a building needs from the hotel around it: the floor's grid and reachability, the
// guests standing on it or waiting at its sides, floating texts, the money cap and the
// window on top. The game installs its implementation once; tests install their own. With
// none installed a neutral stand-in answers (no guests, no cap, nothing drawn).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CMapObject;

struct SGridCell {
    int32_t x, y;
};

class IBuildingWorld {
public:
    virtual ~IBuildingWorld() = default;

    // The hotel.
    virtual uint32_t GetMoneyCap() { return 0x7FFFFFFF; }  // money the player can hold at this hotel level
    virtual int32_t GetNeighbourAppealBonus(uint8_t /*floor*/, int32_t /*x*/, int32_t /*y*/) { return 0; }
    virtual void RefreshFloorReachability(uint8_t /*floor*/) {}
    virtual bool FindPath(uint8_t /*floor*/, SGridCell /*from*/, SGridCell /*to*/, std::vector<SGridCell>* /*path*/) {
        return false;
    }
    virtual CMapObject* FindBuildingAt(uint8_t /*floor*/, int32_t /*x*/, int32_t /*y*/) { return nullptr; }
    // Files the object on the floor, which then owns it; false leaves it with the caller.
    virtual bool AddObjectToFloor(uint8_t /*floor*/, CMapObject* /*object*/) { return false; }
    virtual float AdjustWorldYForFloor(uint8_t /*floor*/, float y) { return y; }
    virtual uint32_t GetAmbientColour() { return 0xFFFFFFFF; }  // packed day-phase tint
    virtual bool IsMainWindowOnTop() { return false; }

    // Texts and marks above the map.
    virtual const char* GetText(int32_t id);  // the localisation table
    virtual void AddFloatingText(const std::string& /*text*/, uint32_t /*colour*/, float /*x*/, float /*y*/) {}
    virtual void DrawHintLabel(float /*x*/, float /*y*/) {}
    virtual void DrawGuideArrow(float /*x*/, float /*y*/) {}

    // Guests, by id.
    virtual bool IsGuestAt(uint8_t /*floor*/, int32_t /*x*/, int32_t /*y*/) { return false; }
    // Finds the guest with that saved id and lets it enter the queue; its id goes to guestId.
    virtual bool RequeueSavedGuest(uint32_t /*savedId*/, uint32_t /*buildingId*/, int32_t /*side*/,
                                   uint32_t* /*guestId*/) {
        return false;
    }
    // The guest leaves its queue and is flagged removed (the building goes away).
    virtual void DismissQueuedGuest(uint32_t /*guestId*/) {}
    // The guest is unlinked from the building and flagged removed.
    virtual void DismissStandingGuest(uint32_t /*guestId*/) {}
    virtual void DrawGuest(uint32_t /*guestId*/) {}
    virtual bool IsGuestDrawnInFront(uint32_t /*guestId*/) { return false; }
    virtual void DrawGuestSecondPass(uint32_t /*guestId*/) {}
    virtual void DrawGuestOverlay(uint32_t /*guestId*/) {}
};

// The installed world (never null). Passing nullptr restores the neutral stand-in.
IBuildingWorld& GetBuildingWorld();
void SetBuildingWorld(IBuildingWorld* world);
