/*
 * Passes the id straight to GetText and returns its pointer unchanged.
 */
#include "world/world_texts.h"

#include "text/localization.h"

const char* GetWorldText(uint32_t id) { return GetText(id); }
