/*
 * Computes SHA-256 digests incrementally. Init sets the starting state, Update passes whole blocks
 * to the transform and buffers the remainder, and Final pads, writes the digest and resets the
 * context. The block transform is picked once at start-up, either portable code or one using x86
 * SHA instructions, and both work on the same eight-word state. Between calls the buffer holds 0
 * to 63 bytes, a rule that both Update and Final rely on.
 */
#include "engine/sha256.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
// Defined for x86 targets only, where the CPUID and intrinsic headers exist; elsewhere only the
// portable transform is built.
#define LUMBREVALE_SHA_EXTENSIONS 1
#endif

namespace {

constexpr uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr uint32_t kInitialHash[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// n must stay within 1 to 31, as a shift by 32 is undefined. The callers use 2 to 25.
uint32_t Rotr(uint32_t x, int n) { return x >> n | x << (32 - n); }

void TransformPortable(uint32_t state[8], const uint8_t* block) {
    uint32_t w[64];
    // Building words from single bytes gives big-endian values on any host and needs no alignment:
    // bytes 61 62 63 80 become 0x61626380.
    for (int i = 0; i < 16; ++i)
        w[i] = static_cast<uint32_t>(block[i * 4]) << 24 | static_cast<uint32_t>(block[i * 4 + 1]) << 16 |
               static_cast<uint32_t>(block[i * 4 + 2]) << 8 | block[i * 4 + 3];
    // Each later word mixes the ones 16, 15, 7 and 2 places back. Sums are meant to wrap at 32
    // bits.
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t t1 =
            h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRoundConstants[i] + w[i];
        const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The variables move down one place, last first, so that each value is copied before it is
        // overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The state from before the block is added in, which chains each block to those before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

void TransformBlocksPortable(uint32_t state[8], const uint8_t* data, uint64_t blocks) {
    for (; blocks; --blocks, data += 64) TransformPortable(state, data);
}

#ifdef LUMBREVALE_SHA_EXTENSIONS
// The processor's SHA extensions run four rounds in two instructions; this is what
// makes hashing a whole save image cheap (about the speed of a tuned library).
// The state is kept as the instructions want it: ABEF and CDGH.
__attribute__((target("sha,sse4.1"))) void TransformBlocksShaExtensions(uint32_t state[8], const uint8_t* data,
                                                                        uint64_t blocks) {
    // Reverses the bytes within each 32-bit lane, since the message words are big-endian and the
    // processor is little-endian.
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0]));
    __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4]));
    // Register names list the lanes from highest to lowest. The two shuffles and the two merges
    // regroup a to d and e to h into the pairs the round instruction takes; the end of the
    // function undoes this.
    const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
    const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);

    for (; blocks; --blocks, data += 64) {
        const __m128i abefSaved = abef;
        const __m128i cdghSaved = cdgh;
        // Used as a ring: slot group & 3 holds the oldest four words and is overwritten by the
        // newest.
        __m128i words[4];  // the last sixteen schedule words, four to a register
#pragma GCC unroll 16
        for (int group = 0; group < 16; ++group) {
            __m128i w;
            if (group < 4) {
                w = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + group * 16)), byteSwap);
            } else {
                // For group 4, slot 0 holds words 0 to 3 and the result is words 16 to 19. The
                // first instruction adds the small sigma of the words 15 back, the align picks
                // words 9 to 12 (7 back), and the last one adds the sigma of the words 2 back.
                w = _mm_sha256msg1_epu32(words[group & 3], words[(group + 1) & 3]);
                w = _mm_add_epi32(w, _mm_alignr_epi8(words[(group + 3) & 3], words[(group + 2) & 3], 4));
                w = _mm_sha256msg2_epu32(w, words[(group + 3) & 3]);
            }
            words[group & 3] = w;
            __m128i message =
                _mm_add_epi32(w, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&kRoundConstants[group * 4])));
            // Two rounds use the low two lanes of the message and return the new ABEF, while the
            // old ABEF serves as the new CDGH. The names are therefore swapped after this call and
            // right again after the second.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
            // Brings the upper two lanes down for the other two rounds.
            message = _mm_shuffle_epi32(message, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
        }
        abef = _mm_add_epi32(abef, abefSaved);
        cdgh = _mm_add_epi32(cdgh, cdghSaved);
    }

    // Reverses the regrouping done on entry, so the caller sees the words in plain a to h order.
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), _mm_alignr_epi8(dchg, feba, 8));
}

// Asked through CPUID: clang 14 (the fuzz builds) knows no "sha" feature name for
// __builtin_cpu_supports.
bool HasShaExtensions() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // Both features are needed, because the transform also uses SSE4.1 blends. The CPUID helper
    // returns 0 when the processor lacks the leaf, which counts as no support.
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || !(ecx & bit_SSE4_1)) return false;
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return false;
    return (ebx & bit_SHA) != 0;
}
#endif

using TransformBlocksFunction = void (*)(uint32_t state[8], const uint8_t* data, uint64_t blocks);

// Runs during static initialisation, so hashing belongs after that point.
TransformBlocksFunction ChooseTransformBlocks() {
#ifdef LUMBREVALE_SHA_EXTENSIONS
    if (HasShaExtensions()) return TransformBlocksShaExtensions;
#endif
    return TransformBlocksPortable;
}

// Chosen once; every context uses the same function, so digests never depend on
// which path ran.
const TransformBlocksFunction gTransformBlocks = ChooseTransformBlocks();

}  // namespace

void Sha256Init(SSha256Context* context) {
    // The buffer bytes need no clearing, since a fill count of 0 means none of them are read.
    std::memcpy(context->state, kInitialHash, sizeof(kInitialHash));
    context->bitCount = 0;
    context->blockUsed = 0;
}

// Changes the state words alone; the bit count and the buffer fill are left to the caller.
void Sha256Transform(SSha256Context* context, const uint8_t block[64]) { gTransformBlocks(context->state, block, 1); }

bool Sha256UsesShaExtensions() { return gTransformBlocks != TransformBlocksPortable; }

void Sha256TransformPortableForTest(uint32_t state[8], const uint8_t* data, uint64_t blocks) {
    TransformBlocksPortable(state, data, blocks);
}

void Sha256Update(SSha256Context* context, const uint8_t* data, uint64_t length) {
    context->bitCount += length * 8;
    // Buffered bytes come earlier in the message, so they must be completed first. With 40
    // buffered and 100 arriving, 24 complete the block, 64 are hashed straight from the input and
    // 12 are buffered.
    if (context->blockUsed) {
        const uint64_t take = length < 64 - context->blockUsed ? length : 64 - context->blockUsed;
        std::memcpy(context->block + context->blockUsed, data, take);
        context->blockUsed += static_cast<uint32_t>(take);
        data += take;
        length -= take;
        // The block is still short, which means the input is used up.
        if (context->blockUsed < 64) return;
        Sha256Transform(context, context->block);
        context->blockUsed = 0;
    }
    if (length >= 64) {
        const uint64_t blocks = length / 64;
        gTransformBlocks(context->state, data, blocks);
        data += blocks * 64;
        length -= blocks * 64;
    }
    if (length) {
        std::memcpy(context->block, data, length);
        context->blockUsed = static_cast<uint32_t>(length);
    }
}

void Sha256Final(SSha256Context* context, uint8_t digest[kSha256DigestBytes]) {
    const uint64_t bits = context->bitCount;
    uint8_t* block = context->block;
    uint32_t used = context->blockUsed;
    // There is room for the marker byte because at most 63 bytes are buffered.
    block[used++] = 0x80;
    // The length needs the last 8 bytes. With 55 bytes buffered the marker makes 56 and one block
    // is enough; with 56 it makes 57, so this block is zero-filled and the length goes into
    // another.
    if (used > 56) {
        std::memset(block + used, 0, 64 - used);
        Sha256Transform(context, block);
        used = 0;
    }
    std::memset(block + used, 0, 56 - used);
    for (int i = 0; i < 8; ++i) block[56 + i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
    Sha256Transform(context, block);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) digest[i * 4 + j] = static_cast<uint8_t>(context->state[i] >> (24 - 8 * j));
    // Leaves the context ready for a new message without another Init.
    Sha256Init(context);
}

void Sha256Digest(const uint8_t* data, int length, uint8_t digest[kSha256DigestBytes]) {
    SSha256Context context;
    Sha256Init(&context);
    // Null data is treated as an empty message, and the digest is still written.
    if (data && length > 0) Sha256Update(&context, data, static_cast<uint64_t>(length));
    Sha256Final(&context, digest);
}
