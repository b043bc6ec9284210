// The non-shop service buildings guests visit for fun or care: museums, galleries, zoos,
// rest areas, game rooms, gym, spa, restaurant and the like. Each type is one row of parts
// plus its visit script and its reactions to the events of that script; the small
// animations (blinking animals, flickering drills, turning machines) run in Update.
#pragma once

#include <cstdint>

#include "buildings/visit_script.h"
#include "world/base_building.h"

constexpr int32_t kAttractionMaxParts = 8;

// Part marks.
constexpr uint8_t kAttrInset = 1 << 0;
constexpr uint8_t kAttrFront = 1 << 1;
constexpr uint8_t kAttrHidden = 1 << 2;

struct SAttractionPart {
    int32_t sprite;  // 0: the type's building icon
    float dx, dy;
    uint8_t marks;
};

struct SAttractionRow {
    int32_t type;
    SAttractionPart parts[kAttractionMaxParts];
    uint8_t partCount;
};

class CAttraction : public CBaseBuildingObject {
public:
    explicit CAttraction(const SAttractionRow& row) : CBaseBuildingObject(row.type), mRow(row) {}

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    void Update(float dt) override;
    void Draw(int32_t part, float dx, float dy) override;
    float GetDepth(int32_t part) override;
    bool IsVisitable() override { return true; }
    bool AcceptsVisitor(CNPCObject* guest) override { return Accepts(DescribeVisitor(guest)); }
    bool AdmitVisitor(CNPCObject* guest, float speed) override;
    bool IsFull() override;
    void BuildVisitScript(CNPCObject* guest) override;
    void OnVisitEvent(CNPCObject*, int32_t event) override { React(event); }

    // The guest-independent halves.
    bool Accepts(const SVisitor& visitor) const;
    CVisitScript MakeVisitScript(const SVisitor& visitor);
    void React(int32_t event);

    bool IsPartShown(int32_t n) const;  // n = 1..
    const SSpritePart& GetPart(int32_t n) const { return mPart[n - 1]; }
    float GetSpeedFactor() const { return mSpeedFactor; }
    float GetPlaceTimer(int32_t place) const { return mPlaceTimer[place & 1]; }
    float GetFloatTime() const { return mFloat; }
    float GetGuestLift() const override { return mGuestLift; }

private:
    bool IsMultiSeat() const;
    void ShowPart(int32_t n, bool shown);
    void ReplacePart(int32_t n, int32_t sprite, float dx, float dy, bool inset);
    void Animate(float dt);
    float P(float v) const { return IsFlipped() ? v : -v; }  // ±v
    float M(float v) const { return IsFlipped() ? -v : v; }  // ∓v
    int32_t F() const { return IsFlipped() ? 1 : 0; }
    int32_t NF() const { return IsFlipped() ? 0 : 1; }
    int32_t Down() const { return IsFlipped() ? 3 : 2; }  // facing 3 when flipped, else 2

    void StartFishStep(int32_t fish);
    void SwimFish(float dt);

    struct SFish {
        float timer = 0, total = 0;
        int32_t step = 0;
        float from[2] = {0, 0}, to[2] = {0, 0};
    };

    const SAttractionRow& mRow;
    SFish mFish[2];        // the aquarium's two fish, parts 2 and 3
    float mFloat = 0;      // seconds left of the yoga room's float
    float mGuestLift = 0;  // the float's lift, which carries the guests on it
    SSpritePart mPart[kAttractionMaxParts];
    float mSpeedFactor = 1.0f;  // the last guest's pace, for the types that follow it
    float mPlaceTimer[2] = {0, 0};
    float mAnimTimer = 0;   // the running animation's step timer
    int32_t mAnimStep = 0;  // its step counter
    bool mAnimating = false;
    float mFlight = 0;  // seconds left of a flying ball or dart
    int32_t mFlightPart = 0;
    float mFlightFrom[2] = {0, 0}, mFlightTo[2] = {0, 0};
    float mFlightTotal = 0;
};

// The row of an attraction type, or nullptr.
const SAttractionRow* FindAttractionRow(int32_t type);

// X(class, building type)
#define LUMBREVALE_ATTRACTIONS(X) \
    X(CBallPit, 369)              \
    X(CBasketBallCourt, 83)       \
    X(CArtGallery01, 100)         \
    X(CArtGallery02, 106)         \
    X(CHalloweenHouse, 352)       \
    X(CAquarium01, 107)           \
    X(CSwimmingPool01, 191)       \
    X(CDisco01, 203)              \
    X(CGameStall01, 40)           \
    X(CDentist, 379)              \
    X(CPopStarMuseum, 403)        \
    X(CRoseMuseum, 263)           \
    X(CDollMuseum, 142)           \
    X(CPandaView, 136)            \
    X(CZoo01, 85)                 \
    X(CZoo02, 99)                 \
    X(CZoo03, 101)                \
    X(CComputerRoom01, 8)         \
    X(CSlotMachineRoom, 39)       \
    X(CMassageChair01, 6)         \
    X(CGachaponShop, 192)         \
    X(CGym01, 13)                 \
    X(CLibrary01, 11)             \
    X(CJuiceBar01, 46)            \
    X(CManicureShop, 264)         \
    X(CDanceTheatre, 262)         \
    X(CBBQRoom01, 38)             \
    X(CRestaurant01, 9)           \
    X(CStoneRestArea, 155)        \
    X(CVendingMachine01, 5)       \
    X(CYogaRoom01, 12)            \
    X(CKaroakeRoom01, 17)         \
    X(CSpa01, 10)                 \
    X(CDartShop, 311)

#define LUMBREVALE_DECLARE_ATTRACTION(name, type)         \
    class name final : public CAttraction {               \
    public:                                               \
        name() : CAttraction(*FindAttractionRow(type)) {} \
    };
LUMBREVALE_ATTRACTIONS(LUMBREVALE_DECLARE_ATTRACTION)
#undef LUMBREVALE_DECLARE_ATTRACTION

// The attraction class for a type, or nullptr when the type is none.
CBaseBuildingObject* CreateAttraction(int32_t type);
