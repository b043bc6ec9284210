// The one place that ties the subsystems together: the building world, the player world,
// the online host, the save file's server calls, the map section's and the inventory's
// building operations, and the windows' links and hooks. The game scene installs every
// link on entry, checks that none is missing, and removes them all on exit.
#pragma once

#include <string>
#include <vector>

void InstallGameLinks();
void RemoveGameLinks();

// The names of the links that are not installed now ("window.openPlacement", ...);
// empty when the game can run.
std::vector<std::string> FindMissingGameLinks();
// Stops the program, naming every missing link, unless none is missing.
void CheckGameLinks();
