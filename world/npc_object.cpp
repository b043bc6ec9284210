// Guest object: construction, the per-frame update, state setters, the command builders
// and the saved record.
#include "world/npc_object.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

#include "engine/event_manager.h"
#include "engine/event_message.h"
#include "gamedata/byte_io.h"
#include "gamedata/guest_types.h"
#include "text/localization.h"
#include "world/base_building.h"
#include "world/npc_parts.h"
#include "world/world_manager.h"

namespace {
// Load refuses any other number, so a change to the record's layout needs a new one here.
constexpr uint32_t kNPCRecordVersion = 1;
constexpr float kPairOffsetX = 22.0f;

// The same lift that SetGridPosition applies, so with dx and dy at 0 a walk to a cell ends exactly
// where a guest placed on that cell stands.
SWorldPoint CellPoint(int32_t x, int32_t y, float dx, float dy) {
    SWorldPoint p = GridToScreen(x, y);
    return {p.x + dx, p.y + dy - kNPCLift};
}

bool HasCompanionType(uint32_t type) { return (type >= 12 && type <= 17) || type == 20 || type == 23; }
}  // namespace

const int32_t kNPCSayTextIds[27] = {458, 459, 460, 461, 462, 701, 702, 703, 704, 705, 706, 707, 709, 711,
                                    712, 713, 714, 717, 718, 719, 720, 805, 806, 807, 818, 819, 838};

bool IsNPCSayText(int32_t textId) {
    return std::find(std::begin(kNPCSayTextIds), std::end(kNPCSayTextIds), textId) != std::end(kNPCSayTextIds);
}

namespace {
// The room of the texts of guests gone (what each last said and its bubble), taken by the
// guests that come next. Made once and never destroyed, so that a guest going at exit
// still finds it.
struct SGuestTextRoom {
    std::string speech;
    SLabelTextRoom bubble;
};
constexpr size_t kMaxSpareTextRooms = 64;
struct SSpareTextRooms {
    SGuestTextRoom rooms[kMaxSpareTextRooms];
    size_t count = 0;
};
SSpareTextRooms& SpareTextRooms() {
    static SSpareTextRooms* spares = new SSpareTextRooms;
    return *spares;
}
}  // namespace

// The saved id starts as the guest's own id, so FindNPCBySavedId also finds guests that were never
// loaded. Text room is traded by swapping, which leaves the spare slot holding this guest's empty
// string.
CNPCObject::CNPCObject(uint32_t type) : CMapObject(kMapObjectNPC), mType(type), mSavedId(GetId()) {
    mBubble.Setup();
    SSpareTextRooms& spares = SpareTextRooms();
    if (spares.count == 0) {
        // Without the room of a guest gone, the room for what it says is made now, with the
        // guest, rather than on the frame it first speaks.
        mSpeech.reserve(kBubbleTextRoom);
        mBubble.ReserveText();
        return;
    }
    SGuestTextRoom& room = spares.rooms[--spares.count];
    mSpeech.swap(room.speech);
    mBubble.TradeTextRoom(&room.bubble);
}

CNPCObject::~CNPCObject() {
    SSpareTextRooms& spares = SpareTextRooms();
    // Only a room that held a text is worth keeping: a guest that never spoke has none.
    if (spares.count == kMaxSpareTextRooms || mSpeech.capacity() == std::string().capacity()) return;
    mBubble.Clear();
    SGuestTextRoom& room = spares.rooms[spares.count];
    // The slot counts as filled only after both trades: when the bubble's is refused, the count
    // stays and the slot is used again next time.
    if (!mBubble.TradeTextRoom(&room.bubble)) return;
    mSpeech.clear();
    mSpeech.swap(room.speech);
    ++spares.count;
}

namespace {
// A fixed table, so that a guest deleted at exit still finds it. Under the address
// sanitizer every guest has memory of its own, so that a use after delete is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kMaxSpareGuests = 0;
#else
constexpr size_t kMaxSpareGuests = 64;
#endif
// The extra element keeps the array from having length zero when no spares are allowed.
void* gSpareGuests[kMaxSpareGuests + 1];
size_t gSpareGuestCount = 0;
}  // namespace

// Blocks are handed out again last in, first out, and the constructor runs on them as on new
// memory. The size test sends a derived class of another size to the global heap. The table has no
// lock, so creating and deleting guests must stay on one thread at a time.
void* CNPCObject::operator new(size_t size) {
    if (size == sizeof(CNPCObject) && gSpareGuestCount > 0) return gSpareGuests[--gSpareGuestCount];
    return ::operator new(size);
}

void CNPCObject::operator delete(void* p, size_t size) noexcept {
    if (p != nullptr && size == sizeof(CNPCObject) && gSpareGuestCount < kMaxSpareGuests) {
        gSpareGuests[gSpareGuestCount++] = p;
        return;
    }
    ::operator delete(p);
}

// Guests refer to each other by id and resolve it here at each use; 0 means no guest. The kind is
// tested before the cast because ids are shared with other kinds of map objects.
CNPCObject* GetNPCById(uint32_t id) {
    if (id == 0) return nullptr;
    CMapObject* o = CMapObject::FindById(id);
    if (o == nullptr || o->GetKind() != kMapObjectNPC) return nullptr;
    return static_cast<CNPCObject*>(o);
}

CNPCObject* FindNPCBySavedId(uint32_t savedId) {
    for (const auto& floor : GetFloors())
        for (CMapObject* o : floor->objects)
            if (!o->IsRemoved() && o->GetKind() == kMapObjectNPC &&
                static_cast<CNPCObject*>(o)->GetSavedId() == savedId)
                return static_cast<CNPCObject*>(o);
    return nullptr;
}

bool IsGuestOfRoomAt(CNPCObject* npc, int32_t x, int32_t y) {
    return npc != nullptr && IsNPCRegistered(npc) && npc->GetRoomX() == x && npc->GetRoomY() == y;
}

bool CNPCObject::LoadGraphics() {
    if (mType >= static_cast<uint32_t>(kNPCTypeCount)) return false;
    SetAnimation(kAnimIdle, true);
    const int32_t level = GetGuestTypeLevel(static_cast<int>(mType));
    // Every five levels bring another visit, counted from level 4: levels 0 to 3 add 0, level 4
    // adds 1, level 9 adds 2. The result is added to what the guest already has.
    mVisitsLeft = static_cast<uint8_t>(mVisitsLeft + (std::max(level, 0) + 1) / 5);
    mBudget = static_cast<uint16_t>(std::clamp(GetGuestBudget(static_cast<int>(mType)), 0, 0xFFFF));
    // Both links are tested so that a companion does not make one of its own and a guest already
    // paired gets no second.
    if (mLeader == 0 && mCompanion == 0 && HasCompanionType(mType)) {
        auto* companion = new CNPCObject(mType);
        companion->mLeader = GetId();
        companion->mBudget = 0;
        companion->SetAnimation(kAnimIdle, true);
        mCompanion = companion->GetId();
    }
    return true;
}

// Takes the guest out of the building, the queue and the pair. A leader takes its companion along,
// while a leader whose companion goes stays.
void CNPCObject::UnloadGraphics() {
    DetachFromBuilding();
    LeaveQueue();
    if (CNPCObject* leader = GetNPCById(mLeader)) {
        // The link is cleared only if it still names this guest, since the leader may have been
        // paired anew.
        if (leader->mCompanion == GetId()) leader->mCompanion = 0;
    }
    if (CNPCObject* companion = GetCompanion()) {
        companion->mLeader = 0;
        companion->SetRemoved(true);
    }
    mCompanion = 0;
    mLeader = 0;
}

CNPCObject* CNPCObject::GetCompanion() const { return GetNPCById(mCompanion); }

void CNPCObject::LinkFollower(CNPCObject* follower) {
    if (follower == nullptr || follower == this) return;
    mCompanion = follower->GetId();
    follower->mLeader = GetId();
}

void CNPCObject::SetGridPosition(int32_t x, int32_t y) {
    CMapObject::SetGridPosition(x, y);
    mWorldY -= kNPCLift;
}

void CNPCObject::SetPixelPosition(float x, float y) {
    mWorldX = x;
    mWorldY = y;
}

void CNPCObject::SyncPosition() {
    if (CNPCObject* leader = GetNPCById(mLeader)) FollowLeader(leader);
}

// Detaching comes first, for a guest whose cell now shows another building or none. Attaching
// needs both mManualStanding and a cell that is not passable; without them a guest may end up
// attached to nothing.
void CNPCObject::RefreshStandingBuilding() {
    CBaseBuildingObject* b = BaseBuildingOf(FindBuildingAt(mFloor, mCellX, mCellY));
    if (mStandingBuilding != 0 && (b == nullptr || b->GetId() != mStandingBuilding)) DetachFromBuilding();
    if (b != nullptr && mManualStanding && !b->IsPassable(mCellX, mCellY)) AttachTo(b);
}

// A guest is attached to one building at a time: the old one is left first, and a repeat call for
// the same building does nothing, so it is not entered twice.
void CNPCObject::AttachTo(CBaseBuildingObject* building) {
    if (building == nullptr || building->GetId() == mStandingBuilding) return;
    DetachFromBuilding();
    building->AttachNPC(GetId());
    mStandingBuilding = building->GetId();
}

void CNPCObject::DetachFromBuilding() {
    if (mStandingBuilding == 0) return;
    if (CBaseBuildingObject* b = GetBuildingById(mStandingBuilding)) b->DetachNPC(GetId());
    mStandingBuilding = 0;
}

// Records the queue on the guest's side only; the building's own list is not touched here,
// although LeaveQueue removes the guest from it. A guest already queued gets false and must leave
// first.
bool CNPCObject::EnterQueue(uint32_t buildingId, int32_t side) {
    if (mQueueBuilding != 0) return false;
    mQueueBuilding = buildingId;
    mQueueSide = side;
    return true;
}

void CNPCObject::LeaveQueue() {
    if (mQueueBuilding == 0) return;
    // Needs mQueueSide, so both fields are reset only after it; they are reset even when the
    // building no longer exists.
    if (CBaseBuildingObject* b = GetBuildingById(mQueueBuilding)) b->GetSideQueue(mQueueSide).Remove(GetId());
    mQueueBuilding = 0;
    mQueueSide = -1;
}

void CNPCObject::FollowLeader(CNPCObject* leader) {
    if (mFloor != leader->mFloor) {
        MoveGuestToFloor(mFloor, leader->mFloor, this);
        mFloor = leader->mFloor;
    }
    mCellX = leader->mCellX;
    mCellY = leader->mCellY;
    mWorldX = leader->mWorldX;
    mWorldY = leader->mWorldY;
    mFacing = leader->mFacing;
    mMirrored = leader->mMirrored;
    mPoseSet = leader->mPoseSet;
    // SetAnimation starts at frame 0, so the leader's frame is copied after it; the facing is
    // copied before, because animation 4 takes its mirroring from it.
    if (mAnimation != leader->mAnimation) SetAnimation(leader->mAnimation, leader->mLoop != 0);
    mFrame = leader->mFrame;
    mHideTimer = leader->mHideTimer;
    mFade = leader->mFade;
    mFadeOut = leader->mFadeOut;
}

// A follower copies its leader and runs neither animation nor commands of its own. The scaled dt
// drives the speech, emote and bar timers too: at a factor of 1.5 a speech of 3 seconds lasts 2.
void CNPCObject::Update(float dt) {
    dt *= mSpeedFactor;
    if (mLeader != 0) {
        CNPCObject* leader = GetNPCById(mLeader);
        if (leader == nullptr || leader->IsRemoved()) {
            SetRemoved(true);
            return;
        }
        FollowLeader(leader);
    } else {
        StepAnimation(dt);
        if (mCommands.empty()) {
            StartNextCommand();
        } else {
            StepCommand(dt);
        }
    }
    if (mSpeechTimer > 0) mSpeechTimer -= dt;
    if (mEmoteTimer > 0) mEmoteTimer -= dt;
    if (mBarShow > 0) {
        mBarShow -= dt;
        mBarTime = std::min(mBarTime + dt, 1.0f);
        mBarFill = mBarFrom + (mBarTo - mBarFrom) * mBarTime;
    }
}

void CNPCObject::SetAnimation(int32_t id, bool loop) {
    mAnimation = id;
    mLoop = loop ? 1 : 0;
    mFrame = 0;
    const SNPCAnimation* a = GetCurrentAnimation();
    mFrameTimer = (a != nullptr && a->count > 0) ? a->frames[0].seconds : 0.0f;
    // Animation 4 takes its mirroring from the facing; others from the animation.
    if (a != nullptr) mMirrored = id == 4 ? (mFacing & 1) : a->mirrored;
}

const SNPCAnimation* CNPCObject::GetCurrentAnimation() const { return GetNPCAnimation(this, mAnimation); }

void CNPCObject::StepAnimation(float dt) {
    const SNPCAnimation* a = GetCurrentAnimation();
    if (a == nullptr || a->count == 0) return;
    mFrameTimer -= dt * mAnimSpeed;
    int guard = 0;
    // The guard allows at most one round of the animation per call, so frames of zero length
    // cannot loop for ever.
    while (mFrameTimer <= 0 && guard++ < a->count) {
        if (mFrame + 1 < a->count) {
            ++mFrame;
        } else if (mLoop) {
            mFrame = 0;
        } else {
            mFrameTimer = 0;
            return;
        }
        mFrameTimer += a->frames[mFrame].seconds;
    }
}

void CNPCObject::SetFacing(int32_t facing) {
    mFacing = facing & 3;
    const SNPCAnimation* a = GetCurrentAnimation();
    mMirrored = a == nullptr ? (mFacing & 1) : (mAnimation == 4 ? (mFacing & 1) : a->mirrored);
}

void CNPCObject::SetOutfit(int32_t outfit) { mOutfit = outfit; }

// Guests are never slowed below 1; the value read from a record passes through here as well.
void CNPCObject::SetSpeedFactor(float factor) { mSpeedFactor = std::clamp(factor, 1.0f, 2.0f); }

// Off screen the call changes nothing, so an earlier text and its timer run on. Assigning into
// mSpeech reuses the capacity taken over in the constructor.
void CNPCObject::Say(std::string_view text, float seconds) {
    if (IsOffScreen()) return;
    mSpeech.assign(text);
    mSpeechTimer = seconds;
    mBubble.SetText(this, text);
}

void CNPCObject::SayText(int32_t textId, float seconds) { Say(GetText(static_cast<uint32_t>(textId)), seconds); }

void CNPCObject::SetEmoteTime(float seconds) { mEmoteTimer = seconds; }

// A guest with 50 asked for 80 ends at 0, as the subtraction would otherwise wrap when stored
// unsigned. Whoever stands at 0 afterwards says text 710.
void CNPCObject::Spend(uint32_t amount) {
    mBudget = static_cast<uint16_t>(amount >= mBudget ? 0 : mBudget - amount);
    if (mBudget == 0) SayText(710, 1.5f);
}

// An mFade above 1 still shows the guest in full, and values between 0 and 1 are the opacity
// itself; 0 means that no fade runs, hence 1.
float CNPCObject::GetAlpha() const {
    if (mFade > 0) return std::min(mFade, 1.0f);
    return 1.0f;
}

SWorldPoint CNPCObject::GetLeaderPairOffset() const {
    if (mCompanion == 0) return {};
    return {(mFacing & 1) ? kPairOffsetX : -kPairOffsetX, 0};
}

SWorldPoint CNPCObject::GetFollowerPairOffset() const {
    if (mLeader == 0) return {};
    return {(mFacing & 1) ? -kPairOffsetX : kPairOffsetX, 0};
}

void CNPCObject::FaceToward(float x, float y) {
    const float dx = x - mWorldX, dy = y - mWorldY;
    if (std::fabs(dx) < 0.01f && std::fabs(dy) < 0.01f) return;
    // Facings: 0 toward +y cells (down-left), 1 toward +x (down-right), 2 and 3 away.
    int32_t f;
    // Screen y grows downward. For a target 30 left and 15 below, dy is positive and dx negative,
    // giving 0; a target level with the guest counts as away and gives 2 or 3.
    if (dy <= 0) {
        f = dx >= 0 ? 3 : 2;
    } else {
        f = dx >= 0 ? 1 : 0;
    }
    SetFacing(f);
}

// ---- builders ----

void CNPCObject::AddWalkTo(int32_t x, int32_t y, bool leave, bool walkAnimation, float dx, float dy) {
    SNPCCommand c;
    c.kind = leave ? kCmdWalkAndLeave : (walkAnimation ? kCmdWalk : kCmdWalkKeepAnimation);
    c.x = x;
    c.y = y;
    const SWorldPoint p = CellPoint(x, y, dx, dy);
    c.fx = p.x;
    c.fy = p.y;
    Push(c);
}

void CNPCObject::AddWalkSegment(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, bool leave) {
    // Guests keep to a lane: 55 px across when walking along x, 27.5 px along y.
    const bool alongX = fromY == toY;
    AddWalkTo(toX, toY, leave, true, alongX ? 55.0f : 0.0f, alongX ? 0.0f : 27.5f);
    (void)fromX;
}

void CNPCObject::AddWalkToSide(int32_t x, int32_t y, int32_t side, bool leave) {
    // One row per side, in the order of the facings: side 0 lies down-left, 1 down-right, 2
    // up-left, 3 up-right. Any other side means the cell's own point.
    static const float kSideOffset[4][2] = {{-55.0f, 27.5f}, {55.0f, 27.5f}, {-55.0f, -27.5f}, {55.0f, -27.5f}};
    if (side >= 4 || side < 0) {
        AddWalkTo(x, y, leave, true, 0, 0);
    } else {
        AddWalkTo(x, y, leave, true, kSideOffset[side][0], kSideOffset[side][1]);
    }
}

// The stairs point is stored as given, so the caller subtracts kNPCLift itself, as ChangeFloorTo
// does; AddWalkTo does that for its cells.
void CNPCObject::AddChangeFloor(float stairsX, float stairsY, int32_t floor, bool up) {
    SNPCCommand c;
    c.kind = kCmdChangeFloor;
    c.fx = stairsX;
    c.fy = stairsY;
    c.a = floor;
    c.b = up ? 1 : 0;
    Push(c);
}

// x and y name the building's cell, not the one where the guest waits. The four small values share
// one field, so whoever reads it must unpack in step with PackQueueFlags.
void CNPCObject::AddQueueAtBuilding(int32_t x, int32_t y, int32_t type, int32_t side, bool desk, bool noAlternative) {
    SNPCCommand c;
    c.kind = kCmdQueueAtBuilding;
    c.x = x;
    c.y = y;
    c.f0 = kQueuePatience;
    c.a = type;
    c.d = PackQueueFlags(desk ? 1 : 0, side, 0, noAlternative ? 1 : 0);
    Push(c);
}

void CNPCObject::AddCheckIn(int32_t receptionX, int32_t receptionY, int32_t facing) {
    SNPCCommand c;
    c.kind = kCmdCheckIn;
    c.x = receptionX;
    c.y = receptionY;
    c.a = facing;
    c.c = -1;
    Push(c);
}

void CNPCObject::AddLeaveRoom() {
    SNPCCommand c;
    c.kind = kCmdLeaveRoom;
    // The guest's cell at the time of queueing is stored, so this must be called while it stands
    // in the room.
    c.x = mCellX;
    c.y = mCellY;
    Push(c);
}

void CNPCObject::AddCheckOut(int32_t receptionX, int32_t receptionY) {
    SNPCCommand c;
    c.kind = kCmdCheckOut;
    c.x = receptionX;
    c.y = receptionY;
    Push(c);
}

namespace {
SNPCCommand Timed(uint32_t kind, float seconds) {
    SNPCCommand c;
    c.kind = kind;
    c.f0 = seconds;
    return c;
}
SNPCCommand Valued(uint32_t kind, int32_t value) {
    SNPCCommand c;
    c.kind = kind;
    c.a = value;
    return c;
}
}  // namespace

void CNPCObject::AddWait(float seconds) { Push(Timed(kCmdWait, seconds)); }
void CNPCObject::AddHide(float seconds) { Push(Timed(kCmdHide, seconds)); }
void CNPCObject::AddSetFacing(int32_t facing) { Push(Valued(kCmdSetFacing, facing)); }

void CNPCObject::AddPlayAnimation(int32_t poseSet, int32_t animation, bool loop, int32_t facing, float seconds,
                                  float dx, float dy) {
    SNPCCommand c = Timed(kCmdPlayAnimation, seconds);
    c.a = poseSet;
    c.b = animation;
    c.c = facing;
    c.d = loop ? 1 : 0;
    c.fx = dx;
    c.fy = dy;
    Push(c);
}

void CNPCObject::AddUseRoom() { Push(Valued(kCmdUseRoom, 0)); }
void CNPCObject::AddSetVariant(int32_t variant) { Push(Valued(kCmdSetVariant, variant)); }

void CNPCObject::AddPlaceAt(bool sit, int32_t facing, float dx, float dy) {
    SNPCCommand c = Valued(kCmdPlaceAt, sit ? 1 : 0);
    c.c = facing;
    c.fx = dx;
    c.fy = dy;
    Push(c);
}

void CNPCObject::AddSay(int32_t textId, float seconds) {
    SNPCCommand c = Timed(kCmdSay, seconds);
    c.a = textId;
    Push(c);
}

void CNPCObject::AddBuildingEvent(int32_t event, int32_t x, int32_t y) {
    SNPCCommand c = Valued(kCmdBuildingEvent, event);
    c.x = x;
    c.y = y;
    Push(c);
}

void CNPCObject::AddSetOutfit(int32_t outfit) { Push(Valued(kCmdSetOutfit, outfit)); }
void CNPCObject::AddShowEmote(float seconds) { Push(Timed(kCmdShowEmote, seconds)); }

void CNPCObject::AddVisitValue(int32_t value) {
    if (value != 0) Push(Valued(kCmdVisitValue, value));
}

// The speed travels in the field that other commands use for seconds.
void CNPCObject::AddSetAnimationSpeed(float speed) { Push(Timed(kCmdSetAnimationSpeed, speed)); }
void CNPCObject::AddSetOnBuilding(int32_t flag) { Push(Valued(kCmdSetOnBuilding, flag)); }
void CNPCObject::AddBudget(int32_t amount) { Push(Valued(kCmdAddBudget, amount)); }
void CNPCObject::AddSetDrawInFront(int32_t flag) { Push(Valued(kCmdSetDrawInFront, flag)); }

void CNPCObject::PopCommand() {
    if (!mCommands.empty()) mCommands.pop_front();
}

// ---- saved record ----

uint32_t CNPCObject::GetSaveSize() {
    return GetPositionRecordSize() + kNPCSaveFixedSize +
           kNPCCommandRecordSize * static_cast<uint32_t>(mCommands.size());
}

namespace {

// In memory a command is its record on a little-endian machine: ten 4-byte fields in
// record order, no padding. The autosave then copies a guest's commands in one go.
constexpr bool kCommandIsItsRecord = std::endian::native == std::endian::little && sizeof(SNPCCommand) == 40 &&
                                     offsetof(SNPCCommand, x) == 4 && offsetof(SNPCCommand, fx) == 12 &&
                                     offsetof(SNPCCommand, f0) == 20 && offsetof(SNPCCommand, a) == 24 &&
                                     offsetof(SNPCCommand, d) == 36;

void WriteCommands(CRecordWriter* w, const SNPCCommand* commands, size_t n) {
    // On a big-endian machine or with a changed layout the loop below runs instead, so the record
    // keeps its format.
    if constexpr (kCommandIsItsRecord) {
        w->Bytes(commands, n * sizeof(SNPCCommand));
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        const SNPCCommand& c = commands[i];
        w->U32(c.kind);
        w->U32(static_cast<uint32_t>(c.x));
        w->U32(static_cast<uint32_t>(c.y));
        w->F32(c.fx);
        w->F32(c.fy);
        w->F32(c.f0);
        w->U32(static_cast<uint32_t>(c.a));
        w->U32(static_cast<uint32_t>(c.b));
        w->U32(static_cast<uint32_t>(c.c));
        w->U32(static_cast<uint32_t>(c.d));
    }
}

}  // namespace

bool CNPCObject::Save(uint8_t* out, uint32_t size) {
    if (out == nullptr || size != GetSaveSize()) return false;
    if (!SavePosition(out, GetPositionRecordSize())) return false;
    // The size was checked exactly above, so the fields go in unchecked.
    CRecordWriter w(out + GetPositionRecordSize());
    w.U32(kNPCRecordVersion);
    // Rooms and queues save the guest's id as it is now, so the record does too; the
    // loader keeps it as the saved id to relink them.
    w.U32(GetId());
    w.U32(mType);
    w.U32(static_cast<uint32_t>(mPoseSet));
    w.U32(static_cast<uint32_t>(mOutfit));
    w.U32(static_cast<uint32_t>(mAnimation));
    w.U8(mLoop);
    w.U8(mMirrored);
    w.U8(static_cast<uint8_t>(mFacing));
    w.U8(mCheckedIn);
    w.F32(mWorldX);
    w.F32(mWorldY);
    w.F32(mSpeedFactor);
    w.U32(static_cast<uint32_t>(mRoomFloor));
    w.U32(static_cast<uint32_t>(mRoomX));
    w.U32(static_cast<uint32_t>(mRoomY));
    w.U8(mVisitsLeft);
    w.U8(static_cast<uint8_t>(mVariant));
    w.U16(mBudget);
    w.U32(mQueueBuilding != 0 ? static_cast<uint32_t>(mQueueSide) : 0xFFFFFFFFu);
    w.U32(static_cast<uint32_t>(mCarriedItem));
    w.U32(static_cast<uint32_t>(mItemPlaceType));
    const CNPCObject* companion = GetCompanion();
    // Taken from the resolved companion, so an id whose guest no longer exists is written as 0.
    w.U32(companion ? companion->GetId() : 0);
    w.F32(mAnimSpeed);
    w.U8(mManualStanding);
    w.U8(mDrawInFront);
    w.U16(0);
    w.U32(static_cast<uint32_t>(mCommands.size()));
    mCommands.ForEachRun([&w](const SNPCCommand* run, size_t n) { WriteCommands(&w, run, n); });
    // The fields written must add up to the size that was promised; a new field therefore needs
    // kNPCSaveFixedSize raised with it.
    return w.Position() == out + size;
}

// Fields are assigned as they are read, so after false the guest may be half overwritten and
// should not be used.
bool CNPCObject::Load(const uint8_t* record, uint32_t size) {
    if (record == nullptr || size < GetPositionRecordSize() + kNPCSaveFixedSize) return false;
    if (!LoadPosition(record, size)) return false;
    CByteReader r(record + GetPositionRecordSize(), size - GetPositionRecordSize());
    if (r.U32() != kNPCRecordVersion) return false;
    mSavedId = r.U32();
    mType = r.U32();
    if (mType >= static_cast<uint32_t>(kNPCTypeCount)) return false;
    mPoseSet = r.I32();
    mOutfit = r.I32();
    mAnimation = r.I32();
    mLoop = r.U8();
    mMirrored = r.U8();
    mFacing = r.U8() & 3;
    mCheckedIn = r.U8();
    mWorldX = r.F32();
    mWorldY = r.F32();
    SetSpeedFactor(r.F32());
    mRoomFloor = r.I32();
    mRoomX = r.I32();
    mRoomY = r.I32();
    mVisitsLeft = r.U8();
    mVariant = r.U8();
    mBudget = r.U16();
    r.U32();  // queue side; the building's record re-queues the guest
    mCarriedItem = r.I32();
    mItemPlaceType = r.I32();
    // An id from the saved session, not a live one, so it is kept apart from mCompanion.
    mSavedCompanion = r.U32();
    mAnimSpeed = r.F32();
    mManualStanding = r.U8();
    mDrawInFront = r.U8();
    r.U16();
    const uint32_t n = r.U32();
    // In 64 bits: a count with one of its top bits set must not wrap into a matching size.
    if (!r.Ok() || size != GetPositionRecordSize() + kNPCSaveFixedSize + uint64_t{kNPCCommandRecordSize} * n) {
        return false;
    }
    mCommands.clear();
    for (uint32_t i = 0; i < n; ++i) {
        SNPCCommand c;
        c.kind = r.U32();
        c.x = r.I32();
        c.y = r.I32();
        c.fx = r.F32();
        c.fy = r.F32();
        c.f0 = r.F32();
        c.a = r.I32();
        c.b = r.I32();
        c.c = r.I32();
        c.d = r.I32();
        mCommands.push_back(c);
    }
    return r.Ok();
}

void CNPCObject::DropBookingsBeyond(uint32_t floorCount) {
    // A booking for a floor that no longer exists falls back to the ground floor.
    for (SNPCCommand& c : mCommands) {
        // Here fy carries a floor number. With 5 floors, 4 stays and 5 becomes 0. The test is
        // written as a negated range so that a NaN, which fails both comparisons, also ends up at
        // 0.
        if (c.kind == kCmdCheckIn && !(c.fy >= 0.0f && c.fy < static_cast<float>(floorCount))) c.fy = 0;
    }
}
