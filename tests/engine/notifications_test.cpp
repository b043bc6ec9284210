/*
 * Checks the list of reminders built from the game's state, then the calls that reach the
 * installed notification center. The list runs from the longest delay to the shortest, and
 * reminders close together share one notification. The second half uses a recording center in
 * place of the system's.
 */
#include "engine/notifications.h"

#include <gtest/gtest.h>

#include "engine/main_queue.h"
#include "platform/null/notify.h"

namespace {

SReminderInputs Inputs() {
    SReminderInputs in;
    in.tourRunningText = "tour running";
    in.tourIdleText = "start a tour";
    in.noBuildingTexts[0] = "come back";
    in.noBuildingTexts[1] = "guests wait";
    in.dayText = "a day";
    in.fiveDaysText = "five days";
    return in;
}

TEST(Reminders, NoBuildingAndNoTourMergeIntoFour) {
    const auto merged = BuildReminderNotifications(Inputs());
    ASSERT_EQ(4u, merged.size());
    EXPECT_EQ(432000, merged[0].delay);
    EXPECT_EQ(86400, merged[1].delay);
    EXPECT_EQ(7200, merged[2].delay);
    EXPECT_EQ(360, merged[3].delay);
    EXPECT_EQ("start a tour\ncome back", merged[3].text);
}

// 2000 and 1651 are 349 seconds apart and merge; 2000 and 1650 are 350 apart and stay separate,
// which adds a fifth notification.
TEST(Reminders, MergeWindowIs349Seconds) {
    struct Case {
        int32_t first, second;
        size_t notifications;
    };
    // Two buildings plus the idle-tour line at 300 s, the day and the five days.
    const Case cases[] = {{1000, 1200, 4}, {2000, 1651, 4}, {2000, 1650, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        SReminderInputs in = Inputs();
        in.buildings = {{c.first, "first"}, {c.second, "second"}};
        const auto merged = BuildReminderNotifications(in);
        EXPECT_EQ(c.notifications, merged.size());
    }
    SReminderInputs in = Inputs();
    in.buildings = {{1000, "inn"}, {1200, "spa"}};
    in.tourActive = true;
    in.tourSecondsLeft = 50000;
    const auto merged = BuildReminderNotifications(in);
    ASSERT_EQ(4u, merged.size());
    // The inn at 1000 and the spa at 1200 become one notification at the later time, with the
    // later text first.
    EXPECT_EQ(1200, merged[3].delay);
    EXPECT_EQ("spa\ninn", merged[3].text);
    EXPECT_EQ(50000, merged[2].delay);
}

TEST(Notifications, IdentifiersCountUpAndClearEmptiesThePending) {
    auto center = std::make_unique<CRecordingNotificationCenter>();
    // Ownership moves to the module on the next line, so a plain pointer is kept for looking
    // inside.
    CRecordingNotificationCenter* recorder = center.get();
    SetNotificationCenter(std::move(center));
    ScheduleNotification("one", 10);
    ScheduleNotification("two", 20);
    ASSERT_EQ(2u, recorder->pending.size());
    // Skips the six characters of "notif.". Numbers are compared with each other, since the first
    // one need not be fixed.
    const int first = std::stoi(recorder->pending[0].identifier.substr(6));
    EXPECT_EQ("notif." + std::to_string(first + 1), recorder->pending[1].identifier);
    EXPECT_EQ(1, recorder->pending[0].badge);
    recorder->badge = 3;
    ClearNotifications();
    EXPECT_TRUE(recorder->pending.empty());
    EXPECT_EQ(0, recorder->badge);

    recorder->status = kNotificationDenied;
    QueryNotificationSettings();
    // The answer arrives through the main queue, so it has to be drained before the stored status
    // changes.
    DrainMainQueue();
    EXPECT_EQ(0, IsNotificationAuthorized());
    recorder->status = kNotificationAuthorized;
    QueryNotificationSettings();
    DrainMainQueue();
    EXPECT_EQ(1, IsNotificationAuthorized());
    SetNotificationCenter(nullptr);
}

}  // namespace
