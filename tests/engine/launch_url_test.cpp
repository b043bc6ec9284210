/*
 * Checks how a launch link in the game's own scheme is split into host, path and query, and how
 * one value is looked up in the query. The accepted link lands in a single shared object that
 * outlives each call.
 */
#include "engine/launch_url.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchUrl, OwnSchemeIsStoredOthersAreRefused) {
    GetLaunchUrl().Clear();
    ASSERT_TRUE(HandleLaunchUrlText("com.brisklume.lumbrevale://action/secure_account?otp=123456"));
    EXPECT_EQ("action", GetLaunchUrl().host);
    EXPECT_EQ("secure_account", GetLaunchUrl().path);
    EXPECT_EQ("otp=123456", GetLaunchUrl().query);

    // Emptied first, so an empty host afterwards shows that the refused links stored nothing.
    GetLaunchUrl().Clear();
    for (const char* other : {"https://action/secure_account?otp=1", "com.brisklume.lumbrevalex://a/b",
                              "com.brisklume.lumbrevale://", "com.brisklume.lumbrevale://a b/c"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(HandleLaunchUrlText(other));
        EXPECT_TRUE(GetLaunchUrl().host.empty());
    }
}

TEST(LaunchUrl, OnlyOneLeadingSlashIsRemoved) {
    SLaunchUrl url;
    url.Set("h", "//p", "");
    EXPECT_EQ("/p", url.path);
    url.Set("h", "p", "");
    EXPECT_EQ("p", url.path);
    // A null part rejects the whole call and also drops the host left by the previous Set.
    url.Set("h", nullptr, "");
    EXPECT_TRUE(url.host.empty());
}

TEST(LaunchUrl, QueryLookups) {
    struct Case {
        const char* query;
        const char* key;
        bool found;
        const char* value;
    };
    // Keys must match in full, need an equals sign, and end at the first one, so "x=1=2" yields
    // "1=2". A miss leaves the output alone.
    const Case cases[] = {
        {"a=1&b=2", "a", true, "1"},          {"a=1&b=2", "b", true, "2"},       {"otp=", "otp", true, ""},
        {"a=1&b=2", "c", false, "untouched"}, {"ab=1", "a", false, "untouched"}, {"a&b", "a", false, "untouched"},
        {"x=1=2", "x", true, "1=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.query) + " " + c.key);
        SLaunchUrl url;
        url.Set("h", "p", c.query);
        std::string value = "untouched";
        EXPECT_EQ(c.found, url.GetQueryValue(c.key, &value));
        EXPECT_EQ(c.value, value);
    }
}

}  // namespace
