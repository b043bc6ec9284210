/*
 * Thin forwarding for the social windows: overlay and error calls go to the online host, visit
 * calls to the main window if there is one.
 */
#include "windows/shared/social_calls.h"

#include <cstdio>
#include <vector>

#include "online/online_host.h"
#include "windows/building/shop_window.h"
#include "windows/main_screen/main_window.h"
#include "windows/main_screen/status_panel.h"
#include "windows/shared/loading_overlay.h"

namespace {
// progress_calls.h has a constant of the same name and value; if the shop's tabs are reordered,
// both must change.
constexpr int32_t kShopDiamondTab = 3;
}  // namespace

// Through the online host, which shows the game's overlay and boxes (tests watch it).
void ShowSocialLoading() { GetOnlineHost().ShowNowLoading(-1); }
void HideSocialLoading() { GetOnlineHost().HideNowLoading(); }

void ShowSocialErrorCode(int32_t code) { GetOnlineHost().ShowErrorCode(code); }

void EnterMainWindowVisit(const SUserEntry& player) {
    // Without a main window the request is dropped, not kept for later.
    if (CMainWindow* window = GetMainWindow()) window->EnterVisitMode(player);
}
void ExitMainWindowVisit() {
    if (CMainWindow* window = GetMainWindow()) window->ExitVisitMode();
}
void OpenDiamondShop() { OpenShopWindow(kShopDiamondTab); }
void RefreshStatusAvatar(CStatusWidget* panel) {
    if (panel) panel->RefreshAvatar();
}
