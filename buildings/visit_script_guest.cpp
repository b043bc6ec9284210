// The guest's side of a visit script: the recorded steps go to the guest's command builders.
#include "buildings/visit_script.h"
#include "gamedata/guest_types.h"
#include "world/npc_object.h"

// Takes a snapshot of the guest by value, so the record stays usable without the pointer. A null
// guest gives the record as SVisitor's own initialisation leaves it.
SVisitor DescribeVisitor(CNPCObject* guest) {
    SVisitor v;
    if (!guest) return v;
    v.id = guest->GetId();
    v.hasCompanion = guest->GetCompanionId() != 0;
    // Folds the type's kind to two values: kind 0 stays 0 and every other kind becomes 1.
    v.bodyKind = GetGuestTypeKind(static_cast<int>(guest->GetType())) == 0 ? 0 : 1;
    v.poseSet = guest->GetPoseSet();
    v.npcType = static_cast<int32_t>(guest->GetType());
    v.speedFactor = guest->GetSpeedFactor();
    return v;
}

// Translates the recorded steps in their stored order, one builder call per step. The fields of a
// step have no fixed meaning: the kind decides which of them are read, so a new kind needs its own
// case here or it adds nothing.
void AppendToGuest(CNPCObject* guest, const CVisitScript& script) {
    if (!guest) return;
    // All steps of a script share this one cell; the steps themselves carry only offsets from it
    // or a side.
    const int32_t x = script.GetCellX(), y = script.GetCellY();
    for (const SScriptStep& s : script.GetSteps()) {
        switch (s.kind) {
            case kStepWalk:
                guest->AddWalkTo(x, y, false, true, s.dx, s.dy);
                break;
            case kStepWalkToSide:
                guest->AddWalkToSide(x, y, s.a, false);
                break;
            case kStepFace:
                guest->AddSetFacing(s.a);
                break;
            case kStepAnim:
                guest->AddPlayAnimation(s.a, s.b, s.loop, s.c, s.seconds, s.dx, s.dy);
                break;
            case kStepEvent:
                guest->AddBuildingEvent(s.a, x, y);
                break;
            case kStepWait:
                guest->AddWait(s.seconds);
                break;
            case kStepSay:
                guest->AddSay(s.a, s.seconds);
                break;
            case kStepOutfit:
                guest->AddSetOutfit(s.a);
                break;
            case kStepVariant:
                guest->AddSetVariant(s.a);
                break;
            case kStepValue:
                guest->AddVisitValue(s.a);
                break;
            case kStepPlaceAt:
                // The general integer a serves as a flag here, and any non-zero value counts as
                // true.
                guest->AddPlaceAt(s.a != 0, s.c, s.dx, s.dy);
                break;
            case kStepUseRoom:
                guest->AddUseRoom();
                break;
            case kStepOnBuilding:
                guest->AddSetOnBuilding(s.a);
                break;
            case kStepDrawInFront:
                guest->AddSetDrawInFront(s.a);
                break;
            case kStepBudget:
                guest->AddBudget(s.a);
                break;
            case kStepEmote:
                guest->AddShowEmote(s.seconds);
                break;
            case kStepAnimSpeed:
                // The seconds field carries the speed for this kind, not a duration.
                guest->AddSetAnimationSpeed(s.seconds);
                break;
            case kStepHide:
                guest->AddHide(s.seconds);
                break;
        }
    }
}

void SetGuestRoom(CNPCObject* guest, int32_t floor, int32_t x, int32_t y) {
    if (guest) guest->SetRoom(floor, x, y);
}

// Looks the guest up again by id on each call, so the caller need not keep a pointer to it.
bool IsGuestStillInRoom(uint32_t guestId, int32_t x, int32_t y) { return IsGuestOfRoomAt(GetNPCById(guestId), x, y); }
