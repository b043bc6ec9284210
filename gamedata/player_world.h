// What the player's records need from the rest of the game: the hotel, the building level
// rows, texts, toasts and the online services. The game installs its implementation once
// those modules exist; tests install their own. With none installed a stand-in answers
// (hotel level 0, the building level table, empty texts, offline).
#pragma once

#include <cstdint>

class IPlayerWorld {
public:
    virtual ~IPlayerWorld() = default;

    // The hotel.
    virtual int GetHotelLevel() { return 0; }
    virtual bool IsHotelFullyExpanded() { return false; }
    // Expansion slots bought for the building inventory (kept in the world state block).
    virtual uint8_t GetInventoryUpgrades() { return mInventoryUpgrades; }
    virtual void SetInventoryUpgrades(uint8_t count) { mInventoryUpgrades = count; }

    // Level row (type, level) of the building definitions: false when there is none;
    // otherwise the hotel level it requires.
    virtual bool FindLevelRow(int type, int level, int* requiredHotelLevel);

    // Texts and toasts.
    virtual void LoadLanguageTable(uint32_t /*language*/) {}
    virtual const char* GetText(int /*id*/) { return ""; }
    virtual const char* GetInvestmentName(int /*id*/) { return ""; }
    virtual void ShowToast(const char* /*text*/) {}

    // Platform and online state.
    virtual bool IsAccountSecured() { return false; }
    virtual bool IsNotificationAuthorized();
    virtual bool IsOnlineWithIdentity() { return false; }
    virtual void RequestTourVisitors() {}
    virtual void RequestTourOutcome() {}

private:
    uint8_t mInventoryUpgrades = 0;
};

// The installed world (never null). Passing nullptr restores the neutral stand-in.
IPlayerWorld& GetPlayerWorld();
void SetPlayerWorld(IPlayerWorld* world);
