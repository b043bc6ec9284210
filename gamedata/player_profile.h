// The player's profile: money, diamonds, options, builders, name, avatar, tutorial step and
// play time. One process-wide record, saved byte for byte as a 224-byte section.
#pragma once

#include "text/localization.h"  // kLanguageCount

#include <cstddef>
#include <cstdint>

// Layout of the record and of its save section (little-endian).
struct SPlayerProfile {
    uint32_t version = 1;
    uint32_t money = 0;     // kept within 0..2147483647
    uint32_t diamonds = 0;  // kept within 0..2147483647
    uint8_t musicOn = 1;
    uint8_t soundOn = 1;
    uint16_t reserved14 = 0;
    uint32_t language = 0;  // 0..8
    uint32_t reserved20 = 0;
    uint32_t diamondBuilders = 2;  // counts the two every player starts with
    char name[64] = {};            // UTF-8, NUL-terminated inside the field
    uint32_t avatar = 0;
    uint32_t reserved96 = 0;
    uint32_t tutorialStep = 0;  // 0..8, 8 = finished
    uint8_t reserved104 = 0;
    uint8_t notificationsOff = 0;  // stored inverted: a zeroed record means on
    uint8_t guestTapsOff = 0;      // stored inverted
    uint8_t labelMode = 0;         // 0 none, 1 level, 2 appeal, 3 price, 4 no bubbles
    uint32_t playSeconds = 0;
    uint32_t reserved112 = 0;
    uint32_t reserved116 = 0;
    uint8_t moneyBuilders = 0;  // 0 or 1
    uint8_t nearFloorSearch = 0;
    uint8_t reserved122[102] = {};
};
static_assert(sizeof(SPlayerProfile) == 224, "the profile section is 224 bytes");

constexpr uint32_t kTutorialFinishedStep = 8;
constexpr uint8_t kLabelModeCount = 5;

uint32_t GetMoney();
bool AddMoney(int32_t amount);
uint32_t GetDiamonds();
bool AddDiamonds(int32_t amount);

uint32_t GetBuilderCount();
uint32_t GetBuilderDiamondPrice();
bool BuyBuilderWithDiamonds();
uint32_t GetMoneyBuilderCount();
uint32_t GetBuilderMoneyPrice();
bool BuyBuilderWithMoney();

uint32_t GetLanguage();
void SetLanguage(uint32_t id);
bool IsMusicOn();
void SetMusicOn(bool on);
bool IsSoundOn();
void SetSoundOn(bool on);
bool IsNotificationOn();
void SetNotificationOn(bool on);
bool IsGuestTapOn();
void SetGuestTapOn(bool on);
bool IsNearFloorSearchOn();
void SetNearFloorSearch(bool on);
uint8_t GetLabelMode();
void CycleLabelMode();

const char* GetPlayerName();
void SetPlayerName(const char* text);
uint32_t GetAvatarId();
void SetAvatarId(uint32_t index);

uint32_t GetTutorialStep();
void AdvanceTutorialStep();
bool IsTutorialDone();

uint32_t GetPlaySeconds();
void AddPlaySecond();

// New game: money 5000, diamonds 30, two builders, the language of the system and the
// default name of that language.
void ResetProfile();

const SPlayerProfile& GetProfile();
size_t GetProfileSaveSize();
// Writes the record; false when the destination is smaller than the record.
bool SaveProfile(uint8_t* destination, size_t size);
// Reads a record written by SaveProfile; false (nothing changes) when it is too short.
// Values out of range are brought back into range.
bool LoadProfile(const uint8_t* section, size_t size);
// The two halves of LoadProfile: reading into a record without touching the live profile,
// and making a read record the live one.
bool ReadProfileSection(const uint8_t* section, size_t size, SPlayerProfile* out);
void CommitProfile(const SPlayerProfile& profile);
