// The attraction family as data: for every type its sprite parts, how it takes its guests,
// its visit script (in the notation of AppendScriptText, written for an unflipped building
// and mirrored for a flipped one), its reactions to the building events of that script and
// the small animation its Update runs. The types with timed events of their own are
// classes in attraction_specials.h, chosen by the row's class.
#pragma once

#include <cstdint>

constexpr int32_t kAttractionMaxParts = 8;

// Part marks.
constexpr uint8_t kAttrInset = 1 << 0;    // added with AddPartInset
constexpr uint8_t kAttrFront = 1 << 1;    // drawn in front of the guests
constexpr uint8_t kAttrHidden = 1 << 2;   // added invisible
constexpr uint8_t kAttrOffList = 1 << 3;  // loaded, then left off the draw list until a reaction sets it

struct SAttractionPart {
    int32_t sprite;  // 0: the type's building icon
    float dx, dy;
    uint8_t marks;
};

// Row traits.
constexpr uint8_t kAttrMultiSeat = 1 << 0;         // busy only until the guest's first event
constexpr uint8_t kAttrFollowsGuestPace = 1 << 1;  // updates at the last guest's speed factor
constexpr uint8_t kAttrAnimatesAlways = 1 << 2;    // the animation runs from the start

// Who may come in.
enum EAttractionAdmission : uint8_t {
    kAdmitEveryone,
    kAdmitAlone,      // no guest with a companion
    kAdmitSpaGuests,  // the spa turns away guests of NPC types 12 to 17, 20 and 23
};

// The class that runs a row: the plain attraction, or one with code of its own.
enum EAttractionClass : uint8_t {
    kAttrPlain,
    kAttrAquarium,      // two fish swim about the tank
    kAttrSwimmingPool,  // a 2 x 2 pool
    kAttrDisco,         // two dance places, each held for a while
    kAttrGameStall,     // balls thrown at prizes that fall
    kAttrBasketBall,    // a ball thrown at the hoop
    kAttrDartShop,      // darts thrown at two boards
    kAttrYogaRoom,      // a float that lifts the guests
};

// Reactions and animation frames share one notation: entries "k: action, action" separated
// by '/', k an event number (or "*" for any other event) or a frame number. Actions:
//   show n | hide n | toggle n | set n sprite dx dy | seti n sprite dx dy (inset)
//   frame n sprite dx dy (another frame in the same place of the draw list) | remove n
//   start | stop (the animation, from its first frame)
struct SAttractionRow {
    const char* name;  // the class's name
    int32_t type;
    SAttractionPart parts[kAttractionMaxParts];
    uint8_t partCount;
    EAttractionClass kind;
    uint8_t traits;
    EAttractionAdmission admission;
    const char* script;
    const char* reactions;
    const char* frames;  // the animation, one frame each step
    float frameSeconds;
};

// The row of an attraction type, or nullptr.
const SAttractionRow* FindAttractionRow(int32_t type);
const SAttractionRow* GetAttractionRows(uint32_t* count);
