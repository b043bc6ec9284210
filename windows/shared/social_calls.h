// What the social windows need from windows that are still being built: the loading
// overlay, the message boxes, the main window's visit mode, the status panel and the
// shop. Each call sits behind one function here so that the windows do not change
// when those windows arrive.
#pragma once

#include <cstdint>

class CEventHandler;
struct SUserEntry;

void ShowSocialLoading();
void HideSocialLoading();

// One confirm button (posting confirmId to the handler) and a close button.
void ShowSocialConfirm(CEventHandler* handler, const char* title, const char* message, const char* confirmText,
                       int32_t confirmId);
// Two buttons: confirm posts confirmId, the second button (default caption) nothing.
void ShowSocialChoice(CEventHandler* handler, const char* title, const char* message, const char* confirmText,
                      int32_t confirmId);
// The message box of an error code from the account service.
void ShowSocialErrorCode(int32_t code);
// One button that posts nothing.
void ShowSocialMessage(const char* title, const char* message);

// Shows the visited hotel in the main window, or the own one again.
void EnterMainWindowVisit(const SUserEntry& player);
void ExitMainWindowVisit();

class CStatusWidget;
// The status panel shows the player's current avatar again.
void RefreshStatusAvatar(CStatusWidget* panel);

// The shop on its diamond packs, after a diamond shortfall.
void OpenDiamondShop();
