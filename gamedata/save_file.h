// The save file: the seven sections of the player's hotel.
#pragma once

int LoadGame();
int NewGame();
int SaveGame(int force);
bool IsVisitMode();
