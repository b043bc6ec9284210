// The game-server module: user id, records, rankings, tips, tours and saves.
#pragma once

class CGameServer {
public:
    static int Create();
    static void Destroy();
    static CGameServer* GetInstance();
};
