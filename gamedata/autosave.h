// When the hotel is saved by itself: every five seconds of the main game (loading a
// hotel, or a change the player should not lose, starts the count again), and on quit or
// before a visit only while the main game runs.
#pragma once

// True while the main window is open, false on the title screen. The main window's
// scene switch sets it.
void SetMainGameRunning(bool running);
bool IsInMainGame();

void ResetAutosaveTimer();
// Counts down by dt and writes the save when the count runs out.
void TickAutosave(float dt);
float GetAutosaveTimer();
