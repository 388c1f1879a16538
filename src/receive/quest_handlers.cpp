// Receive handlers of the quest messages.
#include "receive/quest_handlers.h"

#include <vector>

#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/passes/equipment_parts.h"
#include "core/debug_console.h"
#include "data/class_change_quests.h"
#include "data/class_rules.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/quest_manager.h"
#include "data/text_table.h"
#include "effects/effect_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "net/frame_reader.h"
#include "net/packet_builder.h"
#include "receive/handler_trace.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/npcs/my_quest_info_window.h"
#include "ui/windows/npcs/npc_dialogue.h"
#include "ui/windows/npcs/quest_progress.h"

namespace {

// Feeds the quest messages into the class-change quests in g_csQuest, the quest lists in
// g_QuestMng and the quest windows. Data arrives as a raw frame; it is either read field by field,
// with counted lists cut to what the frame holds, or handed on as a block. ReceiveNpcQuestState
// opens the NPC dialogue, and ReceiveQuestDialog fills it only while it is visible.
// ReceiveQuestReward2 stands apart: it changes a character in the world and plays effects on it.
CNewUINPCDialogue* NpcDialogue() {
    return dynamic_cast<CNewUINPCDialogue*>(CNewUISystem::GetInstance()->GetNewUIWindow(INTERFACE_NPC_DIALOGUE));
}

CNewUIMyQuestInfoWindow* QuestInfoWindow() {
    return dynamic_cast<CNewUIMyQuestInfoWindow*>(CNewUISystem::GetInstance()->GetNewUIWindow(INTERFACE_MY_QUEST_INFO));
}

void QuestChatLine(int text) {
    // The line has an empty sender name and is dropped when there is no chat window.
    if (CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow())
        log->AddText("", g_TextTable.GetText(text), 4, 0);
}

// The class-change burst over a character: ribbons round it (and from above it when raised), then the glow.
void RewardBurst(OBJECT& o, bool raised) {
    constexpr int kRibbon = 32131, kRepeats = 15;
    float above[3] = {o.Position[0], o.Position[1], o.Position[2] + 200.0f};
    // Each round adds one ribbon, or two when raised, so a raised burst spawns 30 ribbons and a
    // plain one 15.
    for (int i = 0; i < kRepeats; ++i) {
        SpawnRibbon(kRibbon, o.Position, o.Position, o.Angle, 0, &o, 40.0f, 2, 0, 0, -1, nullptr, -1);
        if (raised) SpawnRibbon(kRibbon, above, above, o.Angle, 10, &o, 40.0f, 2, 0, 0, -1, nullptr, -1);
    }
    SpawnEffect(EFFECT_MAGIC_GROUND2, o.Position, o.Angle, o.Light, 0, &o, -1, 0, 0, 0, 0.0f, -1);
}

// The reward's new class when its grade is the one asked for; -1 otherwise.
int RewardClass(uint8_t value, int grade) {
    const uint8_t cls = CCharacterManager::ClassFromServerByte(value);
    return CCharacterManager::GetClassGrade(cls) == grade ? cls : -1;
}

void SetRewardClass(CHARACTER& c, int cls) {
    c.Class = static_cast<uint8_t>(cls);
    // The hero's class is held twice, in the character record and in the attributes, and both must
    // change together.
    if (&c == g_pHero && g_HeroAttributes) g_HeroAttributes->classCode = static_cast<uint8_t>(cls);
}

}  // namespace

// One quest's new state byte, then the NPC quest window over a cleared screen.
static void ShowQuestStateResult(int quest, uint8_t stateByte) {
    g_csQuest.SetQuestState(quest, stateByte);
    // HideAll has to come first, as it would otherwise hide the quest window again.
    CNewUISystem::GetInstance()->HideAll();
    CNewUISystem::GetInstance()->Show(INTERFACE_NPC_QUEST);
}

void ReceiveQuestStateList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestStateList");
    const int size = FrameSize(packet);
    // Byte 3 is the count, and with a size below 4 the subtraction in the call would turn negative
    // and become a huge size_t.
    if (size < 4) return;
    // Only the state bytes the frame holds are taken, whatever count it names.
    g_csQuest.SetQuestStates(packet + 4, static_cast<size_t>(size - 4), packet[3], g_pHero ? g_pHero->Class : 0);
}

void ReceiveQuestStateResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestStateResult");
    if (FrameSize(packet) < 5) return;
    ShowQuestStateResult(packet[3], packet[4]);
}

void ReceiveQuestState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestState");
    // Byte 4 holds the answer here, which puts the state at byte 5, one further than in
    // ReceiveQuestStateResult.
    if (FrameSize(packet) < 6 || packet[4] != 0) return;  // only an accepted request changes the state
    ShowQuestStateResult(packet[3], packet[5]);
}

void ReceiveQuestReward2(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestReward2");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    // The top bit is not part of the key: 0x8123 looks up 0x0123.
    const int key = r.WordBE() & 0x7FFF;
    const int kind = r.Byte();
    const uint8_t value = r.Byte();
    if (r.Overrun()) return;
    // A key of no character in view finds none (not the spare record).
    CHARACTER* found = GetCharacterByIndex(FindCharacterByKey(key));
    if (!found) return;
    CHARACTER& c = *found;
    OBJECT& o = c.Object;
    const bool hero = &c == g_pHero;
    switch (kind) {
    case 200:
        // The value is added to the points, not set as the new total, so each such message counts.
        // For another character only the burst is shown.
        if (hero && g_HeroAttributes) g_HeroAttributes->levelUpPoints += value;
        RewardBurst(o, false);
        break;
    case 201: case 204: {
        // Kind 201 accepts a class of grade 2 and kind 204 one of grade 3.
        const int cls = RewardClass(value, kind == 201 ? 2 : 3);
        // A class of another grade ends the message here, before the class, the effects or the
        // sound.
        if (cls < 0) return;
        SetRewardClass(c, cls);
        if (kind == 201) {
            RewardBurst(o, true);
        } else {
            for (int type : {423, 424, 425}) SpawnEffect(type, o.Position, o.Angle, o.Light, 0, &o);
            SpawnEffect(EFFECT_ARROW_TAIL, o.Position, o.Angle, o.Light, 1, &o);
        }
        // The class is already set at this point, so the body parts are refreshed for the new one.
        RefreshDefaultBodyParts(&c);
        SetAction(&o, kind == 201 ? 218 : 245, true);
        break;
    }
    // Both kinds show the raised burst and leave the class alone; only 202 also gives the hero
    // points.
    case 202: case 203:
        if (kind == 202 && hero && g_HeroAttributes) g_HeroAttributes->levelUpPoints += value;
        RewardBurst(o, true);
        RefreshDefaultBodyParts(&c);
        SetAction(&o, 218, true);
        break;
    default:
        // Returning instead of breaking keeps an unknown kind from playing the reward sound below.
        return;
    }
    PlaySoundEffect(102);
}

void ReceiveQuestKillCount(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestKillCount");
    // SetKillCounts gets a bare pointer without a length, so the full block of 8-byte pairs from
    // byte 8 on must be present.
    if (FrameSize(packet) < 8 + QUEST_KILL_PAIRS * 8) return;
    g_csQuest.SetKillCounts(packet + 8);
}

void ReceiveExQuestState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveExQuestState");
    // The counters take two bytes each and start right after the 3 header bytes; the window gets
    // no length either.
    if (FrameSize(packet) < 3 + QUEST_INFO_COUNTERS * 2) return;
    if (CNewUIMyQuestInfoWindow* info = QuestInfoWindow()) info->SetQuestCounters(packet + 3);
}

void ReceiveQuestUserInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestUserInfo");
    if (FrameSize(packet) < 4 + QUEST_USER_INFO_BYTES) return;
    if (CNewUIMyQuestInfoWindow* info = QuestInfoWindow()) info->SetQuestUserInfo(packet + 4);
    // The block's own values that no window shows, for whoever reads the console.
    PacketReader r = FrameReader(packet);
    const struct {
        int offset;
        const char* format;
    } kLogged[] = {{24, "PK:%d"}, {36, "Class:%d"}, {48, "Vip:%d"}, {60, "Vip:%d"}};
    // The offsets count from the start of the block at byte 4, so offset 24 is read at frame byte
    // 28. The values are logged even when the quest info window does not exist.
    for (const auto& value : kLogged) {
        r.Seek(4 + value.offset);
        CvaskConsoleDebug::GetInstance()->Write(1, value.format, static_cast<int32_t>(r.Dword()));
    }
}

// The empty answer carries nothing to read.
void ReceiveQuestUserInfoEmpty(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestUserInfoEmpty");
}

void ReceiveQuestRequest(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestRequest");
    // Count at 6, values from 8; no more values than the frame holds.
    PacketReader r = FrameReader(packet);
    r.Skip(6);
    const uint16_t count = r.Word();
    if (r.Overrun()) return;
    // The named count is itself the upper limit, so only the frame can lower it. A count of 10 in
    // a 20-byte frame gives (20 - 8) / 4 = 3 values.
    std::vector<uint32_t> values(r.ClampCount(count, 4, count));
    for (uint32_t& v : values) v = r.Dword();
    g_QuestMng.SetNpcQuestList(values.data(), static_cast<int>(values.size()));
}

void ReceiveQuestDialog(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestDialog");
    CNewUINPCDialogue* dialogue = NpcDialogue();
    // Without an open dialogue the list is dropped and not kept for later.
    if (!dialogue || !CNewUISystem::GetInstance()->IsVisible(INTERFACE_NPC_DIALOGUE)) return;
    PacketReader r = FrameReader(packet);
    r.Skip(6);
    const uint16_t count = r.Word();
    if (r.Overrun()) return;
    // No more codes than the frame holds and the dialogue lists.
    uint32_t quests[NPC_DIALOGUE_MAX_QUESTS];
    const size_t n = r.ClampCount(count, 4, NPC_DIALOGUE_MAX_QUESTS);
    for (size_t i = 0; i < n; ++i) quests[i] = r.Dword();
    // The array is not cleared beforehand, so only its first n entries hold codes, and n must go
    // along with it.
    dialogue->SetQuestList(quests, static_cast<int>(n));
}

void ReceiveQuestCurrent(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestCurrent");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint32_t quest = r.Dword();
    if (r.Overrun()) return;
    g_QuestMng.SetCurrentQuest(quest);
}

void ReceiveQuestSelect(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestSelect");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint32_t quest = r.Dword();
    // The manager takes the whole frame, header included, and its answer decides the rest: when it
    // refuses, the current quest and the request result stay as they were.
    if (!g_QuestMng.SetQuestRequestReward(packet, static_cast<size_t>(FrameSize(packet)))) return;
    g_QuestMng.SetCurrentQuest(quest);
    g_QuestMng.SetQuestRequestResult(quest, 1);
}

void ReceiveQuestProgress(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestProgress");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint32_t quest = r.Dword();
    const int result = r.Byte();
    if (r.Overrun()) return;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const int windows[2] = {INTERFACE_QUEST_PROGRESS, INTERFACE_QUEST_PROGRESS_ETC};
    // Result 1 finishes the quest on this side: both progress windows close, the request result
    // set to 1 by ReceiveQuestSelect goes back to 0, and the quest leaves the list.
    if (result == 1) {
        for (int id : windows)
            if (ui->IsVisible(id)) ui->Hide(id);
        g_QuestMng.SetQuestRequestResult(quest, 0);
        g_QuestMng.RemoveQuestFromList(quest);
        return;
    }
    // Results 2 and 3 keep the quest in the list; any other value changes nothing.
    if (result != 2 && result != 3) return;
    // The two progress windows are separate objects, so the visible one has to be found first. If
    // both are visible, INTERFACE_QUEST_PROGRESS is taken.
    CNewUIQuestProgress* open = ui->IsVisible(windows[0])   ? ui->GetNewUIQuestProgress()
                                : ui->IsVisible(windows[1]) ? ui->GetNewUIQuestProgressByEtc()
                                                            : nullptr;
    // The button is only switched off in an open window, but the chat lines below come in either
    // case.
    if (open) open->EnableCompleteButton(false);
    if (result == 2) {
        QuestChatLine(2816);
    } else {
        QuestChatLine(375);
        QuestChatLine(374);
    }
}

void ReceiveQuestRemove(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestRemove");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint32_t quest = r.Dword();
    if (r.Overrun()) return;
    g_QuestMng.RemoveQuestFromList(quest);
}

void ReceiveQuestIndex(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestIndex");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint8_t count = r.Byte();
    if (r.Overrun()) return;
    // The count is a single byte at 4, so the values start at byte 5 and not at 8 as in
    // ReceiveQuestRequest.
    std::vector<uint32_t> values(r.ClampCount(count, 4, count));
    for (uint32_t& v : values) v = r.Dword();
    g_QuestMng.SetQuestIndices(values.data(), static_cast<int>(values.size()));
}

void ReceiveQuestIndexList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestIndexList");
    // Fills the same request and reward data as ReceiveQuestSelect, but leaves the current quest
    // and the request result alone.
    g_QuestMng.SetQuestRequestReward(packet, static_cast<size_t>(FrameSize(packet)));
}

void ReceiveQuestRefresh(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestRefresh");
    // The list is emptied before the two requests go out, so the old quests do not remain while
    // the answers are awaited.
    g_QuestMng.SetNpcQuestList(nullptr, 0);
    SendByteRequest(0xF6, {0x1A});
    SendByteRequest(0xF6, {0x21});
}

void ReceiveNpcQuestState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveNpcQuestState");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint16_t npc = r.Word();
    // Two bytes lie between the NPC number at 4 and the points at 8, so a full message has at
    // least 12 bytes.
    r.Skip(2);
    const int32_t points = r.Int();
    if (r.Overrun()) return;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUINPCDialogue* dialogue = NpcDialogue();
    // While the dialogue is already open the whole message is ignored, and the current NPC and the
    // points stay.
    if (!dialogue || ui->IsVisible(INTERFACE_NPC_DIALOGUE)) return;
    // The NPC and the points are set before Show, so the dialogue opens with the new values.
    g_QuestMng.SetCurrentNpc(npc);
    dialogue->SetSwornPoint(points);
    ui->Show(INTERFACE_NPC_DIALOGUE);
}
