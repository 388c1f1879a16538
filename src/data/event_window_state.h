// The event NPC window state that the event-window message sets and the hero's walk and the quest NPC clear.
#pragma once
#include <cstdint>

// Kind of the event NPC window the last 94 message announced (its kind byte + 1); 0 when none.
extern int32_t g_iEventNpcWindowKind;
// 0x94 and 0x95: the event count the hand-in window shows; the window clears it when it closes.
extern int32_t g_iEventValue;
// 0x9D: the answer line the coupon window shows when it is not empty, at most 63 characters.
extern char g_szGoldBowmanText[64];
