// The language file loader over arbitrary bytes: a refused file gives "" for every
// id, an accepted one strings that end inside the file.
#include <cstring>
#include <memory>

#include "fuzz_target.h"
#include "text/localization.h"

LUMBREVALE_FUZZ_TARGET(language_file) {
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[size ? size : 1]);
    if (size) std::memcpy(bytes.get(), data, size);
    const uint8_t* begin = bytes.get();
    CTextTable table;
    const bool loaded = table.Load(std::move(bytes), static_cast<uint32_t>(size));
    for (uint32_t id = 0; id <= kTextCount; ++id) {
        const char* text = table.Get(id);
        const size_t length = std::strlen(text);
        if (!loaded && length) __builtin_trap();
        if (loaded && id < kTextCount) {
            const uint8_t* start = reinterpret_cast<const uint8_t*>(text);
            if (start < begin || start + length >= begin + size) __builtin_trap();
        }
    }
    return 0;
}
