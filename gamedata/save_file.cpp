#include "gamedata/save_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/sha256.h"
#include "engine/zlib_helpers.h"
#include "gamedata/autosave.h"
#include "gamedata/building_inventory.h"
#include "gamedata/guest_types.h"
#include "gamedata/item_stock.h"
#include "gamedata/player_profile.h"
#include "gamedata/player_world.h"
#include "gamedata/progress.h"
#include "gamedata/save_writer.h"
#include "gamedata/tour_record.h"
#include "world/map_section.h"
#include "world/world_manager.h"

namespace {

// Header fields (version 3).
constexpr size_t kKeyAt = 4;
constexpr size_t kUploadAt = 8;
constexpr size_t kSyncAt = 16;
constexpr size_t kDigestAt = 24;
constexpr size_t kOffsetsAt = 56;
constexpr size_t kReservedAt = 112;
constexpr size_t kPayloadSizeAt = 116;
constexpr size_t kMaskFrom = 8;
// Versions 1 and 2.
constexpr size_t kLegacyDigestAt = 20;
constexpr size_t kLegacyOffsetsAt = 52;
constexpr size_t kLegacyReservedAt = 76;
constexpr size_t kLegacySection7At = 80;
constexpr size_t kLegacyPayloadSizeAt = 84;
constexpr uint32_t kLegacyWidening = kSaveHeaderSize - kLegacySaveHeaderSize;
constexpr uint32_t kNewGameUploadDelay = 900;  // seconds into a new game before the first upload

struct SSaveState {
    uint32_t lastUploadTime = 0;
    uint32_t lastSyncTime = 0;
    bool visit = false;
    // Set when an unreadable save could not be moved aside: saving would overwrite it.
    bool blocked = false;
    std::string movedAsidePath;
    std::string noticePath;      // the kept file, until the player has been told
    bool lastWriteOk = false;    // the last finished write reached the file
    bool forcedPending = false;  // a cloud save asked for while a write ran
    uint32_t pendingKey = 0;     // the mask key drawn for it
};
SSaveState gSave;
SSaveServerHooks gHooks;

uint32_t GetU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint64_t GetU64(const uint8_t* p) { return GetU32(p) | static_cast<uint64_t>(GetU32(p + 4)) << 32; }
void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void PutU64(uint8_t* p, uint64_t v) {
    PutU32(p, static_cast<uint32_t>(v));
    PutU32(p + 4, static_cast<uint32_t>(v >> 32));
}

void MaskWords(uint8_t* bytes, size_t length, uint32_t key) {
    for (size_t i = kMaskFrom; i + 4 <= length; i += 4) PutU32(bytes + i, GetU32(bytes + i) ^ key);
}

CBuildingInventory* Inventory() {
    if (CBuildingInventory::GetInstance() == nullptr) CBuildingInventory::Create();
    return CBuildingInventory::GetInstance();
}

bool IsOnline(bool identity) { return gHooks.isOnline && gHooks.isOnline(identity); }
void Upload(const std::vector<uint8_t>& stored) {
    if (gHooks.uploadSave) gHooks.uploadSave(stored.data(), static_cast<uint32_t>(stored.size()));
}

// The seven sections in file order.
struct SSectionOps {
    size_t (*size)();
    bool (*save)(uint8_t*, size_t);
};
const SSectionOps kSections[kSaveSectionCount] = {
    {GetProfileSaveSize, SaveProfile},
    {GetItemStockSaveSize, SaveItemStock},
    {GetGuestTypesSaveSize, SaveGuestTypes},
    {[]() -> size_t { return GetMapSectionSize(); }, SaveMapSection},
    {GetTourRecordSize, SaveTourRecord},
    {GetProgressSaveSize, SaveProgress},
    {[]() -> size_t { return Inventory()->GetSaveSize(); },
     [](uint8_t* d, size_t n) { return Inventory()->Save(d, n); }},
};

bool SectionsToOffsets(SSaveImage* out, const uint64_t offsets[kSaveSectionCount]) {
    const uint64_t end = out->bytes.size();
    if (offsets[0] != kSaveHeaderSize) return false;
    const bool hasLast = offsets[kSaveSectionCount - 1] != 0;
    const int count = hasLast ? kSaveSectionCount : kSaveSectionCount - 1;
    for (int i = 0; i < count; ++i) {
        const uint64_t next = i + 1 < count ? offsets[i + 1] : end;
        if (offsets[i] > next || next > end) return false;
        out->section[i] = out->bytes.data() + offsets[i];
        out->sectionSize[i] = static_cast<size_t>(next - offsets[i]);
    }
    return true;
}

bool DigestMatches(const uint8_t* payload, size_t length, const uint8_t* digest) {
    uint8_t actual[kSha256DigestBytes];
    Sha256Digest(payload, static_cast<int>(length), actual);
    return std::memcmp(actual, digest, kSha256DigestBytes) == 0;
}

// Every section of a save read into state of its own. Readers see only what the save itself
// holds (the map's floor count and inventory expansions, the profile's tutorial step), and
// live state changes only once every section has been read.
struct SStagedSave {
    SPlayerProfile profile;
    SItemStockRecord stock;
    std::vector<SGuestTypeRecord> guestTypes;
    CStagedMap map;
    STourRecord tour;
    SProgressRecord progress;
    CStagedInventory inventory;
    bool hasInventory = false;
};

const uint8_t* Section(const SSaveImage& image, int section) { return image.section[section - 1]; }
size_t SectionSize(const SSaveImage& image, int section) { return image.sectionSize[section - 1]; }

// The whole own game, in file order.
bool ReadAllSections(const SSaveImage& image, SStagedSave* out) {
    if (!ReadProfileSection(Section(image, kSectionProfile), SectionSize(image, kSectionProfile), &out->profile) ||
        !ReadItemStockSection(Section(image, kSectionItemStock), SectionSize(image, kSectionItemStock), &out->stock) ||
        !ReadGuestTypesSection(Section(image, kSectionGuestTypes), SectionSize(image, kSectionGuestTypes),
                               &out->guestTypes) ||
        !ParseMapSection(Section(image, kSectionMap), SectionSize(image, kSectionMap), false, &out->map) ||
        !ReadTourRecordSection(Section(image, kSectionTour), SectionSize(image, kSectionTour), &out->tour) ||
        !ReadProgressSection(Section(image, kSectionProgress), SectionSize(image, kSectionProgress), &out->progress)) {
        return false;
    }
    out->hasInventory = Section(image, kSectionInventory) != nullptr;
    if (!out->hasInventory) return true;
    const int capacity = GetInventoryCapacityFor(out->map.state.inventorySlotUpgrades);
    return CBuildingInventory::ReadSection(Section(image, kSectionInventory), SectionSize(image, kSectionInventory),
                                           capacity, &out->inventory);
}

// Map, guest types and progress: what a visit shows and a return home brings back.
bool ReadHotelSections(const SSaveImage& image, bool visit, SStagedSave* out) {
    return ParseMapSection(Section(image, kSectionMap), SectionSize(image, kSectionMap), visit, &out->map) &&
           ReadGuestTypesSection(Section(image, kSectionGuestTypes), SectionSize(image, kSectionGuestTypes),
                                 &out->guestTypes) &&
           ReadProgressSection(Section(image, kSectionProgress), SectionSize(image, kSectionProgress), &out->progress);
}

// The map goes live after the module sections, so that the links it settles on the live
// world (markers by tutorial step, guest levels) read the loaded values; the inventory
// comes last, its buildings settled the same way.
void CommitAllSections(SStagedSave* staged) {
    CommitProfile(staged->profile);
    GetPlayerWorld().LoadLanguageTable(GetLanguage());
    CommitItemStock(&staged->stock);
    CommitGuestTypes(&staged->guestTypes);
    CommitTourRecord(staged->tour);
    CommitProgress(&staged->progress);
    ClearVisitProgress();
    CommitMapSection(&staged->map, false);
    if (staged->hasInventory) Inventory()->CommitLoaded(&staged->inventory);
}

// Built into kept room: an autosave asks for it every time.
const std::string& SavePath() {
    static std::string path;
    path.assign(GetDocumentsDirectory()).append("/").append(kSaveFileName);
    return path;
}

bool FileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

void MoveUnreadableSaveAside() {
    const std::string path = SavePath();
    const std::string base = path + ".bad-" + std::to_string(GetTimeSeconds(1));
    std::string target = base;
    for (int n = 1; FileExists(target) && n < 100; ++n) target = base + "-" + std::to_string(n);
    if (FileExists(target) || std::rename(path.c_str(), target.c_str()) != 0) {
        gSave.blocked = true;
        gSave.noticePath = path;
        std::fprintf(stderr, "lumbrevale: %s could not be read or moved; saving is off\n", path.c_str());
    } else {
        gSave.movedAsidePath = target;
        gSave.noticePath = target;
        std::fprintf(stderr, "lumbrevale: %s could not be read; kept as %s\n", path.c_str(), target.c_str());
    }
}

bool WriteSave(std::vector<uint8_t>* stored) {
    if (gSave.visit || gSave.blocked || !BuildSaveImage(stored)) return false;
    return WriteFile(SavePath().c_str(), stored->data(), static_cast<uint32_t>(stored->size())) != 0;
}

// Map, guest types and progress of a decoded image, as a visit or a return home does.
bool LoadHotelOnly(const SSaveImage& image, bool visit) {
    SStagedSave staged;
    if (!ReadHotelSections(image, visit, &staged)) return false;
    CommitGuestTypes(&staged.guestTypes);
    if (visit) {
        CommitVisitProgress(&staged.progress);
    } else {
        // The own progress kept running during the visit; only the visited copy goes.
        ClearVisitProgress();
    }
    CommitMapSection(&staged.map, visit);
    return true;
}

bool StartSave(bool forced, uint32_t key);

// The main thread's part after the worker wrote (or failed to write) the file.
void FinishSave(bool forced, const std::vector<uint8_t>& stored, bool written) {
    gSave.lastWriteOk = written;
    const uint32_t now = GetTimeSeconds(0);
    if (forced) {
        // The player asked for a cloud save: an upload of nothing reports the failure.
        if (IsOnline(true)) {
            gSave.lastUploadTime = now;
            Upload(stored);
        }
    } else if (written) {
        if (IsOnline(false) && now >= gSave.lastUploadTime && now - gSave.lastUploadTime >= kUploadIntervalSeconds) {
            gSave.lastUploadTime = now;
            Upload(stored);
        }
        if (!gSave.visit && IsOnline(true) && gHooks.getAccountSaveRevision &&
            gHooks.getAccountSaveRevision() >= kTipMinimumPlaySeconds &&
            static_cast<uint32_t>(now - gSave.lastSyncTime) >= kTipIntervalSeconds) {
            gSave.lastSyncTime = now;
            if (gHooks.requestTips) gHooks.requestTips();
        }
        PollTourServer();
    }
    if (gSave.forcedPending) {
        gSave.forcedPending = false;
        StartSave(true, gSave.pendingKey);
    }
}

}  // namespace

void SetSaveServerHooks(const SSaveServerHooks& hooks) { gHooks = hooks; }
const SSaveServerHooks& GetSaveServerHooks() { return gHooks; }

namespace {

// The header and the uncompressed payload of the current game: all the main thread does.
// The map section, by far the largest, is sized by writing it; the others are small.
// The mask key is the game's random generator's next non-zero draw.
uint32_t DrawSaveKey() {
    uint32_t key = 0;
    while (key == 0) key = static_cast<uint32_t>(std::rand());
    return key;
}

bool SnapshotSaveImage(std::vector<uint8_t>* image, uint32_t key) {
    constexpr int kMapIndex = kSectionMap - 1;
    size_t sizes[kSaveSectionCount] = {};
    uint64_t others = 0;
    for (int i = 0; i < kSaveSectionCount; ++i) {
        if (i == kMapIndex) continue;
        sizes[i] = kSections[i].size();
        others += sizes[i];
    }
    if (others + kSaveHeaderSize > kSaveFileLimit) return false;
    image->resize(kSaveFileLimit);
    uint8_t* header = image->data();
    std::memset(header, 0, kSaveHeaderSize);
    PutU32(header, kSaveVersion);
    PutU32(header + kKeyAt, key);
    PutU32(header + kUploadAt, gSave.lastUploadTime);
    PutU32(header + kSyncAt, gSave.lastSyncTime);
    size_t offset = kSaveHeaderSize;
    for (int i = 0; i < kSaveSectionCount; ++i) {
        PutU64(header + kOffsetsAt + 8 * i, offset);
        if (i == kMapIndex) {
            const size_t room = kSaveFileLimit - kSaveHeaderSize - static_cast<size_t>(others);
            if (!SaveMapSectionInto(image->data() + offset, room, &sizes[i])) return false;
        } else {
            std::memset(image->data() + offset, 0, sizes[i]);
            if (!kSections[i].save(image->data() + offset, sizes[i])) return false;
        }
        offset += sizes[i];
    }
    image->resize(offset);
    PutU32(image->data() + kPayloadSizeAt, static_cast<uint32_t>(offset - kSaveHeaderSize));
    return true;
}

// The digest, compression and mask: any thread.
bool SealSaveImage(std::vector<uint8_t>* image, std::vector<uint8_t>* stored) {
    if (image->size() < kSaveHeaderSize) return false;
    const uint32_t h = static_cast<uint32_t>(image->size() - kSaveHeaderSize);
    uint8_t* payload = image->data() + kSaveHeaderSize;
    Sha256Digest(payload, static_cast<int>(h), image->data() + kDigestAt);
    stored->assign(image->size(), 0);
    std::memcpy(stored->data(), image->data(), kSaveHeaderSize);
    const uint32_t n =
        CompressBuffer(payload, static_cast<int>(h), stored->data() + kSaveHeaderSize, static_cast<int>(h));
    if (n == 0) return false;
    stored->resize(kSaveHeaderSize + n);
    MaskWords(stored->data(), stored->size(), GetU32(image->data() + kKeyAt));
    return true;
}

}  // namespace

bool BuildSaveImage(std::vector<uint8_t>* stored) {
    std::vector<uint8_t> image;
    return SnapshotSaveImage(&image, DrawSaveKey()) && SealSaveImage(&image, stored);
}

bool ComputeSaveDigest(uint8_t digest[32]) {
    std::vector<uint8_t> stored;
    if (!BuildSaveImage(&stored)) return false;
    MaskWords(stored.data(), stored.size(), GetU32(stored.data() + kKeyAt));
    std::memcpy(digest, stored.data() + kDigestAt, kSha256DigestBytes);
    return true;
}

bool SaveGame(bool forced) {
    if (gSave.visit || gSave.blocked) return false;
    // Drawn whether or not the save can start now: how long the worker's last write takes
    // depends on the machine, and it must not change how many draws the game makes.
    const uint32_t key = DrawSaveKey();
    if (IsSaveWriteRunning()) {
        // One write at a time: an autosave due meanwhile is skipped (the next comes in
        // seconds); the player's own cloud save follows the running write.
        if (!forced) return false;
        gSave.forcedPending = true;
        gSave.pendingKey = key;
        return IsOnline(true);
    }
    return StartSave(forced, key);
}

namespace {

bool StartSave(bool forced, uint32_t key) {
    // The main thread only copies the sections; sealing and writing run on the worker,
    // and the uploads and polls follow in the frame that hears it finished.
    std::vector<uint8_t> image = TakeSaveBuffer();
    if (!SnapshotSaveImage(&image, key)) return false;
    const bool started =
        StartSaveWrite(std::move(image), SealSaveImage, SavePath(),
                       [forced](const std::vector<uint8_t>& stored, bool written) { FinishSave(forced, stored, written); });
    if (!started) return false;
    return forced ? IsOnline(true) : true;
}

}  // namespace

bool SaveOnQuit() {
    // A write still running is finished first, so the last state is what stays on disk.
    WaitForSaveWrite();
    if (!IsInMainGame() || gSave.visit) return false;
    std::vector<uint8_t> stored;
    return WriteSave(&stored);
}

bool WaitForSave() {
    WaitForSaveWrite();
    return gSave.lastWriteOk;
}

bool DecodeSaveImage(SSaveImage* out, uint8_t* bytes, uint32_t length) {
    if (out == nullptr || bytes == nullptr || length < kLegacySaveHeaderSize || length > kSaveFileLimit) return false;
    const uint32_t version = GetU32(bytes);
    if (version < 1 || version > kSaveVersion) return false;
    if (version == kSaveVersion && length < kSaveHeaderSize) return false;
    MaskWords(bytes, length, GetU32(bytes + kKeyAt));
    uint64_t offsets[kSaveSectionCount];
    std::vector<uint8_t>& image = out->bytes;
    if (version == kSaveVersion) {
        const uint32_t h = GetU32(bytes + kPayloadSizeAt);
        if (h == 0 || static_cast<uint64_t>(h) + kSaveHeaderSize > kSaveFileLimit) return false;
        image.assign(static_cast<size_t>(h) + kSaveHeaderSize, 0);
        std::memcpy(image.data(), bytes, kSaveHeaderSize);
        const int got = UncompressBuffer(bytes + kSaveHeaderSize, static_cast<int>(length - kSaveHeaderSize),
                                         image.data() + kSaveHeaderSize, static_cast<int>(h));
        if (got <= 0 || static_cast<uint32_t>(got) != h) return false;
        if (!DigestMatches(image.data() + kSaveHeaderSize, h, image.data() + kDigestAt)) return false;
        for (int i = 0; i < kSaveSectionCount; ++i) offsets[i] = GetU64(image.data() + kOffsetsAt + 8 * i);
    } else {
        const uint8_t* stream = bytes + kLegacySaveHeaderSize;
        const uint32_t streamLength = length - kLegacySaveHeaderSize;
        uint32_t n = streamLength;
        if (version == 2) {
            n = GetU32(bytes + kLegacyPayloadSizeAt);
            if (n == 0 || static_cast<uint64_t>(n) + kSaveHeaderSize > kSaveFileLimit) return false;
        }
        if (n == 0 || static_cast<uint64_t>(n) + kSaveHeaderSize > kSaveFileLimit) return false;
        image.assign(static_cast<size_t>(n) + kSaveHeaderSize, 0);
        uint8_t* payload = image.data() + kSaveHeaderSize;
        if (version == 2) {
            const int got = UncompressBuffer(stream, static_cast<int>(streamLength), payload, static_cast<int>(n));
            if (got <= 0 || static_cast<uint32_t>(got) != n) return false;
        } else {
            std::memcpy(payload, stream, n);
        }
        if (!DigestMatches(payload, n, bytes + kLegacyDigestAt)) return false;
        PutU32(image.data(), kSaveVersion);
        std::memcpy(image.data() + 4, bytes + 4, 16);
        std::memcpy(image.data() + kDigestAt, bytes + kLegacyDigestAt, kSha256DigestBytes);
        for (int i = 0; i < kSaveSectionCount - 1; ++i) {
            offsets[i] = static_cast<uint64_t>(GetU32(bytes + kLegacyOffsetsAt + 4 * i)) + kLegacyWidening;
        }
        const uint32_t last = GetU32(bytes + kLegacySection7At);
        offsets[kSaveSectionCount - 1] = last == 0 ? 0 : static_cast<uint64_t>(last) + kLegacyWidening;
        for (int i = 0; i < kSaveSectionCount; ++i) PutU64(image.data() + kOffsetsAt + 8 * i, offsets[i]);
        image[kReservedAt] = bytes[kLegacyReservedAt];
        PutU32(image.data() + kPayloadSizeAt, n);
    }
    out->lastUploadTime = GetU32(image.data() + kUploadAt);
    out->lastSyncTime = GetU32(image.data() + kSyncAt);
    if (!SectionsToOffsets(out, offsets)) {
        image.clear();
        return false;
    }
    return true;
}

bool LoadSaveImage(uint8_t* bytes, uint32_t length) {
    WaitForSaveWrite();  // a write of the state being replaced lands first
    SSaveImage image;
    if (!DecodeSaveImage(&image, bytes, length)) return false;
    SStagedSave staged;
    if (!ReadAllSections(image, &staged)) return false;
    CommitAllSections(&staged);
    gSave.lastUploadTime = image.lastUploadTime;
    gSave.lastSyncTime = image.lastSyncTime;
    gSave.visit = false;
    return true;
}

bool LoadGame() {
    WaitForSaveWrite();  // a write of the state being replaced lands first
    const std::string path = SavePath();
    uint32_t length = 0;
    uint8_t* bytes = ReadFile(path.c_str(), &length);
    if (bytes == nullptr) {
        // A missing file is a first start; one that exists but cannot be read is kept.
        if (FileExists(path)) MoveUnreadableSaveAside();
        return false;
    }
    const bool ok = LoadSaveImage(bytes, length);
    delete[] bytes;
    if (!ok) MoveUnreadableSaveAside();
    return ok;
}

bool LoadVisitImage(uint8_t* bytes, uint32_t length) {
    WaitForSaveWrite();  // a write of the state being replaced lands first
    // The return home reads the own hotel back from the file, so the file must hold it as it
    // is now: the last autosave may be seconds old, and a save asked for while a write ran
    // (after an expansion, a placement) was skipped. Without this, what was paid for in
    // between would be gone after the visit while the money stayed spent.
    if (!gSave.visit && IsInMainGame()) {
        std::vector<uint8_t> stored;
        gSave.lastWriteOk = WriteSave(&stored);
    }
    gSave.visit = true;
    SSaveImage image;
    if (!DecodeSaveImage(&image, bytes, length) || !LoadHotelOnly(image, true)) return false;
    ResetAutosaveTimer();
    return true;
}

bool ReturnHome() {
    WaitForSaveWrite();  // a write of the state being replaced lands first
    uint32_t length = 0;
    uint8_t* bytes = ReadFile(SavePath().c_str(), &length);
    if (bytes == nullptr) return false;
    SSaveImage image;
    const bool ok = DecodeSaveImage(&image, bytes, length) && LoadHotelOnly(image, false);
    delete[] bytes;
    if (!ok) return false;
    gSave.visit = false;
    ResetAutosaveTimer();
    return true;
}

void NewGame() {
    WaitForSaveWrite();  // a write of the state being replaced lands first
    ResetProfile();
    ResetItemStock();
    ResetGuestTypes();
    CreateNewMap();
    ResetTourRecord();
    ResetProgress();
    const uint32_t now = GetTimeSeconds(0);
    gSave.lastUploadTime = now > kNewGameUploadDelay ? now - kNewGameUploadDelay : now;
}

bool IsVisitMode() { return gSave.visit; }
void SetVisitMode() { gSave.visit = true; }
void ResetUploadTime() { gSave.lastUploadTime = 0; }
uint32_t GetLastUploadTime() { return gSave.lastUploadTime; }
uint32_t GetLastSyncTime() { return gSave.lastSyncTime; }

const std::string& GetMovedAsideSavePath() { return gSave.movedAsidePath; }

bool TakeSetAsideSave(std::string* keptPath) {
    if (gSave.noticePath.empty()) return false;
    if (keptPath) *keptPath = gSave.noticePath;
    gSave.noticePath.clear();
    return true;
}

void ResetSaveFileState() {
    StopSaveWriter();
    gSave = SSaveState{};
    gHooks = SSaveServerHooks{};
}
