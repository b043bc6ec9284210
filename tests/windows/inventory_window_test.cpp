/*
 * Checks the storage window, which buys slots and hands stored buildings to the map, and the
 * window that announces a found item. Storage tests use a real inventory whose building operations
 * are replaced by simple ones, and they catch the chosen slot through a hook. Purchases go through
 * recorded message boxes: a command opens a box, and confirming that box sends the next command.
 * The item tests compare the owned count before and after, because the item must arrive however
 * the window fares.
 */
#include "windows/building/inventory_window.h"
#include "windows/building/item_discovered_window.h"

#include "gamedata/building_defs.h"
#include "tests/windows/progress_window_support.h"
#include "world/base_building.h"

namespace {

// A building with no pictures and no behaviour, enough to occupy a storage slot.
class CStoredBuilding : public CBaseBuildingObject {
public:
    explicit CStoredBuilding(int32_t type) : CBaseBuildingObject(type) {}
    bool LoadGraphics() override { return true; }
    void UnloadGraphics() override {}
    void Update(float) override {}
};

SInventoryBuildingOps StoreAnything() {
    SInventoryBuildingOps ops;
    ops.canStore = [](const CBaseBuildingObject*) { return true; };
    ops.getType = [](const CBaseBuildingObject* b) { return static_cast<int>(b->GetType()); };
    // Buildings are handed to the inventory as plain new objects, so this deletes them the
    // matching way.
    ops.destroy = [](CBaseBuildingObject* b) { delete b; };
    return ops;
}

class InventoryWindowTest : public ProgressWindowTest {
protected:
    void SetUp() override {
        ProgressWindowTest::SetUp();
        // The operations are in place before the inventory is created and are cleared only after
        // it is destroyed, so both ends of its life can use them.
        SetInventoryBuildingOps(StoreAnything());
        CBuildingInventory::Create();
        // Copies the current hooks and changes one, which keeps those the base fixture may have
        // set.
        SProgressWindowHooks hooks = GetProgressWindowHooks();
        hooks.openEditMapWithStoredBuilding = [this](int slot) { placedSlots.push_back(slot); };
        SetProgressWindowHooks(hooks);
    }
    void TearDown() override {
        ProgressWindowTest::TearDown();
        CBuildingInventory::Destroy();
        SetInventoryBuildingOps(SInventoryBuildingOps{});
    }
    CInventoryWindow* Open() {
        auto* w = new CInventoryWindow();
        w->Show();
        Frame();
        return w;
    }
    std::vector<int> placedSlots;
};

}  // namespace

TEST_F(InventoryWindowTest, FullyExpandedStorageHasNoExpandButtonAndIgnoresItsCommands) {
    world.SetInventoryUpgrades(kInventoryMaxExpansions);
    SetBalance(100000000, 100000);
    CInventoryWindow* w = Open();
    EXPECT_EQ(nullptr, w->GetExpandButton());
    // These are the commands of the whole purchase: 1 asks, 2 pays in money and 3 covers a
    // shortfall with diamonds. A late one must do nothing even without a button, so the balance is
    // ample and cannot be the reason for a refusal.
    for (uint32_t command : {1u, 2u, 3u}) Command(w, command);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(100000000u, GetMoney());
    EXPECT_EQ(kInventoryMaxExpansions, world.GetInventoryUpgrades());
}

TEST_F(InventoryWindowTest, ExpansionShortfallIsPaidInDiamondsAndAddsASlot) {
    SetBalance(1000, 100000);
    CInventoryWindow* w = Open();
    ASSERT_NE(nullptr, w->GetExpandButton());
    // Read before buying, as the expansion may change it. The test relies on a price above 1000;
    // otherwise there is no shortfall and the unsigned price - 1000 below would wrap.
    const uint32_t price = CBuildingInventory::GetInstance()->GetExpansionPrice();
    Command(w, 1);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(CoinText(price), boxes[0].confirmLabel);
    ConfirmLastBox();  // 2: money short
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(3, boxes[1].confirmId);
    ConfirmLastBox();  // 3: pay and expand
    EXPECT_EQ(1, world.GetInventoryUpgrades());
    // The diamonds buy just the missing coins, so the old 1000 and the bought ones are used up
    // together.
    EXPECT_EQ(0u, GetMoney());
    EXPECT_EQ(100000u - DiamondsForCoins(price - 1000), GetDiamonds());
}

TEST_F(InventoryWindowTest, ChosenCardClosesAtOnceAndHandsItsSlotToThePlacement) {
    ASSERT_NE(nullptr, GetBuildingDef(0));
    CBuildingInventory::GetInstance()->Add(new CStoredBuilding(0));
    CBuildingInventory::GetInstance()->Add(new CStoredBuilding(0));
    CInventoryWindow* w = Open();
    for (int i = 0; i < 40; ++i) Frame();  // past the slide-in
    ASSERT_EQ(2u, w->GetCards().size());
    EXPECT_EQ(0.0f, w->GetCards()[1]->GetY() - 205.0f);  // two cards per column
    Command(w, 10005);                                   // an empty slot does nothing
    EXPECT_FALSE(w->IsClosed());
    // Card commands are 10000 plus the slot: 10001 picks slot 1, the second building, while 10005
    // above points past the two that are stored.
    Command(w, 10001);
    // Removed in the frame it closed, without a slide-out.
    EXPECT_FALSE(IsWindowOpen(w));
    EXPECT_EQ(std::vector<int>{1}, placedSlots);
}

class ItemDiscoveredWindowTest : public ProgressWindowTest {};

TEST_F(ItemDiscoveredWindowTest, AnyCommandClosesAndStillDeliversTheItem) {
    // Made before the window, so it is already listening under the main window's id when the item
    // is announced.
    CProgressMessageSink mainWindow(kHandlerIdMainWindow);
    const uint32_t before = GetItemCount(5);
    auto* w = new CItemDiscoveredWindow(5, 0, 3);
    w->Show();
    Frame();
    EXPECT_TRUE(IsItemDiscoveredWindowOpen());
    Command(w, 7);
    Frame();
    EXPECT_FALSE(IsItemDiscoveredWindowOpen());
    EXPECT_EQ(before + 1, GetItemCount(5));
    // Exactly one announcement, with the item's kind in its second integer.
    ASSERT_EQ(1u, mainWindow.received.size());
    EXPECT_EQ(32769u, mainWindow.received[0].GetId());
    EXPECT_EQ(5u, mainWindow.received[0].GetInt(1));
}

TEST_F(ItemDiscoveredWindowTest, FullWindowStackStillDeliversTheItem) {
    // Takes up the whole window stack, so the discovery window finds no room and the item has to
    // be delivered without it.
    for (int i = 0; i < kMaxWindows; ++i) (new CRecordingWindow(nullptr, "w"))->Show();
    const uint32_t before = GetItemCount(5);
    OpenItemDiscoveredWindow(5, 0, 3);
    EXPECT_EQ(before + 1, GetItemCount(5));
}
