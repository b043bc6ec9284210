// The player's records answered by the game itself: the hotel, the text table, the main
// window's notices and the online services.
#pragma once

class IPlayerWorld;

IPlayerWorld* GetGamePlayerWorld();
