// The player's profile: money, diamonds, options, builders and play time.
#pragma once

void AddPlaySecond();
