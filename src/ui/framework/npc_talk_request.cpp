// The talk request to an NPC.
#include "ui/framework/npc_talk_request.h"

#include "net/packet_builder.h"

void SendRequestTalk(uint16_t npcKey) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x30);
    e.AddWordBE(npcKey);
    e.Send(true, false);
}
