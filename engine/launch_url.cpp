/*
 * Keeps one launch URL, split into host, path and query, in a single record that GetLaunchUrl
 * exposes. HandleLaunchUrlText checks the scheme, cuts the text up and stores the parts through
 * SetLaunchUrl; GetQueryValue searches the stored query on request. Nothing is percent-decoded on
 * the way.
 */
#include "engine/launch_url.h"

#include <cctype>

namespace {
SLaunchUrl gLaunchUrl;

bool IsPlainText(const std::string& text) {
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, pass instead of comparing as
    // negative.
    for (unsigned char c : text)
        if (c < 0x21 || c == 0x7F) return false;  // no spaces or control characters in a URL
    return true;
}
}  // namespace

void SLaunchUrl::Set(const char* newHost, const char* newPath, const char* newQuery) {
    if (!newHost || !newPath || !newQuery) {
        Clear();
        return;
    }
    host = newHost;
    path = newPath;
    if (!path.empty() && path[0] == '/') path.erase(0, 1);
    query = newQuery;
}

void SLaunchUrl::Clear() {
    host.clear();
    path.clear();
    query.clear();
}

bool SLaunchUrl::GetQueryValue(const std::string& key, std::string* value) const {
    size_t start = 0;
    // For "a=1&b=2" and key "b" the pairs start at 0 and 4, and the result is "2". A pair without
    // "=" is skipped, and *value stays untouched when nothing matches.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        const size_t eq = pair.find('=');
        if (eq != std::string::npos && pair.compare(0, eq, key) == 0 && eq == key.size()) {
            *value = pair.substr(eq + 1);
            return true;
        }
        start = end + 1;
    }
    return false;
}

SLaunchUrl& GetLaunchUrl() { return gLaunchUrl; }

void SetLaunchUrl(const char* host, const char* path, const char* query) { gLaunchUrl.Set(host, path, query); }

bool HandleLaunchUrlText(const std::string& url) {
    const std::string prefix = std::string(kLaunchUrlScheme) + "://";
    if (url.size() <= prefix.size() || !IsPlainText(url)) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    std::string rest = url.substr(prefix.size());
    // The fragment goes first, then the query, so a "?" after "#" or a "/" inside the query is not
    // taken for a separator: "h/a?x=/b#t" gives host "h", path "/a" and query "x=/b".
    const size_t hash = rest.find('#');
    if (hash != std::string::npos) rest.resize(hash);
    std::string query;
    const size_t q = rest.find('?');
    if (q != std::string::npos) {
        query = rest.substr(q + 1);
        rest.resize(q);
    }
    const size_t slash = rest.find('/');
    const std::string host = rest.substr(0, slash);
    const std::string path = slash == std::string::npos ? "" : rest.substr(slash);
    if (host.empty()) return false;
    SetLaunchUrl(host.c_str(), path.c_str(), query.c_str());
    return true;
}
