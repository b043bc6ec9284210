/*
 * Each reader checks the JSON shape first, converts the member into a local and tests it, then
 * hands it over. The readers that return bool write their output after the last check, so a
 * refused member leaves the caller's variable untouched. The text readers share the control
 * character and UTF-8 checks.
 */
#include "server/payload_fields.h"

#include "protocol/cloud_protocol.h"

namespace {
bool HasControlCharacter(const std::string& text) {
    // Unsigned bytes matter: with a signed char, UTF-8 bytes from 0x80 up would be negative and
    // count as below 0x20.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}
}  // namespace

uint32_t ReadUserId(const Json::Value& object, const char* member) {
    if (!object.isObject()) return 0;
    const Json::Value& value = object[member];
    if (value.isUInt() && !value.isBool()) return value.asUInt();
    if (!value.isString()) return 0;
    const std::string text = value.asString();
    // Ten digits hold the largest 32-bit id, 4294967295, and keep the 64-bit sum below from
    // overflowing.
    if (text.empty() || text.size() > 10) return 0;
    uint64_t id = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        id = id * 10 + static_cast<unsigned>(c - '0');
    }
    // "4294967296" passes the length check but ends here as 0, the same answer as a missing id.
    return id <= UINT32_MAX ? static_cast<uint32_t>(id) : 0;
}

bool ReadInt(const Json::Value& object, const char* member, int64_t low, int64_t high, int64_t* value) {
    if (!object.isObject()) return false;
    const Json::Value& number = object[member];
    // asInt64 raises an error on a number outside its range, so isInt64 has to come first.
    if (!number.isIntegral() || number.isBool() || !number.isInt64()) return false;
    const int64_t read = number.asInt64();
    if (read < low || read > high) return false;
    *value = read;
    return true;
}

bool IsValidUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            point = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            point = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            point = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        static const uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, surrogates and points past U+10FFFF. E2 82 AC gives 0x20AC,
        // above the three-byte minimum 0x800, and passes; C0 80 gives 0, below 0x80, and fails.
        if (point < kSmallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool ReadName(const Json::Value& object, const char* member, std::string* name) {
    if (!object.isObject() || !object[member].isString()) return false;
    const std::string text = object[member].asString();
    // An empty name passes all three checks.
    if (text.size() > kMaxPlayerNameBytes || HasControlCharacter(text) || !IsValidUtf8(text)) return false;
    *name = text;
    return true;
}

bool ReadEmail(const Json::Value& object, const char* member, std::string* email) {
    if (!object.isObject() || !object[member].isString()) return false;
    const std::string text = object[member].asString();
    const size_t at = text.find('@');
    if (text.size() < 3 || text.size() > kMaxEmailBytes || at == 0 || at == std::string::npos ||
        at + 1 == text.size() || HasControlCharacter(text) || text.find(' ') != std::string::npos || !IsValidUtf8(text))
        return false;
    *email = text;
    return true;
}
