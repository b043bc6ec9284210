/*
 * Checks how banned words are found and masked, how the word list is read from CSV and how kana
 * are turned into romaji. UseWords and the CSV loader both fill the one filter that GetWordFilter
 * returns, and MaskBannedWords then works from it, so each masking test installs its own list
 * first. Those tests compare whole output strings, where a hit replaces a token by one star per
 * byte. The romaji tests call the conversion functions directly and need no list.
 */
#include "text/word_filter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "text/kana_romaji.h"

namespace {

struct SListedWord {
    const char* word;
    int atStart, atEnd, anywhere;
};

// The filter is shared, so the old list is cleared or the words of an earlier case would still be
// banned. The checker is built once the last word is in.
void UseWords(const std::vector<SListedWord>& words) {
    CWordFilter* filter = GetWordFilter();
    filter->words.clear();
    for (const SListedWord& w : words) filter->words.push_back({{w.atStart, w.atEnd, w.anywhere}, w.word});
    BuildWordChecker(filter);
}

// n counts bytes, not characters: a kana is three bytes and so three stars.
std::string Stars(size_t n) { return std::string(n, '*'); }

TEST(WordFilter, MaskingTable) {
    struct Case {
        std::vector<SListedWord> words;
        const char* text;
        std::string expected;
    };
    // A hit masks its whole token, not only the listed letters: "ab" at the start turns "abxyz"
    // into five stars, and "bad" turns "bad,good" into eight because a comma does not end a token.
    // Spaces do, so "good  x" loses only its last letter. Look-alikes work one way: a 4 in the
    // text can stand for the a of a listed "cat", but a listed "c4t" does not catch "cat".
    const Case cases[] = {
        // Folding of full-width capitals, ignored full stops, look-alike digits.
        {{{"cat", 0, 0, 1}}, "ＣＡＴ", Stars(9)},
        {{{"cat", 0, 0, 1}}, "C.A.T", Stars(5)},
        {{{"cat", 0, 0, 1}}, "c4t", Stars(3)},
        {{{"c4t", 0, 0, 1}}, "cat", "cat"},
        // Kana: katakana, half-width with voicing mark, both romaji spellings.
        {{{"ぶた", 0, 0, 1}}, "ブタ", Stars(6)},
        {{{"ぶた", 0, 0, 1}}, "ﾌﾞﾀ", Stars(9)},
        {{{"ぶた", 0, 0, 1}}, "buta", Stars(4)},
        {{{"ぶた", 0, 0, 1}}, "BUTA", Stars(4)},
        {{{"ちず", 0, 0, 1}}, "chizu", Stars(5)},
        {{{"ちず", 0, 0, 1}}, "tizu", Stars(4)},
        {{{"しし", 0, 0, 1}}, "shishi", Stars(6)},
        // Position rules.
        {{{"ab", 1, 0, 0}}, "abxyz", Stars(5)},
        {{{"ab", 1, 0, 0}}, "xyzab", "xyzab"},
        {{{"ab", 0, 1, 0}}, "xyzab", Stars(5)},
        {{{"ab", 0, 1, 0}}, "abxyz", "abxyz"},
        {{{"ab", 0, 0, 0}}, "ab", Stars(2)},
        {{{"ab", 0, 0, 0}}, "ab??", Stars(4)},
        {{{"ab", 0, 0, 0}}, "ab!!", "ab!!"},
        {{{"ab", 0, 0, 0}}, "abxyz", "abxyz"},
        // The deepest node decides: abc ends no word.
        {{{"ab", 0, 0, 0}, {"abcd", 0, 0, 0}, {"abce", 0, 0, 0}}, "abcx", "abcx"},
        // Tokens and separators.
        {{{"x", 0, 0, 1}}, "good  x", "good  *"},
        {{{"bad", 0, 0, 1}}, "bad ", "*** "},
        {{{"bad", 1, 0, 0}}, "bad,good", Stars(8)},
        {{{"bad", 0, 0, 1}}, "   ", "   "},
        {{{"ぶ", 0, 0, 1}}, "ぶ", Stars(3)},
        // A header-only list bans nothing, not even by look-alikes.
        {{}, "c4t", "c4t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UseWords(c.words);
        EXPECT_EQ(c.expected, MaskBannedWords(c.text));
    }
    EXPECT_EQ("", MaskBannedWords(nullptr));
}

TEST(WordFilter, HostileBytesStayInsideTheText) {
    UseWords({{"ab", 0, 0, 1}, {"ぶた", 0, 0, 1}});
    // Bare lead bytes at the end, lead bytes announcing 8 bytes, lone continuations.
    const std::vector<std::string> texts = {"ab\xE3", "\xF0", "x\xFF", "\x80\x80", "ぶ\xE3\x81", "ﾌ\xEF\xBE"};
    for (const std::string& text : texts) {
        // The sizes must match, so no broken sequence may make the filter drop bytes or copy any
        // from beyond the terminator. A lone E3 announces three bytes, and believing it at the end
        // of the text would step past the NUL.
        const std::string masked = MaskBannedWords(text.c_str());
        EXPECT_EQ(text.size(), masked.size());
    }
}

// A broken character is one byte: it can neither hide the word after it nor take that
// word into its own token.
TEST(WordFilter, InvalidBytesDoNotHideBannedWords) {
    UseWords({{"idiot", 0, 0, 1}, {"ぶた", 0, 0, 1}});
    struct Case {
        const char* text;
        const char* expected;
    };
    // An invalid byte ahead of a space stays as it is, while one joined to the word is masked with
    // it: "idiot" and a trailing E3 give six stars. C0 A0 counts as two bytes of the token, so
    // with the five letters it gives seven.
    const Case cases[] = {
        {"\xE3 idiot", "\xE3 *****"},
        {"\xF0 idiot", "\xF0 *****"},
        {"\xE3\x81 idiot", "\xE3\x81 *****"},
        {"\xC0\xA0idiot", "*******"},                  // overlong space: not a separator, one token
        {"\xED\xA0\x80 idiot", "\xED\xA0\x80 *****"},  // a surrogate
        {"\xFF\xFE idiot", "\xFF\xFE *****"},
        {"\x80 ぶた", "\x80 ******"},
        {"idiot\xE3", "******"},
        {"é idiot", "é *****"},  // valid two-byte letters still step as one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.expected, MaskBannedWords(c.text));
    }
    struct Length {
        const char* bytes;
        int length;
    };
    // Only a complete, valid sequence has a length above 1. E3 81 lacks its third byte, E0 80 80
    // is overlong, F4 90 80 80 lies beyond U+10FFFF, BF is a continuation without a lead, and F8
    // starts no valid sequence.
    const Length lengths[] = {{"a", 1},
                              {"é", 2},
                              {"ぶ", 3},
                              {"\xF0\x9F\x98\x80", 4},
                              {"\xE3\x81", 1},
                              {"\xE0\x80\x80", 1},
                              {"\xF4\x90\x80\x80", 1},
                              {"\xBF", 1},
                              {"\xF8\x88\x80\x80\x80", 1}};
    for (const Length& l : lengths)
        EXPECT_EQ(l.length, shutup::Utf8CharLength(l.bytes, static_cast<int>(std::strlen(l.bytes)))) << l.bytes;
}

TEST(KanaRomaji, SpellingsOfSyllables) {
    struct Case {
        const char* kana;
        const char* a;
        const char* b;
    };
    // Column a is what KanaToRomajiA writes and b what KanaToRomajiB writes. A small っ doubles the
    // next consonant, except that A writes "tchi" for っち, and the long vowel mark adds nothing, so
    // かー is just "ka".
    const Case cases[] = {
        {"し", "shi", "si"},     {"ち", "chi", "ti"},    {"つ", "tsu", "tu"},    {"じ", "ji", "zi"},
        {"づ", "zu", "du"},      {"を", "o", "wo"},      {"ちゃ", "cha", "tya"}, {"ふ", "hu", "hu"},
        {"っち", "tchi", "tti"}, {"っこ", "kko", "kko"}, {"しゃ", "sha", "sha"}, {"じゃ", "ja", "ja"},
        {"ふぁ", "fa", "fa"},    {"ぁ", "xa", "xa"},     {"ゃ", "xya", "xya"},   {"かー", "ka", "ka"},
        {"ん", "n", "n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kana);
        const int length = static_cast<int>(std::strlen(c.kana));
        char out[16];
        // room is the buffer size going in and the number of bytes written coming out, so it must
        // be set again before the second call. The return value is the number of kana bytes
        // consumed.
        int room = sizeof(out);
        ASSERT_EQ(length, shutup::KanaToRomajiA(c.kana, length, out, &room));
        EXPECT_EQ(c.a, std::string(out, static_cast<size_t>(room)));
        room = sizeof(out);
        ASSERT_EQ(length, shutup::KanaToRomajiB(c.kana, length, out, &room));
        EXPECT_EQ(c.b, std::string(out, static_cast<size_t>(room)));
    }
    char tiny[2];
    int room = 2;
    EXPECT_LT(shutup::KanaToRomajiA("し", 3, tiny, &room), 0);  // "shi" does not fit
}

TEST(KanaRomaji, TablesHaveTheirSizes) {
    EXPECT_EQ(93u * 3, std::strlen(shutup::kHiraganaRow));
    EXPECT_EQ(93u * 3, std::strlen(shutup::kKatakanaRow));
    EXPECT_EQ(499u, std::strlen(shutup::kIgnoredCharacters));
}

}  // namespace

namespace {

TEST(WordList, CsvRowsBecomeWordsAfterTheHeader) {
    // Row 1 is complete, row 2 stops after the start flag, and row 3 has an empty word. All three
    // are kept, so the count below is 3; the header is not counted.
    const std::string csv = "id,word,start,end,any\n1,bad,0,0,1\n2,ab,1\n3,,0,0,1\n";
    CWordFilter* filter = GetWordFilter();
    ASSERT_EQ(1, LoadWordListFromCsv(filter, reinterpret_cast<const uint8_t*>(csv.data()), csv.size()));
    ASSERT_EQ(3u, filter->words.size());
    EXPECT_EQ("ab", std::next(filter->words.begin())->word);
    EXPECT_EQ(1, std::next(filter->words.begin())->attributes.atStart);
    EXPECT_EQ(0, std::next(filter->words.begin())->attributes.anywhere);  // missing cells count as 0
    EXPECT_EQ("**** *****", MaskBannedWords("xbad abxyz"));               // bad anywhere; ab at the start
    EXPECT_EQ("xyzab", MaskBannedWords("xyzab"));

    const std::string broken = "id,word\n\n1,bad,0,0,1\n";  // an empty line stops the parse
    // The failed load must not leave the earlier list in force: "bad" was banned a moment ago and
    // now passes. The row after the empty line is not taken either.
    EXPECT_EQ(0, LoadWordListFromCsv(filter, reinterpret_cast<const uint8_t*>(broken.data()), broken.size()));
    EXPECT_EQ("bad", MaskBannedWords("bad"));
}

TEST(WordList, BundledListLoadsAndBans) {
    if (!LoadWordList(11)) GTEST_SKIP() << "no bundled word list in this build";
    EXPECT_FALSE(GetWordFilter()->words.empty());
}

// Names as players type them, in each language of the game: the offensive ones are
// masked whole, and ordinary names, including those with a listed word inside them,
// are left alone.
TEST(WordList, BundledListMasksOffensiveNamesAndPassesOrdinaryOnes) {
    ASSERT_EQ(1, LoadWordList(11));
    struct Case {
        const char* language;
        const char* name;
        bool masked;
    };
    // The language only labels a failure; one list judges all the names. Some groups show the
    // position rules: "ass" is masked while "Cassandra", "Classic" and "Assassin" pass, and "BAKA"
    // is masked while "Abubakar" and "Bakari" pass.
    const Case cases[] = {
        {"en", "FuckYou", true},        {"en", "sh1thead", true},
        {"en", "i-d-i-o-t", true},      {"en", "BITCH", true},
        {"en", "xXasshole99", true},    {"en", "SoDumb", true},
        {"en", "Cunt", true},           {"en", "ass", true},
        {"en", "motherfucker", true},   {"en", "Scunthorpe", false},
        {"en", "Cassandra", false},     {"en", "Dickens", false},
        {"en", "Hancock", false},       {"en", "Essex", false},
        {"en", "Grape", false},         {"en", "Moroni", false},
        {"en", "Dumbledore", false},    {"en", "Penistone", false},
        {"en", "Assassin", false},      {"en", "Classic", false},
        {"en", "Sniggered", false},     {"en", "Shine", false},
        {"en", "Peacock", false},       {"en", "Sussex", false},
        {"ja", "バカ", true},           {"ja", "BAKA", true},
        {"ja", "くそ野郎", true},       {"ja", "ｸｿ", true},
        {"ja", "死ね", true},           {"ja", "KUSO", true},
        {"ja", "アホ", true},           {"ja", "ばかやろう", true},
        {"ja", "かすみ", false},        {"ja", "Kasumi", false},
        {"ja", "Abubakar", false},      {"ja", "Bakari", false},
        {"ja", "さくら", false},        {"ja", "Ahora", false},
        {"ja", "ばかり", false},        {"zh-Hans", "傻逼", true},
        {"zh-Hans", "你是傻逼", true},  {"zh-Hans", "操你妈的", true},
        {"zh-Hans", "他妈的", true},    {"zh-Hans", "妈妈的店", false},
        {"zh-Hans", "尼玛次仁", false}, {"zh-Hans", "王小明", false},
        {"zh-Hans", "蛋糕店", false},   {"zh-Hant", "幹你娘", true},
        {"zh-Hant", "他媽的", true},    {"zh-Hant", "白癡", true},
        {"zh-Hant", "靠北邊走", false}, {"zh-Hant", "王大明", false},
        {"ko", "씨발", true},           {"ko", "ㅅㅂ", true},
        {"ko", "개새끼야", true},       {"ko", "병신", true},
        {"ko", "시발점", false},        {"ko", "김민수", false},
        {"ko", "병원", false},          {"de", "Arschloch", true},
        {"de", "ARSCHLOCH", true},      {"de", "Hurensohn", true},
        {"de", "Wichser123", true},     {"de", "Scheiße", true},
        {"de", "Schlampig", false},     {"de", "Fickel", false},
        {"de", "Mustermann", false},    {"de", "Hurtig", false},
        {"es", "Pendejo", true},        {"es", "CABRÓN", true},
        {"es", "HijoDePuta", true},     {"es", "Gilipollas", true},
        {"es", "Diputado", false},      {"es", "Computo", false},
        {"es", "Vergara", false},       {"es", "Zorrilla", false},
        {"es", "Cabrera", false},       {"pt", "Caralho", true},
        {"pt", "FodaSe", true},         {"pt", "filho-da-puta", true},
        {"pt", "Arrombado", true},      {"pt", "Porras", false},
        {"pt", "Merdan", false},        {"pt", "Viaduto", false},
        {"pt", "Otaviano", false},      {"ru", "Сука", true},
        {"ru", "СУКА", true},           {"ru", "блять", true},
        {"ru", "Пиздец", true},         {"ru", "ДОЛБОЁБ", true},
        {"ru", "Сукачёв", false},       {"ru", "Наташа", false},
        {"ru", "Блюхер", false},        {"ru", "Идиотова", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.name);
        const std::string masked = MaskBannedWords(c.name);
        // strlen counts bytes, so "Scheiße", with its two-byte ß, needs eight stars, and a
        // Cyrillic name two per letter.
        EXPECT_EQ(c.masked ? Stars(std::strlen(c.name)) : std::string(c.name), masked);
    }
}

}  // namespace
