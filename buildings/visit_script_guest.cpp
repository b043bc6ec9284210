// Placeholder until the guests land: scripts are recorded but reach no command queue.
#include "buildings/visit_script.h"

SVisitor DescribeVisitor(CNPCObject*) { return {}; }

void AppendToGuest(CNPCObject*, const CVisitScript&) {}

void SetGuestRoom(CNPCObject*, int32_t, int32_t, int32_t) {}

bool IsGuestStillInRoom(uint32_t, int32_t, int32_t) { return true; }
