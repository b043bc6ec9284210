#include "windows/shared/text_format.h"

#include <vector>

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
        const char kind = p[1];
        if (kind == '%') {
            out += '%';
            ++p;
        } else if (kind == 'd' && nextNumber < numbers.size()) {
            out += std::to_string(numbers[nextNumber++]->number);
            ++p;
        } else if (kind == '0' && p[2] == '2' && p[3] == 'd' && nextNumber < numbers.size()) {
            const int64_t n = numbers[nextNumber++]->number;
            if (n >= 0 && n < 10) out += '0';
            out += std::to_string(n);
            p += 3;
        } else if (kind == 's' && nextText < texts.size()) {
            out += texts[nextText++]->text;
            ++p;
        } else {
            out += '%';
        }
    }
    return out;
}
