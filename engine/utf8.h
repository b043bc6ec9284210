// UTF-8 helpers over NUL-terminated byte strings. Decoding does no validation: any
// byte sequence decodes to some value and always consumes at least one byte.
#pragma once

#include <cstdint>

// Writes 1 to 4 bytes (no terminator) into out, which holds at least 4; 0 and
// nothing written above U+10FFFF. Surrogates are encoded like any other value.
int Utf8Encode(char* out, uint32_t codePoint);
// Characters before the terminator; a multi-byte encoding of U+0000 ends the string
// as the terminator does.
int Utf8Length(const char* text);
// The character at *position, moving *position past it; at the terminator 0 and
// *position stays.
uint32_t Utf8Decode(const char* text, int* position);
// To the first byte of the next character (or the terminator); stays at the
// terminator.
void Utf8StepForward(const char* text, int* position);
// To the first byte of the previous character; never before byte 0.
void Utf8StepBack(const char* text, int* position);

// Walks one string by characters; it does not own the string.
struct SUtf8Cursor {
    const char* text = nullptr;
    int characterIndex = 0;
    int bytePosition = 0;

    uint32_t Next();
    void Skip();
    void Back();
    uint32_t Peek() const;
};
