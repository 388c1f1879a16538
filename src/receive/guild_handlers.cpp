// Receive handlers of the guild, war and alliance messages.
#include "receive/guild_handlers.h"

#include <cstring>
#include <string>

#include "characters/character_actions.h"
#include "core/error_report.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "receive/hero_handlers.h"
#include "receive/upcalls.h"
#include "ui/framework/new_ui_system.h"
#include "data/guild_mark_cache.h"
#include "net/packet_builder.h"
#include "receive/guild_war_marks.h"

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

namespace {

constexpr int kScoreWindow = 46;

// The hero cheers or mourns: the animation locally, the action to the server.
void HeroWarGesture(int animation, int action) {
    if (!g_pHero) return;
    SendHeroAction(g_pHero, &g_pHero->Object, animation, action);
    SendActionRequest(g_pHero->Object.Angle[2], static_cast<uint8_t>(action));
}

void UpdateAllGuildWarMarks() {
    for (int i = 0; i < MAX_CHARACTERS; ++i) UpdateCharacterGuildWarMark(&g_Characters[i]);
}

}  // namespace

void ReceiveGuildBeginWar(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildBeginWar");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    char name[9];
    r.Text(name, sizeof(name), 8);
    const bool soccer = r.Byte() != 0;
    const uint8_t side = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveGuildBeginWar] short frame dropped\r\n");
        return;
    }
    g_bGuildWarActive = 1;
    std::memcpy(g_GuildWarEnemyName, name, sizeof(g_GuildWarEnemyName));
    if (soccer) g_bGuildWarSoccer = 1;
    SetGuildWarAttackRules(true, g_bGuildWarSoccer != 0);
    const std::string notice = FormatTextName(g_TextTable.GetText(soccer ? 533 : 526), name);
    AddNoticeLine(notice.c_str(), 1);
    g_byGuildWarSide = side;
    const int enemy = FindGuildMarkByName(name);
    if (enemy >= 0) g_iGuildWarEnemyIndex = enemy;
    if (g_iGuildWarEnemyIndex >= 0) UpdateAllGuildWarMarks();
    HeroWarGesture(228, 148);
    if (CNewUISystem* ui = CNewUISystem::GetInstance()) ui->Show(kScoreWindow);
}

void ReceiveGuildEndWar(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildEndWar");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveGuildEndWar] short frame dropped\r\n");
        return;
    }
    // Results 1, 2 and 4 are the hero's side winning.
    static const int kTexts[7] = {527, 528, 529, 530, 531, 532, 480};
    const bool won = result == 1 || result == 2 || result == 4;
    g_iEventTimerSeconds = 0;
    AddNoticeLine(result >= 0 && result < 7 ? g_TextTable.GetText(kTexts[result]) : "", 1);
    SetGuildWarAttackRules(false, false);
    ClearGuildWarState();
    if (result != 6) HeroWarGesture(won ? 207 : 201, won ? 141 : 137);
    if (CNewUISystem* ui = CNewUISystem::GetInstance()) ui->Hide(kScoreWindow);
}

void ReceiveGuildWarScore(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildWarScore");
}

void ReceiveGuildIDViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildIDViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int declared = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveGuildIDViewport] short frame dropped\r\n");
        return;
    }
    constexpr size_t kEntrySize = 12;
    const size_t count = r.ClampCount(declared, kEntrySize, MAX_CHARACTERS);
    for (size_t e = 0; e < count; ++e) {
        const int32_t guild = r.Int();
        const uint8_t status = r.Byte(), kind = r.Byte(), relationship = r.Byte();
        const int key = r.WordBE() & 0x7FFF;
        r.Skip(3);
        CHARACTER* c = &g_Characters[FindCharacterByKey(key)];
        c->GuildStatus = status;
        c->GuildKind = kind;
        c->GuildRelationship = relationship;
        if (g_GuildCache.IsGuildMarkCached(guild)) {
            c->GuildIndex = static_cast<int16_t>(g_GuildCache.FindGuildMark(guild));
        } else {
            // Asked once: the slot taken now makes the next member of the guild find it cached.
            CStreamPacketEngine request;
            request.Init(0xC1, 0x66);
            request.AddByte(0).AddDword(static_cast<uint32_t>(guild));
            request.Send(false, false);
            c->GuildIndex = static_cast<int16_t>(g_GuildCache.AddGuildKey(guild));
        }
        UpdateCharacterGuildWarMark(c);
    }
}

void ReceiveGuildMark(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildMark");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int32_t guild = r.Int();
    r.Skip(1);
    char unionName[8], guildName[8];
    uint8_t mark[32];
    r.Bytes(unionName, sizeof(unionName));
    r.Bytes(guildName, sizeof(guildName));
    r.Bytes(mark, sizeof(mark));
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveGuildMark] short frame dropped\r\n");
        return;
    }
    g_GuildCache.SetGuildMark(guild, unionName, guildName, mark);
}

void ReceiveUnionViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveUnionViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int declared = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveUnionViewport] short frame dropped\r\n");
        return;
    }
    constexpr size_t kEntrySize = 20;
    const size_t count = r.ClampCount(declared, kEntrySize, MAX_CHARACTERS);
    for (size_t e = 0; e < count; ++e) {
        const uint8_t* entry = r.Current();
        r.Skip(kEntrySize);
        const int key = (entry[0] << 8) | entry[1];
        const int32_t guild = static_cast<int32_t>(entry[4] | (entry[5] << 8) | (entry[6] << 16) |
                                                   (static_cast<uint32_t>(entry[7]) << 24));
        const int slot = g_GuildCache.FindGuildMark(guild);
        if (slot >= 0) {
            std::memcpy(g_GuildMarks[slot].unionName, entry + 9, 8);
            g_GuildMarks[slot].unionName[8] = 0;
        }
        g_Characters[FindCharacterByKey(key)].GuildRelationship = entry[8];
    }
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
