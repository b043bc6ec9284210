/*
 * Joins the online services and the game in both directions. Calls from the online side arrive at
 * CGameOnlineHost, which passes them to the message boxes, the world and the main window; calls
 * from the save file go through SSaveServerHooks to the current CGameServer. The server is looked
 * up on every call, so the hooks hold no pointer that could outlive it. Installing sets both
 * directions and removing clears both.
 */
#include "game/game_online_links.h"

#include <vector>

#include "engine/event_manager.h"
#include "engine/event_message.h"
#include "game/game_core.h"
#include "gamedata/progress.h"
#include "gamedata/save_file.h"
#include "online/account_file.h"
#include "online/game_server.h"
#include "online/online_host.h"
#include "text/localization.h"
#include "windows/main_screen/main_window.h"
#include "windows/shared/loading_overlay.h"
#include "windows/shared/message_box.h"
#include "windows/shared/text_format.h"
#include "world/world_manager.h"

namespace {

constexpr uint32_t kTextAccountSecured = 877;

class CGameOnlineHost : public IOnlineHost {
public:
    void ShowMessage(int textId, int value) override {
        // A negative id means there is nothing to show; 0 is still a valid text.
        if (textId < 0) return;
        ::ShowMessage(FormatLocalText(GetText(static_cast<uint32_t>(textId)), {value}).c_str());
    }
    // The leading :: picks the free function; without it the method would call itself.
    void ShowErrorCode(int code) override { ::ShowErrorCode(code); }
    // The quest and options windows show the account's state: they refresh with it.
    void ShowSecuredDialog() override {
        ::ShowMessage(GetText(kTextAccountSecured));
        const SEventMessage refresh(kMsgProgressChanged, 0, 0, 0, 0, 0);
        // Broadcast with no delay, on the channel the account-dependent windows refresh from.
        BroadcastMessage(kChannelRefresh, &refresh, 0.0f);
    }
    void ShowThankYouDialog(int titleText, int bodyText, int buttonText) override {
        ShowConfirmDialog(nullptr, GetText(static_cast<uint32_t>(titleText)), GetText(static_cast<uint32_t>(bodyText)),
                          buttonText >= 0 ? GetText(static_cast<uint32_t>(buttonText)) : nullptr, -1);
    }
    void ShowNowLoading(int textId) override { ::ShowNowLoading(true, textId); }
    void HideNowLoading() override { ::HideNowLoading(); }
    uint32_t GetTotalAppeal() override {
        // Clamped before the cast, as a total of -5 would otherwise turn into 4294967291.
        const int32_t appeal = ::GetTotalAppeal();
        return appeal > 0 ? static_cast<uint32_t>(appeal) : 0u;
    }
    void PlaceTipBubble(const char* name, int32_t avatar) override {
        CMainWindow* window = GetMainWindow();
        // With no main window the tip is not given either, so a building gets no tip without its
        // toast.
        if (window == nullptr) return;
        GiveTipToFirstBuilding();
        window->AddTipToast(name, avatar);
    }
    void ResetUploadTime() override { ::ResetUploadTime(); }
    bool LoadVisitImage(const uint8_t* bytes, uint32_t length) override {
        // The loader unmasks in place; the server module keeps its own copy.
        std::vector<uint8_t> copy(bytes, bytes + length);
        // The copy is freed on return, so the loaded game must not keep a pointer into it.
        return ::LoadVisitImage(copy.data(), length);
    }
};

// Lives as long as the program, so the registered pointer stays valid and nobody has to delete it.
CGameOnlineHost gHost;

// The save file asks "online, with the cloud identity checked?"; the server module's
// flag is the other way round (skip the identity check).
bool IsServerOnline(bool identityChecked) {
    // A caller that wants the identity checked passes true, which becomes IsOnline(false). With no
    // server the answer is offline.
    CGameServer* server = CGameServer::GetInstance();
    return server && server->IsOnline(!identityChecked);
}

void UploadToServer(const uint8_t* bytes, uint32_t length) {
    // Without a server the upload is skipped and the caller is not told.
    if (CGameServer* server = CGameServer::GetInstance()) server->UploadSave(bytes, length);
}

void RequestServerTips() {
    if (CGameServer* server = CGameServer::GetInstance()) server->RequestTips();
}

}  // namespace

void InstallGameOnlineLinks() {
    SetOnlineHost(&gHost);
    SSaveServerHooks hooks;
    hooks.isOnline = IsServerOnline;
    hooks.uploadSave = UploadToServer;
    hooks.requestTips = RequestServerTips;
    hooks.getAccountSaveRevision = GetAccountSaveRevision;
    SetSaveServerHooks(hooks);
}

void RemoveGameOnlineLinks() {
    SetSaveServerHooks(SSaveServerHooks{});
    SetOnlineHost(nullptr);
}
