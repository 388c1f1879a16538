// The action sounds of the modules' own monsters: an idle sound now and then, each attack once.
#pragma once

#include <cstdint>
#include <initializer_list>

struct OBJECT;

// Set once the current action's sound has played, cleared while the monster stands.
int32_t& MonsterSoundFlag(OBJECT* object);

struct ActionSound {
    int action, sound;
};
// In action 2 or 10 one of the idle pair on one call in fifteen. For an action of the list whose sound has
// not played yet: sets the flag and answers its slot, for the caller to play; else 0.
int TakeMonsterSound(OBJECT* object, const int idle[2], std::initializer_list<ActionSound> sounds);
// Actions 0 and 1 let the next attack sound again.
void ClearMonsterSoundWhenStanding(OBJECT* object);
