// Fireworks: the launcher and its rockets, the firecracker burst, its small crackers and the crackling spray.
#pragma once

// Gives the types 32211, 32212 and 32404-32406 their set-ups and per-tick steps.
void RegisterFireworkEffects();
