/*
 * Decode queues jobs and one worker takes them from the front, with mutex_ guarding the queue and
 * both flags. wake_ tells the worker about work or quitting; idle_ tells WaitIdle that nothing is
 * queued or running.
 */
#include "sound/effect_decoder.h"

#include <utility>

CEffectDecoder::~CEffectDecoder() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void CEffectDecoder::Decode(std::shared_ptr<IAudioBackend> backend, std::string path, DoneFn done) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(SJob{std::move(backend), std::move(path), std::move(done)});
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void CEffectDecoder::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void CEffectDecoder::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
        if (quit_) break;
        SJob job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Decoding runs unlocked so that Decode can go on queueing. The callback must not call
        // WaitIdle, because busy_ stays true until it returns.
        lock.unlock();
        std::shared_ptr<const IAudioBuffer> buffer = job.backend ? job.backend->DecodeFile(job.path) : nullptr;
        job.done(std::move(buffer));
        // Releases the backend and whatever the callback holds before WaitIdle can return.
        job = SJob{};
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}
