#pragma once

#include "engine/clock.h"
