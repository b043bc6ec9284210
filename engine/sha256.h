// SHA-256 (FIPS 180-4) of a byte buffer.
#pragma once

#include <cstdint>

constexpr int kSha256DigestBytes = 32;

struct SSha256Context {
    uint32_t state[8];
    uint64_t bitCount;
    uint8_t block[64];
    uint32_t blockUsed;  // bytes of block filled
};

void Sha256Init(SSha256Context* context);
// One 64-byte block into the state.
void Sha256Transform(SSha256Context* context, const uint8_t block[64]);
void Sha256Update(SSha256Context* context, const uint8_t* data, uint64_t length);
// Pads with the 64-bit bit length and writes the big-endian digest.
void Sha256Final(SSha256Context* context, uint8_t digest[kSha256DigestBytes]);
// All of the above in one call; a negative length digests nothing.
void Sha256Digest(const uint8_t* data, int length, uint8_t digest[kSha256DigestBytes]);

// Whether blocks go through the processor's SHA instructions (chosen once at start).
bool Sha256UsesShaExtensions();
// The plain C block function, whatever the processor offers: tests compare the two.
void Sha256TransformPortableForTest(uint32_t state[8], const uint8_t* data, uint64_t blocks);
