// The dev server's tournament: its master in the town asks the hero to take part, and a yes takes the
// hero to the tournament's world.
#pragma once
#include <cstdint>

class PacketReader;

constexpr int DEV_TOURNAMENT_MASTER = 698;          // the NPC type
constexpr int DEV_TOURNAMENT_WORLD = 40;
constexpr uint16_t DEV_TOURNAMENT_ARRIVAL = 64;     // its arrival gate
constexpr int DEV_TOURNAMENT_LEVEL = 10;            // the lowest level it takes
extern const char DEV_TOURNAMENT_TOO_LOW[];         // the server's text to a hero below it

// The talk to the master: the question (C1 F3 77), the talk kept for its answer; to a hero below the
// tournament's level the server's text in a box (C1 F3 E4), the talk ended.
void TalkToDevTournamentMaster(int slot);
// C1 F3 77 [1]: the question's OK. At the master the talk ends and the hero goes to the tournament's
// arrival gate, stored before the gate's answer; anywhere else it is logged and not answered.
bool OnTournamentEntry(int slot, PacketReader& fields);
