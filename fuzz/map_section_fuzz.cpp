// The hotel map inside a save or a downloaded visit, past the file's digest check (a
// digest proves only that the bytes were written so, not that their values are sane).
// The parsed world state is installed as a load installs it, and what reads it first
// (the guest capacity, from the chain-quest stage) must be safe with any value.
#include "fuzz_target.h"
#include "world/guest_spawner.h"
#include "world/map_section.h"
#include "world/world_manager.h"

LUMBREVALE_FUZZ_TARGET(map_section) {
    if (size == 0) return 0;
    const bool visit = (data[0] & 1) != 0;
    CStagedMap staged;
    if (ParseMapSection(data + 1, size - 1, visit, &staged)) {
        const SWorldState before = GetWorldState();
        GetWorldState() = staged.state;
        volatile int32_t capacity = GetVisitorCapacity();
        (void)capacity;
        GetWorldState() = before;
    }
    return 0;
}
