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
#include "ui/login/ui_manager.h"
#include "data/guild_mark_cache.h"
#include "net/packet_builder.h"
#include "receive/guild_war_marks.h"

#include "characters/character_table.h"
#include "data/object_records.h"
#include "data/upcalls.h"
#include "data/world_number.h"
#include "items/guild_mark.h"
#include "net/frame_reader.h"
#include "receive/handler_trace.h"
#include "core/mouse_state.h"
#include "net/game_session.h"
#include "platform/timers.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/social/command_window.h"
#include "ui/windows/social/guild_info_window.h"
#include "ui/windows/social/guild_msgbox_layouts.h"
#include "ui/windows/siege/siege_warfare.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

// Guild, war and alliance messages are decoded here into shared state: the g_Guild globals, the
// guild fields of the character records, the slots of the guild mark cache and the windows that
// show them. The handlers that read fields check for a short frame before they change anything,
// and lists are cut to the entries the frame holds. ReceiveGuildIDViewport gives a character its
// mark slot and asks for a mark not yet cached, which ReceiveGuildMark stores when the answer
// comes. A war is set up by ReceiveGuildBeginWar and taken down through ClearGuildWarState, and
// the marks on characters follow from the war flag, the enemy name and the slots.
constexpr int kGuildWindow = 6;
constexpr int kGuildMakeWindow = 21;
// Name 10, number 1, connection 1 and status 1 byte. It has to equal what one turn of the member
// loop reads, since ClampCount divides the rest of the frame by it.
constexpr size_t kMemberEntrySize = 13;
// Number 1, packed mark 32 and name 8 bytes, as the loop of ReceiveUnionList reads them.
constexpr size_t kUnionEntrySize = 41;

// Asked once after a group of reads, because the reader remembers an overrun. True means the
// values just read must not be used and the handler has to return.
bool Dropped(const PacketReader& r, const char* handler) {
    if (!r.Overrun()) return false;
    g_ErrorReport.Write("[%s] short frame dropped\r\n", handler);
    return true;
}

// The result byte at offset 3; -1 for a frame too short to hold it.
int ResultByte(const uint8_t* packet, const char* handler) {
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    // A byte is 0 to 255, so -1 cannot be mistaken for a result; callers shut it out with a range
    // test or an early return.
    return Dropped(r, handler) ? -1 : result;
}

void ChatLine(const char* text) {
    if (CNewUIChatLogWindow* chat = CNewUISystem::GetInstance()->GetNewUIChatLogWindow()) chat->AddText("", text, 4);
}

void SystemLine(const char* text) { GetNewUISystemLogWindow()->AddText(text, 3); }

}  // namespace

// A handler whose message changes nothing leaves only its trace line; one that reports a result
// reports the message handled, so the pump logs no strange packet for it.

void ReceiveGuildApply(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildApply");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int key = r.WordBE();
    if (Dropped(r, "ReceiveGuildApply")) return;
    // The key is stored before the box opens, so that whatever the box runs finds the key of this
    // request and not of an earlier one.
    g_iGuildRequestKey = key;
    CLayoutHolder<VORN3B::CGuildRequestMsgBoxLayout> holder;
    OpenMsgBox(&holder);
}

void ReceiveGuildResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildResult");
    const int result = ResultByte(packet, "ReceiveGuildResult");
    // Results 0 to 7 follow one another in the text table: 0 gives text 503, 2 gives 505, 7 gives
    // 510. Values outside the cases here, -1 for a short frame among them, print nothing.
    if (result >= 0 && result <= 7) ChatLine(Text(503 + result));
    else if (result == 0xA1) ChatLine(Text(2992));
    else if (result == 0xA2 || result == 0xA3) ChatLine(Text(result == 0xA2 ? 2995 : 2996));
}

void ReceiveGuildMemberList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildMemberList");
    PacketReader r = FrameReader(packet);
    // The head runs to offset 23: count at 5, score at 8 to 11, guild name at 13 to 20. The
    // entries follow from 24, so the skips must stay in step with that layout.
    r.Seek(5);
    const int declared = r.Byte();
    r.Skip(2);
    const int32_t score = r.Int();
    r.Skip(1);
    char name[8];
    r.Bytes(name, sizeof name);
    r.Skip(3);
    // This check covers the head alone. The loop below needs none, as ClampCount leaves it only
    // whole entries: a frame of 63 bytes holds (63 - 24) / 13 = 3 members even if it declares 5.
    if (Dropped(r, "ReceiveGuildMemberList")) return;
    // Only the entries the frame holds and the table has room for are taken.
    const size_t count = r.ClampCount(static_cast<size_t>(declared), kMemberEntrySize, MAX_GUILD_MEMBERS);
    g_GuildMemberCount = static_cast<int32_t>(count);
    g_GuildScore = score < 0 ? 0 : score;
    CNewUIGuildInfoWindow* window = GetNewUIGuildInfoWindow();
    // Both lists are emptied first because members are added one by one; without this a second
    // list would be appended to the first. The union list is filled separately by
    // ReceiveUnionList.
    window->ClearGuildMemberList();
    window->ClearUnionGuildList();
    window->SetGuildName(name);
    for (size_t i = 0; i < count; ++i) {
        GuildMemberInfo& m = g_GuildMembers[i];
        r.Text(m.Name, sizeof m.Name, 10);
        m.Number = r.Byte();
        const uint8_t connection = r.Byte();
        // Bit 7 tells whether the low seven bits hold a server: 0x83 gives server 3, while 0x03
        // gives 0xFF, a number seven bits can never produce.
        m.Server = connection & 0x80 ? connection & 0x7F : 0xFF;
        m.Status = r.Byte();
        window->AddGuildMember(m);
    }
}

void ReceiveGuildMasterResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildMasterResult");
    const int result = ResultByte(packet, "ReceiveGuildMasterResult");
    // Results 0 to 4 map to texts 511 to 515; result 5 has its text elsewhere in the table.
    if (result >= 0 && result <= 4) ChatLine(Text(511 + result));
    else if (result == 5) ChatLine(Text(568));
    // Results 1 and 4 both end the hero's membership on the client, but only 4 also wipes the
    // guild's slot in the mark cache.
    if (result == 1 || result == 4) {
        if (g_pHero) {
            const int slot = g_pHero->GuildIndex;
            // GuildIndex is -1 for a character without a guild, so the range is tested before it
            // indexes g_GuildMarks.
            if (result == 4 && slot >= 0 && slot < MAX_GUILD_MARKS) {
                // With the key at -1 and both names empty, the slot no longer stands for the old
                // guild when the cache is searched by key or by name.
                g_GuildMarks[slot].key = -1;
                g_GuildMarks[slot].unionName[0] = 0;
                g_GuildMarks[slot].guildName[0] = 0;
                g_pHero->GuildIndex = -1;
            }
            g_pHero->GuildStatus = 0xFF;
            g_pHero->GuildRelationship = 0;
        }
        g_bGuildWarActive = 0;
        g_GuildMemberCount = -1;
        HideWindow(kGuildWindow);
    } else if (result == 5) {
        // 0x52 is the code of the member list, so the answer to this request arrives in
        // ReceiveGuildMemberList.
        SendByteRequest(0x52, {});
    }
}

void ReceiveCreateGuildMaster(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateGuildMaster");
    // The window opened here is closed again by ReceiveCreateGuildResult, and only on result 1;
    // after a refusal it stays open.
    if (CNewUISystem* ui = CNewUISystem::GetInstance()) ui->Show(kGuildMakeWindow);
}

void ReceiveCreateGuildMasterEnd(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateGuildMasterEnd");
}

void ReceiveCreateGuildResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateGuildResult");
    const int result = ResultByte(packet, "ReceiveCreateGuildResult");
    if (result == 1) {
        ClearGuildNameInputLine();
        // The classic input state lets the keyboard go back to the game: the text-field flag and the
        // guild-creation dialogue's hold are both cleared.
        g_bOldWinTextInput = false;
        EndGuildMakeDialog();
        HideWindow(kGuildMakeWindow);
        g_iHeroClickRepeat = 0;
        g_iHeroClickDelay = 6;
        return;
    }
    // Entry 1 is only a filler, as result 1 has already returned above. Result 0 gives text 516,
    // result 2 gives 517 and result 6 gives 942.
    static const int kTexts[7] = {516, 0, 517, 518, 940, 941, 942};
    if (result >= 0 && result < 7) ChatLine(Text(kTexts[result]));
}

void ReceiveDeleteGuildViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteGuildViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    // Bit 15 is not part of the key and is masked off: 0x8123 finds the character with key 0x0123.
    const int key = r.WordBE() & 0x7FFF;
    if (r.Overrun()) return;
    CHARACTER& c = g_Characters[FindCharacterByKey(key)];
    // The record is put back to no guild: status 255 and slot -1. War state 0 is also what
    // UpdateCharacterGuildWarMark would work out for slot -1, so a later update does not undo it.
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
    const int result = ResultByte(packet, "ReceiveDeclareWarResult");
    // A short frame must leave here: -1 differs from 1 and would otherwise clear the war state
    // below.
    if (result < 0) return;
    if (result <= 6) ChatLine(Text(519 + result));
    // Only result 1 keeps the enemy name and the other war values. The flag is tested so that a
    // refused declaration does not wipe the state of a war already running.
    if (result != 1 && !g_bGuildWarActive) ClearGuildWarState();
}

void ReceiveDeclareWarRequest(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeclareWarRequest");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    char name[9];
    r.Text(name, sizeof name, 8);
    const bool soccer = r.Byte() == 1;
    if (Dropped(r, "ReceiveDeclareWarRequest")) return;
    // The name goes through a local, so a short frame leaves the stored enemy alone. The copy
    // takes the size of the global, which therefore must not exceed the nine bytes of the local.
    std::memcpy(g_GuildWarEnemyName, name, sizeof g_GuildWarEnemyName);
    if (soccer) {
        CLayoutHolder<VORN3B::CBattleSoccerMsgBoxLayout> holder;
        OpenMsgBox(&holder);
    } else {
        CLayoutHolder<VORN3B::CGuildWarMsgBoxLayout> holder;
        OpenMsgBox(&holder);
    }
}

namespace {

// The same window number as kBattleSoccerWindow in hero_handlers.cpp: guild wars and battle soccer
// share one score window, so the two constants must change together.
constexpr int kScoreWindow = 46;

// The hero cheers or mourns: the animation locally, the action to the server.
void HeroWarGesture(int animation, int action) {
    // Without a hero neither half runs, so the server is not told of an action the client did not
    // show.
    if (!g_pHero) return;
    SendHeroAction(g_pHero, &g_pHero->Object, animation, action);
    SendActionRequest(g_pHero->Object.Angle[2], static_cast<uint8_t>(action));
}

void UpdateAllGuildWarMarks() {
    // The whole table is walked, free records included; UpdateCharacterGuildWarMark skips those
    // that are not live.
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
    // The flag and the enemy name have to be set before the marks are updated below.
    // UpdateCharacterGuildWarMark stops short of mark 2 while the flag is 0, and it searches by
    // that name while the slot is unknown.
    g_bGuildWarActive = 1;
    std::memcpy(g_GuildWarEnemyName, name, sizeof(g_GuildWarEnemyName));
    // Only ever set here; ClearGuildWarState is what turns it off again.
    if (soccer) g_bGuildWarSoccer = 1;
    const std::string notice = FormatTextName(g_TextTable.GetText(soccer ? 533 : 526), name);
    AddNoticeLine(notice.c_str(), 1);
    g_byGuildWarSide = side;
    const int enemy = FindGuildMarkByName(name);
    // A miss keeps the old value. While that is -1 no marks are updated here;
    // UpdateCharacterGuildWarMark repeats the search by name each time a guild answer updates a
    // live character.
    if (enemy >= 0) g_iGuildWarEnemyIndex = enemy;
    if (g_iGuildWarEnemyIndex >= 0) UpdateAllGuildWarMarks();
    // The hero's side is ringed as the war begins.
    RequestGuildWarRings(1);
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
    // These are the seconds ReceiveValueF322 stores, so the end of a war also ends a countdown
    // still running there.
    g_iEventTimerSeconds = 0;
    AddNoticeLine(result >= 0 && result < 7 ? g_TextTable.GetText(kTexts[result]) : "", 1);
    ClearGuildWarState();
    // Result 4 plays the winner's pair 207 and 141, result 3 the loser's pair 201 and 137, and
    // result 6 neither.
    if (result != 6) HeroWarGesture(won ? 207 : 201, won ? 141 : 137);
    if (CNewUISystem* ui = CNewUISystem::GetInstance()) ui->Hide(kScoreWindow);
}

void ReceiveGuildWarScore(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildWarScore");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int own = r.Byte(), enemy = r.Byte();
    if (Dropped(r, "ReceiveGuildWarScore")) return;
    // A score alone is enough to mark the war as running, for instance after ReceiveCharacterList
    // has cleared the flag.
    g_bGuildWarActive = 1;
    // Index 0 is the hero's side and 1 the enemy. ReceiveBattleSoccerScore writes its two scores
    // into the same array.
    g_iGuildWarScore[0] = own;
    g_iGuildWarScore[1] = enemy;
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
    // Guild 4, status, kind and relationship 1 each, key 2 and 3 bytes passed over. The loop must
    // consume exactly these 12, or each later entry would be read out of place.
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
            // The slot is reserved under the guild's number before its mark is known;
            // ReceiveGuildMark later fills in names and picture under the same number.
            c->GuildIndex = static_cast<int16_t>(g_GuildCache.AddGuildKey(guild));
        }
        // Has to follow both branches above, since the mark is found by comparing the character's
        // new GuildIndex with the hero's and the enemy's.
        UpdateCharacterGuildWarMark(c);
        // In the siege world the hero's guild picks his battle frame, once: a fighter's frame keeps its
        // orders, members and chosen skill through every later answer.
        if (c == g_pHero && CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive))
            if (CNewUISiegeWarfare* siege = GetNewUISiegeWarfare();
                siege && (siege->GetPanelKind() == CNewUISiegeWarfare::PANEL_NONE ||
                          siege->GetPanelKind() == CNewUISiegeWarfare::PANEL_OBSERVER)) {
                siege->ResetState();
                // The hero's guild is handed over after the reset and before InitState, which thus
                // starts from the new guild data.
                siege->SetHeroGuildInfo(g_pHero);
                siege->InitState();
            }
    }
}

void ReceiveGuildMark(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildMark");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int32_t guild = r.Int();
    r.Skip(1);
    // Both names are plain eight-byte fields: a name of full length fills its buffer and leaves no
    // closing zero.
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
        // The pointer is taken before the skip, so it still marks the start of the entry: key at
        // 0, guild at 4, relationship at 8 and union name at 9.
        const uint8_t* entry = r.Current();
        r.Skip(kEntrySize);
        const int key = (entry[0] << 8) | entry[1];
        // The guild number is little-endian, unlike the key: bytes 10 27 00 00 make 0x2710, or
        // 10000. The top byte is shifted as unsigned, so a value of 0x80 or more does not shift
        // into the sign of an int.
        const int32_t guild = static_cast<int32_t>(entry[4] | (entry[5] << 8) | (entry[6] << 16) |
                                                   (static_cast<uint32_t>(entry[7]) << 24));
        const int slot = g_GuildCache.FindGuildMark(guild);
        // For a guild not in the cache the union name is dropped, while the character's
        // relationship below is still stored.
        if (slot >= 0) {
            std::memcpy(g_GuildMarks[slot].unionName, entry + 9, 8);
            // The eight bytes copied need not hold a zero, so the name is closed here; unionName
            // needs room for nine.
            g_GuildMarks[slot].unionName[8] = 0;
        }
        g_Characters[FindCharacterByKey(key)].GuildRelationship = entry[8];
    }
}

// The commander's map: B6 lays the guild's NPCs anew, each BB adds member positions to them.
void ReceiveGuildNpcPosition(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildNpcPosition");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint32_t declared = r.Dword();
    if (Dropped(r, "ReceiveGuildNpcPosition")) return;
    CNewUISiegeWarfare* siege = GetNewUISiegeWarfare();
    // The markers belong to the commander's frame; with any other frame the message is dropped
    // whole.
    if (!siege || siege->GetPanelKind() != CNewUISiegeWarfare::PANEL_COMMANDER) return;
    constexpr size_t kEntrySize = 2;
    // The count is a full 32-bit number from the server, so it is cut both to the pairs in the
    // frame and to MEMBERS_RESERVED.
    const size_t count = r.ClampCount(declared, kEntrySize, VORN3B::CNewUISiegeWarCommander::MEMBERS_RESERVED);
    siege->ClearMarkers();
    for (size_t e = 0; e < count; ++e) {
        const int x = r.Byte(), y = r.Byte();
        siege->AddMarker(0, x, y);
    }
}

void ReceiveGuildPosition(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildPosition");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int declared = r.Byte();
    if (Dropped(r, "ReceiveGuildPosition")) return;
    CNewUISiegeWarfare* siege = GetNewUISiegeWarfare();
    if (!siege || siege->GetPanelKind() != CNewUISiegeWarfare::PANEL_COMMANDER) return;
    constexpr size_t kEntrySize = 3;
    const size_t count = r.ClampCount(static_cast<size_t>(declared), kEntrySize,
                                      VORN3B::CNewUISiegeWarCommander::MEMBERS_RESERVED);
    for (size_t e = 0; e < count; ++e) {
        const int kind = r.Byte(), x = r.Byte(), y = r.Byte();
        // Kind 0 is taken by the NPC markers of ReceiveGuildNpcPosition, so the members' kinds
        // move up by one: a kind byte of 0 is added as 1.
        siege->AddMarker(kind + 1, x, y);
    }
}

void ReceiveGuildAssign(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildAssign");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int kind = r.Byte(), result = r.Byte();
    if (Dropped(r, "ReceiveGuildAssign")) return;
    const char* text = "Invalid GuildAssign";
    // Kinds 1 to 3 give texts 1374 to 1376. Result 1 with another kind keeps the default text,
    // which is then shown as it stands.
    if (result == 1 && kind >= 1 && kind <= 3) text = Text(1373 + kind);
    else if (result == 0x10) text = Text(522);
    else if (result == 0x11) text = Text(1386);
    else if (result == 0x12 || result == 0x13) text = Text(result == 0x12 ? 1326 : 1327);
    SystemLine(text);
}

void ReceiveGuildRelationShip(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildRelationShip");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    uint8_t request[4];
    r.Bytes(request, sizeof request);
    if (Dropped(r, "ReceiveGuildRelationShip")) return;
    // The four bytes are passed on in frame order without being judged here; what each request
    // leads to is decided in the window.
    GetNewUIGuildInfoWindow()->OnRelationshipRequest(request[0], request[1], request[2], request[3]);
}

namespace {

const char* RelationshipResultText(int type, int kind, int result) {
    static const char* const kInvalid = "Invalid GuildRelationShipResult";
    if (result == 1) {
        // For type 1 only kinds 1, 2 and 16 have a text. For each other type kind 1 gives 1383 and
        // all other kinds give 1384.
        if (type == 1) return kind == 1 ? Text(1381) : kind == 2 ? Text(1382) : kind == 16 ? Text(1635) : kInvalid;
        return Text(kind == 1 ? 1383 : 1384);
    }
    // Six results in a row share a run of texts: 0x15 gives 1250, 0x17 gives 1252 and 0x1A gives
    // 1255.
    if (result >= 0x15 && result <= 0x1A) return Text(1250 + result - 0x15);
    switch (result) {
    case 0: return Text(1328);
    case 0x10: return Text(1637);
    case 0x11: return Text(1386);
    case 0x1B: return Text(1333);
    case 0x1C: return Text(1329);
    case 0x1D: return Text(1331);
    case 0x1E: return Text(1287);
    case 0x20: return Text(1268);
    case 0xA1: return Text(2991);
    case 0xA2: return Text(2992);
    case 0xA3: return Text(2993);
    default: return kInvalid;
    }
}

}  // namespace

void ReceiveGuildRelationShipResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildRelationShipResult");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int type = r.Byte(), kind = r.Byte(), result = r.Byte();
    const int key = r.WordBE();
    if (Dropped(r, "ReceiveGuildRelationShipResult")) return;
    SystemLine(RelationshipResultText(type, kind, result));
    if (key == g_HeroKey && result == 1 && type == 1 && kind == 2 && g_pHero) {
        const int slot = g_pHero->GuildIndex;
        // Emptying the union name in the slot clears it for every character whose GuildIndex
        // points there, not just for the hero.
        if (slot >= 0 && slot < MAX_GUILD_MARKS) g_GuildMarks[slot].unionName[0] = 0;
    }
}

void ReceiveUnionList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveUnionList");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int declared = r.Byte(), result = r.Byte();
    r.Skip(2);
    if (Dropped(r, "ReceiveUnionList")) return;
    CNewUIGuildInfoWindow* window = GetNewUIGuildInfoWindow();
    // Done before the result is looked at, so a refused request leaves an empty list instead of an
    // outdated one.
    window->ClearUnionGuildList();
    if (result != 1) return;
    // 255 is the most a one-byte count can declare, so the bytes left in the frame are the real
    // limit.
    const size_t count = r.ClampCount(static_cast<size_t>(declared), kUnionEntrySize, 255);
    for (size_t i = 0; i < count; ++i) {
        const int number = r.Byte();
        uint8_t packed[32], cells[64];
        r.Bytes(packed, sizeof packed);
        char name[9];
        r.Text(name, sizeof name, 8);
        // Each packed byte carries two cells, which is how 32 bytes become the 64 the window
        // takes.
        UnpackGuildMark(packed, cells);
        window->AddUnionGuild(cells, name, number);
    }
}

void ReceiveGuildAllianceInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildAllianceInfo");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    if (Dropped(r, "ReceiveGuildAllianceInfo")) return;
    CNewUIGuildInfoWindow* window = GetNewUIGuildInfoWindow();
    if (result == 1) {
        // The server has not yet settled the union when it answers; the list is asked a moment later,
        // from a timer so that the game thread does not wait for it.
        if (window->GetUnionGuildCount() > 2) platform::SetTimer(UNION_LIST_TIMER_ID, UNION_LIST_TIMER_MS);
        window->ClearUnionGuildList();
    } else if (result == 0) {
        SystemLine(Text(1328));
    }
}

void OnUnionListTimer() {
    platform::KillTimer(UNION_LIST_TIMER_ID);
    // 0xE9 is the code of the union list, so ReceiveUnionList refills what
    // ReceiveGuildAllianceInfo emptied.
    SendByteRequest(0xE9, {});
}
