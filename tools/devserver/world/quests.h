// The dev server's class-change quests: the states each hero has, the talk to a quest NPC, taking a quest
// on, its kills counted, and its finish with the items it asks for and its reward.
#pragma once
#include <cstdint>
#include <string>

class PacketReader;

constexpr int DEV_QUEST_REWARD_POINTS = 5;  // the level-up points a finished quest gives

// Reads the quests of the run folder's Data/Local/Quest.bmd (none when it is missing).
void InitDevQuests(const std::string& dataDir);
// Whether an NPC of the type gives a quest.
bool IsDevQuestNpc(int npcType);
// Whether the hero of the slot has a quest of NPCs of the type not finished yet.
bool DevQuestLeftAt(int slot, int npcType);
// The hero talks to the quest NPC of the key: the NPC's quest the hero has not finished opens with its
// state. Its answers are taken while the hero still sees that NPC.
void TalkToDevQuestNpc(int slot, uint16_t key);
// The hero of the slot left the game: its quest talk ends.
void ForgetDevQuestTalk(int slot);
// The hero of the slot killed a monster of the type: a running quest's kills of it grow.
void CountDevQuestKill(int slot, int monsterType);

// The request handlers of the table (see requests.h).
bool OnQuestStates(int slot, PacketReader& fields);
bool OnQuestAnswer(int slot, PacketReader& fields);

// Quests that do not start at an NPC: the progress table's steps of the second window (kept while the
// server runs, not stored). The hero is offered every such quest's first step it has not finished.
// The hero of the slot entered the world: the event counters (A5), and the client is asked to fetch its
// quest lists (F6 20).
void GreetDevQuestHero(int slot);
// The hero of the slot chose the quest code away from any dialogue (F6 0A): true when the code is such a
// quest's step, whether it was taken or refused.
bool ChooseDevAwayQuest(int slot, uint32_t code);
// The talk of the slot ended: the client is asked to fetch its quest lists again when they changed.
void EndDevAwayQuestTalk(int slot);
// The reset box's figures (F2 00) to the hero of the slot, and the answer to a reset with nothing to
// reset (F2 01).
void SendDevQuestUserInfo(int slot);
void SendDevQuestUserInfoEmpty(int slot);
bool OnAwayQuestList(int slot, PacketReader& fields);
bool OnAwayQuestOffers(int slot, PacketReader& fields);
bool OnAwayQuestOption(int slot, PacketReader& fields);
bool OnAwayQuestComplete(int slot, PacketReader& fields);
