/*
 * Answers each size query afresh from the first source that applies: the override in gSize, the
 * screen metrics, then the GPU drawable, so results can change between calls.
 */
#include "render/screen_size.h"

#include "engine/screen_metrics.h"
#include "platform/gpu.h"

namespace {
struct SScreenSize {
    // A separate flag, so an override of 0 x 0 still counts.
    bool set = false;
    uint32_t logicalWidth = 0, logicalHeight = 0, deviceWidth = 0, deviceHeight = 0;
};
SScreenSize gSize;

// 0 while no GPU device is installed.
uint32_t DrawableWidth() { return GetGpuDevice() ? GetGpuDevice()->GetDrawableWidth() : 0; }
uint32_t DrawableHeight() { return GetGpuDevice() ? GetGpuDevice()->GetDrawableHeight() : 0; }

// The screen metrics once the shell has set them; before that, the drawable itself.
bool HaveMetrics() { return GetDeviceWidth() != 0 && GetDeviceHeight() != 0; }
}  // namespace

// The metrics test is on the device size even for logical sizes, so all four getters switch source
// together.
uint32_t GetRenderLogicalWidth() {
    return gSize.set ? gSize.logicalWidth : HaveMetrics() ? GetScreenWidth() : DrawableWidth();
}
uint32_t GetRenderLogicalHeight() {
    return gSize.set ? gSize.logicalHeight : HaveMetrics() ? GetScreenHeight() : DrawableHeight();
}
uint32_t GetRenderDeviceWidth() {
    return gSize.set ? gSize.deviceWidth : HaveMetrics() ? GetDeviceWidth() : DrawableWidth();
}
uint32_t GetRenderDeviceHeight() {
    return gSize.set ? gSize.deviceHeight : HaveMetrics() ? GetDeviceHeight() : DrawableHeight();
}

void SetRenderScreenSize(uint32_t logicalWidth, uint32_t logicalHeight, uint32_t deviceWidth, uint32_t deviceHeight) {
    gSize = {true, logicalWidth, logicalHeight, deviceWidth, deviceHeight};
}

void ClearRenderScreenSize() { gSize = {}; }
