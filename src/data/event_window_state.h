// The event NPC window state that the event-window message sets and the hero's walk and the quest NPC clear.
#pragma once
#include <cstdint>

// Kind of the event NPC window the last 94 message announced (its kind byte + 1); 0 when none.
extern int32_t g_iEventNpcWindowKind;
