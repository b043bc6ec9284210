#include "online/online_host.h"

namespace {
IOnlineHost gStandIn;
IOnlineHost* gHost = &gStandIn;
}  // namespace

IOnlineHost& GetOnlineHost() { return *gHost; }
void SetOnlineHost(IOnlineHost* host) { gHost = host ? host : &gStandIn; }
