// Locale environment to language code and language id.
#include "gamedata/preferred_language.h"

#include <cstdlib>

namespace {
constexpr size_t kMaxCodeBytes = 32;

// True when `code` is `pattern` itself or `pattern` followed by a hyphen and more.
bool MatchesCode(const std::string& code, const char* pattern) {
    const std::string p(pattern);
    if (code.compare(0, p.size(), p) != 0) return false;
    return code.size() == p.size() || (code[p.size()] == '-' && code.size() > p.size() + 1);
}
}  // namespace

std::string LanguageCodeFromLocale(const char* locale) {
    std::string code(locale ? locale : "");
    // "language_REGION.codeset@modifier": keep language and region.
    const size_t cut = code.find_first_of(".@");
    if (cut != std::string::npos) code.resize(cut);
    if (code.empty() || code == "C" || code == "POSIX") return "en";
    for (char& c : code) {
        if (c == '_') c = '-';
    }
    if (code == "zh" || code.compare(0, 3, "zh-") == 0) {
        const std::string region = code.size() > 3 ? code.substr(3) : "";
        if (region == "CN" || region == "SG") return "zh-Hans";
        if (region == "TW" || region == "HK" || region == "MO") return "zh-Hant";
    }
    if (code.size() > kMaxCodeBytes) code.resize(kMaxCodeBytes);
    return code;
}

std::string GetPreferredLanguageCode() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LanguageCodeFromLocale(value);
    }
    return "en";
}

uint32_t LanguageIdFromCode(const std::string& code) {
    struct Pattern {
        const char* code;
        uint32_t id;
    };
    static const Pattern kPatterns[] = {{"en", 0}, {"zh-Hans", 1}, {"zh-Hant", 2}, {"ja", 3}, {"es", 6},
                                        {"de", 5}, {"ko", 8},      {"pt", 4},      {"ru", 7}};
    for (const Pattern& p : kPatterns) {
        if (MatchesCode(code, p.code)) return p.id;
    }
    return 0;
}
