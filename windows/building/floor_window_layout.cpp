/*
 * Places windows and styles panels and labels through plain setter calls, keeping no state of its
 * own.
 */
#include "windows/building/floor_window_layout.h"

#include "engine/screen_metrics.h"
#include "ui/widget.h"

void CentreWindow(CUIWidget* window, float w, float h) {
    const float sw = static_cast<float>(GetScreenWidth()), sh = static_cast<float>(GetScreenHeight());
    const float b = static_cast<float>(GetSafeAreaBottom());
    // Only the bottom inset is taken off: with a height of 1000 and an inset of 40, a 460 high
    // window starts at 250.
    window->SetPosition((sw - w) / 2, (sh - b - h) / 2);
}

void SetupPanel(CUI9PartImage* panel, float x, float y, float w, float h, float r, float g, float b) {
    panel->SetImage(132, 15, 15, 15, 15);
    panel->SetColor(r, g, b, 1.0f);
    panel->SetPosition(x, y);
    panel->SetSize(w, h);
}

void SetBrownLabel(CUITextLabel* label, float x, float y, int alignment) {
    label->SetPosition(x, y);
    label->SetFont(6);
    label->SetColor(104, 41, 3, 255);
    label->SetAlignment(alignment);
}

// The test comes before the cast, because -1 cast directly would become 4294967295.
uint32_t AsPrice(int32_t price) { return price < 0 ? 0 : static_cast<uint32_t>(price); }
