// Sharing on a desktop: the image is saved into the Pictures folder and the text is
// put on the clipboard.
#pragma once

#include <functional>
#include <string>

struct SRgbaImage;

// True when something was shared.
bool ShareTextAndImage(const std::string& text, const SRgbaImage* image);
// The clipboard belongs to the window system; the app installs it.
void SetClipboardWriter(std::function<void(const std::string&)> writer);
// The folder the pictures go to: $XDG_PICTURES_DIR, else the Pictures folder of the
// desktop's user-dirs.dirs, else ~/Pictures; then lumbrevale.
std::string GetSharedPicturesDirectory();
// The file the last share saved its picture in; empty when it saved none.
const std::string& GetLastSharedPicturePath();
