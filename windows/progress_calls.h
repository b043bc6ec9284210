// What the progress windows (quests, investments, options, photo, items, chain quest,
// inventory) need from windows that are built elsewhere: message boxes, the loading
// overlay, the shop, toasts and notices, and the windows they lead to. Each call goes
// through one hook so the windows need no change when the real windows arrive; a hook
// left empty does nothing. Also the shared shortfall payment and text formatting.
#pragma once

#include "windows/text_format.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class CEventHandler;
class CUIWidget;

struct SProgressBox {
    CEventHandler* handler = nullptr;  // gets confirmId; null or -1 posts nothing
    std::string title, message, confirmLabel;
    int32_t confirmId = -1;
    bool withClose = true;  // one confirm button and the close button; else one button only
};

struct SProgressWindowHooks {
    std::function<void(const SProgressBox&)> showBox;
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

// Replaces every hook (the main window installs the real ones; tests their recorders).
void SetProgressWindowHooks(const SProgressWindowHooks& hooks);
const SProgressWindowHooks& GetProgressWindowHooks();

void ShowProgressBox(const SProgressBox& box);
void ShowProgressErrorCode(int32_t code);
void ShowProgressLoading(uint32_t textId);
void OpenShopTab(int tab);
CUIWidget* MakeTutorialPointer(int32_t direction, float x, float y);

constexpr int kShopDiamondTab = 3;

// Localised texts are filled by the one formatter of the windows (placeholders by kind).
using SFormatArg = SLocalTextArg;
inline std::string FormatProgressText(const char* format, std::initializer_list<SFormatArg> args) {
    return FormatLocalText(format, args);
}
// "%d\m" and "%d\d": an amount with the coin or diamond icon.
std::string CoinText(int64_t amount);
std::string DiamondText(int64_t amount);

// The money shortfall flow shared by every window that sells for coins.
// Offers the shortfall (price - money) for diamonds: title 586, text 512 with the
// shortfall, confirm "%d\d" posting payCommand to the handler.
void OfferCoinShortfall(CEventHandler* handler, uint32_t price, int32_t payCommand);
// Money below the price: pays DiamondsForCoins (shortfall) diamonds and tops the money
// up to exactly the price; with too few diamonds shows the shortfall box (title 592,
// text 653, label text 8) posting shopCommand and returns false. True when the money
// now covers the price.
bool PayCoinShortfall(CEventHandler* handler, uint32_t price, int32_t shopCommand);

// Addresses behind the windows' links; each a build setting overridden at run time by
// the environment variable of the same name.
std::string GetStorePageUrl();   // LUMBREVALE_STORE_PAGE_URL
std::string GetSocialPageUrl();  // LUMBREVALE_SOCIAL_PAGE_URL
std::string GetShortWebLink();   // LUMBREVALE_SHORT_WEB_LINK
