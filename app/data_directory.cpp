// --data-dir moves the game's own folders (the save, the account, the caches).
#include "app/shell.h"
#include "engine/files.h"

void UseDataDirectory(const std::string& directory) { SetDocumentsDirectoryOverride(directory); }
