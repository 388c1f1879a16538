// Effects that decorate a character while a buff, skill or state lasts: orbiting skulls, spark balls on
// a bone, water rings, the caster's halo, fire pieces, pin lights, renewing glows and the helper's rings.
#pragma once

// Gives the skull, spark ball, ring, halo, fire piece, pin light, glow and range ring types their bodies.
void RegisterFollowAuras();
