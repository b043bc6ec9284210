// Placeholder until the guests land: scripts are recorded but reach no command queue.
#include "buildings/visit_script.h"

SVisitor DescribeVisitor(CNPCObject*) { return {}; }

void AppendToGuest(CNPCObject*, const CVisitScript&) {}
