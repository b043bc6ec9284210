// Scripted touches (--input FILE): one per line, "frame phase x y", the phase one of
// began, moved, ended, cancelled, the point in logical units; or "frame resize w h",
// the window set to w x h points as a player's resize would. Blank lines and lines
// starting with '#' are skipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/screen_metrics.h"

constexpr int kScriptedResize = 100;  // the phase of a resize line

struct SScriptedTouch {
    int64_t frame;  // dispatched before this frame (0 is the first)
    int phase;      // ETouchPhase, or kScriptedResize (x, y: the window's new size)
    float x, y;     // logical units
};

// False with a message naming the line on a malformed line.
bool ParseInputScript(const std::string& text, std::vector<SScriptedTouch>* touches, std::string* error);
bool LoadInputScript(const std::string& path, std::vector<SScriptedTouch>* touches, std::string* error);
// The device pixel that the touch dispatcher turns back into this logical coordinate.
int32_t LogicalToDevicePixel(float logical, float scale);
