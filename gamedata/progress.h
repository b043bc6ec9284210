// The player's progress outside the map: one-shot quest rewards, the collect-all
// conveniences, hotel-level milestones, the photo bonus, the 19 investments and the
// building goals ("notices"), plus the guide pointer of the tutorial and quests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kInvestmentCount = 19;
constexpr float kInvestmentSeconds = 300.0f;
constexpr int kLevelRewardCount = 7;
constexpr uint32_t kPhotoBonusIntervalSeconds = 14400;
// Broadcast on the refresh channel when the quests, the options or the account's state
// changed: the quest and options windows rebuild what they show.
constexpr uint32_t kMsgProgressChanged = 32791;

// Quest, investment and notice states shared by the quest window's rows.
enum : int {
    kQuestClaimable = 0,  // also: investment can start, goal open
    kQuestLocked = 1,
    kQuestRunning = 2,
    kQuestReady = 3,
    kQuestClaimed = 4,
};

struct SBuildingNotice {
    uint32_t key = 0;    // building type << 16 | level (0 = first construction)
    uint32_t state = 0;  // kQuestReady or kQuestClaimed
};

struct SInvestment {
    int32_t id = 0;
    float timer = -1.0f;  // -1 not started, > 0 seconds left, 0 finished
    uint8_t claimed = 0;
};

struct SProgressRecord {
    uint32_t version = 3;
    uint8_t reserved4 = 0;
    uint8_t rateQuestState = 0;  // 0 open, 3 ready, 4 claimed
    uint8_t collectAll = 0;
    uint8_t collectAllFloors = 0;
    uint32_t lastPhotoTime = 0;    // wall-clock seconds
    uint16_t levelRewardMask = 0;  // bit j = milestone j (1..7) claimed
    uint8_t welcomeClaimed = 0;
    uint8_t secureAccountClaimed = 0;
    uint8_t notificationClaimed = 0;
    uint8_t reserved25[23] = {};
    uint64_t reserved48 = 0;
    std::vector<SBuildingNotice> notices;
    std::vector<SInvestment> investments;
};

// One-shot quests and offers.
bool IsWelcomeRewardClaimed();
void ClaimWelcomeReward();
bool IsSecureAccountQuestReady();
bool ClaimSecureAccountQuest();
bool IsNotificationQuestReady();
bool ClaimNotificationQuest();
uint8_t GetRateQuestState();
void SetRateQuestReady();
bool ClaimRateQuest();
uint32_t GetQuestReward(int kind, int level);
bool IsCollectAllOffered();
bool HasCollectAll();
bool BuyCollectAll();
bool IsCollectAllFloorsOffered();
bool HasCollectAllFloors();
bool BuyCollectAllFloors();
bool IsMoneyBuilderOffered();
bool IsPhotoBonusReady();
bool ClaimPhotoBonus();
int GetLevelRewardState(int milestone);
void ClaimLevelReward(int milestone);

// Investments.
void UnlockInvestment(int id);
int GetInvestmentState(int id);
float GetInvestmentProgress(int id);
bool StartInvestment(int id);
bool ClaimInvestment(int id);
void UpdateInvestments(float dt);

// Building goals.
void NoteNewBuilding(int type);
void AddBuildingNotice(int type, int level);
int GetBuildingNoticeState(int type, int level);
bool MarkBuildingNoticeSeen(int type, int level);
bool MarkBuildingUnlockSeen(int type);
int GetBuildingUnlockState(int type);

// Badges of the quest button.
int CountClaimableQuests();
int CountOpenQuests();

// Guide pointer (not saved).
constexpr int kGuideNone = 8;
constexpr int kGuideBuilding = 6;
void SetGuide(int mode, int type, int level);
void ClearGuide();
int GetGuideMode();
int GetGuideBuildingType();
int GetGuideBuildingLevel();

// Save section. Loading accepts versions 1 to 3 and refuses a section whose counts do not
// fit its size.
const SProgressRecord& GetProgress();
void ResetProgress();
size_t GetProgressSaveSize();
bool SaveProgress(uint8_t* destination, size_t size);
bool LoadProgress(const uint8_t* section, size_t size);

// A visited hotel's progress, kept apart from the player's own so that visiting neither
// runs the other hotel's investments nor stops the player's own.
bool ReadProgressSection(const uint8_t* section, size_t size, SProgressRecord* out);
bool LoadVisitProgress(const uint8_t* section, size_t size);
// Makes a read record the live progress, or the visited hotel's.
void CommitProgress(SProgressRecord* progress);
void CommitVisitProgress(SProgressRecord* progress);
const SProgressRecord* GetVisitProgress();
void ClearVisitProgress();
