// The non-shop service buildings guests visit for fun or care: museums, galleries, zoos,
// rest areas, game rooms, gym, spa, restaurant and the like. Each type is one row of the
// attraction catalogue; this class runs a row: its parts, its visit script, its reactions
// to the events of that script and its small animation. The few types with timed events of
// their own derive from it (attraction_specials.h).
#pragma once

#include <cstdint>

#include "buildings/attraction_actions.h"
#include "buildings/attraction_catalogue.h"
#include "buildings/visit_script.h"
#include "world/base_building.h"

class CAttraction : public CBaseBuildingObject {
public:
    explicit CAttraction(const SAttractionRow& row);

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    void Update(float dt) override;
    bool IsVisitable() override { return true; }
    bool AcceptsVisitor(CNPCObject* guest) override { return Accepts(DescribeVisitor(guest)); }
    bool AdmitVisitor(CNPCObject* guest, float speed) override;
    void BuildVisitScript(CNPCObject* guest) override;
    void OnVisitEvent(CNPCObject*, int32_t event) override { React(event); }

    // The guest-independent halves.
    bool Accepts(const SVisitor& visitor) const;
    virtual CVisitScript MakeVisitScript(const SVisitor& visitor);
    virtual void React(int32_t event);

    const SAttractionRow& GetRow() const { return mRow; }
    bool IsPartShown(int32_t n) const;  // n = 1..
    const SSpritePart& GetPart(int32_t n) const { return mPart[n - 1]; }
    float GetSpeedFactor() const { return mSpeedFactor; }

protected:
    // The timers of a type with code of its own, after the common update and before the
    // animation step.
    virtual void UpdateTimers(float /*dt*/) {}
    void ShowPart(int32_t n, bool shown);
    void ReplacePart(int32_t n, int32_t sprite, float dx, float dy, bool inset);

    const SAttractionRow& mRow;
    SSpritePart mPart[kAttractionMaxParts];
    float mSpeedFactor = 1.0f;  // the last guest's pace, for the types that follow it

private:
    void Apply(std::span<const SPartAction> actions);
    void Animate(float dt);

    const SAttractionProgram& mProgram;
    uint32_t mFrameCount = 0;
    float mAnimTimer = 0;    // the running animation's step timer
    uint32_t mAnimStep = 0;  // its next frame
    bool mAnimating = false;
};

// X(class, building type): the types that the plain attraction runs.
#define LUMBREVALE_PLAIN_ATTRACTIONS(X) \
    X(CBallPit, 369)                    \
    X(CArtGallery01, 100)               \
    X(CArtGallery02, 106)               \
    X(CHalloweenHouse, 352)             \
    X(CDentist, 379)                    \
    X(CPopStarMuseum, 403)              \
    X(CRoseMuseum, 263)                 \
    X(CDollMuseum, 142)                 \
    X(CPandaView, 136)                  \
    X(CZoo01, 85)                       \
    X(CZoo02, 99)                       \
    X(CZoo03, 101)                      \
    X(CComputerRoom01, 8)               \
    X(CSlotMachineRoom, 39)             \
    X(CMassageChair01, 6)               \
    X(CGachaponShop, 192)               \
    X(CGym01, 13)                       \
    X(CLibrary01, 11)                   \
    X(CJuiceBar01, 46)                  \
    X(CManicureShop, 264)               \
    X(CDanceTheatre, 262)               \
    X(CBBQRoom01, 38)                   \
    X(CRestaurant01, 9)                 \
    X(CStoneRestArea, 155)              \
    X(CVendingMachine01, 5)             \
    X(CKaroakeRoom01, 17)               \
    X(CSpa01, 10)

#define LUMBREVALE_DECLARE_ATTRACTION(name, type)                      \
    class name final : public CAttraction {                            \
    public:                                                            \
        explicit name(const SAttractionRow& row) : CAttraction(row) {} \
    };
LUMBREVALE_PLAIN_ATTRACTIONS(LUMBREVALE_DECLARE_ATTRACTION)
#undef LUMBREVALE_DECLARE_ATTRACTION

// The attraction class for a type, or nullptr when the type is none.
CBaseBuildingObject* CreateAttraction(int32_t type);
