// The hotel: floors, map objects and guests, updated once per frame.
#pragma once

int ResetWorld();
void ClearWorld();
