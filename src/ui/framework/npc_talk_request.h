// The talk request to an NPC, sent by the hero's talk, the holy-item box and the Durizi Ridazi window.
#pragma once
#include <cstdint>

// C3 0x30 [key hi][key lo].
void SendRequestTalk(uint16_t npcKey);
