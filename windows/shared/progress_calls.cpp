/*
 * Forwards calls from the progress windows to installed hooks, and builds amount texts and link
 * settings. Both hook accessors and the forwarding functions share one hook set, and a hook left
 * empty is skipped.
 */
#include "windows/shared/progress_calls.h"

#include <cstdlib>

namespace {

// A function-local static is built on first use, so installing hooks during static initialisation
// works too.
SProgressWindowHooks& Hooks() {
    static SProgressWindowHooks hooks;
    return hooks;
}

std::string Setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset and gives the fallback.
    return value != nullptr && value[0] != '\0' ? std::string(value) : std::string(fallback);
}

}  // namespace

void SetProgressWindowHooks(const SProgressWindowHooks& hooks) { Hooks() = hooks; }
const SProgressWindowHooks& GetProgressWindowHooks() { return Hooks(); }

void ShowProgressErrorCode(int32_t code) {
    if (Hooks().showErrorCode) Hooks().showErrorCode(code);
}
void ShowProgressLoading(uint32_t textId) {
    if (Hooks().showNowLoading) Hooks().showNowLoading(textId);
}
void OpenShopTab(int tab) {
    if (Hooks().openShop) Hooks().openShop(tab);
}
// Callers must accept null, which is the answer when no hook is installed.
CUIWidget* MakeTutorialPointer(int32_t direction, float x, float y) {
    return Hooks().makeTutorialPointer ? Hooks().makeTutorialPointer(direction, x, y) : nullptr;
}

// The doubled backslash is one character in the text: 1500 becomes 1500\m.
std::string CoinText(int64_t amount) { return std::to_string(amount) + "\\m"; }
std::string DiamondText(int64_t amount) { return std::to_string(amount) + "\\d"; }

// The game's web pages are settings of the deployment; unset, their buttons open nothing.
std::string GetStorePageUrl() { return Setting("LUMBREVALE_STORE_PAGE_URL", ""); }
std::string GetSocialPageUrl() { return Setting("LUMBREVALE_SOCIAL_PAGE_URL", ""); }
std::string GetShortWebLink() { return Setting("LUMBREVALE_SHORT_WEB_LINK", ""); }
