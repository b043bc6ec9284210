#include "app/event_pump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/game_view_controller.h"
#include "app/main_app_delegate.h"
#include "engine/text_field.h"
#include "game/touch_dispatch.h"
#include "ui/window_stack.h"

namespace {

constexpr uint64_t kWheelFingerA = kMouseTouchIdentity | 1;  // the two fingers of a wheel pinch
constexpr uint64_t kWheelFingerB = kMouseTouchIdentity | 2;
constexpr float kWheelFingerSpread = 200.0f;  // window points between the two at rest
constexpr float kZoomPerWheelStep = 1.1f;

struct SShellState {
    bool minimised = false;
    bool terminated = false;
    bool mouseDown = false;
};
SShellState gShell;

GameViewController& Controller() { return *GameViewController::applicationInstance(); }

// Quitting leaves as going to the background does (the reminders are scheduled then),
// unless the game is already there.
void Terminate() {
    if (gShell.terminated) return;
    gShell.terminated = true;
    MainAppDelegate& app = MainAppDelegate::Shared();
    if (!gShell.minimised) {
        app.applicationWillResignActive();
        app.applicationDidEnterBackground();
    }
    app.applicationWillTerminate();
}

void MouseTouch(int phase, float x, float y, int taps) {
    const SViewTouch touch{kMouseTouchIdentity, x, y, taps};
    GameViewController& view = Controller();
    switch (phase) {
        case kTouchBegan:
            view.touchesBegan(&touch, 1);
            break;
        case kTouchMoved:
            view.touchesMoved(&touch, 1);
            break;
        case kTouchEnded:
            view.touchesEnded(&touch, 1);
            break;
        default:
            view.touchesCancelled(&touch, 1);
            break;
    }
}

void CancelMouseDrag() {
    if (!gShell.mouseDown) return;
    gShell.mouseDown = false;
    MouseTouch(kTouchCancelled, -1.0f, -1.0f, 0);
}

// The wheel zooms as two fingers spreading (or closing) about the cursor.
void WheelPinch(const SDL_MouseWheelEvent& wheel) {
    if (gShell.mouseDown || GetTouchCount() > 0) return;
    float steps = wheel.preciseY;
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
    if (steps == 0.0f || !std::isfinite(steps)) return;
    const float factor = std::pow(kZoomPerWheelStep, steps);
    const float cx = static_cast<float>(wheel.mouseX);
    const float cy = static_cast<float>(wheel.mouseY);
    const float from = kWheelFingerSpread / 2.0f;
    // Whole points keep the two fingers symmetric about the cursor.
    const float to = std::max(1.0f, std::round(from * factor));
    GameViewController& view = Controller();
    const SViewTouch down[] = {{kWheelFingerA, cx - from, cy, 1}, {kWheelFingerB, cx + from, cy, 1}};
    const SViewTouch moved[] = {{kWheelFingerA, cx - to, cy, 1}, {kWheelFingerB, cx + to, cy, 1}};
    view.touchesBegan(down, 2);
    view.touchesMoved(moved, 2);
    view.touchesEnded(moved, 2);
}

void TextFieldPress(float windowX, float windowY, bool extend);

void FingerTouch(const SDL_TouchFingerEvent& finger) {
    GameViewController& view = Controller();
    const SViewGeometry& g = view.geometry();
    // Finger ids are per device; the top bit stays clear for the mouse.
    const uint64_t identity =
        ((static_cast<uint64_t>(finger.touchId) << 32) ^ static_cast<uint64_t>(finger.fingerId)) & ~kMouseTouchIdentity;
    const SViewTouch touch{identity, finger.x * static_cast<float>(g.windowWidth),
                           finger.y * static_cast<float>(g.windowHeight), 1};
    if (finger.type == SDL_FINGERDOWN) {
        // A touch outside the text field ends the entry as a mouse press does.
        TextFieldPress(touch.x, touch.y, false);
        view.touchesBegan(&touch, 1);
    }
    if (finger.type == SDL_FINGERMOTION) view.touchesMoved(&touch, 1);
    if (finger.type == SDL_FINGERUP) view.touchesEnded(&touch, 1);
}

void WindowEvent(const SDL_WindowEvent& window) {
    MainAppDelegate& app = MainAppDelegate::Shared();
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            if (gShell.minimised) break;
            gShell.minimised = true;
            CancelMouseDrag();
            app.applicationWillResignActive();
            app.applicationDidEnterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            Controller().windowSizeDidChange();
            if (!gShell.minimised) break;
            gShell.minimised = false;
            app.applicationWillEnterForeground();
            app.applicationDidBecomeActive();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Controller().windowSizeDidChange();
            break;
        case SDL_WINDOWEVENT_LEAVE:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Not a resign: switching windows keeps the game (and its music) running, but
            // a drag cannot go on without the pointer.
            CancelMouseDrag();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            Terminate();
            break;
        default:
            break;
    }
}

// Keys the text field takes itself, as a desktop field does: Return ends the entry;
// the arrows, Home and End move the caret (Ctrl by word, Shift selecting); Backspace
// and Delete; Ctrl+A, Ctrl+X, Ctrl+C, Ctrl+V and Shift+Delete, Ctrl+Insert, Shift+Insert.
void TextFieldKeyDown(const SDL_KeyboardEvent& key) {
    const uint16_t mod = key.keysym.mod;
    const bool ctrl = (mod & KMOD_CTRL) != 0;
    const bool shift = (mod & KMOD_SHIFT) != 0;
    const uint32_t mods = (shift ? kTextModShift : 0) | (ctrl ? kTextModWord : 0);
    switch (key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!key.repeat) TextFieldReturn();
            break;
        case SDLK_LEFT:
            TextFieldKey(kTextKeyLeft, mods);
            break;
        case SDLK_RIGHT:
            TextFieldKey(kTextKeyRight, mods);
            break;
        case SDLK_HOME:
            TextFieldKey(kTextKeyHome, mods);
            break;
        case SDLK_END:
            TextFieldKey(kTextKeyEnd, mods);
            break;
        case SDLK_BACKSPACE:
            TextFieldKey(kTextKeyBackspace, mods);
            break;
        case SDLK_DELETE:
            TextFieldKey(shift && !ctrl ? kTextKeyCut : kTextKeyDelete, mods);
            break;
        case SDLK_INSERT:
            if (ctrl) TextFieldKey(kTextKeyCopy, 0);
            if (shift) TextFieldKey(kTextKeyPaste, 0);
            break;
        case SDLK_a:
            if (ctrl) TextFieldKey(kTextKeySelectAll, 0);
            break;
        case SDLK_x:
            if (ctrl) TextFieldKey(kTextKeyCut, 0);
            break;
        case SDLK_c:
            if (ctrl) TextFieldKey(kTextKeyCopy, 0);
            break;
        case SDLK_v:
            if (ctrl) TextFieldKey(kTextKeyPaste, 0);
            break;
        default:
            break;
    }
}

// A press or a touch: outside the text field it ends the entry, inside it places the
// caret (Shift extends the selection). The press goes on as a touch either way.
void TextFieldPress(float windowX, float windowY, bool extend) {
    if (!IsTextFieldEditing()) return;
    float x = 0.0f, y = 0.0f;
    Controller().WindowPointToLogical(windowX, windowY, &x, &y);
    TextFieldPointerDown(x, y, extend);
}

}  // namespace

bool HandleShellEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Terminate();
            break;
        case SDL_WINDOWEVENT:
            WindowEvent(event.window);
            break;
        case SDL_APP_LOWMEMORY:
            Controller().didReceiveMemoryWarning();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events; their mouse copies are dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            TextFieldPress(static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                           (SDL_GetModState() & KMOD_SHIFT) != 0);
            if (gShell.mouseDown) break;
            gShell.mouseDown = true;
            MouseTouch(kTouchBegan, static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                       event.button.clicks);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !gShell.mouseDown) break;
            if (IsTextFieldEditing()) {
                float x = 0.0f, y = 0.0f;
                Controller().WindowPointToLogical(static_cast<float>(event.motion.x),
                                                  static_cast<float>(event.motion.y), &x, &y);
                TextFieldPointerDrag(x, y);
            }
            MouseTouch(kTouchMoved, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), 1);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !gShell.mouseDown)
                break;
            gShell.mouseDown = false;
            TextFieldPointerUp();
            MouseTouch(kTouchEnded, static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                       event.button.clicks);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) WheelPinch(event.wheel);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            FingerTouch(event.tfinger);
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) Controller().toggleFullScreen();
            // Esc is the back key: the window on top closes as its back action says.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) OnTopWindowBack();
            if (IsTextFieldEditing()) TextFieldKeyDown(event.key);
            break;
        case SDL_TEXTINPUT:
            TextFieldInsert(event.text.text);
            break;
        case SDL_TEXTEDITING:
            TextFieldSetComposition(event.edit.text);
            break;
        default:
            break;
    }
    return !gShell.terminated;
}

bool PumpShellEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleShellEvent(event);
    return !gShell.terminated;
}

bool IsShellMinimised() { return gShell.minimised; }
bool IsShellTerminated() { return gShell.terminated; }
void ResetShellEvents() { gShell = SShellState{}; }
