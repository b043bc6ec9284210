// Backup of the account record to the private cloud database.
#pragma once

int InitCloudBackup();
void ReleaseCloudBackup();
