// Castle gates opened and closed by the server's gate answers.
#pragma once

struct CHARACTER;
struct OBJECT;

constexpr int CASTLE_GATE_TYPE = 277;

// Action 1, buff 13, the gate's tiles passable, sound 493.
void OpenCastleGate(CHARACTER* gate, OBJECT* object);
// Action 0, no buffs, the gate's tiles blocked again, sound 493.
void CloseCastleGate(CHARACTER* gate, OBJECT* object);
// Only a result of 1 for a live castle gate with that key moves it.
void ApplyGateState(int key, int open, int result);
