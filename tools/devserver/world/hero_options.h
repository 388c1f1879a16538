// The dev server's saved options: the hot keys and option flags the client sends (C1 F3 30), kept per
// character and sent back at the world entry.
#pragma once
#include <cstddef>
#include <string>

class PacketReader;

constexpr size_t DEV_OPTIONS_BYTES = 30;

// [the 30-byte block]: stored for the hero in the world, replacing what it had; nothing is answered.
bool OnSaveOptions(int slot, PacketReader& fields);
// C1 F3 30 with the block stored for the hero, once its skill list is sent; nothing when none is stored.
void SendDevHeroOptions(int slot);
// The block stored for the character; false when none is.
bool LoadDevHeroOptions(const std::string& character, unsigned char (&block)[DEV_OPTIONS_BYTES]);
