// Body, head and attachment tables of the guest figures.
#pragma once

int BuildNPCPartTables();
void FreeNPCPartTables();
