/*
 * Stands in for real audio by keeping only paths, flags and queues, so that a test can see what
 * would have played. The backend makes files and decoded buffers that carry just their path; a
 * player queues those paths with their completions and writes a log entry when it goes from
 * stopped to playing. Nothing finishes with time: a queued item ends through Stop,
 * FinishFirstScheduled or a buffer that replaces it. The players of one backend share its log, and
 * its engines share its start counter.
 */
#include "platform/null/audio.h"

#include <cstdio>
#include <thread>
#include <utility>

namespace {

class CNullAudioFile : public IAudioFile {
public:
    explicit CNullAudioFile(std::string path) : path_(std::move(path)) {}
    SAudioFormat GetProcessingFormat() const override { return {44100, 2}; }
    const std::string& GetPath() const { return path_; }

private:
    std::string path_;
};

class CNullAudioBuffer : public IAudioBuffer {
public:
    explicit CNullAudioBuffer(std::string path) : path_(std::move(path)) {}
    SAudioFormat GetFormat() const override { return {44100, 1}; }
    uint32_t GetFrameLength() const override { return 0; }
    const std::string& GetPath() const { return path_; }

private:
    std::string path_;
};

// Holds a pointer to the backend's engineStartFails, so the backend must still exist whenever
// Start is called.
class CNullAudioEngine : public IAudioEngine {
public:
    CNullAudioEngine(const bool* startFails, std::shared_ptr<std::atomic<int>> starts)
        : startFails_(startFails), starts_(std::move(starts)) {}
    void Attach(IAudioPlayer*) override {}
    void Connect(IAudioPlayer*, const SAudioFormat&) override {}
    bool IsRunning() const override { return running_; }
    bool Start() override {
        ++*starts_;
        // The flag is read at every start, so a test can change it between two starts. A failed
        // start is still counted.
        running_ = !*startFails_;
        return running_;
    }
    void Pause() override { running_ = false; }
    void Reset() override {}

private:
    const bool* startFails_;
    std::shared_ptr<std::atomic<int>> starts_;
    bool running_ = false;
};

bool FileOpens(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

}  // namespace

CNullAudioPlayer::CNullAudioPlayer(std::shared_ptr<SNullAudioLog> log)
    : log_(std::move(log)), id_(log_->nextPlayerId++) {}

CNullAudioPlayer::~CNullAudioPlayer() = default;

// Logs only the change from stopped to playing, with the front of the queue and the volume of that
// moment. Items scheduled later add no entry; an empty queue gives an entry with an empty source.
void CNullAudioPlayer::Play() {
    if (playing_) return;
    playing_ = true;
    std::string source;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!scheduled_.empty()) source = scheduled_.front().source;
    }
    log_->plays.push_back(SNullAudioPlay{id_, source, volume_});
}

// Empties the queue in one swap, so that callers can run the completions without the lock. A
// completion that schedules again would otherwise lock mutex_ twice on one thread.
std::deque<CNullAudioPlayer::SItem> CNullAudioPlayer::TakeAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::deque<SItem> items;
    items.swap(scheduled_);
    return items;
}

void CNullAudioPlayer::Stop() {
    playing_ = false;
    for (SItem& item : TakeAll()) {
        if (item.completion) item.completion();
    }
}

void CNullAudioPlayer::ScheduleFile(std::shared_ptr<IAudioFile> file, AudioCompletion completion) {
    // A null file or one of another type is queued with an empty path, not refused.
    const auto* nullFile = dynamic_cast<const CNullAudioFile*>(file.get());
    std::lock_guard<std::mutex> lock(mutex_);
    scheduled_.push_back(SItem{nullFile ? nullFile->GetPath() : std::string(), std::move(completion)});
}

// Unlike ScheduleFile, this displaces whatever is queued. With A and B waiting, scheduling C
// leaves a count of 1, then the completions of A and B run in that order on the calling thread.
void CNullAudioPlayer::ScheduleBuffer(std::shared_ptr<const IAudioBuffer> buffer, AudioCompletion completion) {
    const auto* nullBuffer = dynamic_cast<const CNullAudioBuffer*>(buffer.get());
    std::deque<SItem> replaced = TakeAll();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        scheduled_.push_back(SItem{nullBuffer ? nullBuffer->GetPath() : std::string(), std::move(completion)});
    }
    for (SItem& item : replaced) {
        if (item.completion) item.completion();
    }
}

size_t CNullAudioPlayer::GetScheduledCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return scheduled_.size();
}

bool CNullAudioPlayer::FinishFirstScheduled() {
    SItem item;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (scheduled_.empty()) return false;
        item = std::move(scheduled_.front());
        scheduled_.pop_front();
    }
    // The join means the completion has ended when this returns.
    if (item.completion) std::thread(std::move(item.completion)).join();
    return true;
}

CNullAudioBackend::CNullAudioBackend() = default;

CNullAudioBackend::~CNullAudioBackend() { ReleaseDecodes(); }

std::unique_ptr<IAudioEngine> CNullAudioBackend::CreateEngine() {
    return std::make_unique<CNullAudioEngine>(&engineStartFails, engineStarts_);
}

std::unique_ptr<IAudioPlayer> CNullAudioBackend::CreatePlayer() { return std::make_unique<CNullAudioPlayer>(log_); }

std::shared_ptr<IAudioFile> CNullAudioBackend::OpenFile(const std::string& path) {
    if (!FileOpens(path)) return nullptr;
    return std::make_shared<CNullAudioFile>(path);
}

std::shared_ptr<const IAudioBuffer> CNullAudioBackend::DecodeFile(const std::string& path) {
    {
        std::unique_lock<std::mutex> lock(decodeMutex_);
        decodeGate_.wait(lock, [this] { return !decodesHeld_; });
    }
    // Counted after the gate and before the open: a held decode does not show in the count yet, a
    // failed one does.
    ++decodeCount_;
    if (!FileOpens(path)) return nullptr;
    return std::make_shared<CNullAudioBuffer>(path);
}

void CNullAudioBackend::SetSessionObserver(IAudioSessionObserver* observer) {
    std::lock_guard<std::mutex> lock(observerMutex_);
    observer_ = observer;
}

void CNullAudioBackend::HoldDecodes() {
    std::lock_guard<std::mutex> lock(decodeMutex_);
    decodesHeld_ = true;
}

void CNullAudioBackend::ReleaseDecodes() {
    {
        std::lock_guard<std::mutex> lock(decodeMutex_);
        decodesHeld_ = false;
    }
    // Several decodes may be waiting at the gate, so all are woken.
    decodeGate_.notify_all();
}

// The observer is called with observerMutex_ held, so it must not call SetSessionObserver from a
// notice. In return, once SetSessionObserver has come back, the previous observer gets no further
// notice.
void CNullAudioBackend::RaiseOnOtherThread(void (*raise)(IAudioSessionObserver*, int), int type) {
    std::thread([this, raise, type] {
        std::lock_guard<std::mutex> lock(observerMutex_);
        if (observer_) raise(observer_, type);
    }).join();
}

void CNullAudioBackend::RaiseInterruption(int type) {
    RaiseOnOtherThread([](IAudioSessionObserver* o, int t) { o->OnInterruption(t); }, type);
}

void CNullAudioBackend::RaiseSilenceSecondaryAudioHint(int type) {
    RaiseOnOtherThread([](IAudioSessionObserver* o, int t) { o->OnSilenceSecondaryAudioHint(t); }, type);
}

void CNullAudioBackend::RaiseMediaServicesReset() {
    RaiseOnOtherThread([](IAudioSessionObserver* o, int) { o->OnMediaServicesReset(); }, 0);
}

void CNullAudioBackend::RaiseEngineConfigurationChange() {
    RaiseOnOtherThread([](IAudioSessionObserver* o, int) { o->OnEngineConfigurationChange(); }, 0);
}

std::unique_ptr<IAudioBackend> CreateNullAudioBackend() { return std::make_unique<CNullAudioBackend>(); }
