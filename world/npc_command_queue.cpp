#include "world/npc_command_queue.h"

#include <utility>

namespace {
constexpr size_t kMaxSpareRooms = 64;
// The longest routes of guests in a full eight-floor hotel (across a floor, up the stairs and
// across the next) take up to 128 commands: a queue made that big from the start never grows
// on the frame a guest sets out on one of them.
constexpr size_t kFirstRoom = 128;

// Rooms of queues gone, kept for new ones. Made once and never destroyed, so that a queue
// going at exit still finds it.
struct SSpareRooms {
    std::vector<SNPCCommand> rooms[kMaxSpareRooms];
    size_t count = 0;
};

SSpareRooms& Spares() {
    static SSpareRooms* spares = new SSpareRooms;
    return *spares;
}
}  // namespace

CNPCCommandQueue::~CNPCCommandQueue() {
    if (mSlots.empty()) return;
    SSpareRooms& spares = Spares();
    if (spares.count < kMaxSpareRooms) spares.rooms[spares.count++].swap(mSlots);
}

void CNPCCommandQueue::Grow() {
    const size_t room = mSlots.empty() ? kFirstRoom : mSlots.size() * 2;
    std::vector<SNPCCommand> slots;
    SSpareRooms& spares = Spares();
    for (size_t i = spares.count; i-- > 0;) {
        if (spares.rooms[i].size() < room) continue;
        slots.swap(spares.rooms[i]);
        spares.rooms[i].swap(spares.rooms[--spares.count]);
        break;
    }
    if (slots.empty()) slots.resize(room);
    for (size_t i = 0; i < mCount; ++i) slots[i] = (*this)[i];
    mSlots.swap(slots);
    mHead = 0;
    // The room outgrown serves a queue that needs less.
    if (!slots.empty() && spares.count < kMaxSpareRooms) spares.rooms[spares.count++].swap(slots);
}
