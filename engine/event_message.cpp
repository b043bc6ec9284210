/*
 * Fills and reads the eight argument slots, setting a slot's type tag together with its value so
 * that the two agree; a slot outside 0 to 7 is ignored on writing and reads as 0.
 */
#include "engine/event_message.h"

SEventMessage::SEventMessage() : SEventMessage(0, 0, 0, 0, 0, 0) {}

SEventMessage::SEventMessage(uint32_t messageId, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5) {
    const uint32_t values[8] = {messageId, a1, a2, a3, a4, a5, a5, a5};
    for (int i = 0; i < 8; ++i) {
        args[i] = values[i];
        types[i] = kEventArgInt;
    }
}

void SEventMessage::SetInt(int slot, uint32_t value) {
    if (slot < 0 || slot > 7) return;
    args[slot] = value;
    types[slot] = kEventArgInt;
}

void SEventMessage::SetPointer(int slot, const void* pointer) {
    if (slot < 0 || slot > 7) return;
    // Going through uintptr_t widens a narrower pointer with zeros.
    args[slot] = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer));
    types[slot] = kEventArgPointer;
}

uint64_t SEventMessage::GetArg(int slot) const {
    if (slot < 0 || slot > 7) return 0;
    return args[slot];
}
