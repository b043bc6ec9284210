#include "world/npc_command_queue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace {

SNPCCommand Numbered(int32_t n) {
    SNPCCommand c;
    c.kind = static_cast<uint32_t>(n % kCmdKindCount);
    c.a = n;
    return c;
}

std::vector<int32_t> Numbers(const CNPCCommandQueue& q) {
    std::vector<int32_t> out;
    for (const SNPCCommand& c : q) out.push_back(c.a);
    return out;
}

// As a save copies them: the ring's runs of storage, front first.
std::vector<int32_t> NumbersByRuns(const CNPCCommandQueue& q) {
    std::vector<int32_t> out;
    q.ForEachRun([&out](const SNPCCommand* run, size_t n) {
        for (size_t i = 0; i < n; ++i) out.push_back(run[i].a);
    });
    return out;
}

std::vector<int32_t> Numbers(const std::deque<SNPCCommand>& q) {
    std::vector<int32_t> out;
    for (const SNPCCommand& c : q) out.push_back(c.a);
    return out;
}

// Every operation a guest does on its queue, drawn at random against a deque: the ring
// wraps, grows while wrapped, inserts behind the head and truncates, and must hold the
// same commands in the same order throughout.
TEST(NPCCommandQueue, HoldsWhatADequeHoldsThroughWrapsAndGrowth) {
    std::mt19937 random(7);
    CNPCCommandQueue ring;
    std::deque<SNPCCommand> reference;
    int32_t next = 0;
    for (int step = 0; step < 20000; ++step) {
        const uint32_t op = random() % 10;
        if (op < 5) {
            ring.push_back(Numbered(next));
            reference.push_back(Numbered(next));
            ++next;
        } else if (op < 8) {
            ring.pop_front();
            if (!reference.empty()) reference.pop_front();
        } else if (op == 8 && !reference.empty()) {
            ring.insert(1, Numbered(next));
            reference.insert(reference.begin() + 1, Numbered(next));
            ++next;
        } else if (op == 9 && random() % 20 == 0) {
            const size_t keep = reference.empty() ? 0 : random() % reference.size();
            ring.truncate(keep);
            reference.resize(keep);
        }
        ASSERT_EQ(ring.size(), reference.size()) << step;
        if (!reference.empty()) {
            ASSERT_EQ(ring.front().a, reference.front().a) << step;
            ASSERT_EQ(ring.back().a, reference.back().a) << step;
        }
        if (step % 97 == 0) {
            ASSERT_EQ(Numbers(ring), Numbers(reference)) << step;
            ASSERT_EQ(NumbersByRuns(ring), Numbers(reference)) << step;
        }
    }
    ring.clear();
    EXPECT_TRUE(ring.empty());
    EXPECT_TRUE(NumbersByRuns(ring).empty());
    ring.push_back(Numbered(5));
    EXPECT_EQ(ring[0].a, 5);
}

}  // namespace
