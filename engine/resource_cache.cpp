/*
 * Stores copies of file bytes under 64-bit keys and hands out new copies, so callers never hold
 * the cached memory. A hit or an insert stamps the entry with the caller's time, and Trim evicts
 * by that stamp.
 */
#include "engine/resource_cache.h"

#include <cstring>

namespace {
constexpr uint32_t kRangeLengthLimit = 1u << 24;
}  // namespace

uint64_t CResourceCache::WholeFileKey(int index) { return static_cast<uint64_t>(index & 0xFF) << 56; }

// Index in the top 8 bits, length in the next 24, offset in the low 32: index 2, length 0x100 and
// offset 0x10 give 0x0200010000000010. A longer length would spill into the index bits, so it is
// refused.
bool CResourceCache::RangeKey(int index, uint32_t offset, uint32_t length, uint64_t* key) {
    if (length >= kRangeLengthLimit) return false;
    *key = WholeFileKey(index) | static_cast<uint64_t>(length) << 32 | offset;
    return true;
}

uint8_t* CResourceCache::CopyOut(uint64_t key, uint32_t nowSeconds, uint32_t* length) {
    const auto it = mEntries.find(key);
    if (it == mEntries.end()) return nullptr;
    SEntry& entry = it->second;
    uint8_t* copy = new uint8_t[entry.length];
    std::memcpy(copy, entry.data.get(), entry.length);
    entry.lastUseSeconds = nowSeconds;
    if (length) *length = entry.length;
    return copy;
}

bool CResourceCache::Insert(uint64_t key, const uint8_t* bytes, uint32_t length, uint32_t nowSeconds) {
    // An entry already present stays as it is, its stamp included.
    if (mEntries.count(key)) return false;
    SEntry entry;
    entry.data = std::make_unique<uint8_t[]>(length);
    if (length) std::memcpy(entry.data.get(), bytes, length);
    entry.length = length;
    entry.lastUseSeconds = nowSeconds;
    mEntries.emplace(key, std::move(entry));
    // This can evict the entry just added, for example when it alone reaches the limit.
    Trim();
    return true;
}

uint64_t CResourceCache::GetTotalBytes() const {
    uint64_t total = 0;
    for (const auto& [key, entry] : mEntries) total += entry.length;
    return total;
}

void CResourceCache::Trim() {
    for (int evicted = 0; evicted < kMaxEvictionsPerTrim && !mEntries.empty(); ++evicted) {
        uint64_t total = 0;
        auto oldest = mEntries.begin();
        for (auto it = mEntries.begin(); it != mEntries.end(); ++it) {
            total += it->second.length;
            // Strictly older only, so the first in key order wins among equal stamps.
            if (it->second.lastUseSeconds < oldest->second.lastUseSeconds) oldest = it;
        }
        // The total is recounted on each pass; a cache of exactly kLimitBytes still loses an
        // entry.
        if (total < kLimitBytes) return;
        mEntries.erase(oldest);
    }
}

void CResourceCache::Clear() { mEntries.clear(); }
