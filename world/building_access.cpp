// Building queries through the building facts.
#include "world/building_access.h"

#include <cstdlib>

#include "world/base_building.h"
#include "world/map_object.h"
#include "world/npc_object.h"

// Answers building questions about a map object that comes in one of two forms: a
// CBaseBuildingObject, or another object of building kind that implements IBuildingFacts.
// GetBuildingFacts picks the form, and the CBuildingRef members pass their calls to the pointer
// that was set, the base first. A null object, one of another kind or one with neither form leaves
// both pointers null. The free functions further down test the reference before using it and
// answer such objects with -1, false or no action.
CBuildingRef GetBuildingFacts(CMapObject* object) {
    if (object == nullptr || object->GetKind() != kMapObjectBuilding) return {};
    if (auto* base = object->AsBaseBuilding()) return {base, nullptr};
    return {nullptr, dynamic_cast<IBuildingFacts*>(object)};
}

CNPCObject* AsGuest(CMapObject* object) { return object != nullptr ? object->AsGuestObject() : nullptr; }

// Only the chosen branch is evaluated. With mBase null the call goes through mFacts unchecked, so
// a reference must be tested before a member is called on it.
#define FORWARD(base, facts) return mBase ? (base) : (facts)
int32_t CBuildingRef::GetType() const { FORWARD(mBase->GetType(), mFacts->GetType()); }
bool CBuildingRef::IsOpen() const { FORWARD(mBase->IsOpen(), mFacts->IsOpen()); }
void CBuildingRef::SetOpen(bool open) { FORWARD(mBase->SetOpen(open), mFacts->SetOpen(open)); }
bool CBuildingRef::IsConstructed() { FORWARD(mBase->IsConstructed(), mFacts->IsConstructed()); }
bool CBuildingRef::IsUpgradeDone() { FORWARD(mBase->IsUpgradeDone(), mFacts->IsUpgradeDone()); }
bool CBuildingRef::IsClosedLong() { FORWARD(mBase->IsClosedLong(), mFacts->IsClosedLong()); }
uint32_t CBuildingRef::GetBuildSecondsLeft() { FORWARD(mBase->GetBuildSecondsLeft(), mFacts->GetBuildSecondsLeft()); }
uint32_t CBuildingRef::GetUpgradeSecondsLeft() {
    FORWARD(mBase->GetUpgradeSecondsLeft(), mFacts->GetUpgradeSecondsLeft());
}
bool CBuildingRef::IsAppealDecoration() { FORWARD(mBase->IsAppealDecoration(), mFacts->IsAppealDecoration()); }
int32_t CBuildingRef::GetAppeal() { FORWARD(static_cast<int32_t>(mBase->GetAppeal()), mFacts->GetAppeal()); }
int32_t CBuildingRef::GetVisitValue() { FORWARD(mBase->GetVisitValue(), mFacts->GetVisitValue()); }
bool CBuildingRef::IsGuestRoom() { FORWARD(mBase->IsGuestRoom(), mFacts->IsGuestRoom()); }
bool CBuildingRef::IsOccupied() { FORWARD(mBase->IsOccupied(), mFacts->IsOccupied()); }
bool CBuildingRef::IsVisitable() { FORWARD(mBase->IsVisitable(), mFacts->IsVisitable()); }
bool CBuildingRef::IsFreeToVisit() { FORWARD(mBase->IsFreeToVisit(), mFacts->IsFreeToVisit()); }
// The two forms take different arguments: the base gets the guest that AsGuest finds, null for a
// null npc, while the facts get the map object as passed.
bool CBuildingRef::AcceptsVisitor(CMapObject* npc) {
    FORWARD(mBase->AcceptsVisitor(AsGuest(npc)), mFacts->AcceptsVisitor(npc));
}
int32_t CBuildingRef::CountQueuedVisitors() {
    FORWARD(static_cast<int32_t>(mBase->CountQueuedVisitors()), mFacts->CountQueuedVisitors());
}
bool CBuildingRef::HasCoinsReady() { FORWARD(mBase->IsCoinsReady(), mFacts->HasCoinsReady()); }
bool CBuildingRef::HasTipMarker() { FORWARD(mBase->HasTip(), mFacts->HasTipMarker()); }
void CBuildingRef::CollectCoins(bool s) { FORWARD(mBase->CollectCoins(s), mFacts->CollectCoins(s)); }
void CBuildingRef::CollectTip(bool s) { FORWARD(mBase->CollectTip(s), mFacts->CollectTip(s)); }
void CBuildingRef::ReceiveTip(bool s) { FORWARD(mBase->ReceiveTip(s), mFacts->ReceiveTip(s)); }
void CBuildingRef::AccrueIncome() { FORWARD(mBase->AccrueIncome(), mFacts->AccrueIncome()); }
void CBuildingRef::UpdateLabel() { FORWARD(mBase->UpdateLabel(), mFacts->UpdateLabel()); }
void CBuildingRef::ShowNotice(const char* text, bool red) {
    // The base takes a std::string, which must not be built from a null pointer, so null becomes
    // an empty text there; the facts receive the null itself.
    FORWARD(mBase->ShowNotice(text ? text : "", red), mFacts->ShowNotice(text, red));
}
#undef FORWARD

int32_t GetBuildingType(CMapObject* object) {
    CBuildingRef b = GetBuildingFacts(object);
    return b ? b->GetType() : -1;
}

bool IsAppealDecorationObject(CMapObject* object) {
    CBuildingRef b = GetBuildingFacts(object);
    return b && b->IsAppealDecoration();
}

void SetBuildingOpen(CMapObject* object, bool open) {
    if (CBuildingRef b = GetBuildingFacts(object)) b->SetOpen(open);
}

bool IsBuildingOpen(CMapObject* object) {
    CBuildingRef b = GetBuildingFacts(object);
    return b && b->IsOpen();
}

bool IsBuildingWorking(CMapObject* object) {
    CBuildingRef b = GetBuildingFacts(object);
    // The open flag plays no part here, so a building switched off with SetBuildingOpen can still
    // count as working.
    return b && b->IsConstructed() && b->IsUpgradeDone() && !b->IsClosedLong();
}

// Collects at most one thing per call, coins before a tip, and returns whether it did.
bool AutoCollectFromBuilding(CMapObject* object, int soundChance) {
    CBuildingRef b = GetBuildingFacts(object);
    if (!b || !IsBuildingWorking(object)) return false;
    if (b->HasCoinsReady() && b->IsOpen()) {
        // A soundChance of 4 plays the sound about one time in four; zero or less is silent, and
        // testing it first avoids a division by zero.
        b->CollectCoins(soundChance > 0 && rand() % soundChance == 0);
        return true;
    }
    // A tip does not need the building open, so a closed one with coins ready still gets here.
    if (b->HasTipMarker()) {
        b->CollectTip(soundChance > 0 && rand() % soundChance == 0);
        return true;
    }
    return false;
}
