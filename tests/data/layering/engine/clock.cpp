#include "engine/clock.h"

#include "game/scene.h"
