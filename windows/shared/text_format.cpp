#include "windows/shared/text_format.h"

#include <algorithm>
#include <vector>

#include "text/localization.h"

namespace {
constexpr int kMaxWidth = 99;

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

std::string FormatLocalText(const char* format, std::initializer_list<SLocalTextArg> args) {
    std::string out;
    if (!format) return out;
    std::vector<const SLocalTextArg*> numbers, texts;
    for (const SLocalTextArg& arg : args) (arg.isText ? texts : numbers).push_back(&arg);
    size_t nextNumber = 0, nextText = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            ++p;
            continue;
        }
        const char* spec = p + 1;
        bool left = false, zero = false;
        for (; *spec == '-' || *spec == '0'; ++spec) (*spec == '-' ? left : zero) = true;
        int width = 0;
        for (; *spec >= '0' && *spec <= '9'; ++spec) width = std::min(kMaxWidth, width * 10 + (*spec - '0'));
        if (*spec == 'd' && nextNumber < numbers.size()) {
            AppendPadded(&out, std::to_string(numbers[nextNumber++]->number), width, left, zero);
            p = spec;
        } else if (*spec == 's' && nextText < texts.size()) {
            AppendPadded(&out, texts[nextText++]->text, width, left, zero);
            p = spec;
        } else {
            out += '%';
        }
    }
    return out;
}

std::string FormatBuildMinutes(uint32_t minutes) {
    constexpr uint32_t kNoTimeText = 589;
    if (minutes == 0) return FormatLocalText("%s", {GetText(kNoTimeText)});
    if (minutes < 60) return FormatLocalText("%dM", {minutes});
    if (minutes % 60 == 0) return FormatLocalText("%dH", {minutes / 60});
    return FormatLocalText("%dH %dM", {minutes / 60, minutes % 60});
}
