// Placeholder until this module is built: no instance exists.
#include "online/iap_manager.h"

int CIAPManager::Create() { return 1; }
void CIAPManager::Destroy() {}
CIAPManager* CIAPManager::GetInstance() { return nullptr; }
