// The localised texts of the current language, addressed by text id 0..910.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

constexpr uint32_t kTextCount = 911;
constexpr int kLanguageCount = 9;

// One language file: an i32 count (911), 911 u32 offsets, then NUL-terminated UTF-8
// strings; string i starts at byte 3648 + offset i. All little-endian.
class CTextTable {
public:
    static constexpr uint32_t kStringsStart = 4 + kTextCount * 4;  // 3648

    // Takes the file's bytes. A file that is short, has another count, an offset
    // outside its strings or no NUL at its end is refused (false): every text is
    // then "".
    bool Load(std::unique_ptr<uint8_t[]> bytes, uint32_t length);
    void Free();
    bool IsLoaded() const { return mBytes != nullptr; }
    // The text of the id, or "" for an id above 910 or with no table.
    const char* Get(uint32_t id) const;

private:
    std::unique_ptr<uint8_t[]> mBytes;
    std::unique_ptr<const char*[]> mStrings;
};

// Bundle resource of a language option (0 English .. 8 Korean); any other value
// gives English's.
int GetLanguageResourceIndex(int language);
// Replaces the table with the file of the language option (the player profile's).
// Strings returned before are no longer valid afterwards.
void LoadTextTable(int language);
void FreeTextTable();
const char* GetText(uint32_t id);
