// Effects bound to one or two characters: growing shield rings, sparks on bones, lightning and blood
// links from a caster to its target, fading ground marks and the hero's walk marker.
#pragma once

// Gives the ring, link, ground mark and walk marker types their set-ups and per-tick steps.
void RegisterShieldLinks();
