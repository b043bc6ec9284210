// Body animations, head parts and attachments of the guest figures, and the sprite ids of
// the six character atlases they point into (ids 156..534, 203 the default head).
#pragma once

#include <cstdint>

class CNPCObject;

struct SNPCFrame {
    int32_t sprite;
    float seconds;
    float dx, dy;
};

struct SNPCAnimation {
    const SNPCFrame* frames;
    int32_t count;
    uint8_t mirrored;
};

// 24 bytes.
struct SNPCHeadPart {
    uint32_t key;  // head table << 16 | body sprite
    int32_t sprite;
    float dx, dy;
    uint32_t front;
    uint32_t reserved;
};

// 28 bytes.
struct SNPCAttachment {
    uint32_t key;  // outfit << 16 | body sprite
    int32_t sprite;
    float dx, dy;
    float scaleX;
    uint32_t front;
    uint32_t reserved;
};

constexpr int32_t kNPCDefaultHead = 203;

int BuildNPCPartTables();
void FreeNPCPartTables();

const SNPCAnimation* GetNPCAnimation(const CNPCObject* npc, int32_t animation);
const SNPCHeadPart* FindNPCHeadPart(uint32_t type, int32_t bodySprite);
const SNPCAttachment* FindNPCAttachment(int32_t outfit, int32_t bodySprite);
int32_t GetNPCVariantSprite(uint32_t type, int32_t variant, int32_t poseSet, int32_t frame, int32_t facing);
// The head table a type uses (types with a companion borrow another type's heads).
uint32_t GetNPCHeadTable(uint32_t type);
