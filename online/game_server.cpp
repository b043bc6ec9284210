// Placeholder until this module is built: no instance exists.
#include "online/game_server.h"

int CGameServer::Create() { return 1; }
void CGameServer::Destroy() {}
CGameServer* CGameServer::GetInstance() { return nullptr; }
