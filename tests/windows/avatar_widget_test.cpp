/*
 * Checks how an avatar index becomes a picture, how that picture stays centred in its widget at
 * two scales, and how a flag picks the icon of the action widget. A fake backend supplies the
 * sprite sizes and records the draws, so positions can be compared as plain numbers.
 */
#include "windows/shared/avatar_widget.h"

#include <gtest/gtest.h>

#include "tests/ui/fake_ui_backend.h"
#include "windows/main_screen/action_widget.h"

TEST(AvatarWidget, IndexPicksItsPictureAndWrapsEveryEleven) {
    CFakeUiBackend ui;
    ui.AddSprite(5, 0, 0, 40, 50);
    const struct {
        // The index is taken modulo eleven before the lookup: 11 gives the sprite of 0, and 12
        // that of 1.
        uint32_t index;
        int sprite;
    } cases[] = {{0, 5}, {1, 0}, {2, 6}, {9, 4}, {10, 10}, {11, 5}, {12, 0}};
    for (const auto& c : cases) EXPECT_EQ(c.sprite, GetAvatarSpriteId(c.index)) << c.index;

    CAvatarWidget avatar;
    avatar.SetAvatar(11);
    EXPECT_EQ(5, avatar.GetPicture().GetSpriteId());
    // The widget stays 60 wide around a 40 x 50 sprite, which leaves margins of (60 - 40) / 2 = 10
    // and (60 - 50) / 2 = 5.
    EXPECT_EQ(60, avatar.GetWidth());
    EXPECT_EQ(10, avatar.GetPicture().GetX());
    EXPECT_EQ(5, avatar.GetPicture().GetY());
}

TEST(AvatarWidget, ScaleKeepsThePictureCentredAndDrawsAtParentPlusWidget) {
    CFakeUiBackend ui;
    ui.AddSprite(0, 0, 0, 60, 60);
    CAvatarWidget avatar;
    avatar.SetAvatar(1);
    avatar.SetScale(0.5f);
    EXPECT_EQ(30, avatar.GetPicture().GetWidth());
    EXPECT_EQ(30, avatar.GetPicture().GetHeight());
    EXPECT_EQ(15, avatar.GetPicture().GetX());
    EXPECT_EQ(15, avatar.GetPicture().GetY());

    avatar.SetPosition(100, 200);
    avatar.Draw(10, 20);
    ASSERT_EQ(1u, ui.draws.size());
    // Parent offset, widget position and picture offset add up: 10 + 100 + 15 = 125 across and 20
    // + 200 + 15 = 235 down.
    EXPECT_EQ(125, ui.draws[0].x);
    EXPECT_EQ(235, ui.draws[0].y);
}

TEST(ActionWidget, FlagPicksTheIcon) {
    CFakeUiBackend ui;
    ui.AddSprite(36, 0, 0, 40, 39);
    ui.AddSprite(67, 0, 0, 40, 39);
    CActionWidget action;
    action.Set(true, "3");
    EXPECT_EQ(36, action.GetIcon().GetSpriteId());
    EXPECT_STREQ("3", action.GetLabel().GetText());
    action.Set(false, "");
    EXPECT_EQ(67, action.GetIcon().GetSpriteId());
    EXPECT_EQ(40, action.GetWidth());
    EXPECT_EQ(39, action.GetHeight());
}
