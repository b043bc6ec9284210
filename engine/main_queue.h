// Work handed to the main thread from other threads (platform answers, network
// completions); drained once per frame before messages are dispatched.
#pragma once

#include <functional>

void PostToMainQueue(std::function<void()> work);
// Runs what was posted before this call, in posting order. Main thread only.
void DrainMainQueue();
