// A scripted world for the player-record tests: hotel level, level rows, texts and the
// toasts and server requests the records make.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "gamedata/player_world.h"

// Constructing one installs it as the player world, so a fixture only has to hold it as a member.
// Tests script the answers by setting the public fields, and read back toasts and request counts
// from them. Only one should live at a time, since destroying either would uninstall whichever is
// current.
class CTestWorld : public CNeutralPlayerWorld {
public:
    CTestWorld() { SetPlayerWorld(this); }
    // Without this the global pointer would outlive the object and a fake time would carry over
    // into the next test.
    ~CTestWorld() override {
        SetPlayerWorld(nullptr);
        UseWallClock();
    }

    int GetHotelLevel() override { return hotelLevel; }
    bool IsHotelFullyExpanded() override { return fullyExpanded; }
    // The output is written only when a row exists and the pointer is not null; on false it keeps
    // its old value.
    bool FindLevelRow(int type, int level, int* requiredHotelLevel) override {
        const auto it = rows.find({type, level});
        if (it == rows.end()) return false;
        if (requiredHotelLevel) *requiredHotelLevel = it->second;
        return true;
    }
    void LoadLanguageTable(uint32_t language) override { loadedLanguage = static_cast<int>(language); }
    const char* GetText(int id) override {
        const auto it = texts.find(id);
        return it == texts.end() ? "" : it->second.c_str();
    }
    const char* GetInvestmentName(int id) override { return id == 4 ? "Lemonade Stand" : "?"; }
    void ShowToast(const char* text) override { toasts.emplace_back(text); }
    bool IsAccountSecured() override { return accountSecured; }
    bool IsNotificationAuthorized() override { return notificationsAuthorized; }
    bool IsOnlineWithIdentity() override { return online; }
    void RequestTourVisitors() override { ++visitorRequests; }
    void RequestTourOutcome() override { ++outcomeRequests; }

    // Rows for levels 0..9 of a type, all requiring the given hotel level.
    void AddRows(int type, int requiredHotelLevel) {
        for (int level = 0; level <= 9; ++level) rows[{type, level}] = requiredHotelLevel;
    }
    // The clock takes milliseconds. Widening before the multiplication matters: from 4294968
    // seconds on, the product no longer fits in 32 bits.
    static void SetNow(uint32_t seconds) { UseFakeClock(static_cast<uint64_t>(seconds) * 1000u); }

    int hotelLevel = 0;
    bool fullyExpanded = false;
    bool accountSecured = false;
    bool notificationsAuthorized = false;
    bool online = false;
    // -1 means that no language table has been requested, since 0 could be a language.
    int loadedLanguage = -1;
    int visitorRequests = 0;
    int outcomeRequests = 0;
    std::map<std::pair<int, int>, int> rows;
    std::map<int, std::string> texts;
    std::vector<std::string> toasts;
};
