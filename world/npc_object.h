// A walking figure on the hotel map (guest, companion, performer), driven by a queue of
// commands that buildings append their visit scripts to. Rooms, queues and companions are
// referred to by ids and cells and looked up on use.
#pragma once

#include "gamedata/building_defs.h"  // kReceptionType

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/tutorial_marker.h"
#include "world/building_bubbles.h"
#include "world/map_object.h"
#include "world/npc_command.h"
#include "world/npc_command_queue.h"
#include "world/world_geometry.h"

class CBaseBuildingObject;

constexpr int32_t kNPCTypeCount = 26;
constexpr int32_t kNPCNoItem = 25;
constexpr int32_t kNoPlaceType = 433;
constexpr int32_t kAnimIdle = 0;
constexpr int32_t kAnimWalk = 1;
constexpr int32_t kAnimSit = 8;
constexpr int32_t kAnimInitial = 27;
constexpr float kNPCLift = 55.0f;       // pixel position above the cell's point
constexpr float kWalkSpeed = 125.0f;    // px/s
constexpr float kQueueSpeedX = 110.0f;  // px/s while moving up in a queue
constexpr float kQueueSpeedY = 55.0f;
constexpr float kQueuePatience = 10.0f;         // s
constexpr uint32_t kNPCSaveFixedSize = 84;      // after the position record, before the commands
constexpr uint32_t kNPCCommandRecordSize = 40;  // bytes per saved command

struct SNPCAnimation;

// One sprite of a figure as drawn: top left, size (negative width: mirrored), alpha.
struct SNPCSpriteDraw {
    int32_t sprite;
    float x, y, w, h;
    float alpha;
};
constexpr uint32_t kNPCFigureSprites = 4;

class CNPCObject : public CMapObject {
public:
    CNPCObject* AsGuestObject() override { return this; }
    explicit CNPCObject(uint32_t type);
    ~CNPCObject() override;
    // Guests come and go all the time: the memory of one gone is kept for the next.
    static void* operator new(size_t size);
    static void operator delete(void* p, size_t size) noexcept;

    // Map-object operations.
    bool LoadGraphics() override;
    void UnloadGraphics() override;
    bool IsPassable(int32_t, int32_t) override { return true; }
    bool OccupiesGrid() override { return false; }
    void Update(float dt) override;
    void Draw(int32_t part, float dx, float dy) override;
    void DrawSecondPass() override;
    void DrawOverlay() override;
    void SetGridPosition(int32_t x, int32_t y) override;
    float GetDepth(int32_t) override { return mWorldY + 15.0f; }
    bool HitTest(int32_t tileX, int32_t tileY, float worldX, float worldY) override;
    bool IsSavable() override { return !IsRemoved(); }
    uint32_t GetSaveSize() override;
    bool Load(const uint8_t* record, uint32_t size) override;
    bool Save(uint8_t* out, uint32_t size) override;
    SMapRect GetScreenBounds() override;

    // A guest standing on a building is drawn by that building, between its back and front
    // parts; the map's own passes leave it out. These draw it whatever it stands on.
    bool IsDrawnByBuilding() const { return mStandingBuilding != 0; }
    void DrawFigurePass(float dx, float dy);
    void DrawShowThroughPass();
    void DrawOverlayPass();
    // The whole figure at a point, without depth passes (notice bar, quest window).
    void DrawPortrait(float x, float y);
    // The sprites of the figure at an anchor, in drawing order; the count written.
    uint32_t LayoutFigure(float x, float y, float alpha, bool headAndBodyOnly, SNPCSpriteDraw* out,
                          uint32_t capacity) const;

    // Command builders: each appends one command at the tail.
    void AddWalkTo(int32_t x, int32_t y, bool leave, bool walkAnimation, float dx, float dy);
    void AddWalkSegment(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, bool leave);
    void AddWalkToSide(int32_t x, int32_t y, int32_t side, bool leave);
    void AddChangeFloor(float stairsX, float stairsY, int32_t floor, bool up);
    void AddQueueAtBuilding(int32_t x, int32_t y, int32_t type, int32_t side, bool desk, bool noAlternative);
    void AddCheckIn(int32_t receptionX, int32_t receptionY, int32_t facing);
    void AddLeaveRoom();
    void AddCheckOut(int32_t receptionX, int32_t receptionY);
    void AddWait(float seconds);
    void AddHide(float seconds);
    void AddSetFacing(int32_t facing);
    void AddPlayAnimation(int32_t poseSet, int32_t animation, bool loop, int32_t facing, float seconds, float dx,
                          float dy);
    void AddUseRoom();
    void AddSetVariant(int32_t variant);
    void AddPlaceAt(bool sit, int32_t facing, float dx, float dy);
    void AddSay(int32_t textId, float seconds);
    void AddBuildingEvent(int32_t event, int32_t x, int32_t y);
    void AddSetOutfit(int32_t outfit);
    void AddShowEmote(float seconds);
    void AddVisitValue(int32_t value);
    void AddSetAnimationSpeed(float speed);
    void AddSetOnBuilding(int32_t flag);
    void AddBudget(int32_t amount);
    void AddSetDrawInFront(int32_t flag);

    // The queue.
    void StartNextCommand();
    void StepCommand(float dt);
    void PopCommand();
    uint32_t GetCommandCount() const { return static_cast<uint32_t>(mCommands.size()); }
    const SNPCCommand* GetHeadCommand() const { return mCommands.empty() ? nullptr : &mCommands.front(); }
    const CNPCCommandQueue& GetCommands() const { return mCommands; }
    void ClearCommands() { mCommands.clear(); }
    void TruncateCommands(size_t n) { mCommands.truncate(n); }

    // State.
    void SetAnimation(int32_t id, bool loop);
    void StepAnimation(float dt);
    void SetFacing(int32_t facing);
    void SetOutfit(int32_t outfit);
    void SetSpeedFactor(float factor);
    void Say(std::string_view text, float seconds);
    void SayText(int32_t textId, float seconds);
    void SetEmoteTime(float seconds);
    bool EnterQueue(uint32_t buildingId, int32_t side);
    void LeaveQueue();
    // Drops the links without touching the building: for a building that is emptying its
    // own queue or standing list and must not be called back.
    void ForgetQueue() {
        mQueueBuilding = 0;
        mQueueSide = -1;
    }
    void ForgetStandingBuilding() { mStandingBuilding = 0; }
    void Spend(uint32_t amount);
    void LinkFollower(CNPCObject* follower);
    void SyncPosition();
    // Once a loaded map is live: check-in commands that name a floor the hotel lacks go to
    // the ground floor.
    void DropBookingsBeyond(uint32_t floorCount);
    void RefreshStandingBuilding();
    void SetPixelPosition(float x, float y);

    uint32_t GetType() const { return mType; }
    int32_t GetPoseSet() const { return mPoseSet; }
    void SetPoseSet(int32_t set) { mPoseSet = set; }
    int32_t GetOutfit() const { return mOutfit; }
    int32_t GetAnimationId() const { return mAnimation; }
    bool IsAnimationLooping() const { return mLoop != 0; }
    int32_t GetFrameIndex() const { return mFrame; }
    float GetAnimationSpeed() const { return mAnimSpeed; }
    bool IsMirrored() const { return mMirrored != 0; }
    int32_t GetFacing() const { return mFacing; }
    float GetSpeedFactor() const { return mSpeedFactor; }
    int32_t GetVariant() const { return mVariant; }
    bool IsHidden() const { return mHideTimer > 0; }
    bool IsDrawnInFront() const { return mDrawInFront != 0; }
    float GetAlpha() const;

    bool HasRoom() const { return mRoomX != -1; }
    int32_t GetRoomFloor() const { return mRoomFloor; }
    int32_t GetRoomX() const { return mRoomX; }
    int32_t GetRoomY() const { return mRoomY; }
    void SetRoom(int32_t floor, int32_t x, int32_t y) {
        mRoomFloor = floor;
        mRoomX = x;
        mRoomY = y;
    }
    bool IsCheckedIn() const { return mCheckedIn != 0; }
    uint8_t GetVisitsLeft() const { return mVisitsLeft; }
    void SetVisitsLeft(uint8_t n) { mVisitsLeft = n; }
    uint16_t GetBudget() const { return mBudget; }
    void SetBudget(uint16_t budget) { mBudget = budget; }
    uint32_t GetQueueBuildingId() const { return mQueueBuilding; }
    int32_t GetQueueSide() const { return mQueueSide; }
    uint32_t GetStandingBuildingId() const { return mStandingBuilding; }
    int32_t GetCarriedItem() const { return mCarriedItem; }
    int32_t GetItemPlaceType() const { return mItemPlaceType; }
    void SetCarriedItem(int32_t item, int32_t placeType) {
        mCarriedItem = item;
        mItemPlaceType = placeType;
    }
    uint32_t GetSavedCompanionId() const { return mSavedCompanion; }
    uint32_t GetCompanionId() const { return mCompanion; }
    uint32_t GetLeaderId() const { return mLeader; }
    bool IsFollower() const { return mLeader != 0; }
    CNPCObject* GetCompanion() const;
    uint32_t GetSavedId() const { return mSavedId; }
    const std::string& GetSpeech() const { return mSpeech; }
    float GetSpeechTime() const { return mSpeechTimer; }
    float GetEmoteTime() const { return mEmoteTimer; }
    float GetFade() const { return mFade; }
    float GetSatisfactionShown() const { return mBarFill; }
    bool IsSatisfactionShown() const { return mBarShow > 0; }
    const CSpeechBubble& GetSpeechBubble() const { return mBubble; }

    // Pair offsets of a guest walking with its companion.
    SWorldPoint GetLeaderPairOffset() const;
    SWorldPoint GetFollowerPairOffset() const;
    const SNPCAnimation* GetCurrentAnimation() const;

private:
    void StartCommand(SNPCCommand& c);
    bool StepWalk(SNPCCommand& c, float dt);
    bool StepQueue(SNPCCommand& c, float dt);
    bool StepCheckIn(SNPCCommand& c, float dt);
    bool StepCheckOut(SNPCCommand& c, float dt);
    bool StepChangeFloor(SNPCCommand& c, float dt);
    void StartQueue(SNPCCommand& c);
    void StartLeaveRoom();
    void StartCheckOut(SNPCCommand& c);
    void ApplyVisitValue(int32_t value);
    void FaceToward(float x, float y);
    void FollowLeader(CNPCObject* leader);
    void DrawFigure(float x, float y, float alpha, bool headAndBodyOnly);
    SWorldPoint GetFigureAnchor() const;
    void AttachTo(CBaseBuildingObject* building);
    void DetachFromBuilding();
    void Push(const SNPCCommand& c) { mCommands.push_back(c); }

    uint32_t mType;
    int32_t mPoseSet = 0;
    int32_t mOutfit = 0;
    int32_t mVariant = 0;
    int32_t mAnimation = kAnimInitial;
    uint8_t mLoop = 1;
    int32_t mFrame = 0;
    float mFrameTimer = 0;
    float mAnimSpeed = 1.0f;
    uint8_t mMirrored = 0;
    int32_t mFacing = 0;
    float mSpeedFactor = 1.0f;
    int32_t mRoomFloor = 0, mRoomX = -1, mRoomY = 0;
    uint8_t mCheckedIn = 0;
    uint8_t mVisitsLeft = 3;
    uint16_t mBudget = 0;
    CNPCCommandQueue mCommands;
    uint32_t mQueueBuilding = 0;
    int32_t mQueueSide = -1;
    uint32_t mStandingBuilding = 0;
    uint8_t mManualStanding = 0;
    int32_t mCarriedItem = kNPCNoItem;
    int32_t mItemPlaceType = kNoPlaceType;
    uint32_t mCompanion = 0, mLeader = 0;
    uint32_t mSavedId;
    uint32_t mSavedCompanion = 0;
    uint8_t mDrawInFront = 0;
    std::string mSpeech;
    float mSpeechTimer = 0;
    float mEmoteTimer = 0;
    float mHideTimer = 0;
    float mFade = 0;     // change-floor fade: 1.0 while walking to the stairs
    float mFadeOut = 0;  // 0.8 at the start of a floor change
    float mBarFrom = 0, mBarTo = 0, mBarTime = 0, mBarFill = 0;
    float mBarShow = 0;
    CSatisfactionWidget mSatisfaction;  // drawn while mBarShow runs
    CSpeechBubble mBubble;
};

// A map object by id as a guest, or nullptr.
CNPCObject* GetNPCById(uint32_t id);
CNPCObject* FindNPCBySavedId(uint32_t savedId);
bool IsGuestOfRoomAt(CNPCObject* npc, int32_t x, int32_t y);

// Routing: walk commands along the floor's path, through the stairs when the floors
// differ, then a queue command on the side the path arrives from. False when no path.
bool RouteNPCToBuilding(CNPCObject* npc, uint32_t floor, int32_t x, int32_t y, CBaseBuildingObject* building,
                        bool noAlternative);
// To the reception's queue for desk 1 (check-in) or desk 0 (check-out).
bool RouteNPCToDesk(CNPCObject* npc, CBaseBuildingObject* reception, int32_t desk);
void SendGuestToReception(CNPCObject* npc);
// A passer-by walks to the given street cell and leaves the map.
void SendAcrossStreet(CNPCObject* npc, int32_t x, int32_t y);
void DecideNextGuestAction(CNPCObject* npc);

// Texts a building script may make a guest say; others are not shown.
extern const int32_t kNPCSayTextIds[27];
bool IsNPCSayText(int32_t textId);
