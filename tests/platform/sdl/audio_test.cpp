#include "platform/sdl/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "gamedata/player_profile.h"
#include "sound/sound_manager.h"
#include "sound/sound_mgr.h"

namespace {

constexpr int kFrameMs = 20;
constexpr size_t kBytesPerFrame = 4;  // 16-bit stereo, as the backend opens the device
constexpr size_t kRate = 44100;

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (hadOld_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

// Frames of the game for about the given time, each draining the audio thread's notices.
void RunFrames(int ms) {
    for (int t = 0; t < ms; t += kFrameMs) {
        UpdateSound(kFrameMs * 0.001f);
        std::this_thread::sleep_for(std::chrono::milliseconds(kFrameMs));
    }
}

// Largest sample magnitude in [from, to) seconds of a raw 16-bit stereo recording.
int PeakBetween(const std::vector<int16_t>& samples, double from, double to) {
    int peak = 0;
    const size_t begin = static_cast<size_t>(from * kRate) * 2, end = static_cast<size_t>(to * kRate) * 2;
    for (size_t i = begin; i < end && i < samples.size(); ++i) peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetMusicOn(true);
        SetSoundOn(true);
    }
    void TearDown() override {
        SetAudioBackend(nullptr);
        ResetSoundManager();  // closes the device
    }
    SoundMgr& Install() {
        SetAudioBackend(CreateSdlAudioBackend());
        return ResetSoundManager();
    }
    ScopedEnv bundle_{"LUMBREVALE_BUNDLE", LUMBREVALE_TEST_DATA_DIR "/sound"};
};

TEST_F(SdlAudioTest, MusicLoopsAndEffectsEndOnTheDiskDriver) {
    // One file per process: test runs of other builds may run at the same time.
    const std::string out = ::testing::TempDir() + "lumbrevale_audio_test_" + std::to_string(getpid()) + ".raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", out);
    SoundMgr& mgr = Install();
    StartSound();
    mgr.waitForPendingDecodes();
    RunFrames(200);
    ASSERT_TRUE(mgr.hasSEInSlot(4));
    PlaySoundEffect(4, 1.0f);
    ASSERT_TRUE(mgr.channelsUI()[0]->IsPlaying());
    RunFrames(1400);  // past the end of the one-second music file
    // The click ended on the audio thread and its node was stopped on this one.
    EXPECT_FALSE(mgr.channelsUI()[0]->IsPlaying());
    EXPECT_TRUE(mgr.bgmPlayer()->IsPlaying());
    TearDown();

    std::ifstream in(out, std::ios::binary);
    ASSERT_TRUE(in);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), kRate * kBytesPerFrame);  // more than a second written
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    EXPECT_GT(PeakBetween(samples, 0.0, 0.5), 2000);
    // Still sounding after the file's first pass: it was scheduled again. The restart
    // waits for a frame, and a loaded machine stretches frames, so look at all of the
    // rest of the recording rather than a fixed window.
    const double seconds = static_cast<double>(samples.size()) / (2.0 * kRate);
    EXPECT_GT(PeakBetween(samples, 1.15, seconds), 2000);
    std::remove(out.c_str());
}

TEST_F(SdlAudioTest, DummyDriverPlaysAndStopsWithoutOutput) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SoundMgr& mgr = Install();
    StartSound();
    mgr.waitForPendingDecodes();
    RunFrames(40);
    for (uint32_t i = 0; i < 9; ++i) PlaySoundEffect(i % 5, 1.0f);
    EXPECT_TRUE(mgr.isAudioPlaying());
    SetMusicOn(false);
    ApplySoundSettings();
    RunFrames(600);
    EXPECT_FALSE(mgr.bgmPlayer()->IsPlaying());
    ResumeMusic();  // music off: stays silent
    StopMusic(1);
    UncacheSoundEffects();
    RunFrames(40);
    EXPECT_FALSE(mgr.bgmPlayer()->IsPlaying());
}

TEST_F(SdlAudioTest, NoDeviceIsSilentAndNothingFails) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    SoundMgr& mgr = Install();
    EXPECT_EQ(StartSound(), 1);
    mgr.waitForPendingDecodes();
    RunFrames(40);
    PlaySoundEffect(4, 1.0f);
    ResumeMusic();
    RunFrames(40);
    EXPECT_FALSE(mgr.isAudioPlaying());
}

}  // namespace
