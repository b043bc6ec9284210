// The store of diamond packs.
#pragma once

class CIAPManager {
public:
    static int Create();
    static void Destroy();
    static CIAPManager* GetInstance();
};
