/*
 * Keeps tasks under a mutex and runs them outside it, so a running task can post again without
 * deadlocking.
 */
#include "sound/sound_task_queue.h"

#include <utility>

void CSoundTaskQueue::Post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
}

void CSoundTaskQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(tasks_);
    }
    for (std::function<void()>& task : batch) task();
}
