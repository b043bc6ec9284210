/*
 * Collects work under a lock and runs it in batches, swapping vectors so that their storage is
 * reused.
 */
#include "engine/main_queue.h"

#include <utility>

namespace {
CMainThreadQueue gGameQueue;
}  // namespace

void CMainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mMutex);
    mPending.push_back(std::move(work));
}

void CMainThreadQueue::Drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        ready.swap(mSpare);
        ready.swap(mPending);
    }
    // Runs with the lock released: work that posts again would otherwise wait for a mutex its own
    // thread holds.
    for (std::function<void()>& work : ready) work();
    ready.clear();
    std::lock_guard<std::mutex> lock(mMutex);
    if (mSpare.capacity() < ready.capacity()) mSpare.swap(ready);
}

void PostToMainQueue(std::function<void()> work) { gGameQueue.Post(std::move(work)); }

void DrainMainQueue() { gGameQueue.Drain(); }
