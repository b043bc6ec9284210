#include "world/hotel_building_world.h"

#include "test_objects.h"
#include "world/building_world.h"
#include "world_test_fixture.h"

namespace {

class HotelBuildingWorldTest : public WorldTest {};

TEST_F(HotelBuildingWorldTest, AnswersFromTheWorldManager) {
    IBuildingWorld* world = GetHotelBuildingWorld();
    EXPECT_EQ(static_cast<uint32_t>(GetMoneyCap(GetHotelLevel())), world->GetMoneyCap());

    auto* block = new CTestObject(kMapObjectBuilding);
    block->SetGridPosition(2, 2);
    ASSERT_TRUE(world->AddObjectToFloor(0, block));
    EXPECT_EQ(block, world->FindBuildingAt(0, 2, 2));
    EXPECT_EQ(nullptr, world->FindBuildingAt(0, 3, 3));
    EXPECT_EQ(nullptr, world->FindBuildingAt(7, 2, 2));  // no such floor

    std::vector<SGridCell> path;
    ASSERT_TRUE(world->FindPath(0, {0, 0}, {4, 4}, &path));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(4, path.back().x);
    EXPECT_EQ(4, path.back().y);
    for (const SGridCell& c : path) EXPECT_FALSE(c.x == 2 && c.y == 2);  // around the building
    EXPECT_FALSE(world->FindPath(9, {0, 0}, {1, 1}, &path));
}

}  // namespace
