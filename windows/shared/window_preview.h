// A building drawn inside a window: an object of the type made by the factory without a
// place on a floor, owned by the window and drawn at a point under a scaled matrix.
#pragma once

#include <cstdint>

class CMapObject;

struct SPreviewPlacement {
    float dx, dy, scale;
};

// nullptr when the type makes no object.
CMapObject* CreatePreview(int32_t type, uint32_t floor);
// Unloads the graphics, deletes the object and clears the pointer.
void DestroyPreview(CMapObject** preview);
// The type of a building preview, -1 for none.
int32_t GetPreviewType(const CMapObject* preview);
// colour: r, g, b, a in 0..1; null is white.
void DrawPreview(CMapObject* preview, float x, float y, float scale, const float* colour);
// Offsets and scale of the large previews of the info and upgrade windows.
SPreviewPlacement GetLargePreviewPlacement(int32_t type);
