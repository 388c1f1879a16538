// The bound of the dev server's game connection slots, shared by the world and the spawns kept per slot.
#pragma once

// A game connection's slot is below this; each server takes at most this many connections.
constexpr int DEV_MAX_SLOTS = 500;
