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
    std::vector<uint8_t> shortRecord(3);
    EXPECT_FALSE(room->Load(shortRecord.data(), 3));
    EXPECT_FALSE(room->Save(shortRecord.data(), 3));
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
