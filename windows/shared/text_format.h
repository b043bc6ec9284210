// Fills the placeholders of a localised text. Texts come from the language files, so
// the placeholders are matched against the arguments by kind: %d takes the next
// number, %s the next text, in the order each kind was given, so a language that puts
// the number first needs no other call. A placeholder may carry a '-' (pad on the right)
// or '0' (pad with zeros) flag and a width up to 99 ("%02d", "%2d"). %% is a percent
// sign; anything else (or a placeholder without an argument of its kind left) is copied
// as it stands, so a mistranslated text can never read past the arguments.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

struct SLocalTextArg {
    SLocalTextArg(int64_t number) : isText(false), number(number) {}
    SLocalTextArg(int number) : isText(false), number(number) {}
    SLocalTextArg(uint32_t number) : isText(false), number(number) {}
    SLocalTextArg(const char* text) : isText(true), text(text ? text : "") {}
    SLocalTextArg(const std::string& text) : isText(true), text(text.c_str()) {}

    bool isText;
    int64_t number = 0;
    const char* text = "";
};

std::string FormatLocalText(const char* format, std::initializer_list<SLocalTextArg> args);
// The same text written over *out, in the room it already has: a caller that formats the
// same kind of text again and again keeps one string for it and allocates only when a text
// is longer than any before.
void FormatLocalTextInto(std::string* out, const char* format, std::initializer_list<SLocalTextArg> args);

// A build or upgrade time of whole minutes: "%dH" for whole hours, "%dH %dM", "%dM" below
// an hour, and text 589 for no time at all.
std::string FormatBuildMinutes(uint32_t minutes);
