/*
 * Checks the object factory over its whole range of types, then the rule that finds a partner for
 * combining two buildings. The factory tests compare each object's class, footprint and save
 * record with the building definitions and with hand-kept type sets. The combine tests put test
 * buildings straight into the fake world's cell map and ask FindCombinePartner for the resulting
 * type. That function returns kBuildingTypeCount when there is no match. Objects made here belong
 * to the test, and the factory tests unload their graphics before deleting them.
 */
#include "world/map_object_factory.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "buildings/game_studio.h"
#include "buildings/street_pieces.h"

#include <memory>

#include "building_test_support.h"
#include "gamedata/building_defs.h"
#include "world/savable_deco.h"

TEST_F(BuildingTest, FactoryMakesEveryTypeWithItsFootprint) {
    const std::set<uint32_t> floorPieces = {4,   18,  25,  26,  45,  47,  95,  96,  97,  98,  103, 104,
                                            105, 108, 109, 110, 112, 113, 119, 215, 216, 217, 218, 230,
                                            231, 237, 238, 250, 252, 255, 269, 279, 294, 302, 332, 333,
                                            334, 335, 336, 365, 375, 376, 384, 413, 414, 421, 422};
    // These types are map objects of another kind than buildings, so the building checks below,
    // with their cast to CBaseBuildingObject, must be skipped for them.
    const std::set<uint32_t> scenery = {14, 15, 35, 87, 88, 27, 28, 29, 30, 31, 32, 33, 34};
    // Decorations with classes of their own: balloons, the temple gate, the street pieces.
    const std::set<uint32_t> ownDecoClass = {124, 131, 132, 133, 151, 36, 37, 139, 277};
    for (uint32_t type = 0; type < kBuildingTypeCount; ++type) {
        std::unique_ptr<CMapObject> object(CreateMapObject(type, 2, 3, 1, false, 4));
        ASSERT_NE(object, nullptr) << type;
        EXPECT_EQ(object->GetCellX(), 2);
        EXPECT_EQ(object->GetCellY(), 3);
        EXPECT_TRUE(object->IsFlipped());
        EXPECT_EQ(object->GetFloor(), 4);
        if (scenery.count(type)) {
            EXPECT_NE(object->GetKind(), kMapObjectBuilding) << type;
            object->UnloadGraphics();
            continue;
        }
        ASSERT_EQ(object->GetKind(), kMapObjectBuilding) << type;
        const auto* b = static_cast<CBaseBuildingObject*>(object.get());
        // Type 139 is the one exception to the rule that an object reports the type it was made
        // from: it reports 37 and takes its footprint from that definition too.
        EXPECT_EQ(b->GetType(), type == 139 ? 37 : int32_t(type));
        EXPECT_EQ(dynamic_cast<CGameStudio*>(object.get()) != nullptr, type == 139) << type;
        EXPECT_EQ(dynamic_cast<CFloor01*>(object.get()) != nullptr, floorPieces.count(type) == 1) << type;
        const SBuildingDef* def = GetBuildingDef(type == 139 ? 37 : type);
        EXPECT_EQ(object->GetFootprintWidth(), def->footprintWidth) << type;
        EXPECT_EQ(object->GetFootprintDepth(), def->footprintDepth) << type;
        // The plain decoration class is what remains: no facility, no class of its own and not a
        // floor piece. A new type with its own class has to be added to one of the sets above, or
        // this check fails.
        EXPECT_EQ(dynamic_cast<CSavableDeco*>(object.get()) != nullptr,
                  def->facility == 0 && !ownDecoClass.count(type) && !floorPieces.count(type))
            << type;
        object->UnloadGraphics();
    }
    // The first number past the range and the largest unsigned value both give null instead of an
    // object.
    EXPECT_EQ(CreateMapObject(kBuildingTypeCount, 0, 0, 0, false, 0), nullptr);
    EXPECT_EQ(CreateMapObject(0xFFFFFFFF, 0, 0, 0, false, 0), nullptr);
    // The loop passed false for filing, so the fake world must not have received a single object.
    EXPECT_TRUE(world.filed.empty());
}

// A snapshot writes records into room that still holds the last save's bytes, in one call
// per object: every type must write each byte of its record itself, and write the same
// record in one call as Save does.
TEST_F(BuildingTest, EveryTypeWritesEachByteOfItsSaveRecordInOneCallAsSaveDoes) {
    for (uint32_t type = 0; type < kBuildingTypeCount; ++type) {
        std::unique_ptr<CMapObject> object(CreateMapObject(type, 2, 3, 1, false, 4));
        ASSERT_NE(object, nullptr) << type;
        object->SetSavable(true);
        const uint32_t size = object->GetSaveSize();
        // The two buffers start with different bytes. A byte that Save leaves alone stays 0x00 in
        // one and 0xA5 in the other, and the comparison finds it.
        std::vector<uint8_t> clear(size, 0x00), dirty(size, 0xA5);
        EXPECT_TRUE(object->Save(clear.data(), size)) << type;
        EXPECT_TRUE(object->Save(dirty.data(), size)) << type;
        EXPECT_EQ(clear, dirty) << type;
        // Eight spare bytes show that the reported length is the record's size and not the size of
        // the room offered. They are cut off before the comparison.
        std::vector<uint8_t> inOneCall(size + 8, 0xA5);
        uint32_t written = 0;
        EXPECT_TRUE(object->SaveInto(inOneCall.data(), inOneCall.size(), &written)) << type;
        EXPECT_EQ(written, size) << type;
        inOneCall.resize(size);
        EXPECT_EQ(inOneCall, clear) << type;
        // Some types may have an empty record; size is unsigned, so size - 1 would wrap round to a
        // huge value for them.
        if (size > 0) {
            EXPECT_FALSE(object->SaveInto(inOneCall.data(), size - 1, &written)) << type;
        }
        object->UnloadGraphics();
    }
}

TEST_F(BuildingTest, FactoryFilesTheObjectOnTheFloorWhenAsked) {
    CMapObject* deco = CreateMapObject(20, 1, 1, 0, true, 2);
    ASSERT_NE(dynamic_cast<CSavableDeco*>(deco), nullptr);
    EXPECT_EQ(static_cast<CSavableDeco*>(deco)->GetType(), 20);
    ASSERT_EQ(world.filed.size(), 1u);
    EXPECT_EQ(world.filed[0], deco);
    EXPECT_EQ(deco->GetFloor(), 2);
    deco->UnloadGraphics();
    delete deco;
}

namespace {
// Builds placed on floor 0 of the fake world, ready to combine unless told otherwise.
class CombineTest : public BuildingTest {
protected:
    // Levels count from 0, so the default of 4 is shown as level 5, the level the tests combine
    // at.
    CTestBuilding* Place(int32_t type, int32_t x, int32_t y, bool flipped = false, uint8_t level = 4) {
        auto b = std::make_unique<CTestBuilding>(type);
        b->SetGridPosition(x, y);
        b->SetFlipped(flipped);
        b->SetSavable(true);
        b->SetLevel(level);
        b->StartIncomeClock();
        // The fake world keeps a bare pointer, while the vector below owns the building. Whoever
        // empties one must empty the other as well.
        world.cells[{0, x, y}] = b.get();
        buildings.push_back(std::move(b));
        return buildings.back().get();
    }
    std::vector<std::unique_ptr<CTestBuilding>> buildings;
};
}  // namespace

TEST_F(CombineTest, TwoLevelFiveRoomsSideBySideCombine) {
    CTestBuilding* a = Place(0, 5, 5);
    CTestBuilding* b = Place(0, 6, 5);
    CBaseBuildingObject* partner = nullptr;
    // Both rooms must name the same result, 91, and each other as partner, so it doesn't matter
    // which one is asked.
    EXPECT_EQ(FindCombinePartner(a, &partner), 91u);
    EXPECT_EQ(partner, b);
    EXPECT_EQ(FindCombinePartner(b, &partner), 91u);
    EXPECT_EQ(partner, a);
}

TEST_F(CombineTest, PartnerMustBeReady) {
    CTestBuilding* a = Place(0, 5, 5);
    CTestBuilding* b = Place(0, 6, 5, false, 3);  // shown as level 4
    // Starts as a non-null value, so the null check below proves that a failed search clears the
    // partner.
    CBaseBuildingObject* partner = a;
    EXPECT_EQ(FindCombinePartner(a, &partner), kBuildingTypeCount);
    EXPECT_EQ(partner, nullptr);
    // Being ready is asked of both sides: the low-level room finds no partner either, although its
    // neighbour is ready.
    EXPECT_EQ(FindCombinePartner(b, &partner), kBuildingTypeCount);

    b->SetLevel(4);
    b->SetSavable(false);
    EXPECT_EQ(FindCombinePartner(a, &partner), kBuildingTypeCount);
    b->SetSavable(true);
    // One second past the long closing time is enough to rule the room out; a closing time that
    // ends now does not.
    b->SetClosedUntil(Now() + kClosedLongSeconds + 1);
    EXPECT_EQ(FindCombinePartner(a, &partner), kBuildingTypeCount);
    b->SetClosedUntil(Now());
    // The left neighbour is tried first, so the search has to pass over this bathroom and go on to
    // the room on the right.
    Place(2, 4, 5);  // a bathroom is no partner for a room
    EXPECT_EQ(FindCombinePartner(a, &partner), 91u);
    EXPECT_EQ(partner, b);
}

TEST_F(CombineTest, NeighboursAreTriedInOrder) {
    CTestBuilding* a = Place(0, 5, 5);
    CTestBuilding* down = Place(0, 5, 6);
    CTestBuilding* up = Place(0, 5, 4);
    CTestBuilding* right = Place(0, 6, 5);
    CTestBuilding* left = Place(0, 4, 5);
    CBaseBuildingObject* partner = nullptr;
    // The expected order differs from the order of placement, so it can only come from the search
    // itself. Each partner found is marked as removed, which uncovers the next one although it
    // stays in the cell map.
    for (CTestBuilding* expected : {left, right, up, down}) {
        EXPECT_EQ(FindCombinePartner(a, &partner), 91u);
        EXPECT_EQ(partner, expected);
        expected->SetRemoved(true);
    }
    EXPECT_EQ(FindCombinePartner(a, &partner), kBuildingTypeCount);
}

TEST_F(CombineTest, BathroomsCombineAlongXUnflippedAndAlongYFlipped) {
    struct Case {
        int32_t dx, dy;
        bool flippedA, flippedB;
        uint32_t result;
    };
    // 130 comes out in two cases only: side by side along x with both unflipped, or along y with
    // both flipped. A mixed pair or the wrong direction gives 433.
    const Case cases[] = {
        {1, 0, false, false, 130}, {1, 0, true, true, 433},   {1, 0, false, true, 433},
        {0, 1, true, true, 130},   {0, 1, false, false, 433}, {0, -1, true, false, 433},
    };
    for (const Case& c : cases) {
        // The cell map is emptied before the buildings are freed, so it never points to deleted
        // ones.
        world.cells.clear();
        buildings.clear();
        CTestBuilding* a = Place(1, 5, 5, c.flippedA);
        Place(2, 5 + c.dx, 5 + c.dy, c.flippedB);
        CBaseBuildingObject* partner = nullptr;
        EXPECT_EQ(FindCombinePartner(a, &partner), c.result) << c.dx << "," << c.dy << " " << c.flippedA;
    }
}
