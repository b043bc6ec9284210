/*
 * Connects buildings to the running hotel: calls made through the IBuildingWorld interface are
 * forwarded to the world, window, text and guest functions. The adapter has no data of its own, so
 * one static object serves every caller of GetHotelBuildingWorld. Guests are passed as ids and
 * looked up again on each call, so a guest that no longer exists is skipped instead of being
 * reached through an old pointer. Drawing calls also skip guests already marked as removed.
 */
#include "world/hotel_building_world.h"

#include "engine/event_manager.h"
#include "render/color.h"
#include "text/localization.h"
#include "ui/window_stack.h"
#include "world/building_world.h"
#include "world/floor_grid.h"
#include "world/map_view.h"
#include "world/npc_object.h"
#include "world/npc_world.h"
#include "world/world_manager.h"

namespace {

class CHotelBuildingWorld : public IBuildingWorld {
public:
    uint32_t GetMoneyCap() override {
        // The leading :: is needed here and in the other forwarders: a member of the same name
        // hides the free function. In RefreshFloorReachability, dropping it would make the method
        // call itself without end.
        const int32_t cap = ::GetMoneyCap(GetHotelLevel());
        return cap > 0 ? static_cast<uint32_t>(cap) : 0u;
    }

    // The own building is not an appeal decoration, and the neighbourhood skips its cell.
    int32_t GetNeighbourAppealBonus(uint8_t floor, int32_t x, int32_t y) override {
        return ::GetNeighbourAppealBonus(floor, x, y, nullptr);
    }

    bool IsMainWindowOnTop() override { return IsTopWindow(kHandlerIdMainWindow); }

    void RefreshFloorReachability(uint8_t floor) override { ::RefreshFloorReachability(floor); }

    // The final true allows the target cell to be blocked, as a building's own cell is. On failure
    // the caller's path is left as it was; on success it is replaced, and is empty when from and
    // to are the same cell.
    bool FindPath(uint8_t floor, SGridCell from, SGridCell to, std::vector<SGridCell>* path) override {
        SFloor* f = GetFloor(floor);
        if (!f) return false;
        std::vector<SPathCell> cells;
        if (!f->grid.FindPath(from.x, from.y, to.x, to.y, &cells, true)) return false;
        if (path) {
            path->clear();
            path->reserve(cells.size());
            for (const SPathCell& c : cells) path->push_back({c.x, c.y});
        }
        return true;
    }

    CMapObject* FindBuildingAt(uint8_t floor, int32_t x, int32_t y) override { return ::FindBuildingAt(floor, x, y); }

    bool AddObjectToFloor(uint8_t floor, CMapObject* object) override { return ::AddObjectToFloor(floor, object); }

    float AdjustWorldYForFloor(uint8_t /*floor*/, float x, float y) override { return ::AdjustWorldYForFloor(1, x, y); }

    // A negative id is caught before the cast, which would turn it into a huge unsigned one.
    const char* GetText(int32_t id) override { return id >= 0 ? ::GetText(static_cast<uint32_t>(id)) : ""; }

    uint32_t GetAmbientColour() override { return PackColor(::GetAmbientColour()); }

    void DrawHintLabel(float x, float y) override { ::DrawHintLabel(x, y); }
    void DrawGuideArrow(float x, float y) override { ::DrawGuideArrow(x, y); }

    void AddFloatingText(const std::string& text, uint32_t colour, float x, float y) override {
        ::AddFloatingText(text, colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, colour >> 24, x, y);
    }

    bool IsGuestAt(uint8_t floor, int32_t x, int32_t y) override { return FindNPCAt(floor, x, y) != nullptr; }

    // Finds the guest by its id from the save and hands back its current id, which the other calls
    // here expect. guestId is written only when the guest was found and entered the queue.
    bool RequeueSavedGuest(uint32_t savedId, uint32_t buildingId, int32_t side, uint32_t* guestId) override {
        CNPCObject* npc = FindNPCBySavedId(savedId);
        if (npc == nullptr || !npc->EnterQueue(buildingId, side)) return false;
        if (guestId) *guestId = npc->GetId();
        return true;
    }

    // The building is emptying its own list: the guest must not call back into it.
    void DismissQueuedGuest(uint32_t guestId) override {
        if (CNPCObject* npc = GetNPCById(guestId)) {
            npc->ForgetQueue();
            npc->SetRemoved(true);
        }
    }

    void DismissStandingGuest(uint32_t guestId) override {
        if (CNPCObject* npc = GetNPCById(guestId)) {
            // The link to the building is dropped for the same reason as in DismissQueuedGuest.
            // The guest is only marked here, not deleted.
            npc->ForgetStandingBuilding();
            npc->SetRemoved(true);
        }
    }

    void DrawGuest(uint32_t guestId, float lift) override {
        // Lift counts upwards while screen y grows downwards, so a lift of 12 is passed as -12.
        if (CNPCObject* npc = LiveGuest(guestId)) npc->DrawFigurePass(0, -lift);
    }

    bool IsGuestDrawnInFront(uint32_t guestId) override {
        CNPCObject* npc = LiveGuest(guestId);
        return npc != nullptr && npc->IsDrawnInFront();
    }

    void DrawGuestSecondPass(uint32_t guestId) override {
        if (CNPCObject* npc = LiveGuest(guestId)) npc->DrawShowThroughPass();
    }

    void DrawGuestOverlay(uint32_t guestId) override {
        if (CNPCObject* npc = LiveGuest(guestId)) npc->DrawOverlayPass();
    }

private:
    // A dismissed guest can still be found by id, so the removed mark is tested as well. The
    // dismiss methods use GetNPCById directly and accept marked guests.
    static CNPCObject* LiveGuest(uint32_t id) {
        CNPCObject* npc = GetNPCById(id);
        return npc != nullptr && !npc->IsRemoved() ? npc : nullptr;
    }
};

CHotelBuildingWorld gHotelBuildingWorld;

}  // namespace

// The object is static and stays owned here; callers must not delete it.
IBuildingWorld* GetHotelBuildingWorld() { return &gHotelBuildingWorld; }
