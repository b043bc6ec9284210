// The countdown bar above a building while it builds, upgrades or stays closed long.
#pragma once

#include <cstdint>
#include <memory>

#include "world/building_draw.h"

// The frame and fill images shared by every bar; made at start-up, freed at shut-down.
int LoadCountdownBarImages();
void FreeCountdownBarImages();

class CCountdownBar {
public:
    // Shows secondsLeft of totalSeconds; work is done only when secondsLeft changed.
    void Update(int32_t totalSeconds, int32_t secondsLeft);
    void Hide();
    void Draw(float x, float y) const;

    int32_t GetSecondsShown() const { return mSecondsShown; }
    float GetFillWidth() const { return mFillWidth; }
    const CBuildingLabel* GetLabel() const { return mLabel.get(); }
    float GetLabelY() const { return mLabelY; }

private:
    int32_t mSecondsShown = -1;  // -1: nothing shown
    float mFillWidth = 0;        // 0: hidden
    std::unique_ptr<CBuildingLabel> mLabel;
    float mLabelY = 0;
};
