/*
 * Fills %d and %s from a single argument list, strictly in order, and copies whatever does not
 * fit.
 */
#include "windows/text_format.h"

#include <vector>

std::string FormatText(const char* format, std::initializer_list<STextArg> args) {
    std::string out;
    if (!format) return out;
    const std::vector<STextArg> list(args);
    size_t next = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        const char kind = p[1];
        if (kind == '%') {
            out += '%';
            ++p;
        } else if ((kind == 'd' || kind == 's') && next < list.size() && list[next].isText == (kind == 's')) {
            const STextArg& arg = list[next++];
            out += arg.isText ? std::string(arg.text) : std::to_string(arg.number);
            ++p;
        } else {
            // A placeholder of the wrong kind uses up no argument: "%d %s" with {"Inn", 5} gives
            // "%d Inn".
            out += '%';
        }
    }
    return out;
}
