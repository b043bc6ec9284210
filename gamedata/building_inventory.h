// Buildings the player has stored away.
#pragma once

class CBuildingInventory {
public:
    static int Create();
    static void Destroy();
    static CBuildingInventory* GetInstance();
};
