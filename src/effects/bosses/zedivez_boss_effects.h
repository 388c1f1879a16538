// The Zedivez bosses' arena effects: the spinning storm, the summoning glow, the whirlwind around the hero,
// the swelling aura, the slanting blue-burning stones with their pieces, and the trail of glowing hands.
#pragma once

// Gives those boss effect types their set-ups and per-tick steps.
void RegisterZedivezBossEffects();
