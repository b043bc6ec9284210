// The player's profile record and its save section.
#include "gamedata/player_profile.h"

#include <cstring>
#include <limits>

#include "gamedata/byte_io.h"
#include "gamedata/player_world.h"
#include "gamedata/preferred_language.h"
#include "gamedata/progress.h"

namespace {
// Everything works on the single record gProfile: getters read it, while setters and purchases
// change it in place. Money and diamonds stay within 0..2147483647 because additions go through
// AddToBalance, purchases test the price first and loaded values pass through Sanitize. Loading
// has two steps, ReadProfileSection into a separate record and CommitProfile into gProfile, so a
// failed read leaves the live profile as it was. SaveProfile and ReadProfileSection must handle
// the same fields in the same order. ResetProfile builds a new game and takes the player's default
// name from the installed world.
constexpr uint32_t kBalanceMax = std::numeric_limits<int32_t>::max();
constexpr uint32_t kStartMoney = 5000;
constexpr uint32_t kStartDiamonds = 30;
constexpr uint32_t kStartBuilders = 2;
constexpr uint32_t kBuilderDiamondStep = 500;    // diamonds per builder already owned
constexpr uint32_t kBuilderMoneyStep = 1000000;  // money per money builder
constexpr int kDefaultNameText = 588;

SPlayerProfile gProfile;

// Adds a signed amount to a balance kept within 0..2147483647; refuses any other result.
bool AddToBalance(uint32_t* balance, int32_t amount) {
    // The sum is taken in 64 bits so that a negative amount cannot wrap the unsigned balance: 100
    // with -150 gives -50, which is refused, and the balance stays 100.
    const int64_t sum = static_cast<int64_t>(*balance) + amount;
    if (sum < 0 || sum > kBalanceMax) return false;
    *balance = static_cast<uint32_t>(sum);
    return true;
}

void CopyName(char (&field)[64], const char* text) {
    // Clearing the whole field first keeps the tail of a longer old name out of the save section
    // and supplies the terminator. It also means that text must not point into the field itself.
    std::memset(field, 0, sizeof field);
    if (!text) return;
    // At most 63 bytes are copied, so the last byte stays NUL; a text of 70 bytes loses its last
    // 7.
    const size_t length = strnlen(text, sizeof field - 1);
    std::memcpy(field, text, length);
}

// A record read from a file may hold anything: bring each value the game relies on back
// into its range so that no caller sees a negative balance, a missing terminator or an
// index past a table.
void Sanitize(SPlayerProfile& p) {
    // A balance out of range becomes 0 rather than the maximum, so a damaged value such as
    // 4294967295 does not turn into a fortune.
    if (p.money > kBalanceMax) p.money = 0;
    if (p.diamonds > kBalanceMax) p.diamonds = 0;
    p.musicOn = p.musicOn ? 1 : 0;
    p.soundOn = p.soundOn ? 1 : 0;
    if (p.language >= static_cast<uint32_t>(kLanguageCount)) p.language = 0;
    p.name[sizeof p.name - 1] = '\0';
    if (p.tutorialStep > kTutorialFinishedStep) p.tutorialStep = kTutorialFinishedStep;
    p.notificationsOff = p.notificationsOff ? 1 : 0;
    p.guestTapsOff = p.guestTapsOff ? 1 : 0;
    if (p.labelMode >= kLabelModeCount) p.labelMode = 0;
    if (p.moneyBuilders > 1) p.moneyBuilders = 1;
    p.nearFloorSearch = p.nearFloorSearch ? 1 : 0;
}
}  // namespace

uint32_t GetMoney() { return gProfile.money; }
bool AddMoney(int32_t amount) { return AddToBalance(&gProfile.money, amount); }
uint32_t GetDiamonds() { return gProfile.diamonds; }
bool AddDiamonds(int32_t amount) { return AddToBalance(&gProfile.diamonds, amount); }

uint32_t GetBuilderCount() { return gProfile.diamondBuilders + gProfile.moneyBuilders; }

// The third builder costs 1000 diamonds, the fourth 1500.
uint32_t GetBuilderDiamondPrice() {
    // Multiplied in 64 bits because a loaded builder count is not limited: 10000000 builders would
    // give 5000000000, which does not fit 32 bits and is cut to kBalanceMax.
    const uint64_t price = static_cast<uint64_t>(kBuilderDiamondStep) * gProfile.diamondBuilders;
    return price > kBalanceMax ? kBalanceMax : static_cast<uint32_t>(price);
}

bool BuyBuilderWithDiamonds() {
    // The price depends on the number of builders, so it is read before the count goes up. Reading
    // it afterwards would charge 1500 instead of 1000 for the third builder.
    const uint32_t price = GetBuilderDiamondPrice();
    if (gProfile.diamonds < price) return false;
    gProfile.diamonds -= price;
    gProfile.diamondBuilders += 1;
    return true;
}

uint32_t GetMoneyBuilderCount() { return gProfile.moneyBuilders; }
uint32_t GetBuilderMoneyPrice() { return (gProfile.moneyBuilders + 1u) * kBuilderMoneyStep; }

// The record holds at most one money builder (a loaded count above 1 becomes 1), so a second
// purchase would be paid for and lost on the next load: it is refused.
bool BuyBuilderWithMoney() {
    const uint32_t price = GetBuilderMoneyPrice();
    if (gProfile.moneyBuilders >= 1 || gProfile.money < price) return false;
    gProfile.money -= price;
    gProfile.moneyBuilders += 1;
    return true;
}

uint32_t GetLanguage() { return gProfile.language; }
// An unknown id falls back to 0. Only the id is stored here; the text table is loaded separately,
// as ResetProfile does.
void SetLanguage(uint32_t id) { gProfile.language = id < static_cast<uint32_t>(kLanguageCount) ? id : 0; }
bool IsMusicOn() { return gProfile.musicOn != 0; }
void SetMusicOn(bool on) { gProfile.musicOn = on ? 1 : 0; }
bool IsSoundOn() { return gProfile.soundOn != 0; }
void SetSoundOn(bool on) { gProfile.soundOn = on ? 1 : 0; }
bool IsNotificationOn() { return gProfile.notificationsOff == 0; }
void SetNotificationOn(bool on) { gProfile.notificationsOff = on ? 0 : 1; }
bool IsGuestTapOn() { return gProfile.guestTapsOff == 0; }
void SetGuestTapOn(bool on) { gProfile.guestTapsOff = on ? 0 : 1; }
bool IsNearFloorSearchOn() { return gProfile.nearFloorSearch != 0; }
void SetNearFloorSearch(bool on) { gProfile.nearFloorSearch = on ? 1 : 0; }
uint8_t GetLabelMode() { return gProfile.labelMode; }

// Mode 4 hides the coin bubbles, which only makes sense once collect-all is owned.
void CycleLabelMode() {
    uint8_t mode = static_cast<uint8_t>((gProfile.labelMode + 1) % kLabelModeCount);
    // Without collect-all the cycle runs 0, 1, 2, 3, 0; with it, 4 follows 3 and the modulo then
    // leads back to 0.
    if (mode == 4 && !HasCollectAll()) mode = 0;
    gProfile.labelMode = mode;
}

// The pointer refers to the live record, so its text changes with SetPlayerName, ResetProfile and
// CommitProfile.
const char* GetPlayerName() { return gProfile.name; }
void SetPlayerName(const char* text) { CopyName(gProfile.name, text); }
uint32_t GetAvatarId() { return gProfile.avatar; }
void SetAvatarId(uint32_t index) { gProfile.avatar = index; }

uint32_t GetTutorialStep() { return gProfile.tutorialStep; }
void AdvanceTutorialStep() {
    if (gProfile.tutorialStep < kTutorialFinishedStep) gProfile.tutorialStep += 1;
}
bool IsTutorialDone() { return gProfile.tutorialStep >= kTutorialFinishedStep; }

uint32_t GetPlaySeconds() { return gProfile.playSeconds; }
void AddPlaySecond() { gProfile.playSeconds += 1; }

void ResetProfile() {
    gProfile = SPlayerProfile{};
    gProfile.money = kStartMoney;
    gProfile.diamonds = kStartDiamonds;
    gProfile.diamondBuilders = kStartBuilders;
    gProfile.language = GetSystemLanguageId();
    IPlayerWorld& world = GetPlayerWorld();
    // The language must be set and its table loaded before the default name is fetched, or the
    // name would come from whichever table was loaded before.
    world.LoadLanguageTable(gProfile.language);
    CopyName(gProfile.name, world.GetText(kDefaultNameText));
}

const SPlayerProfile& GetProfile() { return gProfile; }
size_t GetProfileSaveSize() { return sizeof(SPlayerProfile); }

bool SaveProfile(uint8_t* destination, size_t size) {
    const SPlayerProfile& p = gProfile;
    CByteWriter w(destination, size);
    // Fields are written one by one in the order of the struct, 224 bytes in all, so the name
    // starts at offset 28. The reserved fields are written too, which carries their loaded values
    // over to the next save.
    w.U32(p.version);
    w.U32(p.money);
    w.U32(p.diamonds);
    w.U8(p.musicOn);
    w.U8(p.soundOn);
    w.U16(p.reserved14);
    w.U32(p.language);
    w.U32(p.reserved20);
    w.U32(p.diamondBuilders);
    w.Bytes(p.name, sizeof p.name);
    w.U32(p.avatar);
    w.U32(p.reserved96);
    w.U32(p.tutorialStep);
    w.U8(p.reserved104);
    w.U8(p.notificationsOff);
    w.U8(p.guestTapsOff);
    w.U8(p.labelMode);
    w.U32(p.playSeconds);
    w.U32(p.reserved112);
    w.U32(p.reserved116);
    w.U8(p.moneyBuilders);
    w.U8(p.nearFloorSearch);
    w.Bytes(p.reserved122, sizeof p.reserved122);
    return w.Ok();
}

bool LoadProfile(const uint8_t* section, size_t size) {
    SPlayerProfile p;
    if (!ReadProfileSection(section, size, &p)) return false;
    CommitProfile(p);
    return true;
}

// Copies the record unchecked; the range checks have already run in ReadProfileSection.
void CommitProfile(const SPlayerProfile& profile) { gProfile = profile; }

bool ReadProfileSection(const uint8_t* section, size_t size, SPlayerProfile* out) {
    SPlayerProfile p;
    CByteReader r(section, size);
    p.version = r.U32();
    p.money = r.U32();
    p.diamonds = r.U32();
    p.musicOn = r.U8();
    p.soundOn = r.U8();
    p.reserved14 = r.U16();
    p.language = r.U32();
    p.reserved20 = r.U32();
    p.diamondBuilders = r.U32();
    r.Bytes(p.name, sizeof p.name);
    p.avatar = r.U32();
    p.reserved96 = r.U32();
    p.tutorialStep = r.U32();
    p.reserved104 = r.U8();
    p.notificationsOff = r.U8();
    p.guestTapsOff = r.U8();
    p.labelMode = r.U8();
    p.playSeconds = r.U32();
    p.reserved112 = r.U32();
    p.reserved116 = r.U32();
    p.moneyBuilders = r.U8();
    p.nearFloorSearch = r.U8();
    r.Bytes(p.reserved122, sizeof p.reserved122);
    // The result is tested once after the last field, and out is assigned only after Sanitize, so
    // a section that is too short leaves the caller's record untouched.
    if (!r.Ok()) return false;
    Sanitize(p);
    *out = p;
    return true;
}
