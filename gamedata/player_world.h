// What the player's records need from the rest of the game: the hotel, the building level
// rows, texts, toasts and the online services. The game installs its implementation once
// those modules exist and checks at start that it did; tests install their own, or derive
// from the neutral world (hotel level 0, the building level table, empty texts, offline).
#pragma once

#include <cstdint>

class IPlayerWorld {
public:
    virtual ~IPlayerWorld() = default;

    // The hotel.
    virtual int GetHotelLevel() = 0;
    virtual bool IsHotelFullyExpanded() = 0;
    // Expansion slots bought for the building inventory (kept in the world state block).
    virtual uint8_t GetInventoryUpgrades() = 0;
    virtual void SetInventoryUpgrades(uint8_t count) = 0;

    // Level row (type, level) of the building definitions: false when there is none;
    // otherwise the hotel level it requires.
    virtual bool FindLevelRow(int type, int level, int* requiredHotelLevel) = 0;

    // Texts and toasts.
    virtual void LoadLanguageTable(uint32_t language) = 0;
    virtual const char* GetText(int id) = 0;
    virtual const char* GetInvestmentName(int id) = 0;
    virtual void ShowToast(const char* text) = 0;

    // Platform and online state.
    virtual bool IsAccountSecured() = 0;
    virtual bool IsNotificationAuthorized() = 0;
    virtual bool IsOnlineWithIdentity() = 0;
    virtual void RequestTourVisitors() = 0;
    virtual void RequestTourOutcome() = 0;
    // Visitors a tour brought are waiting to be welcomed at the tour agency.
    virtual bool HasTourVisitors() = 0;
};

// What the records see with no world installed; the base of the tests' worlds.
class CNeutralPlayerWorld : public IPlayerWorld {
public:
    int GetHotelLevel() override { return 0; }
    bool IsHotelFullyExpanded() override { return false; }
    uint8_t GetInventoryUpgrades() override { return mInventoryUpgrades; }
    void SetInventoryUpgrades(uint8_t count) override { mInventoryUpgrades = count; }
    bool FindLevelRow(int type, int level, int* requiredHotelLevel) override;
    void LoadLanguageTable(uint32_t) override {}
    const char* GetText(int) override { return ""; }
    const char* GetInvestmentName(int) override { return ""; }
    void ShowToast(const char*) override {}
    bool IsAccountSecured() override { return false; }
    bool IsNotificationAuthorized() override;
    bool IsOnlineWithIdentity() override { return false; }
    void RequestTourVisitors() override {}
    void RequestTourOutcome() override {}
    bool HasTourVisitors() override { return false; }

private:
    uint8_t mInventoryUpgrades = 0;
};

// The building level table's row lookup, shared by the game's world and the neutral one.
bool FindBuildingLevelRow(int type, int level, int* requiredHotelLevel);

// The installed world (never null). Passing nullptr restores the neutral world.
IPlayerWorld& GetPlayerWorld();
void SetPlayerWorld(IPlayerWorld* world);
// False while the neutral world answers.
bool IsPlayerWorldInstalled();
