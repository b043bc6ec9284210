#include "gamedata/save_writer.h"

#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/files.h"
#include "engine/main_queue.h"

namespace {

struct SJob {
    std::vector<uint8_t> image;
    bool (*seal)(std::vector<uint8_t>*, std::vector<uint8_t>*) = nullptr;
    std::string path;
};

// The outcome waiting for the main thread.
struct SOutcome {
    std::vector<uint8_t> stored;
    bool written = false;
    SaveWrittenFunction done;
};

struct SWriter {
    std::mutex mutex;
    std::condition_variable wake;  // a job for the worker, or the worker to stop
    std::condition_variable idle;  // the worker finished its job
    // Made on first use. A forked child has no worker even though the parent's thread
    // object says otherwise, so the thread is kept with the process that made it.
    std::thread* thread = nullptr;
    pid_t threadProcess = 0;
    bool hasJob = false;
    bool busy = false;  // from StartSaveWrite until the outcome reached the main thread
    bool jobDone = false;
    bool stop = false;
    SJob job;
    SOutcome outcome;
    std::vector<uint8_t> spare;  // the last job's image buffer, kept for the next snapshot

    ~SWriter() {
        if (thread == nullptr || threadProcess != getpid()) return;
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
            wake.notify_all();
        }
        thread->join();
        delete thread;
    }
};
SWriter gWriter;

void Work() {
    std::unique_lock<std::mutex> lock(gWriter.mutex);
    for (;;) {
        gWriter.wake.wait(lock, [] { return gWriter.hasJob || gWriter.stop; });
        if (!gWriter.hasJob) return;
        SJob job = std::move(gWriter.job);
        gWriter.hasJob = false;
        lock.unlock();
        std::vector<uint8_t> stored;
        bool written = false;
        if (job.seal(&job.image, &stored))
            written = WriteFile(job.path.c_str(), stored.data(), static_cast<uint32_t>(stored.size())) != 0;
        else
            stored.clear();
        // Grown back here to all of its room (zeros where nothing was written), so the next
        // snapshot's own resize to that room writes nothing on the main thread.
        job.image.resize(job.image.capacity());
        lock.lock();
        gWriter.spare = std::move(job.image);
        gWriter.outcome.stored = std::move(stored);
        gWriter.outcome.written = written;
        gWriter.jobDone = true;
        gWriter.idle.notify_all();
        // The main thread takes the outcome in its next frame.
        PostToMainQueue([] {
            std::unique_lock<std::mutex> hand(gWriter.mutex);
            if (!gWriter.jobDone) return;  // already handed over by WaitForSaveWrite
            gWriter.jobDone = false;
            SOutcome outcome = std::move(gWriter.outcome);
            gWriter.busy = false;
            hand.unlock();
            if (outcome.done) outcome.done(std::move(outcome.stored), outcome.written);
        });
    }
}

}  // namespace

bool StartSaveWrite(std::vector<uint8_t> image, bool (*seal)(std::vector<uint8_t>*, std::vector<uint8_t>*),
                    std::string path, SaveWrittenFunction done) {
    std::lock_guard<std::mutex> lock(gWriter.mutex);
    if (gWriter.busy || seal == nullptr) return false;
    if (gWriter.thread == nullptr || gWriter.threadProcess != getpid()) {
        gWriter.stop = false;
        gWriter.thread = new std::thread(Work);  // a forked child's copy of the old one is left
        gWriter.threadProcess = getpid();
    }
    gWriter.job = SJob{std::move(image), seal, std::move(path)};
    gWriter.outcome = SOutcome{};
    gWriter.outcome.done = std::move(done);
    gWriter.hasJob = true;
    gWriter.busy = true;
    gWriter.jobDone = false;
    gWriter.wake.notify_one();
    return true;
}

std::vector<uint8_t> TakeSaveBuffer() {
    std::lock_guard<std::mutex> lock(gWriter.mutex);
    std::vector<uint8_t> buffer = std::move(gWriter.spare);
    gWriter.spare.clear();
    return buffer;
}

bool IsSaveWriteRunning() {
    std::lock_guard<std::mutex> lock(gWriter.mutex);
    return gWriter.busy;
}

void WaitForSaveWrite() {
    std::unique_lock<std::mutex> lock(gWriter.mutex);
    if (!gWriter.busy) return;
    gWriter.idle.wait(lock, [] { return gWriter.jobDone; });
    gWriter.jobDone = false;
    SOutcome outcome = std::move(gWriter.outcome);
    gWriter.busy = false;
    lock.unlock();
    if (outcome.done) outcome.done(std::move(outcome.stored), outcome.written);
}

void StopSaveWriter() {
    WaitForSaveWrite();
    {
        std::lock_guard<std::mutex> lock(gWriter.mutex);
        gWriter.stop = true;
        gWriter.wake.notify_all();
    }
    if (gWriter.thread != nullptr && gWriter.threadProcess == getpid()) {
        gWriter.thread->join();
        delete gWriter.thread;
    }
    gWriter.thread = nullptr;
}
