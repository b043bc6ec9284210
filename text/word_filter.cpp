/*
 * Splits a text into tokens at white space, searches each token for listed words and overwrites a
 * banned token with asterisks. Loading turns a masked resource into CSV rows, the rows into a word
 * list, and the list into the checker that is searched. Masking uses the one shared filter, so a
 * list has to be loaded into that one first; without a checker no token is banned.
 */
#include "text/word_filter.h"

#include <cstring>
#include <vector>

#include "engine/csv.h"
#include "engine/files.h"
#include "text/kana_romaji.h"

namespace {
constexpr uint8_t kWordListMask = LUMBREVALE_WORDLIST_MASK;

// Needs at least one readable byte at text, and sets separatorLength only when it returns true.
bool IsSeparatorAt(const char* text, int length, int* separatorLength) {
    const uint8_t c = static_cast<uint8_t>(text[0]);
    if (c == '\t' || c == '\n' || c == ' ') {
        *separatorLength = 1;
        return true;
    }
    if (length >= 3 && std::memcmp(text, "\xE3\x80\x80", 3) == 0) {  // ideographic space
        *separatorLength = 3;
        return true;
    }
    return false;
}
}  // namespace

CWordFilter::~CWordFilter() { words.clear(); }

CWordFilter* GetWordFilter() {
    static CWordFilter filter;
    return &filter;
}

void BuildWordChecker(CWordFilter* filter) {
    filter->checker.reset();
    filter->checker = std::make_unique<shutup::Checker>("jp", nullptr);
    // The checker is given the address of each row's attributes, so rows must stay in the list for
    // as long as it is searched.
    for (const SBannedWord& row : filter->words) filter->checker->Add(row.word.c_str(), &row.attributes);
    const char* substitutions[][2] = {{"a", "4"}, {"s", "5"}, {"o", "0"}, {"i", "!"}, {"i", "1"}, {"t", "+"}};
    for (const auto& s : substitutions) filter->checker->AddSubstitution(s[0], s[1]);
}

int LoadWordList(int resourceIndex) { return LoadWordList(GetWordFilter(), resourceIndex); }

bool IsBannedWord(CWordFilter* filter, const char* token, int size) {
    if (!filter->checker || size < 1) return false;
    int pos = 0;
    while (pos < size) {
        int start = 0, m = 0;
        const shutup::SWordAttributes* record = nullptr;
        if (!filter->checker->Find(token + pos, size - pos, &start, &m, &record, nullptr)) return false;
        // A match from the first byte that fills the token bans it whatever its flags are.
        if (pos == 0 && start == 0 && (record->atStart != 0 || m == size)) return true;
        // start counts from the searched tail, not from the token. With size 8, a match of 3 bytes
        // at 2 moves pos to 5; atEnd does not apply there, so unless anywhere is set the search
        // goes on from byte 5.
        pos += start + m;
        if (pos == size && record->atEnd != 0) return true;
        if (record->anywhere != 0) return true;
        if (m <= 0 && start <= 0) break;  // a match that covers nothing cannot advance
    }
    return false;
}

std::string MaskBannedWords(const char* text) {
    if (!text || !*text) return {};
    const int length = static_cast<int>(std::strlen(text));
    std::string result(text, static_cast<size_t>(length));
    CWordFilter* filter = GetWordFilter();
    int pos = 0;
    while (pos < length) {
        int sep = 0;
        if (IsSeparatorAt(text + pos, length - pos, &sep)) {
            pos += sep;
            continue;
        }
        const int start = pos;
        while (pos < length && !IsSeparatorAt(text + pos, length - pos, &sep))
            pos += shutup::Utf8CharLength(text + pos, length - pos);
        // Offsets in text and result agree because masking is per byte: a three-byte kana becomes
        // three asterisks.
        if (IsBannedWord(filter, text + start, pos - start))
            std::memset(result.data() + start, '*', static_cast<size_t>(pos - start));
    }
    return result;
}

int LoadWordList(CWordFilter* filter, int resourceIndex) {
    filter->words.clear();
    uint32_t length = 0;
    std::unique_ptr<uint8_t[]> bytes(ReadResource(resourceIndex, &length));
    if (!bytes) {
        // The rows are already gone, so the checker built from them is dropped too.
        filter->checker.reset();
        return 0;
    }
    for (uint32_t i = 0; i < length; ++i) bytes[i] ^= kWordListMask;
    return LoadWordListFromCsv(filter, bytes.get(), length);
}

int LoadWordListFromCsv(CWordFilter* filter, const uint8_t* bytes, size_t size) {
    filter->words.clear();
    CCsvTable table;
    // The size is tested before the cast, which would silently cut it to 32 bits.
    if (size > UINT32_MAX || !table.Parse(bytes, static_cast<uint32_t>(size))) {
        filter->checker.reset();
        return 0;
    }
    const int rows = static_cast<int>(table.GetRowCount());
    for (int row = 1; row < rows; ++row) {  // row 0 is the header
        SBannedWord word;
        word.attributes.atStart = table.GetInt(row, 2, 0);
        word.attributes.atEnd = table.GetInt(row, 3, 0);
        word.attributes.anywhere = table.GetInt(row, 4, 0);
        const char* text = table.GetString(row, 1, "");
        word.word = text ? text : "";
        filter->words.push_back(std::move(word));
    }
    BuildWordChecker(filter);
    return 1;
}
