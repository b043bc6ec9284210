/*
 * Forwards the progress windows' requests to one replaceable set of hooks and sells missing coins
 * for diamonds. A request whose hook is empty is dropped, and a tutorial pointer request then
 * yields null. The coin sale has two steps: OfferCoinShortfall shows a box that posts payCommand,
 * and PayCoinShortfall works the shortfall out again from the money held at that moment.
 */
#include "windows/progress_calls.h"

#include <cstdlib>

#include "gamedata/coin_packs.h"
#include "gamedata/player_profile.h"
#include "text/localization.h"

namespace {

// Built on first use, so hooks can be set even during another file's static initialisation.
SProgressWindowHooks& Hooks() {
    static SProgressWindowHooks hooks;
    return hooks;
}

// A variable that is set but empty counts as unset.
std::string Setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? std::string(value) : std::string(fallback);
}

}  // namespace

void SetProgressWindowHooks(const SProgressWindowHooks& hooks) { Hooks() = hooks; }
const SProgressWindowHooks& GetProgressWindowHooks() { return Hooks(); }

void ShowProgressBox(const SProgressBox& box) {
    if (Hooks().showBox) Hooks().showBox(box);
}
void ShowProgressErrorCode(int32_t code) {
    if (Hooks().showErrorCode) Hooks().showErrorCode(code);
}
void ShowProgressLoading(uint32_t textId) {
    if (Hooks().showNowLoading) Hooks().showNowLoading(textId);
}
void OpenShopTab(int tab) {
    if (Hooks().openShop) Hooks().openShop(tab);
}
CUIWidget* MakeTutorialPointer(int32_t direction, float x, float y) {
    return Hooks().makeTutorialPointer ? Hooks().makeTutorialPointer(direction, x, y) : nullptr;
}

std::string CoinText(int64_t amount) { return std::to_string(amount) + "\\m"; }
std::string DiamondText(int64_t amount) { return std::to_string(amount) + "\\d"; }

void OfferCoinShortfall(CEventHandler* handler, uint32_t price, int32_t payCommand) {
    // Unsigned subtraction: call this only while the money is below the price, or the shortfall
    // wraps to a huge number.
    const uint32_t shortfall = price - GetMoney();
    SProgressBox box;
    box.handler = handler;
    box.title = GetText(586);
    box.message = FormatProgressText(GetText(512), {shortfall});
    box.confirmLabel = DiamondText(DiamondsForCoins(shortfall));
    box.confirmId = payCommand;
    ShowProgressBox(box);
}

bool PayCoinShortfall(CEventHandler* handler, uint32_t price, int32_t shopCommand) {
    const uint32_t money = GetMoney();
    if (money >= price) return true;
    const uint32_t diamonds = DiamondsForCoins(price - money);
    if (GetDiamonds() < diamonds) {
        SProgressBox box;
        box.handler = handler;
        box.title = GetText(592);
        box.message = GetText(653);
        box.confirmLabel = GetText(8);
        box.confirmId = shopCommand;
        ShowProgressBox(box);
        return false;
    }
    // Diamonds go first, so a refused payment grants no coins. With price 1000 and money 400, the
    // diamonds for 600 are taken and 600 coins added; the caller still has to take the price.
    if (!AddDiamonds(-static_cast<int32_t>(diamonds))) return false;
    AddMoney(static_cast<int32_t>(price - money));
    return GetMoney() >= price;
}

// The game's web pages are settings of the deployment; unset, their buttons open nothing.
std::string GetStorePageUrl() { return Setting("LUMBREVALE_STORE_PAGE_URL", ""); }
std::string GetSocialPageUrl() { return Setting("LUMBREVALE_SOCIAL_PAGE_URL", ""); }
std::string GetShortWebLink() { return Setting("LUMBREVALE_SHORT_WEB_LINK", ""); }
