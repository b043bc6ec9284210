// The process-wide sound manager over the platform audio engine: one node for the
// looped music with a half-second fade-out, eight nodes for effects, a cache of decoded
// effects, and the handling of the audio session's notices. Main thread only; work that
// arrives on other threads is queued and run by drainMainQueue().
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/main_queue.h"
#include "platform/audio.h"
#include "sound/effect_decoder.h"

// Optional observer of the engine; every notice has an empty default.
class AudioEngineDelegate {
public:
    virtual ~AudioEngineDelegate() = default;
    virtual void engineWasInterrupted() {}
    virtual void engineConfigurationHasChanged() {}
    virtual void engineHasBeenPaused() {}
};

class SoundMgr {
public:
    static constexpr int kEffectNodeCount = 8;
    static constexpr float kFadeOutSeconds = 0.5f;

    // Created on first use over the installed backend; never destroyed.
    static SoundMgr& sharedInstance();

    SoundMgr();  // the set-up; with no backend installed the manager stays silent
    ~SoundMgr();
    SoundMgr(const SoundMgr&) = delete;
    SoundMgr& operator=(const SoundMgr&) = delete;

    // Music. name is a bundle file name; null fades the music out and forgets the file.
    void playBGM(const char* name, bool loop, float volume);
    void stopBGM(bool immediately);
    void setBGMVolume(float volume, bool immediately);
    void update(float dt);
    void loopBGM();

    // Effects.
    void setCacheSize(int n);
    void cacheSEAtIndex(int index, const char* name);
    void unCacheSEAtIndex(int index);
    void playSEByIndex(int index, float volume);
    static IAudioPlayer* searchFreePlayerNode(const std::vector<std::unique_ptr<IAudioPlayer>>& nodes);

    bool isAudioPlaying() const;
    bool isOtherBGMPlaying() const;
    void checkOtherAudioPlaying();
    bool startEngine();

    // Set-up steps, also run again after the media services were reset.
    void initAVAudioSession();
    void initAndCreateNodes();
    void createEngineAndAttachNodes();
    void makeEngineConnections();
    void setNodeDefaults();

    // Session and engine notices, run on the main thread.
    void handleInterruption(int type);
    void handleSilenceSecondaryAudioHint(int type);
    void handleMediaServicesReset();
    void handleEngineConfigurationChange();
    void handleShouldEnginePause();

    std::weak_ptr<AudioEngineDelegate> delegate() const { return _delegate; }
    void setDelegate(std::weak_ptr<AudioEngineDelegate> delegate) { _delegate = std::move(delegate); }

    // Runs what the audio thread, the decode worker and the session posted.
    void drainMainQueue();
    // Blocks until every effect asked for so far has been decoded (its result still
    // waits for drainMainQueue). For harness runs and tests.
    void waitForPendingDecodes();

    bool hasSEInSlot(int index) const;
    IAudioPlayer* bgmPlayer() const { return _bgmPlayer.get(); }
    const std::vector<std::unique_ptr<IAudioPlayer>>& channelsUI() const { return _channelsUI; }

    float bgmTargetVolume = 1.0f;
    float bgmSwitchTime = 0.0f;  // seconds left of a running fade-out
    float bgmCurrentVolume = 0.0f;
    uint8_t bgmLoopFlag = 1;
    uint8_t _isSessionInterrupted = 0;
    uint8_t _isConfigChangePending = 0;

private:
    class CSessionObserver;

    AudioCompletion bgmCompletion();
    void startCurrentFileFromBeginning();
    void beginFadeOut();

    std::shared_ptr<IAudioBackend> backend_;
    std::unique_ptr<IAudioEngine> _audioEngine;
    std::shared_ptr<IAudioFile> _currentBGMFile;
    std::vector<std::unique_ptr<IAudioPlayer>> _channelsUI;
    std::unique_ptr<IAudioPlayer> _bgmPlayer;
    std::vector<std::shared_ptr<const IAudioBuffer>> _seCache;  // null: an empty slot
    std::weak_ptr<AudioEngineDelegate> _delegate;

    // Bumped each time a buffer is scheduled on an effect node, so that the stop queued
    // by an earlier buffer's completion cannot cut off a later effect on that node.
    std::array<uint32_t, kEffectNodeCount> effectTickets_{};
    std::shared_ptr<CMainThreadQueue> mainQueue_ = std::make_shared<CMainThreadQueue>();
    std::unique_ptr<CSessionObserver> sessionObserver_;
    CEffectDecoder decoder_;  // last: joined before the rest goes
};
