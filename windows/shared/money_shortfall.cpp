/*
 * Sells missing coins for diamonds in two steps. OfferMoneyShortfall shows the price, and the
 * handler that receives its confirmId is expected to call PayShortfallWithDiamonds. That call
 * works the shortfall out again from the current balance and opens the shop offer if the diamonds
 * are too few.
 */
#include "windows/shared/money_shortfall.h"

#include "gamedata/coin_packs.h"
#include "gamedata/player_profile.h"
#include "text/localization.h"
#include "windows/shared/message_box.h"
#include "windows/shared/text_format.h"
#include "windows/shared/window_links.h"

namespace {
constexpr uint32_t kShortfallTitleText = 586, kShortfallMessageText = 512;
constexpr uint32_t kNoDiamondsTitleText = 592, kNoDiamondsMessageText = 653, kNoDiamondsButtonText = 8;
}  // namespace

void OfferMoneyShortfall(CEventHandler* handler, uint32_t cost, int32_t confirmId) {
    const uint32_t money = GetMoney();
    // Both values are unsigned, so the test keeps the subtraction from wrapping round. Cost 500
    // with 320 coins gives 180; with 600 coins it gives 0.
    const uint32_t shortfall = cost > money ? cost - money : 0;
    SMessageBox box;
    box.confirmId = confirmId;
    box.withClose = true;
    box.handler = handler;
    box.confirmLabel = FormatLocalText("%d\\d", {DiamondsForCoins(shortfall)});
    box.title = GetText(kShortfallTitleText);
    box.message = FormatLocalText(GetText(kShortfallMessageText), {shortfall});
    ShowMessageBox(box);
}

void OfferDiamondShop(CEventHandler* handler, int32_t confirmId) {
    SMessageBox box;
    box.confirmId = confirmId;
    box.withClose = true;
    box.handler = handler;
    box.confirmLabel = GetText(kNoDiamondsButtonText);
    box.title = GetText(kNoDiamondsTitleText);
    box.message = GetText(kNoDiamondsMessageText);
    ShowMessageBox(box);
}

// True means only that the balance was topped up: with cost 500 and 320 coins, 180 are added and
// the caller still has to charge the 500.
bool PayShortfallWithDiamonds(CEventHandler* handler, uint32_t cost, int32_t shopConfirmId) {
    const uint32_t money = GetMoney();
    if (money >= cost) return false;
    const uint32_t shortfall = cost - money;
    const uint32_t diamonds = DiamondsForCoins(shortfall);
    if (GetDiamonds() < diamonds) {
        OfferDiamondShop(handler, shopConfirmId);
        return false;
    }
    // Diamonds go first, so a refused payment leaves the coins untouched.
    if (!AddDiamonds(-static_cast<int32_t>(diamonds))) return false;
    if (!AddMoney(static_cast<int32_t>(shortfall))) {
        AddDiamonds(static_cast<int32_t>(diamonds));  // the money could not be held: nothing is charged
        return false;
    }
    return true;
}
