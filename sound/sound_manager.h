// Music and sound effects, reached through these wrappers.
#pragma once

int StartSound();
void UncacheSoundEffects();
void UpdateSound(float dt);
void StopMusic(int immediately);
void ResumeMusic();
