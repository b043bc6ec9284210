// Files of the game's own folders and bundle resources read through a bounded cache.
#pragma once

#include <string>

int InitFileSystem();
void PurgeResourceCache();
// Full path of a file of the application bundle, by its name inside the bundle
// ("Sounds/bgm.mp3"); empty when no bundle folder is known.
std::string GetBundleFilePath(const std::string& relativePath);
