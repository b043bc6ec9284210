// Language code to language id.
#include "gamedata/preferred_language.h"

#include "engine/device_info.h"

namespace {
constexpr uint32_t kMaxCodeBytes = 32;

bool MatchesCode(const std::string& code, const char* pattern) {
    const std::string p(pattern);
    if (code.compare(0, p.size(), p) != 0) return false;
    return code.size() == p.size() || (code[p.size()] == '-' && code.size() > p.size() + 1);
}

// The id of a code the game has a language for.
bool FindLanguageId(const std::string& code, uint32_t* id) {
    struct Pattern {
        const char* code;
        uint32_t id;
    };
    static const Pattern kPatterns[] = {{"en", 0}, {"zh-Hans", 1}, {"zh-Hant", 2}, {"ja", 3}, {"es", 6},
                                        {"de", 5}, {"ko", 8},      {"pt", 4},      {"ru", 7}};
    for (const Pattern& p : kPatterns) {
        if (MatchesCode(code, p.code)) {
            *id = p.id;
            return true;
        }
    }
    return false;
}
}  // namespace

uint32_t LanguageIdFromCode(const std::string& code) {
    uint32_t id = 0;
    FindLanguageId(code, &id);
    return id;
}

uint32_t GetSystemLanguageId() {
    for (const std::string& code : GetPreferredLanguages()) {
        // Each code as the device query hands it over, at most 31 bytes.
        uint32_t id = 0;
        if (FindLanguageId(code.substr(0, kMaxCodeBytes - 1), &id)) return id;
    }
    return 0;
}
