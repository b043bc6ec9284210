/*
 * Holds one pending screenshot request and the last picture taken. A request starts a countdown
 * that the tick lowers, and the processing call takes the picture through the installed source
 * once the count is low enough. The outcome is broadcast either way, and sharing uses the held
 * picture.
 */
#include "engine/screenshot.h"

#include <memory>

#include "engine/event_manager.h"
#include "platform/share.h"

namespace {
constexpr int32_t kScreenshotDelayFrames = 5;

struct SScreenshotState {
    std::unique_ptr<SRgbaImage> held;
    uint8_t requested = 0;
    int32_t countdown = 0;
};
SScreenshotState gShot;
std::function<bool(SRgbaImage*)> gSource;
}  // namespace

int InitScreenshot() {
    gShot.requested = 0;
    gShot.held.reset();
    return 1;
}

void ReleaseScreenshot() { InitScreenshot(); }

void RequestScreenshot() {
    gShot.requested = 1;
    // Asking again while a request is pending restarts the wait.
    gShot.countdown = kScreenshotDelayFrames;
}

uint8_t IsScreenshotRequested() { return gShot.requested; }

void TickScreenshotRequest() {
    if (gShot.countdown != 0) --gShot.countdown;
}

void ProcessScreenshotRequest() {
    if (IsScreenshotRequested()) TakePendingScreenshot();
}

void TakePendingScreenshot() {
    // From 5, three ticks bring the count to 2, the first value that passes.
    if (gShot.requested != 1 || gShot.countdown > 2) return;
    // Cleared before the source runs, so a request made from inside it stays pending.
    gShot.requested = 0;
    auto image = std::make_unique<SRgbaImage>();
    // No source, a refusal and an image of zero width all count as failure.
    const bool taken = gSource && gSource(image.get()) && image->width > 0;
    // A failed shot drops the picture before it: a share after it must not send an
    // older screen as if it were this one.
    if (taken)
        gShot.held = std::move(image);
    else
        gShot.held.reset();
    const SEventMessage message(kMsgScreenshotReady, taken ? 1 : 0, 0, 0, 0, 0);
    BroadcastMessage(kChannelPlatform, &message, 0.0f);
}

// The picture stays owned here; the pointer is valid until the next shot is processed or the state
// is reset.
const SRgbaImage* GetHeldScreenshot() { return gShot.held.get(); }

void SetScreenshotSource(std::function<bool(SRgbaImage*)> source) { gSource = std::move(source); }

void ShowShareSheet(const char* text, int withImage) {
    const SRgbaImage* image = withImage ? gShot.held.get() : nullptr;
    const bool completed = ShareTextAndImage(text ? text : "", image);
    const SEventMessage message(kMsgShareFinished, completed ? 1 : 0, 0, 0, 0, 0);
    BroadcastMessage(kChannelPlatform, &message, 0.0f);
}
