// What the title screen's account flow asks of the account file, the game server, the
// account manager, the cloud backup and the save file, each behind one call, so that
// tests can answer for them. Every call that starts a request returns false when it
// cannot be started (no server or account module); the flow then acts as on a failed
// reply, which ends in an offline start.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct SAccountCalls {
    // Reads "acct.bin"; false when there is none.
    std::function<bool()> loadAccountFile;
    std::function<uint32_t()> getUserId;
    std::function<void(uint32_t)> setUserId;
    std::function<uint32_t()> getSaveRevision;
    std::function<void(uint32_t)> setSaveRevision;
    // Answered on channel 109, message 32825 (ok).
    std::function<bool()> downloadAccountBackup;
    // Answered on channel 104, message 32790 (ok, server dtime).
    std::function<bool()> requestLogin;
    // Answered on channel 102, message 32776 (user id, ok).
    std::function<bool()> requestNewUserId;
    // The own save for restoring; answered on channel 104, message 32783 (ok).
    std::function<bool()> downloadOwnSave;
    // The downloaded "qz_restore.bin"; false when there is none.
    std::function<bool(std::vector<uint8_t>*)> readRestoredSave;
    // Loads a whole save image as the game; false when it does not load.
    std::function<bool(const std::vector<uint8_t>&)> loadSaveImage;
};

const SAccountCalls& GetAccountCalls();
// Null puts the game's own calls back.
void SetAccountCalls(const SAccountCalls* calls);
