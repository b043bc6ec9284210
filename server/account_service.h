// The account service: securing an account with an e-mail address and rescuing it on
// a new install with a one-time code. No mail is sent: each code goes to the outbox
// file of the data folder, where the operator reads it.
#pragma once

#include <json/json.h>

#include <string>

#include "server/server_store.h"
#include "server/service_reply.h"

// path: "/v1/secure_account" or "/v1/rescue_account"; identity: the authenticated caller.
SServiceReply RunAccountRequest(CServerStore& store, const std::string& identity, const std::string& path,
                                const Json::Value& request);
