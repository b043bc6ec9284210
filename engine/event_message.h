// The message record that every post, broadcast and delivery copies by value.
#pragma once

#include <cstdint>

enum EEventArgType : uint32_t {
    kEventArgInt = 2,
    kEventArgPointer = 4,
};

// 96 bytes: eight 64-bit argument slots (slot 0 = message id) and eight type tags.
struct SEventMessage {
    uint64_t args[8];
    uint32_t types[8];

    SEventMessage();
    // Slot 0 = id, slots 1..5 = the values, slots 6 and 7 repeat the fifth value.
    SEventMessage(uint32_t messageId, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
    SEventMessage(const SEventMessage& other) = default;
    SEventMessage& operator=(const SEventMessage& other) = default;

    void SetInt(int slot, uint32_t value);
    void SetPointer(int slot, const void* pointer);
    uint64_t GetArg(int slot) const;

    uint32_t GetId() const { return static_cast<uint32_t>(args[0]); }
    uint32_t GetInt(int slot) const { return static_cast<uint32_t>(GetArg(slot)); }
    void* GetPointer(int slot) const { return reinterpret_cast<void*>(static_cast<uintptr_t>(GetArg(slot))); }
};
static_assert(sizeof(SEventMessage) == 96, "SEventMessage is a 96-byte record");
