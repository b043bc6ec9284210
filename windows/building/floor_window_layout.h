// The look the floor windows share: centred above the safe area, tinted panels and
// brown labels.
#pragma once

#include <cstdint>

#include "ui/text_label.h"
#include "ui/ui_part_images.h"

class CUIWidget;

void CentreWindow(CUIWidget* window, float w, float h);
void SetupPanel(CUI9PartImage* panel, float x, float y, float w, float h, float r, float g, float b);
void SetBrownLabel(CUITextLabel* label, float x, float y, int alignment);
// A price from the tables, where a negative value means none: 0.
uint32_t AsPrice(int32_t price);
