// Checks the word-list source and writes it under the one-byte mask the game removes.
//
//   lumbrevale_wordlist SOURCE_CSV OUTPUT MASK
//
// The source is CSV with a header row and the columns id (not read by the game), word,
// banned at the start of a token, at its end, anywhere (0 or 1). Lines end in LF only and
// none is blank, so every row the game parses is a word.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

bool IsFlag(const std::string& s) { return s == "0" || s == "1"; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: %s SOURCE_CSV OUTPUT MASK\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    long mask = strtol(argv[3], &end, 0);
    if (*argv[3] == '\0' || *end != '\0' || mask < 0 || mask > 255) {
        fprintf(stderr, "wordlist: the mask must be one byte, got %s\n", argv[3]);
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        fprintf(stderr, "wordlist: cannot read %s\n", argv[1]);
        return 1;
    }
    if (text.empty() || text.back() != '\n') {
        fprintf(stderr, "wordlist: %s must end with a line feed\n", argv[1]);
        return 1;
    }
    // The game's CSV reader would keep quotes and carriage returns in the words.
    if (text.find_first_of("\r\"") != std::string::npos) {
        fprintf(stderr, "wordlist: %s holds a carriage return or a quote\n", argv[1]);
        return 1;
    }

    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        std::vector<std::string> f = SplitFields(line);
        bool ok = f.size() == 5 && !f[1].empty();
        if (ok && lineNo > 1) ok = IsFlag(f[2]) && IsFlag(f[3]) && IsFlag(f[4]);
        if (!ok) {
            fprintf(stderr, "wordlist: %s:%d: expected id,word,at_start,at_end,anywhere\n", argv[1], lineNo);
            return 1;
        }
    }
    if (lineNo < 2) {
        fprintf(stderr, "wordlist: %s holds no word\n", argv[1]);
        return 1;
    }

    for (char& c : text) c = char(uint8_t(c) ^ uint8_t(mask));
    FILE* out = fopen(argv[2], "wb");
    if (!out || fwrite(text.data(), 1, text.size(), out) != text.size() || fclose(out) != 0) {
        fprintf(stderr, "wordlist: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
