// Checking the printf conversions of the texts against what their callers pass.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace lang {

constexpr int kTextCount = 911;

// The conversions of a printf format in order, each as its letter ("d", "s", ...), with
// d and i both "d". Returns false for a malformed or refused conversion ('*' widths
// and %n take arguments no caller passes).
bool ParseConversions(const std::string& text, std::vector<std::string>& out, std::string& error);

// The conversion table: text id -> language ("" for all) -> conversions.
using FormatTable = std::map<int, std::map<std::string, std::vector<std::string>>>;
bool LoadFormats(const std::string& path, FormatTable& table, std::string& error);

// Conversions the callers pass for a text in a language (empty when not a format).
std::vector<std::string> ExpectedConversions(const FormatTable& table, int id, const std::string& language);

bool IsValidUtf8(const std::string& text);

}  // namespace lang
