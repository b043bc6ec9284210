// The guest types the player has unlocked, each with its level (0..50), the points gathered
// toward the next level and the visits counted; a higher level makes guests carry more money.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kGuestTypeCount = 27;
constexpr int kGuestTypeMaxLevel = 50;

struct SGuestTypeRecord {
    int32_t type = 0;
    int32_t level = 0;
    int32_t points = 0;  // toward the next level
    int32_t visits = 0;  // room stays
};

int ListGuestTypes(int* out, int max);
bool HasGuestType(int type);
void AddGuestType(int type);
int GetGuestTypeKind(int type);
const char* GetGuestTypeName(int type);
int GetGuestBudget(int type);
int GetGuestBudgetStep(int type);
int GetGuestTypeLevel(int type);
int GetGuestTypePoints(int type);
int GetGuestTypeVisits(int type);
int GetGuestTypeLevelThreshold(int type);
void AddGuestTypeVisit(int type);
// Adds the value a guest got from a stay; true when points were added, *levelled when the
// type reached its next level.
bool AddGuestTypePoints(bool* levelled, int type, int amount);

// Points needed at a level for the next one, and the budget bonus of a level (0..50).
int GetGuestTypeLevelPoints(int level);
int GetGuestTypeBudgetBonus(int level);

void ResetGuestTypes();
size_t GetGuestTypesSaveSize();
bool SaveGuestTypes(uint8_t* destination, size_t size);
bool LoadGuestTypes(const uint8_t* section, size_t size);
// The two halves of LoadGuestTypes: records read but not yet the live ones.
bool ReadGuestTypesSection(const uint8_t* section, size_t size, std::vector<SGuestTypeRecord>* out);
void CommitGuestTypes(std::vector<SGuestTypeRecord>* types);
