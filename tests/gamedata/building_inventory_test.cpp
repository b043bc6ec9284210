/*
 * Checks the building inventory through a table of callbacks that work on fake buildings, so the
 * tests need no real building object. Each test starts from a reset profile and a newly created
 * inventory, puts buildings in through Add or Load and looks at them through Get. A counter goes
 * up when a fake is made and down in the destroy callback, and the teardown expects it back at
 * zero once the inventory is gone, so a leaked building fails the test. The expected save bytes
 * are put together here by hand, independently of Save.
 */
#include "gamedata/building_inventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gamedata/player_profile.h"
#include "test_world.h"

namespace {

// Stand-in for a building object: the inventory only handles it through the ops below.
struct SFakeBuilding {
    int type = 0;
    bool storable = true;
    std::vector<uint8_t> record;
};

// Shared by NewBuilding and the destroy op. A fake made or deleted by another route would upset
// the check in TearDown.
int gLiveBuildings = 0;

// Turns the pointer back into the type AsBuilding got it from. Nothing is read through it as a
// CBaseBuildingObject, so the fake needs no layout in common with that class.
SFakeBuilding* Fake(const CBaseBuildingObject* b) {
    return reinterpret_cast<SFakeBuilding*>(const_cast<CBaseBuildingObject*>(b));
}
CBaseBuildingObject* AsBuilding(SFakeBuilding* f) { return reinterpret_cast<CBaseBuildingObject*>(f); }

CBaseBuildingObject* NewBuilding(int type, std::vector<uint8_t> record, bool storable = true) {
    ++gLiveBuildings;
    return AsBuilding(new SFakeBuilding{type, storable, std::move(record)});
}

// The lambdas capture nothing and share the global counter, so a test may take destroy from a
// second table for a building made under the first.
SInventoryBuildingOps FakeOps() {
    SInventoryBuildingOps ops;
    // Type 3 is refused whatever its storable flag says, so a test can exercise refusal by type
    // and by state separately.
    ops.canStore = [](const CBaseBuildingObject* b) { return Fake(b)->storable && Fake(b)->type != 3; };
    ops.getType = [](const CBaseBuildingObject* b) { return Fake(b)->type; };
    ops.getRecordSize = [](const CBaseBuildingObject* b) { return static_cast<uint32_t>(Fake(b)->record.size()); };
    ops.writeRecord = [](const CBaseBuildingObject* b, uint8_t* dest, uint32_t size) {
        // A wrong size fails here before the copy, so dest is not written past the size the caller
        // gave.
        if (size != Fake(b)->record.size()) return false;
        std::copy(Fake(b)->record.begin(), Fake(b)->record.end(), dest);
        return true;
    };
    // Type 999 gives null without reaching NewBuilding, so the live count stays as it was.
    ops.create = [](int type) { return type == 999 ? nullptr : NewBuilding(type, {}); };
    // A record starting with 0xEE stands for one that fails to load.
    ops.readRecord = [](CBaseBuildingObject* b, const uint8_t* record, uint32_t size) {
        // By now create has already counted the building, so the inventory has to destroy it after
        // this failure or the teardown finds one too many. The size test keeps an empty record
        // from being read.
        if (size > 0 && record[0] == 0xEE) return false;
        Fake(b)->record.assign(record, record + size);
        return true;
    };
    ops.destroy = [](CBaseBuildingObject* b) {
        --gLiveBuildings;
        delete Fake(b);
    };
    return ops;
}

class BuildingInventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The ops are in place before the inventory is created, so it has them from its first use.
        SetInventoryBuildingOps(FakeOps());
        ResetProfile();
        CBuildingInventory::Create();
        inventory = CBuildingInventory::GetInstance();
    }
    void TearDown() override {
        // Has to come before the ops are replaced: buildings still held are fakes, and only the
        // destroy op of FakeOps deletes them and lowers the count.
        CBuildingInventory::Destroy();
        SetInventoryBuildingOps(SInventoryBuildingOps{});
        EXPECT_EQ(0, gLiveBuildings);
    }

    // A section of entries (type, record bytes), count as given.
    static std::vector<uint8_t> Section(const std::vector<std::pair<int, std::vector<uint8_t>>>& entries,
                                        const char* version = "1001") {
        std::vector<uint8_t> bytes;
        // Tag and version are four raw characters each, written without a terminator.
        for (const char* head : {"TVNI", version}) {
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(head[i]));
        }
        // Writes the low byte first whatever the host's byte order, so 11 becomes 0B 00 00 00.
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        u32(static_cast<uint32_t>(entries.size()));
        // Version 1001 has one more word after the count, so its head takes 16 bytes and that of
        // version 1000 takes 12.
        if (std::strcmp(version, "1001") == 0) u32(0);
        for (const auto& [type, record] : entries) {
            // The size covers the record alone; the 8 bytes for size and type come on top of it.
            u32(static_cast<uint32_t>(record.size()));
            u32(static_cast<uint32_t>(type));
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        return bytes;
    }

    CTestWorld world;
    CBuildingInventory* inventory = nullptr;
};

TEST_F(BuildingInventoryTest, StoresOnlyWhatMayBeStored) {
    CBaseBuildingObject* reception = NewBuilding(3, {});
    CBaseBuildingObject* busy = NewBuilding(12, {}, false);
    EXPECT_FALSE(inventory->Add(reception));
    EXPECT_FALSE(inventory->Add(busy));
    EXPECT_FALSE(inventory->Add(nullptr));
    // A refused building stays with the caller, so the test has to destroy it itself.
    FakeOps().destroy(reception);
    FakeOps().destroy(busy);

    CBaseBuildingObject* shop = NewBuilding(12, {1, 2});
    ASSERT_TRUE(inventory->Add(shop));
    EXPECT_EQ(shop, inventory->Get(0));
    EXPECT_EQ(nullptr, inventory->Get(1));
    EXPECT_EQ(nullptr, inventory->Get(-1));
    EXPECT_FALSE(inventory->Remove(1));
    ASSERT_TRUE(inventory->Remove(0));
    EXPECT_EQ(0, inventory->GetCount());
    FakeOps().destroy(shop);  // handed back to the caller
}

TEST_F(BuildingInventoryTest, CapacityAndExpansionPrices) {
    EXPECT_EQ(10, inventory->GetCapacity());
    EXPECT_EQ(5000u, inventory->GetExpansionPrice());
    for (int n = 0; n < kInventoryMaxExpansions; ++n) {
        // The price table follows this formula: n = 0 gives 5, n = 1 gives 11 and n = 39 gives
        // 980. GetExpansionPrice returns a thousand times that, hence 5000 and 980000 in this
        // test.
        EXPECT_EQ(5 + 5 * n + n * (n + 1) / 2, kInventorySlotPrices[n]) << n;
    }
    ASSERT_TRUE(AddMoney(-1));  // 4999
    EXPECT_FALSE(inventory->BuyExpansion());
    EXPECT_EQ(10, inventory->GetCapacity());
    ASSERT_TRUE(AddMoney(1));
    ASSERT_TRUE(inventory->BuyExpansion());
    EXPECT_EQ(0u, GetMoney());
    EXPECT_EQ(11, inventory->GetCapacity());

    // One short of the 40 upgrades that take the capacity from 10 to 50, so the next purchase is
    // the last.
    world.SetInventoryUpgrades(39);
    EXPECT_EQ(980000u, inventory->GetExpansionPrice());
    ASSERT_TRUE(AddMoney(979999));
    EXPECT_FALSE(inventory->BuyExpansion());
    ASSERT_TRUE(AddMoney(1));
    ASSERT_TRUE(inventory->BuyExpansion());
    EXPECT_EQ(0u, GetMoney());
    EXPECT_TRUE(inventory->IsFullyExpanded());
    EXPECT_EQ(50, inventory->GetCapacity());
    EXPECT_EQ(99999999u, inventory->GetExpansionPrice());
    // The balance now exceeds the 99999999 asked, so the refusal below must come from the full
    // expansion and not from a lack of money.
    ASSERT_TRUE(AddMoney(INT32_MAX));
    EXPECT_FALSE(inventory->BuyExpansion());

    world.SetInventoryUpgrades(200);  // beyond what can be bought
    EXPECT_EQ(50, inventory->GetCapacity());
}

TEST_F(BuildingInventoryTest, SaveAndLoadRoundTrip) {
    ASSERT_TRUE(inventory->Add(NewBuilding(12, {1, 2, 3})));
    ASSERT_TRUE(inventory->Add(NewBuilding(40, {})));
    std::vector<uint8_t> bytes(inventory->GetSaveSize());
    // 16 bytes of head, 8 + 3 for the first entry and 8 + 0 for the second.
    ASSERT_EQ(16u + 11u + 8u, bytes.size());
    EXPECT_FALSE(inventory->Save(bytes.data(), bytes.size() - 1));
    ASSERT_TRUE(inventory->Save(bytes.data(), bytes.size()));
    EXPECT_EQ(Section({{12, {1, 2, 3}}, {40, {}}}), bytes);

    // Loading replaces the contents, so the count is 2 and not 4. The two old buildings must be
    // destroyed on the way for the teardown to find none alive.
    ASSERT_TRUE(inventory->Load(bytes.data(), bytes.size()));
    ASSERT_EQ(2, inventory->GetCount());
    EXPECT_EQ(12, Fake(inventory->Get(0))->type);
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), Fake(inventory->Get(0))->record);
}

TEST_F(BuildingInventoryTest, LoadKeepsWhatFitsAndSkipsFailedEntries) {
    std::vector<std::pair<int, std::vector<uint8_t>>> entries;
    for (int i = 0; i < 12; ++i) entries.push_back({100 + i, {static_cast<uint8_t>(i)}});
    entries[2].second = {0xEE, 5};  // fails to load
    entries[4].first = 999;         // makes no building
    // Both temporary vectors last until the end of the full expression, so the pointer stays valid
    // during Load.
    ASSERT_TRUE(inventory->Load(Section(entries).data(), Section(entries).size()));
    // A dropped entry still uses up one of the ten places read: types 110 and 111 do not move up
    // for 102 and 104. The rest close ranks, so type 103 is found at index 2.
    ASSERT_EQ(8, inventory->GetCount());  // 10 read, two dropped
    EXPECT_EQ(101, Fake(inventory->Get(1))->type);
    EXPECT_EQ(103, Fake(inventory->Get(2))->type);
    EXPECT_EQ(109, Fake(inventory->Get(7))->type);

    const std::vector<uint8_t> old = Section({{7, {9}}}, "1000");
    ASSERT_TRUE(inventory->Load(old.data(), old.size()));
    ASSERT_EQ(1, inventory->GetCount());
    EXPECT_EQ(7, Fake(inventory->Get(0))->type);
}

TEST_F(BuildingInventoryTest, LoadRefusesBadHeadsAndTruncatedEntries) {
    std::vector<uint8_t> bytes = Section({{7, {1, 2, 3, 4}}, {8, {5}}});
    std::vector<uint8_t> badMagic = bytes;
    badMagic[0] = 'X';
    EXPECT_FALSE(inventory->Load(badMagic.data(), badMagic.size()));
    std::vector<uint8_t> badVersion = bytes;
    badVersion[7] = '2';
    EXPECT_FALSE(inventory->Load(badVersion.data(), badVersion.size()));
    // Ten bytes end in the middle of the count.
    EXPECT_FALSE(inventory->Load(bytes.data(), 10));

    bytes[16] = 0xFF;  // first record claims more bytes than follow
    EXPECT_FALSE(inventory->Load(bytes.data(), bytes.size()));
    EXPECT_EQ(0, inventory->GetCount());
    bytes[16] = 4;
    EXPECT_FALSE(inventory->Load(bytes.data(), bytes.size() - 1));  // second entry cut short
    // The first building was loaded before the second entry turned out short, and it stays. A
    // false result therefore does not mean an empty inventory.
    EXPECT_EQ(1, inventory->GetCount());
}

}  // namespace
