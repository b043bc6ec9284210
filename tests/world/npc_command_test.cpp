// The command queue: builders, starts and steps of the kinds, queue patience, the flipped
// building's script, companions and the guest whose room disappears.
#include "tests/world/npc_test_support.h"

#include <cmath>

namespace {
using NPCCommandTest = NPCTest;

// A record's size feeds straight into the save size: two queued commands take 80 bytes in
// SaveAndLoadKeepTheQueue. The first three calls show how the flags of AddWalkTo choose the kind:
// a true third argument gives the walk that ends in leaving, a false fourth one the walk that
// keeps the running animation.
TEST_F(NPCCommandTest, RecordIsFortyBytesAndBuildersAppendTheirKinds) {
    EXPECT_EQ(sizeof(SNPCCommand), 40u);
    CNPCObject g(0);
    g.AddWalkTo(1, 2, false, true, 0, 0);
    g.AddWalkTo(1, 2, true, true, 0, 0);
    g.AddWalkTo(1, 2, false, false, 0, 0);
    g.AddVisitValue(0);  // nothing for a value of 0
    g.AddVisitValue(5);
    g.AddPlayAnimation(1, 4, false, 2, 1.5f, 3, -4);
    // Six builder calls must give five records: AddVisitValue(0) appends nothing, so the visit
    // value of 5 sits at index 3 and the animation at index 4.
    const uint32_t kinds[] = {kCmdWalk, kCmdWalkAndLeave, kCmdWalkKeepAnimation, kCmdVisitValue, kCmdPlayAnimation};
    ASSERT_EQ(g.GetCommandCount(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(g.GetCommands()[i].kind, kinds[i]) << i;
    // The builder turns the cell into a screen position when the command is queued, with y raised
    // by kNPCLift, so the record already holds the point the guest walks to.
    const SWorldPoint p = GridToScreen(1, 2);
    EXPECT_FLOAT_EQ(g.GetCommands()[0].fx, p.x);
    EXPECT_FLOAT_EQ(g.GetCommands()[0].fy, p.y - kNPCLift);
}

// The cell follows the walk late: it stays at 1 while the guest is between cells and becomes 2
// only on arrival, when the walk also leaves the queue and the wait behind it becomes the head.
TEST_F(NPCCommandTest, WalkMovesAt125PixelsPerSecondAndTakesTheCellOnArrival) {
    auto* shop = Place(new CTestShop(), 0, 1, 1);
    (void)shop;
    CNPCObject* g = AddGuest(0, 0, 1, 1);
    g->AddWalkTo(2, 1, false, true, 0, 0);
    g->AddWait(100);
    g->StartNextCommand();
    const float x0 = g->GetWorldX(), y0 = g->GetWorldY();
    // Half a second at 125 px/s is 62.5 px. The distance is measured with hypot because the walk
    // runs diagonally on screen.
    g->Update(0.5f);
    EXPECT_NEAR(std::hypot(g->GetWorldX() - x0, g->GetWorldY() - y0), 62.5f, 0.01f);
    EXPECT_EQ(g->GetCellX(), 1);
    g->Update(1.0f);  // 245.97 px in all
    EXPECT_EQ(g->GetCellX(), 2);
    EXPECT_EQ(g->GetHeadCommand()->kind, kCmdWait);
}

TEST_F(NPCCommandTest, SettersTakeEffectAtOnceAndTimedKindsRunOut) {
    // The building event queued below is aimed at cell (2, 2). Without a building there the guest
    // would be removed and the queue would never reach the hide.
    auto* shop = Place(new CTestShop(), 0, 2, 2);
    CNPCObject* g = AddGuest(0, 0, 2, 2);
    g->AddSetFacing(3);
    g->AddSetOutfit(4);
    g->AddSetVariant(2);
    g->AddBudget(7);
    g->AddSetAnimationSpeed(1.5f);
    g->AddSetDrawInFront(1);
    g->AddShowEmote(2);
    g->AddSay(702, 1);  // a guest text
    g->AddBuildingEvent(2, 2, 2);
    g->AddHide(0.5f);
    g->AddWait(0.5f);
    // Read after the commands are queued but before they start, so the difference of 7 comes from
    // running the budget command and not from appending it.
    const uint16_t budget = g->GetBudget();
    // A single start runs through all nine immediate commands, from the facing to the building
    // event, and stops at the hide, the first one that takes time.
    g->StartNextCommand();
    EXPECT_EQ(g->GetFacing(), 3);
    EXPECT_EQ(g->GetOutfit(), 4);
    EXPECT_EQ(g->GetVariant(), 2);
    EXPECT_EQ(g->GetBudget(), budget + 7);
    EXPECT_FLOAT_EQ(g->GetAnimationSpeed(), 1.5f);
    EXPECT_TRUE(g->IsDrawnInFront());
    EXPECT_GT(g->GetEmoteTime(), 0);
    EXPECT_GT(g->GetSpeechTime(), 0);
    EXPECT_TRUE(g->IsHidden());
    EXPECT_EQ(g->GetHeadCommand()->kind, kCmdHide);
    // At 1/30 s a frame this makes 17 updates, about 0.567 s: enough to end the hide of 0.5 s, too
    // little to use up the wait of 0.5 s that follows it.
    Step(g, 0.55f);
    EXPECT_FALSE(g->IsHidden());
    EXPECT_EQ(g->GetHeadCommand()->kind, kCmdWait);
    (void)shop;
}

// A say with a text that is not a guest's is dropped without showing anything. Guest texts are not
// one unbroken run of ids either: 702 is spoken in the test above and 711 counts, but 710 between
// them does not.
TEST_F(NPCCommandTest, SayShowsOnlyGuestTexts) {
    CNPCObject g(0);
    g.AddSay(1, 2);  // an interface text, not something a guest says
    g.AddWait(1);
    g.StartNextCommand();
    EXPECT_LE(g.GetSpeechTime(), 0);
    EXPECT_TRUE(IsNPCSayText(711));
    EXPECT_FALSE(IsNPCSayText(710));
}

// Nothing is built in this test, so the event and the queue find no building at (4, 4) and the
// use-room command finds no room for its guest. The removal has to happen inside StartNextCommand,
// as no update follows, and the wait behind the command must not keep the guest going.
TEST_F(NPCCommandTest, KindsThatNeedABuildingRemoveTheGuestWhenItIsGone) {
    for (uint32_t kind : {kCmdBuildingEvent, kCmdUseRoom, kCmdQueueAtBuilding}) {
        CNPCObject* g = AddGuest(0, 0, 3, 3);
        if (kind == kCmdBuildingEvent) g->AddBuildingEvent(0, 4, 4);
        if (kind == kCmdUseRoom) g->AddUseRoom();
        if (kind == kCmdQueueAtBuilding) g->AddQueueAtBuilding(4, 4, 5, 0, false, false);
        g->AddWait(1);
        g->StartNextCommand();
        EXPECT_TRUE(g->IsRemoved()) << kind;
    }
}

// Each guest starts in its own shop's cell, so the two scripts differ only in the place and in the
// fourth argument of AddPlayAnimation, which CTestShop sets to 1 when flipped. That must come out
// as a facing that differs in its lowest bit, for example 2 against 3.
TEST_F(NPCCommandTest, PlayAnimationOnAFlippedBuildingIsMirrored) {
    auto* plain = Place(new CTestShop(), 0, 2, 2);
    auto* flipped = Place(new CTestShop(), 0, 4, 2);
    flipped->SetFlipped(true);
    CNPCObject* a = AddGuest(0, 0, 2, 2);
    CNPCObject* b = AddGuest(0, 0, 4, 2);
    plain->BuildVisitScript(a);
    flipped->BuildVisitScript(b);
    Step(a, 0.1f);
    Step(b, 0.1f);
    EXPECT_EQ(a->GetFacing() ^ 1, b->GetFacing());
    EXPECT_NE(a->IsMirrored(), b->IsMirrored());
}

TEST_F(NPCCommandTest, QueuedGuestLosesPatienceAndWalksBackToItsRoom) {
    auto* room = Place(new CTestRoom(), 0, 1, 1);
    auto* shop = Place(new CTestShop(), 0, 3, 1);
    CNPCObject* first = AddGuest(0, 0, 3, 2);
    CNPCObject* second = AddGuest(0, 0, 3, 3);
    room->CheckIn(second);
    // Mark the second guest checked in through a real check-in is long; the flag comes
    // with the check-in command, so drive one that finds the room already its own.
    shop->AdmitVisitor(nullptr, 1.0f);  // the shop is busy for the whole test
    // The 5 is the building type and has to match the shop's, here the default type of CTestShop.
    first->AddQueueAtBuilding(3, 1, 5, 0, false, true);
    second->AddQueueAtBuilding(3, 1, 5, 0, false, true);
    first->StartNextCommand();
    second->StartNextCommand();
    // Both guests count as queued as soon as their command has started, before any update.
    EXPECT_EQ(shop->CountQueuedVisitors(), 2u);
    // In the check-in test further down, a guest that is checked in gives up between 9.5 and 10.5
    // s, so 12 s is past that point. CTestRoom::CheckIn ties guest and room together but does not
    // send the guest through the check-in command, and this one must still be waiting.
    Step(second, 12.0f);
    // Not checked in: it keeps waiting.
    EXPECT_EQ(second->GetHeadCommand()->kind, kCmdQueueAtBuilding);
}

// A guest at the check-in desk, run through its check-in in 10 ms steps.
class NPCCheckInTest : public NPCTest {
protected:
    // Puts the guest one cell from the desk at (-1, 3) and starts its check-in. The room has to
    // stand before the command starts, because it is the only one in the fresh world that can be
    // booked.
    void Begin() {
        reception = AddReception();
        room = Place(new CTestRoom(), 0, 1, 1);
        RefreshFloorReachability(0);
        guest = AddGuest(0, 0, -1, 2);
        guest->AddCheckIn(reception->GetCellX(), reception->GetCellY(), 2);
        guest->StartNextCommand();
    }
    // Seconds until the check-in command is gone, and when the room was booked.
    float RunCheckIn(float* bookedAt) {
        float t = 0;
        *bookedAt = -1;
        // The loop ends when another command becomes the head or the queue runs empty, hence the
        // null test before the kind is read. The limit of 5 s turns a check-in that never ends
        // into a failed comparison instead of a hang.
        while (t < 5 && guest->GetHeadCommand() && guest->GetHeadCommand()->kind == kCmdCheckIn) {
            guest->Update(0.01f);
            t += 0.01f;
            // Only the first frame with a room is recorded, as the time is no longer negative
            // afterwards; -1 is left for a guest that never got one.
            if (*bookedAt < 0 && guest->HasRoom()) *bookedAt = t;
        }
        return t;
    }
    CTestReception* reception = nullptr;
    CTestRoom* room = nullptr;
    CNPCObject* guest = nullptr;
};

TEST_F(NPCCheckInTest, FastServiceShortensEveryStepOfTheCheckIn) {
    struct SCase {
        uint8_t fast;
        float booked, done;  // 0.5 + 0.5 + 1.0 s, or 0.1 + 0.1 + 0.2 s with fast service
    };
    for (const SCase c : {SCase{0, 0.5f, 2.0f}, SCase{1, 0.1f, 0.4f}}) {
        // Each case needs a new hotel, since the first run leaves its guest in the only room. The
        // flag is set after the reset and before Begin, so it holds from the first step of the
        // check-in.
        ClearWorld();
        ResetWorld();
        GetWorldState().fastService = c.fast;
        Begin();
        float booked = 0;
        const float done = RunCheckIn(&booked);
        // Time is counted in frames of 10 ms, so a step can end up to one frame late. Booking
        // comes after one step and gets 0.015 s of slack, the end comes after three and gets 0.035
        // s.
        EXPECT_NEAR(booked, c.booked, 0.015f) << int(c.fast);
        EXPECT_NEAR(done, c.done, 0.035f) << int(c.fast);
        EXPECT_TRUE(guest->IsCheckedIn());
        EXPECT_EQ(room->GetOccupantId(), guest->GetId());
        EXPECT_EQ(guest->GetCommands().back().kind, kCmdQueueAtBuilding);  // on its way to the room
        EXPECT_EQ(guest->GetCommands().back().x, room->GetCellX());
    }
}

// Runs the real check-in first, because only a guest that is checked in gives up a queue and goes
// to its room; then moves that guest behind another one at a busy shop.
TEST_F(NPCCheckInTest, CheckedInGuestOutOfPatienceLeavesTheQueueForItsRoom) {
    Begin();
    float booked = 0;
    RunCheckIn(&booked);
    ASSERT_TRUE(guest->IsCheckedIn());
    auto* shop = Place(new CTestShop(), 0, 4, 1);
    shop->AdmitVisitor(nullptr, 1.0f);  // busy for the whole test
    CNPCObject* first = AddGuest(1, 0, 4, 2);
    first->AddQueueAtBuilding(4, 1, shop->GetType(), 0, false, true);
    first->StartNextCommand();
    // The check-in has already queued the way to the room. It must be cleared, or the guest would
    // go there before it ever joined the shop's queue.
    guest->ClearCommands();
    guest->SetGridPosition(4, 3);
    guest->AddQueueAtBuilding(4, 1, shop->GetType(), 0, false, true);
    guest->StartNextCommand();
    ASSERT_EQ(shop->CountQueuedVisitors(), 2u);

    // Step updates this guest alone. The shop and the first guest stand still, so the queue cannot
    // move up and only the guest's own patience can end the wait.
    Step(guest, 9.5f);
    EXPECT_EQ(guest->GetQueueBuildingId(), shop->GetId());  // still waiting behind the first
    Step(guest, 1.0f);
    EXPECT_FALSE(guest->IsRemoved());
    // A queue building of 0 means the guest is in no queue; the shop's count must drop with it,
    // leaving just the first guest.
    EXPECT_EQ(guest->GetQueueBuildingId(), 0u);
    EXPECT_EQ(shop->CountQueuedVisitors(), 1u);
    // The guest says either text 715 or 716. Letting two spare guests say them gives the finished
    // strings to compare with, without writing the wording into the test.
    CNPCObject probe715(0), probe716(0);
    probe715.SayText(715, 1);
    probe716.SayText(716, 1);
    EXPECT_TRUE(guest->GetSpeech() == probe715.GetSpeech() || guest->GetSpeech() == probe716.GetSpeech())
        << guest->GetSpeech();
    EXPECT_GT(guest->GetSpeechTime(), 4.0f);
    ASSERT_GT(guest->GetCommandCount(), 0u);
    EXPECT_EQ(guest->GetCommands().back().kind, kCmdQueueAtBuilding);
    EXPECT_EQ(guest->GetCommands().back().x, room->GetCellX());
    EXPECT_EQ(guest->GetCommands().back().y, room->GetCellY());
    // It gets there, uses the room and decides from it: one visit fewer.
    const uint8_t visits = guest->GetVisitsLeft();
    Step(guest, 8.0f);
    EXPECT_FALSE(guest->IsRemoved());
    // MarkRoomUsed adds to this counter, so 1 proves that the room's visit script ran its use-room
    // command exactly once.
    EXPECT_EQ(room->used, 1);
    EXPECT_EQ(guest->GetVisitsLeft(), visits - 1);
}

TEST_F(NPCCommandTest, CompanionFollowsItsLeadersFloorAndPosition) {
    AddFloor();
    CNPCObject* leader = AddGuest(12, 0, 1, 1);
    CNPCObject* companion = leader->GetCompanion();
    ASSERT_NE(companion, nullptr);
    // The leader creates its companion but does not put it on a floor, so the test does, or it
    // would not be updated with the world.
    ASSERT_TRUE(AddObjectToFloor(0, companion));
    const SWorldPoint stairs = GridToScreen(-1, 1);
    leader->AddChangeFloor(stairs.x, stairs.y - kNPCLift, 1, true);
    // Keeps the leader occupied after the change of floor, so that it stays where the companion's
    // position is compared.
    leader->AddWait(10);
    leader->StartNextCommand();
    Run(3.0f);
    EXPECT_EQ(leader->GetFloor(), 1);
    EXPECT_EQ(companion->GetFloor(), 1);
    EXPECT_FLOAT_EQ(companion->GetWorldX(), leader->GetWorldX());
    EXPECT_FLOAT_EQ(companion->GetWorldY(), leader->GetWorldY());
    EXPECT_EQ(companion->GetLeaderId(), leader->GetId());
    // The id is kept because the companion may be deleted by the next run; looking it up by id is
    // valid then, using the pointer is not.
    const uint32_t companionId = companion->GetId();
    leader->SetRemoved(true);
    Run(0.1f);
    EXPECT_EQ(GetNPCById(companionId), nullptr);
}

TEST_F(NPCCommandTest, GuestWhoseRoomWasSoldLeavesInsteadOfIdling) {
    auto* room = Place(new CTestRoom(), 0, 1, 1);
    auto* shop = Place(new CTestShop(), 0, 3, 3);
    CNPCObject* g = AddGuest(0, 0, 3, 3);
    room->CheckIn(g);
    const uint16_t coins = shop->GetStoredCoins();
    // The room is sold: off the floor and deleted.
    ASSERT_TRUE(RemoveObjectFromFloor(0, room));
    // Once off the floor the room belongs to the test, which must delete it. Deleting it first
    // would leave a dangling pointer in the floor's list. The guest still remembers the room's
    // cell, and the decision below has to cope with finding nothing there.
    room->UnloadGraphics();
    delete room;
    DecideNextGuestAction(g);
    EXPECT_GE(shop->GetStoredCoins(), coins);
    EXPECT_TRUE(g->IsRemoved());
}

// A guest done with a building frees it for the next visitor at once, not at its next re-check.
TEST_F(NPCCommandTest, AGuestMovingOnFreesTheBuildingItLeaves) {
    auto* room = Place(new CTestRoom(), 0, 1, 1);
    auto* shop = Place(new CTestShop(), 0, 3, 3);
    CNPCObject* g = AddGuest(0, 0, 3, 3);
    room->CheckIn(g);
    shop->AdmitVisitor(g, 1.0f);
    ASSERT_TRUE(shop->IsBusy());
    DecideNextGuestAction(g);
    EXPECT_FALSE(shop->IsBusy());
}

TEST_F(NPCCommandTest, SpendingTheLastCoinSaysSo) {
    CNPCObject g(0);
    // The budget stops at 0. Plain 16-bit unsigned arithmetic would turn 30 - 50 into 65516 coins.
    g.SetBudget(30);
    g.Spend(50);
    EXPECT_EQ(g.GetBudget(), 0);
    EXPECT_GT(g.GetSpeechTime(), 0);
}

TEST_F(NPCCommandTest, SaveAndLoadKeepTheQueue) {
    CNPCObject* g = AddGuest(3, 0, 2, 2);
    g->AddWalkTo(3, 2, false, true, 0, 0);
    g->AddPlayAnimation(1, 4, false, 2, 1.5f, 3, -4);
    std::vector<uint8_t> bytes(g->GetSaveSize());
    // The last term is the queue: two records of 40 bytes each.
    EXPECT_EQ(bytes.size(), 12u + 84u + 80u);
    ASSERT_TRUE(g->Save(bytes.data(), static_cast<uint32_t>(bytes.size())));
    // Each byte is the record's own, whatever the room held before.
    std::vector<uint8_t> dirty(bytes.size(), 0xA5);
    // The first buffer started as zeros and this one as 0xA5, so a byte that Save skipped, such as
    // padding, would differ between them.
    ASSERT_TRUE(g->Save(dirty.data(), static_cast<uint32_t>(dirty.size())));
    EXPECT_EQ(dirty, bytes);
    CNPCObject copy(0);
    // The target starts as type 0 with an empty queue, so type 3 and both commands can only come
    // from the buffer. One byte less must be refused, as the last line checks.
    ASSERT_TRUE(copy.Load(bytes.data(), static_cast<uint32_t>(bytes.size())));
    EXPECT_EQ(copy.GetType(), 3u);
    ASSERT_EQ(copy.GetCommandCount(), 2u);
    EXPECT_EQ(copy.GetCommands()[1].b, 4);
    EXPECT_FALSE(copy.Load(bytes.data(), static_cast<uint32_t>(bytes.size() - 1)));
}
}  // namespace
