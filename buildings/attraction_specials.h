// The attractions with timed events of their own: the aquarium's fish, the pool's size, the
// disco's two dance places, the balls and darts in flight, and the yoga room's float that
// lifts its guests.
#pragma once

#include "buildings/attraction.h"

// A part carried in a straight line from one place to another over a few seconds.
struct SPartFlight {
    int32_t part = 0;  // 1..
    float from[2] = {0, 0}, to[2] = {0, 0};
    float left = 0, total = 0;

    void Start(int32_t n, float fromX, float fromY, float toX, float toY, float seconds);
    bool IsFlying() const { return left > 0; }
    // Moves the part on; the share of the way flown, 1 on landing.
    float Step(SSpritePart& p, float dt);
};

class CAquarium01 final : public CAttraction {
public:
    explicit CAquarium01(const SAttractionRow& row) : CAttraction(row) {}
    bool LoadGraphics() override;

protected:
    void UpdateTimers(float dt) override;

private:
    // Each fish runs an 8-step cycle: swim to one of three places for 1-4 s, rise for 3 s,
    // swim again, sink for 3 s; the second half of the cycle is mirrored.
    struct SFish {
        float timer = 0, total = 0;
        int32_t step = 0;
        float from[2] = {0, 0}, to[2] = {0, 0};
    };
    void StartFishStep(int32_t fish);

    SFish mFish[2];  // parts 2 and 3
};

class CSwimmingPool01 final : public CAttraction {
public:
    explicit CSwimmingPool01(const SAttractionRow& row) : CAttraction(row) {}
    float GetDepth(int32_t part) override;
    void Draw(int32_t part, float dx, float dy) override;
};

class CDisco01 final : public CAttraction {
public:
    explicit CDisco01(const SAttractionRow& row) : CAttraction(row) {}
    bool AdmitVisitor(CNPCObject*, float) override { return true; }
    bool IsFull() override { return mPlaceTimer[0] > 0 && mPlaceTimer[1] > 0; }
    CVisitScript MakeVisitScript(const SVisitor& visitor) override;
    float GetPlaceTimer(int32_t place) const { return mPlaceTimer[place & 1]; }

protected:
    void UpdateTimers(float dt) override;

private:
    float mPlaceTimer[2] = {0, 0};  // seconds each dance place stays taken
};

class CGameStall01 final : public CAttraction {
public:
    explicit CGameStall01(const SAttractionRow& row) : CAttraction(row) {}
    void React(int32_t event) override;

protected:
    void UpdateTimers(float dt) override;

private:
    SPartFlight mBall;
    int32_t mPrizeHit = 0;  // the prize part that falls when the ball arrives
};

class CBasketBallCourt final : public CAttraction {
public:
    explicit CBasketBallCourt(const SAttractionRow& row) : CAttraction(row) {}
    void React(int32_t event) override;

protected:
    void UpdateTimers(float dt) override;

private:
    SPartFlight mBall;
};

class CDartShop final : public CAttraction {
public:
    explicit CDartShop(const SAttractionRow& row) : CAttraction(row) {}
    void React(int32_t event) override;

protected:
    void UpdateTimers(float dt) override;

private:
    SPartFlight mDart;
};

class CYogaRoom01 final : public CAttraction {
public:
    explicit CYogaRoom01(const SAttractionRow& row) : CAttraction(row) {}
    void React(int32_t event) override;
    float GetFloatTime() const { return mFloat; }
    float GetGuestLift() const override { return mGuestLift; }

protected:
    void UpdateTimers(float dt) override;

private:
    float mFloat = 0;      // seconds left of the float
    float mGuestLift = 0;  // the float's lift, which carries the guests on it
};

// The class of a row with code of its own, or nullptr for the plain attraction.
CAttraction* CreateSpecialAttraction(const SAttractionRow& row);
