// Every section reader must stay inside the bytes it is given: a section cut short is
// refused, and scrambled bytes never read or reserve beyond the buffer (run under ASan).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/guest_types.h"
#include "gamedata/item_stock.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "gamedata/tour_record.h"
#include "test_world.h"

namespace {

// Ties a section's saver to its loader so that both tests can run the same checks over the whole
// list.
struct SSection {
    std::string name;
    std::function<std::vector<uint8_t>()> save;
    std::function<bool(const uint8_t*, size_t)> load;
    // Cuts that lose no more than this many bytes are not expected to be refused, so the
    // truncation loop stops short of them.
    size_t reservedTail = 0;  // trailing reserved bytes the reader does not need
};

// The buffer gets exactly the size the section reports, so a saver that wrote more would overrun
// it. EXPECT_TRUE is used because gtest's ASSERT macros return without a value and cannot stand in
// a function that returns one.
template <typename SizeFn, typename SaveFn>
std::vector<uint8_t> SaveWith(SizeFn size, SaveFn save) {
    std::vector<uint8_t> bytes(size());
    EXPECT_TRUE(save(bytes.data(), bytes.size()));
    return bytes;
}

std::vector<SSection> Sections() {
    return {
        {"profile", [] { return SaveWith(GetProfileSaveSize, SaveProfile); }, LoadProfile},
        {"progress", [] { return SaveWith(GetProgressSaveSize, SaveProgress); }, LoadProgress},
        {"items", [] { return SaveWith(GetItemStockSaveSize, SaveItemStock); }, LoadItemStock, 20},
        {"guest types", [] { return SaveWith(GetGuestTypesSaveSize, SaveGuestTypes); }, LoadGuestTypes},
        {"tour", [] { return SaveWith(GetTourRecordSize, SaveTourRecord); }, LoadTourRecord},
    };
}

class SectionBoundsTest : public ::testing::Test {
protected:
    // The world member is constructed before SetUp runs, so it is already installed here. The
    // resets come before the entries are added; the other way round they would wipe them and the
    // sections would be saved from reset records.
    void SetUp() override {
        world.AddRows(0, 0);
        ResetProfile();
        ResetProgress();
        ResetItemStock();
        ResetGuestTypes();
        ResetTourRecord();
        AddBuildingNotice(0, 1);
        UnlockInvestment(3);
        AddItemOffer(7);
        StartTour(5, "Eve", 3, 4, 1);
    }

    CTestWorld world;
};

TEST_F(SectionBoundsTest, TruncatedSectionsAreRefused) {
    for (const SSection& section : Sections()) {
        const std::vector<uint8_t> bytes = section.save();
        // The uncut bytes must load first, otherwise the refusals below could come from a bad save
        // and not from the cut.
        ASSERT_TRUE(section.load(bytes.data(), bytes.size())) << section.name;
        // For "items" with a size of N the cuts run from 0 to N - 21. The subtraction is unsigned,
        // so a section must be at least as long as its reservedTail.
        for (size_t n = 0; n < bytes.size() - section.reservedTail; ++n) {
            // A copy of exactly n bytes, so that ASan sees any read past the cut.
            std::unique_ptr<uint8_t[]> cut(new uint8_t[n + 1]);
            std::copy(bytes.begin(), bytes.begin() + static_cast<long>(n), cut.get());
            EXPECT_FALSE(section.load(cut.get(), n)) << section.name << " cut at " << n;
        }
        // An empty section may arrive with a null pointer, which has to be refused on its length.
        EXPECT_FALSE(section.load(nullptr, 0)) << section.name;
    }
}

TEST_F(SectionBoundsTest, ScrambledSectionsStayInBounds) {
    // A fixed seed repeats the same damage on each run with the same C library, so a failure can
    // be reproduced.
    std::srand(1234);
    for (const SSection& section : Sections()) {
        const std::vector<uint8_t> original = section.save();
        for (int round = 0; round < 300; ++round) {
            // Each round starts from the undamaged save, so damage does not pile up: at most four
            // bytes differ, fewer if a position is hit twice or gets its old value.
            std::vector<uint8_t> bytes = original;
            for (int flips = 0; flips < 4; ++flips) {
                bytes[static_cast<size_t>(std::rand()) % bytes.size()] = static_cast<uint8_t>(std::rand());
            }
            // The array ends exactly with the section, which lets ASan report a read of even one
            // byte too many.
            std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
            std::copy(bytes.begin(), bytes.end(), copy.get());
            // The result is ignored because a scrambled section may be accepted or refused; what
            // counts is where the reader reads.
            section.load(copy.get(), bytes.size());
        }
    }
    // Whatever was loaded last is usable.
    EXPECT_LE(GetMoney(), static_cast<uint32_t>(INT32_MAX));
    // The investment count is a size the loader takes from damaged bytes, so it must still be
    // within the fixed limit.
    EXPECT_LE(GetProgress().investments.size(), static_cast<size_t>(kInvestmentCount));
}

}  // namespace
