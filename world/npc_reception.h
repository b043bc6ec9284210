// What the guest handlers ask of the reception's two desks: desk 0 is the check-out side,
// desk 1 the check-in side. The reception class implements it; a reception without it has
// desks that are never busy and its queue cell in front of it.
#pragma once

#include <cstdint>

class IReceptionDesk {
public:
    virtual ~IReceptionDesk() = default;
    virtual void SetClerk0Present(bool present) = 0;
    virtual void SetClerk1Present(bool present) = 0;
    virtual void SetDesk0Busy(bool busy) = 0;
    virtual void SetDesk1Busy(bool busy) = 0;
    virtual bool IsDesk0Busy() const = 0;
    virtual bool IsDesk1Busy() const = 0;
};
