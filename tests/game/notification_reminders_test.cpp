/*
 * Schedules reminders against a recording notification center with only the authorization set,
 * then only the switch, then both, and checks what is left pending each time.
 */
#include "game/notification_reminders.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/notifications.h"
#include "gamedata/player_profile.h"
#include "platform/null/notify.h"
#include "world/world_manager.h"

namespace {

TEST(Reminders, ScheduledOnlyWhenAllowedAndSwitchedOn) {
    ResetProfile();
    ResetWorld();
    auto center = std::make_unique<CRecordingNotificationCenter>();
    // Taken before the move below empties the unique_ptr; the test reads the pending list through
    // it.
    CRecordingNotificationCenter* recorder = center.get();
    SetNotificationCenter(std::move(center));

    SetNotificationAuthorized(1);
    SetNotificationOn(false);
    ScheduleReminderNotifications();
    EXPECT_TRUE(recorder->pending.empty());

    SetNotificationOn(true);
    SetNotificationAuthorized(0);
    ScheduleReminderNotifications();
    EXPECT_TRUE(recorder->pending.empty());

    SetNotificationAuthorized(1);
    ScheduleReminderNotifications();  // nothing pending, no tour: four reminders
    // Fatal on a wrong count, because entries 0 and 3 are indexed next.
    ASSERT_EQ(4u, recorder->pending.size());
    // 432000 s is five days (5 * 86400); the last entry's 360 s is six minutes.
    EXPECT_EQ(432000.0, recorder->pending[0].delaySeconds);
    EXPECT_EQ(360.0, recorder->pending[3].delaySeconds);
    EXPECT_NE(std::string::npos, recorder->pending[3].body.find('\n'));  // two lines merged

    ClearWorld();
    SetNotificationCenter(nullptr);
}

}  // namespace
