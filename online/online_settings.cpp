/*
 * Looks a setting up by its enum value in a table of variable names and build defaults, reading
 * the environment anew on each call.
 */
#include "online/online_settings.h"

#include <cstdlib>

namespace {
struct SSettingRow {
    const char* environmentName;
    const char* buildDefault;
};

// Rows stand in the order of EOnlineSetting, whose value is the index: kSettingApiKey is 3 and
// picks the fourth row.
const SSettingRow kSettings[] = {
    {"LUMBREVALE_FUNCTIONS_URL", LUMBREVALE_DEFAULT_FUNCTIONS_URL},
    {"LUMBREVALE_STORE_URL", LUMBREVALE_DEFAULT_STORE_URL},
    {"LUMBREVALE_ACCOUNT_HOST", LUMBREVALE_DEFAULT_ACCOUNT_HOST},
    {"LUMBREVALE_API_KEY", LUMBREVALE_DEFAULT_API_KEY},
    {"LUMBREVALE_IDENTITY_POOL", LUMBREVALE_DEFAULT_IDENTITY_POOL},
    {"LUMBREVALE_IDENTITY_URL", LUMBREVALE_DEFAULT_IDENTITY_URL},
    {"LUMBREVALE_BACKUP_URL", LUMBREVALE_DEFAULT_BACKUP_URL},
    {"LUMBREVALE_SANDBOX_STORE", ""},
};
}  // namespace

std::string GetOnlineSetting(EOnlineSetting setting) {
    const SSettingRow& row = kSettings[setting];
    // A variable that is set, even to an empty text, wins: LUMBREVALE_FUNCTIONS_URL= runs offline.
    if (const char* value = std::getenv(row.environmentName)) return value;
    return row.buildDefault;
}
