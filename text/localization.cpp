/*
 * Loads one language file into a single table and hands out pointers into it. LoadTextTable frees
 * the old table, reads the resource and gives its bytes to CTextTable::Load, which checks them and
 * builds the pointer array; GetText then only indexes that array. Before a load, or after a
 * refused one, each text is an empty string.
 */
#include "text/localization.h"

#include "engine/files.h"

namespace {

constexpr int kFirstLanguageResource = 15;  // english.bin; the others follow in order

CTextTable gTable;

uint32_t ReadLittleEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

bool CTextTable::Load(std::unique_ptr<uint8_t[]> bytes, uint32_t length) {
    Free();
    // Refusing a length up to 3648 also keeps the subtraction below from wrapping.
    if (!bytes || length <= kStringsStart) return false;
    if (ReadLittleEndian32(bytes.get()) != kTextCount) return false;
    // With a NUL as the last byte and every offset inside the strings, every string
    // ends inside the file.
    if (bytes[length - 1] != 0) return false;
    const uint32_t stringBytes = length - kStringsStart;
    auto strings = std::make_unique<const char*[]>(kTextCount);
    for (uint32_t i = 0; i < kTextCount; ++i) {
        const uint32_t offset = ReadLittleEndian32(bytes.get() + 4 + i * 4);
        if (offset >= stringBytes) return false;
        strings[i] = reinterpret_cast<const char*>(bytes.get() + kStringsStart + offset);
    }
    // Stored only after the checks have passed. The string pointers stay valid because moving the
    // unique_ptr does not move the block.
    mBytes = std::move(bytes);
    mStrings = std::move(strings);
    return true;
}

void CTextTable::Free() {
    mStrings.reset();
    mBytes.reset();
}

const char* CTextTable::Get(uint32_t id) const {
    if (!mStrings || id >= kTextCount) return "";
    return mStrings[id];
}

int GetLanguageResourceIndex(int language) {
    const int index = language >= 0 && language < kLanguageCount ? language : 0;
    return kFirstLanguageResource + index;
}

void LoadTextTable(int language) {
    FreeTextTable();
    uint32_t length = 0;
    std::unique_ptr<uint8_t[]> bytes(ReadResource(GetLanguageResourceIndex(language), &length));
    gTable.Load(std::move(bytes), length);
}

void FreeTextTable() { gTable.Free(); }

const char* GetText(uint32_t id) { return gTable.Get(id); }
