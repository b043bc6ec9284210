/*
 * Checks that a started game has all its links between modules in place, that a gap is reported by
 * name, and that leaving the scene takes the links out again. The tests break links on purpose and
 * rely on a reinstall to fill every gap.
 */
#include "game/game_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_session.h"
#include "gamedata/player_world.h"
#include "online/online_host.h"
#include "windows/shared/progress_calls.h"
#include "windows/shared/window_links.h"
#include "world/building_world.h"

namespace {

using GameLinks = GameSession;

TEST_F(GameLinks, TheGameSceneInstallsEveryLink) {
    EXPECT_EQ(std::vector<std::string>{}, FindMissingGameLinks());
    EXPECT_TRUE(IsBuildingWorldInstalled());
    EXPECT_TRUE(IsPlayerWorldInstalled());
    EXPECT_TRUE(IsOnlineHostInstalled());
}

TEST_F(GameLinks, ALinkLeftOutIsNamedAndStopsTheStart) {
    GetWindowLinks().openPlacement = nullptr;
    EXPECT_EQ(std::vector<std::string>{"window.openPlacement"}, FindMissingGameLinks());
    // The death test runs in a child process, so this one carries on with the link still empty.
    EXPECT_DEATH(CheckGameLinks(), "game link not installed: window.openPlacement");
    SetBuildingWorld(nullptr);
    // These hooks are edited as a copy and take effect only when set back.
    SProgressWindowHooks hooks = GetProgressWindowHooks();
    hooks.openShop = nullptr;
    SetProgressWindowHooks(hooks);
    // Names come in a fixed checking order, not in the order of removal.
    EXPECT_EQ((std::vector<std::string>{"building world", "window.openPlacement", "progress.openShop"}),
              FindMissingGameLinks());
    InstallGameLinks();
    EXPECT_EQ(std::vector<std::string>{}, FindMissingGameLinks());
}

TEST_F(GameLinks, LeavingTheSceneRemovesWhatItInstalled) {
    ExitGameScene();
    EXPECT_FALSE(IsBuildingWorldInstalled());
    EXPECT_FALSE(IsPlayerWorldInstalled());
    EXPECT_FALSE(IsOnlineHostInstalled());
    EXPECT_FALSE(GetWindowLinks().openPlacement);
    EXPECT_FALSE(GetProgressWindowHooks().openShop);
    EnterGameScene();
    EXPECT_EQ(std::vector<std::string>{}, FindMissingGameLinks());
}

}  // namespace
