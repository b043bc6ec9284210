/*
 * Fills the placeholders of a format from typed values and returns a new string. FormatText walks
 * the format once, taking the values in order, and AppendPadded sets each to its width. The other
 * formatters build on FormatText, so its rules hold for them too.
 */
#include "windows/shared/window_text.h"

#include <algorithm>
#include <vector>

#include "text/localization.h"

namespace {

constexpr int kMaxWidth = 99;

// Left wins over zero when both flags are set. Zeros go between the sign and the digits: -5 at
// width 4 becomes -005.
void AppendPadded(std::string* out, const std::string& value, int width, bool left, bool zero) {
    const int pad = width - static_cast<int>(value.size());
    if (pad <= 0) {
        out->append(value);
    } else if (left) {
        out->append(value);
        out->append(static_cast<size_t>(pad), ' ');
    } else if (zero && !value.empty() && value[0] == '-') {
        out->push_back('-');
        out->append(static_cast<size_t>(pad), '0');
        out->append(value, 1, std::string::npos);
    } else {
        out->append(static_cast<size_t>(pad), zero ? '0' : ' ');
        out->append(value);
    }
}

}  // namespace

std::string FormatText(const char* format, std::initializer_list<STextArg> args) {
    std::string out;
    if (!format) return out;
    const std::vector<STextArg> values(args);
    size_t next = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out.push_back(*p);
            continue;
        }
        const char* spec = p + 1;
        if (*spec == '%') {
            out.push_back('%');
            p = spec;
            continue;
        }
        bool left = false, zero = false;
        for (; *spec == '-' || *spec == '0'; ++spec) (*spec == '-' ? left : zero) = true;
        int width = 0;
        // Capped at each digit, so a long run of digits cannot overflow: 1000 goes 1, 10, 99, 99.
        for (; *spec >= '0' && *spec <= '9'; ++spec) width = std::min(kMaxWidth, width * 10 + (*spec - '0'));
        const char conversion = *spec;
        if (conversion != 'd' && conversion != 'i' && conversion != 'u' && conversion != 's') {
            // Not a placeholder we fill: kept as written.
            out.append(p, spec);
            // The loop's ++p then lands on spec, so the text after it is still copied and a % at
            // the end stops on the NUL.
            p = spec - 1;
            continue;
        }
        p = spec;
        if (next >= values.size()) continue;
        // The value is used up even when its kind does not match, so later placeholders keep their
        // own values.
        const STextArg& value = values[next++];
        if ((conversion == 's') != value.isText) continue;
        AppendPadded(&out, value.isText ? std::string(value.text) : std::to_string(value.number), width, left, zero);
    }
    return out;
}

std::string FormatTextId(uint32_t textId, std::initializer_list<STextArg> args) {
    return FormatText(GetText(textId), args);
}

std::string FormatBuildMinutes(uint32_t minutes) {
    constexpr uint32_t kNoTimeText = 589;
    // Passed through %s so that a % in the table text stays plain.
    if (minutes == 0) return FormatText("%s", {GetText(kNoTimeText)});
    if (minutes < 60) return FormatText("%dM", {minutes});
    if (minutes % 60 == 0) return FormatText("%dH", {minutes / 60});
    return FormatText("%dH %dM", {minutes / 60, minutes % 60});
}
