// The dev server's master levels: a third-class hero at the top level gains master experience in
// place of experience, master levels and their points, and spends the points on the skills of the
// client's master skill tree file; all of it kept in the store.
#pragma once
#include <cstdint>
#include <string>

class PacketReader;

constexpr uint8_t DEV_MASTER_LEARNED = 100;  // the learn answer's result for a skill learned
constexpr int DEV_MASTER_POINTS_PER_LEVEL = 1;

// Reads the client's Data/Local/MasterSkillTreeData.bmd under the data folder; a missing file leaves
// no skill to learn.
void InitDevMasterLevels(const std::string& dataDir);
// Whether the hero in the world on the slot gains master levels: a third class at the top level.
bool IsDevMasterHero(int slot);
// C1 F3 50 and C1 F3 53 for a master hero entering the world; nothing for any other.
void SendDevMasterState(int slot);
// The kill's experience of a master hero, stored as master experience with the levels it reaches;
// each level gained is told (C1 F3 51) after the kill. False when it could not be stored.
bool GainDevMasterExperience(int slot, uint64_t gain, int* levelsGained);
void SendDevMasterLevelUp(int slot);
// [the skill number, 32 bits]: one level of a master skill for its cost in master points, stored before
// the answer (C1 F3 52: 100 learned, 0 refused, with the points left; then the list, C1 F3 53).
bool OnMasterSkillLearn(int slot, PacketReader& fields);
// Whether the hero in the world on the slot learned the master skill to some level.
bool DevMasterSkillLearned(int slot, uint16_t skill);
