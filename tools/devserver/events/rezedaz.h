// The dev server's Rezedaz boss event in the hatchery of world 58: the hatchery trembles, quakes, then
// Vavozuv wakes and is fought, his rage growing with each blow, until he falls or the operator stops it.
#pragma once
#include <cstdint>
#include <string>

class PacketReader;

constexpr int DEV_REZEDAZ_WORLD = 58;
constexpr int DEV_REZEDAZ_BOSS = 459;
// The steps' lengths: the trembling, then the quake, before the boss wakes.
constexpr uint32_t DEV_REZEDAZ_TREMBLE_MS = 3000, DEV_REZEDAZ_QUAKE_MS = 3000;
constexpr int DEV_REZEDAZ_MOST_RAGE = 8;

// Back to peace, nobody told.
void ResetDevRezedaz();
void TickDevRezedaz(uint32_t nowMs);
// The operator's "rezedaz start" (the trembling now) or "rezedaz stop" (the boss gone now); false for
// another word.
bool RunDevRezedazCommand(const std::string& words);
// The player of the slot struck a monster of the type in the world; killed, when it fell.
void CountDevRezedazBlow(int slot, int world, int type, bool killed);
// The boss event's step as the client numbers it: 0 peace, 1 trembling, 2 quake, 4 fight, 10 over.
int DevRezedazState();
