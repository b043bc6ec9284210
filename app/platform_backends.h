// Installs the desktop's backends of the platform interfaces before the game starts,
// and removes them after it has been torn down.
#pragma once

struct SDL_Window;

void InstallPlatformBackends();
void RemovePlatformBackends();
// Window-system text input for the game's text field (needs the window).
void InstallTextInput(SDL_Window* window);
