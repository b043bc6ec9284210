// Builds the language files of the bundle from the gettext catalogues in assets/lang:
// english.pot (the English texts, one entry per text id with the id as its context) and
// <language>.po for every other language.
//
//   lumbrevale_lang ASSET_DIR BUNDLE_DIR
//
// File layout (little-endian): i32 count (911), 911 u32 offsets, then the texts as
// NUL-terminated UTF-8; text i starts at byte 4 + 4 * 911 + offset i. An untranslated
// or fuzzy entry takes the English text. Every text's printf conversions must match what
// its callers pass (formats.txt), in every language, and exactly the texts the callers
// format are flagged c-format, or the build stops.
#include <cstdio>
#include <vector>

#include "lang_catalog.h"
#include "lang_format.h"

namespace {

struct Language {
    const char* source;  // assets/lang/<source>.po; english comes from english.pot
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

// Checks one text of one language; returns the number of faults it reported.
int CheckText(const lang::FormatTable& formats, const char* language, int id, const lang::CatalogEntry& entry,
              const std::string& text, bool fallback) {
    int faults = 0;
    std::string error;
    std::vector<std::string> found;
    const std::vector<std::string> expected = lang::ExpectedConversions(formats, id, language);
    const std::vector<std::string> english = lang::ExpectedConversions(formats, id, "english");
    if (!lang::ParseConversions(text, found, error)) {
        fprintf(stderr, "lang: %s text %d: %s\n", language, id, error.c_str());
        ++faults;
    } else if (found != expected) {
        fprintf(stderr, "lang: %s text %d%s has %s, its callers pass %s\n", language, id,
                fallback ? " (English fallback)" : "", Join(found).c_str(), Join(expected).c_str());
        ++faults;
    }
    // msgfmt --check-format compares a translation with the English order, so an entry
    // whose callers pass another order in this language carries no-c-format instead.
    const bool wantFlag = !expected.empty() && expected == english;
    if (entry.cFormat != wantFlag) {
        fprintf(stderr, "lang: %s text %d must %sbe flagged c-format\n", language, id, wantFlag ? "" : "not ");
        ++faults;
    }
    if (!lang::IsValidUtf8(text)) {
        fprintf(stderr, "lang: %s text %d is not valid UTF-8\n", language, id);
        ++faults;
    }
    return faults;
}

bool WriteLanguageFile(const std::string& path, const std::vector<std::string>& texts) {
    std::vector<uint8_t> strings;
    std::vector<uint32_t> offsets;
    for (const std::string& text : texts) {
        offsets.push_back(uint32_t(strings.size()));
        strings.insert(strings.end(), text.begin(), text.end());
        strings.push_back(0);
    }
    std::vector<uint8_t> file;
    PutU32(file, lang::kTextCount);
    for (uint32_t offset : offsets) PutU32(file, offset);
    file.insert(file.end(), strings.begin(), strings.end());
    FILE* f = fopen(path.c_str(), "wb");
    bool ok = f && fwrite(file.data(), 1, file.size(), f) == file.size();
    if (f && fclose(f) != 0) ok = false;
    return ok;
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
    std::vector<lang::CatalogEntry> english;
    if (!lang::LoadFormats(assets + "/formats.txt", formats, error) ||
        !lang::LoadCatalog(assets + "/english.pot", lang::kTextCount, english, error)) {
        fprintf(stderr, "lang: %s\n", error.c_str());
        return 1;
    }

    int failures = 0;
    for (const Language& language : kLanguages) {
        const bool isEnglish = std::string(language.source) == "english";
        std::vector<lang::CatalogEntry> catalog;
        if (isEnglish) {
            catalog = english;
        } else if (!lang::LoadCatalog(assets + "/" + language.source + ".po", lang::kTextCount, catalog, error)) {
            fprintf(stderr, "lang: %s\n", error.c_str());
            return 1;
        }
        std::vector<std::string> texts;
        for (int id = 0; id < lang::kTextCount; ++id) {
            const lang::CatalogEntry& entry = catalog[id];
            if (entry.source != english[id].source) {
                // A translation of an older English text would ship as if it were current.
                fprintf(stderr, "lang: %s text %d translates \"%s\", not the English \"%s\" (run msgmerge)\n",
                        language.source, id, entry.source.c_str(), english[id].source.c_str());
                ++failures;
            }
            const bool fallback = isEnglish || entry.translation.empty() || entry.fuzzy;
            texts.push_back(fallback ? english[id].source : entry.translation);
            failures += CheckText(formats, language.source, id, entry, texts.back(), fallback && !isEnglish);
        }
        if (!WriteLanguageFile(bundle + "/" + language.file, texts)) {
            fprintf(stderr, "lang: cannot write %s\n", (bundle + "/" + language.file).c_str());
            return 1;
        }
    }
    if (failures) {
        // The build must not go on with files that failed their checks.
        for (const Language& language : kLanguages) remove((bundle + "/" + language.file).c_str());
        return 1;
    }
    return 0;
}
