#include "render/sprite_textures.h"

#include <algorithm>
#include <cstdio>

#include "engine/clock.h"
#include "platform/gpu.h"
#include "render/png_decode.h"
#include "render/sprite_pages.h"
#include "render/sprite_resource.h"
#include "render/sprite_tables.h"
#include "render/texture.h"

namespace {

// An image is resident while it is placed on a page; it is used (and its page kept) while
// its keep-alive runs. A page is freed, with every image on it, once none of its images has
// been used for the keep-alive time and none is pinned.
struct STextureSlot {
    SSpritePlace place;
    uint32_t paddedWidth = 0, paddedHeight = 0;  // of the texture the image had on its own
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

// What lookups hand out: the table's row moved to where its image lies on its page.
SSpriteFrame gAtlasLookups[kAtlasFrameCount];
SSpriteFrame gPackedLookups[kPackedFrameCount];

// Atlases 0-3 and packed image 0 hold what nearly every screen shows.
constexpr int kPinnedAtlases[] = {0, 1, 2, 3};
constexpr int kPinnedPackedImage = 0;

bool IsResident(const STextureSlot& slot) { return slot.place.page >= 0; }

// Forgets where the image lay (its page is gone); the pin stays.
void Unload(STextureSlot* slot) {
    slot->place = SSpritePlace{};
    slot->paddedWidth = slot->paddedHeight = 0;
    slot->keepAliveSeconds = 0;
}

// How much of an image its sprites use, from the top-left corner.
void UsedExtent(const SSpriteFrame* rows, int count, int image, uint32_t* width, uint32_t* height) {
    *width = *height = 0;
    for (int i = 0; i < count; ++i) {
        if (rows[i].textureIndex != image) continue;
        *width = std::max<uint32_t>(*width, uint32_t{rows[i].x} + rows[i].width);
        *height = std::max<uint32_t>(*height, uint32_t{rows[i].y} + rows[i].height);
    }
}

void LoadSlot(STextureSlot* slot, const SSpriteFrame* rows, int rowCount, int image, int resource, uint32_t offset,
              uint32_t length) {
    // Without a GPU device no texture can be made: reading and decoding the atlas again
    // on every lookup (headless runs draw hundreds of sprites a frame) only wastes time.
    if (IsResident(*slot) || !GetGpuDevice()) return;
    const uint64_t now = GetTimeMilliseconds();
    // A clock set back by more than the wait does not hold the retry off for good.
    if (slot->retryAtMs != 0 && now < slot->retryAtMs && slot->retryAtMs - now <= kLoadRetryMs) return;
    const std::vector<uint8_t> bytes = ReadSpriteResource(resource, offset, length);
    uint8_t* pixels = nullptr;
    uint32_t width = 0, height = 0;
    if (!bytes.empty() && DecodePng(bytes.data(), bytes.size(), &pixels, &width, &height)) {
        uint32_t usedWidth = 0, usedHeight = 0;
        UsedExtent(rows, rowCount, image, &usedWidth, &usedHeight);
        if (PlaceSpriteImage(pixels, width, height, usedWidth, usedHeight, &slot->place)) {
            slot->paddedWidth = PaddedTextureSize(width);
            slot->paddedHeight = PaddedTextureSize(height);
        }
        delete[] pixels;
    }
    if (IsResident(*slot)) {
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

template <typename Visit>
void ForEachSlot(Visit visit) {
    for (STextureSlot& slot : gAtlasSlots) visit(slot);
    for (STextureSlot& slot : gPackedSlots) visit(slot);
}

SSpriteFrame* Renew(const SSpriteFrame& row, SSpriteFrame* lookup, STextureSlot* slot) {
    *lookup = row;
    lookup->texture = GetSpritePageTexture(slot->place.page);
    if (lookup->texture) {
        lookup->x = static_cast<uint16_t>(row.x + slot->place.x);
        lookup->y = static_cast<uint16_t>(row.y + slot->place.y);
        slot->keepAliveSeconds = kSpriteKeepAliveSeconds;
    }
    return lookup;
}

}  // namespace

SSpriteFrame* GetSpriteFrame(int spriteId) {
    if (spriteId >= kPackedSpriteBase) return GetPackedSpriteFrame(spriteId);
    if (spriteId < 0 || spriteId >= gTables.atlasFrameCount) return nullptr;
    const SSpriteFrame& row = gTables.atlasFrames[spriteId];
    if (row.textureIndex >= kAtlasCount) return nullptr;
    STextureSlot* slot = &gAtlasSlots[row.textureIndex];
    LoadSlot(slot, gTables.atlasFrames, gTables.atlasFrameCount, row.textureIndex, row.textureIndex, 0, 0);
    return Renew(row, &gAtlasLookups[spriteId], slot);
}

SSpriteFrame* GetPackedSpriteFrame(int spriteId) {
    const int index = spriteId - kPackedSpriteBase;
    if (index < 0 || index >= gTables.packedFrameCount) return nullptr;
    const SSpriteFrame& row = gTables.packedFrames[index];
    if (row.textureIndex >= kPackedImageCount || row.textureIndex >= gTables.packedEntryCount) return nullptr;
    const SPackedImageEntry& entry = gTables.packedEntries[row.textureIndex];
    STextureSlot* slot = &gPackedSlots[row.textureIndex];
    // A zero length is an image the bundle does not hold; a whole-resource read would
    // not be a PNG.
    if (entry.length > 0)
        LoadSlot(slot, gTables.packedFrames, gTables.packedFrameCount, row.textureIndex, kPackedImageResource,
                 entry.offset, entry.length);
    return Renew(row, &gPackedLookups[index], slot);
}

int ResetSpriteTextures() {
    // Textures loaded before a re-init (atlas 0 is used early at start-up) are freed
    // rather than forgotten, and every image may be tried afresh.
    FreeSpriteTextures();
    // A failure already reported is not reported again after a re-init.
    ForEachSlot([](STextureSlot& slot) {
        slot.pinned = false;
        slot.retryAtMs = 0;
    });
    for (int atlas : kPinnedAtlases) gAtlasSlots[atlas].pinned = true;
    gPackedSlots[kPinnedPackedImage].pinned = true;
    return 1;
}

void UpdateSpriteTextures(float dt) {
    bool inUse[kMaxSpritePages] = {};
    ForEachSlot([&](STextureSlot& slot) {
        if (!IsResident(slot)) return;
        if (!slot.pinned && slot.keepAliveSeconds > 0) slot.keepAliveSeconds -= dt;
        if (slot.pinned || slot.keepAliveSeconds > 0) inUse[slot.place.page] = true;
    });
    bool freed[kMaxSpritePages] = {};
    bool any = false;
    for (int page = 0; page < kMaxSpritePages; ++page) {
        if (inUse[page] || GetSpritePageTexture(page) == nullptr) continue;
        FreeSpritePage(page);
        freed[page] = any = true;
    }
    if (!any) return;
    ForEachSlot([&](STextureSlot& slot) {
        if (IsResident(slot) && freed[slot.place.page]) Unload(&slot);
    });
}

void FreeSpriteTextures() {
    FreeSpritePages();
    ForEachSlot([](STextureSlot& slot) { Unload(&slot); });
}

bool MapSpriteImageUv(int spriteId, float uv[4]) {
    const STextureSlot* slot = nullptr;
    if (spriteId >= kPackedSpriteBase) {
        const int index = spriteId - kPackedSpriteBase;
        if (index >= gTables.packedFrameCount) return false;
        const int image = gTables.packedFrames[index].textureIndex;
        if (image >= kPackedImageCount || image >= gTables.packedEntryCount) return false;
        slot = &gPackedSlots[image];
    } else {
        if (spriteId < 0 || spriteId >= gTables.atlasFrameCount) return false;
        const int atlas = gTables.atlasFrames[spriteId].textureIndex;
        if (atlas >= kAtlasCount) return false;
        slot = &gAtlasSlots[atlas];
    }
    if (!IsResident(*slot)) return false;
    const float width = static_cast<float>(slot->paddedWidth), height = static_cast<float>(slot->paddedHeight);
    const float scale = 1.0f / static_cast<float>(kSpritePageSize);
    for (int i = 0; i < 4; i += 2) {
        uv[i] = (uv[i] * width + slot->place.x) * scale;
        uv[i + 1] = (uv[i + 1] * height + slot->place.y) * scale;
    }
    return true;
}

bool GetSpriteImagePaddedSize(int spriteId, uint32_t* width, uint32_t* height) {
    const SSpriteFrame* frame = GetSpriteFrame(spriteId);  // loads the image
    if (frame == nullptr || frame->texture == nullptr) return false;
    const STextureSlot* slot =
        spriteId >= kPackedSpriteBase ? &gPackedSlots[frame->textureIndex] : &gAtlasSlots[frame->textureIndex];
    if (!IsResident(*slot)) return false;
    *width = slot->paddedWidth;
    *height = slot->paddedHeight;
    return true;
}

const STexture* GetAtlasTexture(int atlas) {
    return atlas >= 0 && atlas < kAtlasCount ? GetSpritePageTexture(gAtlasSlots[atlas].place.page) : nullptr;
}

const STexture* GetPackedImageTexture(int image) {
    return image >= 0 && image < kPackedImageCount ? GetSpritePageTexture(gPackedSlots[image].place.page) : nullptr;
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
