// Local reminder notifications: permission, scheduling and merging the reminders, and
// clearing them when the game comes back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SNotificationEntry {
    int32_t delay;  // seconds from now
    std::string text;
};

int QueryNotificationSettings();
uint8_t IsNotificationAuthorized();
// Set on the main thread from the platform's answer.
void SetNotificationAuthorized(uint8_t authorized);
void RequestNotificationAuthorization();
void ScheduleNotification(const std::string& text, uint32_t delaySeconds);
void ClearNotifications();

// What the reminders are built from, gathered from the world, the tour and the texts.
struct SReminderInputs {
    std::vector<SNotificationEntry> buildings;  // up to five pending buildings: seconds left, its line
    bool tourActive = false;
    int32_t tourSecondsLeft = 0;
    std::string tourRunningText;  // the line for a running tour
    std::string tourIdleText;     // the line that invites to start one
    std::string noBuildingTexts[2];
    std::string dayText;
    std::string fiveDaysText;
};
// The reminders in scheduling order, merged: entries less than 350 s apart become one
// notification at the later delay, with their lines in order of falling delay.
std::vector<SNotificationEntry> BuildReminderNotifications(const SReminderInputs& inputs);
