// Each link between the windows and the rest of the game, played through the game's own
// start-up: the player taps, the real windows answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "game_session.h"
#include "gamedata/building_inventory.h"
#include "gamedata/item_stock.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "text/localization.h"
#include "ui/text_label.h"
#include "ui/ui_scroller.h"
#include "windows/building/build_floor_window.h"
#include "windows/building/inventory_window.h"
#include "windows/building/item_discovered_window.h"
#include "windows/building/item_shop_window.h"
#include "windows/building/placement_window.h"
#include "windows/building/shop_window.h"
#include "windows/main_screen/main_window.h"
#include "windows/progress/quest_window.h"
#include "windows/shared/message_box.h"
#include "windows/social/photo_window.h"
#include "windows/title/options_window.h"
#include "windows/title/secure_account_screen.h"
#include "world/base_building.h"
#include "world/world_manager.h"
#include "world/world_notices.h"
#include "world/world_sprites.h"

namespace {

using WindowLinksInGame = GameSession;

constexpr int32_t kBoxConfirm = 0;  // the message box's first button

// Reaches an exact amount by adding the signed difference, so it can lower the money too: from 500
// to 0 it adds -500. Both amounts must fit in int32_t.
void SetMoney(uint32_t money) { AddMoney(static_cast<int32_t>(money) - static_cast<int32_t>(GetMoney())); }
void SetDiamonds(uint32_t diamonds) {
    AddDiamonds(static_cast<int32_t>(diamonds) - static_cast<int32_t>(GetDiamonds()));
}

// Every text a widget and its children show.
void CollectLabelTexts(const CUIWidget* parent, std::vector<std::string>* texts) {
    // The parent's own text is not looked at, just what lies below it, at any depth. Visibility is
    // not checked either, so hidden labels are collected too.
    for (const CUIWidget* w = parent->GetFirstChild(); w; w = w->GetNextSibling()) {
        // A label without text is passed over, since a std::string cannot be made from a null
        // pointer.
        if (auto* label = dynamic_cast<const CUITextLabel*>(w); label && label->GetText())
            texts->push_back(label->GetText());
        CollectLabelTexts(w, texts);
    }
}

// The player opens the options from the info bar, scrolls to the languages and picks
// Japanese: the options window and the main window beneath it (info bar, status panel)
// show no English text that Japanese writes otherwise.
TEST_F(WindowLinksInGame, ALanguageChosenInTheOptionsRelabelsEveryOpenWindow) {
    constexpr int kJapanese = 3;
    StartPlaying();
    ASSERT_EQ(0u, GetLanguage());
    std::set<std::string> englishOnly;
    std::vector<std::string> english(kTextCount);
    // Copied into strings, because GetText answers in Japanese once the other table is loaded.
    for (uint32_t id = 0; id < kTextCount; ++id) english[id] = GetText(id);
    LoadTextTable(kJapanese);
    // Texts that both languages write alike prove nothing when seen on screen, and neither do
    // those of a single byte, so both are left out of the set.
    for (uint32_t id = 0; id < kTextCount; ++id)
        if (english[id].size() > 1 && english[id] != GetText(id)) englishOnly.insert(english[id]);
    const std::string japaneseShop = GetText(16), japaneseTitle = GetText(15);
    // Back to English before any window is touched, so the Japanese found at the end must come
    // from the player's choice.
    LoadTextTable(0);

    CMainWindow* main = GetMainWindow();
    ASSERT_NE(nullptr, main);
    PressButton(FindButton(&main->GetInfoBar(), 12));  // the gear
    COptionsWindow* options = TopWindowAs<COptionsWindow>();
    ASSERT_NE(nullptr, options);
    // A finger drags the rows up until the language buttons are in view.
    const CUIScroller& scroller = options->GetScroller();
    const CUIWidget* button = FindButton(options, 6);  // the fourth language button
    ASSERT_NE(nullptr, button);
    // A widget's position is relative to its parent, so the scroller's place on screen is the
    // window's plus its own.
    const float left = options->GetX() + scroller.GetX(), top = options->GetY() + scroller.GetY();
    const float x = left + scroller.GetWidth() / 2;
    // The finger goes down 20 units above the lower edge of the list, which leaves it nearly the
    // whole height to drag upwards.
    STouchParam touch{1, DevicePixel(x), DevicePixel(top + scroller.GetHeight() - 20), 1};
    DispatchTouches(kTouchBegan, &touch, 1);
    // Each step drags ten device pixels and draws a frame, so that the scroller can follow. It
    // stops once the button is at most 60 units below the top of the view, or after 30 steps if
    // the list cannot scroll that far.
    for (int step = 0; step < 30 && scroller.GetScrollOffset() < button->GetY() - 60; ++step) {
        touch.y -= 10;
        DispatchTouches(kTouchMoved, &touch, 1);
        Frames(1);
    }
    Frames(30);  // held still, then lifted: no fling
    DispatchTouches(kTouchEnded, &touch, 1);
    Settle();
    // From content to screen: with the button at 400, 40 high, and the list scrolled by 340, its
    // middle lies 400 - 340 + 20 = 80 below the top of the view.
    const float buttonY = top + button->GetY() - scroller.GetScrollOffset() + button->GetHeight() / 2;
    // A tap outside the view would not reach the button, so a drag that fell short fails here and
    // not later as a wrong language.
    ASSERT_GT(buttonY, top);
    ASSERT_LT(buttonY, top + scroller.GetHeight());
    Tap(left + button->GetX() + button->GetWidth() / 2, buttonY);
    Settle();
    ASSERT_EQ(static_cast<uint32_t>(kJapanese), GetLanguage());

    std::vector<std::string> shown;
    CollectLabelTexts(options, &shown);
    CollectLabelTexts(main, &shown);
    // Two texts that must be there, one for each language check below to stand on: with no labels
    // collected, the loop would pass without testing anything.
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), japaneseTitle));
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), japaneseShop));
    for (const std::string& text : shown) EXPECT_EQ(0u, englishOnly.count(text)) << "still in English: " << text;
}

TEST_F(WindowLinksInGame, ANewPlayerReachesTheMainWindow) {
    StartNewGameOffline();
    EXPECT_NE(nullptr, GetMainWindow());
}

TEST_F(WindowLinksInGame, MoreSlotsAsksThenBuysTheSlot) {
    StartPlaying();
    CBuildingInventory* inventory = CBuildingInventory::GetInstance();
    const int capacity = inventory->GetCapacity();
    // Exactly the price, so the purchase goes through without the shortfall box and leaves 0.
    SetMoney(inventory->GetExpansionPrice());
    OpenInventoryWindow();
    Settle();
    PressTop(1);  // "More Slots"
    ASSERT_NE(nullptr, TopWindowAs<CConfirmationDialog>());
    PressTop(kBoxConfirm);
    EXPECT_EQ(capacity + 1, inventory->GetCapacity());
    EXPECT_EQ(0u, GetMoney());
}

TEST_F(WindowLinksInGame, AShortfallWithTooFewDiamondsLeadsToTheDiamondTab) {
    StartPlaying();
    // With neither money nor diamonds both payments fail, which leads through all three boxes,
    // each confirmed with its first button.
    SetMoney(0);
    SetDiamonds(0);
    OpenInventoryWindow();
    Settle();
    PressTop(1);
    PressTop(kBoxConfirm);  // pay the price: the money falls short
    ASSERT_NE(nullptr, TopWindowAs<CConfirmationDialog>());
    PressTop(kBoxConfirm);  // pay the shortfall: the diamonds fall short
    ASSERT_NE(nullptr, TopWindowAs<CConfirmationDialog>());
    PressTop(kBoxConfirm);  // to the shop
    CShopWindow* shop = TopWindowAs<CShopWindow>();
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(3, shop->GetTab());
}

TEST_F(WindowLinksInGame, AShortfallPaidWithDiamondsBuysTheSlot) {
    StartPlaying();
    CBuildingInventory* inventory = CBuildingInventory::GetInstance();
    const int capacity = inventory->GetCapacity();
    // One coin below the price is the smallest shortfall there is, and it makes the diamonds' rate
    // visible: 100 - 1 leaves 99.
    SetMoney(inventory->GetExpansionPrice() - 1);
    SetDiamonds(100);
    OpenInventoryWindow();
    Settle();
    PressTop(1);
    // The first confirm accepts the price, the second accepts paying the missing coin in diamonds.
    // The slot is bought without pressing "More Slots" again.
    PressTop(kBoxConfirm);
    PressTop(kBoxConfirm);
    EXPECT_EQ(capacity + 1, inventory->GetCapacity());
    EXPECT_EQ(99u, GetDiamonds());  // one coin short costs one diamond
}

TEST_F(WindowLinksInGame, AStoredBuildingIsPlacedBackOnTheMap) {
    StartPlaying();
    CBuildingInventory* inventory = CBuildingInventory::GetInstance();
    CBaseBuildingObject* stored = GetInventoryBuildingOps().create(0);
    ASSERT_NE(nullptr, stored);
    ASSERT_TRUE(inventory->Add(stored));
    OpenInventoryWindow();
    Settle();
    PressTop(10000);  // the card of slot 0
    CEditMapWindow* placement = TopWindowAs<CEditMapWindow>();
    ASSERT_NE(nullptr, placement);
    // The placement window works on the stored object itself, not on a copy, so the same pointer
    // can be looked for on the map afterwards.
    EXPECT_EQ(stored, placement->GetBuilding());
    PressTop(2);  // confirm
    EXPECT_EQ(0, inventory->GetCount());
    EXPECT_TRUE(IsTopWindow(kHandlerIdMainWindow));
    // The placement window chose the cell, so the test asks the building where it stands and
    // checks that the floor finds the same object there.
    EXPECT_EQ(stored, FindBuildingAt(GetCurrentFloorIndex(), stored->GetCellX(), stored->GetCellY()));
}

TEST_F(WindowLinksInGame, AQuestOfferOpensItsBoxAndIsPaid) {
    StartPlaying();
    GetFloor(0)->level = 14;  // collect-all is offered above level 13
    ASSERT_TRUE(IsCollectAllOffered());
    OpenQuestWindow();
    Settle();
    CQuestWindow* quests = TopWindowAs<CQuestWindow>();
    ASSERT_NE(nullptr, quests);
    const CQuestDetailWidget* offer = nullptr;
    for (const auto& row : quests->GetRows()) {
        if (row->GetOffer() == kOfferCollectAll) offer = row.get();
    }
    ASSERT_NE(nullptr, offer);
    // Far more than needed, as the test does not know the price; it checks below that some of it
    // was spent.
    SetMoney(10'000'000);
    PressButton(&offer->GetButton());  // "Go"
    ASSERT_NE(nullptr, TopWindowAs<CConfirmationDialog>());
    PressTop(kBoxConfirm);
    EXPECT_TRUE(HasCollectAll());
    EXPECT_LT(GetMoney(), 10'000'000u);
}

TEST_F(WindowLinksInGame, TheNewFloorSaleAddsTheFloorOnScreen) {
    StartPlaying();
    GetFloor(0)->level = 4;  // milestone 1 is claimable from level 4
    // Makes sure the level set above is enough, so a missing row later points at the quest window
    // and not at the reward's state.
    ASSERT_EQ(kQuestClaimable, GetLevelRewardState(1));
    const uint32_t floors = GetFloorCount();
    OpenQuestWindow();
    Settle();
    CQuestWindow* quests = TopWindowAs<CQuestWindow>();
    ASSERT_NE(nullptr, quests);
    const CQuestDetailWidget* milestone = nullptr;
    for (const auto& row : quests->GetRows()) {
        if (row->GetKind() == kQuestLevelMilestone) milestone = row.get();
    }
    ASSERT_NE(nullptr, milestone);
    SetMoney(10'000'000);
    PressButton(&milestone->GetButton());
    CBuildFloorWindow* sale = TopWindowAs<CBuildFloorWindow>();
    ASSERT_NE(nullptr, sale);
    EXPECT_EQ(1, sale->GetMilestone());
    PressTop(CBuildFloorWindow::kCommandBuild);
    EXPECT_EQ(floors + 1, GetFloorCount());
    // Floors count from 0, so index 1 is the new one, and buying it has also switched the view to
    // it.
    EXPECT_EQ(1u, GetCurrentFloorIndex());
    // The rows are read from the quest window again after the sale, so it has to be still open
    // beneath. No milestone of any number may be left at this level.
    for (const auto& row : quests->GetRows()) EXPECT_NE(kQuestLevelMilestone, row->GetKind());
}

TEST_F(WindowLinksInGame, AFoundItemReachesTheStockOnceThroughItsWindow) {
    StartPlaying();
    const uint32_t before = GetItemCount(3);
    GetWorldNoticeLinks().foundItem(3, 0, 0);  // a guest carrying item 3 checks out
    Settle();
    ASSERT_NE(nullptr, TopWindowAs<CItemDiscoveredWindow>());
    // While the window is open the item is not in the stock yet. It is added when the button is
    // pressed, so counting before and after shows that it is not added twice.
    EXPECT_EQ(before, GetItemCount(3));
    const size_t notices = GetMainWindow()->GetNoticeCount();
    PressTop(0);
    EXPECT_EQ(before + 1, GetItemCount(3));
    EXPECT_EQ(notices + 1, GetMainWindow()->GetNoticeCount());
}

TEST_F(WindowLinksInGame, AFoundItemUnderAnotherWindowGoesStraightToTheStock) {
    StartPlaying();
    const uint32_t before = GetItemCount(3);
    OpenQuestWindow();
    Settle();
    const size_t notices = GetMainWindow()->GetNoticeCount();
    // The same call as in the test before, but with the quest window on top. The item's own window
    // does not come up, so the stock and the notice must change without a tap.
    GetWorldNoticeLinks().foundItem(3, 0, 0);  // a guest carrying item 3 checks out
    Settle();
    EXPECT_NE(nullptr, TopWindowAs<CQuestWindow>());
    EXPECT_EQ(before + 1, GetItemCount(3));
    EXPECT_EQ(notices + 1, GetMainWindow()->GetNoticeCount());
}

TEST_F(WindowLinksInGame, APhotoSharedPaysItsBonusAndSaysSo) {
    StartPlaying();
    ASSERT_TRUE(IsPhotoBonusReady());
    // Starting from 0, the money afterwards is the bonus itself and can be compared directly.
    SetMoney(0);
    OpenCameraWindow(GetMainWindow());
    Settle();
    PressTop(1);  // the shutter; the picture is taken and shared
    Settle();
    CConfirmationDialog* box = TopWindowAs<CConfirmationDialog>();
    ASSERT_NE(nullptr, box);
    const uint32_t bonus = GetPhotoBonusCoins(GetHotelLevel());
    EXPECT_EQ(bonus, GetMoney());
    // The box must name the amount that was really paid, so the digits of the bonus are searched
    // for in its message.
    EXPECT_NE(nullptr, strstr(box->GetMessageLabel().GetText(), std::to_string(bonus).c_str()));
    // The player is told where the picture was saved.
    const std::string message = box->GetMessageLabel().GetText();
    EXPECT_NE(std::string::npos, message.find(GetText(889)));
    // Just the middle of the path is compared; the folder before it and the rest of the file name
    // are left open.
    EXPECT_NE(std::string::npos, message.find("/pictures/lumbrevale/hotel-")) << message;
}

TEST_F(WindowLinksInGame, TheQuestWindowShowsAnInvestmentUnlockedWhileItIsOpen) {
    StartPlaying();
    OpenQuestWindow();
    Settle();
    CQuestWindow* quests = TopWindowAs<CQuestWindow>();
    ASSERT_NE(nullptr, quests);
    // Walks the rows anew at each call, as the window may have rebuilt them in between. The window
    // stays open for the whole test, so the captured pointer stays valid.
    auto investmentRows = [quests] {
        int count = 0;
        for (const auto& row : quests->GetRows()) count += row->GetKind() == kQuestInvestment ? 1 : 0;
        return count;
    };
    const int before = investmentRows();
    UnlockInvestment(0);  // what a new building of the hotel does
    Settle();
    EXPECT_EQ(before + 1, investmentRows());
}

TEST_F(WindowLinksInGame, TheSecureAccountQuestOpensTheSecuringScreen) {
    StartPlaying();
    OpenQuestWindow();
    Settle();
    CQuestWindow* quests = TopWindowAs<CQuestWindow>();
    ASSERT_NE(nullptr, quests);
    const CQuestDetailWidget* secure = nullptr;
    for (const auto& row : quests->GetRows()) {
        if (row->GetKind() == kQuestSecureAccount) secure = row.get();
    }
    ASSERT_NE(nullptr, secure);
    PressButton(&secure->GetButton());
    CSecureAccountScreen* screen = TopWindowAs<CSecureAccountScreen>();
    ASSERT_NE(nullptr, screen);
    EXPECT_FALSE(screen->IsRescueMode());
    // The window is expected to be closed by now, so its pointer is passed on as an address and
    // nothing is read through it.
    EXPECT_FALSE(IsWindowOpen(quests));
}

TEST_F(WindowLinksInGame, BuyingAnItemShowsTheBoughtBox) {
    StartPlaying();
    const int item = PickRandomOfferItem();
    ASSERT_GE(item, 0);
    // The item is drawn at random and may cost either currency, so both balances are set to what
    // this item asks.
    SetMoney(GetItemMoneyPrice(item));
    SetDiamonds(GetItemDiamondPrice(item));
    const uint32_t before = GetItemCount(item);
    OpenBuyItemWindow();
    Settle();
    // The item rows begin at button 4, so item 2 is button 6.
    PressTop(4 + item);  // the item's row
    PressTop(1);         // buy
    CConfirmationDialog* box = TopWindowAs<CConfirmationDialog>();
    ASSERT_NE(nullptr, box);
    EXPECT_NE(nullptr, strstr(box->GetMessageLabel().GetText(), GetItemName(item)));
    EXPECT_EQ(before + 1, GetItemCount(item));
}

TEST_F(WindowLinksInGame, PlacingAStoredDecorationShowsItsAppealRange) {
    StartPlaying();
    CBaseBuildingObject* floorPiece = GetInventoryBuildingOps().create(18);  // spreads its appeal
    ASSERT_NE(nullptr, floorPiece);
    ASSERT_TRUE(floorPiece->IsAppealDecoration());
    // Whichever state the new building comes in, it goes into the inventory finished.
    if (!floorPiece->IsConstructed()) floorPiece->FinishConstruction(false);
    ASSERT_TRUE(floorPiece->IsConstructed());
    ASSERT_TRUE(CBuildingInventory::GetInstance()->Add(floorPiece));
    OpenInventoryWindow();
    Settle();
    PressTop(10000);
    ASSERT_NE(nullptr, TopWindowAs<CEditMapWindow>());
    int rangeCells = 0;
    // Counts the draw calls of one sprite id. The recorder refers to a local variable, so it must
    // be taken off again before the test returns.
    SetMapDrawRecorder([&rangeCells](const SMapDrawCall& call) { rangeCells += call.spriteId == -3 ? 1 : 0; });
    // Exactly one frame, since each frame draws the range again: two would count 16 instead of 8.
    Frames(1);
    SetMapDrawRecorder(nullptr);
    EXPECT_EQ(8, rangeCells);
}

}  // namespace
