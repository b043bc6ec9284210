// The last URL with the game's own scheme that opened the game, kept until the
// account manager acts on it.
#pragma once

#include <string>

constexpr char kLaunchUrlScheme[] = "com.brisklume.lumbrevale";

struct SLaunchUrl {
    std::string host;
    std::string path;   // without its one leading "/"
    std::string query;  // without the "?"

    // Any of the three null clears the record.
    void Set(const char* newHost, const char* newPath, const char* newQuery);
    void Clear();
    // The value of the first "name=value" pair of the query named key.
    bool GetQueryValue(const std::string& key, std::string* value) const;
};

SLaunchUrl& GetLaunchUrl();
void SetLaunchUrl(const char* host, const char* path, const char* query);

// Splits "scheme://host/path?query" and stores it when the scheme is the game's own;
// false (and nothing stored) for any other text.
bool HandleLaunchUrlText(const std::string& url);
