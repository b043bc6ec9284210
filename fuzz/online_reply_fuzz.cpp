// Cloud-function reply text through every game-server reply handler, and the same
// bytes as the account file record and as an account-service answer.
#include <stdlib.h>

#include <string>

#include "engine/event_manager.h"
#include "engine/files.h"
#include "fuzz_target.h"
#include "online/account_file.h"
#include "online/account_manager.h"
#include "online/account_request.h"
#include "online/cloud_function.h"
#include "online/game_server.h"

LUMBREVALE_FUZZ_TARGET(online_reply) {
    // A login reply may set the banned flag, which rewrites the account file: keep that
    // in a scratch folder and put the record back afterwards.
    static const std::string scratch = [] {
        char pattern[] = "/tmp/lumbrevale-fuzz-XXXXXX";
        return std::string(mkdtemp(pattern) ? pattern : "/tmp");
    }();
    SetDocumentsDirectoryOverride(scratch);
    uint8_t* saved = nullptr;
    uint32_t length = 0;
    ExportAccountRecord(&saved, &length);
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
        if (ImportAccountRecord(data, static_cast<uint32_t>(size))) (void)GetAccountEmail();
    }
    if (ownManager) ShutdownEventManager();
    ImportAccountRecord(saved, length);
    delete[] saved;
    SetDocumentsDirectoryOverride("");
    return 0;
}
