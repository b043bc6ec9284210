/*
 * Makes font faces from a name alone, so text can be laid out without real glyphs. The backend
 * hands out faces, and a face derives its box from the point size. Drawing goes through the same
 * measuring code, so the pixels agree with the reported size.
 */
#include "platform/null/font.h"

#include <cmath>
#include <cstring>

namespace {

class CNullFontFace : public IFontFace {
public:
    explicit CNullFontFace(std::string name) : mName(std::move(name)) {}
    const std::string& GetPostScriptName() const override { return mName; }

    void MeasureCharacter(uint32_t codePoint, float pointSize, uint32_t* width, uint32_t* height) override {
        // Written as a negation so that NaN also gets an empty box.
        if (!(pointSize > 0.0f)) {
            *width = *height = 0;
            return;
        }
        const float advance = codePoint >= 0x1100 ? pointSize : pointSize / 2.0f;
        *width = static_cast<uint32_t>(std::ceil(advance));
        *height = static_cast<uint32_t>(std::ceil(pointSize * 1.25f));
    }

    bool RenderCharacter(uint32_t codePoint, float pointSize, uint8_t* dest, uint32_t rowBytes, uint32_t maxWidth,
                         uint32_t maxHeight) override {
        uint32_t w = 0, h = 0;
        MeasureCharacter(codePoint, pointSize, &w, &h);
        // Spaces and boxes too small for the inset leave dest untouched, but still succeed if they
        // have any width.
        if (w < 3 || h < 3 || codePoint == ' ') return w > 0;
        // At 10 points 'A' is 5 by 13, so columns 1 to 3 of rows 1 to 11 are set.
        for (uint32_t y = 1; y + 1 < h && y < maxHeight; ++y)
            for (uint32_t x = 1; x + 1 < w && x < maxWidth; ++x) dest[y * rowBytes + x] = 255;
        return true;
    }

private:
    std::string mName;
};

class CNullFontBackend : public IFontBackend {
public:
    std::unique_ptr<IFontFace> CreateFace(const std::string& name, float) override {
        if (name.rfind("Missing", 0) == 0) return nullptr;
        return std::make_unique<CNullFontFace>(name);
    }
};

}  // namespace

std::unique_ptr<IFontBackend> CreateNullFontBackend() { return std::make_unique<CNullFontBackend>(); }
