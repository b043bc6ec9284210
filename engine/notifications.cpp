// Placeholder until this module is built: every call succeeds and does nothing.
#include "engine/notifications.h"

int QueryNotificationSettings() { return 1; }
void ScheduleReminderNotifications() {}
void ClearNotifications() {}
