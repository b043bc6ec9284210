#include "buildings/cash_machine.h"

#include "gamedata/byte_io.h"

namespace {
constexpr float kSeatSeconds = 4.5f;  // at a guest speed factor of 1
constexpr int32_t kBudgetPerLevel = 200;
}  // namespace

bool CATM01::LoadGraphics() {
    if (!LoadGraphicsCommon()) return false;
    AddPart(&mBody, 16753, true, true, -110, -176);
    return true;
}

void CATM01::UnloadGraphics() {
    RemovePart(&mBody);
    UnloadGraphicsCommon();
}

void CATM01::Update(float dt) {
    UpdateCommon(dt);
    if (mSeatA > 0) mSeatA -= dt;
    if (mSeatB > 0) mSeatB -= dt;
}

CVisitScript CATM01::MakeVisitScript(const SVisitor& v) {
    const float speed = v.speedFactor > 0 ? v.speedFactor : 1.0f;
    const bool seatA = mSeatA <= 0;
    (seatA ? mSeatA : mSeatB) = kSeatSeconds / speed;
    const float mirror = IsFlipped() ? -1.0f : 1.0f;
    const int32_t f = IsFlipped() ? 1 : 0;
    CVisitScript s(mCellX, mCellY, IsFlipped(), false);
    if (seatA)
        s.Walk(14 * mirror, -30);
    else
        s.Walk(-24 * mirror, -10);
    s.Anim(v.poseSet, 0, 1.0f, false, f);
    s.Anim(v.poseSet, 17, 1.0f, true, f);
    s.Budget(kBudgetPerLevel * (int32_t(mLevel) + 1));
    s.Anim(v.poseSet, 0, 1.0f, false, f);
    return s;
}

void CATM01::BuildVisitScript(CNPCObject* guest) {
    if (guest) AppendToGuest(guest, MakeVisitScript(DescribeVisitor(guest)));
}

// The two seat timers lead the record, the base record follows them.
bool CATM01::Save(uint8_t* out, uint32_t size) {
    if (!out || size < 8) return false;  // the base checks the rest of the size exactly
    CByteWriter timers(out, 8);
    timers.F32(mSeatA);
    timers.F32(mSeatB);
    return CBaseBuildingObject::Save(out + 8, size - 8);
}

bool CATM01::Load(const uint8_t* record, uint32_t size) {
    if (!record || size < 8) return false;
    CByteReader timers(record, 8);
    const float a = timers.F32(), b = timers.F32();
    if (!CBaseBuildingObject::Load(record + 8, size - 8)) return false;
    // A seat never stays taken longer than one visit, whatever the record says.
    const auto held = [](float t) { return t > 0 ? (t < kSeatSeconds ? t : kSeatSeconds) : 0.0f; };
    mSeatA = held(a);
    mSeatB = held(b);
    return true;
}
