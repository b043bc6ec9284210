// Device queries and the one system action: the version string, the preferred
// language, and opening a web address.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// "<version> (<build>)" into buffer; 0 for length 0, else 1 (an empty text when it
// does not fit).
int GetVersionString(char* buffer, uint32_t length);
// The desktop's preferred language codes ("en", "de-DE", "zh-Hans"), most wanted first,
// as gettext reads them: the LANGUAGE list when it is set and the locale (LC_ALL, else
// LC_MESSAGES, else LANG) is not C; otherwise the locale's own code ("en" for C or none).
std::vector<std::string> GetPreferredLanguages();
// The first of them, cut to length - 1.
int GetPreferredLanguage(char* buffer, uint32_t length);
// The code for a locale name of the environment ("de_DE.UTF-8" -> "de-DE").
std::string LanguageCodeForLocale(const std::string& locale);
// Opens an http or https address in the desktop's browser; anything else is ignored.
void OpenUrl(const char* url);
bool IsOpenableUrl(const std::string& url);
// Tests replace the launcher (the default starts xdg-open without a shell).
void SetUrlLauncher(std::function<void(const std::string&)> launcher);
