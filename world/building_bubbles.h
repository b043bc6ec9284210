// Bubbles above buildings: the speech bubble of a guest being served and the rising notice.
#pragma once

#include <cstddef>
#include <string_view>

#include "world/building_draw.h"

class CMapObject;

// Room kept for a bubble's text: the longest bubble text of the language tables (a guest's
// or a shop's line) is 41 bytes.
constexpr size_t kBubbleTextRoom = 64;

class CSpeechBubble {
public:
    CSpeechBubble();

    void Setup();
    // Shows the text only while the building is on screen on the floor shown; else clears.
    void SetText(const CMapObject* building, std::string_view text);
    void Clear();
    // Keeps room for a text as long as any bubble text of the language tables, so that the
    // first text a building shows allocates nothing either.
    void ReserveText();
    // See CBuildingLabel::TradeTextRoom.
    bool TradeTextRoom(SLabelTextRoom* room) { return mLabel.TradeTextRoom(room); }
    void Draw(float x, float y) const;
    void SetOffset(float dx, float dy) { mDx = dx, mDy = dy; }

    const SNinePartImage& GetFrame() const { return mFrame; }
    const CBuildingLabel& GetLabel() const { return mLabel; }

private:
    SNinePartImage mFrame;
    SCropImage mIcon;
    CBuildingLabel mLabel;
    float mDx = 0, mDy = 0;
};

class CNoticeBubble {
public:
    CNoticeBubble();

    // Starts the 2-second show; red for warnings.
    void SetText(std::string_view text, bool red);
    void Update(float dt);
    void Draw(float x, float y) const;

    float GetTimeLeft() const { return mTimeLeft; }
    float GetRise() const { return mRise; }
    float GetAlpha() const { return mLabel.GetAlpha(); }
    const SNinePartImage& GetFrame() const { return mFrame; }
    const CBuildingLabel& GetLabel() const { return mLabel; }

private:
    SNinePartImage mFrame;
    CBuildingLabel mLabel;
    float mTimeLeft = 0;
    float mRise = -55;
};
