// Placeholder until this module is built: every call succeeds and does nothing.
#include "online/cloud_function.h"

int InitCloudCredentials() { return 1; }
void ReleaseCloudCredentials() {}
