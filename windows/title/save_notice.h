// Tells the player, in a message box, that the saved hotel could not be read and where the
// file was kept. Shown by the first screen that can carry a box.
#pragma once

// Shows the box once, when a save was set aside since the last call; otherwise nothing.
void ShowSetAsideSaveNotice();
