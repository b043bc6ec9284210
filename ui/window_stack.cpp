/*
 * Keeps the open windows in a fixed array, bottom first, and drives them from push to removal.
 * PushWindow adds an entry, with an opening slide if the window asks for one.
 * ProcessWindowCloseRequests turns a closed flag into a closing slide or a removal, and
 * UpdateWindows runs the slides down, finishes them and then updates the windows. Touch, pinch and
 * back go to the top window alone. Callbacks may change the stack, so both removal passes walk
 * from the top down and check the count at each step.
 */
#include "ui/window_stack.h"

#include <cmath>

#include "ui/ui_backend.h"
#include "ui/ui_window.h"

namespace {

constexpr float kPi = 22.0f / 7.0f;  // the slide curve uses this value of pi

struct SStackEntry {
    CUIWindow* window = nullptr;
    SWindowTransition transition;
};

// Entries 0 to gCount - 1 are in use and the last of them is the top window; removed slots are
// reset to blank.
SStackEntry gStack[kMaxWindows];
int gCount = 0;

// Takes the window out (those above move down one), releases it and deletes it when it
// deletes on close. The window is out of the stack before it runs any code of its own.
void RemoveAt(int position) {
    CUIWindow* window = gStack[position].window;
    for (int i = position; i + 1 < gCount; ++i) gStack[i] = gStack[i + 1];
    --gCount;
    gStack[gCount] = SStackEntry{};
    window->Release();
    if (window->IsDeleteOnClose()) delete window;
}

// Called once after a whole pass, so removing several windows gives a single focus call, to the
// window that ends up on top.
void FocusNewTop(bool removed) {
    if (removed && gCount > 0) gStack[gCount - 1].window->OnFocusGained();
}

CUIWindow* TouchTarget() {
    if (gCount == 0) return nullptr;
    const SStackEntry& top = gStack[gCount - 1];
    // While the top window slides, input is dropped rather than handed to a window below.
    return top.transition.kind == kWindowTransitionNone ? top.window : nullptr;
}

}  // namespace

int PushWindow(CUIWindow* window) {
    if (!window || gCount >= kMaxWindows || IsWindowOpen(window)) return 0;
    // The old top hears of the loss before the new entry exists.
    if (gCount > 0) gStack[gCount - 1].window->OnFocusLost();
    SStackEntry& entry = gStack[gCount++];
    entry.window = window;
    entry.transition = {window->GetTransitionKind(), kWindowTransitionSeconds, 1};
    if (entry.transition.kind == kWindowTransitionNone) window->OnOpened();
    return 1;
}

void ProcessWindowCloseRequests() {
    bool removed = false;
    for (int i = gCount - 1; i >= 0; --i) {
        if (i >= gCount) continue;  // a release closed windows above
        SStackEntry& entry = gStack[i];
        // A window closed during its opening slide waits here until the slide has ended.
        if (entry.transition.kind != kWindowTransitionNone || !entry.window->IsClosed()) continue;
        const int32_t kind = entry.window->GetTransitionKind();
        if (kind != kWindowTransitionNone) {
            // The window stays on the stack and is still drawn while it slides out; UpdateWindows
            // removes it when the time is up.
            entry.transition = {kind, kWindowTransitionSeconds, 0};
        } else {
            RemoveAt(i);
            removed = true;
        }
    }
    FocusNewTop(removed);
}

void UpdateWindows(float dt) {
    bool removed = false;
    for (int i = gCount - 1; i >= 0; --i) {
        if (i >= gCount) continue;
        SWindowTransition& t = gStack[i].transition;
        if (t.kind == kWindowTransitionNone) continue;
        t.timeLeft -= dt;
        if (t.timeLeft > 0.0f) continue;
        // Marked as settled before the callback, so OnOpened already finds the window able to take
        // touches.
        t.kind = kWindowTransitionNone;
        if (t.opening) {
            gStack[i].window->OnOpened();
        } else {
            RemoveAt(i);
            removed = true;
        }
    }
    FocusNewTop(removed);
    // Runs after the removals, so a window taken out in this pass gets no update. The count is
    // read on each turn because an update may change the stack.
    for (int i = 0; i < gCount; ++i) gStack[i].window->Update(dt);
}

void DrawWindows() {
    IUiBackend& backend = GetUiBackend();
    for (int i = 0; i < gCount; ++i) {
        const SWindowTransition& t = gStack[i].transition;
        float ox = 0.0f, oy = 0.0f;
        if (t.kind != kWindowTransitionNone) {
            // The cosine eases the slide over its last half second. With 0.5 left e is about 0,
            // with 0.25 about 0.5 and with 0 exactly 1. An opening window thus goes from a full
            // screen away to its place, and a closing one the other way.
            const float e = 0.5f + 0.5f * std::cos(2.0f * kPi * t.timeLeft);
            const float share = t.opening ? 1.0f - e : e;
            if (t.kind == kWindowTransitionHorizontal) {
                ox = share * backend.GetScreenWidth();
            } else {
                oy = share * backend.GetScreenHeight();
            }
        }
        gStack[i].window->Draw(ox, oy);
    }
}

void CloseAllWindows() {
    // Take every window out first: a release may close or open others.
    SStackEntry closing[kMaxWindows];
    const int count = gCount;
    for (int i = 0; i < count; ++i) closing[i] = gStack[i];
    for (int i = 0; i < kMaxWindows; ++i) gStack[i] = SStackEntry{};
    // With the stack empty before the first Release, windows opened by a release go into the fresh
    // stack and are not closed by this loop.
    gCount = 0;
    for (int i = count - 1; i >= 0; --i) {
        CUIWindow* window = closing[i].window;
        window->Release();
        if (window->IsDeleteOnClose()) delete window;
    }
}

void BroadcastLanguageChanged() {
    for (int i = 0; i < gCount; ++i) gStack[i].window->OnLanguageChanged();
}

bool IsTopWindow(uint32_t handlerId) { return gCount > 0 && gStack[gCount - 1].window->GetHandlerId() == handlerId; }

// A window still sliding out counts as open, which keeps PushWindow from adding it twice.
bool IsWindowOpen(const CUIWindow* window) {
    for (int i = 0; i < gCount; ++i) {
        if (gStack[i].window == window) return true;
    }
    return false;
}

CUIWindow* GetTopWindow() { return gCount > 0 ? gStack[gCount - 1].window : nullptr; }

int GetWindowCount() { return gCount; }

SWindowTransition GetWindowTransition(int position) {
    // A position outside the stack gives a default transition instead of reading a stale slot.
    if (position < 0 || position >= gCount) return {};
    return gStack[position].transition;
}

void OnTopWindowTouchBegan(int x, int y) {
    if (CUIWindow* window = TouchTarget()) window->OnTouchBegan(static_cast<float>(x), static_cast<float>(y));
}

void OnTopWindowTouchMoved(int x, int y) {
    if (CUIWindow* window = TouchTarget()) window->OnTouchMoved(static_cast<float>(x), static_cast<float>(y));
}

void OnTopWindowTouchEnded(int x, int y) {
    if (CUIWindow* window = TouchTarget()) window->OnTouchEnded(static_cast<float>(x), static_cast<float>(y));
}

void OnTopWindowPinch(float factor, int centreX, int centreY) {
    if (CUIWindow* window = TouchTarget())
        window->OnPinch(factor, static_cast<float>(centreX), static_cast<float>(centreY));
}

void OnTopWindowBack() {
    // Back never reaches the last remaining window.
    if (gCount < 2) return;
    CUIWindow* window = TouchTarget();
    // A window that has already asked to close doesn't get a second back.
    if (window && !window->IsClosed()) window->OnBack();
}
