// Receive handlers of the quest messages.
#include "receive/quest_handlers.h"

#include <vector>

#include "data/object_records.h"
#include "data/class_change_quests.h"
#include "data/quest_manager.h"
#include "net/frame_reader.h"
#include "receive/handler_trace.h"
#include "ui/framework/new_ui_system.h"

// The handlers whose messages are not built yet only leave their trace line.

// One quest's new state byte, then the NPC quest window over a cleared screen.
static void ShowQuestStateResult(int quest, uint8_t stateByte) {
    g_csQuest.SetQuestState(quest, stateByte);
    CNewUISystem::GetInstance()->HideAll();
    CNewUISystem::GetInstance()->Show(INTERFACE_NPC_QUEST);
}

void ReceiveQuestStateList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestStateList");
    const int size = FrameSize(packet);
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
    if (FrameSize(packet) < 6 || packet[4] != 0) return;  // only an accepted request changes the state
    ShowQuestStateResult(packet[3], packet[5]);
}

void ReceiveQuestReward2(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestReward2");
}

void ReceiveQuestKillCount(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestKillCount");
    if (FrameSize(packet) < 8 + QUEST_KILL_PAIRS * 8) return;
    g_csQuest.SetKillCounts(packet + 8);
}

void ReceiveExQuestState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveExQuestState");
}

void ReceiveQuestUserInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestUserInfo");
}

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
    std::vector<uint32_t> values(r.ClampCount(count, 4, count));
    for (uint32_t& v : values) v = r.Dword();
    g_QuestMng.SetNpcQuestList(values.data(), static_cast<int>(values.size()));
}

void ReceiveQuestDialog(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestDialog");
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
    if (!g_QuestMng.SetQuestRequestReward(packet, static_cast<size_t>(FrameSize(packet)))) return;
    g_QuestMng.SetCurrentQuest(quest);
    g_QuestMng.SetQuestRequestResult(quest, 1);
}

void ReceiveQuestProgress(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestProgress");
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
    std::vector<uint32_t> values(r.ClampCount(count, 4, count));
    for (uint32_t& v : values) v = r.Dword();
    g_QuestMng.SetQuestIndices(values.data(), static_cast<int>(values.size()));
}

void ReceiveQuestIndexList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestIndexList");
    g_QuestMng.SetQuestRequestReward(packet, static_cast<size_t>(FrameSize(packet)));
}

void ReceiveQuestReward(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestReward");
}

void ReceiveNpcQuestState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveNpcQuestState");
}
