#include "render/sprite_textures.h"

#include <cstdio>

#include "engine/clock.h"
#include "platform/gpu.h"
#include "render/png_decode.h"
#include "render/sprite_resource.h"
#include "render/sprite_tables.h"
#include "render/texture.h"

namespace {

struct STextureSlot {
    STexture* texture = nullptr;
    float keepAliveSeconds = 0;
    bool pinned = false;
    uint64_t retryAtMs = 0;  // after a failed load, no new try before this time
    bool failureLogged = false;
};

// A missing or damaged image is tried again at most this often: each try reads and
// decodes the whole file, and sprites of it are looked up hundreds of times a frame.
constexpr uint64_t kLoadRetryMs = 1000;

struct SSpriteTables {
    SSpriteFrame* atlasFrames = gAtlasFrames;
    int atlasFrameCount = kAtlasFrameCount;
    SSpriteFrame* packedFrames = gPackedFrames;
    int packedFrameCount = kPackedFrameCount;
    const SPackedImageEntry* packedEntries = kPackedImageEntries;
    int packedEntryCount = kPackedImageCount;
};
SSpriteTables gTables;

STextureSlot gAtlasSlots[kAtlasCount];
STextureSlot gPackedSlots[kPackedImageCount];

// Atlases 0-3 and packed image 0 hold what nearly every screen shows.
constexpr int kPinnedAtlases[] = {0, 1, 2, 3};
constexpr int kPinnedPackedImage = 0;

void LoadSlot(STextureSlot* slot, int resource, uint32_t offset, uint32_t length) {
    // Without a GPU device no texture can be made: reading and decoding the atlas again
    // on every lookup (headless runs draw hundreds of sprites a frame) only wastes time.
    if (slot->texture || !GetGpuDevice()) return;
    const uint64_t now = GetTimeMilliseconds();
    // A clock set back by more than the wait does not hold the retry off for good.
    if (slot->retryAtMs != 0 && now < slot->retryAtMs && slot->retryAtMs - now <= kLoadRetryMs) return;
    const std::vector<uint8_t> bytes = ReadSpriteResource(resource, offset, length);
    if (!bytes.empty()) slot->texture = CreateTextureFromPng(bytes.data(), bytes.size(), true, true);
    if (slot->texture) {
        slot->retryAtMs = 0;
        slot->failureLogged = false;
        return;
    }
    slot->retryAtMs = now + kLoadRetryMs;
    if (!slot->failureLogged) {
        std::fprintf(stderr, "[sprites] image %d at %u (%u bytes) is missing or damaged; its sprites are not drawn\n",
                     resource, offset, length);
        slot->failureLogged = true;
    }
}

void FreeSlot(STextureSlot* slot) {
    if (slot->texture) DeleteTexture(slot->texture);
    slot->texture = nullptr;
    slot->keepAliveSeconds = 0;
}

void AgeSlot(STextureSlot* slot, float dt) {
    if (slot->pinned || !slot->texture || slot->keepAliveSeconds <= 0) return;
    slot->keepAliveSeconds -= dt;
    if (slot->keepAliveSeconds <= 0) FreeSlot(slot);
}

SSpriteFrame* Renew(SSpriteFrame* frame, STextureSlot* slot) {
    frame->texture = slot->texture;
    slot->keepAliveSeconds = kSpriteKeepAliveSeconds;
    return frame;
}

}  // namespace

SSpriteFrame* GetSpriteFrame(int spriteId) {
    if (spriteId >= kPackedSpriteBase) return GetPackedSpriteFrame(spriteId);
    if (spriteId < 0 || spriteId >= gTables.atlasFrameCount) return nullptr;
    SSpriteFrame* frame = &gTables.atlasFrames[spriteId];
    if (frame->textureIndex >= kAtlasCount) return nullptr;
    STextureSlot* slot = &gAtlasSlots[frame->textureIndex];
    LoadSlot(slot, frame->textureIndex, 0, 0);
    return Renew(frame, slot);
}

SSpriteFrame* GetPackedSpriteFrame(int spriteId) {
    const int row = spriteId - kPackedSpriteBase;
    if (row < 0 || row >= gTables.packedFrameCount) return nullptr;
    SSpriteFrame* frame = &gTables.packedFrames[row];
    if (frame->textureIndex >= kPackedImageCount || frame->textureIndex >= gTables.packedEntryCount) return nullptr;
    const SPackedImageEntry& entry = gTables.packedEntries[frame->textureIndex];
    STextureSlot* slot = &gPackedSlots[frame->textureIndex];
    // A zero length is an image the bundle does not hold; a whole-resource read would
    // not be a PNG.
    if (entry.length > 0) LoadSlot(slot, kPackedImageResource, entry.offset, entry.length);
    return Renew(frame, slot);
}

int ResetSpriteTextures() {
    // Textures loaded before a re-init (atlas 0 is used early at start-up) are freed
    // rather than forgotten, and every image may be tried afresh.
    for (STextureSlot& slot : gAtlasSlots) {
        FreeSlot(&slot);
        slot = STextureSlot{};
    }
    for (STextureSlot& slot : gPackedSlots) {
        FreeSlot(&slot);
        slot = STextureSlot{};
    }
    for (int atlas : kPinnedAtlases) gAtlasSlots[atlas].pinned = true;
    gPackedSlots[kPinnedPackedImage].pinned = true;
    return 1;
}

void UpdateSpriteTextures(float dt) {
    for (STextureSlot& slot : gAtlasSlots) AgeSlot(&slot, dt);
    for (STextureSlot& slot : gPackedSlots) AgeSlot(&slot, dt);
}

void FreeSpriteTextures() {
    for (STextureSlot& slot : gAtlasSlots) FreeSlot(&slot);
    for (STextureSlot& slot : gPackedSlots) FreeSlot(&slot);
}

const STexture* GetAtlasTexture(int atlas) {
    return atlas >= 0 && atlas < kAtlasCount ? gAtlasSlots[atlas].texture : nullptr;
}

const STexture* GetPackedImageTexture(int image) {
    return image >= 0 && image < kPackedImageCount ? gPackedSlots[image].texture : nullptr;
}

void SetSpriteTablesForTest(SSpriteFrame* atlasFrames, int atlasFrameCount, SSpriteFrame* packedFrames,
                            int packedFrameCount, const SPackedImageEntry* packedEntries, int packedEntryCount) {
    gTables = SSpriteTables{};
    if (atlasFrames) {
        gTables.atlasFrames = atlasFrames;
        gTables.atlasFrameCount = atlasFrameCount < kAtlasFrameCount ? atlasFrameCount : kAtlasFrameCount;
    }
    if (packedFrames) {
        gTables.packedFrames = packedFrames;
        gTables.packedFrameCount = packedFrameCount < kPackedFrameCount ? packedFrameCount : kPackedFrameCount;
    }
    if (packedEntries) {
        gTables.packedEntries = packedEntries;
        gTables.packedEntryCount = packedEntryCount < kPackedImageCount ? packedEntryCount : kPackedImageCount;
    }
}
