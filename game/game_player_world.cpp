/*
 * Answers the questions the player's records ask about the rest of the game by forwarding them to
 * the world, the text table, the main window and the server. The one object keeps no data, so each
 * answer reflects the state at the moment of the call. Requests that need a window or a server do
 * nothing when there is none.
 */
#include "game/game_player_world.h"

#include "engine/notifications.h"
#include "game/game_core.h"
#include "gamedata/player_world.h"
#include "online/account_file.h"
#include "online/game_server.h"
#include "text/localization.h"
#include "windows/main_screen/main_window.h"
#include "windows/progress/investment_window.h"
#include "world/world_manager.h"

namespace {

class CGamePlayerWorld : public IPlayerWorld {
public:
    int GetHotelLevel() override { return ::GetHotelLevel(); }
    bool IsHotelFullyExpanded() override { return ::IsHotelFullyExpanded(); }
    // The count is kept in the world state, so it is replaced along with that state and is not
    // cached here.
    uint8_t GetInventoryUpgrades() override { return GetWorldState().inventorySlotUpgrades; }
    void SetInventoryUpgrades(uint8_t count) override { GetWorldState().inventorySlotUpgrades = count; }
    void LoadLanguageTable(uint32_t language) override { LoadTextTable(static_cast<int>(language)); }
    bool FindLevelRow(int type, int level, int* requiredHotelLevel) override {
        return FindBuildingLevelRow(type, level, requiredHotelLevel);
    }
    const char* GetInvestmentName(int id) override { return ::GetInvestmentName(id); }
    bool IsNotificationAuthorized() override { return ::IsNotificationAuthorized() != 0; }
    // A negative id gives an empty text, because the cast would turn -1 into index 4294967295.
    const char* GetText(int id) override { return id >= 0 ? ::GetText(static_cast<uint32_t>(id)) : ""; }
    void ShowToast(const char* text) override {
        if (CMainWindow* window = GetMainWindow()) window->AddToastText(text);
    }
    bool IsAccountSecured() override { return ::IsAccountSecured(); }
    bool IsOnlineWithIdentity() override {
        CGameServer* server = CGameServer::GetInstance();
        // False means the identity check is not skipped, so being online alone is not enough.
        return server && server->IsOnline(false);
    }
    void RequestTourVisitors() override {
        if (CGameServer* server = CGameServer::GetInstance()) server->RequestTourVisitors();
    }
    void RequestTourOutcome() override {
        if (CGameServer* server = CGameServer::GetInstance()) server->RequestTourOutcome();
    }
    bool HasTourVisitors() override {
        const CGameServer* server = CGameServer::GetInstance();
        // No server and an empty visitor list give the same answer, false.
        return server && !server->GetTourVisitors().empty();
    }
};

CGamePlayerWorld gGamePlayerWorld;

}  // namespace

// The caller gets a borrowed pointer to a static object and must not delete it.
IPlayerWorld* GetGamePlayerWorld() { return &gGamePlayerWorld; }
