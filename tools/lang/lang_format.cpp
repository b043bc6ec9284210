/*
 * Turns printf formats into lists of conversion letters, loads the table of what callers pass, and
 * checks text encoding. LoadFormats runs ParseConversions on each word of the table, so table and
 * texts are reduced to the same letters and can be compared for plain equality.
 * ExpectedConversions then looks a text up in the loaded table. No state is kept between calls.
 */
#include "lang_format.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace lang {

// Steps over flags, width, precision and length and keeps the letter, so "%-5.2f of %i%%" gives
// "f", "d". On failure out still holds the conversions found before the bad one.
bool ParseConversions(const std::string& text, std::vector<std::string>& out, std::string& error) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        size_t j = i + 1;
        if (j < text.size() && text[j] == '%') {
            i = j;
            continue;
        }
        while (j < text.size() && strchr("-+ #0'", text[j])) ++j;
        if (j < text.size() && (text[j] == '*' || text[j] == '$')) {
            error = "a '*' width or positional argument";
            return false;
        }
        while (j < text.size() && isdigit(static_cast<unsigned char>(text[j]))) ++j;
        // In "%1$s" the digits were read as a width; the '$' shows they were an argument number.
        if (j < text.size() && text[j] == '$') {
            error = "a positional argument";
            return false;
        }
        if (j < text.size() && text[j] == '.') {
            ++j;
            if (j < text.size() && text[j] == '*') {
                error = "a '*' precision";
                return false;
            }
            while (j < text.size() && isdigit(static_cast<unsigned char>(text[j]))) ++j;
        }
        while (j < text.size() && strchr("hlLqjzt", text[j])) ++j;
        // 'n' is not among the letters, so "%n" fails here, as does a lone '%' at the end.
        if (j >= text.size() || !strchr("diouxXeEfFgGcsp", text[j])) {
            error = "an incomplete or unknown conversion at byte " + std::to_string(i);
            return false;
        }
        char c = text[j] == 'i' ? 'd' : text[j];
        out.emplace_back(1, c);
        i = j;
    }
    return true;
}

bool LoadFormats(const std::string& path, FormatTable& table, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string key;
        words >> key;
        std::string languages;
        size_t at = key.find('@');
        if (at != std::string::npos) {
            languages = key.substr(at + 1);
            key.resize(at);
        }
        // A key that stoi cannot read leaves id at -1, which the range test below reports.
        int id = -1;
        try {
            id = std::stoi(key);
        } catch (...) {
        }
        std::vector<std::string> conversions;
        for (std::string w; words >> w;) {
            std::vector<std::string> one;
            std::string why;
            if (!ParseConversions(w, one, why) || one.size() != 1) {
                error = path + ":" + std::to_string(lineNo) + ": bad conversion " + w;
                return false;
            }
            conversions.push_back(one[0]);
        }
        if (id < 0 || id >= kTextCount || conversions.empty()) {
            error = path + ":" + std::to_string(lineNo) + ": expected: id[@languages] conversions";
            return false;
        }
        // The key 12@russian,korean fills two language rows, a bare 12 the "" row. A later line
        // for the same id and language replaces the earlier one.
        std::istringstream list(languages);
        std::string language;
        if (languages.empty()) table[id][""] = conversions;
        while (std::getline(list, language, ',')) table[id][language] = conversions;
    }
    return true;
}

// A language's own row replaces the "" row as a whole; the two are not merged.
std::vector<std::string> ExpectedConversions(const FormatTable& table, int id, const std::string& language) {
    auto row = table.find(id);
    if (row == table.end()) return {};
    auto own = row->second.find(language);
    if (own != row->second.end()) return own->second;
    auto all = row->second.find("");
    return all == row->second.end() ? std::vector<std::string>{} : all->second;
}

bool IsValidUtf8(const std::string& text) {
    static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};  // shortest form of each length
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        // n counts the continuation bytes. A zero byte would end the text early in the language
        // file, and a lead with n = 2 needs i + 2 inside the text.
        if (c == 0 || n < 0 || i + n >= text.size() + (n == 0)) return false;
        // Keeps the payload bits of the lead byte: masks 0x1F, 0x0F and 0x07 for n = 1, 2 and 3.
        uint32_t cp = n == 0 ? c : c & (0x3F >> n);
        for (int k = 1; k <= n; ++k) {
            unsigned char d = text[i + k];
            if ((d & 0xC0) != 0x80) return false;
            cp = cp << 6 | (d & 0x3F);
        }
        // The bytes C0 80 decode to 0, below the minimum 0x80 for two bytes, so overlong forms
        // fail here.
        if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

}  // namespace lang
