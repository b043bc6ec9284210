/*
 * Checks how buildings and guests work together: a shop's script is turned into commands in the
 * guest's queue, and a room gives up an occupant that no longer exists.
 */
#include <gtest/gtest.h>

#include <memory>

#include "buildings/guest_room.h"
#include "buildings/shop_template.h"
#include "world/building_test_support.h"
#include "world/npc_object.h"

namespace {

class VisitScriptGuestTest : public BuildingTest {};

TEST_F(VisitScriptGuestTest, ShopScriptLandsInTheGuestsQueueInOrder) {
    std::unique_ptr<CBaseBuildingObject> shop(CreateShopBuilding(350));
    shop->LoadGraphics();
    shop->SetGridPosition(3, 4);
    CNPCObject guest(0);
    shop->BuildVisitScript(&guest);
    const auto& commands = guest.GetCommands();
    // One command for each of the 13 steps of the tie shop's script, in the same order, so the
    // indices match the steps.
    ASSERT_EQ(commands.size(), 13u);
    EXPECT_EQ(commands[0].kind, kCmdWalk);
    EXPECT_EQ(commands[0].x, 3);
    EXPECT_EQ(commands[0].y, 4);
    EXPECT_EQ(commands[6].kind, kCmdBuildingEvent);
    EXPECT_EQ(commands[6].a, 0);
    EXPECT_EQ(commands[12].kind, kCmdVisitValue);
}

TEST_F(VisitScriptGuestTest, RoomFreesItselfWhenItsGuestIsGone) {
    std::unique_ptr<CBaseBuildingObject> room(CreateGuestRoom(0));
    room->LoadGraphics();
    room->SetOccupantId(987654);  // a saved occupant that did not come back with the save
    // The room does not free itself at once: it is still occupied after 0.2 s and free after 0.6
    // s.
    room->Update(0.2f);
    EXPECT_TRUE(room->IsOccupied());
    room->Update(0.4f);
    EXPECT_FALSE(room->IsOccupied());
}

}  // namespace
