// Synthesises the game's sound effects and its music loop.
//
//   lumbrevale_sounds SOUNDS_DIR MUSIC_WAV
//
// Writes get00.wav .. get03.wav (reward jingles) and click.wav into SOUNDS_DIR as 16-bit
// PCM, and the music loop as a 16-bit stereo WAV for the MP3 encoder. Everything is
// computed from fixed tables and a fixed-seed generator, so the bytes never change.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;  // samples per second

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A bell-like tone: a few harmonics under an exponential decay, with a 5 ms attack.
double Bell(double t, double hz, double decay) {
    if (t < 0) return 0;
    double env = std::min(1.0, t / 0.005) * std::exp(-t * decay);
    return env * (std::sin(2 * M_PI * hz * t) + 0.35 * std::sin(4 * M_PI * hz * t) +
                  0.12 * std::sin(6 * M_PI * hz * t + 0.5));
}

// A soft square-ish lead: odd harmonics rolled off.
double Lead(double t, double hz, double length) {
    if (t < 0 || t > length + 0.08) return 0;
    double env = std::min(1.0, t / 0.01) * (t > length ? std::max(0.0, 1 - (t - length) / 0.08) : 1.0) *
                 (0.8 + 0.2 * std::exp(-t * 6));
    double p = 2 * M_PI * hz * t;
    return env * (std::sin(p) + std::sin(3 * p) / 5 + std::sin(5 * p) / 14);
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int channels) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    auto u32 = [&](uint32_t v) {
        uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        fwrite(b, 1, 4, f);
    };
    auto u16 = [&](uint16_t v) {
        uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        fwrite(b, 1, 2, f);
    };
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    fwrite("RIFF", 1, 4, f);
    u32(36 + dataBytes);
    fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);  // PCM
    u16(uint16_t(channels));
    u32(kRate);
    u32(kRate * channels * 2);
    u16(uint16_t(channels * 2));
    u16(16);
    fwrite("data", 1, 4, f);
    u32(dataBytes);
    for (int16_t s : samples) u16(uint16_t(s));
    return fclose(f) == 0;
}

std::vector<int16_t> ToPcm(const std::vector<double>& mix, double peak) {
    double top = 1e-9;
    for (double v : mix) top = std::max(top, std::fabs(v));
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) out[i] = int16_t(std::lround(mix[i] / top * peak * 32767));
    return out;
}

// Reward jingle: notes (semitones above the root) one after another, the last ringing.
std::vector<int16_t> Jingle(int root, std::initializer_list<int> steps, double gap) {
    double length = gap * steps.size() + 0.45;
    std::vector<double> mix(size_t(length * kRate));
    int k = 0;
    for (int step : steps) {
        double start = gap * k++;
        for (size_t i = 0; i < mix.size(); ++i) {
            double t = double(i) / kRate - start;
            mix[i] += Bell(t, NoteHz(root + step), 9.0) + 0.5 * Bell(t, NoteHz(root + step + 12), 12.0);
        }
    }
    // Fade the last 20 ms so the file ends at rest.
    size_t fade = kRate / 50;
    for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= double(i) / fade;
    return ToPcm(mix, 0.7);
}

std::vector<int16_t> Click() {
    // A short wooden tick: a falling 1.6 kHz blip under a fast decay.
    std::vector<double> mix(size_t(0.045 * kRate));
    for (size_t i = 0; i < mix.size(); ++i) {
        double t = double(i) / kRate;
        double hz = 1600 - 9000 * t;
        mix[i] = std::min(1.0, t / 0.001) * std::exp(-t * 140) * std::sin(2 * M_PI * hz * t);
    }
    return ToPcm(mix, 0.45);
}

// Cheerful loop: 32 bars of 4/4 at 120 beats a minute, exactly 64 s. Notes that ring past
// the end wrap to the start, so the last sample leads straight into the first.
std::vector<int16_t> Music() {
    constexpr double kBeat = 0.5;
    constexpr int kBars = 32;
    const size_t frames = size_t(kBars * 4 * kBeat * kRate);
    std::vector<double> left(frames), right(frames);
    auto add = [&](double start, double seconds, double panLeft, auto voice) {
        size_t first = size_t(start * kRate), count = size_t(seconds * kRate);
        for (size_t i = 0; i < count; ++i) {
            double v = voice(double(i) / kRate);
            size_t at = (first + i) % frames;
            left[at] += v * panLeft;
            right[at] += v * (1 - panLeft);
        }
    };
    // I - V - vi - IV in C major, one chord a bar; roots as MIDI notes.
    const int kRoots[4] = {48, 55, 57, 53};
    const int kThirds[4] = {4, 4, 3, 4};
    // Melody per bar as (beat offset in eighths, scale degree); -1 ends the bar.
    const int kScale[8] = {0, 2, 4, 5, 7, 9, 11, 12};
    const int kPhrases[4][8][2] = {
        {{0, 4}, {2, 2}, {3, 4}, {4, 7}, {6, 5}, {-1, 0}},
        {{0, 4}, {2, 3}, {4, 1}, {6, 4}, {-1, 0}},
        {{0, 5}, {1, 4}, {2, 5}, {4, 7}, {5, 5}, {6, 4}, {-1, 0}},
        {{0, 3}, {2, 2}, {4, 1}, {6, 0}, {-1, 0}},
    };
    uint32_t seed = 12345;
    auto rnd = [&] { return (seed = seed * 1664525u + 1013904223u) >> 16; };

    for (int bar = 0; bar < kBars; ++bar) {
        double t0 = bar * 4 * kBeat;
        int c = bar % 4, root = kRoots[c];
        // Bass on every beat, root and fifth.
        for (int b = 0; b < 4; ++b) {
            int note = root - 12 + (b % 2 ? 7 : 0);
            add(t0 + b * kBeat, kBeat * 1.2, 0.5, [=](double t) { return 0.5 * Bell(t, NoteHz(note), 5.0); });
        }
        // Off-beat chord stabs.
        for (int b = 0; b < 4; ++b)
            for (int n : {0, kThirds[c], 7})
                add(t0 + (b + 0.5) * kBeat, 0.4, 0.35,
                    [=](double t) { return 0.16 * Bell(t, NoteHz(root + 12 + n), 11.0); });
        // Melody: the phrase of the chord, an octave higher in every other eight bars.
        if (bar % 8 == 7) continue;  // a breath every eight bars
        int lift = (bar / 8) % 2 ? 12 : 0;
        for (const auto& note : kPhrases[c]) {
            if (note[0] < 0) break;
            int midi = 72 + kScale[note[1]] + lift;
            add(t0 + note[0] * kBeat / 2, kBeat * 0.9, 0.6,
                [=](double t) { return 0.28 * Lead(t, NoteHz(midi), kBeat * 0.7); });
        }
        // Shaker: soft ticks on the eighths from a noise generator.
        for (int e = 0; e < 8; ++e) {
            std::vector<double> noise(size_t(0.03 * kRate));
            for (double& v : noise) v = (double(rnd() % 2001) - 1000) / 1000.0;
            double level = e % 2 ? 0.05 : 0.03;
            add(t0 + e * kBeat / 2, 0.03, 0.7, [noise, level](double t) {
                size_t i = std::min(noise.size() - 1, size_t(t * kRate));
                return level * noise[i] * std::exp(-t * 120);
            });
        }
    }
    std::vector<double> mix(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        mix[2 * i] = left[i];
        mix[2 * i + 1] = right[i];
    }
    return ToPcm(mix, 0.8);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s SOUNDS_DIR MUSIC_WAV\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    struct Effect {
        const char* name;
        std::vector<int16_t> pcm;
    };
    const Effect effects[] = {
        {"get00.wav", Jingle(72, {0, 4, 7}, 0.07)},
        {"get01.wav", Jingle(74, {0, 5, 9, 12}, 0.06)},
        {"get02.wav", Jingle(76, {0, 3, 7, 12}, 0.06)},
        {"get03.wav", Jingle(69, {0, 4, 7, 12, 16}, 0.05)},
        {"click.wav", Click()},
    };
    for (const Effect& e : effects)
        if (!WriteWav(dir + "/" + e.name, e.pcm, 1)) {
            fprintf(stderr, "sounds: cannot write %s/%s\n", dir.c_str(), e.name);
            return 1;
        }
    if (!WriteWav(argv[2], Music(), 2)) {
        fprintf(stderr, "sounds: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
