// The world behaviours' answers to the world passes: the cut-scene director's state and its camera tour.
#pragma once

// Puts the director's early-state question, which the character code still asks through the world
// hook table, into it; start-up calls it once.
void RegisterWorldBehaviours();
