// The dev server's stored class-change quests: each character's state of the quests it has touched and
// the kills of a running one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The two-bit states the client keeps for each quest.
constexpr uint8_t DEV_QUEST_RUNNING = 1, DEV_QUEST_DONE = 2, DEV_QUEST_UNTOUCHED = 3;

struct DevQuestState {
    int quest = 0;
    uint8_t state = DEV_QUEST_UNTOUCHED;
    int kills = 0;
};

// The character's quests that are not untouched, by quest number.
std::vector<DevQuestState> LoadDevQuestStates(const std::string& character);
// One transaction; false when the character is gone or a value is out of its range.
bool SaveDevQuestState(const std::string& character, const DevQuestState& state);
// A finished quest in one transaction: its state done, the bag places whose items it took gone, the
// character's level-up points and class byte after its reward; false, nothing changed, when any part fails.
bool FinishDevQuest(const std::string& character, int quest, const std::vector<int>& takenPlaces, uint32_t points,
                    uint8_t serverClass);
