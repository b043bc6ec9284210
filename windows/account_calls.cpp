/*
 * Holds the one table of account functions that callers fetch with GetAccountCalls; it starts out
 * offline, with lookups giving 0 and requests failing.
 */
#include "windows/account_calls.h"

namespace {

SAccountCalls MakeOfflineCalls() {
    SAccountCalls calls;
    calls.loadAccountFile = [] { return false; };
    calls.getUserId = [] { return 0u; };
    calls.setUserId = [](uint32_t) {};
    calls.getSaveRevision = [] { return 0u; };
    calls.setSaveRevision = [](uint32_t) {};
    calls.downloadAccountBackup = [] { return false; };
    calls.requestLogin = [] { return false; };
    calls.requestNewUserId = [] { return false; };
    calls.downloadOwnSave = [] { return false; };
    calls.readRestoredSave = [](std::vector<uint8_t>*) { return false; };
    calls.loadSaveImage = [](const std::vector<uint8_t>&) { return false; };
    return calls;
}

const SAccountCalls gOfflineCalls = MakeOfflineCalls();
// Copied from the offline table, which must stay defined above it so that it is initialised first.
SAccountCalls gCalls = gOfflineCalls;

}  // namespace

const SAccountCalls& GetAccountCalls() { return gCalls; }

// The table is copied, so the caller's struct need not outlive the call; null goes back to
// offline.
void SetAccountCalls(const SAccountCalls* calls) { gCalls = calls ? *calls : gOfflineCalls; }
