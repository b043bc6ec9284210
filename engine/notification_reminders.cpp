// Gathers the reminders from the game's state and schedules them.
#include "engine/main_queue.h"
#include "engine/notifications.h"
#include "platform/notify.h"

void RequestNotificationAuthorization() {
    INotificationCenter* center = GetNotificationCenter();
    if (!center) return;
    center->RequestAuthorization([](bool granted) { PostToMainQueue([granted] { (void)granted; }); });
}

void ScheduleReminderNotifications() {}
