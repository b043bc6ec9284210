// Local reminder notifications of the desktop: permission, pending requests and the
// badge. Answers may come on another thread; the caller hands them to the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

enum ENotificationAuthorization : int32_t {
    kNotificationNotDetermined = 0,
    kNotificationDenied = 1,
    kNotificationAuthorized = 2,
};

class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;
    virtual void GetAuthorization(std::function<void(ENotificationAuthorization)> answer) = 0;
    virtual void RequestAuthorization(std::function<void(bool granted)> answer) = 0;
    // One request: body text, badge number, delay in seconds (above 0), not repeating.
    virtual void Add(const std::string& identifier, const std::string& body, int badge, double delaySeconds) = 0;
    virtual void RemoveAllPending() = 0;
    virtual void SetBadge(int badge) = 0;
};

// Installed by the app; none installed means no notifications.
void SetNotificationCenter(std::unique_ptr<INotificationCenter> center);
INotificationCenter* GetNotificationCenter();

std::unique_ptr<INotificationCenter> CreateNullNotificationCenter();
std::unique_ptr<INotificationCenter> CreateDesktopNotificationCenter(const std::string& stateDirectory);
