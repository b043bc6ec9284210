/*
 * Keeps one guest id per room and builds the scripts that play a guest's stay and departure there.
 * CGuestRoom holds the booking, the overlays that show a used room and their save record, while
 * the basic and deluxe classes supply the pictures and the walking. Check-in stores the id and
 * swaps the occupant picture, each stay script refreshes that picture, and check-out or the
 * periodic check in Update clears the id again. An id of 0 means vacant, which also greys the
 * room. Graphics have to be loaded before a record, because loading them notes both used overlays
 * as hidden.
 */
#include "buildings/guest_room.h"

#include <cstdlib>
#include <cstring>

#include "world/building_draw.h"

namespace {
constexpr float kOccupantCheckSeconds = 0.5f;
constexpr uint32_t kWhiteTint = 0xFFFFFFFF;
// A vacant room is drawn at 60 % of its colours; booking a guest brings the full colours back.
constexpr float kVacantGrey = 0.6f;
constexpr float kUseSeconds = 1.305f;  // the pose of stepping into the room
constexpr int32_t kDoorSignAlone = 16590, kDoorSignPair = 16591;

// clang-format off
constexpr SDeluxeRoomRow kDeluxeRows[] = {
    {91, 16596, 16595, 16605, 16606, 16594, 16604, 16597, 16607, 16608, true,  false, {70, -20}, false, false, {0, 0},
     {82, -58}, true,  false, false, 19},
    {92, 16611, 16610, 16617, 16618, 16613, 16612, 16609, 16619, 16620, false, false, {40, -40}, true,  true,  {90, -40},
     {76, -64}, false, false, false, 20},
    {93, 16623, 16622, 16630, 16631, 16625, 16624, 16621, 16632, 16633, false, true,  {0, 0},    true,  true,  {34, -24},
     {80, -60}, true,  true,  false, 21},
    {94, 16636, 16635, 16642, 16643, 16638, 16637, 16634, 16644, 16645, false, true,  {0, 0},    false, true,  {4, 6},
     {80, -60}, true,  true,  true,  22},
};
// clang-format on

}  // namespace

// ---- shared room behaviour ----

void CGuestRoom::Update(float dt) {
    // The common update runs on every call; only the occupant lookup below is spaced out.
    UpdateCommon(dt);
    mCheckTimer -= dt;
    if (mCheckTimer > 0) return;
    // Restarts at the full interval and drops the excess, so a single step of 2 s causes one
    // lookup, not four.
    mCheckTimer = kOccupantCheckSeconds;
    // The lookup goes by id and cell, because the room keeps no pointer to its guest that could
    // outlive the object. A vacant room skips it.
    if (mOccupant != 0 && !IsGuestStillInRoom(mOccupant, mCellX, mCellY)) Free();
}

// Gives the room up from its own side. Unlike CheckOutVisitor it also clears the busy state and
// restarts the busy recheck, and it has no guest object to update.
void CGuestRoom::Free() {
    ShowUsedOverlay(mUsedA, false);
    ShowUsedOverlay(mUsedB, false);
    mOccupant = 0;
    mBusy = 0;
    mBusyRecheck = kBusyRecheckSeconds;
}

// Reads the overlays' visible flags, not the remembered mUsedState. A is tested first, so the
// answer is 1 when both are visible.
uint32_t CGuestRoom::GetUsedState() const {
    if (mUsedA.flags & kPartVisible) return 1;
    if (mUsedB.flags & kPartVisible) return 2;
    return 0;
}

// The flag has to change before the state is noted, since the state is worked out from the flags
// of both overlays. Hiding A while B is visible therefore notes 2, not 0.
void CGuestRoom::ShowUsedOverlay(SSpritePart& overlay, bool shown) {
    SetPartShown(overlay, shown);
    NoteUsedOverlays();
}

// The used-overlay state leads the record, the base record follows it.
uint32_t CGuestRoom::GetSaveSize() { return GetBaseSaveSize() + 4; }

// Writes four bytes, lowest first, whatever the byte order of the machine. State 2 becomes 2, 0,
// 0, 0, which Load puts together again in the same order.
void CGuestRoom::WriteUsedState(uint8_t* out) const {
    const uint32_t state = mUsedState;
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(state >> (8 * i));
}

bool CGuestRoom::Save(uint8_t* out, uint32_t size) {
    // The size test also keeps size - 4 from wrapping around, as both are unsigned.
    if (!out || size < 4) return false;  // the base checks the rest of the size exactly
    WriteUsedState(out);
    return CBaseBuildingObject::Save(out + 4, size - 4);
}

// Writes the base record behind the four state bytes and reports the sum of both. On failure *size
// keeps its old value; on success it is written without a null test, so the caller has to pass a
// valid pointer.
bool CGuestRoom::SaveInto(uint8_t* out, size_t room, uint32_t* size) {
    uint32_t base = 0;
    // The base goes first: when it does not fit, the state bytes stay unwritten. The test of room
    // must stand before room - 4, which would wrap below four.
    if (!out || room < 4 || !CBaseBuildingObject::SaveInto(out + 4, room - 4, &base)) return false;
    WriteUsedState(out);
    *size = base + 4;
    return true;
}

// Restores the base record first and touches the overlays only if that worked. A state other than
// 1 or 2 hides both.
bool CGuestRoom::Load(const uint8_t* record, uint32_t size) {
    if (!record || size < 4) return false;
    const uint32_t state =
        uint32_t(record[0]) | uint32_t(record[1]) << 8 | uint32_t(record[2]) << 16 | uint32_t(record[3]) << 24;
    if (!CBaseBuildingObject::Load(record + 4, size - 4)) return false;
    ShowUsedOverlay(mUsedA, state == 1);
    ShowUsedOverlay(mUsedB, state == 2);
    return true;
}

// Shows one of the two overlays at random and leaves the other as it is; check-out hides both.
void CGuestRoom::MarkRoomUsed() { ShowUsedOverlay(std::rand() % 2 == 0 ? mUsedA : mUsedB, true); }

// mOccupantPart points to the door sign in a basic room and to the bed in a deluxe room; their
// constructors set it, and it is null before that.
void CGuestRoom::ShowOccupantFor(const SVisitor& v) {
    // Same place in the draw list, another picture.
    FillSpritePart(mOccupantPart, OccupantSprite(v));
    SetPartShown(*mOccupantPart, true);
}

bool CGuestRoom::CheckInVisitor(const SVisitor& v) {
    // Refuses a second booking, and refuses id 0 because a room holding 0 counts as vacant.
    if (mOccupant != 0 || v.id == 0) return false;
    mOccupant = v.id;
    ShowOccupantFor(v);
    return true;
}

void CGuestRoom::CheckIn(CNPCObject* guest) {
    // The guest learns its room only after the booking was accepted, so a refused guest keeps the
    // room data it had.
    if (!guest || !CheckInVisitor(DescribeVisitor(guest))) return;
    SetGuestRoom(guest, mFloor, mCellX, mCellY);
}

void CGuestRoom::CheckOutVisitor() {
    ShowUsedOverlay(mUsedA, false);
    ShowUsedOverlay(mUsedB, false);
    mOccupant = 0;
}

// Frees the room even without a guest object. With one, the guest's room is overwritten with floor
// 0 and column -1.
void CGuestRoom::CheckOut(CNPCObject* guest) {
    CheckOutVisitor();
    if (guest) SetGuestRoom(guest, 0, -1, mCellY);
}

bool CGuestRoom::IsOccupiedBy(CNPCObject* guest) { return guest && mOccupant == DescribeVisitor(guest).id; }

void CGuestRoom::BuildVisitScript(CNPCObject* guest) {
    // Building the script already changes the room: MakeStayScript swaps the occupant picture at
    // once, not when the guest arrives.
    if (guest) AppendToGuest(guest, MakeStayScript(DescribeVisitor(guest)));
}

void CGuestRoom::BuildLeaveScript(CNPCObject* guest) {
    if (guest) AppendToGuest(guest, MakeLeaveScript(DescribeVisitor(guest)));
}

// Any event number brings the occupant picture back. The leave scripts need this, as they hide the
// picture when they are built and fire event 1 after the first animation.
void CGuestRoom::OnVisitEvent(CNPCObject*, int32_t) { SetPartShown(*mOccupantPart, true); }

uint32_t CGuestRoom::TintFor() const {
    return mOccupant != 0 ? kWhiteTint : PackColorRgba(kVacantGrey, kVacantGrey, kVacantGrey, 1);
}

// ---- basic room ----

bool CBasicRoom::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    AddPart(&mRoom, 16583, true, true, -110, -178);
    AddPart(&mUsedA, 16592, false, true, -46, -157);
    AddPart(&mUsedB, 16593, false, true, -50, -133);
    // Must follow both AddPart calls, since it reads the flags they leave behind.
    NoteUsedOverlays();
    AddPart(&mDoorSign, kDoorSignAlone, true, true, -30, -139);
    return true;
}

void CBasicRoom::UnloadGraphics() {
    RemovePart(&mRoom);
    RemovePart(&mUsedA);
    RemovePart(&mUsedB);
    RemovePart(&mDoorSign);
    UnloadGraphicsCommon();
}

void CBasicRoom::Draw(int32_t, float dx, float dy) { DrawWithTint(IsFlipped(), TintFor(), mWorldX + dx, mWorldY + dy); }

int32_t CBasicRoom::OccupantSprite(const SVisitor& v) const { return v.hasCompanion ? kDoorSignPair : kDoorSignAlone; }

// A guest with poseSet 0 first uses the room and may speak; guests with other pose sets go
// straight on to the value and the closing animation.
CVisitScript CBasicRoom::MakeStayScript(const SVisitor& v) {
    const int32_t f = IsFlipped() ? 1 : 0;
    CVisitScript s(mCellX, mCellY, IsFlipped(), false);
    ShowOccupantFor(v);
    s.WalkToSide(4);
    if (v.poseSet == 0) {
        s.UseRoom();
        s.Anim(v.poseSet, 4, kUseSeconds, false, f);
        s.Anim(1, 0, 0.25f, true, f);
        // One stay in four speaks, with text 711 or 712, so each text comes up in one of eight.
        if (std::rand() % 4 == 0) s.Say(711 + std::rand() % 2, 1.0f);
    }
    s.Value(GetVisitValue());
    // Facing is f + 2 here: 2 in an unflipped room, 3 in a flipped one. The deluxe rooms use the
    // opposite pair.
    s.Anim(1, 9, 2.0f, false, f + 2, -5, -28);
    return s;
}

CVisitScript CBasicRoom::MakeLeaveScript(const SVisitor& v) {
    const int32_t f = IsFlipped() ? 1 : 0;
    CVisitScript s(mCellX, mCellY, IsFlipped(), false);
    // Hidden now, shown again by the event 1 queued below.
    SetPartShown(mDoorSign, false);
    s.Anim(1, 7, 5.0f, true, f ^ 1);
    s.Event(1);
    s.Anim(v.poseSet, 4, kUseSeconds, false, f);
    s.Anim(0, 0, 0.25f, true, f);
    return s;
}

// ---- deluxe rooms ----

bool CDeluxeRoom::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    // The far wall stays hidden in the list; it is drawn as a depth part of its own.
    AddPart(&mFarWall, mRow.farWall, false, true, -212, -229);
    AddPart(&mBack, mRow.back, true, true, -108, -176);
    AddPart(&mUsedA, mRow.usedA, false, true, -50, -113);
    AddPart(&mUsedB, mRow.usedB, false, true, -50, -113);
    NoteUsedOverlays();
    AddPart(&mMiddle, mRow.middle, true, true, -70, -184);
    AddPart(&mFrontPiece, mRow.frontPiece, true, false, -70, -80);
    // Starts with the picture for two; ShowOccupantFor replaces it when a guest is booked or comes
    // back.
    AddPart(&mBed, mRow.bedPair, true, true, -170, -178);
    AddPart(&mFrontSign, mRow.frontSign, true, false, -204, -174);
    return true;
}

void CDeluxeRoom::UnloadGraphics() {
    for (SSpritePart* p : {&mFarWall, &mBack, &mUsedA, &mUsedB, &mMiddle, &mFrontPiece, &mBed, &mFrontSign})
        RemovePart(p);
    UnloadGraphicsCommon();
}

// Part 0 is the far wall, part 1 all the rest. At mDepth 200 they get 145 and 199, which leaves
// room for things sorted between wall and furniture.
float CDeluxeRoom::GetDepth(int32_t part) { return mDepth - (part == 0 ? 55.0f : 1.0f); }

void CDeluxeRoom::Draw(int32_t part, float dx, float dy) {
    const float x = mWorldX + dx, y = mWorldY + dy;
    const uint32_t tint = TintFor();
    if (part != 0) {
        DrawWithTint(IsFlipped(), tint, x, y);
        return;
    }
    // An unfinished room or upgrade shows the construction sign in place of the far wall, and only
    // in part 0, so the sign is drawn once.
    if (!IsConstructed() || (IsUpgradable() && !IsUpgradeDone())) {
        DrawConstructionSign(tint, IsFlipped() ? x + 110 : x - 110, y - 55);
        return;
    }
    DrawPart(mFarWall, IsFlipped(), tint, x, y);
}

// Draws the whole room in one pass, so the far wall joins the list for this call. Left visible, it
// would be drawn a second time by the next Draw.
void CDeluxeRoom::DrawAt(bool flipped, const float* colour, float x, float y) {
    SetPartShown(mFarWall, true);
    CBaseBuildingObject::DrawAt(flipped, colour, x, y);
    SetPartShown(mFarWall, false);
}

int32_t CDeluxeRoom::OccupantSprite(const SVisitor& v) const {
    // Only type 91 goes by body kind: a lone guest of kind 0 gets the pair picture 16608, a lone
    // guest of another kind the single one, 16607.
    if (mRow.bedByBodyKind) return !v.hasCompanion && v.bodyKind != 0 ? mRow.bedSingle : mRow.bedPair;
    return v.hasCompanion ? mRow.bedPair : mRow.bedSingle;
}

// Shared by arrival and departure, so a leaving guest goes back to the spot where it came in. For
// type 91 unflipped that is (-70, -20), flipped (70, -20).
void CDeluxeRoom::WalkIn(CVisitScript& s) const {
    if (mRow.walkToCell)
        s.Walk(0, 0);
    else
        s.Walk(X(mRow.entry[0]), mRow.entry[1]);
}

CVisitScript CDeluxeRoom::MakeStayScript(const SVisitor& v) {
    const int32_t f = IsFlipped() ? 1 : 0;
    // f ^ 1 swaps 0 and 1. Types 91, 93 and 94 turn the guest away while using the room; type 92
    // keeps f.
    const int32_t animFacing = mRow.animFacesAway ? f ^ 1 : f;
    CVisitScript s(mCellX, mCellY, IsFlipped(), false);
    ShowOccupantFor(v);
    WalkIn(s);
    // Set once the guest has walked in; the leave script resets it to 0 as its last step.
    s.OnBuilding(1);
    if (mRow.faceFirst) s.Face(f);
    if (v.poseSet != 0) {
        if (mRow.faceBeforeBedAlways) s.Face(f);
        s.Walk(X(mRow.bed[0]), mRow.bed[1]);
    } else {
        const bool says = std::rand() % 4 == 0;  // drawn before the walk
        // Type 91 has no use spot, so its guest uses the room where it came in.
        if (mRow.hasUseSpot) s.Walk(X(mRow.useSpot[0]), mRow.useSpot[1]);
        s.UseRoom();
        s.Anim(v.poseSet, 4, kUseSeconds, false, animFacing);
        s.Anim(1, 0, 0.25f, true, animFacing);
        if (mRow.faceBeforeBed) s.Face(f);
        s.Walk(X(mRow.bed[0]), mRow.bed[1]);
        if (says) s.Say(711 + std::rand() % 2, 1.0f);
    }
    s.Value(GetVisitValue());
    s.Anim(1, 9, 2.0f, false, (f ^ 1) + 2, -5, -28);
    return s;
}

CVisitScript CDeluxeRoom::MakeLeaveScript(const SVisitor& v) {
    const int32_t f = IsFlipped() ? 1 : 0;
    const int32_t animFacing = mRow.animFacesAway ? f ^ 1 : f;
    CVisitScript s(mCellX, mCellY, IsFlipped(), false);
    // The bed picture includes the sleeper, so it is hidden while the guest plays its own leave
    // animation and returns with event 1.
    SetPartShown(mBed, false);
    s.Anim(1, mRow.leaveAnimation, 5.0f, true, f);
    s.Event(1);
    s.Face((f ^ 1) + 2);
    WalkIn(s);
    s.Anim(v.poseSet, 4, kUseSeconds, false, animFacing);
    s.Anim(0, 0, 0.25f, true, animFacing);
    s.OnBuilding(0);
    return s;
}

// Returns a reference into the constant table, which CDeluxeRoom keeps for its whole life; a copy
// made for one call would not do.
const SDeluxeRoomRow& GetDeluxeRoomRow(int32_t type) {
    for (const SDeluxeRoomRow& row : kDeluxeRows) {
        if (row.type == type) return row;
    }
    return kDeluxeRows[0];
}

// The caller receives a new object and owns it.
CBaseBuildingObject* CreateGuestRoom(int32_t type) {
    switch (type) {
        case 0:
            return new CBasicRoom();
        case 91:
            return new CDeluxeRoom01();
        case 92:
            return new CDeluxeRoom02();
        case 93:
            return new CDeluxeRoom03();
        case 94:
            return new CDeluxeRoom04();
        default:
            return nullptr;
    }
}
