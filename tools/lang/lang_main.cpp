// Builds the language files of the bundle from assets/lang/<language>.txt.
//
//   lumbrevale_lang ASSET_DIR BUNDLE_DIR
//
// File layout (little-endian): i32 count (911), 911 u32 offsets, then the texts as
// NUL-terminated UTF-8; text i starts at byte 4 + 4 * 911 + offset i. A line a language
// leaves empty takes the English text. Every text's printf conversions must match what
// its callers pass (formats.txt), in every language, or the build stops.
#include <cstdio>
#include <vector>

#include "lang_format.h"

namespace {

struct Language {
    const char* source;  // assets/lang/<source>.txt
    const char* file;    // bundle file
};

const Language kLanguages[] = {
    {"english", "Data/lang/english.bin"},         {"simplified", "Data/lang/simplified.bin"},
    {"traditional", "Data/lang/traditional.bin"}, {"japanese", "Data/lang/japanese.bin"},
    {"portuguese", "Data/lang/portuguese.bin"},   {"germany", "Data/lang/germany.bin"},
    {"spanish", "Data/lang/spanish.bin"},         {"russian", "Data/lang/russian.bin"},
    {"korean", "Data/lang/korean.bin"},
};

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(uint8_t(v >> (8 * k)));
}

std::string Join(const std::vector<std::string>& conversions) {
    std::string s;
    for (const std::string& c : conversions) s += (s.empty() ? "%" : " %") + c;
    return s.empty() ? "none" : s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s ASSET_DIR BUNDLE_DIR\n", argv[0]);
        return 2;
    }
    const std::string assets = argv[1], bundle = argv[2];
    std::string error;
    lang::FormatTable formats;
    std::vector<std::string> english;
    if (!lang::LoadFormats(assets + "/formats.txt", formats, error) ||
        !lang::LoadSource(assets + "/english.txt", english, error)) {
        fprintf(stderr, "lang: %s\n", error.c_str());
        return 1;
    }

    int failures = 0;
    for (const Language& language : kLanguages) {
        std::vector<std::string> texts;
        if (!lang::LoadSource(assets + "/" + language.source + ".txt", texts, error)) {
            fprintf(stderr, "lang: %s\n", error.c_str());
            return 1;
        }
        std::vector<uint8_t> strings;
        std::vector<uint32_t> offsets;
        for (int id = 0; id < lang::kTextCount; ++id) {
            const std::string& text = texts[id].empty() ? english[id] : texts[id];
            std::vector<std::string> found;
            std::vector<std::string> expected = lang::ExpectedConversions(formats, id, language.source);
            if (!lang::ParseConversions(text, found, error)) {
                fprintf(stderr, "lang: %s text %d: %s\n", language.source, id, error.c_str());
                ++failures;
            } else if (found != expected) {
                fprintf(stderr, "lang: %s text %d%s has %s, its callers pass %s\n", language.source, id,
                        texts[id].empty() ? " (English fallback)" : "", Join(found).c_str(), Join(expected).c_str());
                ++failures;
            }
            if (!lang::IsValidUtf8(text)) {
                fprintf(stderr, "lang: %s text %d is not valid UTF-8\n", language.source, id);
                ++failures;
            }
            offsets.push_back(uint32_t(strings.size()));
            strings.insert(strings.end(), text.begin(), text.end());
            strings.push_back(0);
        }
        std::vector<uint8_t> file;
        PutU32(file, lang::kTextCount);
        for (uint32_t offset : offsets) PutU32(file, offset);
        file.insert(file.end(), strings.begin(), strings.end());
        std::string path = bundle + "/" + language.file;
        FILE* f = fopen(path.c_str(), "wb");
        if (!f || fwrite(file.data(), 1, file.size(), f) != file.size() || fclose(f) != 0) {
            fprintf(stderr, "lang: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    if (failures) {
        // The files are left behind for inspection but the build must not go on with them.
        for (const Language& language : kLanguages) remove((bundle + "/" + language.file).c_str());
        return 1;
    }
    return 0;
}
