// Sends new guests to the hotel over time.
#pragma once

void UpdateVisitorSpawner(float dt);
