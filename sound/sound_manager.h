// Music and sound effects, reached through these wrappers. They know the sound files and
// read the player's music and sound options; nothing else talks to the sound manager.
#pragma once

#include <cstdint>

constexpr uint32_t kSoundEffectCount = 5;  // 0..3 reward sounds, 4 the button click

int StartSound();  // always 1
void UncacheSoundEffects();
void PlaySoundEffect(uint32_t index, float volume);
void StopMusic(int immediately);
void ResumeMusic();
void ApplySoundSettings();  // after the player changed the music or sound option
void UpdateSound(float dt);

class SoundMgr;
// Replaces the sound manager with a new one over the audio backend installed now and
// clears both wrapper flags; the wrappers use the new one from then on. For harness
// runs and tests.
SoundMgr& ResetSoundManager();
