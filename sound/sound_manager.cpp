/*
 * These free functions apply the player's music and sound settings before passing requests to one
 * SoundMgr. Two flags remember what was already requested, so that ApplySoundSettings can follow a
 * settings change without starting music or caching effects twice. UpdateSound drains the
 * manager's main queue and advances it by the elapsed time.
 */
#include "sound/sound_manager.h"

#include <memory>

#include "gamedata/player_profile.h"
#include "sound/sound_mgr.h"

namespace {
constexpr const char* kMusicFile = "Sounds/bgm.mp3";
constexpr const char* kEffectFiles[kSoundEffectCount] = {"Sounds/get00.wav", "Sounds/get01.wav", "Sounds/get02.wav",
                                                         "Sounds/get03.wav", "Sounds/click.wav"};
constexpr float kEffectVolumeScale = 0.25f;  // effects sit well under the music

struct SSoundWrapperState {
    uint8_t bgmPlaying = 0;     // a wrapper started the music and none stopped it since
    uint8_t effectsCached = 0;  // the five effects were handed to the cache
};
SSoundWrapperState gState;

// The manager lives for the whole process; ResetSoundManager swaps in a new one for tests.
std::unique_ptr<SoundMgr> gReplacement;

// Look the manager up through this for each use, since a reset replaces the object behind it.
SoundMgr& Manager() { return gReplacement ? *gReplacement : SoundMgr::sharedInstance(); }

void StartMusic() {
    Manager().playBGM(kMusicFile, true, 1.0f);
    gState.bgmPlaying = 1;
}

void CacheEffects() {
    gState.effectsCached = 1;
    for (uint32_t i = 0; i < kSoundEffectCount; ++i) Manager().cacheSEAtIndex(static_cast<int>(i), kEffectFiles[i]);
}
}  // namespace

int StartSound() {
    if (IsMusicOn()) StartMusic();
    Manager().setCacheSize(static_cast<int>(kSoundEffectCount));
    if (IsSoundOn()) CacheEffects();
    return 1;
}

void UncacheSoundEffects() {
    // Clearing the flag lets ApplySoundSettings cache the effects again.
    gState.effectsCached = 0;
    for (uint32_t i = 0; i < kSoundEffectCount; ++i) Manager().unCacheSEAtIndex(static_cast<int>(i));
}

void PlaySoundEffect(uint32_t index, float volume) {
    if (index >= kSoundEffectCount || !IsSoundOn()) return;
    // A full volume of 1.0 reaches the manager as 0.25.
    Manager().playSEByIndex(static_cast<int>(index), volume * kEffectVolumeScale);
}

void StopMusic(int immediately) {
    Manager().stopBGM(immediately != 0);
    gState.bgmPlaying = 0;
}

void ResumeMusic() {
    if (IsMusicOn()) StartMusic();
}

void ApplySoundSettings() {
    if (!IsMusicOn()) {
        // The music setting is off: passing false asks for the stop that is not immediate.
        Manager().stopBGM(false);
        gState.bgmPlaying = 0;
    } else if (!gState.bgmPlaying) {
        StartMusic();
    }
    // Turning sound off leaves the effects cached; PlaySoundEffect checks the setting itself and
    // stays silent.
    if (IsSoundOn() && !gState.effectsCached) CacheEffects();
}

void UpdateSound(float dt) {
    SoundMgr& manager = Manager();
    manager.drainMainQueue();
    manager.update(dt);
}

SoundMgr& ResetSoundManager() {
    // The old replacement is destroyed before the new one is built, so references from an earlier
    // reset become invalid.
    gReplacement.reset();
    gReplacement = std::make_unique<SoundMgr>();
    // The new manager has been given no music or effects, so the flags must start from zero too.
    gState = SSoundWrapperState{};
    return *gReplacement;
}
