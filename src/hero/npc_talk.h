// The hero's talk with an NPC on arrival: the talk request, the event worlds' boxes before or after
// it, and the companion requests some NPCs need.
#pragma once

struct CHARACTER;

constexpr int TALK_CLICK_DELAY = 12;

// The talk to g_TalkNpc; g_TalkNpc is -1 afterwards, except when the NPC refuses a low hero.
void TalkToPendingNpc(CHARACTER& hero);
