// The shop family as data: for every shop type its sprite parts, the products its service
// may put on the counter, its bubble text and place, its visit script and how it reacts to
// the building events of that script.
#pragma once

#include <cstdint>

// Part marks.
constexpr uint8_t kShopPartInset = 1 << 0;  // added with AddPartInset
constexpr uint8_t kShopPartFront = 1 << 1;  // drawn in front of the guests
constexpr uint8_t kShopPartShown = 1 << 2;  // visible at load (part 1 always is)

constexpr int32_t kShopMaxParts = 5;

struct SShopPart {
    int32_t sprite;  // 0: the type's building icon
    float dx, dy;
    uint8_t marks;
};

struct SShopProduct {
    int32_t sprite;
    float dx, dy;
};

// Script families; the walks of the row fill them in.
enum EShopScript : uint8_t {
    kShopScriptA,    // look at the goods, step to the counter, served, value
    kShopScriptA3,   // A with a third walk after the first look
    kShopScriptB,    // straight to the counter
    kShopScriptC,    // a longer look, the value before the last pose
    kShopScriptG,    // A-like, in the guest's own poses
    kShopScriptOwn,  // written out in kShopOwnScripts
};

// Reaction kinds to the script's building events.
enum EShopReact : uint8_t {
    kShopReactR1,   // 0 staff + a random product + bubble, 1 staff off, 2 product off
    kShopReactR1i,  // R1 with the product added inset
    kShopReactR2,   // 0 staff and product with their loaded sprites + bubble, 1 staff off, 2 product off
    kShopReactR3,   // R2, 3 product on, 4 staff on, 5 both off
    kShopReactR4,   // 0 staff + bubble, any other event staff off
    kShopReactR5,   // 0 staff + product A, 1 staff + product B, 2 staff off, 3 all off
    kShopReactR6,   // 0 staff, product + bubble, 1 staff off, 2 staff on, 3 both off
    kShopReactOwn,  // written out in kShopOwnReactions
};

// The class that runs a row: the shop template, or a shop with moving parts of its own.
enum EShopClass : uint8_t {
    kShopPlain,
    kShopFortuneTeller,
    kShopTeppanyaki,
    kShopHairSalon,
    kShopMovieTheatre,
    kShopFlowerShop,
};

// Row traits.
constexpr uint8_t kShopCouplesOnly = 1 << 0;     // only a guest with a companion comes in
constexpr uint8_t kShopKind0OrCouples = 1 << 1;  // guests of kind 0, and any guest with a companion
// The counter serves while the next guest steps up: the script marks it busy and service
// start frees it again.
constexpr uint8_t kShopServesWhileNextStepsUp = 1 << 2;

struct SShopRow {
    const char* name;
    int32_t type;
    SShopPart parts[kShopMaxParts];
    uint8_t partCount;
    SShopProduct products[3];
    uint8_t productCount;
    int32_t text;         // bubble text id; 0 = no bubble
    uint8_t textChoices;  // the text shown is text + rand() % textChoices
    bool hasBubbleOffset;
    float bubbleX, bubbleXFlipped, bubbleY;  // set on event 0
    EShopScript script;
    float walks[3][2];
    EShopReact react;
    EShopClass shopClass = kShopPlain;
    uint8_t traits = 0;
};

// How a written-out script picks its variant from up to two rand() draws, taken in order;
// the variant index is first * (choices of second) + second.
enum EShopPick : uint8_t {
    kPickNone,    // no draw
    kPickParity,  // 0 even, 1 odd
    kPickOneIn4,  // 0 when divisible by 4, else 1
    kPickThird,   // rand() % 3
};

struct SShopOwnScript {
    const char* name;
    EShopPick first, second;
    const char* variants[6];
    uint8_t variantCount;
    bool hasCompanionWalk;  // a guest with a companion takes another first walk
    float companionWalk[2];
};

// Reactions in a short notation: events separated by '/', each "k: action, action"; the
// event "*" applies to every event not listed. Actions: show n | hide n | say t [s]
// (bubble text t for s seconds, 1 by default) | set n sprite dx dy (part n re-added,
// visible, behind the guests) | pick n sprite dx dy sprite dx dy... (one of them by
// rand() % count) | free (the next guest may step up).
struct SShopOwnReaction {
    const char* name;
    const char* events;
};

const SShopRow* FindShopRow(int32_t type);
const SShopRow* GetShopRows(uint32_t* count);
const SShopOwnScript* FindShopOwnScript(const char* name);
const SShopOwnReaction* FindShopOwnReaction(const char* name);
// The number of variants a pick yields.
uint32_t CountPickChoices(EShopPick pick);
