// Scripted input (--input FILE): one per line, "frame phase x y", the phase one of
// began, moved, ended, cancelled, the point in logical units; "frame resize w h", the
// window set to w x h points as a player's resize would; or "frame text STRING", STRING
// (the rest of the line) typed into the focused text field as the platform's text input
// would; or "frame key NAME", an editing key pressed in the focused text field: backspace,
// delete, left, right, home, end or selectall (Ctrl+A). Blank lines and lines starting with
// '#' are skipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/screen_metrics.h"
#include "engine/text_field.h"

constexpr int kScriptedResize = 100;  // the phase of a resize line

struct SScriptedTouch {
    int64_t frame;  // dispatched before this frame (0 is the first)
    // ETouchPhase, kScriptedResize (x, y: the window's new size), kScriptedTextPhase or
    // kScriptedKeyPhase.
    int phase;
    float x, y;                             // logical units
    std::string text;                       // typed text of a text line
    ETextFieldKey key = kTextKeyBackspace;  // pressed by a key line
};
constexpr int kScriptedTextPhase = -1;
constexpr int kScriptedKeyPhase = -2;

// False with a message naming the line on a malformed line.
bool ParseInputScript(const std::string& text, std::vector<SScriptedTouch>* touches, std::string* error);
bool LoadInputScript(const std::string& path, std::vector<SScriptedTouch>* touches, std::string* error);
// The device pixel that the touch dispatcher turns back into this logical coordinate.
int32_t LogicalToDevicePixel(float logical, float scale);
