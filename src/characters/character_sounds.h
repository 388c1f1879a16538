// The action sounds of a character's body: the few models with their own, the worlds with their own
// creatures, and the hearing distance around the hero.
#pragma once

struct OBJECT;

// Bodies farther than this (in the ground plane) from the hero are silent.
constexpr float CHARACTER_HEARING_DISTANCE = 500.0f;

// True when handled here: a far body (silent), or one of the models of this table (a sound, or
// none for an action without one); false for any other model.
bool PlayMonsterActionSounds(OBJECT* body);
// The table above, else the world modules and behaviours; true when the request was handled.
bool PlayCharacterSounds(OBJECT* body);
