// Every module's init in the one start-up order, and its release in exactly the
// reverse order.
#pragma once

#include <functional>
#include <string_view>

int InitSubsystems();
void ShutdownSubsystems();

// Called with the name of every init and release as it runs (tests keep a call log).
void SetSubsystemObserver(std::function<void(std::string_view)> observer);
