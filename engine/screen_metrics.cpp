/*
 * Maps the pixel size of the drawable to a landscape logical screen and keeps the result in one
 * global record. Sizes found in a table of known devices use its row; others are scaled from a 640
 * x 960 design. A resize during play goes through a second path that holds the logical size and
 * shrinks the drawable to fit. Getters, safe-area insets and clip rectangles all read that record,
 * so a size must be set before they give useful values.
 */
#include "engine/screen_metrics.h"

#include <algorithm>

// Columns are logical short, logical long, pixel short, pixel long, scale. The scale is stored
// because it is not always the exact quotient of the sides: 707 / 1179 is 0.5997 while that row
// uses 0.6.
const SDeviceResolution kDeviceResolutions[kDeviceResolutionCount] = {
    {768, 1024, 768, 1024, 1.0f},
    {768, 1024, 1536, 2048, 0.5f},
    {744, 1133, 1488, 2266, 0.5f},
    {810, 1080, 1620, 2160, 0.5f},
    {820, 1180, 1640, 2360, 0.5f},
    {768, 1024, 2048, 2732, 0.375f},
    {640, 1385, 1170, 2532, 0.5470085740089417f},
    {642, 1389, 1284, 2778, 0.5f},
    {707, 1533, 1179, 2556, 0.6000000238418579f},
    {645, 1398, 1290, 2796, 0.5f},
    {640, 1136, 640, 1136, 1.0f},
    {700, 1516, 828, 1792, 0.8454106450080872f},
    {700, 1516, 1125, 2436, 0.6222222447395325f},
    {700, 1516, 1242, 2688, 0.5636070966720581f},
};

namespace {
constexpr uint32_t kDesignShort = 640;  // the smallest logical screen, in units
constexpr uint32_t kDesignLong = 960;

SScreenMetrics gMetrics;
// Both pointers start null, and the clip calls test each one separately.
SScissorTarget gScissorTarget;
}  // namespace

void ComputeScreenMetrics(SScreenMetrics* metrics, uint32_t width, uint32_t height) {
    // Sorting the sides makes 1080 x 1920 and 1920 x 1080 give the same metrics, and lets the
    // table hold each device once.
    const uint32_t shortSide = std::min(width, height);
    const uint32_t longSide = std::max(width, height);
    uint32_t logicalShort = 0;
    uint32_t logicalLong = 0;
    float scale = 1.0f;
    const SDeviceResolution* known = nullptr;
    for (const SDeviceResolution& row : kDeviceResolutions) {
        // Both sides must match exactly; a size one pixel off takes the computed path below.
        if (row.deviceShort == shortSide && row.deviceLong == longSide) {
            known = &row;
            break;
        }
    }
    if (known) {
        logicalShort = known->logicalShort;
        logicalLong = known->logicalLong;
        scale = known->scale;
    } else {
        // The sides come from exact integer ratios: truncating float products loses a
        // unit on some sizes (1400 x 1050 would give 959 x 719), below the design size.
        // An empty drawable is measured as one pixel so that nothing divides by zero.
        const uint64_t s = std::max<uint32_t>(shortSide, 1);
        // The sides are widened to 64 bits so the products below cannot overflow.
        const uint64_t l = std::max<uint32_t>(longSide, 1);
        // The tighter axis decides, so neither logical side falls below the design. For 1920 x
        // 1080 the ratios are 2 and 1.6875, which gives a scale of 1 / 1.6875 = 0.593.
        scale = 1.0f / std::min(static_cast<float>(s) / kDesignShort, static_cast<float>(l) / kDesignLong);
        // The cross product compares long / short with 960 / 640 without division. 1400 x 1050 is
        // squarer, so the long side is 960 and the short one 1050 * 960 / 1400 = 720.
        if (l * kDesignShort <= s * kDesignLong) {
            logicalLong = kDesignLong;
            logicalShort = static_cast<uint32_t>(s * kDesignLong / l);
        } else {
            // More elongated than the design: 1920 x 1080 gets 640 for the short side and 1920 *
            // 640 / 1080 = 1137, the fraction dropped.
            logicalShort = kDesignShort;
            logicalLong = static_cast<uint32_t>(l * kDesignShort / s);
        }
    }
    // Always landscape: the width is the long side.
    metrics->logicalWidth = logicalLong;
    metrics->logicalHeight = logicalShort;
    metrics->deviceWidth = longSide;
    metrics->deviceHeight = shortSide;
    metrics->offsetX = 0;
    metrics->offsetY = 0;
    metrics->scale = scale;
}

bool SetScreenSize(uint32_t width, uint32_t height) {
    // The old size is read first because the next call overwrites it. Sides are stored sorted, so
    // merely turning the drawable returns false.
    const uint32_t oldWidth = gMetrics.deviceWidth;
    const uint32_t oldHeight = gMetrics.deviceHeight;
    ComputeScreenMetrics(&gMetrics, width, height);
    return gMetrics.deviceWidth != oldWidth || gMetrics.deviceHeight != oldHeight;
}

void ComputeMetricsKeepingLayout(SScreenMetrics* metrics, uint32_t width, uint32_t height) {
    const uint32_t logicalWidth = metrics->logicalWidth;
    const uint32_t logicalHeight = metrics->logicalHeight;
    // The copy carries the insets over, since the computation below does not write them.
    SScreenMetrics fresh = *metrics;
    ComputeScreenMetrics(&fresh, width, height);
    // A logical side of zero means no layout has been computed yet, so there is nothing to keep.
    if (logicalWidth == 0 || logicalHeight == 0 ||
        (fresh.logicalWidth == logicalWidth && fresh.logicalHeight == logicalHeight)) {
        *metrics = fresh;
        return;
    }
    // Another shape: the logical screen is fitted in whole and centred by the shell.
    const double longSide = std::max<uint32_t>(std::max(width, height), 1);
    const double shortSide = std::max<uint32_t>(std::min(width, height), 1);
    // The smaller ratio lets the whole layout fit. A 1024 x 768 layout in a 1920 x 1080 window has
    // ratios 1.875 and 1.40625, so the drawable becomes 1440 x 1080 and the scale 0.711.
    const double fit = std::min(longSide / logicalWidth, shortSide / logicalHeight);
    metrics->deviceWidth =
        std::clamp<uint32_t>(static_cast<uint32_t>(logicalWidth * fit + 0.5), 1, static_cast<uint32_t>(longSide));
    // Adding 0.5 rounds to the nearest pixel; the clamp keeps that rounding inside the window and
    // at least one pixel.
    metrics->deviceHeight =
        std::clamp<uint32_t>(static_cast<uint32_t>(logicalHeight * fit + 0.5), 1, static_cast<uint32_t>(shortSide));
    metrics->offsetX = 0;
    metrics->offsetY = 0;
    metrics->scale = static_cast<float>(1.0 / fit);
}

void ResizeScreenKeepingLayout(uint32_t width, uint32_t height) {
    ComputeMetricsKeepingLayout(&gMetrics, width, height);
}

const SScreenMetrics& GetScreenMetrics() { return gMetrics; }
uint32_t GetScreenWidth() { return gMetrics.logicalWidth; }
uint32_t GetScreenHeight() { return gMetrics.logicalHeight; }
uint32_t GetDeviceWidth() { return gMetrics.deviceWidth; }
uint32_t GetDeviceHeight() { return gMetrics.deviceHeight; }
int32_t GetScreenOffsetX() { return gMetrics.offsetX; }
int32_t GetScreenOffsetY() { return gMetrics.offsetY; }
float GetScreenScale() { return gMetrics.scale; }

void SetSafeAreaLeft(int32_t pixels) {
    // The conversion uses the scale of this moment and drops the fraction. A later change of size
    // does not convert the stored inset again, so insets are set after the size.
    gMetrics.safeAreaLeft = pixels <= 0 ? 0 : static_cast<int32_t>(gMetrics.scale * static_cast<float>(pixels));
}

void SetSafeAreaBottom(int32_t pixels) {
    gMetrics.safeAreaBottom = pixels <= 0 ? 0 : static_cast<int32_t>(gMetrics.scale * static_cast<float>(pixels));
}

int32_t GetSafeAreaLeft() { return gMetrics.safeAreaLeft; }
int32_t GetSafeAreaBottom() { return gMetrics.safeAreaBottom; }

namespace {
// Clamps one axis of the rectangle to [0, size).
void ClampSpan(float* pos, float* len, float size) {
    // The part before zero is cut off the length: position -20 with length 100 becomes 0 with
    // length 80.
    if (*pos < 0.0f) {
        *len -= -*pos;
        *pos = 0.0f;
    }
    if (*pos >= size) {
        *len -= *pos - size + 1.0f;
        *pos = size - 1.0f;
    }
    // A span that lay wholly before zero has a negative length by now and becomes empty.
    if (*len < 0.0f || *pos + *len < 0.0f) *len = 0.0f;
    if (*pos + *len > size) *len = size - *pos;
}
}  // namespace

SScissorRect ComputeClipScissor(const SScreenMetrics& metrics, float x, float y, float w, float h) {
    ClampSpan(&x, &w, static_cast<float>(metrics.logicalWidth));
    ClampSpan(&y, &h, static_cast<float>(metrics.logicalHeight));
    // The scale is logical units per pixel, so its inverse converts the clip: at 0.5, x 100 and
    // width 50 become 200 and 100 pixels.
    const float toPixels = 1.0f / metrics.scale;
    return {static_cast<int32_t>(x * toPixels + static_cast<float>(metrics.offsetX)),
            static_cast<int32_t>(y * toPixels), static_cast<int32_t>(w * toPixels), static_cast<int32_t>(h * toPixels)};
}

void SetScissorTarget(const SScissorTarget& target) { gScissorTarget = target; }

void SetClipRect(float x, float y, float w, float h) {
    // The rectangle is converted with the metrics of this moment; after a resize it has to be set
    // again to match.
    if (gScissorTarget.set) gScissorTarget.set(ComputeClipScissor(gMetrics, x, y, w, h));
}

void ClearClipRect() {
    if (gScissorTarget.clear) gScissorTarget.clear();
}
