// Everything placed on a floor: buildings, decorations, scenery and guests.
#pragma once

class CMapObject {
public:
    static int ResetIdCounter();
    static void ClearRegistry();
};
