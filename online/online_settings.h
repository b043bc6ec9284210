// Endpoints and keys of the online services: build settings, each overridden at run
// time by the environment variable of the same name (LUMBREVALE_FUNCTIONS_URL, ...).
// An empty endpoint leaves that service offline. The API key is a secret: it is sent
// only in its request header and never logged or shown.
#pragma once

#include <string>

enum EOnlineSetting : int {
    kSettingFunctionsUrl,
    kSettingStoreUrl,
    kSettingAccountHost,
    kSettingApiKey,
    kSettingIdentityPool,
    kSettingIdentityUrl,
    kSettingBackupUrl,
    kSettingSandboxStore,  // "1": the sandbox store credits purchases
};

std::string GetOnlineSetting(EOnlineSetting setting);
