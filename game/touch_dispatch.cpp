/*
 * Turns raw touches into single-finger gestures or pinches for the top window, and a completed tap
 * also into a tap marker. DispatchTouches converts positions to logical units and hands each touch
 * to TouchBegan, TouchMoved or TouchEnded, which share gTouches. One finger sends began, moved and
 * ended; a second finger ends that gesture and starts a pinch, which lasts until all fingers are
 * up. An end at (-1, -1) means the gesture was broken off, not finished at a place.
 */
#include "game/touch_dispatch.h"

#include <cmath>

#include "engine/screen_metrics.h"
#include "game/game_core.h"
#include "ui/window_stack.h"

namespace {

constexpr int kSlotCount = 2;

struct STrackedTouch {
    bool recorded = false;
    uint64_t identity = 0;
    int32_t x = 0;  // logical units
    int32_t y = 0;
};

struct STouchState {
    STrackedTouch slots[kSlotCount];
    // Can exceed the number of slots: with three fingers down it is 3 while two are recorded.
    uint32_t count = 0;  // touches down, recorded or not
    bool pinching = false;
    float previousDistance = 0.0f;
};

STouchState gTouches;
ITouchDispatchObserver* gObserver = nullptr;

void Began(int x, int y) {
    if (gObserver) gObserver->TouchBegan(x, y);
    OnTopWindowTouchBegan(x, y);
}

void Moved(int x, int y) {
    if (gObserver) gObserver->TouchMoved(x, y);
    OnTopWindowTouchMoved(x, y);
}

void Ended(int x, int y) {
    if (gObserver) gObserver->TouchEnded(x, y);
    OnTopWindowTouchEnded(x, y);
}

void Pinch(float factor, int x, int y) {
    if (gObserver) gObserver->Pinch(factor, x, y);
    OnTopWindowPinch(factor, x, y);
}

// Goes to the game core, which shows the tap marker, and not to the window stack.
void Released(float x, float y) {
    if (gObserver) gObserver->TouchReleased(x, y);
    OnTouchReleased(x, y);
}

STrackedTouch* FindSlot(uint64_t identity) {
    for (STrackedTouch& slot : gTouches.slots) {
        // The recorded flag must be tested too, since an empty slot has identity 0 and could match
        // a touch with that identity.
        if (slot.recorded && slot.identity == identity) return &slot;
    }
    return nullptr;
}

bool BothSlotsRecorded() { return gTouches.slots[0].recorded && gTouches.slots[1].recorded; }

float SlotDistance() {
    const float dx = static_cast<float>(gTouches.slots[0].x - gTouches.slots[1].x);
    const float dy = static_cast<float>(gTouches.slots[0].y - gTouches.slots[1].y);
    return std::sqrt(dx * dx + dy * dy);
}

void TouchBegan(const STouchParam& touch, int x, int y) {
    for (STrackedTouch& slot : gTouches.slots) {
        if (slot.recorded) continue;
        slot = {true, touch.identity, x, y};
        break;
    }
    gTouches.count += 1;
    if (gTouches.count == 1) {
        Began(x, y);
    } else if (gTouches.count == 2) {
        // A second finger turns the single-finger gesture into a pinch; any further
        // finger is only counted.
        Ended(-1, -1);
        if (BothSlotsRecorded()) {
            gTouches.previousDistance = SlotDistance();
            gTouches.pinching = true;
        }
    }
}

void TouchMoved(const STouchParam& touch, int x, int y) {
    // After CancelTouches the count is 0, so later moves of fingers still on the screen are
    // ignored.
    if (gTouches.count == 0) return;
    STrackedTouch* slot = FindSlot(touch.identity);
    if (!slot) return;
    if (gTouches.count == 1) {
        slot->x = x;
        slot->y = y;
        // The finger left over from a pinch is still tracked but sends no moves, so lifting one
        // finger does not start a drag.
        if (!gTouches.pinching) Moved(x, y);
        return;
    }
    if (!BothSlotsRecorded()) return;
    slot->x = x;
    slot->y = y;
    const float distance = SlotDistance();
    // The factor is relative to the last move, not to the start of the pinch: distances 100, 110
    // and 121 give 1.1 twice, 1.21 in total. A previous distance of 0 gives 1, which avoids a
    // division by zero.
    const float factor = gTouches.previousDistance > 0.0f ? distance / gTouches.previousDistance : 1.0f;
    gTouches.previousDistance = distance;
    const STrackedTouch& a = gTouches.slots[0];
    const STrackedTouch& b = gTouches.slots[1];
    // The centre is the midpoint in whole units: x values 100 and 201 give 150.
    Pinch(factor, (a.x + b.x) / 2, (a.y + b.y) / 2);
}

void TouchEnded(const STouchParam& touch, int x, int y, bool cancelled) {
    if (gTouches.count == 0) return;
    gTouches.count -= 1;
    STrackedTouch* slot = FindSlot(touch.identity);
    if (slot) *slot = STrackedTouch{};
    // Only the last finger of a gesture that never became a pinch counts as a tap; lifting the
    // last finger of a pinch sends nothing.
    if (slot && gTouches.count == 0 && !gTouches.pinching) {
        // A cancelled touch is no tap: it leaves no marker.
        if (cancelled) {
            Ended(-1, -1);
        } else {
            Released(static_cast<float>(x), static_cast<float>(y));
            Ended(x, y);
        }
    }
    if (gTouches.count == 0) {
        gTouches.pinching = false;
        // Touches that were never recorded may leave a stale slot behind; with no
        // finger down nothing is tracked.
        for (STrackedTouch& s : gTouches.slots) s = STrackedTouch{};
    }
}

}  // namespace

void DispatchTouches(int phase, const STouchParam* touches, uint32_t count) {
    if (phase < kTouchBegan || phase > kTouchCancelled || !touches) return;
    const SScreenMetrics& metrics = GetScreenMetrics();
    for (uint32_t i = 0; i < count; ++i) {
        const STouchParam& touch = touches[i];
        // The offset is removed before scaling, and the fraction is cut off: with offset 20 and
        // scale 0.5, a raw 220 becomes 100.
        const int x = static_cast<int>(static_cast<float>(touch.x - metrics.offsetX) * metrics.scale);
        const int y = static_cast<int>(static_cast<float>(touch.y - metrics.offsetY) * metrics.scale);
        switch (phase) {
            case kTouchBegan:
                TouchBegan(touch, x, y);
                break;
            case kTouchMoved:
                TouchMoved(touch, x, y);
                break;
            case kTouchEnded:
                TouchEnded(touch, x, y, false);
                break;
            default:
                // The position of a cancelled touch is not used, so (-1, -1) is passed for it.
                TouchEnded(touch, -1, -1, true);
                break;
        }
    }
}

void CancelTouches() {
    // The window is told before the state is cleared, and only if a finger was down, so repeated
    // cancels send nothing more.
    if (gTouches.count > 0) Ended(-1, -1);
    gTouches = STouchState{};
}

uint32_t GetTouchCount() { return gTouches.count; }
bool IsPinching() { return gTouches.pinching; }
// The observer is not owned: it must stay alive until it is replaced or null is set.
void SetTouchDispatchObserver(ITouchDispatchObserver* observer) { gObserver = observer; }
