// Localised texts the world shows (kept apart from the profile header, which declares a
// language count of its own).
#pragma once

#include <cstdint>

const char* GetWorldText(uint32_t id);
