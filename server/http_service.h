// The server's HTTP face: identities at /identity, cloud functions at /functions/<name>,
// hotels at /store/<bucket>/<key>, the account service at /account/v1/..., and the
// account backup at /backup/<record>. Every route but /identity needs the caller's
// identity and secret; each caller is rate-limited and every body is bounded.
#pragma once

#include <httplib.h>

#include "server/server_store.h"

void InstallRoutes(httplib::Server& server, CServerStore& store);
