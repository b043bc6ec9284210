// The cloud functions the game calls, by name: players, follows, rankings, search,
// tips and tours. Each acts only for users the calling identity owns.
#pragma once

#include <json/json.h>

#include <string>

#include "server/server_store.h"
#include "server/service_reply.h"

// payload: the parsed request object; identity: the authenticated caller.
SServiceReply RunCloudFunction(CServerStore& store, const std::string& identity, const std::string& name,
                               const Json::Value& payload);
