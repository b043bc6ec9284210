/*
 * Lets the progress windows open screens, show notices and place stored buildings through a table
 * of hooks instead of calling those windows directly. InstallProgressLinks builds the whole table
 * and sets it in one step, replacing the earlier one.
 */
#include "game/progress_links.h"

#include "game/game_core.h"
#include "ui/tutorial_marker.h"
#include "windows/building/build_floor_window.h"
#include "windows/building/placement_window.h"
#include "windows/building/shop_window.h"
#include "windows/main_screen/main_window.h"
#include "windows/progress/mascot_window.h"
#include "windows/progress/quest_window.h"
#include "windows/shared/loading_overlay.h"
#include "windows/shared/message_box.h"
#include "windows/shared/progress_calls.h"
#include "windows/title/secure_account_screen.h"

namespace {

// Serves both the toast and the notice hook; the text is dropped while no main window exists.
void AddMainWindowText(const std::string& text) {
    if (CMainWindow* main = GetMainWindow()) main->AddToastText(text.c_str());
}

void OpenStoredBuildingPlacement(int slot) {
    auto* window = new CEditMapWindow();
    // The building is set before Show, so a slot that is refused never puts a window on screen. A
    // refused window was not shown, so it is deleted here.
    if (!window->SetStoredBuilding(slot)) {
        delete window;
        return;
    }
    window->Show();
}

// The caller receives a newly allocated widget and has to attach or delete it.
CUIWidget* MakePointer(int32_t direction, float x, float y) {
    auto* pointer = new CTutorialWidget();
    pointer->SetPointer(direction, x, y);
    return pointer;
}

}  // namespace

void InstallProgressLinks() {
    SProgressWindowHooks hooks;
    hooks.showErrorCode = [](int32_t code) { ShowErrorCode(code); };
    hooks.showNowLoading = [](uint32_t textId) { ShowNowLoading(true, static_cast<int32_t>(textId)); };
    hooks.openShop = [](int tab) { OpenShopWindow(tab); };
    hooks.openSecureAccount = [] { OpenSecureAccountScreen(false); };
    // The cast is unchecked, so a row handed to this hook must really be a CQuestDetailWidget;
    // null stays null.
    hooks.openBuildFloor = [](CUIWidget* row) { OpenBuildFloorWindow(static_cast<CQuestDetailWidget*>(row)); };
    hooks.openMascot = [](uint32_t textId) { OpenMascotWindow(nullptr, -1, textId); };
    hooks.addToast = AddMainWindowText;
    hooks.showNotice = AddMainWindowText;
    hooks.openEditMapWithStoredBuilding = OpenStoredBuildingPlacement;
    hooks.makeTutorialPointer = MakePointer;
    SetProgressWindowHooks(hooks);
}
