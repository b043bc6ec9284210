// Shops with moving parts of their own: the fortune teller's crystal, the teppanyaki
// flames, the hair salon's dryer, the movie theatre's fading screen, and the flower shop
// that keeps the pace of its guest.
#pragma once

#include "buildings/shop_template.h"

class CFortuneTeller01 : public CShopBuilding {
public:
    explicit CFortuneTeller01(const SShopRow& row) : CShopBuilding(row) {}
    bool LoadGraphics() override;
    void Update(float dt) override;
    void React(const SVisitor& visitor, int32_t event) override;
    float GetCrystalTimer() const { return mCrystalTimer; }

private:
    float mCrystalTimer = 0;
};

class CTeppanyakiShop : public CShopBuilding {
public:
    explicit CTeppanyakiShop(const SShopRow& row) : CShopBuilding(row) {}
    bool LoadGraphics() override;
    void Update(float dt) override;
    void React(const SVisitor& visitor, int32_t event) override;
    float GetFlameTimer() const { return mFlameTimer; }

private:
    float mFlameTimer = -1;  // negative: no flames
};

class CHairSalon : public CShopBuilding {
public:
    explicit CHairSalon(const SShopRow& row) : CShopBuilding(row) {}
    void Update(float dt) override;
    void React(const SVisitor& visitor, int32_t event) override;
    float GetDryerTimer() const { return mDryerTimer; }

private:
    float mDryerTimer = 0;
    uint8_t mToggle = 0;
};

class CMovieTheatre01 : public CShopBuilding {
public:
    explicit CMovieTheatre01(const SShopRow& row) : CShopBuilding(row) { mFollowsGuestSpeed = true; }
    bool LoadGraphics() override;
    void Update(float dt) override;
    void React(const SVisitor& visitor, int32_t event) override;
    int32_t GetShowState() const { return mShowState; }

private:
    int32_t mShowState = 0;  // 0 idle, 1 screen fading in, 2 film fading in, 3 film fading out
    float mFadeClock = 0;
};

class CFlowerShop : public CShopBuilding {
public:
    explicit CFlowerShop(const SShopRow& row) : CShopBuilding(row) { mFollowsGuestSpeed = true; }
    bool LoadGraphics() override;
};

// The special class for the row, or nullptr when the plain shop serves it.
CShopBuilding* CreateSpecialShop(const SShopRow& row);
