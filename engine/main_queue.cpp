#include "engine/main_queue.h"

#include <mutex>
#include <vector>

namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gPending;
}  // namespace

void PostToMainQueue(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(gMutex);
    gPending.push_back(std::move(work));
}

void DrainMainQueue() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        ready.swap(gPending);
    }
    for (auto& work : ready) work();
}
