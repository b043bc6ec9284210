// What the progress windows (quests, investments, options, photo, items, chain quest,
// inventory) need from windows that are built elsewhere: error codes, the loading
// overlay, the shop, toasts and notices, and the windows they lead to. The game's
// composition installs every hook and checks at start that none is missing; tests
// install their recorders.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CEventHandler;
class CUIWidget;

struct SProgressWindowHooks {
    std::function<void(int32_t code)> showErrorCode;
    std::function<void(uint32_t textId)> showNowLoading;
    std::function<void(int tab)> openShop;
    std::function<void()> openSecureAccount;
    std::function<void(CUIWidget* questRow)> openBuildFloor;
    std::function<void(uint32_t textId)> openMascot;
    std::function<void(const std::string& text)> addToast;
    std::function<void(const std::string& text)> showNotice;
    std::function<void(int slot)> openEditMapWithStoredBuilding;
    // Makes the tutorial's pointing hand at (x, y); null leaves the window without one.
    std::function<CUIWidget*(int32_t direction, float x, float y)> makeTutorialPointer;
};

// Replaces every hook (the game installs the real ones; tests their recorders).
void SetProgressWindowHooks(const SProgressWindowHooks& hooks);
const SProgressWindowHooks& GetProgressWindowHooks();

void ShowProgressErrorCode(int32_t code);
void ShowProgressLoading(uint32_t textId);
void OpenShopTab(int tab);
CUIWidget* MakeTutorialPointer(int32_t direction, float x, float y);

constexpr int kShopDiamondTab = 3;

// "%d\m" and "%d\d": an amount with the coin or diamond icon.
std::string CoinText(int64_t amount);
std::string DiamondText(int64_t amount);

// Addresses behind the windows' links; each a build setting overridden at run time by
// the environment variable of the same name.
std::string GetStorePageUrl();   // LUMBREVALE_STORE_PAGE_URL
std::string GetSocialPageUrl();  // LUMBREVALE_SOCIAL_PAGE_URL
std::string GetShortWebLink();   // LUMBREVALE_SHORT_WEB_LINK
