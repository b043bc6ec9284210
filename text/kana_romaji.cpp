/*
 * Turns kana into romaji one syllable per call and supplies the UTF-8 stepping and kana tables
 * behind that. A character is measured by Utf8CharLength, looked up by KanaIndex as a position in
 * two parallel rows, and split by KanaToRomaji into a row (position / 5) and a vowel (position %
 * 5), which select a consonant from a table and a vowel letter. The two public spellings share
 * that routine and differ in their table and consonant builder. Callers loop, advancing by the
 * returned byte count; no state is kept between calls.
 */
#include "text/kana_romaji.h"

#include <cstring>
#include <string>
#include <string_view>

namespace shutup {

// Gojuon order, five vowel columns to a row; U+3000 fills the empty cells. Rows:
// 0 vowels, 1 k, 2 s, 3 t, 4 n, 5 h, 6 m, 7 y, 8 r, 9 w, 10 g, 11 z, 12 d, 13 b,
// 14 p, 15 v, 16 small vowels, 17 small y; then n, the long-vowel mark, small tsu.
const char kHiraganaRow[] =
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもや　ゆ　よらりるれろわゐ　ゑを"
    "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ　　ゔ　　ぁぃぅぇぉゃ　ゅ　ょんーっ";
// Holds the same sounds at the same positions as the hiragana row, so か and カ both give 5. The
// word checker pairs the scripts by position, so the two rows have to change together.
const char kKatakanaRow[] =
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤ　ユ　ヨラリルレロワヰ　ヱヲ"
    "ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ　　ヴ　　ァィゥェォャ　ュ　ョンーッ";
// The order fixes the position constants in HalfWidthToFullWidth: ｳ 13, ｶ 16, ﾊ 36, the two sound
// marks 56 and 57.
const char kHalfWidthKanaRow[] = "ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ";
// Covers positions 0 to 55 of the half-width row. The two sound marks have no entry and must be
// dealt with before this row is indexed.
const char kHalfWidthPlainRow[] =
    "ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";
// Starts at ｶ, position 16 of the half-width row. The blanks stand for ﾅ to ﾉ, which take no mark,
// so that ﾊ lands on 36 - 16 = 20.
const char kHalfWidthVoicedRow[] = "ガギグゲゴザジズゼゾダヂヅデド　　　　　バビブベボ";
const char kHalfWidthSemiVoicedRow[] = "パピプペポ";

// 30 ASCII characters (the percent sign twice), then 159 others.
const char kIgnoredCharacters[] =
    ".-\"#$%%&()*/,:;<=>?@[\\]^_{|}~ "
    "ｰ、。，．・：；？！゛゜´｀¨＾￣＿ヽヾゝゞ〃仝々〆〇ー‐／＼～∥｜…‥‘’“”（）〔〕［］｛｝〈〉《》「」『』【】＋－±×÷＝"
    "≠＜＞≦≧∞"
    "∴♂♀°′″℃￥＄￠￡％＃＆＊＠§☆★○●◎◇◆□■△▲▽▼※〒→←↑↓〓∈∋⊆⊇⊂⊃∪∩∧∨￢⇒⇔∀∃∠⊥⌒∂∇≡≒≪≫√∽∝∵∫∬Å‰♯♭♪†‡¶◯〝〟≒≡∫∮√⊥∠∵∩∪"
    "　";

namespace {

constexpr const char* kVowels[5] = {"a", "i", "u", "e", "o"};
// The three characters after the 18 full rows (18 * 5 = 90) have no vowel column and are handled
// apart.
constexpr int kPositionN = 90;
constexpr int kPositionLongMark = 91;
constexpr int kPositionSmallTsu = 92;

// Consonants by index: the kana row, or the row plus a combination offset.
struct SRomajiTable {
    // Slots 0 to 17 are the plain rows; higher ones are row + offset, with the offset (19, 35, 51,
    // 67 or 83) chosen in KanaToRomaji. An empty higher slot means that the pair does not combine.
    const char* entries[99];
};

SRomajiTable MakeTable(bool spellingB) {
    SRomajiTable t{};
    // Slots not named below must be empty strings rather than null, because KanaToRomaji reads the
    // first character of the slot it picks.
    for (const char*& e : t.entries) e = "";
    const char* rows[18] = {"", "k", "s", "t", "n", "h", "m", "y", "r", "w", "g", "z", "d", "b", "p", "v", "x", "xy"};
    for (int r = 0; r < 18; ++r) t.entries[r] = rows[r];
    t.entries[20] = "ky";
    t.entries[21] = "sh";
    // Row 3 + 19, ち before a small kana: the one slot in which the two tables differ.
    t.entries[22] = spellingB ? "ty" : "ch";
    t.entries[23] = "ny";
    t.entries[24] = "hy";
    t.entries[25] = "my";
    t.entries[27] = "ry";
    t.entries[29] = "gy";
    t.entries[30] = "j";
    t.entries[31] = "dy";
    t.entries[32] = "by";
    t.entries[33] = "py";
    t.entries[40] = "fy";
    t.entries[50] = "vy";
    t.entries[54] = "tj";
    t.entries[63] = "dj";
    const char* uSmall[15] = {"kw", "sw", "ts", "nw", "f", "mw", "", "rw", "", "gw", "zw", "dz", "bw", "pw", "v"};
    // Slot 68 is row 1 + 67, く before a small vowel. ふぁ uses 5 + 67 = 72, which is f, and gives
    // fa.
    for (int i = 0; i < 15; ++i) t.entries[68 + i] = uSmall[i];
    t.entries[86] = "tw";
    t.entries[88] = "hw";
    t.entries[95] = "dw";
    return t;
}

const SRomajiTable kRomajiTableA = MakeTable(false);
const SRomajiTable kRomajiTableB = MakeTable(true);

using ConsonantBuilder = std::string (*)(const char* s, int vowel, int index, bool doubled);

// A small tsu repeats the first letter (k to kk, sh to ssh), except that ch becomes tch.
std::string Doubled(std::string s, bool doubled) {
    if (!doubled || s.empty()) return s;
    if (s == "ch") return "t" + s;
    return s.substr(0, 1) + s;
}

std::string RomajiConsonantA(const char* s, int vowel, int index, bool doubled) {
    // The irregular single kana: を is o, づ zu, つ tsu, じ and ぢ ji, ち chi, し shi. A combined pair
    // arrives with an index of 20 or more and keeps its table entry.
    std::string result = s;
    if (vowel == 4 && index == 9) result = "";
    if (vowel == 2) {
        if (index == 12) result = "z";
        if (index == 9) result = "";
        if (index == 3) result = "ts";
    }
    if (vowel == 1) {
        if (index == 11 || index == 12) result = "j";
        if (index == 3) result = "ch";
        if (index == 2) result = "sh";
    }
    return Doubled(result, doubled);
}

// Uses the table entry as it stands, so し is si, つ is tu and っち is tti.
std::string RomajiConsonantB(const char* s, int, int, bool doubled) {
    std::string result = s;
    if (doubled && !result.empty()) result = result.substr(0, 1) + result;
    return result;
}

int FindIn(const char* row, const char* ch, int n) {
    const std::string_view haystack(row);
    const size_t at = haystack.find(std::string_view(ch, static_cast<size_t>(n)));
    return at == std::string_view::npos ? -1 : static_cast<int>(at / 3);
}

int KanaToRomaji(const char* text, int length, char* out, int* capacity, const SRomajiTable& table,
                 ConsonantBuilder builder) {
    int prefix = 0;
    bool doubled = false;
    for (;;) {
        int n = 0;
        const int k = length > 0 ? KanaIndex(text, length, &n) : -1;
        if (k < 0) {
            *capacity = 0;
            return prefix;
        }
        if (k < 5) {
            if (*capacity <= 0) return -1;
            out[0] = kVowels[k][0];
            *capacity = 1;
            return n + prefix;
        }
        if (k == kPositionSmallTsu) {
            // A small tsu at the end of the text has nothing to double; it is consumed without
            // output.
            if (n >= length) {
                *capacity = 0;
                return n + prefix;
            }
            // The loop goes round for the kana that follows, and prefix keeps the bytes of the
            // small tsu in the returned count: っか consumes 6 bytes and gives kka.
            doubled = true;
            prefix += n;
            text += n;
            length -= n;
            continue;
        }
        // A mark that no consonant syllable has swallowed further down, such as one after a plain
        // vowel, is consumed without output.
        if (k == kPositionLongMark) {
            *capacity = 0;
            return n + prefix;
        }
        int next = -1, nextLength = 0;
        if (n < length) next = KanaIndex(text + n, length - n, &nextLength);
        if (k == kPositionN) {
            if (*capacity <= 0) return -1;
            // ん is m before the m row (30 to 34) and the b and p rows (65 to 74): しんぶん gives
            // shimbun in spelling A and simbun in B.
            const bool labial = (next >= 30 && next <= 34) || (next >= 65 && next <= 74);
            out[0] = labial ? 'm' : 'n';
            *capacity = 1;
            return n + prefix;
        }
        const int row = k / 5;
        int vowel = k % 5;
        int index = row;
        int consumed = n;
        if (next >= 0) {
            const int w = next % 5;
            const bool smallVowel = next >= 80 && next <= 84;
            const bool smallY = next >= 85 && next <= 89;
            int offset = -1;
            switch (vowel) {
                case 1:
                case 3:
                    // き is 6, so row 1 and vowel 1; before ゃ (85) it takes slot 1 + 19 = 20, ky,
                    // and the vowel column of ゃ, giving kya.
                    if (smallY || (smallVowel && (w == 1 || w == 3))) offset = vowel == 1 ? 19 : 51;
                    break;
                case 2:
                    // ヴ (77) before a small ゥ (82) stays uncombined and gives vu by itself.
                    if (smallVowel && !(k == 77 && next == 82)) offset = 67;
                    if (smallY && (row == 5 || row == 15)) offset = 35;
                    break;
                case 4:
                    if (smallVowel) offset = 83;
                    break;
                default:
                    break;
            }
            // Row 17 + 83 would be 100, past the table, so the bound is tested before the slot is
            // read.
            if (offset >= 0 && row + offset < 99 && table.entries[row + offset][0] != '\0') {
                index = row + offset;
                vowel = w;
                consumed += nextLength;
            }
        }
        const std::string s = builder(table.entries[index], vowel, index, doubled);
        // The consonant and one vowel letter must both fit, hence >=. Testing before the copy
        // means a refusal writes nothing.
        if (static_cast<int>(s.size()) >= *capacity) return -1;
        std::memcpy(out, s.data(), s.size());
        out[s.size()] = kVowels[vowel][0];
        *capacity = static_cast<int>(s.size()) + 1;
        // A long mark after the syllable is swallowed with it: カー consumes 6 bytes and gives ka.
        if (consumed < length) {
            int markLength = 0;
            if (KanaIndex(text + consumed, length - consumed, &markLength) == kPositionLongMark) consumed += markLength;
        }
        return consumed + prefix;
    }
}

}  // namespace

int Utf8LeadLength(uint8_t lead) {
    int ones = 0;
    while (ones < 8 && (lead & (0x80u >> ones))) ++ones;
    // A continuation byte has a single leading 1 bit and counts as 1, like ASCII.
    return ones <= 1 ? 1 : ones;
}

int Utf8CharLength(const char* text, int length) {
    if (length <= 0) return 0;
    // Names come from other players: a lead byte whose continuation bytes are missing,
    // overlong or out of range is one character by itself, so that it cannot swallow
    // the bytes after it (a banned word among them would go unseen).
    const auto* p = reinterpret_cast<const uint8_t*>(text);
    const uint8_t lead = p[0];
    int n = 1;
    uint8_t low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 1;
    }
    // The length test has to come first: it keeps p[1] and the bytes after it inside the text.
    if (n > length || p[1] < low || p[1] > high) return 1;
    for (int i = 2; i < n; ++i)
        if ((p[i] & 0xC0) != 0x80) return 1;
    return n;
}

int KanaIndex(const char* text, int length, int* charLength) {
    *charLength = 0;
    if (length <= 0) return -1;
    const int n = Utf8CharLength(text, length);
    if (n > 7) return -1;
    int k = FindIn(kKatakanaRow, text, n);
    if (k < 0) k = FindIn(kHiraganaRow, text, n);
    if (k < 0) return -1;
    *charLength = n;
    return k;
}

// True for an empty text. The long mark, the small tsu and U+3000 are in the rows, so they pass
// too.
bool IsAllKana(const char* text, int length) {
    for (int pos = 0; pos < length;) {
        const int n = Utf8CharLength(text + pos, length - pos);
        if (FindIn(kKatakanaRow, text + pos, n) < 0 && FindIn(kHiraganaRow, text + pos, n) < 0) return false;
        pos += n;
    }
    return true;
}

int CopyUtf8Chars(const char* text, int length, char* out, int capacity, int count) {
    if (count < 1 || length < 1) return 0;
    int copied = 0;
    for (int i = 0; i < count && copied < length; ++i) {
        const int n = Utf8CharLength(text + copied, length - copied);
        // Characters copied before a refusal stay in out, although the return value no longer
        // tells how many.
        if (copied + n > capacity) return -1;
        std::memcpy(out + copied, text + copied, static_cast<size_t>(n));
        copied += n;
    }
    return copied;
}

int KanaToRomajiA(const char* text, int length, char* out, int* capacity) {
    return KanaToRomaji(text, length, out, capacity, kRomajiTableA, RomajiConsonantA);
}

int KanaToRomajiB(const char* text, int length, char* out, int* capacity) {
    return KanaToRomaji(text, length, out, capacity, kRomajiTableB, RomajiConsonantB);
}

}  // namespace shutup
