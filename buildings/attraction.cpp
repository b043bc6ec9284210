/*
 * Runs a guest attraction from its catalogue row. Loading builds the sprite parts, and a guest who
 * is let in gets a visit script made from the row's text. Events of that script come back through
 * React, which looks up the matching actions and applies them to the parts or to the animation.
 * Update then steps the animation, whose frames are lists of the same kind of action. Parts are
 * numbered from 1 in the row's notation but stored from 0.
 */
#include "buildings/attraction.h"

#include <algorithm>

#include "buildings/attraction_specials.h"
#include "gamedata/building_defs.h"

namespace {
constexpr float kDefaultFrameSeconds = 0.5f;
}  // namespace

// Row and program are held by reference and shared by all buildings of the type, so both must
// outlive the building and neither may hold state of a single one.
CAttraction::CAttraction(const SAttractionRow& row)
    : CBaseBuildingObject(row.type), mRow(row), mProgram(GetAttractionProgram(row)) {
    mFrameCount = mProgram.frames.CountFrames();
}

bool CAttraction::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    for (uint8_t i = 0; i < mRow.partCount; ++i) {
        const SAttractionPart& p = mRow.parts[i];
        // Sprite 0 in a row stands for the building's own icon, looked up by type.
        const int32_t sprite = p.sprite != 0 ? p.sprite : GetBuildingIconId(static_cast<uint32_t>(mType));
        const bool visible = !(p.marks & kAttrHidden), back = !(p.marks & kAttrFront);
        if (p.marks & kAttrInset)
            AddPartInset(&mPart[i], sprite, visible, back, p.dx, p.dy);
        else
            AddPart(&mPart[i], sprite, visible, back, p.dx, p.dy);
        // The part is added first so that its sprite and place are filled in, then taken off the
        // draw list until an action adds it again.
        if (p.marks & kAttrOffList) RemovePart(&mPart[i]);
    }
    // Loading also ends an animation that a reaction had started, unless the type always animates.
    mAnimating = (mRow.traits & kAttrAnimatesAlways) != 0;
    return true;
}

void CAttraction::UnloadGraphics() {
    for (uint8_t i = 0; i < mRow.partCount; ++i) RemovePart(&mPart[i]);
    UnloadGraphicsCommon();
}

bool CAttraction::IsPartShown(int32_t n) const {
    if (n < 1 || n > mRow.partCount) return false;
    const SSpritePart* p = &mPart[n - 1];
    // A part counts as shown only when it is both on the draw list and flagged visible; kActToggle
    // relies on this.
    return std::find(mParts.begin(), mParts.end(), p) != mParts.end() && (p->flags & kPartVisible);
}

void CAttraction::ShowPart(int32_t n, bool shown) {
    if (n < 1 || n > mRow.partCount) return;
    SetPartShown(mPart[n - 1], shown);
}

void CAttraction::ReplacePart(int32_t n, int32_t sprite, float dx, float dy, bool inset) {
    if (n >= 1 && n <= mRow.partCount) CBaseBuildingObject::ReplacePart(&mPart[n - 1], sprite, dx, dy, inset);
}

bool CAttraction::Accepts(const SVisitor& v) const {
    switch (mRow.admission) {
        case kAdmitAlone:
            return !v.hasCompanion;
        case kAdmitSpaGuests: {
            const int32_t t = v.npcType;
            // Turns away NPC types 12 to 17, 20 and 23; type 18, for example, is let in.
            return !((t >= 12 && t <= 17) || t == 20 || t == 23);
        }
        case kAdmitEveryone:
            break;
    }
    return true;
}

bool CAttraction::AdmitVisitor(CNPCObject* guest, float speed) {
    // Multi-seat types skip the base admission; MakeVisitScript marks them busy instead.
    if (mRow.traits & kAttrMultiSeat) return true;
    return CBaseBuildingObject::AdmitVisitor(guest, speed);
}

void CAttraction::BuildVisitScript(CNPCObject* guest) {
    if (guest) AppendToGuest(guest, MakeVisitScript(DescribeVisitor(guest)));
}

// Has side effects besides the script: it stores the guest's pace and marks a multi-seat building
// busy until React frees it at a script event. Call it only for a visit that is really to start.
CVisitScript CAttraction::MakeVisitScript(const SVisitor& v) {
    CVisitScript s(mCellX, mCellY, IsFlipped(), true);
    const int32_t value = GetVisitValue();
    if (mRow.traits & kAttrFollowsGuestPace) mSpeedFactor = v.speedFactor;
    if (mRow.traits & kAttrMultiSeat) {
        mBusy = 1;
        mBusyRecheck = kBusyRecheckSeconds;
    }
    AppendScriptText(s, mRow.script, v, value);
    return s;
}

void CAttraction::React(int32_t event) {
    // The next guest of a multi-seat type may start as soon as this one has come this far.
    if (mRow.traits & kAttrMultiSeat) {
        FreeForVisitors();
        return;
    }
    Apply(mProgram.reactions.For(event));
}

void CAttraction::Apply(std::span<const SPartAction> actions) {
    for (const SPartAction& a : actions) {
        switch (a.kind) {
            case kActShow:
            case kActHide:
                ShowPart(a.part, a.kind == kActShow);
                break;
            case kActToggle:
                ShowPart(a.part, !IsPartShown(a.part));
                break;
            case kActSet:
            case kActSetInset:
                ReplacePart(a.part, a.sprite, a.dx, a.dy, a.kind == kActSetInset);
                break;
            case kActFrame:
                // This case indexes mPart directly, so it needs its own upper check; ReadAction
                // has already refused numbers below 1.
                if (a.part <= mRow.partCount) {
                    SSpritePart& p = mPart[a.part - 1];
                    // Refilled in place rather than removed and added, which keeps the part's
                    // position in the draw order.
                    p.frameId = 0;
                    FillSpritePart(&p, a.sprite);
                    p.dx = a.dx;
                    p.dy = a.dy;
                }
                break;
            case kActRemove:
                if (a.part <= mRow.partCount) RemovePart(&mPart[a.part - 1]);
                break;
            case kActStart:
                mAnimating = true;
                // A zero timer makes the first frame appear at the next Animate call instead of
                // one frame time later.
                mAnimTimer = 0;
                mAnimStep = 0;
                break;
            case kActStop:
                mAnimating = false;
                break;
        }
    }
}

void CAttraction::Update(float dt) {
    // Scaled before anything uses it, so timers and animation both follow the guest: a factor of
    // 1.5 turns 0.1 s into 0.15 s.
    if (mRow.traits & kAttrFollowsGuestPace) dt *= mSpeedFactor;
    UpdateCommon(dt);
    UpdateTimers(dt);
    if (mAnimating) Animate(dt);
}

void CAttraction::Animate(float dt) {
    mAnimTimer -= dt;
    if (mAnimTimer > 0) return;
    // With three frames the steps run 0, 1, 2, 0. A count of 0 applies nothing, and it also keeps
    // the modulo from dividing by zero.
    if (mFrameCount > 0) Apply(mProgram.frames.For(int32_t(mAnimStep++ % mFrameCount)));
    // The timer is set afresh, not topped up, so a long dt advances one frame at most and the time
    // left over is dropped.
    mAnimTimer = mRow.frameSeconds > 0 ? mRow.frameSeconds : kDefaultFrameSeconds;
}

CBaseBuildingObject* CreateAttraction(int32_t type) {
    const SAttractionRow* row = FindAttractionRow(type);
    if (!row) return nullptr;
    // Asked first, so a type with code of its own never falls through to the plain classes.
    if (CAttraction* special = CreateSpecialAttraction(*row)) return special;
    switch (type) {
// Makes one case per entry of the list that also declares the classes, so a new plain type needs a
// single line there plus its catalogue row.
#define LUMBREVALE_CREATE_ATTRACTION(name, attractionType) \
    case attractionType:                                   \
        return new name(*row);
        LUMBREVALE_PLAIN_ATTRACTIONS(LUMBREVALE_CREATE_ATTRACTION)
#undef LUMBREVALE_CREATE_ATTRACTION
        default:
            break;
    }
    // A type that has a row but no class of its own still works as a plain attraction.
    return new CAttraction(*row);
}
