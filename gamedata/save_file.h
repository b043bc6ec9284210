// "save.dat": the whole state of the player's own hotel in one file, and visit mode, in which
// another player's hotel is shown in place of the own one and nothing is saved.
//
// Stored form (little-endian): a 152-byte header, then a zlib stream of the h-byte payload.
// Every whole 32-bit word from byte 8 to the end of the file is XOR-ed with the key at byte 4.
// Header: u32 version 3 | u32 mask key | u32 last upload | u32 0 | u32 last sync | u32 0 |
// 32-byte SHA-256 of the payload | 7 x u64 section offsets from the start of the header
// (the first is 152; section 7 may be 0 = absent) | u8 reserved | 3 x 0 | u32 h | 32 x 0.
// Versions 1 and 2 (120-byte header, uncompressed or zlib payload) are still read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum ESaveSection : int {
    kSectionProfile = 1,
    kSectionItemStock = 2,
    kSectionGuestTypes = 3,
    kSectionMap = 4,
    kSectionTour = 5,
    kSectionProgress = 6,
    kSectionInventory = 7,
};
constexpr int kSaveSectionCount = 7;
constexpr uint32_t kSaveVersion = 3;
constexpr uint32_t kSaveHeaderSize = 152;
constexpr uint32_t kLegacySaveHeaderSize = 120;
constexpr uint32_t kSaveFileLimit = 0x100000;  // header plus payload, bytes
constexpr const char* kSaveFileName = "save.dat";
constexpr uint32_t kUploadIntervalSeconds = 1800;
constexpr uint32_t kTipIntervalSeconds = 900;
constexpr uint32_t kTipMinimumPlaySeconds = 1000;

// A decoded save: a version-3 image (header and payload) and where each section lies in it.
// An absent section has a null address and size 0.
struct SSaveImage {
    std::vector<uint8_t> bytes;
    const uint8_t* section[kSaveSectionCount] = {};
    size_t sectionSize[kSaveSectionCount] = {};
    uint32_t lastUploadTime = 0;
    uint32_t lastSyncTime = 0;
};

// What saving needs from the game server; the online module installs it. With none
// installed the player counts as offline and nothing is uploaded.
struct SSaveServerHooks {
    bool (*isOnline)(bool identityChecked) = nullptr;
    void (*uploadSave)(const uint8_t* bytes, uint32_t length) = nullptr;
    void (*requestTips)() = nullptr;
    uint32_t (*getAccountSaveRevision)() = nullptr;  // play seconds of the last synced save
};
void SetSaveServerHooks(const SSaveServerHooks& hooks);
const SSaveServerHooks& GetSaveServerHooks();

// Builds the stored bytes of the current game (what SaveGame writes); false when a section
// refuses or the payload would pass the limit.
bool BuildSaveImage(std::vector<uint8_t>* stored);
// SHA-256 of the payload the current game would save (no mask key, no compression): one
// value for the whole saved state. False when the game cannot be saved.
bool ComputeSaveDigest(uint8_t digest[32]);
// Saves the game: the state is copied at once, then sealed and written to "save.dat" on a
// worker thread (through a temporary file, so the old file survives any failure); the
// uploads and polls that are due start on the main thread once the write is done. Returns
// whether the save was started (for a forced save, the player's cloud save: whether it will
// be uploaded, which the upload's result message then reports). Refused during a visit;
// an autosave due while a write runs is skipped, a forced save follows it.
bool SaveGame(bool forced);
// Waits for a running save and hands its outcome over; whether the last save reached the file.
bool WaitForSave();
// The terminate path of the shell: finishes a running write, then writes what the autosave
// would have written, when the main game runs and no other hotel is shown. No uploads or polls.
bool SaveOnQuit();
// Reads "save.dat". A file that exists but does not load is moved aside to
// "save.dat.bad-<seconds>" so that the new game's first save cannot overwrite it.
bool LoadGame();
// Outside input: every size, offset and count is checked. The bytes are unmasked in place.
// Nothing live changes unless every section loads.
bool LoadSaveImage(uint8_t* bytes, uint32_t length);
bool DecodeSaveImage(SSaveImage* out, uint8_t* bytes, uint32_t length);
// Another player's hotel: map, guest types and progress. From the main game, the own hotel
// is first written as it stands, which is what ReturnHome reads back. Saving stays
// suspended even when the load fails.
bool LoadVisitImage(uint8_t* bytes, uint32_t length);
bool ReturnHome();
void NewGame();
bool IsVisitMode();
void SetVisitMode();
void ResetUploadTime();
uint32_t GetLastUploadTime();
uint32_t GetLastSyncTime();

// Where the last unreadable save was moved (empty when none).
const std::string& GetMovedAsideSavePath();
// Once after an unreadable save was found: true, with the file it is kept in (where it was
// moved, or "save.dat" itself when it could not be moved and saving is off).
bool TakeSetAsideSave(std::string* keptPath);

// Back to the state of a fresh process (tests).
void ResetSaveFileState();
