/*
 * Binds each account call to the game's real modules and keeps the table now in use, which callers
 * reach through GetAccountCalls. SetAccountCalls swaps the whole table at once, and the game's own
 * table is kept apart so that it can be put back.
 */
#include "windows/shared/account_calls.h"

#include <memory>

#include "gamedata/save_file.h"
#include "online/account_file.h"
#include "online/account_manager.h"
#include "online/cloud_backup.h"
#include "online/game_server.h"

namespace {

SAccountCalls MakeGameCalls() {
    SAccountCalls calls;
    calls.loadAccountFile = [] { return LoadAccountFile(); };
    calls.getUserId = [] { return GetAccountUserId(); };
    calls.setUserId = [](uint32_t id) { SetAccountUserId(id); };
    calls.getSaveRevision = [] { return GetAccountSaveRevision(); };
    calls.setSaveRevision = [](uint32_t revision) { SetAccountSaveRevision(revision); };
    calls.downloadAccountBackup = [] { return DownloadAccountBackup(); };
    // True means only that a server object existed to take the request; the outcome comes later as
    // an event.
    calls.requestLogin = [] {
        CGameServer* server = CGameServer::GetInstance();
        if (server) server->RequestLogin();
        return server != nullptr;
    };
    calls.requestNewUserId = [] {
        CAccountManager* accounts = CAccountManager::GetInstance();
        if (accounts) accounts->RequestNewUserId();
        return accounts != nullptr;
    };
    calls.downloadOwnSave = [] {
        CGameServer* server = CGameServer::GetInstance();
        if (server) server->DownloadSave(GetAccountUserId(), true);
        return server != nullptr;
    };
    calls.readRestoredSave = [](std::vector<uint8_t>* bytes) {
        CGameServer* server = CGameServer::GetInstance();
        if (!server) return false;
        uint32_t length = 0;
        // The unique_ptr frees the returned array on each path; the caller's vector is left
        // untouched on failure.
        std::unique_ptr<uint8_t[]> data(server->ReadDownloadedSave(true, &length));
        if (!data || length == 0) return false;
        bytes->assign(data.get(), data.get() + length);
        return true;
    };
    calls.loadSaveImage = [](const std::vector<uint8_t>& bytes) {
        // The loader unmasks in place: it gets its own copy.
        std::vector<uint8_t> copy = bytes;
        return !copy.empty() && LoadSaveImage(copy.data(), static_cast<uint32_t>(copy.size()));
    };
    return calls;
}

// Must stay above gCalls, which copies it: objects in one file are initialised in order of
// definition.
const SAccountCalls gGameCalls = MakeGameCalls();
SAccountCalls gCalls = gGameCalls;

}  // namespace

const SAccountCalls& GetAccountCalls() { return gCalls; }

// The table is copied, so the caller's may go away afterwards. Fill each call that will be used,
// since invoking an empty std::function throws.
void SetAccountCalls(const SAccountCalls* calls) { gCalls = calls ? *calls : gGameCalls; }
