// The money-shortfall flow every seller window shares: a box that offers the missing
// money for diamonds, paying it, and the box that leads to the diamond shop when the
// diamonds do not reach.
#pragma once

#include <cstdint>

class CEventHandler;

// Box posting confirmId: the shortfall cost - money for DiamondsForCoins (shortfall).
void OfferMoneyShortfall(CEventHandler* handler, uint32_t cost, int32_t confirmId);
// Box posting confirmId that says the diamonds are too few and offers the shop.
void OfferDiamondShop(CEventHandler* handler, int32_t confirmId);
// After the shortfall box was confirmed: with the money now enough nothing happens
// (false: the price button is pressed again). With too few diamonds the shop box opens
// (false). Otherwise the diamonds are taken and the missing money given: true.
bool PayShortfallWithDiamonds(CEventHandler* handler, uint32_t cost, int32_t shopConfirmId);
