// One background thread that decodes effect files in the order they were asked for.
// A job touches only its own file and buffer; its result goes to the main thread
// through the task queue.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio.h"

class CEffectDecoder {
public:
    // Called on the worker with the decoded buffer, or null when the file could not be
    // opened or read.
    using DoneFn = std::function<void(std::shared_ptr<const IAudioBuffer>)>;

    CEffectDecoder() = default;
    ~CEffectDecoder();  // finishes the job in hand, drops the rest, joins the thread
    CEffectDecoder(const CEffectDecoder&) = delete;
    CEffectDecoder& operator=(const CEffectDecoder&) = delete;

    void Decode(std::shared_ptr<IAudioBackend> backend, std::string path, DoneFn done);
    // Blocks until every job asked for so far has finished.
    void WaitIdle();

private:
    struct SJob {
        std::shared_ptr<IAudioBackend> backend;
        std::string path;
        DoneFn done;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<SJob> jobs_;
    bool busy_ = false;
    bool quit_ = false;
    std::thread thread_;  // started by the first job
};
