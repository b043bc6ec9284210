// The shared base of every building and building-based decoration on the hotel map: type
// and level, construction, upgrade and closure times, stored coins, bonuses, sprite parts,
// the four side queues of waiting guests, the guests standing on it, and its countdown bar,
// notice bubble and label. Times are whole wall-clock seconds (GetTimeSeconds).
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/building_levels.h"
#include "world/building_bubbles.h"
#include "world/building_draw.h"
#include "world/building_world.h"
#include "world/countdown_bar.h"
#include "world/map_object.h"

class CNPCObject;

constexpr uint32_t kBuildingRecordVersion = 1;
constexpr uint32_t kBuildingRecordSize = 72;      // after the 12-byte position record
constexpr uint32_t kClosedLongSeconds = 14400;    // a closure longer than this shows the bar and stops collection
constexpr uint32_t kSecondsPerSkipDiamond = 600;  // one diamond per started 10 minutes
constexpr float kBusyRecheckSeconds = 10.0f;
constexpr uint32_t kTipCoins = 50;

// Sprite-part flags; bits 3-7 belong to the owning class.
constexpr uint8_t kPartVisible = 1 << 0;
constexpr uint8_t kPartBackLayer = 1 << 1;  // drawn behind the standing guests
constexpr uint8_t kPartMirrored = 1 << 2;   // mirrored on its own
constexpr uint8_t kPartOwnerBits = 0xF8;

struct SSpritePart {
    uint8_t flags = 0;  // first: a save reads only the flags of some parts
    int32_t frameId = 0;
    float dx = 0, dy = 0;                            // from the building's screen position
    float width = 0, height = 0;                     // texels of the frame
    float left = 0, top = 0, right = 0, bottom = 0;  // texture coordinates
    float alpha = 1;
    float spare = 0;
};

inline void SetPartShown(SSpritePart& part, bool shown) {
    part.flags = static_cast<uint8_t>(shown ? part.flags | kPartVisible : part.flags & ~kPartVisible);
}

// Guests waiting at one side of a building, front first, by id.
class SVisitorQueue {
public:
    SVisitorQueue() = default;
    // A copy is a queue of its own: it counts into no building's total.
    SVisitorQueue(const SVisitorQueue& other)
        : spotX(other.spotX), spotY(other.spotY), mCount(other.mCount), mLonger(other.mLonger) {
        std::copy(other.mInline, other.mInline + kInlineIds, mInline);
    }
    SVisitorQueue& operator=(const SVisitorQueue&) = delete;

    // Empties the queue; `total`, when given, is kept as the count of guests in this queue
    // and the others that share it (a building's sides together).
    void Init(uint32_t* total = nullptr) {
        mCount = 0;
        mTotal = total;
    }
    void Push(uint32_t guestId);
    bool Remove(uint32_t guestId);
    // The guest one place ahead, or 0 for the first or an absent guest.
    uint32_t GetAhead(uint32_t guestId) const;
    uint32_t Count() const { return mCount; }
    // False when more than max guests are queued.
    bool CopyIds(uint32_t* out, uint32_t max) const;
    template <typename F>
    void ForEachId(F&& visit) const {
        const uint32_t* ids = Ids();
        for (uint32_t i = 0; i < mCount; ++i) visit(ids[i]);
    }
    void Restore(const uint32_t* savedIds, uint32_t n, uint32_t buildingId, int32_t side);
    // Every queued guest leaves and is flagged removed; the queue ends empty.
    void Release();

    int32_t spotX = 0, spotY = 0;  // the cell in front of this side

private:
    // A short queue lives in the building itself; a longer one moves to a list that keeps
    // its room, so that guests joining and leaving allocate nothing.
    static constexpr uint32_t kInlineIds = 6;
    const uint32_t* Ids() const { return mLonger.empty() ? mInline : mLonger.data(); }
    uint32_t* Ids() { return mLonger.empty() ? mInline : mLonger.data(); }

    uint32_t mInline[kInlineIds] = {};
    uint32_t mCount = 0;
    std::vector<uint32_t> mLonger;  // sized to its room once used
    uint32_t* mTotal = nullptr;
};

// Aligned to a cache line, so that the fields a save reads fill exactly the first two.
class alignas(64) CBaseBuildingObject : public CMapObject {
public:
    explicit CBaseBuildingObject(int32_t type);
    ~CBaseBuildingObject() override;

    CBaseBuildingObject* AsBaseBuilding() override { return this; }

    // Map-object operations.
    bool IsPassable(int32_t x, int32_t y) override;
    bool OccupiesGrid() override;
    void Draw(int32_t part, float dx, float dy) override;
    void DrawSecondPass() override;
    void DrawOverlay() override;
    void DrawAt(bool flipped, const float* colour, float x, float y) override;
    int32_t GetDrawPartCount() override;
    float GetDepth(int32_t part) override;
    bool HitTest(int32_t tileX, int32_t tileY, float worldX, float worldY) override;
    bool HitTestAt(int32_t tileX, int32_t tileY, float worldX, float worldY, int32_t cellX, int32_t cellY, float atX,
                   float atY) override;
    bool HitTestOverlay(float worldX, float worldY) override;
    void SetSavable(bool savable) override;
    bool IsSavable() override;
    uint32_t GetSaveSize() override;
    bool Load(const uint8_t* record, uint32_t size) override;
    bool Save(uint8_t* out, uint32_t size) override;
    bool SaveInto(uint8_t* out, size_t room, uint32_t* size) override;
    // Load only reads the record: the guests its queues name and the profile that decides the
    // coins-ready marker belong to the hotel being loaded, which is live only once the whole
    // save has been read. This settles both, on the live world.
    void ResolveLoadedLinks();
    SMapRect GetScreenBounds() override;

    // Building operations, with the behaviour of a plain building.
    virtual bool IsVisitable() { return false; }
    virtual bool IsBathroom() { return false; }
    virtual bool IsGuestRoom() { return false; }
    virtual bool IsFreeToVisit() { return false; }
    virtual bool AcceptsVisitor(CNPCObject* /*guest*/) { return true; }
    // The guest takes the whole building.
    virtual bool AdmitVisitor(CNPCObject* guest, float speed);
    virtual bool IsFull() { return mBusy != 0; }
    virtual void DrawOverlayAt(float x, float y);
    virtual void BuildVisitScript(CNPCObject* /*guest*/) {}
    virtual void MarkRoomUsed() {}
    virtual void CheckIn(CNPCObject* /*guest*/) {}
    virtual void CheckOut(CNPCObject* /*guest*/) {}
    virtual void SetOccupantId(uint32_t /*id*/) {}
    virtual void BuildLeaveScript(CNPCObject* /*guest*/) {}
    virtual bool IsOccupied() { return true; }
    virtual bool IsOccupiedBy(CNPCObject* /*guest*/) { return false; }
    // The guest booked in: only a guest room books one (SetOccupantId), so 0 for the rest.
    uint32_t GetOccupantId() const { return mOccupant; }
    virtual void ShowDeskText(int32_t /*textId*/, int32_t /*desk*/) {}
    virtual void OnVisitEvent(CNPCObject* /*guest*/, int32_t /*event*/) {}
    // Shows the chain-quest stage anew; only the game studio has one.
    virtual void RefreshStage() {}
    virtual bool IsAppealDecoration() { return false; }

    // Levels and prices.
    int32_t GetType() const { return mType; }
    uint8_t GetLevel() const { return mLevel; }
    const SBuildingLevelRow* GetLevelRow() const { return GetBuildingLevelRow(mType, mLevel); }
    uint32_t GetUpgradePrice() const;
    const SBuildingLevelRow* GetNextLevelRow() const { return GetBuildingLevelRow(mType, mLevel + 1); }
    uint32_t GetPrice() const;
    uint32_t GetAppeal() const;
    int32_t GetVisitValue();
    int32_t GetNeighbourhoodBonus();
    // Row capacity plus the bonus, held to what the stored-coin counter can count.
    uint32_t GetCoinCapacity() const;

    // Timers.
    bool IsConstructed() const;
    bool IsUpgradable() const;
    bool IsUpgradeDone() const;
    // A building under construction or upgrading keeps one builder busy.
    bool UsesBuilder() const { return !IsConstructed() || !IsUpgradeDone(); }
    uint32_t GetBuildDuration() const;
    uint32_t GetBuildSecondsLeft() const;
    uint32_t GetBuildSkipCost() const;
    bool StartConstruction();
    bool FinishConstruction(bool payDiamonds);
    // Takes a building still under construction off the map for half its level-0 price;
    // false (nothing refunded) once construction has finished.
    bool CancelConstruction();
    uint32_t GetUpgradeDuration() const;
    uint32_t GetUpgradeSecondsLeft() const;
    uint32_t GetUpgradeSkipCost() const;
    bool StartUpgrade();
    bool FinishUpgradeNow();
    bool CancelUpgrade();
    void StartIncomeClock();
    void CatchUpIncomeClock();
    bool IsClosedLong() const;

    // Coins.
    uint16_t GetStoredCoins() const { return mStoredCoins; }
    void AddStoredCoins(uint32_t n);
    void AccrueIncome();
    void CollectCoins(bool playSound);
    void ReceiveTip(bool playSound);
    void CollectTip(bool playSound);

    // Display.
    void ShowNotice(const std::string& text, bool red);
    void UpdateLabel();
    void DrawWithTint(bool flipped, uint32_t tint, float x, float y);
    void DrawPart(const SSpritePart& part, bool flipped, uint32_t tint, float x, float y);
    void DrawConstructionSign(uint32_t tint, float x, float y);

    // Parts.
    bool LoadGraphicsCommon();
    void UnloadGraphicsCommon();
    bool AddPart(SSpritePart* part, int32_t frameId, bool visible, bool backLayer, float dx, float dy);
    bool AddPartInset(SSpritePart* part, int32_t frameId, bool visible, bool backLayer, float dx, float dy);
    bool RemovePart(SSpritePart* part);
    // Shows another frame in a part's place, in the layer the part was drawn in (an
    // empty part goes behind the guests); inset places it like AddPartInset.
    bool ReplacePart(SSpritePart* part, int32_t frameId, float dx, float dy, bool inset);
    bool FillSpritePart(SSpritePart* part, int32_t frameId);

    // Items.
    uint16_t GetItemUseCount(uint16_t item) const;
    void AddItemUseCount(uint16_t item, uint16_t n);

    // Guests.
    bool FindPathTo(int32_t x, int32_t y, std::vector<SGridCell>* path);
    int32_t ChooseSide(int32_t x, int32_t y);
    SVisitorQueue& GetSideQueue(int32_t side);
    uint32_t CountQueuedVisitors() const;
    void ReleaseVisitorQueues();
    bool AttachNPC(uint32_t guestId);
    bool DetachNPC(uint32_t guestId);
    const std::vector<uint32_t>& GetStandingGuests() const { return mStandingGuests; }
    // How far the guests standing on the building are drawn above their places.
    virtual float GetGuestLift() const { return 0.0f; }

    // State read by windows and the world.
    bool IsCoinsReady() const { return mCoinsReady != 0; }
    bool HasTip() const { return mTipMarker != 0; }
    bool IsBusy() const { return mBusy != 0; }
    // The guest that made the building busy has left it: the next one may come at once.
    void FreeForVisitors() {
        mBusy = 0;
        mBusyRecheck = kBusyRecheckSeconds;
    }
    bool IsOpen() const { return mOpen != 0; }
    void SetOpen(bool open) { mOpen = open ? 1 : 0; }
    uint32_t GetConstructionStart() const { return mConstructionStart; }
    uint32_t GetClosedUntil() const { return mClosedUntil; }
    uint32_t GetUpgradeStart() const { return mUpgradeStart; }
    uint16_t GetPriceBonus() const { return mPriceBonus; }
    uint16_t GetAppealBonus() const { return mAppealBonus; }
    uint16_t GetCapacityBonus() const { return mCapacityBonus; }
    void SetBonuses(uint16_t price, uint16_t appeal, uint16_t capacity);
    std::vector<uint64_t>& GetExtraValues() { return mExtraValues; }
    const std::vector<SSpritePart*>& GetParts() const { return mParts; }
    const CCountdownBar& GetCountdownBar() const { return mCountdownBar; }
    const CNoticeBubble* GetNoticeBubble() const { return mNoticeBubble.get(); }
    const CBuildingLabel* GetLabel() const { return mLabel.get(); }

protected:
    // The part every concrete Update begins with.
    void UpdateCommon(float dt);
    // Bytes of the base record (position included); concrete classes append theirs after it.
    uint32_t GetBaseSaveSize() const;
    // Writes the base record, `baseSize` (GetBaseSaveSize) bytes, at `out`, which the caller
    // has checked has room for it.
    bool WriteBaseRecord(uint8_t* out, uint32_t baseSize);
    void AddFloatingText(const std::string& text, uint32_t colour);

    struct SItemUse {
        uint16_t item, count;
    };

    // What a save reads of every building comes first, packed into the object's first two
    // cache lines (the object is aligned to one): a snapshot of a large hotel is bound by
    // how many lines it fetches.
    uint32_t mConstructionStart = 0;
    uint32_t mClosedUntil = 0;   // end of the closure, and how far income has been accrued
    uint32_t mUpgradeStart = 0;  // 0 after a cancel
    float mBusyRecheck = 0;
    int32_t mType;
    // Guests in the side queues together, kept by the queues: a save of a building nobody
    // queues at reads none of them.
    uint32_t mQueuedVisitors = 0;
    uint16_t mStoredCoins = 0;
    uint16_t mPriceBonus = 0, mAppealBonus = 0, mCapacityBonus = 0;
    uint8_t mSavable = 0;
    uint8_t mLevel = 0;
    uint8_t mBusy = 0;
    // A guest room's own saved state, kept by CGuestRoom but here with the rest, so that a
    // room's record needs no line beyond these: which used overlay shows (0 none, 1, 2) and
    // the guest booked in (0 for every other building).
    uint8_t mUsedState = 0;
    uint32_t mOccupant = 0;
    std::vector<SItemUse> mItemUses;
    std::vector<uint64_t> mExtraValues;  // kept through save and load unchanged
    std::vector<SSpritePart*> mParts;    // the parts are members of the concrete class
    SVisitorQueue mSideQueues[4];
    std::vector<uint32_t> mLoadedQueueIds[4];  // saved guest ids, until ResolveLoadedLinks
    std::vector<uint32_t> mStandingGuests;
    CCountdownBar mCountdownBar;
    std::unique_ptr<CNoticeBubble> mNoticeBubble;
    std::unique_ptr<CBuildingLabel> mLabel;
    uint8_t mOpen = 1;
    uint8_t mTipMarker = 0;  // read with mOpen, so kept by it
    uint8_t mCoinsReady = 0;
};

// The map object with that id when it is a building, else nullptr.
CBaseBuildingObject* GetBuildingById(uint32_t id);
