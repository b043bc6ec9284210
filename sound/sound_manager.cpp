// Placeholder until this module is built: every call succeeds and does nothing.
#include "sound/sound_manager.h"

int StartSound() { return 1; }
void UncacheSoundEffects() {}
void UpdateSound(float) {}
void StopMusic(int) {}
void ResumeMusic() {}
