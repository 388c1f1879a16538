// Short effects that sit on a character: lightning flashes on bones, mesh glints, bone sparks, the
// arrow quiver's glow, the flaring shield and the ring of arrows that follows a character.
#pragma once

// Gives the flash, glint, spark, quiver, shield and arrow ring types their set-ups and per-tick steps.
void RegisterCharacterFlashes();
