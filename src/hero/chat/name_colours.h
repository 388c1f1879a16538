// The colours of a name label by the relation between the owner's guild and the hero's.
#pragma once
#include <cstdint>

// Kind 1 is the hero's own guild, otherwise the owner's guild relation byte; packed red lowest.
uint32_t GetNameColorByType(unsigned char kind);
uint32_t GetNameBackColorByType(unsigned char kind);
