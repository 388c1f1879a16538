// The visual effects of buffs on characters: what the buff-state messages create and the removal path
// takes away again.
#pragma once
#include <cstdint>

struct OBJECT;

void CreateBuffEffect(int32_t buff, OBJECT* object);
// The removal path of the data code calls it (data/upcalls.h).
void DeleteBuffEffect(int32_t buff, OBJECT* object);
