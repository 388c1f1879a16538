// Display names of item kinds at a level: the table name with "+level", or a name of its own by kind
// and level (texts, a skill, an NPC, a prize); empty where a level has no name.
#pragma once
#include <cstddef>

void GetItemName(int type, int level, char* out, size_t outSize);
