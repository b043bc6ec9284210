// Reading the members of a request: ids, integers, names and e-mail addresses, each
// refused when it is not exactly what the game sends.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

// An id as decimal text ("%u") or an unsigned number; 0 when missing or malformed.
uint32_t ReadUserId(const Json::Value& object, const char* member);
// An integer member within [low, high]; false when missing, not an integer or outside.
bool ReadInt(const Json::Value& object, const char* member, int64_t low, int64_t high, int64_t* value);
// A player's name: UTF-8, at most the name limit in bytes, no control characters.
bool ReadName(const Json::Value& object, const char* member, std::string* name);
// An e-mail address: 3..255 bytes with an '@' inside, no spaces or control characters.
bool ReadEmail(const Json::Value& object, const char* member, std::string* email);
bool IsValidUtf8(const std::string& text);
