// The monk class's wind whirls and wind aura, the wolf heads it sheds and the red flare of its buffs.
#pragma once

struct OBJECT;

// Gives the monk wind, wolf-head and red-flare types their set-ups and per-tick steps.
void RegisterMonkWinds();
// A wolf head hurries its caster: the caster's animation steps on by the step this tick, on top of the
// step of its action. The caster's spare speed field is left alone (it is the flight speed of a death
// fall, and nothing animates a character by it).
void HurryCasterAnimation(OBJECT* caster, float step);
