#include "windows/shared/social_calls.h"

#include <cstdio>
#include <vector>

#include "online/online_host.h"
#include "text/localization.h"
#include "windows/building/shop_window.h"
#include "windows/main_screen/main_window.h"
#include "windows/main_screen/status_panel.h"
#include "windows/shared/loading_overlay.h"
#include "windows/shared/message_box.h"

namespace {
constexpr uint32_t kTextOk = 0;
constexpr uint32_t kTextCancel = 2;
constexpr int32_t kShopDiamondTab = 3;
}  // namespace

// Through the online host, which shows the game's overlay and boxes (tests watch it).
void ShowSocialLoading() { GetOnlineHost().ShowNowLoading(-1); }
void HideSocialLoading() { GetOnlineHost().HideNowLoading(); }

void ShowSocialConfirm(CEventHandler* handler, const char* title, const char* message, const char* confirmText,
                       int32_t confirmId) {
    ShowConfirmDialog(handler, title, message, confirmText, confirmId);
}
void ShowSocialChoice(CEventHandler* handler, const char* title, const char* message, const char* confirmText,
                      int32_t confirmId) {
    ShowChoiceDialog(handler, title, message, confirmText, confirmId, GetText(kTextCancel), -1);
}
void ShowSocialMessage(const char* title, const char* message) {
    ShowConfirmDialog(nullptr, title, message, GetText(kTextOk), -1);
}
void ShowSocialErrorCode(int32_t code) { GetOnlineHost().ShowErrorCode(code); }

void EnterMainWindowVisit(const SUserEntry& player) {
    if (CMainWindow* window = GetMainWindow()) window->EnterVisitMode(player);
}
void ExitMainWindowVisit() {
    if (CMainWindow* window = GetMainWindow()) window->ExitVisitMode();
}
void OpenDiamondShop() { OpenShopWindow(kShopDiamondTab); }
void RefreshStatusAvatar(CStatusWidget* panel) {
    if (panel) panel->RefreshAvatar();
}
