// Text input of the window system for the game's own text field: switched on only
// while the field is shown, with the rectangle where the input method shows its
// candidates (logical units; the app converts them to window coordinates).
#pragma once

#include <string>

struct STextInputRect {
    float x, y, w, h;
};

class ITextInput {
public:
    virtual ~ITextInput() = default;
    virtual void Start(const STextInputRect& rect) = 0;
    virtual void Stop() = 0;
    // The desktop's clipboard, for cut, copy and paste.
    virtual std::string GetClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

void SetTextInput(ITextInput* input);  // the app installs it; not owned
ITextInput* GetTextInput();
