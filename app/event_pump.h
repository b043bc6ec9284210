// The window system's events mapped onto the application delegate (life cycle) and
// the view controller (touches, resizes). Tests push SDL events and pump them.
#pragma once

#include <cstdint>

union SDL_Event;

// The one identity of the mouse's finger; real touches never take it.
constexpr uint64_t kMouseTouchIdentity = uint64_t{1} << 63;

// Handles one event; false once the application terminates.
bool HandleShellEvent(const SDL_Event& event);
// Handles every queued event; false once the application terminates.
bool PumpShellEvents();
bool IsShellMinimised();
bool IsShellTerminated();
// Back to a fresh process's state (tests).
void ResetShellEvents();
