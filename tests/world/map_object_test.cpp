/*
 * Covers what map objects share: the id registry and the 12-byte position record. Objects register
 * under a unique id for as long as they live. SavePosition writes cell, flip and floor into the
 * record, and LoadPosition restores them together with the derived world position. The record's
 * version decides which fields are read, and a cell that is too far out marks the object as
 * removed.
 */
#include "world/map_object.h"

#include <gtest/gtest.h>

#include <cstring>

#include "test_objects.h"

TEST(MapObjectRegistry, IdsAreUniqueAndDeletedObjectsAreNotFound) {
    auto* a = new CTestObject(kMapObjectBuilding);
    auto* b = new CTestObject(kMapObjectNPC);
    EXPECT_NE(a->GetId(), b->GetId());
    EXPECT_EQ(CMapObject::FindById(a->GetId()), a);
    // Read before the delete, since b may not be touched afterwards.
    const uint32_t id = b->GetId();
    delete b;
    EXPECT_EQ(CMapObject::FindById(id), nullptr);
    EXPECT_EQ(CMapObject::FindById(0), nullptr);
    delete a;
}

TEST(MapObjectPosition, RoundTripsCellFlipAndFloor) {
    CTestObject a(kMapObjectBuilding);
    a.SetGridPosition(-3, 7);
    a.SetFlipped(true);
    a.SetFloor(2);
    uint8_t rec[12];
    ASSERT_TRUE(a.SavePosition(rec, 12));
    // Little-endian fields: version 2 in four bytes, x = -3 as FD FF, y = 7 as 07 00, then the
    // flip flag, the floor and two zero bytes.
    const uint8_t expected[12] = {2, 0, 0, 0, 0xFD, 0xFF, 7, 0, 1, 2, 0, 0};
    EXPECT_EQ(std::memcmp(rec, expected, 12), 0);

    CTestObject b(kMapObjectBuilding);
    ASSERT_TRUE(b.LoadPosition(rec, 12));
    EXPECT_EQ(b.GetCellX(), -3);
    EXPECT_EQ(b.GetCellY(), 7);
    EXPECT_TRUE(b.IsFlipped());
    EXPECT_EQ(b.GetFloor(), 2);
    // Loading must also refresh the world position: (-3 - 7) * 110 = -1100 and -(-3 + 7) * 55 =
    // -220. The depth lies another 55 lower.
    EXPECT_FLOAT_EQ(b.GetWorldX(), -1100.0f);
    EXPECT_FLOAT_EQ(b.GetWorldY(), -220.0f);
    EXPECT_FLOAT_EQ(b.GetDepthField(), -275.0f);
    EXPECT_FALSE(b.IsRemoved());
}

TEST(MapObjectPosition, VersionsSizesAndDeadRecords) {
    struct Case {
        uint8_t version;
        int16_t cellY;
        uint32_t size;
        bool loads;
        uint8_t floor;
        bool removed;
    };
    const Case cases[] = {
        {1, 4, 12, true, 0, false},                                 // version 1 ignores the floor byte
        {2, 4, 12, true, 3, false},   {3, 4, 12, false, 0, false},  // unknown version
        {2, 4, 11, false, 0, false},                                // short record
        {2, -10, 12, true, 3, false}, {2, -11, 12, true, 3, true},  // loads, then goes at the next update
    };
    for (const Case& c : cases) {
        // The record names floor 3 in each case, so the 0 expected for version 1 shows that the
        // byte was skipped. The cell's y is patched in at offset 6.
        uint8_t rec[12] = {c.version, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0};
        std::memcpy(rec + 6, &c.cellY, 2);
        CTestObject o(kMapObjectBuilding);
        EXPECT_EQ(o.LoadPosition(rec, c.size), c.loads) << int(c.version) << " " << c.cellY;
        if (!c.loads) continue;
        EXPECT_EQ(o.GetFloor(), c.floor);
        EXPECT_EQ(o.IsRemoved(), c.removed) << c.cellY;
    }
}

TEST(MapObjectPosition, SaveRefusesAnyOtherSize) {
    CTestObject o(kMapObjectBuilding);
    uint8_t rec[16];
    std::memset(rec, 0xAA, sizeof(rec));
    EXPECT_FALSE(o.SavePosition(rec, 16));
    EXPECT_FALSE(o.SavePosition(rec, 11));
    // A refused save leaves the buffer untouched, whether it was too long or too short.
    for (uint8_t b : rec) EXPECT_EQ(b, 0xAA);
}
