// Placeholder until the guest spawner is built: it sends nobody.
#include "world/guest_spawner.h"

void UpdateVisitorSpawner(float) {}
