/*
 * Turns the short notation of the catalogue into lists of part actions and finds them again by
 * number. Slashes separate entries, a colon ends an entry's key and commas separate its actions.
 * All actions of a text lie in one vector, and each entry marks its own stretch of it. The
 * programs of all rows are read together at the first request, after which a lookup only searches
 * the entries.
 */
#include "buildings/attraction_actions.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "buildings/attraction_catalogue.h"

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Cuts the word off the front of s, so successive calls walk through the text; at the end it
// returns an empty view.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    const size_t e = std::min(s.find(' '), s.size());
    const std::string_view w = s.substr(0, e);
    s.remove_prefix(e);
    return w;
}

// The whole word must be a number: "12x" and an empty word both fail.
bool ToInt(std::string_view w, int32_t* out) {
    const auto r = std::from_chars(w.data(), w.data() + w.size(), *out);
    return !w.empty() && r.ec == std::errc() && r.ptr == w.data() + w.size();
}

bool ToFloat(std::string_view w, float* out) {
    // strtof needs a terminating zero, which a view into a longer text does not have.
    const std::string copy(w);
    char* end = nullptr;
    *out = std::strtof(copy.c_str(), &end);
    return !copy.empty() && end == copy.c_str() + copy.size();
}

struct SVerb {
    std::string_view word;
    EPartActionKind kind;
    bool hasPart, hasSprite;
};

constexpr SVerb kVerbs[] = {
    {"show", kActShow, true, false},     {"hide", kActHide, true, false},    {"toggle", kActToggle, true, false},
    {"set", kActSet, true, true},        {"seti", kActSetInset, true, true}, {"frame", kActFrame, true, true},
    {"remove", kActRemove, true, false}, {"start", kActStart, false, false}, {"stop", kActStop, false, false},
};

// "set 2 17257 -40 -148" gives kind kActSet, part 2, sprite 17257, dx -40 and dy -148. The
// operands must be read in this order because each NextWord call consumes one.
bool ReadAction(std::string_view text, SPartAction* out) {
    const std::string_view word = NextWord(text);
    for (const SVerb& verb : kVerbs) {
        if (verb.word != word) continue;
        out->kind = verb.kind;
        // Checked against the largest part count of all types, not the row's own, so whoever
        // applies the action must still compare it with partCount.
        if (verb.hasPart && (!ToInt(NextWord(text), &out->part) || out->part < 1 || out->part > kAttractionMaxParts))
            return false;
        if (verb.hasSprite && (!ToInt(NextWord(text), &out->sprite) || !ToFloat(NextWord(text), &out->dx) ||
                               !ToFloat(NextWord(text), &out->dy)))
            return false;
        // Left-over words make the action invalid.
        return NextWord(text).empty();
    }
    return false;
}
}  // namespace

bool CPartActions::Read(std::string_view text) {
    while (!Trim(text).empty()) {
        const size_t end = text.find('/');
        const std::string_view entry = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const size_t colon = entry.find(':');
        if (colon == std::string_view::npos) return false;
        // The start is kept as an index, since a pointer would dangle when mActions grows.
        SEntry e{0, Trim(entry.substr(0, colon)) == "*", static_cast<uint32_t>(mActions.size()), 0};
        if (!e.other && !ToInt(Trim(entry.substr(0, colon)), &e.key)) return false;
        std::string_view actions = entry.substr(colon + 1);
        while (!Trim(actions).empty()) {
            const size_t comma = actions.find(',');
            SPartAction action{kActShow};
            if (!ReadAction(actions.substr(0, comma), &action)) return false;
            mActions.push_back(action);
            ++e.count;
            actions = comma == std::string_view::npos ? std::string_view{} : actions.substr(comma + 1);
        }
        // Added only once all its actions are read, so For cannot find an entry that failed
        // halfway.
        mEntries.push_back(e);
    }
    return true;
}

// An exact key wins over "*" wherever either stands, and the first of two equal keys is used. The
// span points into mActions and is valid until the next Read.
std::span<const SPartAction> CPartActions::For(int32_t key) const {
    const SEntry* chosen = nullptr;
    for (const SEntry& e : mEntries) {
        if (!e.other && e.key == key) {
            chosen = &e;
            break;
        }
        if (e.other && !chosen) chosen = &e;
    }
    if (!chosen) return {};
    return std::span<const SPartAction>(mActions.data() + chosen->first, chosen->count);
}

// With n entries, finding every key from 0 to n-1 rules out gaps, duplicates and "*": keys 0, 1, 2
// in any order give 3, while 0 and 2 give 0.
uint32_t CPartActions::CountFrames() const {
    const uint32_t n = static_cast<uint32_t>(mEntries.size());
    for (uint32_t k = 0; k < n; ++k) {
        bool found = false;
        for (const SEntry& e : mEntries) found = found || (!e.other && e.key == int32_t(k));
        if (!found) return 0;
    }
    return n;
}

// Finds the program by the row's address, so pass a row of the catalogue itself, not a copy.
const SAttractionProgram& GetAttractionProgram(const SAttractionRow& row) {
    // Never resized after this, so references handed out stay valid.
    static const std::vector<SAttractionProgram> programs = [] {
        uint32_t count = 0;
        const SAttractionRow* rows = GetAttractionRows(&count);
        std::vector<SAttractionProgram> all(count);
        for (uint32_t i = 0; i < count; ++i) {
            // If the reactions fail to read, the frames of that row are not read at all.
            all[i].ok = all[i].reactions.Read(rows[i].reactions) && all[i].frames.Read(rows[i].frames);
        }
        return all;
    }();
    static const SAttractionProgram kNone;
    uint32_t count = 0;
    const SAttractionRow* rows = GetAttractionRows(&count);
    const ptrdiff_t index = &row - rows;
    return index >= 0 && index < ptrdiff_t(count) ? programs[size_t(index)] : kNone;
}
