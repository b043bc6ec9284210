/*
 * Finds listed words in text with a prefix tree whose labels are compared by a language matcher.
 * Checker::Add normalises a word, lets the matcher add further spellings and inserts it; Find
 * walks the tree from successive characters of the raw text while Compare normalises as it goes,
 * so results are offsets in the raw text. A code starting with jp selects the Japanese rules,
 * other codes plain byte comparison. Nodes, the ignored list and the Japanese matcher live in the
 * Checker's pool. Records are kept as pointers and not freed here, so they must outlive the
 * checker.
 */
#include "text/word_checker.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "text/kana_romaji.h"

namespace shutup {

// One pool block per node: the fields, then the label bytes.
struct SWordTreeNode {
    SWordTreeNode* parent;
    SWordTreeNode** children;
    int childCount;
    int childCapacity;
    // Null when no word ends at this node, as at the shared start of several words.
    const SWordAttributes* attributes;
    int labelLength;

    // The label follows the struct in the same block and has no terminating NUL; labelLength
    // bounds it.
    char* Label() { return reinterpret_cast<char*>(this + 1); }
};

namespace {

constexpr int kMaxWordBytes = 1048576;
constexpr int kNormalisedCharBytes = 6;  // room for one normalised character
constexpr int kMaxCopiedCharBytes = 7;
const SWordAttributes kNoRecordMarker{};  // words added without a record

const SAllocatorFunctions kLibcAllocator = {malloc, free, realloc};

int LeadLengthAt(const char* text) { return Utf8LeadLength(static_cast<uint8_t>(text[0])); }

// Follows the protocol of the normaliser chain: a positive return is the bytes consumed, with
// *capacity bytes written (possibly none); 0 passes the character on to the next rule; a negative
// return means no room.
int HalfWidthToFullWidth(const char* text, int length, char* out, int* capacity) {
    if (*capacity < 3) return -1;
    if (length <= 0) {
        *capacity = 0;
        return 0;
    }
    const int n = Utf8CharLength(text, length);
    if (n != 3 || LeadLengthAt(text) != 3) {
        *capacity = 0;
        return 0;
    }
    const std::string_view row(kHalfWidthKanaRow);
    const size_t at = row.find(std::string_view(text, 3));
    if (at == std::string_view::npos) {
        *capacity = 0;
        return 0;
    }
    const int k = static_cast<int>(at / 3);
    constexpr int kVoicedMark = 56, kSemiVoicedMark = 57, kU = 13, kKa = 16, kTo = 30, kHa = 36, kHo = 40;
    // A sound mark that no kana before it has taken is consumed without output.
    if (k == kVoicedMark || k == kSemiVoicedMark) {
        *capacity = 0;
        return n;
    }
    // Only ｳ, ｶ to ﾄ and ﾊ to ﾎ can take a mark. ｶﾞ becomes ガ and consumes 6 bytes; for ｱﾞ this
    // call gives ア and the next one drops the mark.
    const bool canCombine = k == kU || (k >= kKa && k <= kTo) || (k >= kHa && k <= kHo);
    if (canCombine && n < length) {
        const int m = Utf8CharLength(text + n, length - n);
        if (m == 3) {
            const size_t markAt = row.find(std::string_view(text + n, 3));
            const int mark = markAt == std::string_view::npos ? -1 : static_cast<int>(markAt / 3);
            if (mark == kVoicedMark) {
                if (k == kU)
                    std::memcpy(out, "ヴ", 3);
                else
                    std::memcpy(out, kHalfWidthVoicedRow + (k - kKa) * 3, 3);
                *capacity = 3;
                return n + m;
            }
            if (mark == kSemiVoicedMark && k >= kHa && k <= kHo) {
                // For ﾎﾟ, k is 40, so the offset is (40 - 36) * 3 = 12 bytes, which is ポ.
                std::memcpy(out, kHalfWidthSemiVoicedRow + (k - kHa) * 3, 3);
                *capacity = 3;
                return n + m;
            }
        }
    }
    std::memcpy(out, kHalfWidthPlainRow + k * 3, 3);
    *capacity = 3;
    return n;
}

// The two strings run in parallel, and sourceBytes turns a byte offset into an index: Ｃ is found
// at byte 6, 6 / 3 = 2, hence c.
struct SFullWidthRow {
    const char* characters;
    const char* targets;
    int sourceBytes;
};
const SFullWidthRow kFullWidthRows[] = {
    {"ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ", "abcdefghijklmnopqrstuvwxyz", 3},
    {"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ", "abcdefghijklmnopqrstuvwxyz", 3},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", 1},
    {"０１２３４５６７８９", "0123456789", 3},
};

int FullWidthToAscii(const char* text, int length, char* out, int* capacity) {
    if (*capacity <= 0) return -1;
    const int n = Utf8CharLength(text, length);
    if (n <= 0 || n > kMaxCopiedCharBytes) {
        *capacity = 0;
        return 0;
    }
    // Small ASCII letters and ASCII digits are in no row; they return 0, and NormaliseChar copies
    // them unchanged.
    for (const SFullWidthRow& row : kFullWidthRows) {
        const std::string_view chars(row.characters);
        const size_t at = chars.find(std::string_view(text, static_cast<size_t>(n)));
        if (at == std::string_view::npos) continue;
        out[0] = row.targets[at / static_cast<size_t>(row.sourceBytes)];
        *capacity = 1;
        return n;
    }
    *capacity = 0;
    return 0;
}

// Capitals of the Latin-1 letters (German, Spanish, Portuguese) and of Cyrillic
// (Russian) fold to their small letters, as ASCII capitals do: names are often typed
// capitalised or in capitals, and the list holds small letters.
int TwoByteCapitalToSmall(const char* text, int length, char* out, int* capacity) {
    if (*capacity <= 0) return -1;
    *capacity = 0;
    if (Utf8CharLength(text, length) != 2) return 0;
    const uint32_t c = (static_cast<uint32_t>(static_cast<uint8_t>(text[0])) & 0x1Fu) << 6 |
                       (static_cast<uint32_t>(static_cast<uint8_t>(text[1])) & 0x3Fu);
    uint32_t small = 0;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)  // À..Þ without ×
        small = c + 0x20;
    else if (c >= 0x410 && c <= 0x42F)  // А..Я
        small = c + 0x20;
    else if (c >= 0x400 && c <= 0x40F)  // Ѐ..Џ, Ё among them
        small = c + 0x50;
    if (small == 0) return 0;
    // Ё (U+0401) + 0x50 is U+0451, written as D1 91. The results all lie below U+0800, so two
    // bytes are enough.
    out[0] = static_cast<char>(0xC0 | small >> 6);
    out[1] = static_cast<char>(0x80 | (small & 0x3F));
    *capacity = 2;
    return 2;
}

bool AcceptAnyMatch(const char*, int, int, int, const SWordAttributes*) { return true; }

}  // namespace

// --- matchers ------------------------------------------------------------------------

int ByteMatcher::Compare(const char* text, int textLength, const char* label, int labelLength, int* consumed) {
    // Matched label bytes and consumed text bytes are the same number here, whereas in
    // WordChecker::Compare they can differ.
    int n = 0;
    while (n < textLength && n < labelLength && text[n] == label[n]) ++n;
    *consumed = n;
    return n;
}

namespace language {

WordChecker::WordChecker(IMempool* pool) : mPool(pool) {
    // This rule enters the chain first, so ignored characters are dropped before a conversion sees
    // them. The lambda holds this, so the object must stay at its address.
    AppendNormaliser([this](const char* t, int l, char* o, int* c) { return SkipIgnored(t, l, o, c); });
}

WordChecker::~WordChecker() { ReleaseIgnored(); }

void WordChecker::ReleaseIgnored() {
    if (mIgnored) mPool->Free(mIgnored);
    mIgnored = nullptr;
}

void WordChecker::AddIgnored(const char* characters, int replace) {
    const size_t add = std::strlen(characters);
    if (replace) ReleaseIgnored();
    const size_t old = mIgnored ? std::strlen(mIgnored) : 0;
    char* grown = static_cast<char*>(mIgnored ? mPool->Realloc(mIgnored, old + add + 1) : mPool->Alloc(add + 1));
    if (!grown) throw std::bad_alloc();
    // Copies the terminator too, on which SkipIgnored and the strlen of the next call depend.
    // mIgnored is assigned after the copy, so it never points to a half-filled list.
    std::memcpy(grown + old, characters, add + 1);
    mIgnored = grown;
}

void WordChecker::AddEquivalents(const std::string& character, const std::vector<std::string>& list) {
    auto found = mLookAlikes.find(character);
    if (found == mLookAlikes.end()) {
        std::vector<std::string> entry = list;
        // Once a list exists Compare consults nothing else, so the character has to be in its own
        // list or it would stop matching itself.
        entry.push_back(character);
        mLookAlikes.emplace(character, std::move(entry));
        return;
    }
    found->second.insert(found->second.end(), list.begin(), list.end());
}

void WordChecker::AddEquivalentPair(const std::string& a, const std::string& b) {
    // The kana rows hold some equal entries, such as the long mark, which need no list.
    if (a == b) return;
    AddEquivalents(a, {b});
    AddEquivalents(b, {a});
}

// Works one way: the letter in a listed word accepts the look-alike in the text, not the reverse.
void WordChecker::AddLookAlike(const std::string& letter, const std::string& lookAlike) {
    AddEquivalents(letter, {lookAlike});
}

const std::vector<std::string>& WordChecker::FindEquivalents(const std::string& character) const {
    auto found = mLookAlikes.find(character);
    return found == mLookAlikes.end() ? mEmpty : found->second;
}

int WordChecker::SkipIgnored(const char* text, int length, char* /*out*/, int* capacity) {
    *capacity = 0;
    if (length <= 0 || !mIgnored) return 0;
    const int n = Utf8CharLength(text, length);
    if (n > kMaxCopiedCharBytes) return 0;
    const std::string_view set(mIgnored);
    return set.find(std::string_view(text, static_cast<size_t>(n))) != std::string_view::npos ? n : 0;
}

int WordChecker::NormaliseChar(const char* text, int length, char* out, int* capacity) {
    const int room = *capacity;
    // The first rule with a nonzero answer decides, so a character goes through one conversion at
    // most, and each rule is offered the full room afresh. With the Japanese rules Ａ passes the
    // first two rules and FullWidthToAscii consumes 3 bytes and writes 1.
    for (const Normaliser& normaliser : mChain) {
        int written = room;
        const int r = normaliser(text, length, out, &written);
        if (r != 0) {
            *capacity = r > 0 ? written : 0;
            return r;
        }
    }
    if (length > 0 && room > 0) {
        const int n = Utf8CharLength(text, length);
        if (room < n) return -1;
        std::memcpy(out, text, static_cast<size_t>(n));
        *capacity = n;
        return n;
    }
    *capacity = 0;
    return 0;
}

// Returns the bytes written and adds no terminator. A character that does not fit ends the work,
// and the output before it stands.
int WordChecker::Normalise(const char* text, int length, char* out, int capacity) {
    if (length < 1 || capacity < 1) return 0;
    int consumed = 0, written = 0;
    for (;;) {
        int room = capacity - written;
        const int r = NormaliseChar(text + consumed, length - consumed, out + written, &room);
        if (r < 0) return written;  // keep what was produced
        if (r == 0) return written;
        written += room;
        consumed += r;
        if (written >= capacity || consumed >= length) return written;
    }
}

// The return value counts label bytes, *consumed counts text bytes. Only the text is normalised,
// since Checker::Add has done that for the labels. With the Japanese rules, text Ｂ.a-d against
// label bad returns 3 and consumes 7: three bytes for Ｂ and one for each of the other four
// characters.
int WordChecker::Compare(const char* text, int textLength, const char* label, int labelLength, int* consumed) {
    int matched = 0, used = 0;
    char buffer[kNormalisedCharBytes];
    while (used < textLength && matched < labelLength) {
        int written = kNormalisedCharBytes;
        const int r = NormaliseChar(text + used, textLength - used, buffer, &written);
        if (r < 0) return r;
        if (r == 0) break;
        // Ignored characters use up text but no label.
        if (written == 0) {
            used += r;
            continue;
        }
        const int n = Utf8CharLength(label + matched, labelLength - matched);
        const std::string labelChar(label + matched, static_cast<size_t>(n));
        const std::string_view textChar(buffer, static_cast<size_t>(written));
        const std::vector<std::string>& equivalents = FindEquivalents(labelChar);
        const bool same = equivalents.empty()
                              ? textChar == labelChar
                              : std::find(equivalents.begin(), equivalents.end(), textChar) != equivalents.end();
        if (!same) break;
        matched += n;
        used += r;
    }
    // Ignored characters after the last matched one are taken into the match, so b.a.d. is
    // consumed up to and including its final dot.
    while (used < textLength) {
        int written = kNormalisedCharBytes;
        const int r = NormaliseChar(text + used, textLength - used, buffer, &written);
        if (r <= 0 || written != 0) break;
        used += r;
    }
    *consumed = used;
    return matched;
}

void WordChecker::AddWord(const char* word, Checker* checker, const SWordAttributes* record) {
    checker->InsertWord(word, static_cast<int>(std::strlen(word)), record);
}

int JP::SetupRules() {
    AddIgnored(kIgnoredCharacters, 0);
    // Lets a word listed in one kana script match the same word typed in the other, or in a
    // mixture of both.
    for (int k = 0; k < kKanaPositions; ++k)
        AddEquivalentPair(std::string(kHiraganaRow + k * 3, 3), std::string(kKatakanaRow + k * 3, 3));
    AddLookAlike("ン", "ソ");
    AppendNormaliser(HalfWidthToFullWidth);
    AppendNormaliser(FullWidthToAscii);
    AppendNormaliser(TwoByteCapitalToSmall);
    return 0;
}

// Adds two romaji spellings of an all-kana word under the same record, so a hit on either reports
// the kana word's record. しんぶん gives shimbun and simbun. Where both spellings agree, as with かな,
// the second insert reaches the same node and stores the same record again.
void JP::AddWord(const char* word, Checker* checker, const SWordAttributes* record) {
    const int length = static_cast<int>(std::strlen(word));
    if (!IsAllKana(word, length)) return;
    using Convert = int (*)(const char*, int, char*, int*);
    const Convert spellings[2] = {KanaToRomajiA, KanaToRomajiB};
    // One byte more than the word for the terminator: a romaji spelling can be as
    // long as the kana it comes from.
    std::vector<char> out(static_cast<size_t>(length) + 1);
    for (Convert convert : spellings) {
        int consumed = 0, written = 0;
        while (written < length && consumed < length) {
            int room = length - written;
            const int r = convert(word + consumed, length - consumed, out.data() + written, &room);
            if (r <= 0) break;
            written += room;
            consumed += r;
        }
        out[static_cast<size_t>(written)] = '\0';
        checker->InsertWord(out.data(), written, record);
    }
}

}  // namespace language

// --- checker and word tree ---------------------------------------------------------------

void* Checker::Mempool::Alloc(size_t size) { return mFunctions.allocate(size); }
void Checker::Mempool::Free(void* pointer) { mFunctions.free(pointer); }
void* Checker::Mempool::Realloc(void* pointer, size_t size) { return mFunctions.reallocate(pointer, size); }

Checker::Checker(const char* languageCode, const SAllocatorFunctions* functions)
    : mPool(functions ? *functions : kLibcAllocator) {
    // Looks at the first two characters only; the order of the tests keeps an empty code from
    // being read past its NUL.
    if (languageCode && languageCode[0] == 'j' && languageCode[1] == 'p') {
        void* block = mPool.Alloc(sizeof(language::JP));
        if (!block) throw std::bad_alloc();
        // Built inside a pool block, so the destructor has to call ~JP and then Free instead of
        // delete; mMatcherFromPool records which way applies.
        auto* jp = new (block) language::JP(&mPool);
        jp->SetupRules();
        mMatcher = jp;
        mMatcherFromPool = true;
    } else {
        mMatcher = new ByteMatcher();
    }
    mRoot = NewNode("", 0, nullptr, nullptr);
}

Checker::~Checker() {
    if (mMatcherFromPool) {
        auto* jp = static_cast<language::JP*>(mMatcher);
        jp->ReleaseIgnored();
        jp->~JP();
        mPool.Free(jp);
    } else {
        delete mMatcher;
    }
    FreeSubtree(mRoot);
    mRoot = nullptr;
}

// Sets the parent pointer but does not enter the node in the parent's child array; AppendChild
// does that. The label is copied, the record is not.
SWordTreeNode* Checker::NewNode(const char* label, int length, SWordTreeNode* parent, const SWordAttributes* record) {
    void* block = mPool.Alloc(sizeof(SWordTreeNode) + static_cast<size_t>(length));
    if (!block) throw std::bad_alloc();
    auto* node = static_cast<SWordTreeNode*>(block);
    *node = SWordTreeNode{parent, nullptr, 0, 0, record, length};
    if (length > 0) std::memcpy(node->Label(), label, static_cast<size_t>(length));
    return node;
}

void Checker::AppendChild(SWordTreeNode* node, SWordTreeNode* child) {
    if (node->childCount == node->childCapacity) {
        const int capacity = node->childCapacity ? node->childCapacity * 2 : 2;
        // Capacity goes 2, 4, 8 and so on. The first growth passes a null pointer, so custom
        // allocator functions must accept null for reallocation, as realloc does.
        void* grown = mPool.Realloc(node->children, sizeof(SWordTreeNode*) * static_cast<size_t>(capacity));
        if (!grown) throw std::bad_alloc();
        node->children = static_cast<SWordTreeNode**>(grown);
        node->childCapacity = capacity;
    }
    node->children[node->childCount++] = child;
    child->parent = node;
}

// Closes the gap and keeps the order of the others; the child itself is not freed.
void Checker::RemoveChild(SWordTreeNode* node, SWordTreeNode* child) {
    SWordTreeNode** end = node->children + node->childCount;
    SWordTreeNode** at = std::find(node->children, end, child);
    if (at == end) return;
    std::copy(at + 1, end, at);
    --node->childCount;
}

namespace {
// Byte order, with a label before any longer one that starts with it: ab before abc. FindChild
// takes the first child that fits, so the order decides when look-alikes let more than one fit.
void SortChildren(SWordTreeNode* node) {
    std::stable_sort(node->children, node->children + node->childCount, [](SWordTreeNode* a, SWordTreeNode* b) {
        const int n = std::min(a->labelLength, b->labelLength);
        const int c = std::memcmp(a->Label(), b->Label(), static_cast<size_t>(n));
        if (c != 0) return c < 0;
        return a->labelLength < b->labelLength;
    });
}
}  // namespace

SWordTreeNode* Checker::FindChild(SWordTreeNode* node, const char* key, int length, int* consumed) {
    *consumed = 0;
    if (length == 0) return node->attributes ? node : nullptr;
    for (int i = 0; i < node->childCount; ++i) {
        SWordTreeNode* child = node->children[i];
        int used = 0;
        // A child fits only when its whole label is matched. Partial matches matter to
        // InsertBelow, which splits the node there.
        if (mMatcher->Compare(key, length, child->Label(), child->labelLength, &used) == child->labelLength) {
            *consumed = used;
            return child;
        }
    }
    return nullptr;
}

// Goes down as long as a child's whole label matches. The total counts key bytes, which can exceed
// the label bytes passed when ignored characters were skipped.
SWordTreeNode* Checker::FindDeepest(const char* key, int length, int* consumed) {
    SWordTreeNode* node = mRoot;
    int total = 0;
    while (total < length) {
        int used = 0;
        SWordTreeNode* child = FindChild(node, key + total, length - total, &used);
        // A child that consumes nothing cannot take the walk further.
        if (!child || used <= 0) break;
        node = child;
        total += used;
    }
    *consumed = total;
    return node;
}

const SWordAttributes* Checker::LookupWord(const char* key, int length, int* consumed) {
    SWordTreeNode* node = FindDeepest(key, length, consumed);
    return node == mRoot ? nullptr : node->attributes;
}

void Checker::InsertWord(const char* key, int length, const SWordAttributes* record) {
    if (length <= 0) return;
    // Non-null attributes mark the end of a word, so a word without a record needs the shared
    // marker to be found at all.
    if (!record) record = &kNoRecordMarker;
    int consumed = 0;
    // The walk uses the same comparison as a search, so a word that differs from a listed one only
    // in equivalent characters can reach that word's node and replace its record.
    SWordTreeNode* node = FindDeepest(key, length, &consumed);
    InsertBelow(node, key + consumed, length - consumed, record);
}

void Checker::InsertBelow(SWordTreeNode* node, const char* key, int length, const SWordAttributes* record) {
    if (length == 0) {
        node->attributes = record;
        return;
    }
    for (int i = 0; i < node->childCount; ++i) {
        SWordTreeNode* c = node->children[i];
        int e = 0;
        // For the shared start, d counts label bytes and e key bytes. FindDeepest has already
        // followed any child whose whole label fits, so a positive d here is a partial match and
        // the child must be split.
        const int d = mMatcher->Compare(key, length, c->Label(), c->labelLength, &e);
        if (d <= 0) continue;
        SWordTreeNode* g;
        // Puts the unshared end of c under the new node with c's record and children; AppendChild
        // also redirects each child's parent pointer.
        auto adoptRest = [&](SWordTreeNode* parent) {
            SWordTreeNode* rest = NewNode(c->Label() + d, c->labelLength - d, parent, c->attributes);
            for (int j = 0; j < c->childCount; ++j) AppendChild(rest, c->children[j]);
            AppendChild(parent, rest);
        };
        // With badger in the tree and badly as the key, d and e are both 3: bad becomes the shared
        // node, with ger and ly below it. For the key bad, e equals length, so the shared node
        // itself gets the record.
        if (d >= e) {
            g = NewNode(key, e, node, e == length ? record : nullptr);
            adoptRest(g);
            if (e < length) AppendChild(g, NewNode(key + e, length - e, g, record));
        } else {
            // The key spent more bytes than the label on the shared start, so the label's shorter
            // spelling is kept.
            g = NewNode(c->Label(), d, node, nullptr);
            AppendChild(g, NewNode(key + e, length - e, g, record));
            adoptRest(g);
        }
        SortChildren(g);
        RemoveChild(node, c);
        AppendChild(node, g);
        SortChildren(node);
        // c is freed only now because its label and child array were read above. Its children live
        // on under the new node, so freeing the whole subtree here would destroy them.
        mPool.Free(c->children);
        mPool.Free(c);
        // The child array has just been rearranged, so the loop must not go on.
        return;
    }
    AppendChild(node, NewNode(key, length, node, record));
}

void Checker::FreeSubtree(SWordTreeNode* node) {
    if (!node) return;
    // Children go first, while the array that points to them still exists. A leaf hands a null
    // array to Free, so a custom free function must accept null.
    for (int i = 0; i < node->childCount; ++i) FreeSubtree(node->children[i]);
    mPool.Free(node->children);
    mPool.Free(node);
}

void Checker::Add(const char* word, const SWordAttributes* record) {
    int n = 0;
    while (n < kMaxWordBytes && word[n] != '\0') ++n;
    if (n < 1) return;
    // The rules set up here write no more bytes than they consume, so six bytes for each byte of
    // the word suffice; the extra one is for the NUL.
    std::vector<char> normalised(static_cast<size_t>(n) * kNormalisedCharBytes + 1);
    int written = 0;
    if (auto* words = dynamic_cast<language::WordChecker*>(mMatcher)) {
        written = words->Normalise(word, n, normalised.data(), n * kNormalisedCharBytes);
        normalised[static_cast<size_t>(written)] = '\0';
        // Further spellings come from the normalised form; the word itself is inserted below. A
        // word made up only of ignored characters ends with written 0, which InsertWord skips.
        words->AddWord(normalised.data(), this, record);
    } else {
        std::memcpy(normalised.data(), word, static_cast<size_t>(n));
        written = n;
        normalised[static_cast<size_t>(n)] = '\0';
    }
    InsertWord(normalised.data(), written, record);
}

void Checker::AddSubstitution(const char* letter, const char* lookAlike) {
    // Both strings are compared with normalised text, so they must be given in normalised form:
    // with the Japanese rules, o and 0 let the listed word foo match f0o, while a capital O would
    // match no label. With byte comparison the call does nothing.
    if (auto* words = dynamic_cast<language::WordChecker*>(mMatcher)) words->AddLookAlike(letter, lookAlike);
}

bool Checker::Find(const char* text, int length, int* start, int* matchLength, const SWordAttributes** record,
                   FindFilter filter) {
    if (!filter) filter = AcceptAnyMatch;
    // Starts are tried from left to right, so the leftmost accepted match wins. Ignored characters
    // before a word count as part of it: with bad listed under the Japanese rules, --bad reports
    // start 0 and length 5.
    for (int pos = 0; pos < length;) {
        int m = 0;
        const SWordAttributes* found = LookupWord(text + pos, length - pos, &m);
        // A match the filter turns down does not end the search, which goes on at the next
        // character. The output parameters are written only on success.
        if (found && filter(text, length, pos, m, found)) {
            *start = pos;
            *matchLength = m;
            *record = found;
            return true;
        }
        pos += Utf8CharLength(text + pos, length - pos);
    }
    return false;
}

}  // namespace shutup
