// A small hotel for building tests: a fake clock, a fresh profile, the level index and a
// world that records floating texts and answers cell lookups from a map.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "gamedata/building_levels.h"
#include "gamedata/player_profile.h"
#include "world/base_building.h"
#include "world/building_world.h"

// One recorded AddFloatingText call; the position is not kept.
struct SFloatingText {
    std::string text;
    uint32_t colour;
};

class CFakeBuildingWorld : public CNeutralBuildingWorld {
public:
    uint32_t GetMoneyCap() override { return moneyCap; }
    const char* GetText(int32_t id) override {
        // The string is kept in the map because the caller gets a bare pointer into it. Map
        // entries do not move when texts for other ids are added.
        texts[id] = "text" + std::to_string(id);
        return texts[id].c_str();
    }
    void AddFloatingText(const std::string& text, uint32_t colour, float, float) override {
        floating.push_back({text, colour});
    }
    CMapObject* FindBuildingAt(uint8_t floor, int32_t x, int32_t y) override {
        auto it = cells.find({floor, x, y});
        return it == cells.end() ? nullptr : it->second;
    }
    bool AddObjectToFloor(uint8_t floor, CMapObject* object) override {
        object->SetFloor(floor);
        // Just the pointer is recorded; the list does not own the object.
        filed.push_back(object);
        return true;
    }
    bool RequeueSavedGuest(uint32_t savedId, uint32_t, int32_t, uint32_t* guestId) override {
        *guestId = savedId;
        // The saved id is handed back unchanged, so queues keep their ids over a save and load. Id
        // 0 is refused.
        return savedId != 0;
    }
    // Queued and standing guests go into the same list, in the order of the calls.
    void DismissQueuedGuest(uint32_t id) override { dismissed.push_back(id); }
    void DismissStandingGuest(uint32_t id) override { dismissed.push_back(id); }

    uint32_t moneyCap = 0x7FFFFFFF;
    std::map<int32_t, std::string> texts;
    std::vector<SFloatingText> floating;
    std::map<std::tuple<uint8_t, int32_t, int32_t>, CMapObject*> cells;
    std::vector<CMapObject*> filed;
    std::vector<uint32_t> dismissed;
};

// A concrete building that runs the common update and lets tests set hidden state.
class CTestBuilding : public CBaseBuildingObject {
public:
    explicit CTestBuilding(int32_t type) : CBaseBuildingObject(type) {}
    bool LoadGraphics() override { return LoadGraphicsCommon(); }
    void UnloadGraphics() override { UnloadGraphicsCommon(); }
    void Update(float dt) override { UpdateCommon(dt); }
    void SetClosedUntil(uint32_t t) { mClosedUntil = t; }
    void SetLevel(uint8_t level) { mLevel = level; }
};

class BuildingTest : public ::testing::Test {
protected:
    static constexpr uint64_t kStartSeconds = 1'700'000'000;

    void SetUp() override {
        // The fake clock counts in milliseconds. GetTimeSeconds(1) follows each change of it, here
        // and in Advance, before Now reads the time with 0.
        UseFakeClock(kStartSeconds * 1000);
        GetTimeSeconds(1);
        ResetProfile();
        BuildBuildingLevelIndex();
        SetBuildingWorld(&world);
    }
    void TearDown() override {
        // The world is a member of the fixture, so it must be unregistered before it is destroyed.
        SetBuildingWorld(nullptr);
        ClearBuildingLevelIndex();
        UseWallClock();
    }
    static uint32_t Now() { return GetTimeSeconds(0); }
    static void Advance(uint32_t seconds) {
        AdvanceFakeClock(uint64_t(seconds) * 1000);
        GetTimeSeconds(1);
    }
    // The profile only takes differences, so the signed subtraction lets the balance fall too:
    // from 1000 to 0 adds -1000. Amounts have to fit in an int32_t.
    static void SetMoney(uint32_t money) { AddMoney(int32_t(money) - int32_t(GetMoney())); }
    static void SetDiamonds(uint32_t diamonds) { AddDiamonds(int32_t(diamonds) - int32_t(GetDiamonds())); }
    // Steps only go forward; asking for one already passed changes nothing.
    static void SetTutorialStep(uint32_t step) {
        while (GetTutorialStep() < step) AdvanceTutorialStep();
    }

    CFakeBuildingWorld world;
};
