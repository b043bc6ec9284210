// The countdown bar that buildings show while they build or upgrade.
#pragma once

int LoadCountdownBarImages();
void FreeCountdownBarImages();
