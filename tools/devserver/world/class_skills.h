// The dev server's class skills: what each base class may use from its first entry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CStreamPacketEngine;

// Reads Data/Server/class_skills.txt of the run folder (a missing file: no class has skills).
void InitDevClassSkills(const std::string& dataDir);
// The skills of the base class in file order; none for a class the file does not name.
std::vector<uint16_t> DevClassSkills(int baseClass);
// C1 F3 11, list kind 0: the skills in the hero's first slots.
void BuildDevSkillList(CStreamPacketEngine& e, const std::vector<uint16_t>& skills);
