// Work handed to the main thread from the audio thread and the decode worker. Posting
// is safe from any thread; the main thread runs what was posted when it drains.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CSoundTaskQueue {
public:
    void Post(std::function<void()> task);
    // Runs the tasks posted before this call, in order. A task posted while they run
    // waits for the next drain, so a completion that posts again cannot spin here.
    void Drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

// Posters on other threads hold the queue through this, so a task posted after its
// owner went away is dropped instead of touching freed memory.
using SoundTaskQueueRef = std::weak_ptr<CSoundTaskQueue>;

inline void PostSoundTask(const SoundTaskQueueRef& ref, std::function<void()> task) {
    if (std::shared_ptr<CSoundTaskQueue> queue = ref.lock()) queue->Post(std::move(task));
}
