// The deferred screenshot of the view, taken at the start of the fourth frame after
// it was asked for, and the share sheet that sends it with a text.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/png_writer.h"

constexpr uint32_t kMsgScreenshotReady = 32771;  // channel 105; value 1 when an image was taken
constexpr uint32_t kMsgShareFinished = 32772;    // channel 105; value 1 when the share completed

int InitScreenshot();
void ReleaseScreenshot();
void RequestScreenshot();
uint8_t IsScreenshotRequested();
void TickScreenshotRequest();
void ProcessScreenshotRequest();
void TakePendingScreenshot();
const SRgbaImage* GetHeldScreenshot();

// The shell renders the current view into an image; false when it gives none.
void SetScreenshotSource(std::function<bool(SRgbaImage*)> source);

// Shares the text (and the held image, when asked and there is one).
void ShowShareSheet(const char* text, int withImage);
