/*
 * Checks SHA-256 from three sides: one-call digests against known values, a message fed in pieces
 * against its one-call digest, and the block function in use against the portable one. A streamed
 * digest needs Init, then the Updates, then Final. The last test leaves out Final so that it can
 * compare raw state words. Digests are compared as hex text, which keeps a mismatch readable.
 */
#include "engine/sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Writes the high four bits of each byte first, so 0xBA becomes "ba", in lower case like the
// expected strings.
std::string Hex(const uint8_t* digest) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < kSha256DigestBytes; ++i) {
        text += kDigits[digest[i] >> 4];
        text += kDigits[digest[i] & 15];
    }
    return text;
}

std::string DigestOf(const std::string& message) {
    uint8_t digest[kSha256DigestBytes];
    Sha256Digest(reinterpret_cast<const uint8_t*>(message.data()), static_cast<int>(message.size()), digest);
    return Hex(digest);
}

}  // namespace

// Published vectors, and runs of 'a' around the padding boundaries (55 bytes leave
// exactly room for the length, 56..63 need a second block) checked against sha256sum.
TEST(Sha256, DigestsMatchReferenceValues) {
    struct Case {
        std::string message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.digest, DigestOf(c.message)) << c.message.size() << " bytes";
}

TEST(Sha256, UpdatesInUnevenPiecesGiveTheOneCallDigest) {
    std::vector<uint8_t> data(1000);
    // The factor 31 is odd, so the bytes take all 256 values before repeating, and neighbouring
    // 64-byte blocks differ.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 31 + 7);
    uint8_t whole[kSha256DigestBytes];
    Sha256Digest(data.data(), static_cast<int>(data.size()), whole);

    // The running totals are 1, 63, 66, 130, 195, 322, 322 and 1000. The third piece crosses the
    // first block boundary, later ones start with a partly filled block, and the empty piece must
    // change nothing.
    const size_t pieces[] = {1, 62, 3, 64, 65, 127, 0, 678};
    SSha256Context context;
    Sha256Init(&context);
    size_t offset = 0;
    for (size_t piece : pieces) {
        Sha256Update(&context, data.data() + offset, piece);
        offset += piece;
    }
    ASSERT_EQ(data.size(), offset);
    uint8_t pieced[kSha256DigestBytes];
    Sha256Final(&context, pieced);
    EXPECT_EQ(Hex(whole), Hex(pieced));
}

// Whichever block function the processor gets, it must agree with the plain one on
// every input; runs of several blocks also check the state carried between blocks.
TEST(Sha256, FastBlockPathMatchesThePlainOne) {
    std::vector<uint8_t> data(64 * 9);
    uint32_t seed = 12345;
    for (uint8_t& byte : data) {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23 because the low bits of such a generator repeat after short periods.
        byte = static_cast<uint8_t>(seed >> 16);
    }
    for (uint64_t blocks = 1; blocks <= 9; ++blocks) {
        SSha256Context context;
        Sha256Init(&context);
        uint32_t plain[8];
        // Copied before the update, so both paths start from the same initial state.
        std::copy(context.state, context.state + 8, plain);
        Sha256Update(&context, data.data(), blocks * 64);
        Sha256TransformPortableForTest(plain, data.data(), blocks);
        EXPECT_TRUE(std::equal(plain, plain + 8, context.state)) << blocks << " blocks";
    }
}
