/*
 * Rejects faults of the whole text first, then splits the lines one by one and stops at the first
 * bad one. The order matters: with quotes already excluded, a plain split at commas gives the true
 * fields.
 */
#include "wordlist_check.h"

#include <sstream>
#include <vector>

namespace wordlist {
namespace {

// Keeps empty fields: "7,,1" gives "7", "" and "1", and an empty line gives one empty field, which
// fails the count of five.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(line.substr(start, comma - start));
    fields.push_back(line.substr(start));
    return fields;
}

bool IsFlag(const std::string& s) { return s == "0" || s == "1"; }

}  // namespace

bool CheckSource(const std::string& text, std::string& error) {
    if (text.empty() || text.back() != '\n') {
        error = "the list must end with a line feed";
        return false;
    }
    // The game's CSV reader would keep quotes and carriage returns in the words.
    if (text.find_first_of("\r\"") != std::string::npos) {
        error = "the list holds a carriage return or a quote";
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        std::vector<std::string> f = SplitFields(line);
        bool ok = f.size() == 5 && !f[1].empty();
        if (ok && lineNo > 1) ok = IsFlag(f[2]) && IsFlag(f[3]) && IsFlag(f[4]);
        if (!ok) {
            error = "line " + std::to_string(lineNo) + ": expected id,word,at_start,at_end,anywhere";
            return false;
        }
    }
    if (lineNo < 2) {
        error = "the list holds no word";
        return false;
    }
    return true;
}

}  // namespace wordlist
