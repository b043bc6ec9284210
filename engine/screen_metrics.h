// The logical screen (design units, origin top left, landscape) over the drawable's
// pixels, the factor between the two, the safe-area insets and the clip rectangle.
#pragma once

#include <cstdint>

struct SScreenMetrics {
    uint32_t logicalWidth = 0;  // design units
    uint32_t logicalHeight = 0;
    uint32_t deviceWidth = 0;  // pixels
    uint32_t deviceHeight = 0;
    int32_t offsetX = 0;  // device pixels; always 0 here
    int32_t offsetY = 0;
    float scale = 1.0f;        // logical units per device pixel
    int32_t safeAreaLeft = 0;  // logical units
    int32_t safeAreaBottom = 0;
};

// A known device: its logical and pixel sides and the scale between them.
struct SDeviceResolution {
    uint32_t logicalShort;
    uint32_t logicalLong;
    uint32_t deviceShort;  // pixels
    uint32_t deviceLong;
    float scale;
};

constexpr int kDeviceResolutionCount = 14;
extern const SDeviceResolution kDeviceResolutions[kDeviceResolutionCount];

// Fills the size fields of the record for a drawable of width x height pixels (either
// orientation); the safe-area insets are left as they are.
void ComputeScreenMetrics(SScreenMetrics* metrics, uint32_t width, uint32_t height);
// Recomputes the global record. True when the device size is new, which the caller
// answers by rebuilding the game for it.
bool SetScreenSize(uint32_t width, uint32_t height);
// A window that changed size while the game runs: the logical screen stays and the
// drawable becomes the largest one of its shape in width x height pixels (the whole
// window when a start at that size would give the same logical screen, with the same
// metrics). Nothing is rebuilt; the drawable's size is read back with GetDeviceWidth
// and GetDeviceHeight.
void ResizeScreenKeepingLayout(uint32_t width, uint32_t height);
void ComputeMetricsKeepingLayout(SScreenMetrics* metrics, uint32_t width, uint32_t height);
const SScreenMetrics& GetScreenMetrics();

uint32_t GetScreenWidth();
uint32_t GetScreenHeight();
uint32_t GetDeviceWidth();
uint32_t GetDeviceHeight();
int32_t GetScreenOffsetX();
int32_t GetScreenOffsetY();
float GetScreenScale();

// Insets in device pixels; stored in logical units (0 for a value of 0 or less).
void SetSafeAreaLeft(int32_t pixels);
void SetSafeAreaBottom(int32_t pixels);
int32_t GetSafeAreaLeft();
int32_t GetSafeAreaBottom();

// A scissor rectangle in device pixels, origin top left.
struct SScissorRect {
    int32_t x, y, w, h;
};
// The scissor of a clip rectangle in logical units, clamped to the logical screen.
SScissorRect ComputeClipScissor(const SScreenMetrics& metrics, float x, float y, float w, float h);
// Where the scissor goes: the draw front end installs its set and clear calls; with
// none installed the clip calls do nothing.
struct SScissorTarget {
    void (*set)(const SScissorRect& rect) = nullptr;
    void (*clear)() = nullptr;
};
void SetScissorTarget(const SScissorTarget& target);
void SetClipRect(float x, float y, float w, float h);
void ClearClipRect();
