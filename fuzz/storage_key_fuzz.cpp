// Object-store keys as the server reads them from a request path: a key is accepted
// only in the one spelling the game writes, so it can never name a path of its own.
#include <string>

#include "fuzz_target.h"
#include "protocol/cloud_protocol.h"

LUMBREVALE_FUZZ_TARGET(storage_key) {
    const std::string key(reinterpret_cast<const char*>(data), size);
    uint32_t userId = 0;
    if (!ParseStorageKey(key, &userId)) return 0;
    if (MakeStorageKey(userId) != key || key.find("..") != std::string::npos || key.find('\0') != std::string::npos)
        __builtin_trap();
    return 0;
}
