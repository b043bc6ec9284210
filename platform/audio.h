// The platform audio engine the sound manager plays through: an engine with a main
// mixer, player nodes that play scheduled files and decoded buffers, and the session
// notices of the system's audio policy. The app installs a backend at start; with none
// installed every request is silent and nothing fails.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SAudioFormat {
    uint32_t sampleRate = 0;  // frames per second
    uint32_t channels = 0;
};

// An audio file opened for streaming (the music).
class IAudioFile {
public:
    virtual ~IAudioFile() = default;
    virtual SAudioFormat GetProcessingFormat() const = 0;
};

// A whole file decoded into memory (an effect). Immutable once made, so it may be
// shared between threads.
class IAudioBuffer {
public:
    virtual ~IAudioBuffer() = default;
    virtual SAudioFormat GetFormat() const = 0;
    virtual uint32_t GetFrameLength() const = 0;
};

// Runs once for every scheduled file or buffer: when it has played to its end, when it
// was replaced, or when the player was stopped. It may run on the audio thread.
using AudioCompletion = std::function<void()>;

// A player node. All calls on the main thread. A node is playing from Play() until
// Stop(), whether or not anything is left scheduled on it.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;
    virtual float GetVolume() const = 0;  // 0..1
    virtual void SetVolume(float volume) = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Play() = 0;
    // Stops at once and drops everything scheduled, running each completion.
    virtual void Stop() = 0;
    virtual SAudioFormat GetOutputFormat() const = 0;
    // Appends the whole file after whatever is scheduled.
    virtual void ScheduleFile(std::shared_ptr<IAudioFile> file, AudioCompletion completion) = 0;
    // Replaces whatever is scheduled with the buffer.
    virtual void ScheduleBuffer(std::shared_ptr<const IAudioBuffer> buffer, AudioCompletion completion) = 0;
};

// Nodes are attached to an engine and connected to its main mixer before they play.
class IAudioEngine {
public:
    virtual ~IAudioEngine() = default;
    virtual void Attach(IAudioPlayer* player) = 0;
    virtual void Connect(IAudioPlayer* player, const SAudioFormat& format) = 0;
    virtual bool IsRunning() const = 0;
    virtual bool Start() = 0;  // false when no output device could be opened
    virtual void Pause() = 0;
    virtual void Reset() = 0;
};

// Notices of the system audio policy. A desktop never sends them; a backend may call
// these on any thread.
class IAudioSessionObserver {
public:
    virtual ~IAudioSessionObserver() = default;
    virtual void OnInterruption(int type) = 0;               // 1 began, 0 ended
    virtual void OnSilenceSecondaryAudioHint(int type) = 0;  // 1 begin, 0 end
    virtual void OnMediaServicesReset() = 0;
    virtual void OnEngineConfigurationChange() = 0;
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual std::unique_ptr<IAudioEngine> CreateEngine() = 0;
    virtual std::unique_ptr<IAudioPlayer> CreatePlayer() = 0;
    // Null when the file cannot be opened.
    virtual std::shared_ptr<IAudioFile> OpenFile(const std::string& path) = 0;
    // Opens and reads the whole file; null when it cannot be opened or read. Safe to
    // call from a worker thread.
    virtual std::shared_ptr<const IAudioBuffer> DecodeFile(const std::string& path) = 0;

    // The session: mix with other audio and follow the system's mute.
    virtual bool SetAmbientCategory() = 0;
    virtual bool ActivateSession() = 0;
    virtual bool ShouldSilenceSecondaryAudio() const = 0;
    // One observer at a time; null removes it.
    virtual void SetSessionObserver(IAudioSessionObserver* observer) = 0;
};

// The installed backend, shared so that work in flight on other threads keeps it alive.
void SetAudioBackend(std::unique_ptr<IAudioBackend> backend);
std::shared_ptr<IAudioBackend> GetAudioBackend();
