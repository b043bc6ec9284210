// The recording notification centre of the null backend.
#pragma once

#include <string>
#include <vector>

#include "platform/notify.h"

// Keeps the answers a test sets up beforehand and the requests made of it in public fields.
// Callbacks run inside the call that takes them.
class CRecordingNotificationCenter : public INotificationCenter {
public:
    struct SRequest {
        std::string identifier;
        std::string body;
        int badge;
        double delaySeconds;
    };

    void GetAuthorization(std::function<void(ENotificationAuthorization)> answer) override;
    void RequestAuthorization(std::function<void(bool granted)> answer) override;
    void Add(const std::string& identifier, const std::string& body, int badge, double delaySeconds) override;
    void RemoveAllPending() override;
    void SetBadge(int badge) override;

    ENotificationAuthorization status = kNotificationAuthorized;
    // Decides the outcome of RequestAuthorization, which then overwrites status.
    bool grantOnRequest = true;
    // In the order of the Add calls.
    std::vector<SRequest> pending;
    int badge = 0;
};
