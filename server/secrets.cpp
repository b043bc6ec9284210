/*
 * Random text comes from OpenSSL's generator, and a failure is reported as an empty string that
 * callers must check for. Comparisons work on SHA-256 digests, where an empty vector stands for a
 * failed hash and matches nothing.
 */
#include "server/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) return {};
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : random) {
        // High half first, so byte 0xA7 becomes "a7" and the text is twice as long as the byte
        // count.
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 15]);
    }
    return text;
}

std::string RandomDigits(size_t digits) {
    std::string text;
    while (text.size() < digits) {
        unsigned char b = 0;
        if (RAND_bytes(&b, 1) != 1) return {};
        // 256 is not a multiple of 10: keeping 250 to 255 would favour the digits 0 to 5.
        if (b >= 250) continue;  // keeps every digit equally likely
        text.push_back(static_cast<char>('0' + b % 10));
    }
    return text;
}

std::string RandomUuid() {
    unsigned char b[16];
    if (RAND_bytes(b, sizeof b) != 1) return {};
    // The top half of byte 6 holds the version, so 0xC7 becomes 0x47; the top two bits of byte 8
    // hold the variant, so 0xC7 becomes 0x87.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

std::vector<uint8_t> HashSecret(const std::string& text) {
    std::vector<uint8_t> digest(32);
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 || length != 32)
        return {};
    return digest;
}

bool SameHash(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // The test for empty keeps two failed hashes from counting as equal.
    return !a.empty() && a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Hashing first gives both sides 32 bytes, so texts of different lengths still go through the full
// comparison.
bool SameText(const std::string& a, const std::string& b) { return SameHash(HashSecret(a), HashSecret(b)); }
