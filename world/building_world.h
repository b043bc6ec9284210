// What a building needs from the hotel around it: the floor's grid and reachability, the
// guests standing on it or waiting at its sides, floating texts, the money cap and the
// window on top. Every method is the game's to supply: the game's composition installs its
// implementation and checks at start that it did. Tests install their own, or the neutral
// world, which answers as an empty hotel would (no guests, no cap, nothing drawn).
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
    virtual uint32_t GetMoneyCap() = 0;  // money the player can hold at this hotel level
    virtual int32_t GetNeighbourAppealBonus(uint8_t floor, int32_t x, int32_t y) = 0;
    virtual void RefreshFloorReachability(uint8_t floor) = 0;
    virtual bool FindPath(uint8_t floor, SGridCell from, SGridCell to, std::vector<SGridCell>* path) = 0;
    virtual CMapObject* FindBuildingAt(uint8_t floor, int32_t x, int32_t y) = 0;
    // Files the object on the floor, which then owns it; false leaves it with the caller.
    virtual bool AddObjectToFloor(uint8_t floor, CMapObject* object) = 0;
    // The world y at which something at (x, y) on the floor is drawn.
    virtual float AdjustWorldYForFloor(uint8_t floor, float x, float y) = 0;
    virtual uint32_t GetAmbientColour() = 0;  // packed day-phase tint
    virtual bool IsMainWindowOnTop() = 0;

    // Texts and marks above the map.
    virtual const char* GetText(int32_t id) = 0;  // the localisation table
    virtual void AddFloatingText(const std::string& text, uint32_t colour, float x, float y) = 0;
    virtual void DrawHintLabel(float x, float y) = 0;
    virtual void DrawGuideArrow(float x, float y) = 0;

    // Guests, by id.
    virtual bool IsGuestAt(uint8_t floor, int32_t x, int32_t y) = 0;
    // Finds the guest with that saved id and lets it enter the queue; its id goes to guestId.
    virtual bool RequeueSavedGuest(uint32_t savedId, uint32_t buildingId, int32_t side, uint32_t* guestId) = 0;
    // The guest leaves its queue and is flagged removed (the building goes away).
    virtual void DismissQueuedGuest(uint32_t guestId) = 0;
    // The guest is unlinked from the building and flagged removed.
    virtual void DismissStandingGuest(uint32_t guestId) = 0;
    // lift: world units above the guest's own place (a float that carries it).
    virtual void DrawGuest(uint32_t guestId, float lift) = 0;
    virtual bool IsGuestDrawnInFront(uint32_t guestId) = 0;
    virtual void DrawGuestSecondPass(uint32_t guestId) = 0;
    virtual void DrawGuestOverlay(uint32_t guestId) = 0;
};

// An empty hotel: what a building sees when no world is installed. Tests derive their
// fakes from it; the game never runs on it (the start-up check refuses it).
class CNeutralBuildingWorld : public IBuildingWorld {
public:
    uint32_t GetMoneyCap() override { return 0x7FFFFFFF; }
    int32_t GetNeighbourAppealBonus(uint8_t, int32_t, int32_t) override { return 0; }
    void RefreshFloorReachability(uint8_t) override {}
    bool FindPath(uint8_t, SGridCell, SGridCell, std::vector<SGridCell>*) override { return false; }
    CMapObject* FindBuildingAt(uint8_t, int32_t, int32_t) override { return nullptr; }
    bool AddObjectToFloor(uint8_t, CMapObject*) override { return false; }
    float AdjustWorldYForFloor(uint8_t, float, float y) override { return y; }
    uint32_t GetAmbientColour() override { return 0xFFFFFFFF; }
    bool IsMainWindowOnTop() override { return false; }
    const char* GetText(int32_t id) override;  // the localisation table
    void AddFloatingText(const std::string&, uint32_t, float, float) override {}
    void DrawHintLabel(float, float) override {}
    void DrawGuideArrow(float, float) override {}
    bool IsGuestAt(uint8_t, int32_t, int32_t) override { return false; }
    bool RequeueSavedGuest(uint32_t, uint32_t, int32_t, uint32_t*) override { return false; }
    void DismissQueuedGuest(uint32_t) override {}
    void DismissStandingGuest(uint32_t) override {}
    void DrawGuest(uint32_t, float) override {}
    bool IsGuestDrawnInFront(uint32_t) override { return false; }
    void DrawGuestSecondPass(uint32_t) override {}
    void DrawGuestOverlay(uint32_t) override {}
};

// The installed world (never null). Passing nullptr restores the neutral world.
IBuildingWorld& GetBuildingWorld();
void SetBuildingWorld(IBuildingWorld* world);
// False while the neutral world answers.
bool IsBuildingWorldInstalled();
