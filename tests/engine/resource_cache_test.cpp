#include "engine/resource_cache.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr uint32_t kMiB = 1024 * 1024;

void InsertSized(CResourceCache* cache, uint64_t key, uint32_t length, uint32_t stamp) {
    std::vector<uint8_t> bytes(length, static_cast<uint8_t>(key));
    cache->Insert(key, bytes.data(), length, stamp);
}

}  // namespace

TEST(ResourceCache, TrimEvictsOldestStampFirstUntilBelowTheLimit) {
    CResourceCache cache;
    InsertSized(&cache, 1, 2 * kMiB, 30);
    InsertSized(&cache, 2, 2 * kMiB, 10);
    EXPECT_EQ(2u, cache.GetEntryCount());  // 4 MiB: below the limit
    InsertSized(&cache, 3, 1 * kMiB, 20);  // exactly 5 MiB: one eviction, the oldest
    EXPECT_FALSE(cache.Contains(2));
    EXPECT_TRUE(cache.Contains(1));
    EXPECT_TRUE(cache.Contains(3));

    // A use restamps an entry, which moves it to the back of the eviction order.
    uint32_t length = 0;
    delete[] cache.CopyOut(3, 40, &length);
    EXPECT_EQ(kMiB, length);
    InsertSized(&cache, 4, 2 * kMiB, 35);
    EXPECT_FALSE(cache.Contains(1));
    EXPECT_TRUE(cache.Contains(3));
    EXPECT_TRUE(cache.Contains(4));
}

TEST(ResourceCache, EqualStampsEvictInKeyOrderAndTheNewestCanGo) {
    CResourceCache cache;
    InsertSized(&cache, 9, 3 * kMiB, 5);
    InsertSized(&cache, 4, 1 * kMiB, 5);
    InsertSized(&cache, 7, 1 * kMiB, 5);  // 5 MiB, all stamped alike: key 4 goes
    EXPECT_FALSE(cache.Contains(4));
    EXPECT_EQ(2u, cache.GetEntryCount());

    InsertSized(&cache, 8, 4 * kMiB, 1);  // stamped before the rest: evicts itself
    EXPECT_FALSE(cache.Contains(8));
    EXPECT_TRUE(cache.Contains(9));
    EXPECT_TRUE(cache.Contains(7));
}

TEST(ResourceCache, OneInsertEvictsAtMostTen) {
    CResourceCache cache;
    // Twenty entries just short of 5 MiB together.
    for (uint64_t key = 1; key <= 20; ++key) InsertSized(&cache, key, 256 * 1024 - 1, static_cast<uint32_t>(key));
    ASSERT_EQ(20u, cache.GetEntryCount());
    InsertSized(&cache, 100, 5 * kMiB, 1000);
    EXPECT_EQ(11u, cache.GetEntryCount());
    for (uint64_t key = 1; key <= 10; ++key) EXPECT_FALSE(cache.Contains(key)) << key;
    for (uint64_t key = 11; key <= 20; ++key) EXPECT_TRUE(cache.Contains(key)) << key;
    EXPECT_TRUE(cache.Contains(100));

    cache.Trim();  // the next trim goes on where the last one stopped
    EXPECT_EQ(1u, cache.GetEntryCount());
}

TEST(ResourceCache, PresentKeyIsNotReplacedAndCopiesAreIndependent) {
    CResourceCache cache;
    const uint8_t first[] = {1, 2, 3};
    const uint8_t second[] = {9, 9};
    EXPECT_TRUE(cache.Insert(5, first, 3, 0));
    EXPECT_FALSE(cache.Insert(5, second, 2, 0));
    uint32_t length = 0;
    uint8_t* a = cache.CopyOut(5, 1, &length);
    uint8_t* b = cache.CopyOut(5, 1, &length);
    ASSERT_EQ(3u, length);
    a[0] = 77;
    EXPECT_EQ(1, b[0]);
    delete[] a;
    delete[] b;
    EXPECT_EQ(nullptr, cache.CopyOut(6, 1, &length));
}

TEST(ResourceCache, KeysOfWholeFilesAndRangesNeverAlias) {
    uint64_t key = 0;
    ASSERT_TRUE(CResourceCache::RangeKey(15, 0xFFFFFFFFu, 0xFFFFFF, &key));
    EXPECT_EQ(0x0FFFFFFFFFFFFFFFull, key);
    EXPECT_EQ(0x0F00000000000000ull, CResourceCache::WholeFileKey(15));
    // 2^24 bytes would carry into the index bits and name resource 16's whole file.
    EXPECT_FALSE(CResourceCache::RangeKey(15, 0, 1u << 24, &key));
}
