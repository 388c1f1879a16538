// The dev server's jewel NPC and combining NPC: the talk answers that open their dialogues, the jewel
// bundling and splitting, and the combining window's opening and closing requests.
#pragma once
#include <cstdint>

class PacketReader;

constexpr int DEV_JEWEL_CUTTER = 236;  // the NPC type that bundles jewels and splits bundles
constexpr int DEV_MIX_MASTER = 238;    // the NPC type at which items are combined
constexpr int DEV_SEED_INVESTIGATOR = 545;  // the NPC type at which seed spheres are set into sockets
constexpr uint32_t DEV_JEWEL_PRICE_PER_JEWEL = 50000;  // a bundle of n costs n times this
constexpr uint32_t DEV_UNMIX_PRICE = 1000000;

// The talk function the client opens for the NPC type (3 the combining window, 9 the jewel menu, 24 the
// seed investigator's menu, 32 the coin keeper's menu, 37 the market crossing window); -1 for an NPC of
// another kind.
int DevJewelTalkFunction(int npcType);
// The player of the slot talks to an NPC whose combining grid is open to it.
bool DevAtCombiningNpc(int slot);
// The talk answer of that function for the player of the slot.
void TalkToDevJewelNpc(int slot, int function);
// The request handlers of the table (see requests.h).
bool OnJewelCombine(int slot, PacketReader& fields);
bool OnJewelUnmix(int slot, PacketReader& fields);
bool OnMixWindowOpen(int slot, PacketReader& fields);
bool OnMixExit(int slot, PacketReader& fields);
