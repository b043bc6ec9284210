/*
 * Connects the game's modules at run time through tables of callbacks and interface pointers, so
 * that lower modules can call upward without including the windows or the world. InstallGameLinks
 * fills the tables, FindMissingGameLinks reads them back entry by entry, and CheckGameLinks aborts
 * if one is empty. Installing must come before the check, and both before a save is loaded.
 * RemoveGameLinks empties the tables it handles, and stored buildings must be deleted before their
 * operations go.
 */
#include "game/game_links.h"

#include <cstdio>
#include <cstdlib>

#include "game/found_item.h"
#include "game/game_core.h"
#include "game/game_online_links.h"
#include "game/game_player_world.h"
#include "game/progress_links.h"
#include "gamedata/building_inventory.h"
#include "gamedata/player_world.h"
#include "gamedata/save_file.h"
#include "online/online_host.h"
#include "windows/main_screen/main_window.h"
#include "windows/shared/account_calls.h"
#include "windows/shared/progress_calls.h"
#include "windows/shared/screen_links.h"
#include "windows/shared/window_links.h"
#include "world/building_world.h"
#include "world/hotel_building_world.h"
#include "world/inventory_building_ops.h"
#include "world/map_section.h"
#include "world/world_notices.h"

void InstallGameLinks() {
    SetBuildingWorld(GetHotelBuildingWorld());
    SetPlayerWorld(GetGamePlayerWorld());
    InstallGameOnlineLinks();
    SetMapSectionOps(GameMapSectionOps());
    InstallInventoryBuildingOps();
    // CheckGameLinks demands every account entry afterwards, so passing null here has to leave a
    // complete table behind.
    SetAccountCalls(nullptr);
    InstallScreenLinks();
    // Written into the live table after InstallScreenLinks, so that call cannot overwrite this
    // entry if it sets the table as a whole.
    GetWindowLinks().enterMainGame = EnterMainGame;
    InstallProgressLinks();
    SWorldNoticeLinks notices;
    // The main window is looked up on each notice and not captured, since it is created later and
    // may be gone; without one the notice is dropped.
    notices.guestLevelledUp = [](CMapObject* guest) {
        if (CMainWindow* main = GetMainWindow()) main->AddGuestToast(guest);
    };
    notices.foundItem = HandFoundItemToPlayer;
    SetWorldNoticeLinks(notices);
}

// Callbacks into the windows go first, so nothing reaches them while the lower links are taken
// away. ExitGameScene has already emptied the inventory by then; clearing it again here covers a
// call made on its own.
void RemoveGameLinks() {
    SetWorldNoticeLinks({});
    SetProgressWindowHooks({});
    SetWindowLinks({});
    // Stored buildings are deleted through these operations: empty the inventory first.
    if (CBuildingInventory* inventory = CBuildingInventory::GetInstance()) inventory->Clear();
    SetInventoryBuildingOps({});
    RemoveGameOnlineLinks();
    SetPlayerWorld(nullptr);
    SetBuildingWorld(nullptr);
}

// Tests each entry separately and collects the names, so one run reports all the gaps. A new field
// in one of these tables is checked only once it has its own NEED line here.
std::vector<std::string> FindMissingGameLinks() {
    std::vector<std::string> missing;
    auto need = [&missing](bool present, const char* name) {
        if (!present) missing.emplace_back(name);
    };
    need(IsBuildingWorldInstalled(), "building world");
    need(IsPlayerWorldInstalled(), "player world");
    need(IsOnlineHostInstalled(), "online host");

// Builds the reported name from the macro's arguments: NEED(window, openPlacement) tests
// window.openPlacement and reports "window.openPlacement". Renaming one of the local references
// therefore changes the reported text. The field must convert to bool, as a function pointer or
// std::function does.
#define NEED(table, field) need(static_cast<bool>((table).field), #table "." #field)
    const SSaveServerHooks& save = GetSaveServerHooks();
    NEED(save, isOnline);
    NEED(save, uploadSave);
    NEED(save, requestTips);
    NEED(save, getAccountSaveRevision);

    const SMapSectionOps& map = GetMapSectionOps();
    NEED(map, createBuilding);
    NEED(map, getBuildingType);
    NEED(map, startIncomeClock);
    NEED(map, getOccupantId);
    NEED(map, setOccupant);
    NEED(map, createGuest);
    NEED(map, getSavedGuestId);
    NEED(map, getCompanionId);
    NEED(map, linkFollower);
    NEED(map, syncGuest);
    NEED(map, afterLoad);

    const SInventoryBuildingOps& inventory = GetInventoryBuildingOps();
    NEED(inventory, canStore);
    NEED(inventory, getType);
    NEED(inventory, getRecordSize);
    NEED(inventory, writeRecord);
    NEED(inventory, create);
    NEED(inventory, readRecord);
    NEED(inventory, destroy);

    const SAccountCalls& account = GetAccountCalls();
    NEED(account, loadAccountFile);
    NEED(account, getUserId);
    NEED(account, setUserId);
    NEED(account, getSaveRevision);
    NEED(account, setSaveRevision);
    NEED(account, downloadAccountBackup);
    NEED(account, requestLogin);
    NEED(account, requestNewUserId);
    NEED(account, downloadOwnSave);
    NEED(account, readRestoredSave);
    NEED(account, loadSaveImage);

    const SWindowLinks& window = GetWindowLinks();
    NEED(window, hasHeldBuilding);
    NEED(window, deselect);
    NEED(window, addToast);
    NEED(window, refreshFloorButtons);
    NEED(window, clearInfoBar);
    NEED(window, showLoading);
    NEED(window, hideLoading);
    NEED(window, openPlacement);
    NEED(window, questMilestone);
    NEED(window, markQuestDone);
    NEED(window, enterMainGame);

    const SProgressWindowHooks& progress = GetProgressWindowHooks();
    NEED(progress, showErrorCode);
    NEED(progress, showNowLoading);
    NEED(progress, openShop);
    NEED(progress, openSecureAccount);
    NEED(progress, openBuildFloor);
    NEED(progress, openMascot);
    NEED(progress, addToast);
    NEED(progress, showNotice);
    NEED(progress, openEditMapWithStoredBuilding);
    NEED(progress, makeTutorialPointer);

    const SWorldNoticeLinks& notices = GetWorldNoticeLinks();
    NEED(notices, guestLevelledUp);
    NEED(notices, foundItem);
#undef NEED
    return missing;
}

// Every missing name is printed before the abort, and a complete set returns without output.
void CheckGameLinks() {
    const std::vector<std::string> missing = FindMissingGameLinks();
    if (missing.empty()) return;
    for (const std::string& name : missing)
        std::fprintf(stderr, "lumbrevale: game link not installed: %s\n", name.c_str());
    std::abort();
}
