// Receive handlers of the party messages.
#include "receive/party_handlers.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "characters/character_table.h"
#include "core/error_report.h"
#include "data/items/item_names.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "net/frame_reader.h"
#include "receive/handler_trace.h"
#include "receive/upcalls.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/social/party_info_window.h"
#include "ui/windows/social/party_list_window.h"
#include "ui/windows/social/party_msgbox_layouts.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

// Turns the party messages into changes of the shared party list, updates of the party windows and
// lines in the chat and system logs. A handler that reads fields takes the fixed ones first and
// lets Dropped stop it before anything is stored, so a short frame leaves the old state. Lists are
// then cut to what the frame and the target table can hold. The list, kick and HP handlers share
// g_PartyList and g_iPartyCount.
constexpr int kListEntrySize = 24;
constexpr int kSearchEntrySize = 48;
constexpr int kBuffEntrySize = 5;

bool Dropped(const PacketReader& r, const char* handler) {
    // One call after the last fixed field is enough, because an overrun in an earlier read is
    // still reported here.
    if (!r.Overrun()) return false;
    g_ErrorReport.Write("[%s] short frame dropped\r\n", handler);
    return true;
}

}  // namespace

void ReceivePartyRequest(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyRequest");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int key = r.WordBE();
    if (Dropped(r, "ReceivePartyRequest")) return;
    // The message box is opened without the key, so the key has to be stored before that.
    g_iPartyRequestKey = key;
    HelperAcceptPartyRequest(key);
    CLayoutHolder<CPartyMsgBoxLayout> holder;
    OpenMsgBox(&holder);
}

void ReceivePartyResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyResult");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    if (Dropped(r, "ReceivePartyResult")) return;
    static const int kTexts[] = {497, 498, 499, 500, 501, 502, 2990, 2997, 2998};
    // Results 0 to 8 have a text, so 7 shows text 2997; a result of 9 or more is ignored without a
    // line.
    if (result >= static_cast<int>(sizeof kTexts / sizeof kTexts[0])) return;
    GetNewUISystemLogWindow()->AddText(Text(kTexts[result]), 4);
}

void ReceivePartyList(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyList");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const size_t wanted = r.Byte();
    if (Dropped(r, "ReceivePartyList")) return;
    // One entry is 24 bytes: 10 of name, 4 single bytes, 2 skipped and two 4-byte values.
    const size_t count = r.ClampCount(wanted, kListEntrySize, MAX_PARTY_MEMBERS);
    for (size_t i = 0; i < count; ++i) {
        PARTY_MEMBER& m = g_PartyList[i];
        r.Text(m.name, sizeof m.name, 10);
        m.number = r.Byte();
        m.world = r.Byte();
        m.x = r.Byte();
        m.y = r.Byte();
        r.Skip(2);
        m.values[0] = r.Int();
        m.values[1] = r.Int();
    }
    // Entries past the new count keep their old data, so readers must go by g_iPartyCount. The
    // hpLevel field is not written here; it comes with ReceivePartyMemberHP.
    g_iPartyCount = static_cast<int32_t>(count);
}

void ReceivePartyKick(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyKick");
    // No field of the message is read: the whole party ends here, while the entries themselves
    // stay in g_PartyList.
    g_iPartyCount = 0;
    if (CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow()) log->AddText("", Text(502), 4);
    StopFollowing();
}

void ReceivePartyMemberHP(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyMemberHP");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const size_t wanted = r.Byte();
    if (Dropped(r, "ReceivePartyMemberHP")) return;
    const size_t count = r.ClampCount(wanted, 1, MAX_PARTY_MEMBERS);
    for (size_t i = 0; i < count; ++i) {
        // Only the low four bits count, and 10 is the highest level: 0x1F gives 15 and is stored
        // as 10. The bytes carry no name or number, so they belong to the members by their order
        // in g_PartyList.
        const uint8_t level = r.Byte() & 0x0F;
        g_PartyList[i].hpLevel = level > 10 ? 10 : level;
    }
}

void ReceivePartyItemInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyItemInfo");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int key = r.WordBE();
    r.Skip(3);
    const uint32_t value = r.Dword();
    const int level = r.Byte();
    if (Dropped(r, "ReceivePartyItemInfo")) return;
    const CHARACTER& member = g_Characters[FindCharacterByKey(key)];  // the spare one when nobody has the key
    // The hero's own items give no line, and neither does a record without a name.
    if (&member == g_pHero || member.Name[0] == 0) return;
    std::string text;
    // The flags sit above the 13-bit item type. For example 0x12005 is item type 5 with text 620
    // in front and text 176 behind. When 0x10000 and 0x20000 are both set, only text 620 is used.
    if (value & 0x10000)
        text = std::string(Text(620)) + " ";
    else if (value & 0x20000)
        text = std::string(Text(1089)) + " ";
    char name[100] = {};
    GetItemName(static_cast<int>(value & 0x1FFF), level, name, sizeof name);
    text += name;
    if (value & 0x2000) text += Text(176);
    if (value & 0x8000) text += Text(177);
    if (value & 0x4000) text += Text(178);
    char line[300];
    std::snprintf(line, sizeof line, "%s : %s %s", member.Name, text.c_str(), Text(918));
    GetNewUISystemLogWindow()->AddText(line, 3);
}

void ReceivePartyBuffList(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyBuffList");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    PartyMemberBuffs buffs = {};
    r.Text(buffs.name, sizeof buffs.name, sizeof buffs.name);
    const size_t wanted = r.Byte();
    if (Dropped(r, "ReceivePartyBuffList")) return;
    const size_t count = r.ClampCount(wanted, kBuffEntrySize, PARTY_MEMBER_BUFFS);
    buffs.count = static_cast<int32_t>(count);
    // An entry is one buff byte and a 4-byte value; the slots after count stay zero from the
    // initialiser.
    for (size_t i = 0; i < count; ++i) {
        buffs.entries[i].buff = r.Byte();
        buffs.entries[i].value = r.Int();
    }
    if (CNewUIPartyListWindow* window = GetNewUIPartyListWindow()) window->SetMemberBuffs(buffs);
}

void ReceivePartySearchList(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartySearchList");
    PacketReader r = FrameReader(packet);
    r.Seek(8);
    const size_t wanted = r.Dword();
    if (Dropped(r, "ReceivePartySearchList")) return;
    CNewUIPartyInfoWindow* window = CNewUISystem::GetInstance()->GetNewUIPartyInfoWindow();
    if (!window) return;
    // The count is a full 32-bit number from the wire, so it is cut before the loop lets the
    // vector grow.
    const size_t count = r.ClampCount(wanted, kSearchEntrySize, PARTY_SEARCH_LIST_MAX);
    std::vector<PartySearchEntry> list;
    for (size_t i = 0; i < count; ++i) {
        PartySearchEntry e = {};
        // The id is the position in this answer and is not read from the frame.
        e.id = static_cast<int32_t>(i);
        r.Text(e.leaderName, sizeof e.leaderName, sizeof e.leaderName);
        r.Skip(1);
        e.world = r.Int();
        e.x = r.Int();
        e.y = r.Int();
        e.levelRange = r.Int();
        e.level = r.Int();
        r.Bytes(e.classes, sizeof e.classes);
        r.Bytes(e.reserved, sizeof e.reserved);
        e.hasPassword = r.Byte();
        e.memberCount = r.Int();
        list.push_back(e);
    }
    // A count of zero still reaches the window, as an empty list.
    window->SetPartySearchList(list);
}
