// The autosave countdown: the hotel in play is written every five seconds; loading a
// hotel, or a change the player should not lose, starts the count again.
#pragma once

void ResetAutosaveTimer();
// Counts down by dt and writes the save when the count runs out.
void TickAutosave(float dt);
float GetAutosaveTimer();
