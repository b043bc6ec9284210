/*
 * Answers questions about the program and the desktop from the build's version macro and the
 * environment, and opens web addresses through a replaceable launcher. GetPreferredLanguages turns
 * locale names into codes with LanguageCodeForLocale, and GetPreferredLanguage copies out the
 * first of them. OpenUrl passes an address to the launcher only if IsOpenableUrl accepts it.
 */
#include "engine/device_info.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace {

void LaunchWithXdgOpen(const std::string& url) {
    // The argument array takes pointers to writable characters, hence the local copies.
    std::string address = url;
    char program[] = "xdg-open";
    char* argv[] = {program, address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return;
    // Reap the opener without holding up the frame.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

std::function<void(const std::string&)> gLauncher = LaunchWithXdgOpen;

// Needs a length of at least 1, since length - 1 would wrap around for 0; GetPreferredLanguage
// returns before calling it in that case.
void CopyCut(const std::string& text, char* buffer, uint32_t length) {
    const size_t n = std::min<size_t>(text.size(), length - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

}  // namespace

int GetVersionString(char* buffer, uint32_t length) {
    if (length == 0) return 0;
    const std::string text = std::string(LUMBREVALE_VERSION) + " (" + LUMBREVALE_VERSION + ")";
    if (text.size() + 1 > length)
        buffer[0] = '\0';
    else
        std::memcpy(buffer, text.c_str(), text.size() + 1);
    return 1;
}

std::string LanguageCodeForLocale(const std::string& locale) {
    // Drops the encoding and the modifier first, so "zh_TW.UTF-8" is compared as "zh_TW" and ends
    // as "zh-Hant".
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return "en";
    const size_t sep = name.find('_');
    const std::string language = name.substr(0, sep);
    const std::string region = sep == std::string::npos ? "" : name.substr(sep + 1);
    if (language == "zh") {
        if (region == "TW" || region == "HK" || region == "MO") return "zh-Hant";
        return "zh-Hans";
    }
    return region.empty() ? language : language + "-" + region;
}

std::vector<std::string> GetPreferredLanguages() {
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    const std::string own = LanguageCodeForLocale(locale);
    std::vector<std::string> codes;
    // gettext leaves LANGUAGE aside in the C locale, where programs show their own texts.
    const char* list = std::getenv("LANGUAGE");
    const bool cLocale = locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
    if (list && *list && !cLocale) {
        const std::string entries = list;
        size_t start = 0;
        // Splits the list at colons and skips empty entries: "de::fr" gives "de" and "fr".
        while (start <= entries.size()) {
            size_t end = entries.find(':', start);
            if (end == std::string::npos) end = entries.size();
            const std::string entry = entries.substr(start, end - start);
            if (!entry.empty()) codes.push_back(LanguageCodeForLocale(entry));
            start = end + 1;
        }
    }
    // At least one code is returned in every case, and GetPreferredLanguage relies on that when it
    // takes front().
    if (codes.empty()) codes.push_back(own);
    return codes;
}

int GetPreferredLanguage(char* buffer, uint32_t length) {
    if (length == 0) return 1;
    CopyCut(GetPreferredLanguages().front(), buffer, length);
    return 1;
}

bool IsOpenableUrl(const std::string& url) {
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!web) return false;
    const size_t hostStart = url.find("//") + 2;
    if (hostStart >= url.size() || url[hostStart] == '/') return false;
    // The unsigned type keeps bytes from 0x80 up from turning negative and being refused along
    // with the control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

void OpenUrl(const char* url) {
    if (!url || !IsOpenableUrl(url)) return;
    if (gLauncher) gLauncher(url);
}

void SetUrlLauncher(std::function<void(const std::string&)> launcher) {
    // An empty function restores the default launcher.
    gLauncher = launcher ? std::move(launcher) : LaunchWithXdgOpen;
}
