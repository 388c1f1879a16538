// Receive handlers of the guild, war and alliance messages.
#include "receive/guild_handlers.h"

#include "characters/character_table.h"
#include "data/object_records.h"
#include "data/upcalls.h"
#include "net/frame_reader.h"
#include "receive/handler_trace.h"
#include "ui/windows/guild_info_window.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveGuildApply(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildApply");
}

void ReceiveGuildResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildResult");
}

void ReceiveGuildMemberList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildMemberList");
}

void ReceiveGuildMasterResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildMasterResult");
}

void ReceiveCreateGuildMaster(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateGuildMaster");
}

void ReceiveCreateGuildMasterEnd(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateGuildMasterEnd");
}

void ReceiveCreateGuildResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateGuildResult");
}

void ReceiveDeleteGuildViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteGuildViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int key = r.WordBE() & 0x7FFF;
    if (r.Overrun()) return;
    CHARACTER& c = g_Characters[FindCharacterByKey(key)];
    c.GuildStatus = 255;
    c.GuildKind = 0;
    c.GuildRelationship = 0;
    c.GuildWarState = 0;
    c.GuildIndex = -1;
    g_GuildMemberCount = -1;
    HideWindow(6);
}

void ReceiveDeclareWarResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeclareWarResult");
}

void ReceiveDeclareWarRequest(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeclareWarRequest");
}

void ReceiveGuildBeginWar(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildBeginWar");
}

void ReceiveGuildEndWar(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildEndWar");
}

void ReceiveGuildWarScore(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildWarScore");
}

void ReceiveGuildIDViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildIDViewport");
}

void ReceiveGuildMark(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildMark");
}

void ReceiveUnionViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveUnionViewport");
}

void ReceiveGuildNpcPosition(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildNpcPosition");
}

void ReceiveGuildPosition(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildPosition");
}

void ReceiveGuildAssign(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildAssign");
}

void ReceiveGuildRelationShip(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildRelationShip");
}

void ReceiveGuildRelationShipResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildRelationShipResult");
}

void ReceiveUnionList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveUnionList");
}

void ReceiveGuildAllianceInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildAllianceInfo");
}
