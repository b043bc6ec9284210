// Ties the online services to the rest of the game: what the server module asks of the
// game (appeal, tips, the upload timer, loading a visited hotel) and what the save file
// asks of the server (online state, uploads, tips, the synced revision).
#pragma once

// Installs both directions; called once the game scene exists.
void InstallGameOnlineLinks();
void RemoveGameOnlineLinks();
