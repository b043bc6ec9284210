// Gathers the reminders from the game's state (pending buildings, the tour, the texts)
// and schedules them, and asks for permission on the player's behalf.
#include "game/notification_reminders.h"

#include <cstdio>
#include <string>

#include "engine/main_queue.h"
#include "engine/notifications.h"
#include "gamedata/building_defs.h"
#include "gamedata/player_profile.h"
#include "gamedata/tour_record.h"
#include "platform/notify.h"
#include "text/localization.h"
#include "world/world_manager.h"

namespace {

constexpr uint32_t kMaxPendingReminders = 5;
constexpr size_t kReminderTextBytes = 1024;

// A text with one "%s" filled in. The localised text is data, so it is never handed to
// printf as a format: only its first "%s" is replaced.
std::string FillOneString(const char* pattern, const char* value) {
    std::string text = pattern ? pattern : "";
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, value ? value : "");
    if (text.size() >= kReminderTextBytes) text.resize(kReminderTextBytes - 1);
    return text;
}

}  // namespace

void RequestNotificationAuthorization() {
    INotificationCenter* center = GetNotificationCenter();
    if (!center) return;
    center->RequestAuthorization([](bool granted) {
        PostToMainQueue([granted] {
            SetNotificationAuthorized(granted ? 1 : 0);
            SetNotificationOn(granted);
        });
    });
}

void ScheduleReminderNotifications() {
    if (!IsNotificationOn() || IsNotificationAuthorized() != 1) return;
    SReminderInputs in;
    uint32_t times[kMaxPendingReminders] = {};
    int32_t types[kMaxPendingReminders] = {};
    const uint32_t pending = ListPendingBuildings(times, types, kMaxPendingReminders);
    for (uint32_t i = 0; i < pending && i < kMaxPendingReminders; ++i) {
        const char* name = types[i] >= 0 ? GetBuildingName(static_cast<uint32_t>(types[i])) : "";
        in.buildings.push_back({static_cast<int32_t>(times[i]), FillOneString(GetText(669), name)});
    }
    in.tourActive = IsTourActive();
    in.tourSecondsLeft = static_cast<int32_t>(GetTourSecondsLeft());
    in.tourRunningText = GetText(667);
    in.tourIdleText = FillOneString(GetText(668), GetText(637));
    in.noBuildingTexts[0] = GetText(663);
    in.noBuildingTexts[1] = GetText(664);
    in.dayText = GetText(665);
    in.fiveDaysText = GetText(666);
    for (const SNotificationEntry& entry : BuildReminderNotifications(in)) {
        // The scheduler takes only delays above 0: a reminder due now fires in a second,
        // and one already past is dropped.
        if (entry.delay < 0) continue;
        ScheduleNotification(entry.text, entry.delay == 0 ? 1u : static_cast<uint32_t>(entry.delay));
    }
}
