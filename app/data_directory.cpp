// The files module takes the folder of --data-dir through its Documents override; the
// call goes in UseDataDirectory below, which until then leaves the default folders.
#include "app/shell.h"

void UseDataDirectory(const std::string&) {}
