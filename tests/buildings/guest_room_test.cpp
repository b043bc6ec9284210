/*
 * Checks guest rooms from check-in to check-out: who holds the room, which bed picture shows, what
 * the stay and leave scripts contain and what the save record keeps. A check-in books the room and
 * picks the picture; marking it used shows overlays, which check-out clears. The used state is
 * both shown by the overlays and stored in the record, so the tests compare the two after each
 * kind of change.
 */
#include "buildings/guest_room.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/building_test_support.h"

namespace {

class GuestRoomTest : public BuildingTest {
protected:
    std::unique_ptr<CGuestRoom> Make(int32_t type, bool flipped = false) {
        auto* room = static_cast<CGuestRoom*>(CreateGuestRoom(type));
        EXPECT_NE(room, nullptr);
        room->SetFlipped(flipped);
        room->LoadGraphics();
        return std::unique_ptr<CGuestRoom>(room);
    }
    static SVisitor Guest(uint32_t id, bool companion = false, int32_t bodyKind = 0, int32_t poseSet = 0) {
        SVisitor v;
        v.id = id;
        v.hasCompanion = companion;
        v.bodyKind = bodyKind;
        v.poseSet = poseSet;
        return v;
    }
};

TEST_F(GuestRoomTest, SecondCheckInLeavesTheBookingAlone) {
    auto room = Make(0);
    EXPECT_FALSE(room->IsOccupied());
    EXPECT_TRUE(room->CheckInVisitor(Guest(7, true)));
    EXPECT_EQ(room->GetOccupantPart().frameId, 16591);
    // Refused while guest 7 holds the room, and both id and picture must stay as they were. After
    // check-out the same guest 8 gets in and shows the picture for one guest, 16590.
    EXPECT_FALSE(room->CheckInVisitor(Guest(8)));
    EXPECT_EQ(room->GetOccupantId(), 7u);
    EXPECT_EQ(room->GetOccupantPart().frameId, 16591);
    room->CheckOutVisitor();
    EXPECT_FALSE(room->IsOccupied());
    EXPECT_TRUE(room->CheckInVisitor(Guest(8)));
    EXPECT_EQ(room->GetOccupantPart().frameId, 16590);
}

TEST_F(GuestRoomTest, SaveKeepsTheUsedOverlayAndTheOccupant) {
    for (uint32_t state : {0u, 1u, 2u}) {
        SCOPED_TRACE(state);
        auto room = Make(91);
        room->CheckInVisitor(Guest(42));
        // MarkRoomUsed() shows overlays at random, so the room is emptied and marked again until
        // the wanted state comes up. State 0 is reached without marking.
        while (room->GetUsedState() != state) {
            room->CheckOutVisitor();
            room->CheckInVisitor(Guest(42));
            if (state != 0) room->MarkRoomUsed();
        }
        std::vector<uint8_t> record(room->GetSaveSize());
        ASSERT_TRUE(room->Save(record.data(), uint32_t(record.size())));
        EXPECT_EQ(record[0], state);

        auto loaded = Make(91);
        ASSERT_TRUE(loaded->Load(record.data(), uint32_t(record.size())));
        EXPECT_EQ(loaded->GetUsedState(), state);
        EXPECT_EQ(loaded->GetOccupantId(), 42u);
    }
    auto room = Make(0);
    // Three bytes can't hold even the used state, which takes the first four, so both loading and
    // saving must refuse.
    std::vector<uint8_t> shortRecord(3);
    EXPECT_FALSE(room->Load(shortRecord.data(), 3));
    EXPECT_FALSE(room->Save(shortRecord.data(), 3));
}

// The record's used state is kept apart from the overlays it describes: every way they
// change must leave the two agreeing.
TEST_F(GuestRoomTest, TheSavedUsedStateIsWhatTheOverlaysShowThroughEveryChange) {
    for (int32_t type : {0, 91, 92, 93, 94}) {
        SCOPED_TRACE(type);
        auto room = Make(type);
        // Reads the state from an actual save, low byte first: bytes 2, 0, 0, 0 give 2.
        auto savedState = [&room] {
            std::vector<uint8_t> record(room->GetSaveSize());
            uint32_t size = 0;
            EXPECT_TRUE(room->SaveInto(record.data(), record.size(), &size));
            return uint32_t(record[0]) | uint32_t(record[1]) << 8 | uint32_t(record[2]) << 16 |
                   uint32_t(record[3]) << 24;
        };
        // A newly saved record with just its low state byte replaced, which is enough for the
        // states 0 to 2.
        auto recordWith = [&room](uint32_t state) {
            std::vector<uint8_t> record(room->GetSaveSize());
            EXPECT_TRUE(room->Save(record.data(), uint32_t(record.size())));
            record[0] = uint8_t(state);
            return record;
        };
        EXPECT_EQ(savedState(), 0u);
        bool sawA = false, sawB = false;
        // Stops once states 1 and 2 have both been seen. The limit of 200 turns a state that
        // doesn't come up into a failure below instead of an endless loop.
        for (int i = 0; i < 200 && !(sawA && sawB); ++i) {  // random overlays, at times both shown
            room->CheckInVisitor(Guest(5));
            room->MarkRoomUsed();
            EXPECT_EQ(savedState(), room->GetUsedState());
            sawA |= room->GetUsedState() == 1;
            sawB |= room->GetUsedState() == 2;
            // Check-out comes every second round, so round 0 marks a clean room, and round 1 marks
            // one that is already marked and then clears it.
            if (i % 2 == 1) {
                room->CheckOutVisitor();
                EXPECT_EQ(savedState(), 0u);
            }
        }
        EXPECT_TRUE(sawA && sawB);
        room->MarkRoomUsed();
        room->UnloadGraphics();
        room->LoadGraphics();  // adding the overlays again hides them
        EXPECT_EQ(room->GetUsedState(), 0u);
        EXPECT_EQ(savedState(), 0u);
        // In this order each load has to change the state, 0 to 2, 2 to 1 and 1 to 0, so a load
        // that did nothing would show.
        for (uint32_t state : {2u, 1u, 0u}) {
            std::vector<uint8_t> record = recordWith(state);
            ASSERT_TRUE(room->Load(record.data(), uint32_t(record.size())));
            EXPECT_EQ(room->GetUsedState(), state);
            EXPECT_EQ(savedState(), state);
        }
        room->MarkRoomUsed();
        room->CheckInVisitor(Guest(6));
        room->Update(1.0f);  // the guest is nowhere in the world: the room frees itself
        EXPECT_FALSE(room->IsOccupied());
        EXPECT_EQ(savedState(), 0u);
    }
}

TEST_F(GuestRoomTest, BasicStayUsesTheRoomOnlyInOwnPoses) {
    for (bool flipped : {false, true}) {
        auto room = Make(0, flipped);
        const int32_t f = flipped ? 1 : 0;
        const CVisitScript own = room->MakeStayScript(Guest(1));
        const auto& st = own.GetSteps();
        ASSERT_GE(st.size(), 5u);
        EXPECT_EQ(st[0].kind, kStepWalkToSide);
        EXPECT_EQ(st[0].a, 4);
        EXPECT_EQ(st[1].kind, kStepUseRoom);
        // By flip, c is 0 or 1 here and 2 or 3 in the last step.
        EXPECT_EQ(st[2].c, f);
        EXPECT_FLOAT_EQ(st[2].seconds, 1.305f);
        const SScriptStep& last = st.back();
        EXPECT_EQ(last.b, 9);
        EXPECT_EQ(last.c, f + 2);
        EXPECT_FLOAT_EQ(last.dx, -5);
        EXPECT_FLOAT_EQ(last.dy, -28);
        EXPECT_EQ(st[st.size() - 2].kind, kStepValue);

        const CVisitScript shared = room->MakeStayScript(Guest(1, false, 0, 1));
        for (const SScriptStep& s : shared.GetSteps()) EXPECT_NE(s.kind, kStepUseRoom);
    }
}

TEST_F(GuestRoomTest, DeluxeBedShowsWhoSleepsThere) {
    // For type 91 a lone guest of body kind 1 gets 16607, but with a companion the picture is
    // 16608, the one that body kind 0 gets alone.
    struct SCase {
        int32_t type;
        bool companion;
        int32_t bodyKind;
        int32_t bed;
    } cases[] = {
        {91, false, 1, 16607}, {91, false, 0, 16608}, {91, true, 1, 16608},
        {92, false, 0, 16619}, {92, true, 0, 16620},  {94, true, 1, 16645},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        auto room = Make(c.type);
        if (c.type == 92) {
            EXPECT_NE(dynamic_cast<CDeluxeRoom02*>(room.get()), nullptr);
        }
        room->CheckInVisitor(Guest(3, c.companion, c.bodyKind));
        EXPECT_EQ(room->GetOccupantPart().frameId, c.bed);
    }
}

TEST_F(GuestRoomTest, DeluxeScriptsMirrorWithTheRoom) {
    for (bool flipped : {false, true}) {
        auto room = Make(91, flipped);
        const float sign = flipped ? 1.0f : -1.0f;  // offsets are given for a flipped room
        const CVisitScript stay = room->MakeStayScript(Guest(5));
        const auto& st = stay.GetSteps();
        EXPECT_EQ(st[0].kind, kStepWalk);
        EXPECT_FLOAT_EQ(st[0].dx, 70 * sign);
        EXPECT_EQ(st[1].kind, kStepOnBuilding);
        EXPECT_EQ(st[1].a, 1);

        // Making the leave script already hides the occupant part. Event 1, the script's second
        // step, shows it again, and the test sends that event by hand.
        const CVisitScript leave = room->MakeLeaveScript(Guest(5));
        const auto& lv = leave.GetSteps();
        EXPECT_FALSE(room->GetOccupantPart().flags & kPartVisible);
        EXPECT_EQ(lv[0].b, 19);
        EXPECT_EQ(lv[1].kind, kStepEvent);
        EXPECT_EQ(lv[1].a, 1);
        EXPECT_EQ(lv.back().kind, kStepOnBuilding);
        EXPECT_EQ(lv.back().a, 0);
        room->OnVisitEvent(nullptr, 1);
        EXPECT_TRUE(room->GetOccupantPart().flags & kPartVisible);
    }
}

}  // namespace
