// Guest figure tables. The sprite layout of the character atlases:
//   156..178  shared activity poses, body kind 0 (23 frames)
//   179..201  shared activity poses, body kind 1
//   203       default head
//   204..229  variant 1 heads, one per type
//   230..237  variant 2 heads: front set 230..233, back set 234..237
//   238..263  heads facing front, one per head table; 264..289 facing away
//   290..309  special poses
//   310..331  attachments
//   332..513  per-type bodies, 7 frames a type: idle, walk, walk (front), the same away, turn
#include "world/npc_parts.h"

#include <algorithm>
#include <vector>

#include "gamedata/guest_types.h"
#include "world/npc_object.h"

namespace {
// Turns a guest's type, pose set, facing and outfit into sprite ids for its body, head and
// attachment. BuildNPCPartTables fills one table set held by gTables, and lookups that go through
// it return null before that and again after FreeNPCPartTables. GetNPCAnimation yields the body
// frames; a body sprite id is then half of the key by which FindNPCHeadPart and FindNPCAttachment
// choose the matching part. Returned pointers reach into shared storage, so they must not be kept
// past the free.
constexpr int32_t kSharedBase[2] = {156, 179};
constexpr int32_t kVariant1Base = 204, kVariant2Base = 230;
constexpr int32_t kHeadFrontBase = 238, kHeadBackBase = 264;
// Six blocks of three start here: one front frame, then two away frames. Block 2 is 296 for the
// front and 297..298 for away.
constexpr int32_t kSpecialBase = 290;
constexpr int32_t kAttachmentBase = 310;
constexpr int32_t kTypeBodyBase = 332, kTypeBodyFrames = 7;
constexpr int32_t kSharedFrames = 23;
constexpr int32_t kAnimationIds = 28;

// Shared pose frames within a body kind's block, by animation id: first frame, count.
struct SPoseSpan {
    int32_t animation, first, count;
    float seconds;
    bool away;
};
// The spans fill the block without gaps, 1+4+2+3+2+1+2+2+2+2+2 = 23 frames, which is
// kSharedFrames. Lengthening one pose moves the offsets of those after it.
const SPoseSpan kSharedPoses[] = {{0, 0, 1, 0.25f, false},  {1, 1, 4, 0.15f, false},  {2, 5, 2, 0.2f, false},
                                  {4, 7, 3, 0.435f, false}, {7, 10, 2, 0.5f, false},  {8, 12, 1, 0.25f, false},
                                  {9, 13, 2, 0.5f, false},  {19, 15, 2, 0.5f, false}, {20, 17, 2, 0.5f, false},
                                  {21, 19, 2, 0.5f, false}, {22, 21, 2, 0.5f, false}};

// Owns all the table data. The animations point into frames, so that vector must not grow once
// they are set, and heads and attachments must stay sorted by key for the binary searches.
struct STables {
    bool built = false;
    std::vector<SNPCFrame> frames;
    // [type][animation][away]
    SNPCAnimation typeAnims[kNPCTypeCount][kAnimationIds][2];
    SNPCAnimation sharedAnims[2][kAnimationIds][2];
    SNPCAnimation specialAnims[6][2];
    std::vector<SNPCHeadPart> heads;
    std::vector<SNPCAttachment> attachments;
};
STables* gTables = nullptr;

// Companion types borrow the heads of the type they travel with.
uint32_t HeadTableOf(uint32_t type) {
    // Each lender returned here maps to itself. A new case must keep to that, because head rows
    // are built only for types that are their own table.
    switch (type) {
        case 12:
            return 2;
        case 13:
            return 3;
        case 14:
            return 5;
        case 15:
            return 6;
        case 16:
            return 8;
        case 17:
            return 9;
        case 20:
            return 18;
        case 23:
            return 21;
        default:
            return type;
    }
}

// Returns the index of the first new frame rather than a pointer, since a later push may move the
// vector's storage. Odd frames get dy, so a two-frame walk with -2 alternates between offsets 0
// and -2.
size_t AddFrames(std::vector<SNPCFrame>* out, int32_t first, int32_t count, float seconds, float dy) {
    const size_t at = out->size();
    for (int32_t i = 0; i < count; ++i) out->push_back({first + i, seconds, 0.0f, (i & 1) ? dy : 0.0f});
    return at;
}

// Facings 0 and 1 are seen from the front, 2 and 3 from behind; the low bit separately selects
// mirroring.
bool IsAwayFacing(int32_t facing) { return facing >= 2; }
}  // namespace

uint32_t GetNPCHeadTable(uint32_t type) { return HeadTableOf(type); }

int BuildNPCPartTables() {
    // A second call keeps the existing tables, so pointers already handed out stay valid.
    if (gTables != nullptr) return 1;
    auto* t = new STables();
    t->frames.reserve(2048);
    struct SPending {
        SNPCAnimation* anim;
        size_t at;
        int32_t count;
        uint8_t mirrored;
    };
    // Holds indices until all frames are in. When a slot is added twice the later entry wins,
    // which lets specific poses override the idle default.
    std::vector<SPending> pending;
    auto add = [&](SNPCAnimation* a, int32_t first, int32_t count, float seconds, uint8_t mirrored, float bob) {
        pending.push_back({a, AddFrames(&t->frames, first, count, seconds, bob), count, mirrored});
    };
    for (int32_t type = 0; type < kNPCTypeCount; ++type) {
        const int32_t base = kTypeBodyBase + type * kTypeBodyFrames;
        for (int32_t away = 0; away < 2; ++away) {
            const int32_t b = base + away * 3;
            // Gives all 28 ids a one-frame idle first, so an id without its own pose still has a
            // frame to show.
            for (int32_t id = 0; id < kAnimationIds; ++id) add(&t->typeAnims[type][id][away], b, 1, 0.25f, 0, 0);
            add(&t->typeAnims[type][1][away], b + 1, 2, 0.2f, 0, -2.0f);
            add(&t->typeAnims[type][2][away], b, 1, 0.3f, 0, 0);
            // Counts from base, not b: both directions share the type's seventh frame. For type 1
            // that is 339 + 6 = 345.
            add(&t->typeAnims[type][4][away], base + 6, 1, 1.305f, 0, 0);
        }
    }
    for (int32_t kind = 0; kind < 2; ++kind) {
        for (int32_t away = 0; away < 2; ++away) {
            for (int32_t id = 0; id < kAnimationIds; ++id)
                add(&t->sharedAnims[kind][id][away], kSharedBase[kind], 1, 0.25f, 0, 0);
            // Both away values get the same frames, because the shared block has no separate back
            // views.
            for (const SPoseSpan& p : kSharedPoses)
                add(&t->sharedAnims[kind][p.animation][away], kSharedBase[kind] + p.first, p.count, p.seconds, 0,
                    p.animation == 1 ? -2.0f : 0.0f);
        }
    }
    // Special poses: animations 0, 2, 4, 8 and 24 have their own, the rest share one.
    for (int32_t s = 0; s < 6; ++s)
        for (int32_t away = 0; away < 2; ++away)
            add(&t->specialAnims[s][away], kSpecialBase + s * 3 + away, 1 + away, 0.4f, 0, 0);
    // Frames are complete here, so their addresses are final and the indices can become pointers.
    for (const SPending& p : pending) *p.anim = {t->frames.data() + p.at, p.count, p.mirrored};

    // Head rows: every body frame a type can show, with the head above it.
    auto addHeads = [&](uint32_t table, int32_t first, int32_t count, bool away) {
        for (int32_t i = 0; i < count; ++i) {
            const int32_t body = first + i;
            const int32_t sprite = static_cast<int32_t>((away ? kHeadBackBase : kHeadFrontBase) + table);
            // Table 2 with body 346 gives key 2 << 16 | 346 and head 240 from the front; its away
            // body 349 gets head 266.
            t->heads.push_back({table << 16 | static_cast<uint32_t>(body), sprite, 0.0f, -62.0f, 0, 0});
        }
    };
    for (uint32_t table = 0; table < static_cast<uint32_t>(kNPCTypeCount); ++table) {
        if (HeadTableOf(table) != table) continue;
        const int32_t base = kTypeBodyBase + static_cast<int32_t>(table) * kTypeBodyFrames;
        addHeads(table, base, 3, false);
        addHeads(table, base + 3, 3, true);
        addHeads(table, base + 6, 1, false);
        // The same kind test as in GetNPCAnimation; if the two differed, head keys would name the
        // wrong shared block.
        const int32_t kind = GetGuestTypeKind(static_cast<int>(table)) == 0 ? 0 : 1;
        addHeads(table, kSharedBase[kind], kSharedFrames, false);
        addHeads(table, kSpecialBase, 18, false);
    }
    // Attachments: outfits 1..22 carry one object on the shared poses of both body kinds.
    for (uint32_t outfit = 1; outfit <= 22; ++outfit) {
        for (int32_t kind = 0; kind < 2; ++kind) {
            for (int32_t i = 0; i < 3; ++i) {
                const int32_t body = kSharedBase[kind] + i;
                // Outfit 3 on body kind 1 with i = 2 gives key 3 << 16 | 181, sprite 312 and front
                // = 1; even outfits get front = 0.
                t->attachments.push_back({outfit << 16 | static_cast<uint32_t>(body),
                                          kAttachmentBase + static_cast<int32_t>(outfit) - 1, 14.0f, -30.0f, 1.0f,
                                          outfit % 2, 0});
            }
        }
    }
    auto byKey = [](const auto& a, const auto& b) { return a.key < b.key; };
    // The finders use lower_bound on key, which needs this order.
    std::sort(t->heads.begin(), t->heads.end(), byKey);
    std::sort(t->attachments.begin(), t->attachments.end(), byKey);
    t->built = true;
    // Published only after filling and sorting, so the lookups never see a half-built set.
    gTables = t;
    return 1;
}

void FreeNPCPartTables() {
    delete gTables;
    // Clearing the pointer makes later lookups return null and lets the tables be built again.
    gTables = nullptr;
}

const SNPCAnimation* GetNPCAnimation(const CNPCObject* npc, int32_t animation) {
    if (gTables == nullptr || npc == nullptr || animation < 0 || animation >= kAnimationIds) return nullptr;
    const uint32_t type = npc->GetType();
    if (type >= static_cast<uint32_t>(kNPCTypeCount)) return nullptr;
    const int32_t away = IsAwayFacing(npc->GetFacing()) ? 1 : 0;
    const uint8_t mirrored = static_cast<uint8_t>(npc->GetFacing() & 1);
    // A per-thread copy, so mirroring can be set without changing the shared table. The next call
    // on the same thread overwrites it; copy the result to hold two animations at once.
    static thread_local SNPCAnimation result;
    switch (npc->GetPoseSet()) {
        case 0:
            result = gTables->typeAnims[type][animation][away];
            break;
        case 1: {
            const int32_t kind = GetGuestTypeKind(static_cast<int>(type)) == 0 ? 0 : 1;
            result = gTables->sharedAnims[kind][animation][away];
            break;
        }
        case 2: {
            // Slot numbers must match the block order used when building. Animation 8 facing away
            // takes slot 3, sprites 300 and 301; unlisted animations fall to slot 5.
            int32_t slot = 5;
            switch (animation) {
                case 0:
                    slot = 0;
                    break;
                case 2:
                    slot = 1;
                    break;
                case 4:
                    slot = 2;
                    break;
                case 8:
                    slot = 3;
                    break;
                case 24:
                    slot = 4;
                    break;
                default:
                    break;
            }
            result = gTables->specialAnims[slot][away];
            break;
        }
        default:
            return nullptr;
    }
    result.mirrored = mirrored;
    return &result;
}

const SNPCHeadPart* FindNPCHeadPart(uint32_t type, int32_t bodySprite) {
    if (gTables == nullptr || type >= static_cast<uint32_t>(kNPCTypeCount)) return nullptr;
    // The mask keeps the body id within the low 16 bits, so it cannot alter the table number above
    // them.
    const uint32_t key = HeadTableOf(type) << 16 | static_cast<uint32_t>(bodySprite & 0xFFFF);
    auto it = std::lower_bound(gTables->heads.begin(), gTables->heads.end(), key,
                               [](const SNPCHeadPart& r, uint32_t k) { return r.key < k; });
    return it != gTables->heads.end() && it->key == key ? &*it : nullptr;
}

const SNPCAttachment* FindNPCAttachment(int32_t outfit, int32_t bodySprite) {
    // Outfit 0 means nothing carried; an outfit without rows, such as 23, also ends in null.
    if (gTables == nullptr || outfit <= 0) return nullptr;
    const uint32_t key = static_cast<uint32_t>(outfit) << 16 | static_cast<uint32_t>(bodySprite & 0xFFFF);
    auto it = std::lower_bound(gTables->attachments.begin(), gTables->attachments.end(), key,
                               [](const SNPCAttachment& r, uint32_t k) { return r.key < k; });
    return it != gTables->attachments.end() && it->key == key ? &*it : nullptr;
}

int32_t GetNPCVariantSprite(uint32_t type, int32_t variant, int32_t poseSet, int32_t frame, int32_t facing) {
    if (type >= static_cast<uint32_t>(kNPCTypeCount)) return kNPCDefaultHead;
    // Variant 1 has its own heads only in pose set 1; in other sets it falls through to the
    // default head.
    if (variant == 1 && poseSet == 1) return kVariant1Base + static_cast<int32_t>(type);
    // The frame wraps at four, so any frame number stays within its set: frame 5 with facing 2
    // gives 230 + 4 + 1 = 235.
    if (variant == 2) return kVariant2Base + (facing > 1 ? 4 : 0) + (frame & 3);
    return kNPCDefaultHead;
}
