// What the progress windows (quests, investments, options, photo, items, chain quest,
// inventory) ask of the rest of the game, answered by the real windows.
#pragma once

void InstallProgressLinks();
