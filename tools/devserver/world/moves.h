// The dev server's moves between places: the gates of the client's gate table and the move list's
// destinations, with their level and zen rules.
#pragma once
#include <cstdint>
#include <string>

struct DevPlace {
    uint8_t world = 0, x = 0, y = 0;
};

// Why a move is refused; None when it goes.
enum class DevMoveRefusal : uint8_t { None, NoSuchGate, NotAtGate, Level, NoSuchDestination, Zen, Closed };

// Reads the run folder's Data\Gate.bmd, Data\Local\movereq.bmd (the client's own files) and
// Data\Server\move_targets.txt (the gate each destination arrives at).
void InitDevMoves(const std::string& dataDir);

// Walking into the gate from the place (in its area or a step or two from it) at the level: the walkable
// tile of the target gate's area it leads to.
DevMoveRefusal DevGateMove(uint16_t gate, const DevPlace& from, int level, DevPlace* to);
// The move list's destination for a hero of the level carrying the zen: the gate it arrives at, the
// tile there and the price it pays.
DevMoveRefusal DevListMove(uint16_t destination, int level, uint32_t zen, uint16_t* gate, DevPlace* to,
                           uint32_t* price);
// The tile of the gate's area a move onto it arrives at; false for no such gate or no walkable tile there.
bool DevGateArrival(uint16_t gate, DevPlace* to);
// What the player is told of a refusal.
const char* DevMoveRefusalText(DevMoveRefusal refusal);
