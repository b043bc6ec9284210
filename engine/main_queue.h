// Work handed to the main thread from other threads (platform answers, network
// completions, the audio thread and the sound decoder). Posting is safe from any thread;
// the main thread runs what was posted when it drains.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CMainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before this call, in posting order. Work posted while it runs
    // waits for the next drain, so a completion that posts again cannot spin here.
    void Drain();

private:
    std::mutex mMutex;
    std::vector<std::function<void()>> mPending;
    // The room of the list last drained, handed to the next posts: posting then allocates
    // nothing once the most work posted between two drains has been seen.
    std::vector<std::function<void()>> mSpare;
};

// Posters on other threads hold a queue with an owner of its own (the sound manager's)
// through this, so work posted after the owner went away is dropped instead of touching
// freed memory.
using MainThreadQueueRef = std::weak_ptr<CMainThreadQueue>;

inline void PostIfQueueAlive(const MainThreadQueueRef& ref, std::function<void()> work) {
    if (std::shared_ptr<CMainThreadQueue> queue = ref.lock()) queue->Post(std::move(work));
}

// The game's queue, drained once per frame before messages are dispatched.
void PostToMainQueue(std::function<void()> work);
void DrainMainQueue();
