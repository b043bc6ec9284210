/*
 * Encodes, decodes, counts and steps over UTF-8 characters by byte position. Counting and decoding
 * share Accumulate, which folds a lead byte and its continuation bytes into one number that the
 * offset table maps to a code point. The steppers look only at byte classes, and the cursor
 * methods forward to these functions while keeping a character index beside the byte position.
 */
#include "engine/utf8.h"

namespace {

// Subtracted after accumulating a lead byte and n continuation bytes (value x 64 +
// byte each), leaving the code point.
constexpr uint32_t kOffsetsByContinuations[6] = {0x00000000u, 0x00003080u, 0x000E2080u,
                                                 0x03C82080u, 0xFA082080u, 0x82082080u};
// Also bounds the index into the six-entry offset table, so the two must change together.
constexpr int kMaxContinuations = 5;

bool IsContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

unsigned char ByteAt(const char* text, int position) { return static_cast<unsigned char>(text[position]); }

// Accumulates the character at position; *continuations receives how many
// continuation bytes followed the lead byte.
uint32_t Accumulate(const char* text, int position, int* continuations) {
    // C3 A9 gives 195 x 64 + 169 = 12649; less 0x3080 (12416) that is 233, U+00E9.
    uint32_t value = ByteAt(text, position);
    int n = 0;
    // The terminator is no continuation byte, so a character cut off by the end of the string
    // stops here. That holds only if the lead byte is not itself the terminator, which callers
    // check first.
    while (n < kMaxContinuations && IsContinuation(ByteAt(text, position + 1 + n))) {
        value = value * 64u + ByteAt(text, position + 1 + n);
        ++n;
    }
    *continuations = n;
    return value;
}

}  // namespace

int Utf8Encode(char* out, uint32_t codePoint) {
    if (codePoint < 0x80) {
        out[0] = static_cast<char>(codePoint);
        return 1;
    }
    if (codePoint < 0x800) {
        out[0] = static_cast<char>(0xC0 | codePoint >> 6);
        out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 2;
    }
    if (codePoint < 0x10000) {
        // U+20AC becomes E2 82 AC.
        out[0] = static_cast<char>(0xE0 | codePoint >> 12);
        out[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 3;
    }
    if (codePoint > 0x10FFFF) return 0;
    out[0] = static_cast<char>(0xF0 | codePoint >> 18);
    out[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 4;
}

int Utf8Length(const char* text) {
    int count = 0;
    int position = 0;
    while (ByteAt(text, position) != 0) {
        int continuations = 0;
        const uint32_t value = Accumulate(text, position, &continuations);
        // Equal to the offset means code point 0: C0 80 accumulates to 0x3080.
        if (value == kOffsetsByContinuations[continuations]) break;
        ++count;
        position += 1 + continuations;
    }
    return count;
}

uint32_t Utf8Decode(const char* text, int* position) {
    if (ByteAt(text, *position) == 0) return 0;
    int continuations = 0;
    const uint32_t value = Accumulate(text, *position, &continuations);
    *position += 1 + continuations;
    return value - kOffsetsByContinuations[continuations];
}

void Utf8StepForward(const char* text, int* position) {
    if (ByteAt(text, *position) == 0) return;
    ++*position;
    // Three is the longest tail Utf8Encode writes.
    for (int i = 0; i < 3 && IsContinuation(ByteAt(text, *position)); ++i) ++*position;
}

void Utf8StepBack(const char* text, int* position) {
    if (*position <= 0) return;
    --*position;
    // From the end of E2 82 AC this passes AC and 82 and stops on E2.
    for (int i = 0; i < 3 && *position > 0 && IsContinuation(ByteAt(text, *position)); ++i) --*position;
}

uint32_t SUtf8Cursor::Next() {
    ++characterIndex;
    return Utf8Decode(text, &bytePosition);
}

void SUtf8Cursor::Skip() {
    ++characterIndex;
    Utf8StepForward(text, &bytePosition);
}

void SUtf8Cursor::Back() {
    --characterIndex;
    Utf8StepBack(text, &bytePosition);
}

uint32_t SUtf8Cursor::Peek() const {
    // Decoding moves a copy, so the cursor stays put.
    int position = bytePosition;
    return Utf8Decode(text, &position);
}
