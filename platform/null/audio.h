// The recording audio backend: no sound, every start of a node written down, and the
// notices a desktop never sends raised on demand. Files "decode" when they open.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio.h"

struct SNullAudioPlay {
    int player = 0;      // creation number of the node, from 0
    std::string source;  // path of the file or buffer that starts
    float volume = 0.0f;
};

struct SNullAudioLog {
    std::vector<SNullAudioPlay> plays;  // main thread only
    int nextPlayerId = 0;
};

class CNullAudioPlayer : public IAudioPlayer {
public:
    explicit CNullAudioPlayer(std::shared_ptr<SNullAudioLog> log);
    ~CNullAudioPlayer() override;

    float GetVolume() const override { return volume_; }
    void SetVolume(float volume) override { volume_ = volume; }
    bool IsPlaying() const override { return playing_; }
    void Play() override;
    void Stop() override;
    SAudioFormat GetOutputFormat() const override { return {44100, 2}; }
    void ScheduleFile(std::shared_ptr<IAudioFile> file, AudioCompletion completion) override;
    void ScheduleBuffer(std::shared_ptr<const IAudioBuffer> buffer, AudioCompletion completion) override;

    int GetId() const { return id_; }
    size_t GetScheduledCount() const;
    // The first scheduled item plays to its end: it is dropped and its completion runs
    // on a thread of its own, as an audio thread would run it. False with nothing
    // scheduled. The node keeps playing until stopped.
    bool FinishFirstScheduled();

private:
    struct SItem {
        std::string source;
        AudioCompletion completion;
    };
    std::deque<SItem> TakeAll();

    std::shared_ptr<SNullAudioLog> log_;
    int id_;
    float volume_ = 1.0f;
    bool playing_ = false;
    mutable std::mutex mutex_;
    std::deque<SItem> scheduled_;
};

class CNullAudioBackend : public IAudioBackend {
public:
    CNullAudioBackend();
    ~CNullAudioBackend() override;

    std::unique_ptr<IAudioEngine> CreateEngine() override;
    std::unique_ptr<IAudioPlayer> CreatePlayer() override;
    std::shared_ptr<IAudioFile> OpenFile(const std::string& path) override;
    std::shared_ptr<const IAudioBuffer> DecodeFile(const std::string& path) override;
    bool SetAmbientCategory() override { return true; }
    bool ActivateSession() override { return !activateFails; }
    bool ShouldSilenceSecondaryAudio() const override { return silenceSecondaryAudio; }
    void SetSessionObserver(IAudioSessionObserver* observer) override;

    // Decodes wait while held, so a test can look at the frames before they finish.
    void HoldDecodes();
    void ReleaseDecodes();
    int GetDecodeCount() const { return decodeCount_.load(); }

    // Raised from a thread of their own, as the system would.
    void RaiseInterruption(int type);
    void RaiseSilenceSecondaryAudioHint(int type);
    void RaiseMediaServicesReset();
    void RaiseEngineConfigurationChange();

    const std::vector<SNullAudioPlay>& GetPlays() const { return log_->plays; }
    void ClearPlays() { log_->plays.clear(); }
    int GetEngineStarts() const { return engineStarts_->load(); }

    bool engineStartFails = false;  // read when an engine starts
    bool silenceSecondaryAudio = false;
    bool activateFails = false;

private:
    void RaiseOnOtherThread(void (*raise)(IAudioSessionObserver*, int), int type);

    std::shared_ptr<SNullAudioLog> log_ = std::make_shared<SNullAudioLog>();
    std::shared_ptr<std::atomic<int>> engineStarts_ = std::make_shared<std::atomic<int>>(0);
    std::mutex observerMutex_;
    IAudioSessionObserver* observer_ = nullptr;
    std::mutex decodeMutex_;
    std::condition_variable decodeGate_;
    bool decodesHeld_ = false;
    std::atomic<int> decodeCount_{0};
};

std::unique_ptr<IAudioBackend> CreateNullAudioBackend();
