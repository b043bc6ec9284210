// A notification centre that records what it is asked, for tests and headless runs.
#include "platform/null/notify.h"

void CRecordingNotificationCenter::GetAuthorization(std::function<void(ENotificationAuthorization)> answer) {
    answer(status);
}

void CRecordingNotificationCenter::RequestAuthorization(std::function<void(bool)> answer) {
    // Set before the answer, so a callback that asks for the status sees the new one. An earlier
    // grant or denial is overwritten.
    status = grantOnRequest ? kNotificationAuthorized : kNotificationDenied;
    answer(grantOnRequest);
}

void CRecordingNotificationCenter::Add(const std::string& identifier, const std::string& body, int badge,
                                       double delaySeconds) {
    // Only stored: the delay never runs out here, and a repeated identifier adds a second entry.
    // The request's badge does not touch the badge field.
    pending.push_back({identifier, body, badge, delaySeconds});
}

void CRecordingNotificationCenter::RemoveAllPending() { pending.clear(); }

void CRecordingNotificationCenter::SetBadge(int value) { badge = value; }

std::unique_ptr<INotificationCenter> CreateNullNotificationCenter() {
    return std::make_unique<CRecordingNotificationCenter>();
}
