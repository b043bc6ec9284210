// Sends new guests to the hotel over time, within the hotel's guest capacity.
#pragma once

#include <cstdint>

void UpdateVisitorSpawner(float dt);
void ResetVisitorSpawner();
// 15 per guest type the player has, 5 per floor, and a bonus by chain-quest stage.
int32_t GetVisitorCapacity();
// Whether a new guest may go to the reception (else at most a passer-by is made).
bool IsGuestAdmitted(uint32_t freeRooms, uint32_t queue, uint32_t guests, int32_t capacity);
