/*
 * Formats localised texts without handing them to printf, so a wrong placeholder cannot misread an
 * argument. FormatLocalTextInto does the parsing, with NthOfKind finding the argument and
 * AppendPadded writing it; the other functions build on it.
 */
#include "windows/shared/text_format.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "text/localization.h"

namespace {
constexpr int kMaxWidth = 99;

// Width counts bytes and never shortens a value. Left alignment overrides zero padding, and zeros
// go after a minus sign: -5 with width 3 becomes -05.
void AppendPadded(std::string* out, std::string_view value, int width, bool left, bool zero) {
    const int pad = width - static_cast<int>(value.size());
    if (pad <= 0) {
        out->append(value);
    } else if (left) {
        out->append(value);
        out->append(static_cast<size_t>(pad), ' ');
    } else if (zero && !value.empty() && value[0] == '-') {
        out->push_back('-');
        out->append(static_cast<size_t>(pad), '0');
        out->append(value.substr(1));
    } else {
        out->append(static_cast<size_t>(pad), zero ? '0' : ' ');
        out->append(value);
    }
}

// The index-th argument of the kind, or null when the arguments hold fewer of it.
const SLocalTextArg* NthOfKind(std::initializer_list<SLocalTextArg> args, bool text, size_t index) {
    for (const SLocalTextArg& arg : args) {
        // The index drops only on arguments of the wanted kind, because && skips the decrement for
        // the others.
        if (arg.isText == text && index-- == 0) return &arg;
    }
    return nullptr;
}
}  // namespace

std::string FormatLocalText(const char* format, std::initializer_list<SLocalTextArg> args) {
    std::string out;
    FormatLocalTextInto(&out, format, args);
    return out;
}

// Clears *out before reading anything, so neither format nor a text argument may point into that
// string.
void FormatLocalTextInto(std::string* out, const char* format, std::initializer_list<SLocalTextArg> args) {
    out->clear();
    if (!format) return;
    size_t nextNumber = 0, nextText = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out->push_back(*p);
            continue;
        }
        if (p[1] == '%') {
            out->push_back('%');
            ++p;
            continue;
        }
        const char* spec = p + 1;
        bool left = false, zero = false;
        // Leading zeros are taken as flags before the width is read: %02d gives zero padding and
        // width 2, while %10d gives width 10 and no flag.
        for (; *spec == '-' || *spec == '0'; ++spec) (*spec == '-' ? left : zero) = true;
        int width = 0;
        // Capping at every digit also keeps a long run of digits from overflowing the int.
        for (; *spec >= '0' && *spec <= '9'; ++spec) width = std::min(kMaxWidth, width * 10 + (*spec - '0'));
        const SLocalTextArg* arg = nullptr;
        if (*spec == 'd' && (arg = NthOfKind(args, false, nextNumber))) {
            ++nextNumber;
            // Room for the longest int64_t, 20 characters with its sign, so to_chars cannot run
            // out of space.
            char digits[24];
            const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, arg->number);
            AppendPadded(out, std::string_view(digits, static_cast<size_t>(written.ptr - digits)), width, left, zero);
            // Stops on the letter itself; the loop's ++p then steps past it.
            p = spec;
        } else if (*spec == 's' && (arg = NthOfKind(args, true, nextText))) {
            ++nextText;
            AppendPadded(out, arg->text, width, left, zero);
            p = spec;
        } else {
            // Only the percent sign is written and p stays put, so the loop copies the flags,
            // width and letter after it as ordinary characters. A lone % at the end of the text
            // also lands here.
            out->push_back('%');
        }
    }
}

// Examples: 45 gives 45M, 120 gives 2H and 135 gives 2H 15M.
std::string FormatBuildMinutes(uint32_t minutes) {
    constexpr uint32_t kNoTimeText = 589;
    if (minutes == 0) return FormatLocalText("%s", {GetText(kNoTimeText)});
    if (minutes < 60) return FormatLocalText("%dM", {minutes});
    if (minutes % 60 == 0) return FormatLocalText("%dH", {minutes / 60});
    return FormatLocalText("%dH %dM", {minutes / 60, minutes % 60});
}
