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
    // The last outcome's sealed bytes, back from the main thread for the next job to seal
    // into, and the path's room: an autosave then allocates nothing here once it has run.
    std::vector<uint8_t> spareStored;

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

// Writes the buffer's lines back to memory and drops them from every cache. The main thread
// writes its next snapshot into this buffer: a line this core still held would have to be
// taken back from it line by line, which on a processor whose cores do not all share one
// last-level cache made the snapshot up to 1.7 times as long. From memory the lines come at
// the cost of a first write.
void EvictFromCaches(const std::vector<uint8_t>& buffer) {
#if defined(__SSE2__)
    constexpr size_t kLine = 64;  // the smallest line size of the processors with SSE2
    const char* bytes = reinterpret_cast<const char*>(buffer.data());
    for (size_t at = 0; at < buffer.size(); at += kLine) __builtin_ia32_clflush(bytes + at);
    if (!buffer.empty()) __builtin_ia32_clflush(bytes + buffer.size() - 1);
#else
    (void)buffer;
#endif
}

// Tells the main thread's caller, then keeps the sealed bytes' room for the next save unless
// a newer job already has room of its own.
void HandOver(SOutcome* outcome) {
    if (outcome->done) outcome->done(outcome->stored, outcome->written);
    outcome->stored.clear();
    std::lock_guard<std::mutex> lock(gWriter.mutex);
    if (gWriter.spareStored.capacity() < outcome->stored.capacity()) gWriter.spareStored.swap(outcome->stored);
}

void Work() {
    std::unique_lock<std::mutex> lock(gWriter.mutex);
    for (;;) {
        gWriter.wake.wait(lock, [] { return gWriter.hasJob || gWriter.stop; });
        if (!gWriter.hasJob) return;
        SJob job = std::move(gWriter.job);
        gWriter.job = SJob{};
        gWriter.hasJob = false;
        std::vector<uint8_t> stored = std::move(gWriter.spareStored);
        gWriter.spareStored.clear();
        lock.unlock();
        bool written = false;
        if (job.seal(&job.image, &stored))
            written = WriteFile(job.path.c_str(), stored.data(), static_cast<uint32_t>(stored.size())) != 0;
        else
            stored.clear();
        // Grown back here to all of its room (zeros where nothing was written), so the next
        // snapshot's own resize to that room writes nothing on the main thread.
        job.image.resize(job.image.capacity());
        EvictFromCaches(job.image);
        lock.lock();
        gWriter.spare = std::move(job.image);
        gWriter.job.path.swap(job.path);  // its room for the next job's path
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
            HandOver(&outcome);
        });
    }
}

void WakeWorker() {
    std::lock_guard<std::mutex> lock(gWriter.mutex);
    if (gWriter.hasJob) gWriter.wake.notify_one();
}

}  // namespace

bool StartSaveWrite(std::vector<uint8_t> image, bool (*seal)(std::vector<uint8_t>*, std::vector<uint8_t>*),
                    const std::string& path, SaveWrittenFunction done) {
    std::lock_guard<std::mutex> lock(gWriter.mutex);
    if (gWriter.busy || seal == nullptr) return false;
    if (gWriter.thread == nullptr || gWriter.threadProcess != getpid()) {
        gWriter.stop = false;
        gWriter.thread = new std::thread(Work);  // a forked child's copy of the old one is left
        gWriter.threadProcess = getpid();
    }
    gWriter.job.image = std::move(image);
    gWriter.job.seal = seal;
    gWriter.job.path.assign(path);
    gWriter.outcome = SOutcome{};
    gWriter.outcome.done = std::move(done);
    gWriter.hasJob = true;
    gWriter.busy = true;
    gWriter.jobDone = false;
    // The worker is woken at the start of the next frame: the frame that took the snapshot
    // neither makes the wake-up call nor shares the caches with the worker's first reads.
    PostToMainQueue(WakeWorker);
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
    gWriter.wake.notify_one();  // a job not yet started starts now
    gWriter.idle.wait(lock, [] { return gWriter.jobDone; });
    gWriter.jobDone = false;
    SOutcome outcome = std::move(gWriter.outcome);
    gWriter.busy = false;
    lock.unlock();
    HandOver(&outcome);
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
