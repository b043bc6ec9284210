// The SDL2_mixer audio backend (WAV and MP3). The app installs it at start with
// SetAudioBackend(CreateSdlAudioBackend()).
#pragma once

#include <memory>

#include "platform/audio.h"

std::unique_ptr<IAudioBackend> CreateSdlAudioBackend();
