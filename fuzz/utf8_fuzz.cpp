// The UTF-8 decoder and steppers over arbitrary bytes, made a NUL-terminated string.
#include <cstring>
#include <vector>

#include "engine/utf8.h"
#include "fuzz_target.h"

LUMBREVALE_FUZZ_TARGET(utf8) {
    // The extra zero byte terminates the input. A zero inside the input ends the string sooner,
    // hence strlen for the end.
    std::vector<char> text(size + 1, 0);
    if (size) std::memcpy(text.data(), data, size);
    const int end = static_cast<int>(std::strlen(text.data()));

    Utf8Length(text.data());
    int position = 0;
    int characters = 0;
    while (position < end) {
        const int before = position;
        Utf8Decode(text.data(), &position);
        // Without progress on each call this loop would never finish, and a position past the end
        // would mean the terminator was skipped.
        if (position <= before || position > end) __builtin_trap();
        ++characters;
    }
    SUtf8Cursor cursor{text.data()};
    while (cursor.bytePosition < end) {
        cursor.Peek();
        cursor.Skip();
    }
    if (cursor.bytePosition != end) __builtin_trap();
    while (cursor.bytePosition > 0) cursor.Back();
    if (cursor.bytePosition != 0) __builtin_trap();

    char encoded[4];
    // Takes raw input, zeros included, four bytes at a time; a shorter tail is ignored.
    for (size_t i = 0; i + 4 <= size; i += 4) {
        uint32_t value;
        std::memcpy(&value, data + i, 4);
        const int n = Utf8Encode(encoded, value);
        if (n < 0 || n > 4) __builtin_trap();
    }
    (void)characters;
    return 0;
}
