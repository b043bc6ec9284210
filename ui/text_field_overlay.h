// Draws the game's text field over the windows while it is shown.
#pragma once

void DrawTextFieldOverlay();
void ReleaseTextFieldOverlay();
