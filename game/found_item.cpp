#include "game/found_item.h"

#include "engine/event_manager.h"
#include "engine/event_message.h"
#include "gamedata/item_stock.h"
#include "ui/window_stack.h"
#include "windows/building/item_discovered_window.h"
#include "windows/shared/main_window_messages.h"

// The item reaches the stock exactly once: the found-item window adds it when it closes;
// without the window it is added here, and kMsgItemGained only shows the notice.
void HandFoundItemToPlayer(int32_t item, int32_t placeType, int32_t guestType) {
    if (item < 0) return;
    if (IsTopWindow(kHandlerIdMainWindow)) {
        OpenItemDiscoveredWindow(item, placeType, guestType);
        return;
    }
    AddItem(item);
    const SEventMessage message(kMsgItemGained, static_cast<uint32_t>(item), 0, 0, 0, 0);
    PostMessageToId(kHandlerIdMainWindow, &message, 0.0f);
}
