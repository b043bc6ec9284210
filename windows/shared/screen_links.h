// Installs what the title screen, main window, info bar, message box, loading overlay
// and placement window offer the other windows through the window links.
#pragma once

void InstallScreenLinks();
