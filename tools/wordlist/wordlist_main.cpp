// Checks the word-list source and writes it under the one-byte mask the game removes.
//
//   lumbrevale_wordlist SOURCE_CSV OUTPUT MASK
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "wordlist_check.h"

// Exits with 2 for a wrong number of arguments, 1 for bad input or a failed write, and 0 on
// success.
int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: %s SOURCE_CSV OUTPUT MASK\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    // Base 0 accepts decimal, hexadecimal and octal: "0x1F" is 31 and "010" is 8. An empty
    // argument also leaves end at the terminator, hence the separate test for it.
    long mask = strtol(argv[3], &end, 0);
    if (*argv[3] == '\0' || *end != '\0' || mask < 0 || mask > 255) {
        fprintf(stderr, "wordlist: the mask must be one byte, got %s\n", argv[3]);
        return 1;
    }
    std::string error;
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        fprintf(stderr, "wordlist: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        fprintf(stderr, "wordlist: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!wordlist::CheckSource(text, error)) {
        fprintf(stderr, "wordlist: %s: %s\n", argv[1], error.c_str());
        return 1;
    }

    // XOR with the same byte restores the text, and a mask of 0 leaves it unchanged.
    for (char& c : text) c = char(uint8_t(c) ^ uint8_t(mask));
    FILE* out = fopen(argv[2], "wb");
    // Buffered bytes may reach the disk only in fclose, so its result counts as part of the write.
    if (!out || fwrite(text.data(), 1, text.size(), out) != text.size() || fclose(out) != 0) {
        fprintf(stderr, "wordlist: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
