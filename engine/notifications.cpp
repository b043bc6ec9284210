/*
 * Keeps the platform's notification center and the last known permission, and turns reminder
 * inputs into a merged list. Building and scheduling are separate: BuildReminderNotifications only
 * computes from its inputs, while ScheduleNotification hands one text and delay to the center.
 * Without a center nothing is queried, scheduled or cleared.
 */
#include "engine/notifications.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/main_queue.h"
#include "platform/notify.h"

namespace {
constexpr int32_t kMergeWindowSeconds = 349;  // reminders this close fire together
uint8_t gAuthorized = 0;
int32_t gNotificationCounter = 0;  // never reset within a process
std::unique_ptr<INotificationCenter> gCenter;
}  // namespace

// Takes ownership and destroys the previous center, so pointers got earlier from
// GetNotificationCenter end with it.
void SetNotificationCenter(std::unique_ptr<INotificationCenter> center) { gCenter = std::move(center); }
INotificationCenter* GetNotificationCenter() { return gCenter.get(); }

int QueryNotificationSettings() {
    if (!gCenter) return 1;
    // The answer reaches gAuthorized when the main queue is drained; until then
    // IsNotificationAuthorized shows the old value.
    gCenter->GetAuthorization([](ENotificationAuthorization status) {
        PostToMainQueue(
            [status] { gAuthorized = status != kNotificationNotDetermined && status != kNotificationDenied ? 1 : 0; });
    });
    return 1;
}

uint8_t IsNotificationAuthorized() { return gAuthorized; }
void SetNotificationAuthorized(uint8_t authorized) { gAuthorized = authorized; }

std::vector<SNotificationEntry> BuildReminderNotifications(const SReminderInputs& in) {
    std::vector<SNotificationEntry> list = in.buildings;
    const size_t pending = in.buildings.size();
    if (pending == 0) {
        list.push_back({300, in.noBuildingTexts[0]});
        list.push_back({7200, in.noBuildingTexts[1]});
    }
    if (in.tourActive)
        list.push_back({in.tourSecondsLeft, in.tourRunningText});
    else
        list.push_back({pending > 0 ? 300 : 360, in.tourIdleText});
    list.push_back({86400, in.dayText});
    list.push_back({432000, in.fiveDaysText});
    // Longest delay first, because the first entry of a group sets its time. The sort is stable,
    // so lines with equal delays keep the order they were added in.
    std::stable_sort(list.begin(), list.end(),
                     [](const SNotificationEntry& a, const SNotificationEntry& b) { return a.delay > b.delay; });
    std::vector<SNotificationEntry> merged;
    for (size_t i = 0; i < list.size();) {
        SNotificationEntry current = list[i++];
        // The distance is measured from the group's first entry, not from the neighbour: delays
        // 1000, 700 and 400 give one group at 1000 holding the first two, and 400 on its own.
        while (i < list.size() && current.delay - list[i].delay <= kMergeWindowSeconds) {
            current.text += "\n" + list[i].text;
            ++i;
        }
        merged.push_back(std::move(current));
    }
    return merged;
}

void ScheduleNotification(const std::string& text, uint32_t delaySeconds) {
    char identifier[32];
    std::snprintf(identifier, sizeof(identifier), "notif.%01d", gNotificationCounter);
    ++gNotificationCounter;
    if (gCenter) gCenter->Add(identifier, text, 1, static_cast<double>(delaySeconds));
}

void ClearNotifications() {
    if (!gCenter) return;
    gCenter->RemoveAllPending();
    gCenter->SetBadge(0);
}
