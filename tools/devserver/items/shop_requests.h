// The dev server's answers to talking with an NPC and to its shop: the talk answer with the stock list,
// buying, selling and repairing, each stored before its answer.
#pragma once

#include <cstdint>

class PacketReader;

// Tells the client of the slot its zen after a change the store committed (the answers carry none).
void SendDevZen(int slot, uint32_t zen);

// The type of the NPC the player of the slot talks to, while it sees it; -1 otherwise.
int DevTalkPartnerType(int slot);
// The player of the slot talks to no NPC any more (it left the world or its connection went).
void ForgetDevTalk(int slot);
// The request handlers of the table (see requests.h).
bool OnTalk(int slot, PacketReader& fields);
bool OnCloseTalk(int slot, PacketReader& fields);
bool OnBuy(int slot, PacketReader& fields);
bool OnSell(int slot, PacketReader& fields);
bool OnRepair(int slot, PacketReader& fields);
