#include "gamedata/autosave.h"

#include "gamedata/save_file.h"

namespace {
constexpr float kAutosaveSeconds = 5.0f;
float gAutosaveTimer = kAutosaveSeconds;
}  // namespace

void ResetAutosaveTimer() { gAutosaveTimer = kAutosaveSeconds; }

void TickAutosave(float dt) {
    gAutosaveTimer -= dt;
    if (gAutosaveTimer < 0.0f) {
        SaveGame(false);
        gAutosaveTimer = kAutosaveSeconds;
    }
}

float GetAutosaveTimer() { return gAutosaveTimer; }
