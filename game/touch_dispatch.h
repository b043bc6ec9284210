// Touches from the shell turned into logical points and routed to the top window:
// one finger as began / moved / ended, two fingers as a pinch. Main thread only.
#pragma once

#include <cstdint>

// One touch as the shell reports it.
struct STouchParam {
    uint64_t identity;  // stable for the life of the touch
    int32_t x;          // device pixels
    int32_t y;
    int32_t tapCount;
};
static_assert(sizeof(STouchParam) == 24);

enum ETouchPhase : int { kTouchBegan = 0, kTouchMoved = 1, kTouchEnded = 2, kTouchCancelled = 3 };

void DispatchTouches(int phase, const STouchParam* touches, uint32_t count);
// Ends any gesture in progress (the top window gets an end at (-1, -1)) and forgets
// every touch; life-cycle hooks, start-up and shutdown call it.
void CancelTouches();

// How many touches are down, and whether a pinch runs.
uint32_t GetTouchCount();
bool IsPinching();

// Sees every call the dispatcher makes (tests); not owned, null to remove.
class ITouchDispatchObserver {
public:
    virtual ~ITouchDispatchObserver() = default;
    virtual void TouchBegan(int x, int y) = 0;
    virtual void TouchMoved(int x, int y) = 0;
    virtual void TouchEnded(int x, int y) = 0;
    virtual void Pinch(float factor, int x, int y) = 0;
    virtual void TouchReleased(float x, float y) = 0;  // the tap marker
};
void SetTouchDispatchObserver(ITouchDispatchObserver* observer);
