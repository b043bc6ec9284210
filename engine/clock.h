// The two wall clocks of the game, and the pulse that blinking and bobbing things follow. The source is injectable so
// that a headless run
// (--clock, --fixed-dt) or a test repeats exactly.
#pragma once

#include <cstdint>

// Wall-clock milliseconds now: seconds x 1000 + microseconds / 1000.
uint64_t GetTimeMilliseconds();
void SetTimeCache(uint32_t seconds);
// Flag 0: the second cached by the frame (read afresh when none is cached yet);
// flag 1: read the clock afresh and cache it.
uint32_t GetTimeSeconds(int refresh);
uint32_t GetCurrentTimeSec(int refresh);

// A fake clock replaces the wall clock until UseWallClock.
void UseFakeClock(uint64_t startMilliseconds);
void AdvanceFakeClock(uint64_t milliseconds);
void SetFakeClock(uint64_t milliseconds);
void UseWallClock();
bool IsFakeClock();

// The pulse: a sine over a 1.5 s period that the game scene advances once a frame, so
// every blinking label and bobbing marker beats together.
void AdvancePulse(float dt);
float GetPulse();
void ResetPulse();
