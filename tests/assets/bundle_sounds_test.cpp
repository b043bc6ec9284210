// The bundled sounds: 16-bit PCM effects that are heard, and an MP3 music loop of a minute or more.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> ReadSound(const std::string& name) {
    std::ifstream in(std::string(LUMBREVALE_BUNDLE_BUILD_DIR) + "/Sounds/" + name, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

TEST(BundleSounds, EffectsArePcm16AndNotSilent) {
    for (const char* name : {"get00.wav", "get01.wav", "get02.wav", "get03.wav", "click.wav"}) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> wav = ReadSound(name);
        ASSERT_GE(wav.size(), 44u);
        ASSERT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        ASSERT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(Le16(&wav[20]), 1);   // PCM
        EXPECT_EQ(Le16(&wav[34]), 16);  // bits per sample
        uint32_t rate = Le32(&wav[24]);
        EXPECT_TRUE(rate == 44100 || rate == 22050) << rate;
        ASSERT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
        uint32_t bytes = Le32(&wav[40]);
        ASSERT_EQ(bytes + 44, wav.size());
        int peak = 0;
        for (uint32_t i = 0; i + 1 < bytes; i += 2) peak = std::max(peak, std::abs(int16_t(Le16(&wav[44 + i]))));
        EXPECT_GT(peak, 8000);
        double seconds = bytes / 2.0 / Le16(&wav[22]) / rate;
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 2.0);
    }
}

TEST(BundleSounds, MusicIsAnMp3StreamOfAtLeastAMinute) {
    std::vector<uint8_t> mp3 = ReadSound("bgm.mp3");
    ASSERT_GT(mp3.size(), 4u);
    size_t pos = 0;
    if (std::string(mp3.begin(), mp3.begin() + 3) == "ID3")
        pos = 10 + ((mp3[6] & 127) << 21 | (mp3[7] & 127) << 14 | (mp3[8] & 127) << 7 | (mp3[9] & 127));
    // Walk the MPEG-1 Layer III frames back to back; each holds 1152 samples.
    static const int kBitrates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[4] = {44100, 48000, 32000, 0};
    // The first frame carries the encoder's delay and padding (an Info or Xing frame with
    // a LAME extension); decoders that read it play exactly the 64 s and loop without a gap.
    ASSERT_GT(mp3.size(), pos + 200);
    std::string first(mp3.begin() + pos, mp3.begin() + pos + 200);
    EXPECT_TRUE(first.find("Info") != std::string::npos || first.find("Xing") != std::string::npos);
    EXPECT_NE(first.find("LAME"), std::string::npos);
    long frames = 0, rate = 0;
    while (pos + 4 <= mp3.size()) {
        const uint8_t* h = &mp3[pos];
        ASSERT_TRUE(h[0] == 0xFF && (h[1] & 0xFE) == 0xFA) << "no frame header at byte " << pos;
        int bitrate = kBitrates[h[2] >> 4], sampleRate = kRates[(h[2] >> 2) & 3];
        ASSERT_TRUE(bitrate && sampleRate);
        rate = sampleRate;
        pos += 144 * bitrate * 1000 / sampleRate + ((h[2] >> 1) & 1);
        ++frames;
    }
    ASSERT_GT(rate, 0);
    EXPECT_GE(frames * 1152.0 / rate, 60.0);
}
