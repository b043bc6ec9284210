// What the social windows need from the rest of the game: the loading overlay and the
// error-code box through the online host (which tests watch), the main window's visit
// mode, the status panel and the diamond shop.
#pragma once

#include <cstdint>

class CEventHandler;
struct SUserEntry;

void ShowSocialLoading();
void HideSocialLoading();

// The message box of an error code from the account service.
void ShowSocialErrorCode(int32_t code);

// Shows the visited hotel in the main window, or the own one again.
void EnterMainWindowVisit(const SUserEntry& player);
void ExitMainWindowVisit();

class CStatusWidget;
// The status panel shows the player's current avatar again.
void RefreshStatusAvatar(CStatusWidget* panel);

// The shop on its diamond packs, after a diamond shortfall.
void OpenDiamondShop();
