// The staff tour: 2, 4, 8 or 12 hours to another player's hotel or to nobody in particular,
// finished early with diamonds, its outcome decided by the game server or a coin toss.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kTourMaxSecondsLeft = 43200;
constexpr uint32_t kTourSecondsPerDiamond = 780;
constexpr uint32_t kTourPollSeconds = 900;

// Layout of the 192-byte record and its save section (little-endian).
struct STourRecord {
    uint32_t version = 1;
    uint32_t active = 0;
    uint32_t endTime = 0;  // wall-clock seconds
    uint8_t rolled = 0;    // outcome of a tour without a target already decided
    uint8_t reserved13[31] = {};
    char targetId[32] = {};  // decimal user id; empty = no player target
    char targetName[64] = {};
    uint8_t targetLevel = 0;
    uint8_t targetAvatar = 0;
    uint8_t success = 0;
    uint8_t hours = 0;
    uint32_t requestTime = 0;          // tour start, then the last outcome request
    uint32_t visitorsRequestTime = 0;  // last request for the players touring this hotel
    uint8_t reserved152[40] = {};
};
static_assert(sizeof(STourRecord) == 192, "the tour section is 192 bytes");

bool IsTourActive();
const char* GetTourTargetId();
const char* GetTourTargetName();
uint8_t GetTourTargetAvatar();
uint8_t GetTourTargetLevel();
uint8_t GetTourHours();
bool IsTourSuccess();
void SetTourSuccess(bool success);
void StartTour(uint32_t targetId, const char* name, uint8_t level, uint8_t hours, uint8_t avatar);
uint32_t GetTourSecondsLeft();
uint32_t GetTourFinishCost();
bool FinishTourWithDiamonds();
void RollTourOutcome();
// The tour result window is laid out on screen (the agency's bubble then waits for it).
void SetTourResultOnScreen(bool on);
bool IsTourResultOnScreen();
bool ConsumeTourResult();
// Called by every save that is not forced: the periodic server requests.
void PollTourServer();

void ResetTourRecord();
const STourRecord& GetTourRecord();
size_t GetTourRecordSize();
bool SaveTourRecord(uint8_t* destination, size_t size);
// Only version 1 loads; the texts are terminated and the flags made 0 or 1.
bool LoadTourRecord(const uint8_t* section, size_t size);
// The two halves of LoadTourRecord.
bool ReadTourRecordSection(const uint8_t* section, size_t size, STourRecord* out);
void CommitTourRecord(const STourRecord& tour);
