// Texts of the language table used as formats. The table is data, so its placeholders
// are filled from typed values here rather than handed to printf: a placeholder with no
// value or a value of the other kind gives nothing, and only %d, %i, %u, %s and %% (with
// an optional '-' or '0' flag and a width up to 99) are read.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

struct STextArg {
    STextArg(int32_t v) : isText(false), number(v) {}
    STextArg(uint32_t v) : isText(false), number(static_cast<int64_t>(v)) {}
    STextArg(const char* v) : isText(true), text(v ? v : "") {}

    bool isText;
    int64_t number = 0;
    const char* text = "";
};

std::string FormatText(const char* format, std::initializer_list<STextArg> args);
// The same with the text of the id as the format.
std::string FormatTextId(uint32_t textId, std::initializer_list<STextArg> args);

// A build or upgrade time of whole minutes: "%dH" for whole hours, "%dH %dM", "%dM" below
// an hour, and text 589 for no time at all.
std::string FormatBuildMinutes(uint32_t minutes);
