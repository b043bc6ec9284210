/*
 * Writes out a guest's whole toilet visit as a script and draws the building around it.
 * BuildVisitScript hands the finished script to the guest, and event steps in it come back through
 * OnVisitEvent to free a stall or switch the door part. The two-stall building tracks its stalls
 * with two timers: building a script starts one, and the script's last event or Update brings it
 * back to zero. Script offsets are mirrored by hand through small sign factors, so a changed step
 * has to hold for the flipped building too.
 */
#include "buildings/bathroom.h"

#include <algorithm>
#include <cstdlib>

#include "gamedata/byte_io.h"
#include "world/building_draw.h"

namespace {
constexpr uint32_t kWhiteTint = 0xFFFFFFFF;
constexpr float kStallSeconds = 30.0f;  // a stall frees itself after this even if nobody reports back
constexpr float kUseSeconds = 1.305f;

// An open upgrade counts as work only for a building that can be upgraded; for the others
// IsConstructed() alone decides.
bool UnderWork(const CBaseBuildingObject& b) { return !b.IsConstructed() || (b.IsUpgradable() && !b.IsUpgradeDone()); }
}  // namespace

// ---- one-stall bathroom ----

bool CBathroom01::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    const bool second = mType == 2;
    // The far wall stays hidden in the list; it is drawn as a depth part of its own.
    AddPart(&mFarWall, second ? 16579 : 16581, false, true, -219, -233);
    AddPart(&mMain, second ? 16578 : 16580, true, true, -110, -178);
    return true;
}

void CBathroom01::UnloadGraphics() {
    RemovePart(&mFarWall);
    RemovePart(&mMain);
    UnloadGraphicsCommon();
}

void CBathroom01::Draw(int32_t part, float dx, float dy) {
    const float x = mWorldX + dx, y = mWorldY + dy;
    // GetDepth gives part 0 a depth 55 lower than the rest, so whatever sorts between the two is
    // drawn after the far wall and before the main sprite. Under work the sign takes the far
    // wall's place, while the other part is drawn as usual.
    if (part != 0) {
        DrawWithTint(IsFlipped(), kWhiteTint, x, y);
    } else if (UnderWork(*this)) {
        DrawConstructionSign(kWhiteTint, IsFlipped() ? x + 110 : x - 110, y - 55);
    } else {
        DrawPart(mFarWall, IsFlipped(), kWhiteTint, x, y);
    }
}

void CBathroom01::DrawAt(bool flipped, const float* colour, float x, float y) {
    const uint32_t tint = PackColor(colour);
    if (UnderWork(*this)) DrawConstructionSign(tint, flipped ? x + 110 : x - 110, y - 55);
    // A single call draws everything here, so the far wall joins the list just for it. It must be
    // hidden again afterwards, or Draw would paint it a second time at the nearer depth.
    SetPartShown(mFarWall, true);
    DrawWithTint(flipped, tint, x, y);
    SetPartShown(mFarWall, false);
}

bool CBathroom01::Accepts(const SVisitor& v) const { return mType == 2 ? v.bodyKind == 0 : v.bodyKind != 0; }

CVisitScript CBathroom01::MakeVisitScript(const SVisitor& v) {
    const int32_t f = IsFlipped() ? 1 : 0, nf = f ^ 1;
    const float side = IsFlipped() ? 1.0f : -1.0f;  // the ± offsets
    CVisitScript s(mCellX, mCellY, IsFlipped(), false);
    s.Walk(0, -30);
    s.Anim(v.poseSet, 4, kUseSeconds, false, nf);
    s.Anim(2, 0, 0.25f, true, nf);
    s.Face(f);
    s.Walk(85 * side, -45);
    // Unflipped, side is -1: the guest walks to (-85, -45) and is placed at (-105, -105). The
    // waits until the matching PlaceAt(false) add up to 0.25 + 1.5 + 1.0 + 0.25 = 3 s, and
    // Variant(1) is undone within them.
    s.PlaceAt(true, nf + 2, 105 * side, -105);
    s.Wait(0.25f);
    s.Variant(1);
    s.Say(702 + std::rand() % 2, 1.5f);
    s.Wait(1.5f);
    s.Value(GetVisitValue());
    s.Wait(1.0f);
    s.Variant(0);
    s.Wait(0.25f);
    s.PlaceAt(false, nf + 2, 85 * side, -105);
    s.Walk(0, -30);
    s.Anim(2, 4, kUseSeconds, false, nf);
    s.Anim(1, 0, 0.25f, true, nf);
    return s;
}

void CBathroom01::BuildVisitScript(CNPCObject* guest) {
    if (guest) AppendToGuest(guest, MakeVisitScript(DescribeVisitor(guest)));
}

// ---- two-stall bathroom ----

bool CCombineBathroom::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    AddPart(&mBack, 16763, true, true, -218, -288);
    AddPart(&mFront, 16762, true, false, -110, -172);
    return true;
}

void CCombineBathroom::UnloadGraphics() {
    RemovePart(&mBack);
    RemovePart(&mFront);
    UnloadGraphicsCommon();
}

void CCombineBathroom::RefreshBusy() {
    mBusy = IsFull() ? 1 : 0;
    mBusyRecheck = kBusyRecheckSeconds;
}

void CCombineBathroom::Update(float dt) {
    UpdateCommon(dt);
    for (float* stall : {&mStallA, &mStallB}) {
        if (*stall <= 0) continue;
        *stall -= dt;
        // The timer is set to exactly zero because MakeVisitScript tests stall A with != 0; a
        // small negative rest would make a free stall look taken.
        if (*stall <= 0) {
            *stall = 0;
            RefreshBusy();
        }
    }
}

void CCombineBathroom::FreeStall(int32_t event) {
    if (event == 1)
        mStallA = 0;
    else if (event == 0)
        mStallB = 0;
    else
        return;
    // With one stall just freed there is room for certain, so the flag is cleared without asking
    // IsFull(). Other event numbers have returned above and leave both timers alone.
    mBusy = 0;
    mBusyRecheck = kBusyRecheckSeconds;
}

void CCombineBathroom::DrawSigns(uint32_t tint, float x, float y) {
    DrawConstructionSign(tint, x, y - 110);
    DrawConstructionSign(tint, x - 110, y - 55);
    DrawConstructionSign(tint, x + 110, y - 55);
    DrawConstructionSign(tint, x, y);
}

void CCombineBathroom::Draw(int32_t part, float dx, float dy) {
    if (UnderWork(*this)) {
        DrawSigns(kWhiteTint, mWorldX + dx, mWorldY + dy);
        return;
    }
    CBaseBuildingObject::Draw(part, dx, dy);
}

void CCombineBathroom::DrawAt(bool flipped, const float* colour, float x, float y) {
    if (UnderWork(*this)) {
        DrawSigns(PackColor(colour), x, y);
        return;
    }
    CBaseBuildingObject::DrawAt(flipped, colour, x, y);
}

CVisitScript CCombineBathroom::MakeVisitScript(const SVisitor& v) {
    // Stall A is preferred, and B is used whenever A is taken, without a look at B's own timer.
    // Callers should therefore check IsFull() first. The stall is claimed here, before the guest
    // has taken a step, so each call uses one up until its event or the 30 s timeout.
    const bool stallB = mStallA != 0;
    if (stallB)
        mStallB = kStallSeconds;
    else
        mStallA = kStallSeconds;
    // The claim may have filled the second stall, so the busy flag has to be worked out again at
    // once.
    RefreshBusy();

    const int32_t f = IsFlipped() ? 1 : 0, nf = f ^ 1;
    const float mirror = IsFlipped() ? -1.0f : 1.0f;  // offsets from the cell, x mirrored with the building
    const float side = IsFlipped() ? 1.0f : -1.0f;    // the ± offsets
    // Unflipped, stall A starts at (0, -20) with its seat at (-110, -105), and stall B starts at
    // (-40, 5) with its seat at (0, -160). Flipping changes only the sign of x.
    const float stallX = (stallB ? -40.0f : 0.0f) * mirror, stallY = stallB ? 5.0f : -20.0f;
    const float seatX = stallB ? 0.0f : 110 * side, seatY = stallB ? -160.0f : -105.0f;
    CVisitScript s(mCellX, mCellY, IsFlipped(), false);
    s.DrawInFront(1);
    s.Walk(stallX, stallY);
    s.Anim(v.poseSet, 4, kUseSeconds, false, f);
    s.Anim(2, 0, 0.25f, true, f);
    s.OnBuilding(1);
    s.Face(nf);
    s.Walk(80 * mirror, -65);
    s.DrawInFront(0);
    s.Face(f);
    s.Walk(50 * mirror, -85);
    // Both routes share the way in as far as (50, -85) unflipped; only stall A needs the further
    // step to (-60, -55). On the way out A goes back through (50, -85) first, while B leaves
    // straight for (80, -65).
    if (!stallB) s.Walk(60 * side, -55);
    s.PlaceAt(true, nf + 2, seatX, seatY);
    s.Wait(0.25f);
    s.Variant(1);
    s.Say(702 + std::rand() % 2, 1.5f);
    s.Wait(1.5f);
    s.Value(GetVisitValue());
    s.Wait(1.0f);
    s.Variant(0);
    s.Wait(0.25f);
    s.PlaceAt(false, nf + 2, seatX, seatY);
    if (!stallB) s.Walk(50 * mirror, -85);
    s.Walk(80 * mirror, -65);
    s.Face(IsFlipped() ? 3 : 2);
    s.DrawInFront(1);
    s.Walk(stallX, stallY);
    s.OnBuilding(0);
    s.Anim(2, 4, kUseSeconds, false, f);
    s.Anim(1, 0, 0.25f, true, f);
    s.DrawInFront(0);
    // The number names the stall the other way round from what one might expect: 1 for A and 0 for
    // B, matching FreeStall. It comes last, so the stall stays taken until the guest has finished
    // the way out.
    s.Event(stallB ? 0 : 1);
    return s;
}

void CCombineBathroom::BuildVisitScript(CNPCObject* guest) {
    if (guest) AppendToGuest(guest, MakeVisitScript(DescribeVisitor(guest)));
}

// The two stall timers lead the record, the base record follows them.
uint32_t CCombineBathroom::GetSaveSize() { return GetBaseSaveSize() + 8; }

bool CCombineBathroom::Save(uint8_t* out, uint32_t size) {
    if (!out || size < 8) return false;  // the base checks the rest of the size exactly
    CByteWriter timers(out, 8);
    timers.F32(mStallA);
    timers.F32(mStallB);
    return CBaseBuildingObject::Save(out + 8, size - 8);
}

bool CCombineBathroom::Load(const uint8_t* record, uint32_t size) {
    if (!record || size < 8) return false;
    // Both timers are read first but stored only after the base record has loaded, so a rejected
    // record leaves the stalls as they were.
    CByteReader timers(record, 8);
    const float a = timers.F32(), b = timers.F32();
    if (!CBaseBuildingObject::Load(record + 8, size - 8)) return false;
    // A damaged timer (negative, huge or not a number) counts as a free stall or a full wait.
    const auto cap = [](float t) { return t > 0 ? std::min(t, kStallSeconds) : 0.0f; };
    mStallA = cap(a);
    mStallB = cap(b);
    return true;
}

// ---- cubicle ----

bool CToilet::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    AddPart(&mBody, 16724, true, true, -110, -176);
    AddPartInset(&mDoor, 16725, true, true, -5, -146);
    return true;
}

void CToilet::UnloadGraphics() {
    RemovePart(&mBody);
    RemovePart(&mDoor);
    UnloadGraphicsCommon();
}

// OnVisitEvent passes event != 0, so event 0 of the script hides the door part and event 1 shows
// it again. LoadGraphics adds it shown.
void CToilet::SetDoorShown(bool shown) { SetPartShown(mDoor, shown); }

CVisitScript CToilet::MakeVisitScript(const SVisitor&) {
    const int32_t f = IsFlipped() ? 1 : 0, nf = f ^ 1;
    const float side = IsFlipped() ? 1.0f : -1.0f;
    CVisitScript s(mCellX, mCellY, IsFlipped(), false);
    s.Walk(-30 * side, -26);
    s.Anim(1, 0, 0.25f, false, f);
    s.Event(0);  // the door closes
    // The guest is hidden for 0.5 s and then 2.5 s, with a line spoken in between on about half of
    // the visits. Both hides must stay between the two door events.
    s.Hide(0.5f);
    if (std::rand() % 2 == 0) s.Say(702, 2.0f);
    s.Hide(2.5f);
    s.Event(1);  // the door opens
    s.Anim(1, 0, 0.25f, false, nf + 2);
    s.Face(IsFlipped() ? 3 : 2);
    s.Walk(0, 0);
    s.Face(f);
    s.Walk(30 * side, 0);
    s.Anim(1, 0, 0.25f, false, f);
    s.Value(GetVisitValue());
    s.Anim(1, 17, 2.0f, false, f);
    s.Anim(1, 0, 0.5f, false, f);
    return s;
}

void CToilet::BuildVisitScript(CNPCObject* guest) {
    if (guest) AppendToGuest(guest, MakeVisitScript(DescribeVisitor(guest)));
}

// The caller gets a newly allocated object that has no graphics until LoadGraphics is called on
// it.
CBaseBuildingObject* CreateBathroom(int32_t type) {
    switch (type) {
        case 1:
        case 2:
            return new CBathroom01(type);
        case 89:
            return new CToilet();
        case 130:
            return new CCombineBathroom();
        default:
            return nullptr;
    }
}
