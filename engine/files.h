// Files of the game's own folders and bundle resources read through a bounded cache.
#pragma once

int InitFileSystem();
void PurgeResourceCache();
