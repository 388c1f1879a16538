// Auras and glints on characters: the class change's pillar, rings and cylinder, the power-up aura and
// its bone glows, the repeating buff glow, sparkles on worn parts and a monster's spark source.
#pragma once

// Gives the aura and glint types their set-ups and per-tick steps.
void RegisterCharacterAuras();
