// The audio backend on SDL2_mixer. Effect nodes own one mixer channel each and play
// decoded chunks; a node that plays files streams them through the mixer's one music
// stream. The mixer's finished callbacks run on its audio thread with the audio lock
// held: they only take this file's mutex, and no Mix_* call is made while that mutex is
// held, so the two locks are always taken in the same order.
#include "platform/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <utility>

namespace {

constexpr int kOutputRate = 44100;  // frames per second
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;  // device buffer; about 23 ms of latency
constexpr int kMixerChannels = 16;  // more than the nodes any engine attaches

class CSdlAudioPlayer;

struct SMixerState {
    std::mutex mutex;               // guards the fields below and every player's schedule
    std::atomic<bool> open{false};  // also read by the decode worker
    CSdlAudioPlayer* channelOwner[kMixerChannels] = {};
    CSdlAudioPlayer* musicOwner = nullptr;
};
SMixerState gMixer;

int ToMixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * static_cast<float>(MIX_MAX_VOLUME) + 0.5f);
}

SAudioFormat MixerFormat() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return {kOutputRate, kOutputChannels};
    return {static_cast<uint32_t>(rate), static_cast<uint32_t>(channels)};
}

class CSdlAudioFile : public IAudioFile {
public:
    explicit CSdlAudioFile(std::string path) : path_(std::move(path)) {}
    ~CSdlAudioFile() override {
        if (music_) Mix_FreeMusic(music_);
    }
    SAudioFormat GetProcessingFormat() const override { return MixerFormat(); }
    // Loaded on first play: the mixer decodes for the device, which must be open.
    Mix_Music* GetMusic() {
        if (!music_) music_ = Mix_LoadMUS(path_.c_str());
        return music_;
    }

private:
    std::string path_;
    Mix_Music* music_ = nullptr;
};

class CSdlAudioBuffer : public IAudioBuffer {
public:
    CSdlAudioBuffer(Mix_Chunk* chunk, SAudioFormat format) : chunk_(chunk), format_(format) {}
    ~CSdlAudioBuffer() override { Mix_FreeChunk(chunk_); }
    SAudioFormat GetFormat() const override { return format_; }
    uint32_t GetFrameLength() const override {
        const uint32_t frameBytes = 2u * std::max(format_.channels, 1u);  // 16-bit samples
        return chunk_->alen / frameBytes;
    }
    Mix_Chunk* GetChunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
    SAudioFormat format_;
};

class CSdlAudioPlayer : public IAudioPlayer {
public:
    ~CSdlAudioPlayer() override {
        std::deque<SItem> dropped;
        bool ownsMusic = false;
        {
            std::lock_guard<std::mutex> lock(gMixer.mutex);
            dropped.swap(items_);
            ownsMusic = gMixer.musicOwner == this;
        }
        if (ownsMusic) Mix_HaltMusic();
        if (channel_ >= 0 && gMixer.open) Mix_HaltChannel(channel_);
        std::lock_guard<std::mutex> lock(gMixer.mutex);
        if (gMixer.musicOwner == this) gMixer.musicOwner = nullptr;
        if (channel_ >= 0 && gMixer.channelOwner[channel_] == this) gMixer.channelOwner[channel_] = nullptr;
        // What was scheduled goes without its completions: nobody is left to notify.
    }

    float GetVolume() const override { return volume_; }
    void SetVolume(float volume) override {
        volume_ = volume;
        ApplyVolume();
    }
    bool IsPlaying() const override { return playing_; }
    void Play() override {
        playing_ = true;
        StartFrontIfIdle();
    }
    void Stop() override {
        playing_ = false;
        bool started = false;
        bool ownsMusic = false;
        std::deque<SItem> dropped;
        {
            std::lock_guard<std::mutex> lock(gMixer.mutex);
            started = !items_.empty() && items_.front().started;
            dropped.swap(items_);
            ownsMusic = gMixer.musicOwner == this;
        }
        if (started) HaltOutput(ownsMusic);
        for (SItem& item : dropped) item.completion();
    }
    SAudioFormat GetOutputFormat() const override { return MixerFormat(); }

    void ScheduleFile(std::shared_ptr<IAudioFile> file, AudioCompletion completion) override {
        auto sdlFile = std::dynamic_pointer_cast<CSdlAudioFile>(file);
        {
            std::lock_guard<std::mutex> lock(gMixer.mutex);
            items_.push_back(SItem{std::move(sdlFile), nullptr, std::move(completion), false});
        }
        if (playing_) StartFrontIfIdle();
    }

    void ScheduleBuffer(std::shared_ptr<const IAudioBuffer> buffer, AudioCompletion completion) override {
        auto sdlBuffer = std::dynamic_pointer_cast<const CSdlAudioBuffer>(buffer);
        bool started = false;
        bool ownsMusic = false;
        std::deque<SItem> replaced;
        {
            std::lock_guard<std::mutex> lock(gMixer.mutex);
            started = !items_.empty() && items_.front().started;
            replaced.swap(items_);
            items_.push_back(SItem{nullptr, std::move(sdlBuffer), std::move(completion), false});
            ownsMusic = gMixer.musicOwner == this;
        }
        if (started) HaltOutput(ownsMusic);
        for (SItem& item : replaced) item.completion();
        if (playing_) StartFrontIfIdle();
    }

    void AttachToChannel(int channel) {
        std::lock_guard<std::mutex> lock(gMixer.mutex);
        if (channel_ >= 0 && gMixer.channelOwner[channel_] == this) gMixer.channelOwner[channel_] = nullptr;
        channel_ = channel;
        gMixer.channelOwner[channel_] = this;
    }

    // Audio thread, mixer lock held: the started item played to its end or was halted.
    void OnOutputFinished(bool music) {
        AudioCompletion completion;
        {
            std::lock_guard<std::mutex> lock(gMixer.mutex);
            if (items_.empty() || !items_.front().started) return;
            if ((items_.front().file != nullptr) != music) return;
            completion = std::move(items_.front().completion);
            items_.pop_front();
        }
        completion();
    }

private:
    struct SItem {
        std::shared_ptr<CSdlAudioFile> file;
        std::shared_ptr<const CSdlAudioBuffer> buffer;
        AudioCompletion completion;
        bool started;
    };

    void HaltOutput(bool ownsMusic) {
        if (!gMixer.open) return;
        if (ownsMusic) Mix_HaltMusic();
        if (channel_ >= 0) Mix_HaltChannel(channel_);
    }

    void ApplyVolume() {
        if (!gMixer.open) return;
        bool ownsMusic = false;
        {
            std::lock_guard<std::mutex> lock(gMixer.mutex);
            ownsMusic = gMixer.musicOwner == this;
        }
        if (ownsMusic) Mix_VolumeMusic(ToMixVolume(volume_));
        if (channel_ >= 0) Mix_Volume(channel_, ToMixVolume(volume_));
    }

    // Starts the first scheduled item unless it already plays. An item that cannot play
    // (no device, an unreadable file) counts as played to its end.
    void StartFrontIfIdle() {
        for (;;) {
            std::shared_ptr<CSdlAudioFile> file;
            std::shared_ptr<const CSdlAudioBuffer> buffer;
            {
                std::lock_guard<std::mutex> lock(gMixer.mutex);
                if (items_.empty() || items_.front().started) return;
                file = items_.front().file;
                buffer = items_.front().buffer;
            }
            bool ok = false;
            if (gMixer.open && file && file->GetMusic()) {
                Mix_HaltMusic();  // the one music stream; its callback finds nothing started
                {
                    std::lock_guard<std::mutex> lock(gMixer.mutex);
                    gMixer.musicOwner = this;
                    items_.front().started = true;
                }
                Mix_VolumeMusic(ToMixVolume(volume_));
                ok = Mix_PlayMusic(file->GetMusic(), 1) == 0;
            } else if (gMixer.open && buffer && channel_ >= 0) {
                {
                    std::lock_guard<std::mutex> lock(gMixer.mutex);
                    items_.front().started = true;
                }
                Mix_Volume(channel_, ToMixVolume(volume_));
                ok = Mix_PlayChannel(channel_, buffer->GetChunk(), 0) == channel_;
            }
            if (ok) return;
            AudioCompletion completion;
            {
                std::lock_guard<std::mutex> lock(gMixer.mutex);
                if (items_.empty()) return;
                completion = std::move(items_.front().completion);
                items_.pop_front();
            }
            completion();
        }
    }

    int channel_ = -1;
    float volume_ = 1.0f;
    bool playing_ = false;     // main thread only
    std::deque<SItem> items_;  // guarded by gMixer.mutex
};

void SDLCALL OnChannelFinished(int channel) {
    if (channel < 0 || channel >= kMixerChannels) return;
    CSdlAudioPlayer* owner = nullptr;
    {
        std::lock_guard<std::mutex> lock(gMixer.mutex);
        owner = gMixer.channelOwner[channel];
    }
    // A player halts its channel before it unregisters and goes; the halt waits for the
    // audio lock this callback runs under, so the owner is still alive here.
    if (owner) owner->OnOutputFinished(false);
}

void SDLCALL OnMusicFinished() {
    CSdlAudioPlayer* owner = nullptr;
    {
        std::lock_guard<std::mutex> lock(gMixer.mutex);
        owner = gMixer.musicOwner;
    }
    if (owner) owner->OnOutputFinished(true);
}

class CSdlAudioEngine : public IAudioEngine {
public:
    ~CSdlAudioEngine() override {
        if (!ownsDevice_) return;
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gMixer.open = false;
    }

    void Attach(IAudioPlayer* player) override {
        auto* sdlPlayer = dynamic_cast<CSdlAudioPlayer*>(player);
        if (!sdlPlayer || nextChannel_ >= kMixerChannels) return;
        sdlPlayer->AttachToChannel(nextChannel_++);
    }
    // The mixer converts every chunk to the device format when it decodes.
    void Connect(IAudioPlayer*, const SAudioFormat&) override {}
    bool IsRunning() const override { return running_; }

    bool Start() override {
        if (running_) return true;
        if (paused_) {
            Mix_Resume(-1);
            Mix_ResumeMusic();
            paused_ = false;
            running_ = true;
            return true;
        }
        if (gMixer.open) return false;  // another engine holds the device
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_Init(MIX_INIT_MP3);
        Mix_AllocateChannels(kMixerChannels);
        Mix_ChannelFinished(OnChannelFinished);
        Mix_HookMusicFinished(OnMusicFinished);
        gMixer.open = true;
        ownsDevice_ = true;
        running_ = true;
        return true;
    }

    void Pause() override {
        if (!running_) return;
        Mix_Pause(-1);
        Mix_PauseMusic();
        running_ = false;
        paused_ = true;
    }

    void Reset() override {
        if (!ownsDevice_) return;
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }

private:
    int nextChannel_ = 0;
    bool ownsDevice_ = false;
    bool running_ = false;
    bool paused_ = false;
};

class CSdlAudioBackend : public IAudioBackend {
public:
    std::unique_ptr<IAudioEngine> CreateEngine() override { return std::make_unique<CSdlAudioEngine>(); }
    std::unique_ptr<IAudioPlayer> CreatePlayer() override { return std::make_unique<CSdlAudioPlayer>(); }

    std::shared_ptr<IAudioFile> OpenFile(const std::string& path) override {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return nullptr;
        std::fclose(f);
        return std::make_shared<CSdlAudioFile>(path);
    }

    std::shared_ptr<const IAudioBuffer> DecodeFile(const std::string& path) override {
        if (!gMixer.open) return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) return nullptr;
        return std::make_shared<CSdlAudioBuffer>(chunk, MixerFormat());
    }

    // A desktop has no audio session: nothing to set, and no notices ever arrive.
    bool SetAmbientCategory() override { return true; }
    bool ActivateSession() override { return true; }
    bool ShouldSilenceSecondaryAudio() const override { return false; }
    void SetSessionObserver(IAudioSessionObserver*) override {}
};

}  // namespace

std::unique_ptr<IAudioBackend> CreateSdlAudioBackend() { return std::make_unique<CSdlAudioBackend>(); }
