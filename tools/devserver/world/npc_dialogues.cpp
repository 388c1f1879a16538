// The dev server's NPC windows that are no shop. A dialogue NPC (one of the client's NPCDialogue.bmd)
// opens the dialogue window with the hero's Sworn points; its answers ask for the quest list (every
// quest's first step of the client's QuestProgress.bmd), choose a quest, and swear the hero to a faction
// or release it. The duel channel NPC lists the running duels, which may be watched; the point-reset NPC
// opens the reset box.
#include "devserver/world/npc_dialogues.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "devserver/events/arena_rounds.h"
#include "core/packet_reader.h"
#include "data/quest_manager.h"
#include "devserver/social/duels.h"
#include "devserver/events/gold_bowman.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "devserver/world/quests.h"
#include "devserver/request_log.h"
#include "devserver/items/shop_requests.h"
#include "devserver/slots.h"
#include "devserver/social/sworn.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t kDuelChannelTalk = 33, kPointResetTalk = 25;  // the talk answer's window kinds
constexpr size_t kNameBytes = 10;
constexpr size_t kMostQuests = 20;  // the dialogue window lists no more
constexpr uint8_t kPointResetKind = 0x02;
// Sworn results as the dialogue reads them: 0 done; ours for the refusals.
constexpr uint8_t kSwornDone = 0, kSwornAlready = 1, kSwornRefused = 2;
constexpr uint8_t kWatching = 0, kCannotWatch = 27;

std::vector<int> s_DialogueNpcs;     // the NPC types of the dialogue table
std::vector<uint32_t> s_FirstSteps;  // every quest's first step of the progress table, in order

bool IsSlot(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS; }

bool AtDialogue(int slot) { return DevPlayerCanAct(slot) && IsDevDialogueNpc(DevTalkPartnerType(slot)); }

bool ReadTable(const std::string& dataDir, const char* file, std::vector<uint8_t>* bytes) {
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Local\\" + file).c_str());
    if (platform::ReadFileBytes(path.c_str(), *bytes)) return true;
    LogEvent("npc dialogues: no %s", path.c_str());
    return false;
}

void AddName(CStreamPacketEngine& e, int slot) {
    const std::string name = slot >= 0 ? DevPlayerName(slot) : std::string();
    char bytes[kNameBytes] = {};
    std::memcpy(bytes, name.data(), std::min(name.size(), kNameBytes));
    e.AddData(bytes, kNameBytes, false);
}

// C1 F9 01: [NPC type, 16-bit] at 4, [the hero's Sworn points, 32-bit] at 8. The server keeps no
// contribution, so the points are 0.
void SendDialogueOpens(int slot, int npcType) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF9);
    e.AddByte(0x01, false).AddWord(static_cast<uint16_t>(npcType), false).AddZeros(2, false);
    e.AddDword(0, false);
    SendToDevPlayer(slot, e);
}

void SendTalk(int slot, uint8_t kind) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x30);
    e.AddByte(kind, false).AddByte(0, false).AddByte(0, false);
    SendToDevPlayer(slot, e);
}

// C1 AA 06: four channels of [first name][second name][in use][may be watched], the running duels first.
void SendDuelChannels(int slot) {
    int pairs[DEV_DUEL_CHANNELS][2];
    const int running = RunningDevDuels(pairs, DEV_DUEL_CHANNELS);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(0x06, false);
    for (int i = 0; i < DEV_DUEL_CHANNELS; ++i) {
        const bool used = i < running;
        AddName(e, used ? pairs[i][0] : -1);
        AddName(e, used ? pairs[i][1] : -1);
        e.AddByte(used ? 1 : 0, false).AddByte(used ? 1 : 0, false);
    }
    SendToDevPlayer(slot, e);
}

// C1 AA 07: [result][channel][first name][second name][first key][second key], keys high byte first.
void SendWatchAnswer(int slot, uint8_t result, uint8_t channel, int first, int second) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(0x07, false).AddByte(result, false).AddByte(channel, false);
    AddName(e, first);
    AddName(e, second);
    e.AddWordBE(first >= 0 ? DevPlayerKey(first) : 0, false).AddWordBE(second >= 0 ? DevPlayerKey(second) : 0, false);
    SendToDevPlayer(slot, e);
}

void SendSwornAnswer(int slot, uint8_t sub, uint8_t result, int faction) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF8);
    e.AddByte(sub, false).AddByte(result, false);
    if (faction >= 0) e.AddByte(static_cast<uint8_t>(faction), false);
    SendToDevPlayer(slot, e);
}

}  // namespace

void InitDevNpcDialogues(const std::string& dataDir) {
    s_DialogueNpcs.clear();
    s_FirstSteps.clear();
    auto tables = std::make_unique<CQuestMng>();
    std::vector<uint8_t> bytes;
    if (ReadTable(dataDir, "NPCDialogue.bmd", &bytes)) tables->LoadNpcDialogues(bytes.data(), bytes.size());
    if (ReadTable(dataDir, "QuestProgress.bmd", &bytes)) tables->LoadQuestProgress(bytes.data(), bytes.size());
    for (const auto& entry : tables->GetNpcDialogues()) {
        const int npc = static_cast<int>(entry.first >> 16);
        if (std::find(s_DialogueNpcs.begin(), s_DialogueNpcs.end(), npc) == s_DialogueNpcs.end())
            s_DialogueNpcs.push_back(npc);
    }
    for (const auto& entry : tables->GetQuestProgressRecords())
        if (QuestValueStep(entry.first) == 1 && s_FirstSteps.size() < kMostQuests) s_FirstSteps.push_back(entry.first);
}

bool IsDevDialogueNpc(int npcType) {
    return npcType >= 0 && std::find(s_DialogueNpcs.begin(), s_DialogueNpcs.end(), npcType) != s_DialogueNpcs.end();
}

bool OpensDevNpcWindow(int slot, int npcType) {
    if (npcType == DEV_DUEL_CHANNEL_NPC || npcType == DEV_POINT_RESET_NPC) return true;
    if (npcType == DEV_GOLD_BOWMAN_NPC) return true;
    if (IsDevArenaNpc(npcType)) return true;
    // A class-change quest of the NPC comes first: its quest window answers until the hero has done them.
    return IsDevDialogueNpc(npcType) && !DevQuestLeftAt(slot, npcType);
}

void TalkToDevNpcWindow(int slot, int npcType) {
    if (!IsSlot(slot) || !DevPlayerInWorld(slot)) return;
    if (IsDevArenaNpc(npcType)) {
        TalkToDevArenaNpc(slot, npcType);
        return;
    }
    const std::string name = DevPlayerName(slot);
    if (npcType == DEV_DUEL_CHANNEL_NPC) {
        LogEvent("npc: %s opens the duel channels", name.c_str());
        SendTalk(slot, kDuelChannelTalk);
        SendDuelChannels(slot);
    } else if (npcType == DEV_POINT_RESET_NPC) {
        LogEvent("npc: %s opens the point reset", name.c_str());
        SendDevQuestUserInfo(slot);
        SendTalk(slot, kPointResetTalk);
    } else if (npcType == DEV_GOLD_BOWMAN_NPC) {
        TalkToDevGoldBowman(slot);
    } else {
        LogEvent("npc: %s opens the dialogue of NPC %d", name.c_str(), npcType);
        SendDialogueOpens(slot, npcType);
    }
}

// No fields.
bool OnNpcQuestList(int slot, PacketReader&) {
    if (!IsSlot(slot)) return false;
    if (!AtDialogue(slot)) {
        LogEvent("npc: quest list of slot %d refused: no dialogue open", slot);
        return true;
    }
    LogEvent("npc: %s asks NPC %d for its quests: %zu", DevPlayerName(slot).c_str(), DevTalkPartnerType(slot),
             s_FirstSteps.size());
    // C1 F6 0A: [count, 16-bit] at 6, the quest codes (32-bit) from 8.
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF6);
    e.AddByte(0x0A, false).AddZeros(2, false);
    e.AddWord(static_cast<uint16_t>(s_FirstSteps.size()), false);
    for (uint32_t code : s_FirstSteps) e.AddDword(code, false);
    SendToDevPlayer(slot, e);
    return true;
}

// No fields: the answer that ends the dialogue; the window's close ends the talk (C1 31).
bool OnNpcDialogueEnd(int slot, PacketReader&) {
    if (!IsSlot(slot)) return false;
    LogEvent("npc: slot %d ends the dialogue", slot);
    return true;
}

// [quest code, 32-bit][answer number]: the quest becomes the hero's current one (the server keeps no
// progress of these quests).
bool OnNpcQuestChoice(int slot, PacketReader& fields) {
    const uint32_t code = fields.Dword();
    fields.Byte();
    if (fields.Overrun() || !IsSlot(slot)) return false;
    if (!AtDialogue(slot) && ChooseDevAwayQuest(slot, code)) return true;  // a quest that needs no NPC
    const bool offered = std::find(s_FirstSteps.begin(), s_FirstSteps.end(), code) != s_FirstSteps.end();
    if (!AtDialogue(slot) || !offered) {
        LogEvent("npc: quest %08X of slot %d refused: %s", code, slot, offered ? "no dialogue open" : "not offered");
        return true;
    }
    LogEvent("npc: %s chooses quest %08X", DevPlayerName(slot).c_str(), code);
    // C1 F6 0B: [quest code, 32-bit] at 4.
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF6);
    e.AddByte(0x0B, false).AddDword(code, false);
    SendToDevPlayer(slot, e);
    return true;
}

// [faction 1 or 2]: answered C1 F8 02 [result][faction].
bool OnSwornJoin(int slot, PacketReader& fields) {
    const uint8_t faction = fields.Byte();
    if (fields.Overrun() || !IsSlot(slot)) return false;
    const int sworn = DevSwornFaction(slot);
    uint8_t result = kSwornDone;
    if (!AtDialogue(slot) || (faction != 1 && faction != 2)) result = kSwornRefused;
    else if (sworn) result = kSwornAlready;
    else if (!SwearDevHero(DevPlayerName(slot), faction)) result = kSwornRefused;
    LogEvent("npc: slot %d joins faction %d: result %d", slot, faction, result);
    SendSwornAnswer(slot, 0x02, result, result == kSwornDone ? faction : sworn);
    return true;
}

// No fields: answered C1 F8 04 [result].
bool OnSwornLeave(int slot, PacketReader&) {
    if (!IsSlot(slot)) return false;
    uint8_t result = kSwornDone;
    if (!AtDialogue(slot)) result = kSwornRefused;
    else if (!DevSwornFaction(slot)) result = kSwornAlready;
    else if (!SwearDevHero(DevPlayerName(slot), 0)) result = kSwornRefused;
    LogEvent("npc: slot %d leaves its faction: result %d", slot, result);
    SendSwornAnswer(slot, 0x04, result, -1);
    return true;
}

// [channel 0-3]: a running duel on it may be watched by a hero in no duel; the server moves no one to watch it.
bool OnDuelWatch(int slot, PacketReader& fields) {
    const uint8_t channel = fields.Byte();
    if (fields.Overrun() || !IsSlot(slot)) return false;
    int pairs[DEV_DUEL_CHANNELS][2];
    const int running = RunningDevDuels(pairs, DEV_DUEL_CHANNELS);
    const bool at = DevPlayerCanAct(slot) && DevTalkPartnerType(slot) == DEV_DUEL_CHANNEL_NPC;
    if (!at || channel >= running || !MayWatchDevDuel(slot, pairs[channel][0])) {
        LogEvent("npc: slot %d may not watch duel channel %d", slot, channel);
        SendWatchAnswer(slot, kCannotWatch, channel, -1, -1);
        return true;
    }
    LogEvent("npc: %s watches duel channel %d", DevPlayerName(slot).c_str(), channel);
    SendWatchAnswer(slot, kWatching, channel, pairs[channel][0], pairs[channel][1]);
    WatchDevDuel(slot, pairs[channel][0]);
    return true;
}

// [2]: at the point-reset NPC. The server takes back no spent points: the answer says nothing was reset.
bool OnPointReset(int slot, PacketReader& fields) {
    const uint8_t kind = fields.Byte();
    if (fields.Overrun() || !IsSlot(slot)) return false;
    if (!DevPlayerCanAct(slot) || DevTalkPartnerType(slot) != DEV_POINT_RESET_NPC || kind != kPointResetKind) {
        LogEvent("npc: point reset of slot %d refused", slot);
        return true;
    }
    LogEvent("npc: %s resets its points: none spent", DevPlayerName(slot).c_str());
    SendDevQuestUserInfoEmpty(slot);
    return true;
}
