/*
 * Accepts a hotel level and does nothing with it.
 */
#include "windows/floor_windows.h"

void OpenExpandMapResult(int32_t hotelLevel) { (void)hotelLevel; }
