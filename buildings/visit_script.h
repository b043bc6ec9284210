// A building's visit script, recorded as plain steps before it is appended to a guest's
// command queue. Scripts are written for an unflipped building; a mirroring script negates
// every x offset and maps facing (or side) f to f ^ 1 when the building is flipped; the
// offset of an animation moves the guest's own drawing and is never mirrored. The steps can be
// read back, so the scripts are checked without a walking guest.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class CNPCObject;

// What a script or an admission rule needs to know about the guest.
struct SVisitor {
    uint32_t id = 0;
    bool hasCompanion = false;
    int32_t bodyKind = 0;  // 0 or 1, from the guest type
    int32_t poseSet = 0;
    int32_t npcType = 0;
    float speedFactor = 1.0f;
};

enum EScriptStep : uint8_t {
    kStepWalk,        // cell point + (dx, dy)
    kStepWalkToSide,  // a = side
    kStepFace,        // a = facing
    kStepAnim,        // a = pose set, b = animation, c = facing, loop, seconds, (dx, dy)
    kStepEvent,       // a = event number at the building's cell
    kStepWait,        // seconds
    kStepSay,         // a = text id, seconds
    kStepOutfit,      // a
    kStepVariant,     // a
    kStepValue,       // a = visit value
    kStepPlaceAt,     // a = sit, c = facing, (dx, dy)
    kStepUseRoom,
    kStepOnBuilding,   // a = flag (-1 clears)
    kStepDrawInFront,  // a = flag
    kStepBudget,       // a = coins
    kStepEmote,        // seconds
    kStepAnimSpeed,    // seconds holds the speed
    kStepHide,         // seconds
};

struct SScriptStep {
    EScriptStep kind;
    int32_t a = 0, b = 0, c = 0;
    bool loop = false;
    float seconds = 0, dx = 0, dy = 0;
};

class CVisitScript {
public:
    // With mirror set, x offsets and facings given to the builders are mirrored for a
    // flipped building; without it they are taken as given.
    CVisitScript(int32_t cellX, int32_t cellY, bool flipped, bool mirror);
    // A finished script gives its step list back for the next one to fill, so that building
    // one allocates nothing once the longest has been seen.
    ~CVisitScript();
    CVisitScript(const CVisitScript&) = default;
    CVisitScript(CVisitScript&&) noexcept = default;
    CVisitScript& operator=(const CVisitScript&) = default;
    CVisitScript& operator=(CVisitScript&&) noexcept = default;

    void Walk(float dx, float dy);
    void WalkToSide(int32_t side);
    void Face(int32_t facing);
    void Anim(int32_t poseSet, int32_t animation, float seconds, bool loop = false, int32_t facing = 0, float dx = 0,
              float dy = 0);
    void Event(int32_t event);
    void Wait(float seconds);
    void Say(int32_t textId, float seconds);
    void Outfit(int32_t outfit);
    void Variant(int32_t variant);
    void Value(int32_t value);
    void PlaceAt(bool sit, int32_t facing, float dx, float dy);
    void UseRoom();
    void OnBuilding(int32_t flag);
    void DrawInFront(int32_t flag);
    void Budget(int32_t coins);
    void Emote(float seconds);
    void AnimSpeed(float speed);
    void Hide(float seconds);
    // The first walk goes to another offset instead (mirrored like Walk).
    void ReplaceFirstWalk(float dx, float dy);

    int32_t GetCellX() const { return mCellX; }
    int32_t GetCellY() const { return mCellY; }
    bool IsFlipped() const { return mFlipped; }
    const std::vector<SScriptStep>& GetSteps() const { return mSteps; }

private:
    float X(float dx) const { return mMirror && mFlipped ? -dx : dx; }
    int32_t F(int32_t f) const { return mMirror && mFlipped ? f ^ 1 : f; }

    int32_t mCellX, mCellY;
    bool mFlipped, mMirror;
    std::vector<SScriptStep> mSteps;
};

// Appends a script written in the buildings' short notation, items separated by ';':
//   walk dx,dy | sit dx,dy fN | face f | side n (walk to that side of the building)
//   anim n s [loop] [fN] [pN] [at dx,dy] (pose set 1 unless pN; "at" moves the guest's
//     drawing, never mirrored) | own n s [loop] [fN] [at dx,dy] (the guest's pose set)
//   event k | wait s | emote s | speed n | say t s (t may be "a|b": one of them by rand())
//   outfit o | variant v | front n (drawn in front) | onbuilding n | value
//   chance k ... [else ...] end: the steps inside only when rand() % k is 0 (the else part
//     otherwise); nothing inside a block not taken draws rand().
// A trailing unit "s" after a number of seconds is allowed. False (and nothing appended
// from the failing item on) for an item it does not know or an unclosed block.
bool AppendScriptText(CVisitScript& script, std::string_view text, const SVisitor& visitor, int32_t visitValue);

// The guest's side of a script: its description, and the steps appended to its queue
// with the guest's command builders.
SVisitor DescribeVisitor(CNPCObject* guest);
void AppendToGuest(CNPCObject* guest, const CVisitScript& script);
// The guest's room; x = -1 leaves it without one.
void SetGuestRoom(CNPCObject* guest, int32_t floor, int32_t x, int32_t y);
// True while the guest with that id exists and still has the room at (x, y).
bool IsGuestStillInRoom(uint32_t guestId, int32_t x, int32_t y);
