// The reminders scheduled when the game goes to the background, gathered from the
// pending buildings, the tour and the texts.
#pragma once

void ScheduleReminderNotifications();
