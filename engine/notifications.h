// Local reminder notifications: authorisation, scheduling and clearing.
#pragma once

int QueryNotificationSettings();
void ScheduleReminderNotifications();
void ClearNotifications();
