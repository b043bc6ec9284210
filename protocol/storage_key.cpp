#include <cstdio>
#include <string>

#include "protocol/cloud_protocol.h"

std::string MakeStorageKey(uint32_t userId) {
    char key[32];
    std::snprintf(key, sizeof key, "v02/%03u/%03u/%03u.dat", userId / 1000000u, (userId % 1000000u) / 1000u,
                  userId % 1000u);
    return key;
}

bool ParseStorageKey(const std::string& key, uint32_t* userId) {
    if (key.size() > 24 || key.compare(0, 4, "v02/") != 0) return false;
    unsigned long long id = 0;
    for (size_t i = 4; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') continue;
        id = id * 10 + static_cast<unsigned>(key[i] - '0');
        if (id > UINT32_MAX) return false;
    }
    // Only the one spelling the game writes is a key, so no other text can name a file.
    if (MakeStorageKey(static_cast<uint32_t>(id)) != key) return false;
    *userId = static_cast<uint32_t>(id);
    return true;
}
