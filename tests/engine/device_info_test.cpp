/*
 * Checks the queries about the system: the language code made from a locale, which addresses reach
 * the launcher, and the version string in buffers of several sizes.
 */
#include "engine/device_info.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(DeviceInfo, LanguageCodesFromLocales) {
    // Encoding and modifier are dropped and the region is kept, except for Chinese, where it
    // selects the script. C, POSIX and an empty locale mean English.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de-DE"}, {"zh_CN.UTF-8", "zh-Hans"},
        {"zh_TW", "zh-Hant"},     {"C", "en"},
        {"POSIX", "en"},          {"", "en"},
        {"ja_JP", "ja-JP"},       {"fr", "fr"},
        {"ru_RU@euro", "ru-RU"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(code, LanguageCodeForLocale(locale)) << locale;
    // Room for two letters and the NUL, so "de-DE" is cut to "de" and the call still returns 1.
    char small[3];
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(1, GetPreferredLanguage(small, sizeof(small)));
    EXPECT_STREQ("de", small);
    unsetenv("LC_ALL");
}

TEST(DeviceInfo, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    SetUrlLauncher([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"https://example.org/help", "http://example.org", "file:///etc/passwd",
                            "javascript:alert(1)", "https://", "https://a b", "--help", "https:///x"})
        OpenUrl(url);
    OpenUrl(nullptr);
    // The launcher refers to the local vector, so it is removed before that goes out of scope.
    SetUrlLauncher(nullptr);
    EXPECT_EQ((std::vector<std::string>{"https://example.org/help", "http://example.org"}), opened);
}

TEST(DeviceInfo, VersionStringFitsOrIsEmpty) {
    char buffer[64];
    EXPECT_EQ(0, GetVersionString(buffer, 0));
    EXPECT_EQ(1, GetVersionString(buffer, sizeof(buffer)));
    EXPECT_NE(nullptr, std::strstr(buffer, " ("));
    // Filled beforehand, so the empty result shows that the call wrote to the buffer.
    char tiny[4] = "xyz";
    EXPECT_EQ(1, GetVersionString(tiny, sizeof(tiny)));
    EXPECT_STREQ("", tiny);
}

}  // namespace
