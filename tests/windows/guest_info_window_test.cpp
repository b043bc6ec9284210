/*
 * Drives a guest card directly through ShowGuest and HandleEvent, without message dispatch, and
 * checks its title, rows, figure and visibility. The fixture builds on the fake hotel, replaces
 * one window link with a recorder and keeps its guests in a list until teardown. That recorder
 * also hides the card, so a close message runs from HandleEvent through the link and back into
 * ShowGuest.
 */
#include "windows/building/guest_info_window.h"

#include <memory>

#include "gamedata/guest_types.h"
#include "tests/windows/hotel_window_test.h"
#include "world/npc_object.h"
#include "world/npc_parts.h"

namespace {

class GuestCardTest : public HotelWindowTest {
protected:
    void SetUp() override {
        HotelWindowTest::SetUp();
        ResetGuestTypes();
        BuildNPCPartTables();
        // Installed before the card exists: the lambda captures this and reads card when it is
        // called, so no close may be sent until the card has been made.
        GetWindowLinks().clearInfoBar = [this](CInfoWidget* owner) {
            clearedOwners.push_back(owner);
            card->ShowGuest(nullptr);
        };
        card = std::make_unique<CNPCInfoWindow>(owner);
        card->Initialize();
    }
    void TearDown() override {
        // The card goes first, then the guests it was shown, and the part tables last, the reverse
        // of the order in which they were built.
        card->Release();
        card.reset();
        for (CNPCObject* g : guests) {
            g->UnloadGraphics();
            delete g;
        }
        FreeNPCPartTables();
        HotelWindowTest::TearDown();
    }
    // A guest that only the test holds; its companion, if any, stays with it.
    CNPCObject* Guest(uint32_t type, uint16_t budget) {
        auto* g = new CNPCObject(type);
        g->SetBudget(budget);
        guests.push_back(g);
        return g;
    }
    static std::string Text(const CUITextLabel& label) { return label.GetText() ? label.GetText() : ""; }

    // An address that serves as an identity to compare in clearedOwners; the test never reads
    // through it.
    CInfoWidget* owner = reinterpret_cast<CInfoWidget*>(&ownerStorage);
    int ownerStorage = 0;
    std::unique_ptr<CNPCInfoWindow> card;
    std::vector<CNPCObject*> guests;
    std::vector<CInfoWidget*> clearedOwners;
};

TEST_F(GuestCardTest, ShowsTheTypeAndTheGuestsMoneyAndKeepsTheFigureForTheSameType) {
    EXPECT_FALSE(card->IsVisible());
    card->ShowGuest(Guest(0, 120));
    EXPECT_TRUE(card->IsVisible());
    CNPCObject* figure = card->GetFigure();
    ASSERT_NE(figure, nullptr);
    // Levels count from zero in the data and from one on the card, so level 0 reads "Lv 1".
    EXPECT_EQ(Text(card->GetTitle()),
              std::string(GetGuestTypeName(0)) + " Lv " + std::to_string(GetGuestTypeLevel(0) + 1));
    EXPECT_EQ(Text(card->GetRowValue(0)), " \\m120");
    EXPECT_EQ(Text(card->GetRowValue(2)),
              std::to_string(GetGuestTypePoints(0)) + "/" + std::to_string(GetGuestTypeLevelThreshold(0)));

    card->ShowGuest(Guest(0, 80));
    EXPECT_EQ(card->GetFigure(), figure);
    EXPECT_EQ(Text(card->GetRowValue(0)), " \\m80");

    card->ShowGuest(nullptr);
    EXPECT_FALSE(card->IsVisible());
    EXPECT_EQ(card->GetFigure(), figure);  // kept until another type is shown
}

TEST_F(GuestCardTest, EveryGuestTypeGetsAFigureOfItsOwn) {
    for (uint32_t type = 0; type < uint32_t(kNPCTypeCount); ++type) {
        card->ShowGuest(Guest(type, 10));
        ASSERT_NE(card->GetFigure(), nullptr) << type;
        EXPECT_EQ(card->GetFigure()->GetType(), type);
    }
}

TEST_F(GuestCardTest, CloseClearsTheInfoBarOnceUntilAGuestIsShownAgain) {
    card->ShowGuest(Guest(1, 10));
    SEventMessage close(0, 0, 0, 0, 0, 0);
    card->HandleEvent(&close);
    // The second close meets a card that is already hidden and must not add another entry to
    // clearedOwners.
    card->HandleEvent(&close);
    EXPECT_EQ(clearedOwners, std::vector<CInfoWidget*>{owner});
    EXPECT_FALSE(card->IsVisible());
    card->ShowGuest(Guest(1, 10));
    card->HandleEvent(&close);
    EXPECT_EQ(clearedOwners.size(), 2u);
}

}  // namespace
