// Starting and stepping a guest's head command, kind by kind.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/event_manager.h"
#include "engine/event_message.h"
#include "gamedata/guest_types.h"
#include "gamedata/save_file.h"
#include "world/base_building.h"
#include "world/floor_grid.h"
#include "world/npc_object.h"
#include "world/npc_parts.h"
#include "world/npc_reception.h"
#include "world/npc_world.h"
#include "world/world_manager.h"
#include "world/world_notices.h"

namespace {
// Pixels on either axis within which a queuing guest counts as standing on its place; StepQueue
// then updates its cell although the picture may still be sliding.
constexpr float kArriveDistance = 10.0f;
constexpr int32_t kTextDeskWaiting = 713;

float Fast(float normal, float fast) { return HasFastService() ? fast : normal; }

// Commands name buildings by cell, not by pointer, so each start and step looks the building up
// again. Callers take null to mean that nothing usable stands there any more.
CBaseBuildingObject* BuildingAt(uint32_t floor, int32_t x, int32_t y) {
    return BaseBuildingOf(FindBuildingAt(floor, x, y));
}

// Gives null for a null building and for one that is no reception desk; the two helpers below
// accept that null.
IReceptionDesk* DeskOf(CMapObject* reception) { return dynamic_cast<IReceptionDesk*>(reception); }

// Desk 1 serves check-in and desk 0 check-out. Without a desk the answer is not busy, so a guest
// is not held up by it.
bool IsDeskBusy(IReceptionDesk* d, int32_t desk) {
    if (d == nullptr) return false;
    return desk == 1 ? d->IsDesk1Busy() : d->IsDesk0Busy();
}

// Sets the busy mark and the clerk together. Check-out releases both through here, while
// StepCheckIn sends the clerk away one state before it frees the desk.
void TakeDesk(IReceptionDesk* d, int32_t desk, bool take) {
    if (d == nullptr) return;
    if (desk == 1) {
        d->SetDesk1Busy(take);
        d->SetClerk1Present(take);
    } else {
        d->SetDesk0Busy(take);
        d->SetClerk0Present(take);
    }
}

// Has to agree with the switch in StepCommand. A kind that is true here but has no case there gets
// the guest removed on its first step; a kind that is false here is popped right after its start
// and never stepped.
bool HasStep(uint32_t kind) {
    switch (kind) {
        case kCmdWalk:
        case kCmdWalkAndLeave:
        case kCmdQueueAtBuilding:
        case kCmdCheckIn:
        case kCmdCheckOut:
        case kCmdWait:
        case kCmdPlayAnimation:
        case kCmdHide:
        case kCmdChangeFloor:
        case kCmdWalkKeepAnimation:
            return true;
        default:
            return false;
    }
}

// Moves a point toward a target at the given speed per axis; true on arrival.
bool MoveToward(float* x, float* y, float tx, float ty, float speed, float dt) {
    // The step runs along the straight line to the target: with 30 px to go across and 40 down,
    // the distance is 50, and a step of 10 moves the point 6 and 8.
    const float dx = tx - *x, dy = ty - *y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    const float step = speed * dt;
    // Landing exactly on the target prevents overshooting, and the division below never meets a
    // zero distance.
    if (dist <= step || dist < 0.001f) {
        *x = tx;
        *y = ty;
        return true;
    }
    *x += dx / dist * step;
    *y += dy / dist * step;
    return false;
}
}  // namespace

// Starts commands until one that needs frames is at the head, the queue has run empty or the guest
// is removed. Steps that replace the queue themselves also call it.
void CNPCObject::StartNextCommand() {
    // Kinds without a step take effect and pop at once; the guard stops a script of
    // nothing but setters from spinning when every start re-appends.
    for (int guard = 0; guard < 4096; ++guard) {
        if (IsRemoved()) return;
        if (mCommands.empty()) {
            DecideNextGuestAction(this);
            return;
        }
        SNPCCommand& c = mCommands.front();
        // Copied before the start, because a start may append commands, and an append that grows
        // the ring leaves c pointing at the old storage.
        const uint32_t kind = c.kind;
        StartCommand(c);
        if (HasStep(kind)) return;
        PopCommand();
    }
}

// Applies what a command does once, on becoming the head. For kinds with a step it also prepares
// the fields that StepCommand counts down, so the command itself carries its progress and state.
void CNPCObject::StartCommand(SNPCCommand& c) {
    CNPCObject* companion = GetCompanion();
    switch (c.kind) {
        case kCmdWalk:
        case kCmdWalkAndLeave:
        case kCmdWalkKeepAnimation:
            FaceToward(c.fx, c.fy);
            if (c.kind != kCmdWalkKeepAnimation) SetAnimation(kAnimWalk, true);
            break;
        case kCmdChangeFloor:
            mFade = 1.0f;
            mFadeOut = 0.8f;
            FaceToward(c.fx, c.fy);
            SetAnimation(kAnimWalk, true);
            break;
        case kCmdQueueAtBuilding:
            StartQueue(c);
            break;
        case kCmdCheckIn:
            SetFacing(c.a);
            SetAnimation(kAnimIdle, true);
            c.b = 0;
            c.f0 = Fast(0.5f, 0.1f);
            break;
        case kCmdLeaveRoom:
            StartLeaveRoom();
            break;
        case kCmdCheckOut:
            StartCheckOut(c);
            break;
        case kCmdWait:
            break;
        case kCmdPlayAnimation:
            mPoseSet = c.a;
            SetFacing(c.c);
            SetAnimation(c.b, c.d != 0);
            // The offset is added to where the guest stands now, unlike kCmdPlaceAt, which works
            // the position out afresh from the cell.
            mWorldX += c.fx;
            mWorldY += c.fy;
            break;
        case kCmdHide:
            mHideTimer = c.f0;
            break;
        case kCmdSetFacing:
            SetFacing(c.a);
            break;
        case kCmdUseRoom: {
            CBaseBuildingObject* room = BuildingAt(mFloor, mCellX, mCellY);
            // Only the occupant may use the room. If the room is gone or booked to another, the
            // guest is removed, and the loop in StartNextCommand ends at its next check.
            if (room == nullptr || !room->IsOccupiedBy(this)) {
                SetRemoved(true);
                break;
            }
            room->MarkRoomUsed();
            break;
        }
        case kCmdSetVariant:
            mVariant = c.a;
            if (companion) companion->mVariant = c.a;
            break;
        case kCmdPlaceAt: {
            SetFacing(c.c);
            SetAnimation(c.a ? kAnimSit : kAnimIdle, true);
            const SWorldPoint p = GridToScreen(mCellX, mCellY);
            mWorldX = p.x + c.fx;
            mWorldY = p.y + c.fy - kNPCLift;
            break;
        }
        case kCmdBuildingSay:
            if (CBaseBuildingObject* b = BuildingAt(mFloor, c.x, c.y)) b->ShowDeskText(c.a, c.b);
            break;
        case kCmdSay:
            if (IsNPCSayText(c.a)) SayText(c.a, c.f0);
            break;
        case kCmdBuildingEvent: {
            CBaseBuildingObject* b = BuildingAt(mFloor, c.x, c.y);
            if (b == nullptr) {
                SetRemoved(true);
                break;
            }
            b->OnVisitEvent(this, c.a);
            break;
        }
        case kCmdSetOutfit:
            SetOutfit(c.a);
            break;
        case kCmdShowEmote:
            SetEmoteTime(c.f0);
            if (companion) companion->SetEmoteTime(c.f0);
            break;
        case kCmdVisitValue:
            ApplyVisitValue(c.a);
            break;
        case kCmdSetAnimationSpeed:
            mAnimSpeed = c.f0;
            break;
        case kCmdSetOnBuilding:
            // -1 ends manual standing and lets go of the building. Other values set the flag, and
            // the guest is attached only where its own cell is not passable.
            if (c.a == -1) {
                mManualStanding = 0;
                DetachFromBuilding();
            } else {
                mManualStanding = c.a != 0 ? 1 : 0;
                CBaseBuildingObject* b = BuildingAt(mFloor, mCellX, mCellY);
                if (b != nullptr && !b->IsPassable(mCellX, mCellY)) AttachTo(b);
            }
            break;
        case kCmdAddBudget:
            // Summed in 32 bits and clamped before narrowing: a budget of 100 with -150 added
            // becomes 0 instead of wrapping to 65486.
            mBudget = static_cast<uint16_t>(std::clamp(static_cast<int32_t>(mBudget) + c.a, 0, 0xFFFF));
            break;
        case kCmdSetDrawInFront:
            mDrawInFront = c.a != 0 ? 1 : 0;
            if (companion) companion->mDrawInFront = mDrawInFront;
            break;
        default:
            SetRemoved(true);
            break;
    }
}

// Steps the head by one frame. When it ends, the next command is started in the same call but gets
// its first step only in the next one.
void CNPCObject::StepCommand(float dt) {
    if (mCommands.empty() || IsRemoved()) return;
    SNPCCommand& c = mCommands.front();
    bool done = false;
    switch (c.kind) {
        case kCmdWalk:
        case kCmdWalkAndLeave:
        case kCmdWalkKeepAnimation:
            done = StepWalk(c, dt);
            break;
        case kCmdQueueAtBuilding:
            done = StepQueue(c, dt);
            break;
        case kCmdCheckIn:
            done = StepCheckIn(c, dt);
            break;
        case kCmdCheckOut:
            done = StepCheckOut(c, dt);
            break;
        case kCmdWait:
        case kCmdPlayAnimation:
            c.f0 -= dt;
            done = c.f0 <= 0;
            break;
        case kCmdHide:
            c.f0 -= dt;
            mHideTimer = std::max(c.f0, 0.0f);
            done = c.f0 <= 0;
            break;
        case kCmdChangeFloor:
            done = StepChangeFloor(c, dt);
            break;
        default:
            // A kind without a step cannot be the head while stepping.
            SetRemoved(true);
            return;
    }
    // A step also returns false after it has replaced the queue and started the new head itself;
    // popping here would then drop that new head.
    if (!done || IsRemoved()) return;
    PopCommand();
    StartNextCommand();
}

bool CNPCObject::StepWalk(SNPCCommand& c, float dt) {
    if (!MoveToward(&mWorldX, &mWorldY, c.fx, c.fy, kWalkSpeed, dt)) return false;
    // The cell changes only on arrival, so until then lookups by cell still use the one the guest
    // came from.
    mCellX = c.x;
    mCellY = c.y;
    if (c.kind == kCmdWalkAndLeave) SetRemoved(true);
    return true;
}

bool CNPCObject::StepChangeFloor(SNPCCommand& c, float dt) {
    const bool arrived = MoveToward(&mWorldX, &mWorldY, c.fx, c.fy, kWalkSpeed, dt);
    const float dx = c.fx - mWorldX, dy = c.fy - mWorldY;
    // Fades with the distance left to the stairs: 60 px gives 0.6, and arrival gives 0.
    mFade = std::sqrt(dx * dx + dy * dy) / 100.0f;
    if (!arrived) return false;
    const uint32_t target = static_cast<uint32_t>(std::max(c.a, 0));
    if (::GetFloor(target) == nullptr) {
        SetRemoved(true);
        return false;
    }
    DetachFromBuilding();
    // Needs the old floor in mFloor, so the member is overwritten only afterwards.
    MoveGuestToFloor(mFloor, target, this);
    mFloor = static_cast<uint8_t>(target);
    SetGridPosition(-1, c.b ? 0 : 1);
    SetFacing(1);
    mFade = 0;
    mFadeOut = 0;
    // The companion moves itself in its own update: the world may be walking its list.
    return true;
}

void CNPCObject::StartQueue(SNPCCommand& c) {
    CBaseBuildingObject* b = BuildingAt(mFloor, c.x, c.y);
    if (b == nullptr || b->GetType() != c.a) {
        SetRemoved(true);
        return;
    }
    // Any earlier queue is left first, so that the guest never stands in two.
    LeaveQueue();
    const int32_t side = b->ChooseSide(mCellX, mCellY);
    SVisitorQueue& q = b->GetSideQueue(side);
    c.b = q.spotX;
    c.c = q.spotY;
    // Keeps the desk and the no-alternative bit, stores the chosen side and clears the state: desk
    // 1 on side 2 packs to 1 + 2 * 256 = 513.
    c.d = PackQueueFlags(QueueDesk(c), side, 0, QueueNoAlternative(c));
    c.f0 = kQueuePatience;
    if (EnterQueue(b->GetId(), side)) q.Push(GetId());
}

// Moves the guest up the line and, once it is first and has arrived, lets it in: to a desk at a
// reception, otherwise into the building by its visit script. Returns true only when this command
// should be popped by StepCommand.
bool CNPCObject::StepQueue(SNPCCommand& c, float dt) {
    CBaseBuildingObject* b = BuildingAt(mFloor, c.x, c.y);
    // The id is compared as well, since another building of the same type may by now stand on the
    // cell.
    if (b == nullptr || b->GetType() != c.a || mQueueBuilding != b->GetId()) {
        SetRemoved(true);
        return false;
    }
    SVisitorQueue& q = b->GetSideQueue(mQueueSide);
    // Place in line: the spot for the first, then one cell further out per guest ahead.
    int32_t place = 0;
    // Follows the ids from guest to guest until 0; the limit of 64 ends the walk even if the links
    // formed a loop.
    for (uint32_t ahead = q.GetAhead(GetId()); ahead != 0 && place < 64; ahead = q.GetAhead(ahead)) ++place;
    // The line runs on in the direction from the building's cell to the spot. With the building at
    // (10, 5) and the spot at (10, 4), two guests ahead put this one at (10, 2).
    const int32_t outX = c.b - c.x, outY = c.c - c.y;
    const int32_t cellX = c.b + outX * place, cellY = c.c + outY * place;
    const SWorldPoint target = GridToScreen(cellX, cellY);
    const float tx = target.x, ty = target.y - kNPCLift;
    // Queued guests move up at 110 px/s across and 55 px/s along.
    const float stepX = kQueueSpeedX * dt, stepY = kQueueSpeedY * dt;
    // Each axis is limited on its own and cannot pass the target. The clamp needs dt not to be
    // negative, or its bounds would be reversed.
    mWorldX += std::clamp(tx - mWorldX, -stepX, stepX);
    mWorldY += std::clamp(ty - mWorldY, -stepY, stepY);
    const bool arrived = std::fabs(tx - mWorldX) <= kArriveDistance && std::fabs(ty - mWorldY) <= kArriveDistance;
    if (arrived) {
        mCellX = cellX;
        mCellY = cellY;
    }

    if (place > 0 || !arrived) {
        if (place > 0) SetAnimation(kAnimIdle, true);
        // Patience runs out only while others are ahead or the guest is still moving up, not for
        // the first guest waiting at the spot. Only checked-in guests give up; one without a room
        // stays in line with f0 below zero.
        c.f0 -= dt;
        if (c.f0 <= 0 && mCheckedIn) {
            LeaveQueue();
            SayText(rand() % 2 ? 716 : 715, 5.0f);
            mCommands.pop_front();
            mCommands.clear();
            CBaseBuildingObject* room = BuildingAt(static_cast<uint32_t>(mRoomFloor), mRoomX, mRoomY);
            if (room == nullptr || !room->IsOccupiedBy(this) ||
                !RouteNPCToBuilding(this, static_cast<uint32_t>(mRoomFloor), mRoomX, mRoomY, room, true))
                SetRemoved(true);
            // The head was replaced: start the new one.
            StartNextCommand();
            return false;
        }
        return false;
    }

    if (b->GetType() == kReceptionType) {
        const int32_t desk = QueueDesk(c);
        IReceptionDesk* d = DeskOf(b);
        // The guest stays first in line until the desk is free. Once taken, the desk stays busy
        // until StepCheckIn or StepCheckOut releases it.
        if (IsDeskBusy(d, desk)) return false;
        TakeDesk(d, desk, true);
        LeaveQueue();
        // Desk spots: check-in to the left of the queue cell, check-out to the right.
        const float dx = desk == 1 ? -55.0f : 55.0f, dy = desk == 1 ? 27.5f : -27.5f;
        SNPCCommand walk;
        walk.kind = kCmdWalk;
        walk.x = b->GetCellX();
        walk.y = b->GetCellY() - 1;
        const SWorldPoint p = GridToScreen(b->GetCellX(), b->GetCellY());
        walk.fx = p.x + dx;
        walk.fy = p.y + dy - kNPCLift;
        // Goes right behind this queue command, so popping that one makes the walk the head,
        // before whatever was already waiting. The insert may grow the ring, so c is not used
        // after it.
        mCommands.insert(1, walk);
        return true;
    }

    if (b->IsFull()) {
        if (!QueueNoAlternative(c)) {
            // Marked before the search, so a guest looks for another building once per queue
            // command and not on every frame it waits.
            c.d |= 1 << 24;
            CBaseBuildingObject* alt = FindAlternativeBuilding(b->GetType(), mCellX, mCellY, 5, b);
            if (alt != nullptr) {
                LeaveQueue();
                mCommands.pop_front();
                if (!RouteNPCToBuilding(this, alt->GetFloor(), alt->GetCellX(), alt->GetCellY(), alt, true))
                    SetRemoved(true);
                StartNextCommand();
                return false;
            }
        }
        return false;
    }
    // A visit value of 250 gives 1.5, and 500 or more gives 2.0.
    const float speed = 1.0f + static_cast<float>(std::min(b->GetVisitValue(), 500)) * 0.002f;
    SetSpeedFactor(speed);
    b->AdmitVisitor(this, speed);
    LeaveQueue();
    // The script is appended behind this command; returning true pops it and starts the script's
    // first command.
    b->BuildVisitScript(this);
    return true;
}

// Runs three states in c.b with f0 as the countdown of each: 0 books a room, 1 sends the clerk
// away, 2 frees the desk and sends the guest to the room. That takes about 2 seconds, or 0.4 with
// fast service.
bool CNPCObject::StepCheckIn(SNPCCommand& c, float dt) {
    c.f0 -= dt;
    if (c.f0 > 0) return false;
    CBaseBuildingObject* reception = BuildingAt(mFloor, c.x, c.y);
    if (reception == nullptr) reception = FindReceptionBuilding();
    IReceptionDesk* desk = DeskOf(reception);
    if (c.b == 0) {
        CBaseBuildingObject* room = FindBestFreeRoom(kEntranceX, kEntranceY);
        // With no room free the state stays 0 and the search repeats after each short wait. The
        // desk remains taken meanwhile, so the guests behind keep waiting.
        if (room == nullptr) {
            if (reception) reception->ShowDeskText(kTextDeskWaiting, 1);
            c.f0 = Fast(0.5f, 0.1f);
            return false;
        }
        room->CheckIn(this);
        if (room->IsOccupiedBy(this)) SetRoom(room->GetFloor(), room->GetCellX(), room->GetCellY());
        // The room is remembered by cell and floor, and the last state looks it up again instead
        // of keeping a pointer across frames.
        c.c = room->GetCellX();
        c.d = room->GetCellY();
        c.fy = static_cast<float>(room->GetFloor());
        if (reception) reception->ShowDeskText(rand() % 2 ? 770 : 769, 1);
        c.b = 1;
        c.f0 = Fast(0.5f, 0.1f);
        if (HasFastService()) SetAnimation(2, false);
        return false;
    }
    if (c.b == 1) {
        if (desk) desk->SetClerk1Present(false);
        c.b = 2;
        c.f0 = Fast(1.0f, 0.2f);
        if (mAnimation != 2) SetAnimation(2, false);
        return false;
    }
    // Freed before the room is checked, so the desk does not stay busy when the guest is removed
    // below.
    if (desk) desk->SetDesk1Busy(false);
    const uint32_t roomFloor = static_cast<uint32_t>(c.fy);
    CBaseBuildingObject* room = BuildingAt(roomFloor, c.c, c.d);
    if (room == nullptr || !room->IsOccupiedBy(this)) {
        // Booked by someone else before the check-in ended.
        SetRemoved(true);
        return false;
    }
    mCheckedIn = 1;
    // Copied out because the slot of a popped command can be overwritten by the commands of the
    // new route.
    const int32_t roomX = c.c, roomY = c.d;
    mCommands.pop_front();
    if (!RouteNPCToBuilding(this, roomFloor, roomX, roomY, room, true)) SetRemoved(true);
    StartNextCommand();
    return false;
}

// Has no step: the route to the desk and the check-out are appended behind this command, which
// StartNextCommand then pops.
void CNPCObject::StartLeaveRoom() {
    CBaseBuildingObject* room = BuildingAt(static_cast<uint32_t>(mRoomFloor), mRoomX, mRoomY);
    if (room != nullptr && room->IsOccupiedBy(this)) {
        // A guest pays no more than it has: a price of 120 with a budget of 80 brings in 80.
        const uint32_t amount = std::min<uint32_t>(room->GetPrice(), mBudget);
        room->AddStoredCoins(amount);
        Spend(amount);
        room->CheckOut(this);
    }
    // From here on StepQueue no longer lets the guest give up, so it waits for the check-out desk
    // without a limit.
    mCheckedIn = 0;
    SetRoom(0, -1, 0);
    CBaseBuildingObject* reception = FindReceptionBuilding();
    if (reception == nullptr) {
        SetRemoved(true);
        return;
    }
    if (!RouteNPCToDesk(this, reception, 0)) {
        SetRemoved(true);
        return;
    }
    AddCheckOut(reception->GetCellX(), reception->GetCellY());
}

void CNPCObject::StartCheckOut(SNPCCommand& c) {
    SetFacing(0);
    SetAnimation(kAnimIdle, true);
    c.b = 0;
    c.f0 = Fast(1.0f, 0.2f);
    // The item is reported before it is cleared below. In visit mode it is neither reported nor
    // cleared, and the visit is not counted.
    if (mCarriedItem != kNPCNoItem && !IsVisitMode()) {
        if (const auto& found = GetWorldNoticeLinks().foundItem)
            found(mCarriedItem, mItemPlaceType, static_cast<int32_t>(GetType()));
    }
    if (!IsVisitMode()) {
        mCarriedItem = kNPCNoItem;
        AddGuestTypeVisit(static_cast<int>(GetType()));
    }
}

// Two states in c.b: 0 shows the desk text, 1 frees the desk and sends the guest away. Together
// about 1.5 seconds, or 0.3 with fast service.
bool CNPCObject::StepCheckOut(SNPCCommand& c, float dt) {
    c.f0 -= dt;
    if (c.f0 > 0) return false;
    CBaseBuildingObject* reception = BuildingAt(mFloor, c.x, c.y);
    if (reception == nullptr) reception = FindReceptionBuilding();
    if (c.b == 0) {
        if (reception) reception->ShowDeskText(rand() % 2 ? 772 : 771, 0);
        c.b = 1;
        c.f0 = Fast(0.5f, 0.1f);
        return false;
    }
    TakeDesk(DeskOf(reception), 0, false);
    // Pops itself and starts the walk out, so it returns false to keep StepCommand from popping
    // that walk.
    mCommands.pop_front();
    AddWalkTo(mCellX - 4, mCellY, true, true, 0, 0);
    StartNextCommand();
    return false;
}

void CNPCObject::ApplyVisitValue(int32_t value) {
    if (IsVisitMode()) return;
    const int type = static_cast<int>(mType);
    // At least 1, so the divisions for the bar never divide by zero.
    const int threshold = std::max(GetGuestTypeLevelThreshold(type), 1);
    mBarFrom = std::clamp(static_cast<float>(GetGuestTypePoints(type)) / static_cast<float>(threshold), 0.0f, 1.0f);
    bool levelled = false;
    AddGuestTypePoints(&levelled, type, value);
    // Read again because adding points can change the level. If points go from 50 to 80 with a
    // threshold of 200, the bar runs from 0.25 to 0.4; on a level gained it runs to the full 1.0
    // instead.
    const int after = std::max(GetGuestTypeLevelThreshold(type), 1);
    mBarTo = levelled
                 ? 1.0f
                 : std::clamp(static_cast<float>(GetGuestTypePoints(type)) / static_cast<float>(after), 0.0f, 1.0f);
    mBarTime = 0;
    mBarFill = mBarFrom;
    mBarShow = 2.0f;
    if (levelled && GetWorldNoticeLinks().guestLevelledUp) GetWorldNoticeLinks().guestLevelledUp(this);
}
