// The player's profile: money, diamonds, options, builders and play time.
#pragma once

void AddPlaySecond();
bool IsMusicOn();
void SetMusicOn(bool on);
bool IsSoundOn();
void SetSoundOn(bool on);
