// The sizes the renderer and the 2D front end draw for: the logical screen (design
// units, the projection) and the device (pixels, scissor rectangles).
#pragma once

#include <cstdint>

// The screen metrics; before the shell sets them, the drawable size of the installed
// GPU device. Tests set sizes of their own (ClearRenderScreenSize undoes it).
void SetRenderScreenSize(uint32_t logicalWidth, uint32_t logicalHeight, uint32_t deviceWidth, uint32_t deviceHeight);
void ClearRenderScreenSize();
uint32_t GetRenderLogicalWidth();
uint32_t GetRenderLogicalHeight();
uint32_t GetRenderDeviceWidth();
uint32_t GetRenderDeviceHeight();
