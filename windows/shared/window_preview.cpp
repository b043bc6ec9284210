/*
 * Makes, draws and frees the building picture that a window shows. The window holds the raw
 * pointer from CreatePreview, passes it to DrawPreview and gives its address to DestroyPreview,
 * which nulls it. Null is accepted at each step after creation.
 */
#include "windows/shared/window_preview.h"

#include "render/draw2d.h"
#include "world/base_building.h"
#include "world/map_object_factory.h"

CMapObject* CreatePreview(int32_t type, uint32_t floor) {
    // -1, the answer of GetPreviewType for no building, stops here; the cast below would turn it
    // into 4294967295.
    if (type < 0) return nullptr;
    return CreateMapObject(static_cast<uint32_t>(type), 0, 0, 0, false, static_cast<int32_t>(floor));
}

void DestroyPreview(CMapObject** preview) {
    if (!preview || !*preview) return;
    (*preview)->UnloadGraphics();
    delete *preview;
    *preview = nullptr;
}

int32_t GetPreviewType(const CMapObject* preview) {
    if (!preview || preview->GetKind() != kMapObjectBuilding) return -1;
    return static_cast<const CBaseBuildingObject*>(preview)->GetType();
}

void DrawPreview(CMapObject* preview, float x, float y, float scale, const float* colour) {
    if (!preview) return;
    PushMatrix();
    TranslateMatrix(x, y, 0.0f);
    ScaleMatrix(scale, scale, 1.0f);
    static const float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Position and scale come from the matrix alone, so the object is drawn at 0, 0.
    preview->DrawAt(false, colour ? colour : kWhite, 0.0f, 0.0f);
    PopMatrix();
}

SPreviewPlacement GetLargePreviewPlacement(int32_t type) {
    switch (type) {
        case 1:
        case 2:
        case 91:
        case 92:
        case 93:
        case 94:
            return {35, 10, 0.85f};
        case 21:
        case 23:
            return {0, 20, 1};
        case 130:
        case 191:
            return {0, 0, 0.65f};
        default:
            return {0, 0, 1};
    }
}
