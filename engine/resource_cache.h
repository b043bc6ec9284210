// Memory cache of bundle resource bytes with least-recently-used eviction.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

class CResourceCache {
public:
    static constexpr uint32_t kLimitBytes = 0x500000;  // 5 MiB over all cached copies
    static constexpr int kMaxEvictionsPerTrim = 10;

    // Key of a whole-file read: index << 56.
    static uint64_t WholeFileKey(int index);
    // Key of a range read: index << 56 | length << 32 | offset. False when the
    // length does not fit its 24 bits, since such a key would alias another range.
    static bool RangeKey(int index, uint32_t offset, uint32_t length, uint64_t* key);

    // A new copy of the cached bytes (length in *length), stamping the entry; null
    // on a miss.
    uint8_t* CopyOut(uint64_t key, uint32_t nowSeconds, uint32_t* length);
    // Stores a copy under the key and trims; false (nothing stored, no trim) when the
    // key is already present.
    bool Insert(uint64_t key, const uint8_t* bytes, uint32_t length, uint32_t nowSeconds);
    void Trim();
    void Clear();

    bool Contains(uint64_t key) const { return mEntries.count(key) != 0; }
    size_t GetEntryCount() const { return mEntries.size(); }
    uint64_t GetTotalBytes() const;

private:
    struct SEntry {
        std::unique_ptr<uint8_t[]> data;
        uint32_t length = 0;
        uint32_t lastUseSeconds = 0;
    };
    std::map<uint64_t, SEntry> mEntries;
};
