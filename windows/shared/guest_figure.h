// A guest of a given type (and the companion its type brings, or one of another type the
// caller names) made for a window's picture: loaded, never placed on the map, deleted with
// the figure.
#pragma once

#include <cstdint>

class CNPCObject;

class CGuestFigure {
public:
    CGuestFigure() = default;
    ~CGuestFigure() { Destroy(); }
    CGuestFigure(const CGuestFigure&) = delete;
    CGuestFigure& operator=(const CGuestFigure&) = delete;

    // companionType < 0: only the companion the guest's own type brings.
    void Create(uint32_t guestType, int32_t companionType = -1);
    void Destroy();
    // Each at its point (screen units, the feet).
    void DrawGuest(float x, float y) const;
    void DrawCompanion(float x, float y) const;

    CNPCObject* GetGuest() const { return mGuest; }
    CNPCObject* GetCompanion() const { return mCompanion; }

private:
    CNPCObject* mGuest = nullptr;
    CNPCObject* mCompanion = nullptr;
};
