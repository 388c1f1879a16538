// The event NPC window state that the event-window message sets and the hero's walk and the quest NPC clear.
#include "data/event_window_state.h"

int32_t g_iEventNpcWindowKind = 0;
int32_t g_iEventValue = 0;
char g_szGoldBowmanText[64] = {};
