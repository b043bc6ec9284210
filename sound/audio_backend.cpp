// The installed audio backend.
#include <mutex>

#include "platform/audio.h"

namespace {
std::mutex gBackendMutex;  // the decode worker reads the pointer off the main thread
std::shared_ptr<IAudioBackend> gBackend;
}  // namespace

void SetAudioBackend(std::unique_ptr<IAudioBackend> backend) {
    std::shared_ptr<IAudioBackend> old;
    {
        std::lock_guard<std::mutex> lock(gBackendMutex);
        old = std::move(gBackend);
        gBackend = std::move(backend);
    }
    // The old backend goes once the last user in flight lets go of it.
}

std::shared_ptr<IAudioBackend> GetAudioBackend() {
    std::lock_guard<std::mutex> lock(gBackendMutex);
    return gBackend;
}
