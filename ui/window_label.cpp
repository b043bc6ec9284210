/*
 * Makes labels on the heap; the caller receives a raw pointer.
 */
#include "ui/window_label.h"

CWindowLabel* CreateWindowLabel() { return new CWindowLabel(); }
