// Guest spawner: every 1..1.99 s (three quarters of that with fast service) one guest
// comes onto the street, sent to the reception when the hotel can take it, or a
// passer-by one time in ten when it cannot.
#include "world/guest_spawner.h"

#include <algorithm>
#include <cstdlib>

#include "gamedata/guest_types.h"
#include "world/npc_object.h"
#include "world/npc_world.h"
#include "world/world_manager.h"

namespace {
float gTimer = 0;

void Discard(CNPCObject* npc, CNPCObject* companion) {
    for (CNPCObject* o : {npc, companion}) {
        if (o == nullptr) continue;
        if (o->GetFloor() == 0) RemoveObjectFromFloor(0, o);
        o->UnloadGraphics();
        delete o;
    }
}
}  // namespace

void ResetVisitorSpawner() { gTimer = 0; }

int32_t GetVisitorCapacity() {
    int types[kGuestTypeCount];
    const int32_t n = ListGuestTypes(types, kGuestTypeCount);
    // The stage comes from the save: it is capped before it meets signed arithmetic, so
    // a huge stored stage counts as the last one.
    const uint32_t s = GetChainQuestStage();
    const int32_t h = static_cast<int32_t>(std::min<uint32_t>(s, 7));
    const int32_t bonus = s == 0 ? 0 : 6 * h + (h - 1) * (h - 2) / 2 - 1;
    return 15 * n + 5 * static_cast<int32_t>(GetFloorCount()) + bonus;
}

bool IsGuestAdmitted(uint32_t freeRooms, uint32_t queue, uint32_t guests, int32_t capacity) {
    if (static_cast<int64_t>(guests) > capacity) return false;
    if (queue > 20 || freeRooms <= queue) return false;
    return !(freeRooms - queue <= 19 && queue >= 3);
}

void UpdateVisitorSpawner(float dt) {
    int types[kNPCTypeCount];
    const int count = ListGuestTypes(types, kNPCTypeCount);
    gTimer -= dt;
    if (gTimer > 0) return;
    gTimer = 1.0f + static_cast<float>(rand() % 100) * 0.01f;
    if (HasFastService()) gTimer *= 0.75f;
    // Without any guest type there is nobody to send.
    if (count <= 0 || GetFloor(0) == nullptr) return;

    const bool admitted =
        IsGuestAdmitted(CountFreeRooms(), GetReceptionQueueLength(), CountGuests(), GetVisitorCapacity());
    if (!admitted && rand() % 10 != 0) return;

    auto* npc = new CNPCObject(static_cast<uint32_t>(types[rand() % count]));
    if (!npc->LoadGraphics()) {
        Discard(npc, npc->GetCompanion());
        return;
    }
    CNPCObject* companion = npc->GetCompanion();
    npc->SetFloor(0xFF);
    if (!AddObjectToFloor(0, npc)) {
        Discard(npc, companion);
        return;
    }
    if (companion != nullptr) {
        companion->SetFloor(0xFF);
        if (!AddObjectToFloor(0, companion)) {
            Discard(npc, companion);
            return;
        }
    }
    const int32_t x = -4 + rand() % 2;
    const bool farEnd = rand() % 2 != 0;
    const int32_t y = farEnd ? GetCurrentFloorHeight() + 8 : -8;
    npc->SetGridPosition(x, y);
    if (companion != nullptr) companion->SyncPosition();
    if (admitted) {
        SendGuestToReception(npc);
    } else {
        SendAcrossStreet(npc, x, farEnd ? -8 : GetCurrentFloorHeight() + 8);
    }
}
