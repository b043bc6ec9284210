// The installed GPU device. Replacing it releases the renderer first, whose buffers and
// states belong to the device they were made on.
#include "platform/gpu.h"
#include "render/renderer.h"

namespace {
std::unique_ptr<IGpuDevice> gDevice;
}  // namespace

void SetGpuDevice(std::unique_ptr<IGpuDevice> device) {
    ReleaseRenderer();
    gDevice = std::move(device);
}

IGpuDevice* GetGpuDevice() { return gDevice.get(); }
