/*
 * Turns the command-line words into an SLaunchOptions in one left-to-right pass. A word that
 * starts with two dashes takes the word after it as its value; the first other word is the launch
 * URL. Small parsers check the numeric values, and the first bad word stops the pass with a
 * message, leaving what was stored before it in place.
 */
#include "engine/launch_options.h"

#include <charconv>
#include <cstdlib>

namespace {

// The whole text must be one number: from_chars reports overflow through ec, and the ptr check
// rejects leftovers, so "12a" fails after reading 12. An unsigned T also refuses a minus sign.
template <typename T>
bool ParseNumber(const std::string& text, T* value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *value);
    return ec == std::errc() && ptr == end;
}

bool ParseDouble(const std::string& text, double* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a number.
bool ParseSize(const std::string& text, uint32_t* w, uint32_t* h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && *w > 0 && *h > 0 && *w <= 16384 &&
           *h <= 16384;
}

}  // namespace

const char* GetLaunchOptionsUsage() {
    return "usage: lumbrevale [URL] [--data-dir DIR] [--size WxH] [--frames N] [--fixed-dt S] [--clock T]\n"
           "                  [--seed N] [--input FILE] [--screenshot FILE]\n"
           "                  [--screenshot-every N] [--simulate SAVE]\n";
}

bool ParseLaunchOptions(const std::vector<std::string>& args, SLaunchOptions* options, std::string* error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            if (!options->launchUrl.empty()) {
                *error = "unexpected argument: " + arg;
                return false;
            }
            options->launchUrl = arg;
            continue;
        }
        // Tested before the name is looked at, so an unknown option in last place is reported as a
        // missing value.
        if (i + 1 >= args.size()) {
            *error = "missing value for " + arg;
            return false;
        }
        // The next word is taken whatever it looks like: "--input --seed" makes "--seed" the file
        // name.
        const std::string& value = args[++i];
        bool ok = true;
        if (arg == "--data-dir") {
            options->dataDir = value;
            ok = !value.empty();
        } else if (arg == "--size") {
            ok = ParseSize(value, &options->width, &options->height);
            options->sizeGiven = ok;
        } else if (arg == "--frames") {
            int64_t n = 0;
            ok = ParseNumber(value, &n) && n >= 0;
            if (ok) options->frames = n;
        } else if (arg == "--fixed-dt") {
            double s = 0;
            // strtod also accepts "nan" and "inf"; the range test turns both away, since every
            // comparison with nan is false.
            ok = ParseDouble(value, &s) && s >= 0.0 && s <= 10.0;
            if (ok) options->fixedDt = s;
        } else if (arg == "--clock") {
            uint64_t t = 0;
            ok = ParseNumber(value, &t);
            if (ok) options->clock = t;
        } else if (arg == "--seed") {
            uint32_t s = 0;
            ok = ParseNumber(value, &s);
            if (ok) options->seed = s;
        } else if (arg == "--input") {
            options->inputFile = value;
        } else if (arg == "--screenshot") {
            options->screenshotFile = value;
        } else if (arg == "--screenshot-every") {
            int64_t n = 0;
            // Zero is refused here, though --frames accepts it.
            ok = ParseNumber(value, &n) && n > 0;
            if (ok) options->screenshotEvery = n;
        } else if (arg == "--simulate") {
            options->simulateSave = value;
        } else {
            *error = "unknown option: " + arg;
            return false;
        }
        if (!ok) {
            *error = "bad value for " + arg + ": " + value;
            return false;
        }
    }
    return true;
}
