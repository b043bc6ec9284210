/*
 * Defines the shop's entry point, which takes a tab number.
 */
#include "windows/shop_window.h"

void OpenShopWindow(int32_t tab) { (void)tab; }
