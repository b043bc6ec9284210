/*
 * Fits the drawable into the window's framebuffer and, through that same rectangle, turns window
 * points back into drawable pixels, so picture and input agree.
 */
#include "app/view_geometry.h"

#include <algorithm>
#include <cmath>

SLetterbox ComputeLetterbox(const SViewGeometry& view) {
    if (view.drawableWidth == 0 || view.drawableHeight == 0) return {0, 0, 0, 0};
    // The smaller ratio fits both axes: 1280 x 720 in 1600 x 1200 pixels gives min(1.25, 1.67) =
    // 1.25, so the box is 1600 x 900 at y = 150.
    const double fit = std::min(static_cast<double>(view.windowPixelWidth) / view.drawableWidth,
                                static_cast<double>(view.windowPixelHeight) / view.drawableHeight);
    const int32_t w = static_cast<int32_t>(std::lround(view.drawableWidth * fit));
    const int32_t h = static_cast<int32_t>(std::lround(view.drawableHeight * fit));
    return {(static_cast<int32_t>(view.windowPixelWidth) - w) / 2,
            (static_cast<int32_t>(view.windowPixelHeight) - h) / 2, w, h};
}

void WindowPointToDrawable(const SViewGeometry& view, float x, float y, int32_t* pixelX, int32_t* pixelY) {
    const SLetterbox box = ComputeLetterbox(view);
    double px = 0.0;
    double py = 0.0;
    // Zero sizes skip the divisions and leave the point at the origin.
    if (box.w > 0 && box.h > 0 && view.windowWidth > 0 && view.windowHeight > 0) {
        // Points to window pixels (HiDPI), then out of the letterbox into the drawable.
        const double wx = x * static_cast<double>(view.windowPixelWidth) / view.windowWidth;
        const double wy = y * static_cast<double>(view.windowPixelHeight) / view.windowHeight;
        // In that box, window pixel (800, 600) gives 800 * 1280 / 1600 = 640 and (600 - 150) * 720
        // / 900 = 360.
        px = (wx - box.x) * view.drawableWidth / box.w;
        py = (wy - box.y) * view.drawableHeight / box.h;
    }
    // The last pixel index is size - 1; points on a black bar land on the nearest edge pixel.
    const double maxX = view.drawableWidth ? view.drawableWidth - 1.0 : 0.0;
    const double maxY = view.drawableHeight ? view.drawableHeight - 1.0 : 0.0;
    *pixelX = static_cast<int32_t>(std::clamp(px, 0.0, maxX));
    *pixelY = static_cast<int32_t>(std::clamp(py, 0.0, maxY));
}
