// The platform text layer the glyph cache draws through: a font by name, one character
// at a time, measured as a whole line box (advance x line height, rounded up to whole
// pixels) and rendered into an 8-bit alpha bitmap whose rows run top to bottom with the
// baseline at the font's ascent. Sizes are points; one point is one pixel. The app
// installs a backend at start; with none installed no font can be made.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class IFontFace {
public:
    virtual ~IFontFace() = default;
    // The name the face was asked for (the game's font names, not the file's).
    virtual const std::string& GetPostScriptName() const = 0;
    // Line box of one character at a point size; 0 x 0 when the size is not positive.
    // A character the font lacks is taken from a fallback font when one has it.
    virtual void MeasureCharacter(uint32_t codePoint, float pointSize, uint32_t* width, uint32_t* height) = 0;
    // Renders the character's line box into dest (rowBytes per row), clipped to
    // maxWidth x maxHeight; dest is expected zero-filled. False when nothing could be
    // rendered (dest untouched).
    virtual bool RenderCharacter(uint32_t codePoint, float pointSize, uint8_t* dest, uint32_t rowBytes,
                                 uint32_t maxWidth, uint32_t maxHeight) = 0;
};

class IFontBackend {
public:
    virtual ~IFontBackend() = default;
    // Null when no font of that name (or mapped to it) can be opened.
    virtual std::unique_ptr<IFontFace> CreateFace(const std::string& postScriptName, float pointSize) = 0;
};

void SetFontBackend(std::unique_ptr<IFontBackend> backend);
IFontBackend* GetFontBackend();
