/*
 * Holds the current host as a borrowed pointer: an installed host must outlive its use.
 */
#include "online/online_host.h"

namespace {
CNeutralOnlineHost gStandIn;
IOnlineHost* gHost = &gStandIn;
}  // namespace

IOnlineHost& GetOnlineHost() { return *gHost; }
void SetOnlineHost(IOnlineHost* host) { gHost = host ? host : &gStandIn; }
bool IsOnlineHostInstalled() { return gHost != &gStandIn; }
