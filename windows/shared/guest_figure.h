// A guest of a given type (and the companion its type brings) made for a window's
// picture: loaded, never placed on the map, deleted with the figure.
#pragma once

#include <cstdint>

class CNPCObject;

class CGuestFigure {
public:
    CGuestFigure() = default;
    ~CGuestFigure() { Destroy(); }
    CGuestFigure(const CGuestFigure&) = delete;
    CGuestFigure& operator=(const CGuestFigure&) = delete;

    void Create(uint32_t guestType);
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
