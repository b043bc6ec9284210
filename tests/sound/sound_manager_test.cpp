/*
 * Drives the sound functions and their manager against a backend that records plays, decodes and
 * engine starts instead of making sound. Each test gets a new backend and a reset manager, then
 * changes options or raises backend notices and checks what was recorded. Notices and finished
 * decodes take effect only in UpdateSound, so a test must run a frame between raising one and
 * checking its result. The music fade lasts half a second, which is why many tests step in frames
 * of 0.25 s.
 */
#include "sound/sound_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "gamedata/player_profile.h"
#include "platform/null/audio.h"
#include "sound/sound_mgr.h"

namespace {

const std::string kBundle = LUMBREVALE_TEST_DATA_DIR "/sound";

// The size test comes first because the subtraction would wrap around for a string shorter than
// the tail.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class RecordingDelegate : public AudioEngineDelegate {
public:
    void engineWasInterrupted() override { ++interrupted; }
    void engineConfigurationHasChanged() override { ++changed; }
    void engineHasBeenPaused() override { ++paused; }
    int interrupted = 0, changed = 0, paused = 0;
};

// Wrappers and manager over the recording backend, with the fixture sounds as bundle.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("LUMBREVALE_BUNDLE")) savedBundle_ = old;
        setenv("LUMBREVALE_BUNDLE", kBundle.c_str(), 1);
        SetMusicOn(true);
        SetSoundOn(true);
        InstallBackend();
    }
    // Options, manager and environment are global to the process, so they are put back for
    // whichever test runs next. A variable that had no value before is removed rather than set to
    // an empty one.
    void TearDown() override {
        SetAudioBackend(nullptr);
        ResetSoundManager();
        SetMusicOn(true);
        SetSoundOn(true);
        if (savedBundle_.empty()) {
            unsetenv("LUMBREVALE_BUNDLE");
        } else {
            setenv("LUMBREVALE_BUNDLE", savedBundle_.c_str(), 1);
        }
    }
    // Ownership moves to the audio layer, and backend_ stays as a plain pointer for looking
    // inside. The failure flag is set before the move so that it already holds at the first engine
    // start. A test may call this again midway; players and plays fetched earlier then belong to
    // the previous setup.
    void InstallBackend(bool engineStartFails = false) {
        auto backend = std::make_unique<CNullAudioBackend>();
        backend->engineStartFails = engineStartFails;
        backend_ = backend.get();
        SetAudioBackend(std::move(backend));
        mgr_ = &ResetSoundManager();
    }
    // The decodes finish and the next frame stores what they made.
    void FinishDecodes() {
        mgr_->waitForPendingDecodes();
        // A frame of zero length delivers the results without moving any fade forward.
        UpdateSound(0.0f);
    }
    // Needs a backend: without one bgmPlayer() is null and the dereference is invalid, so the test
    // without a backend asks the manager directly.
    CNullAudioPlayer& Bgm() { return *dynamic_cast<CNullAudioPlayer*>(mgr_->bgmPlayer()); }
    CNullAudioPlayer& Effect(size_t i) { return *dynamic_cast<CNullAudioPlayer*>(mgr_->channelsUI()[i].get()); }
    // Counts starts, not current playback: a node that was stopped and started again counts twice,
    // until ClearPlays empties the list.
    size_t PlaysOn(int player) const {
        size_t n = 0;
        for (const SNullAudioPlay& p : backend_->GetPlays()) n += p.player == player ? 1 : 0;
        return n;
    }
    const SNullAudioPlay& LastPlay() const { return backend_->GetPlays().back(); }

    CNullAudioBackend* backend_ = nullptr;
    SoundMgr* mgr_ = nullptr;
    std::string savedBundle_;
};

TEST_F(SoundTest, EffectIndexVolumeAndSoundOption) {
    StartSound();
    FinishDecodes();
    // Starting the sound also recorded the music, which would otherwise be among the plays.
    backend_->ClearPlays();
    struct Case {
        uint32_t index;
        bool soundOn;
        const char* file;  // null: nothing plays
    };
    // The cache holds slots 0 to 4, so 5 is the first index past the end, and 0xFFFFFFFF would be
    // -1 if read as signed. The last row repeats a valid index with the option off.
    const Case cases[] = {
        {4, true, "Sounds/click.wav"}, {0, true, "Sounds/get00.wav"}, {3, true, "Sounds/get03.wav"}, {5, true, nullptr},
        {0xFFFFFFFFu, true, nullptr},  {4, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        SetSoundOn(c.soundOn);
        const size_t before = backend_->GetPlays().size();
        PlaySoundEffect(c.index, 1.0f);
        if (!c.file) {
            EXPECT_EQ(backend_->GetPlays().size(), before);
            continue;
        }
        ASSERT_EQ(backend_->GetPlays().size(), before + 1);
        EXPECT_TRUE(EndsWith(LastPlay().source, c.file)) << LastPlay().source;
        // An effect asked for at 1.0 reaches the player at a quarter of that.
        EXPECT_FLOAT_EQ(LastPlay().volume, 0.25f);
    }
}

// Eight nodes play effects. With all of them busy the ninth request is dropped; it neither waits
// nor cuts off a running one.
TEST_F(SoundTest, NinthEffectIsDroppedAndAFinishedNodeIsReused) {
    StartSound();
    FinishDecodes();
    backend_->ClearPlays();
    for (int i = 0; i < 9; ++i) PlaySoundEffect(4, 1.0f);
    ASSERT_EQ(backend_->GetPlays().size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_TRUE(Effect(i).IsPlaying());

    // The end notice arrives on another thread and only takes effect in the next frame.
    ASSERT_TRUE(Effect(2).FinishFirstScheduled());
    EXPECT_TRUE(Effect(2).IsPlaying());
    UpdateSound(0.016f);
    EXPECT_FALSE(Effect(2).IsPlaying());
    PlaySoundEffect(1, 1.0f);
    // Node 2 is the only idle one, so the new effect must land there.
    EXPECT_EQ(LastPlay().player, Effect(2).GetId());
}

TEST_F(SoundTest, EffectBeforeItsDecodeFinishedIsSilent) {
    // Holding must come before StartSound, which is what requests the decodes.
    backend_->HoldDecodes();
    StartSound();
    PlaySoundEffect(4, 1.0f);
    UpdateSound(0.016f);
    PlaySoundEffect(4, 1.0f);
    const size_t musicOnly = backend_->GetPlays().size();
    EXPECT_EQ(musicOnly, 1u);
    backend_->ReleaseDecodes();
    FinishDecodes();
    PlaySoundEffect(4, 1.0f);
    // Exactly one more play shows that the two early requests were dropped and not queued until
    // the decode was ready.
    EXPECT_EQ(backend_->GetPlays().size(), musicOnly + 1);
}

TEST_F(SoundTest, SoundOffCachesNothingAndSwitchingOnCachesOnce) {
    SetSoundOn(false);
    StartSound();
    FinishDecodes();
    EXPECT_EQ(backend_->GetDecodeCount(), 0);

    SetSoundOn(true);
    ApplySoundSettings();
    FinishDecodes();
    EXPECT_EQ(backend_->GetDecodeCount(), 5);
    // Effects stay cached while the option is off, so switching it off and on again leaves the
    // count at 5.
    ApplySoundSettings();
    SetSoundOn(false);
    ApplySoundSettings();
    SetSoundOn(true);
    ApplySoundSettings();
    FinishDecodes();
    EXPECT_EQ(backend_->GetDecodeCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(mgr_->hasSEInSlot(i)) << i;

    // Release empties the cache; the next start decodes again.
    UncacheSoundEffects();
    EXPECT_FALSE(mgr_->hasSEInSlot(4));
    StartSound();
    FinishDecodes();
    // Five decodes from the first caching plus five after the release.
    EXPECT_EQ(backend_->GetDecodeCount(), 10);
}

// Works on the manager directly and never starts the music, so the play list must still be empty
// at the end. That one check covers the empty slot, both bad indexes and the dropped decode.
TEST_F(SoundTest, MissingEffectFileAndStaleDecodeLeaveSlotsEmpty) {
    mgr_->setCacheSize(5);
    mgr_->cacheSEAtIndex(0, "Sounds/missing.wav");
    FinishDecodes();
    EXPECT_FALSE(mgr_->hasSEInSlot(0));
    mgr_->playSEByIndex(0, 1.0f);
    mgr_->playSEByIndex(-1, 1.0f);
    mgr_->playSEByIndex(7, 1.0f);

    // A decode that lands after the cache shrank is dropped, not written past its end.
    backend_->HoldDecodes();
    mgr_->cacheSEAtIndex(4, "Sounds/click.wav");
    // Slot 4 was valid when its decode was requested; with two slots only 0 and 1 remain when the
    // result arrives.
    mgr_->setCacheSize(2);
    backend_->ReleaseDecodes();
    FinishDecodes();
    EXPECT_FALSE(mgr_->hasSEInSlot(4));
    EXPECT_TRUE(backend_->GetPlays().empty());
}

TEST_F(SoundTest, MusicOffFadesLinearlyThenStopsAndOnRestartsAtFullVolume) {
    StartSound();
    ASSERT_TRUE(Bgm().IsPlaying());
    EXPECT_FLOAT_EQ(Bgm().GetVolume(), 1.0f);
    EXPECT_TRUE(EndsWith(LastPlay().source, "Sounds/bgm.mp3"));

    SetMusicOn(false);
    ApplySoundSettings();
    UpdateSound(0.25f);
    // Half of the 0.5 s fade has passed, so half the volume is left; the next equal step reaches
    // zero and stops the node.
    EXPECT_FLOAT_EQ(Bgm().GetVolume(), 0.5f);
    EXPECT_TRUE(Bgm().IsPlaying());
    UpdateSound(0.25f);
    EXPECT_FALSE(Bgm().IsPlaying());
    UpdateSound(0.25f);  // the loop notice of the stop finds no file
    EXPECT_FALSE(Bgm().IsPlaying());

    SetMusicOn(true);
    ApplySoundSettings();
    EXPECT_TRUE(Bgm().IsPlaying());
    // One start from StartSound and one from switching the music back on.
    EXPECT_EQ(PlaysOn(Bgm().GetId()), 2u);
    EXPECT_FLOAT_EQ(LastPlay().volume, 1.0f);
    ApplySoundSettings();  // already playing: no restart
    UpdateSound(0.25f);
    EXPECT_EQ(PlaysOn(Bgm().GetId()), 2u);
}

TEST_F(SoundTest, ResumeWhilePlayingFadesOutAndRestartsFromTheBeginning) {
    StartSound();
    ResumeMusic();
    UpdateSound(0.25f);
    EXPECT_FLOAT_EQ(Bgm().GetVolume(), 0.5f);
    EXPECT_EQ(PlaysOn(Bgm().GetId()), 1u);
    UpdateSound(0.25f);
    EXPECT_EQ(PlaysOn(Bgm().GetId()), 2u);
    EXPECT_FLOAT_EQ(LastPlay().volume, 1.0f);
    EXPECT_TRUE(EndsWith(LastPlay().source, "Sounds/bgm.mp3"));
    EXPECT_FLOAT_EQ(Bgm().GetVolume(), 1.0f);
}

TEST_F(SoundTest, ReturningAfterAnImmediateStopRestartsTheMusic) {
    // Back after the armed fade ran out: the music starts once, at full volume. Back
    // sooner: the rest of the fade takes the new music down, then it starts again.
    struct Case {
        float away;             // seconds of frames between stop and return
        float volumeAfterStep;  // after one 0.25 s frame back
        size_t startsAtEnd;     // starts of the music node, the first one included
    };
    // With 0.6 s away the 0.5 s fade is over, leaving the first start and the return. With 0.1 s
    // away, one more 0.25 s frame brings the fade to 0.35 s, so the volume is (0.5 - 0.35) / 0.5 =
    // 0.3; the following frame ends it and causes the third start.
    const Case cases[] = {{0.6f, 1.0f, 2}, {0.1f, 0.3f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        InstallBackend();
        StartSound();
        StopMusic(1);
        EXPECT_FALSE(Bgm().IsPlaying());
        // The small margin keeps rounding in the repeated sum from adding a frame: 0.6 gives six
        // frames, 0.1 gives one.
        for (float t = 0.0f; t < c.away - 1e-4f; t += 0.1f) UpdateSound(0.1f);
        ResumeMusic();
        EXPECT_TRUE(Bgm().IsPlaying());
        EXPECT_FLOAT_EQ(LastPlay().volume, 1.0f);
        UpdateSound(0.25f);
        EXPECT_NEAR(Bgm().GetVolume(), c.volumeAfterStep, 1e-5f);
        UpdateSound(0.25f);
        UpdateSound(0.25f);
        EXPECT_EQ(PlaysOn(Bgm().GetId()), c.startsAtEnd);
        EXPECT_FLOAT_EQ(Bgm().GetVolume(), 1.0f);
        EXPECT_TRUE(Bgm().IsPlaying());
    }
}

// Looping works by keeping files queued on the node. A finished one leaves the queue one short
// until the next frame tops it up, and after a stop the frame must not refill it.
TEST_F(SoundTest, MusicLoopsOnTheMainThreadUntilStopped) {
    StartSound();
    UpdateSound(0.016f);
    const size_t queued = Bgm().GetScheduledCount();
    ASSERT_GE(queued, 1u);
    ASSERT_TRUE(Bgm().FinishFirstScheduled());
    EXPECT_EQ(Bgm().GetScheduledCount(), queued - 1);  // nothing touched off the main thread
    UpdateSound(0.016f);
    EXPECT_EQ(Bgm().GetScheduledCount(), queued);
    EXPECT_TRUE(Bgm().IsPlaying());

    StopMusic(1);
    UpdateSound(0.016f);
    EXPECT_EQ(Bgm().GetScheduledCount(), 0u);
    EXPECT_FALSE(Bgm().IsPlaying());
}

TEST_F(SoundTest, VolumeStepsHalfWayAtQuarterSecondAndSnapsWhenClose) {
    StartSound();
    mgr_->setBGMVolume(0.5f, false);
    mgr_->update(0.25f);
    // Half of the way from 1.0 to 0.5 is 0.75.
    EXPECT_FLOAT_EQ(Bgm().GetVolume(), 0.75f);
    mgr_->setBGMVolume(0.745f, false);
    mgr_->update(0.016f);
    // The gap is only 0.005, so even a short frame lands on the target exactly instead of creeping
    // towards it.
    EXPECT_FLOAT_EQ(Bgm().GetVolume(), 0.745f);
    mgr_->setBGMVolume(3.0f, true);
    // A volume above the range is held at 1.0.
    EXPECT_FLOAT_EQ(mgr_->bgmTargetVolume, 1.0f);
}

TEST_F(SoundTest, SilenceHintHoldsTheMusicBackUntilItEnds) {
    backend_->silenceSecondaryAudio = true;
    StartSound();
    EXPECT_FALSE(Bgm().IsPlaying());
    backend_->silenceSecondaryAudio = false;
    // Hint 0 ends the silence and lets the music start; hint 1, raised below, begins it and stops
    // the music.
    backend_->RaiseSilenceSecondaryAudioHint(0);
    EXPECT_FALSE(Bgm().IsPlaying());  // handled on the main thread
    UpdateSound(0.016f);
    EXPECT_TRUE(Bgm().IsPlaying());
    EXPECT_FLOAT_EQ(LastPlay().volume, 1.0f);
    backend_->RaiseSilenceSecondaryAudioHint(1);
    UpdateSound(0.016f);
    EXPECT_FALSE(Bgm().IsPlaying());
}

TEST_F(SoundTest, EngineThatWillNotStartIsSilentAndTriedAgain) {
    InstallBackend(true);
    StartSound();
    FinishDecodes();
    PlaySoundEffect(4, 1.0f);
    UpdateSound(0.25f);
    EXPECT_TRUE(backend_->GetPlays().empty());
    // Read after the failed attempts, so the comparison below proves that resuming tries the
    // engine again.
    const int tries = backend_->GetEngineStarts();
    backend_->engineStartFails = false;
    ResumeMusic();
    EXPECT_GT(backend_->GetEngineStarts(), tries);
    EXPECT_TRUE(Bgm().IsPlaying());
}

TEST_F(SoundTest, NoBackendInstalledEverythingIsSilent) {
    SetAudioBackend(nullptr);
    // Only mgr_ is renewed here, so the checks go through it and leave backend_ alone.
    mgr_ = &ResetSoundManager();
    EXPECT_EQ(StartSound(), 1);
    PlaySoundEffect(4, 1.0f);
    ResumeMusic();
    ApplySoundSettings();
    UpdateSound(0.25f);
    StopMusic(0);
    UpdateSound(0.25f);
    UncacheSoundEffects();
    EXPECT_EQ(mgr_->bgmPlayer(), nullptr);
    EXPECT_FALSE(mgr_->isAudioPlaying());
}

// Both interruption notices are handled in one frame, which stops node 0 and leaves its stop
// notice queued. The node is then reused before that notice arrives, and the notice must not end
// the new effect.
TEST_F(SoundTest, StaleStopOfAnEffectNodeSparesTheNextEffect) {
    StartSound();
    FinishDecodes();
    PlaySoundEffect(4, 1.0f);
    ASSERT_TRUE(Effect(0).IsPlaying());
    backend_->RaiseInterruption(1);
    backend_->RaiseInterruption(0);
    UpdateSound(0.016f);  // stops every node; their stop notices wait for the next frame
    EXPECT_FALSE(Effect(0).IsPlaying());
    EXPECT_FALSE(Bgm().IsPlaying());
    PlaySoundEffect(0, 1.0f);
    ASSERT_TRUE(Effect(0).IsPlaying());
    UpdateSound(0.016f);
    EXPECT_TRUE(Effect(0).IsPlaying());
}

TEST_F(SoundTest, SessionNotices) {
    auto delegate = std::make_shared<RecordingDelegate>();
    mgr_->setDelegate(delegate);
    StartSound();
    FinishDecodes();

    // Interrupted: a configuration change waits; a failed reactivation keeps it waiting.
    backend_->RaiseInterruption(1);
    backend_->RaiseEngineConfigurationChange();
    UpdateSound(0.016f);
    EXPECT_EQ(delegate->interrupted, 1);
    EXPECT_EQ(delegate->changed, 1);
    EXPECT_EQ(mgr_->_isConfigChangePending, 1);
    // With activation failing, the end notice cannot finish the interruption, so the session still
    // counts as interrupted until a later end notice succeeds.
    backend_->activateFails = true;
    backend_->RaiseInterruption(0);
    UpdateSound(0.016f);
    EXPECT_EQ(mgr_->_isSessionInterrupted, 1);
    backend_->activateFails = false;
    backend_->RaiseInterruption(0);
    backend_->RaiseInterruption(7);  // unknown type: ignored
    UpdateSound(0.016f);
    EXPECT_EQ(mgr_->_isSessionInterrupted, 0);
    EXPECT_EQ(mgr_->_isConfigChangePending, 0);
    EXPECT_FALSE(Bgm().IsPlaying());  // the music waits for the next resume

    // Pausing the engine only when idle.
    ResumeMusic();
    mgr_->handleShouldEnginePause();
    EXPECT_EQ(delegate->paused, 0);
    StopMusic(1);
    // The stop needs a frame to be processed before the engine counts as idle.
    UpdateSound(0.016f);
    mgr_->handleShouldEnginePause();
    EXPECT_EQ(delegate->paused, 1);

    // A media reset replaces the nodes and keeps the decoded effects.
    const int oldBgm = Bgm().GetId();
    backend_->RaiseMediaServicesReset();
    UpdateSound(0.016f);
    // The configuration change gave one notice and the reset the second; ending the interruption
    // added none.
    EXPECT_EQ(delegate->changed, 2);
    EXPECT_NE(Bgm().GetId(), oldBgm);
    backend_->ClearPlays();
    PlaySoundEffect(4, 1.0f);
    EXPECT_EQ(backend_->GetPlays().size(), 1u);
    // Still the five decodes from the start, so the effect just played came from the kept cache.
    EXPECT_EQ(backend_->GetDecodeCount(), 5);
}

}  // namespace
