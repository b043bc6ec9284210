// The reactions and animation frames of an attraction row, read once from the row's
// notation (see attraction_catalogue.h) into actions on its parts, so an event or a frame
// step costs no parsing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

enum EPartActionKind : uint8_t {
    kActShow,
    kActHide,
    kActToggle,
    kActSet,       // the part re-added with another sprite and place
    kActSetInset,  // the same, added inset
    kActFrame,     // another sprite and place, keeping the part's place in the draw list
    kActRemove,
    kActStart,  // the animation, from its first frame
    kActStop,
};

struct SPartAction {
    EPartActionKind kind;
    int32_t part = 0;  // 1..
    int32_t sprite = 0;
    float dx = 0, dy = 0;
};

class CPartActions {
public:
    // False for an entry or action it does not know; what was read before it is kept.
    bool Read(std::string_view text);
    // The actions of entry key, else those of "*", else none.
    std::span<const SPartAction> For(int32_t key) const;
    // Keys 0..n-1 all present: the n frames of an animation; 0 otherwise.
    uint32_t CountFrames() const;

private:
    struct SEntry {
        int32_t key;
        bool other;  // "*"
        uint32_t first, count;
    };
    std::vector<SPartAction> mActions;
    std::vector<SEntry> mEntries;
};

struct SAttractionRow;

struct SAttractionProgram {
    CPartActions reactions, frames;
    bool ok = true;  // every entry read
};

// The row's program, read on first use and kept for the rest of the run.
const SAttractionProgram& GetAttractionProgram(const SAttractionRow& row);
