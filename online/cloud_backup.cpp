// Placeholder until this module is built: every call succeeds and does nothing.
#include "online/cloud_backup.h"

int InitCloudBackup() { return 1; }
void ReleaseCloudBackup() {}
