// Credentials and calls of the cloud functions.
#pragma once

int InitCloudCredentials();
void ReleaseCloudCredentials();
