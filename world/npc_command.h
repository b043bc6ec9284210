// One entry of a guest's command queue. Buildings append their visit scripts as commands;
// the guest starts the head command and steps it every frame until it pops itself.
#pragma once

#include <cstdint>

enum ENPCCommand : uint32_t {
    kCmdWalk = 0,
    kCmdWalkAndLeave = 1,
    kCmdQueueAtBuilding = 2,
    kCmdCheckIn = 3,
    kCmdLeaveRoom = 4,
    kCmdCheckOut = 5,
    kCmdWait = 6,
    kCmdPlayAnimation = 7,
    kCmdSetFacing = 8,
    kCmdUseRoom = 9,
    kCmdSetVariant = 10,
    kCmdPlaceAt = 11,
    kCmdBuildingSay = 12,
    kCmdSay = 13,
    kCmdBuildingEvent = 14,
    kCmdSetOutfit = 15,
    kCmdShowEmote = 16,
    kCmdVisitValue = 17,
    kCmdSetAnimationSpeed = 18,
    kCmdHide = 19,
    kCmdChangeFloor = 20,
    kCmdSetOnBuilding = 21,
    kCmdAddBudget = 22,
    kCmdSetDrawInFront = 23,
    kCmdWalkKeepAnimation = 24,
    kCmdKindCount = 25,
};

// 40 bytes, little-endian in the save. The generic slots mean, by kind:
//   walk kinds (0, 1, 24): x, y target cell; fx, fy target pixel point
//   2 queue: x, y building cell; f0 patience; a expected type; b, c queue cell; d packs
//            desk (bit 0), side (bits 8-15), state (bits 16-23), no-alternative (bit 24)
//   3 check-in: x, y reception cell; f0 timer; a facing; b state; c, d room cell; fy room floor
//   4 leave room: x, y the guest's cell
//   5 check-out: x, y reception cell; f0 timer; b state
//   6 wait, 16 emote, 19 hide: f0 seconds
//   7 play animation: f0 seconds; a pose set; b animation; c facing; d loop; fx, fy offset
//   8 facing, 10 variant, 15 outfit, 17 value, 21 on building, 22 budget, 23 in front: a
//   11 place at: fx, fy offset; a sit; c facing
//   12 building say: x, y building cell; a text id; b desk
//   13 say: f0 seconds; a text id
//   14 building event: x, y building cell; a event number
//   18 animation speed: f0 speed
//   20 change floor: fx, fy stairs point; a target floor; b up
struct SNPCCommand {
    uint32_t kind = 0;
    int32_t x = 0, y = 0;
    float fx = 0, fy = 0;
    float f0 = 0;
    int32_t a = 0, b = 0, c = 0, d = 0;
};
static_assert(sizeof(SNPCCommand) == 40, "SNPCCommand is a 40-byte record");

// Queue-command flag packing in field d.
inline int32_t PackQueueFlags(int32_t desk, int32_t side, int32_t state, int32_t noAlternative) {
    return (desk & 1) | (side & 0xFF) << 8 | (state & 0xFF) << 16 | (noAlternative & 1) << 24;
}
inline int32_t QueueDesk(const SNPCCommand& c) { return c.d & 1; }
inline int32_t QueueSide(const SNPCCommand& c) { return c.d >> 8 & 0xFF; }
inline int32_t QueueState(const SNPCCommand& c) { return c.d >> 16 & 0xFF; }
inline int32_t QueueNoAlternative(const SNPCCommand& c) { return c.d >> 24 & 1; }
