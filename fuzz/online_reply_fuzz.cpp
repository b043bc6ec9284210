// Cloud-function reply text through every game-server reply handler, and the same
// bytes as the account file record and as an account-service answer.
#include <string>

#include "engine/event_manager.h"
#include "fuzz_target.h"
#include "online/account_file.h"
#include "online/account_manager.h"
#include "online/account_request.h"
#include "online/cloud_function.h"
#include "online/game_server.h"

LUMBREVALE_FUZZ_TARGET(online_reply) {
    const bool ownManager = !IsEventManagerRunning();
    if (ownManager) InitEventManager();
    {
        CGameServer server;
        const std::string text(reinterpret_cast<const char*>(data), size);
        for (int kind = 0; kind < kCloudFunctionCount; ++kind) {
            FinishCloudFunction(kind, kCloudStatusOk, text.c_str());
            SEventMessage message(kMsgCloudFunctionDone + static_cast<uint32_t>(kind), kCloudStatusOk, 0, 0, 0, 0);
            server.OnEvent(&message);
        }
        ResetCloudFunctionSlots();
        GetAccountReplyCode(text);
        uint8_t* saved = nullptr;
        uint32_t length = 0;
        ExportAccountRecord(&saved, &length);
        if (ImportAccountRecord(data, static_cast<uint32_t>(size))) {
            (void)GetAccountEmail();
            ImportAccountRecord(saved, length);
        }
        delete[] saved;
    }
    if (ownManager) ShutdownEventManager();
    return 0;
}
