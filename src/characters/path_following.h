// Walking a searched path: the per-tick path step of the characters, the steering along the path's
// curve, the move speed per tick, and the flock steering of the ambient ground creatures.
#pragma once

struct CHARACTER;
struct OBJECT;

// Aim points closer than this (in the ground plane) count as reached.
constexpr float PATH_ARRIVAL_DISTANCE = 20.0f;

// The per-tick path step of a character other than the hero (object is its body): a path is searched
// when it stands off its target tile, and walked, one forward step a tick, until it arrives.
void UpdateCharacterPath(CHARACTER* character, OBJECT* object);
// Steers along the path toward the next of four aim points per step (turning the facing when turn
// is set); true on the tick the last step is reached.
bool FollowPath(CHARACTER* character, bool turn);
// Step length in world units per tick.
float GetCharacterMoveSpeed(CHARACTER* character);
// Turns one member of an array of flock objects toward its neighbours' heading, away from the nearest.
void SteerFlockMember(OBJECT* object, int selfIndex, OBJECT* objects, int count);
