/*
 * Keeps a countdown and a running flag that are independent: the tick saves without consulting the
 * flag.
 */
#include "gamedata/autosave.h"

#include "gamedata/save_file.h"

namespace {
constexpr float kAutosaveSeconds = 5.0f;
float gAutosaveTimer = kAutosaveSeconds;
bool gMainGameRunning = false;
}  // namespace

void SetMainGameRunning(bool running) { gMainGameRunning = running; }

bool IsInMainGame() { return gMainGameRunning; }

void ResetAutosaveTimer() { gAutosaveTimer = kAutosaveSeconds; }

void TickAutosave(float dt) {
    gAutosaveTimer -= dt;
    if (gAutosaveTimer < 0.0f) {
        SaveGame(false);
        // The overshoot is dropped, so a dt of 12 gives one save, not two.
        gAutosaveTimer = kAutosaveSeconds;
    }
}

float GetAutosaveTimer() { return gAutosaveTimer; }
