// The dev server's NPC windows that are no shop: the NPCs of the client's dialogue table with their quest
// list and Sworn answers, the duel channel NPC and the point-reset NPC.
#pragma once
#include <cstdint>
#include <string>

class PacketReader;

constexpr int DEV_DUEL_CHANNEL_NPC = 479;  // opens the duel channel window
constexpr int DEV_POINT_RESET_NPC = 464;   // opens the point-reset box
constexpr int DEV_DUEL_CHANNELS = 4;

// Reads the run folder's Data/Local/NPCDialogue.bmd and QuestProgress.bmd (none when missing).
void InitDevNpcDialogues(const std::string& dataDir);
// Whether the NPC type has a dialogue in the client's dialogue table.
bool IsDevDialogueNpc(int npcType);
// Whether talking to an NPC of the type opens one of these windows for the hero of the slot: a dialogue
// NPC once the hero has finished its class-change quests, the duel channel NPC, the point-reset NPC.
bool OpensDevNpcWindow(int slot, int npcType);
// The talk's answer for such an NPC.
void TalkToDevNpcWindow(int slot, int npcType);

// The request handlers of the table (see requests.h).
bool OnNpcQuestList(int slot, PacketReader& fields);    // C1 F6 30: the dialogue's quest list asked for
bool OnNpcDialogueEnd(int slot, PacketReader& fields);  // C1 F6 31: the dialogue's closing answer
bool OnNpcQuestChoice(int slot, PacketReader& fields);  // C1 F6 0A: a quest of the list chosen
bool OnSwornJoin(int slot, PacketReader& fields);       // C1 F8 01
bool OnSwornLeave(int slot, PacketReader& fields);      // C1 F8 03
bool OnDuelWatch(int slot, PacketReader& fields);       // C1 AA 07
bool OnPointReset(int slot, PacketReader& fields);      // C1 F2 00
