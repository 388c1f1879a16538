// The world behaviours' answers to the world passes: the registry's dispatch and the director's state.
#pragma once

// Puts them into the world hook table; start-up calls it once.
void RegisterWorldBehaviours();
