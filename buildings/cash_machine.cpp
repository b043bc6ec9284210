#include "buildings/cash_machine.h"

#include <cstring>

namespace {
constexpr float kSeatSeconds = 4.5f;  // at a guest speed factor of 1
constexpr int32_t kBudgetPerLevel = 200;

void PutF32(uint8_t* out, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
}

float GetF32(const uint8_t* in) {
    const uint32_t bits = uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16 | uint32_t(in[3]) << 24;
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}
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
    PutF32(out, mSeatA);
    PutF32(out + 4, mSeatB);
    return CBaseBuildingObject::Save(out + 8, size - 8);
}

bool CATM01::Load(const uint8_t* record, uint32_t size) {
    if (!record || size < 8) return false;
    const float a = GetF32(record), b = GetF32(record + 4);
    if (!CBaseBuildingObject::Load(record + 8, size - 8)) return false;
    // A seat never stays taken longer than one visit, whatever the record says.
    const auto held = [](float t) { return t > 0 ? (t < kSeatSeconds ? t : kSeatSeconds) : 0.0f; };
    mSeatA = held(a);
    mSeatB = held(b);
    return true;
}
