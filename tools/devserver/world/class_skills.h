// The dev server's class skills: what each base class may use from its first entry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CStreamPacketEngine;
struct DevStoredItem;

// Reads Data/Server/class_skills.txt of the run folder (a missing file: no class has skills), and takes
// the skills the item kinds carry from the bags' item table, which is read before.
void InitDevClassSkills(const std::string& dataDir);
// The skills of the base class in file order; none for a class the file does not name.
std::vector<uint16_t> DevClassSkills(int baseClass);
// The skills a hero of the base class holding the items has in its list: its class's, less a weapon's
// skill (one an item kind carries) that no item in either hand carries with its skill option; without
// the weapon the client's skill code can never cast it.
std::vector<uint16_t> DevHeroSkills(int baseClass, const std::vector<DevStoredItem>& items);
// C1 F3 11, list kind 0: the skills in the hero's first slots.
void BuildDevSkillList(CStreamPacketEngine& e, const std::vector<uint16_t>& skills);
