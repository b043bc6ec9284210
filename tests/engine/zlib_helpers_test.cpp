/*
 * Exercises the buffer wrappers around zlib with round trips, bad arguments, short output buffers
 * and damaged streams. Both directions return the number of bytes written, and 0 is the one
 * failure value, so the tests check for 0 rather than for an error code. Most of them compress
 * repeatable sample data first and then vary the stream or the room given for the result.
 */
#include "engine/zlib_helpers.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

namespace {

// Compressible but not trivial: runs of a slowly changing byte with some noise.
std::vector<uint8_t> SampleData(size_t size) {
    std::vector<uint8_t> data(size);
    uint32_t state = 12345;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        // The base value changes every 37 bytes and the noise touches only the two lowest bits, so
        // the data shrinks well but is not one long run.
        data[i] = static_cast<uint8_t>((i / 37) % 251 ^ ((state >> 24) & 3));
    }
    return data;
}

std::vector<uint8_t> Compress(const std::vector<uint8_t>& data) {
    // compressBound gives zlib's worst-case size, so a failure here cannot come from lack of room.
    std::vector<uint8_t> out(compressBound(data.size()) + 64);
    const uint32_t n =
        CompressBuffer(data.data(), static_cast<int>(data.size()), out.data(), static_cast<int>(out.size()));
    // A failed call returns 0 and leaves an empty vector, which callers can test for.
    out.resize(n);
    return out;
}

}  // namespace

TEST(ZlibHelpers, RoundTripsAcrossChunkBoundaries) {
    // One byte below, exactly at and one byte above 16 KiB, then 64 times that size.
    const size_t sizes[] = {1, 16383, 16384, 16385, 1 << 20};
    for (size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> data = SampleData(size);
        const std::vector<uint8_t> packed = Compress(data);
        ASSERT_FALSE(packed.empty());
        // The stream is a standard zlib stream: zlib's own uncompress reads it.
        std::vector<uint8_t> check(size);
        // Goes in as the capacity and comes back as the length written.
        uLongf checkLength = check.size();
        ASSERT_EQ(Z_OK, uncompress(check.data(), &checkLength, packed.data(), packed.size()));
        EXPECT_EQ(data, check);

        std::vector<uint8_t> back(size);
        ASSERT_EQ(static_cast<int>(size), UncompressBuffer(packed.data(), static_cast<int>(packed.size()), back.data(),
                                                           static_cast<int>(back.size())));
        EXPECT_EQ(data, back);
    }
}

TEST(ZlibHelpers, EmptyOrMissingBuffersFail) {
    uint8_t in[4] = {1, 2, 3, 4};
    uint8_t out[64];
    EXPECT_EQ(0u, CompressBuffer(in, 0, out, sizeof(out)));
    EXPECT_EQ(0u, CompressBuffer(nullptr, 4, out, sizeof(out)));
    EXPECT_EQ(0u, CompressBuffer(in, 4, nullptr, sizeof(out)));
    EXPECT_EQ(0u, CompressBuffer(in, 4, out, 0));
    EXPECT_EQ(0, UncompressBuffer(in, 0, out, sizeof(out)));
    // Sizes are signed, so a negative one has to be refused before it could turn into a huge
    // unsigned count.
    EXPECT_EQ(0, UncompressBuffer(in, -1, out, sizeof(out)));
}

TEST(ZlibHelpers, OutputThatDoesNotFitFails) {
    const std::vector<uint8_t> data = SampleData(40000);
    const std::vector<uint8_t> packed = Compress(data);
    ASSERT_FALSE(packed.empty());
    // One byte less than the stream is known to need, the closest possible miss.
    std::vector<uint8_t> small(packed.size() - 1);
    EXPECT_EQ(0u,
              CompressBuffer(data.data(), static_cast<int>(data.size()), small.data(), static_cast<int>(small.size())));

    std::vector<uint8_t> back(data.size() - 1);
    EXPECT_EQ(0, UncompressBuffer(packed.data(), static_cast<int>(packed.size()), back.data(),
                                  static_cast<int>(back.size())));
}

TEST(ZlibHelpers, CutOrCorruptStreamsFailAndTrailingBytesAreIgnored) {
    const std::vector<uint8_t> data = SampleData(50000);
    const std::vector<uint8_t> packed = Compress(data);
    std::vector<uint8_t> back(data.size());
    const int capacity = static_cast<int>(back.size());

    EXPECT_EQ(0, UncompressBuffer(packed.data(), static_cast<int>(packed.size() / 2), back.data(), capacity));
    // The last byte belongs to the checksum that ends a zlib stream. Even when all the data has
    // come out, a stream without its full checksum counts as failed.
    EXPECT_EQ(0, UncompressBuffer(packed.data(), static_cast<int>(packed.size() - 1), back.data(), capacity));

    std::vector<uint8_t> corrupt = packed;
    // Flipping the first byte turns the method number in its low four bits from 8 (deflate) into
    // 7.
    corrupt[0] ^= 0xFF;  // header check fails
    EXPECT_EQ(0, UncompressBuffer(corrupt.data(), static_cast<int>(corrupt.size()), back.data(), capacity));

    std::vector<uint8_t> trailed = packed;
    trailed.insert(trailed.end(), {0xDE, 0xAD, 0xBE, 0xEF});
    // The result counts unpacked bytes only: 50000, with the four extra input bytes left unread.
    EXPECT_EQ(capacity, UncompressBuffer(trailed.data(), static_cast<int>(trailed.size()), back.data(), capacity));
    EXPECT_EQ(data, back);
}
