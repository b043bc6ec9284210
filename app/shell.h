// The game's process: the window, the frame loop and the harness options.
#pragma once

#include "engine/launch_options.h"

// Runs the game until it is closed or the frame count is reached; the exit status.
int RunShell(const SLaunchOptions& options);
// --data-dir: the folder that holds the game's own files.
void UseDataDirectory(const std::string& directory);
