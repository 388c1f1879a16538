// The dev server's side of the Sworn factions: an operator swears a hero to one, shown to those who see
// it, the ranking window's request is answered with the hero's faction and figures, and a reward claim
// with its result.
#pragma once
#include <string>

class PacketReader;

// Swears the hero in the world under the name to faction 1 or 2 (0 releases it) and tells its client;
// false when no such hero is in the world or the faction is none of those.
bool SwearDevHero(const std::string& name, int faction);
// The faction (1 or 2) the hero of the slot is sworn to; 0: none.
int DevSwornFaction(int slot);
// The slot's hero leaves the world: its faction goes with it, and the slot's next hero is sworn to none.
void ForgetDevSworn(int slot);
// Nobody sworn, as at a start.
void ResetDevSworn();
// The request handlers of the table (see requests.h): C1 F8 0B, the ranking window opened; C1 F8 09
// [faction], a faction's reward claimed in an NPC's dialogue.
bool OnSwornRanking(int slot, PacketReader& fields);
bool OnSwornReward(int slot, PacketReader& fields);
