// Placeholder until this module is built: no instance exists.
#include "online/account_manager.h"

int CAccountManager::Create() { return 1; }
void CAccountManager::Destroy() {}
CAccountManager* CAccountManager::GetInstance() { return nullptr; }
void CAccountManager::HandleLaunchUrl() {}
