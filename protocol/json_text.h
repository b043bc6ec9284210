// JSON text in and out, for the game's online services and for the server. Parsing never throws: deep nesting
// and malformed text are both a failed parse.
#pragma once

#include <json/json.h>

#include <string>

bool ParseJsonText(const char* begin, const char* end, Json::Value* value, bool allowComments);
bool ParseJsonText(const std::string& text, Json::Value* value, bool allowComments = false);
std::string WriteJsonText(const Json::Value& value, bool pretty);
