// The dev server's tournament: its master in the town asks the hero to take part, and a yes takes the
// hero to the tournament's world.
#pragma once
#include <cstdint>

class PacketReader;

constexpr int DEV_TOURNAMENT_MASTER = 698;          // the NPC type
constexpr int DEV_TOURNAMENT_WORLD = 40;
constexpr uint16_t DEV_TOURNAMENT_ARRIVAL = 64;     // its arrival gate

// The talk to the master: the question (C1 F3 77), the talk kept for its answer.
void TalkToDevTournamentMaster(int slot);
// C1 F3 77 [1]: the question's OK. At the master the talk ends and the hero goes to the tournament's
// arrival gate, stored before the gate's answer; anywhere else it is logged and not answered.
bool OnTournamentEntry(int slot, PacketReader& fields);
