/*
 * Keeps two font faces made by a replaceable backend and passes measuring and rendering to the one
 * currently selected. SetFontBackend comes first, then InitFonts, and SelectFontForSize sets the
 * face and point size that later character calls use. That selection is global, so it must be made
 * again whenever another size is wanted.
 */
#include "text/fonts.h"

#include <memory>
#include <string>

#include "platform/font.h"

namespace {

constexpr float kPointSizes[kFontSizeCount] = {44, 40, 38, 34, 32, 30, 28, 26, 24, 20, 18, 16, 14, 24};
constexpr const char* kFontNames[2] = {"MarkerFelt-Wide", "Verdana-Bold"};
constexpr float kCreationPointSize = 22.0f;  // faces are made at this size; each use sets its own

struct SFontSlot {
    std::unique_ptr<IFontFace> face;
    std::string postScriptName;  // owned copy
};

std::unique_ptr<IFontBackend> gBackend;
SFontSlot gSlots[2];
int gCurrentSlot = 0;
float gCurrentPointSize = kPointSizes[8];

// Only ids that wrap to 13 use the second face, so 27 does as well.
int SlotFor(uint32_t id) { return NormalizeFontSizeId(id) == kVerdanaSizeId ? 1 : 0; }

}  // namespace

void SetFontBackend(std::unique_ptr<IFontBackend> backend) {
    // Frees the faces before the backend that made them is replaced.
    FreeFonts();
    gBackend = std::move(backend);
}

IFontBackend* GetFontBackend() { return gBackend.get(); }

bool InitFonts() {
    FreeFonts();
    if (!gBackend) return false;
    for (int i = 0; i < 2; ++i) {
        gSlots[i].face = gBackend->CreateFace(kFontNames[i], kCreationPointSize);
        // A failure here can leave the first face loaded; AreFontsReady still reports false
        // because it needs both.
        if (!gSlots[i].face) return false;
        gSlots[i].postScriptName = gSlots[i].face->GetPostScriptName();
    }
    return true;
}

void FreeFonts() {
    for (SFontSlot& slot : gSlots) {
        slot.face.reset();
        slot.postScriptName.clear();
    }
    gCurrentSlot = 0;
}

bool AreFontsReady() { return gSlots[0].face && gSlots[1].face; }

float GetFontPointSize(uint32_t id) { return kPointSizes[NormalizeFontSizeId(id)]; }

const char* GetFontName(uint32_t id) { return gSlots[SlotFor(id)].postScriptName.c_str(); }

void SelectFontForSize(uint32_t id) {
    gCurrentSlot = SlotFor(id);
    gCurrentPointSize = GetFontPointSize(id);
}

void MeasureCharacter(uint32_t codePoint, uint32_t* width, uint32_t* height) {
    *width = *height = 0;
    IFontFace* face = gSlots[gCurrentSlot].face.get();
    if (face) face->MeasureCharacter(codePoint, gCurrentPointSize, width, height);
}

bool RenderCharacter(uint32_t codePoint, uint8_t* dest, uint32_t rowBytes, uint32_t maxWidth, uint32_t maxHeight) {
    IFontFace* face = gSlots[gCurrentSlot].face.get();
    // Without a face this returns false and leaves dest untouched.
    return face && face->RenderCharacter(codePoint, gCurrentPointSize, dest, rowBytes, maxWidth, maxHeight);
}

bool RenderCharacterAtScale(uint32_t codePoint, float scale, uint8_t* dest, uint32_t rowBytes, uint32_t maxWidth,
                            uint32_t maxHeight) {
    IFontFace* face = gSlots[gCurrentSlot].face.get();
    // The scale applies to this call only: size 24 at scale 2 renders at 48, and the selected size
    // stays 24.
    return face && face->RenderCharacter(codePoint, gCurrentPointSize * scale, dest, rowBytes, maxWidth, maxHeight);
}
