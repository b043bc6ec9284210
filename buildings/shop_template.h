// A shop, café, stall or small service: a building image with a hidden staff figure and
// product images, a speech bubble shown for a moment when service starts, and a short
// visit script that walks the guest to the counter and fires building events at the
// shop. Each shop type is one row of the shop catalogue; the few shops with moving parts
// of their own derive from this class.
#pragma once

#include <cstdint>
#include <string>

#include "buildings/shop_catalogue.h"
#include "buildings/visit_script.h"
#include "world/base_building.h"

class CShopBuilding : public CBaseBuildingObject {
public:
    explicit CShopBuilding(const SShopRow& row);
    ~CShopBuilding() override;

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    void Update(float dt) override;
    void DrawOverlay() override;
    bool IsVisitable() override { return true; }
    bool AcceptsVisitor(CNPCObject* guest) override;
    bool AdmitVisitor(CNPCObject* guest, float speed) override;
    void BuildVisitScript(CNPCObject* guest) override;
    void OnVisitEvent(CNPCObject* guest, int32_t event) override;

    // The guest-independent halves of the operations above.
    bool Accepts(const SVisitor& visitor) const;
    virtual CVisitScript MakeVisitScript(const SVisitor& visitor);
    virtual void React(const SVisitor& visitor, int32_t event);

    const SShopRow& GetRow() const { return mRow; }
    const SSpritePart& GetPart(int32_t n) const { return mPart[n - 1]; }  // n = 1..5
    bool IsPartShown(int32_t n) const;
    bool IsPartListed(int32_t n) const;
    float GetBubbleTime() const { return mBubbleTimer; }
    const CSpeechBubble& GetBubble() const { return mBubble; }
    float GetSpeedFactor() const { return mSpeedFactor; }

protected:
    void ShowPart(int32_t n, bool shown);
    // Part n removed and added again, visible and behind the guests.
    void ReplacePart(int32_t n, int32_t sprite, float dx, float dy, bool inset);
    void ShowBubbleText(int32_t textId, float seconds);
    void UpdateShop(float dt);
    // Let the next guest step up while this one is served.
    void FreeForNextGuest();
    int32_t PartSprite(const SShopPart& p) const;

    // Who may come in and how the counter is taken, worked out once from the row.
    enum EAdmission : uint8_t { kAdmitAll, kAdmitCouples, kAdmitKind0OrCouples };

    const SShopRow& mRow;
    EAdmission mAdmission = kAdmitAll;
    bool mServesWhileNextStepsUp = false;
    const SShopOwnScript* mOwnScript = nullptr;  // written-out script, when the row has one
    std::string mReactions;                      // the row's reactions in the short notation
    SSpritePart mPart[kShopMaxParts];
    CSpeechBubble mBubble;
    float mBubbleTimer = 0;
    float mSpeedFactor = 1.0f;  // scales the update of shops that follow the guest's pace
    bool mFollowsGuestSpeed = false;

private:
    void AppendFamilyScript(CVisitScript& s, int32_t value) const;
    void ReactOwn(const SVisitor& visitor, int32_t event, const char* events);
};

// The shop class for a catalogue type, or nullptr when the type is no shop.
CBaseBuildingObject* CreateShopBuilding(int32_t type);
