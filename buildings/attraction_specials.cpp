#include "buildings/attraction_specials.h"

#include <algorithm>
#include <cstdlib>

#include "engine/clock.h"

// ---- a part in flight ----

void SPartFlight::Start(int32_t n, float fromX, float fromY, float toX, float toY, float seconds) {
    part = n;
    from[0] = fromX, from[1] = fromY;
    to[0] = toX, to[1] = toY;
    left = total = seconds;
}

float SPartFlight::Step(SSpritePart& p, float dt) {
    left = std::max(0.0f, left - dt);
    const float k = total > 0 ? 1 - left / total : 1;
    p.dx = from[0] + (to[0] - from[0]) * k;
    p.dy = from[1] + (to[1] - from[1]) * k;
    return k;
}

// ---- aquarium ----

bool CAquarium01::LoadGraphics() {
    if (!CAttraction::LoadGraphics()) return false;
    for (int32_t i = 0; i < 2; ++i) {
        mFish[i].step = 7;
        StartFishStep(i);
    }
    return true;
}

void CAquarium01::StartFishStep(int32_t fish) {
    static constexpr float kSwimX[3] = {-100, 60, -20};
    static constexpr int32_t kRising[2] = {16745, 16746}, kSinking[2] = {16747, 16748};
    SFish& f = mFish[fish];
    SSpritePart& part = mPart[1 + fish];
    f.step = (f.step + 1) % 8;
    f.from[0] = part.dx;
    f.from[1] = part.dy;
    f.to[0] = part.dx;
    f.to[1] = part.dy;
    int32_t sprite = part.frameId;
    if (f.step == 1 || f.step == 5) {
        f.total = 3;
        sprite = kRising[fish];
        f.to[1] = -165.0f + float(std::rand() % 31);
    } else if (f.step == 3 || f.step == 7) {
        f.total = 3;
        sprite = kSinking[fish];
        f.to[1] = -125.0f + float(std::rand() % 31);
    } else {
        f.total = 1.0f + float(std::rand() % 4);
        f.to[0] = kSwimX[std::rand() % 3];
    }
    const uint8_t keep = part.flags;
    FillSpritePart(&part, sprite);
    part.flags = static_cast<uint8_t>(f.step >= 4 ? keep | kPartMirrored : keep & ~kPartMirrored);
    f.timer = f.total;
}

void CAquarium01::UpdateTimers(float dt) {
    for (int32_t i = 0; i < 2; ++i) {
        SFish& f = mFish[i];
        f.timer -= dt;
        if (f.timer <= 0) {
            mPart[1 + i].dx = f.to[0];
            mPart[1 + i].dy = f.to[1];
            StartFishStep(i);
            continue;
        }
        const float k = f.total > 0 ? 1 - f.timer / f.total : 1;
        mPart[1 + i].dx = f.from[0] + (f.to[0] - f.from[0]) * k;
        mPart[1 + i].dy = f.from[1] + (f.to[1] - f.from[1]) * k;
    }
}

// ---- swimming pool ----

// The pool covers 2 x 2 cells and is sorted by its far corner.
float CSwimmingPool01::GetDepth(int32_t) { return mDepth - 55.0f; }

void CSwimmingPool01::Draw(int32_t part, float dx, float dy) {
    const bool underWork = !IsConstructed() || (IsUpgradable() && !IsUpgradeDone());
    if (!underWork) {
        CAttraction::Draw(part, dx, dy);
        return;
    }
    // One sign on each of the four cells, as the two-stall bathroom does.
    const float x = mWorldX + dx, y = mWorldY + dy;
    const uint32_t white = 0xFFFFFFFF;
    DrawConstructionSign(white, x, y - 110);
    DrawConstructionSign(white, x - 110, y - 55);
    DrawConstructionSign(white, x + 110, y - 55);
    DrawConstructionSign(white, x, y);
}

// ---- disco ----

CVisitScript CDisco01::MakeVisitScript(const SVisitor& v) {
    // Place A when it is free, else place B.
    const int32_t place = mPlaceTimer[0] <= 0 ? 0 : 1;
    mPlaceTimer[place] = 3.5f / (v.speedFactor > 0 ? v.speedFactor : 1.0f);
    CVisitScript s = CAttraction::MakeVisitScript(v);
    if (place == 1) s.ReplaceFirstWalk(0, 16);
    return s;
}

void CDisco01::UpdateTimers(float dt) {
    for (float& t : mPlaceTimer) t = t > 0 ? std::max(0.0f, t - dt) : 0.0f;
}

// ---- game stall ----

void CGameStall01::React(int32_t event) {
    if (event == 0) {
        for (int32_t n = 2; n <= 7; ++n) ShowPart(n, true);
        ShowPart(8, false);
    } else if (event >= 1 && event <= 3) {
        // The ball flies for 0.25 s at one of three rows of prizes and knocks one over.
        const SSpritePart& prize = mPart[event];
        mBall.Start(8, 0, -110, prize.dx, prize.dy, 0.25f);
        mPrizeHit = event + 1;
        ShowPart(8, true);
    }
}

void CGameStall01::UpdateTimers(float dt) {
    if (!mBall.IsFlying()) return;
    mBall.Step(mPart[mBall.part - 1], dt);
    if (mBall.IsFlying()) return;
    ShowPart(8, false);
    ShowPart(mPrizeHit, false);  // the prize falls
}

// ---- basketball court ----

void CBasketBallCourt::React(int32_t event) {
    if (event == 0) {
        ShowPart(2, true);
        mPart[1].dx = 0;
        mPart[1].dy = -75;
        mPart[1].alpha = 1;
    } else if (event == 2) {
        // A 1-s throw at the hoop; the ball fades out over the last stretch.
        mBall.Start(2, 0, -75, IsFlipped() ? 40 : -40, -150, 1.0f);
    } else if (event == 1) {
        ShowPart(2, false);
        mBall.left = 0;
    }
}

void CBasketBallCourt::UpdateTimers(float dt) {
    if (!mBall.IsFlying()) return;
    SSpritePart& ball = mPart[mBall.part - 1];
    const float k = mBall.Step(ball, dt);
    ball.alpha = k > 0.7f ? std::max(0.0f, (1 - k) / 0.3f) : 1.0f;
    if (!mBall.IsFlying()) ShowPart(2, false);
}

// ---- dart shop ----

void CDartShop::React(int32_t event) {
    if (event == 1 || event == 3) {
        // Dart 1 at the first board, dart 2 at the second, each 0.1 s in the air.
        const int32_t n = event == 1 ? 2 : 3;
        const SAttractionPart& board = mRow.parts[n - 1];
        mDart.Start(n, 0, -125, board.dx, board.dy, 0.1f);
        ShowPart(n, true);
    } else if (event == 2 || event == 4) {
        ShowPart(event == 2 ? 2 : 3, false);
    }
}

void CDartShop::UpdateTimers(float dt) {
    if (mDart.IsFlying()) mDart.Step(mPart[mDart.part - 1], dt);
}

// ---- yoga room ----

namespace {
constexpr float kFloatSeconds = 4.0f;
constexpr float kFloatFade = 0.5f;  // seconds to rise at the start and to settle at the end
constexpr float kFloatHeight = 12;  // pixels at full height, plus the bob of the pulse
}  // namespace

void CYogaRoom01::React(int32_t event) {
    CAttraction::React(event);
    if (event == 0) mFloat = kFloatSeconds;
}

void CYogaRoom01::UpdateTimers(float dt) {
    // Parts 3 and 5 ride the float, and so do the guests on it.
    mFloat = std::max(0.0f, mFloat - dt);
    const float fade = std::min({1.0f, (kFloatSeconds - mFloat) / kFloatFade, mFloat / kFloatFade});
    const float lift = mFloat > 0 ? fade * (kFloatHeight + 3 * GetPulse()) : 0.0f;
    mPart[2].dy = mRow.parts[2].dy - lift;
    mPart[4].dy = mRow.parts[4].dy - lift;
    mGuestLift = lift;
}

CAttraction* CreateSpecialAttraction(const SAttractionRow& row) {
    switch (row.kind) {
        case kAttrAquarium:
            return new CAquarium01(row);
        case kAttrSwimmingPool:
            return new CSwimmingPool01(row);
        case kAttrDisco:
            return new CDisco01(row);
        case kAttrGameStall:
            return new CGameStall01(row);
        case kAttrBasketBall:
            return new CBasketBallCourt(row);
        case kAttrDartShop:
            return new CDartShop(row);
        case kAttrYogaRoom:
            return new CYogaRoom01(row);
        case kAttrPlain:
            break;
    }
    return nullptr;
}
