// The deferred screenshot of the view, taken at the start of a frame.
#pragma once

int InitScreenshot();
void ReleaseScreenshot();
void TickScreenshotRequest();
void ProcessScreenshotRequest();
