// The bundle's music and effects decode with SDL2_mixer and are not silent.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Peak over both channels, in 16-bit units; an empty or all-zero chunk gives 0. The cast holds
// only for chunks loaded while the mixer is open as AUDIO_S16SYS.
int PeakOf(const Mix_Chunk* chunk) {
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    int peak = 0;
    // alen counts bytes, hence the half. Widening before abs lets -32768 become 32768, which
    // int16_t cannot hold.
    for (Uint32 i = 0; i < chunk->alen / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

TEST(BundleSounds, MusicAndEffectsDecodeAndAreAudible) {
    ASSERT_EQ(0, SDL_Init(SDL_INIT_AUDIO)) << SDL_GetError();
    // Must come before the loads: Mix_LoadWAV converts each file to this rate, format and channel
    // count, which PeakOf and the length checks rely on.
    ASSERT_EQ(0, Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024)) << Mix_GetError();
    Mix_Init(MIX_INIT_MP3);
    const std::string bundle = LUMBREVALE_BUNDLE_BUILD_DIR;
    for (const char* name : {"Sounds/bgm.mp3", "Sounds/get00.wav", "Sounds/get01.wav", "Sounds/get02.wav",
                             "Sounds/get03.wav", "Sounds/click.wav"}) {
        SCOPED_TRACE(name);
        Mix_Chunk* chunk = Mix_LoadWAV((bundle + "/" + name).c_str());
        ASSERT_NE(nullptr, chunk) << Mix_GetError();
        // 1000 bytes are 250 stereo frames, under 6 ms.
        EXPECT_GT(chunk->alen, 1000u);
        EXPECT_GT(PeakOf(chunk), 1000);
        // The music loops for at least a minute: 44100 frames of 4 bytes per second.
        if (std::string(name) == "Sounds/bgm.mp3") {
            EXPECT_GE(chunk->alen, 60u * 44100u * 4u);
        }
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
