// The dev server's master levels: master experience from kills, master levels with their points, and
// the master skills learned with them, each stored before its answer.
#include "devserver/world/master_levels.h"

#include <cstring>
#include <filesystem>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/login.h"
#include "devserver/request_log.h"
#include "devserver/store/store.h"
#include "devserver/store/store_sql.h"
#include "devserver/world/fight_rules.h"
#include "devserver/world/world.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "ui/windows/hud/master_skill_tree.h"

using devstore::InTransaction;
using devstore::Statement;

namespace {

constexpr uint8_t kThirdClassBit = 0x08;  // of the server's class byte
constexpr uint8_t kRefused = 0;

// The defaults are the state of a character without a stored row. Experience is a running total
// that a level-up does not reset, since it is compared with where each level begins.
struct MasterState {
    int level = 0;
    uint64_t experience = 0;
    int points = 0;
};

struct LearnedSkill {
    int skill, level;
};

// Where each master level begins, as the client's window counts it.
const uint64_t* ExpTable() { return GetNewUIMasterSkillTree()->GetExpTable(); }
// Level 0 looks at entry 1. At the top of the table the index is held at the last entry, so the
// read stays inside it.
uint64_t NextExperience(int level) {
    return ExpTable()[level + 1 < MASTER_EXP_TABLE_SIZE ? level + 1 : MASTER_EXP_TABLE_SIZE - 1];
}

MasterState LoadState(const std::string& name) {
    MasterState s;
    Statement q("SELECT level, experience, points FROM master_levels WHERE name = ?1");
    q.Text(1, name);
    if (q.Row()) {
        s.level = static_cast<int>(q.ColumnInt(0));
        s.experience = static_cast<uint64_t>(q.ColumnInt(1));
        s.points = static_cast<int>(q.ColumnInt(2));
    }
    return s;
}

// All three values are written together, so the caller must pass a complete state, usually one
// from LoadState with its changes. It opens no transaction itself; the callers wrap it in one.
bool PutState(const std::string& name, const MasterState& s) {
    Statement put(
        "INSERT INTO master_levels (name, level, experience, points) VALUES (?1, ?2, ?3, ?4)"
        " ON CONFLICT (name) DO UPDATE SET level = ?2, experience = ?3, points = ?4");
    return put.Text(1, name).Int(2, s.level).Int(3, static_cast<int64_t>(s.experience)).Int(4, s.points).Run();
}

std::vector<LearnedSkill> LoadSkills(const std::string& name) {
    std::vector<LearnedSkill> out;
    Statement q("SELECT skill, level FROM master_skills WHERE name = ?1 ORDER BY skill");
    q.Text(1, name);
    while (q.Row()) out.push_back({static_cast<int>(q.ColumnInt(0)), static_cast<int>(q.ColumnInt(1))});
    return out;
}

// The table ends at the first record with position 0, which is why InitDevMasterLevels zeroes it
// before loading. The pointer leads into the global table and is not the caller's to free.
const MASTER_SKILL_TREE_DATA* TreeRecord(int skill) {
    for (const MASTER_SKILL_TREE_DATA& d : g_MasterSkillTreeData) {
        if (d.position == 0) break;
        if (d.skill == skill) return &d;
    }
    return nullptr;
}

// C1 F3 50: the master level, its experience and the next level's (high byte first), the points; the
// master level adds to no maximum.
void SendExperience(int slot, const MasterState& s) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x50, false).AddWord(static_cast<uint16_t>(s.level), false);
    // Each 64-bit value goes out as two 32-bit halves, the upper first: 0x100000002 is sent as 1,
    // then 2.
    e.AddDwordBE(static_cast<uint32_t>(s.experience >> 32), false).AddDwordBE(static_cast<uint32_t>(s.experience), false);
    const uint64_t next = NextExperience(s.level);
    e.AddDwordBE(static_cast<uint32_t>(next >> 32), false).AddDwordBE(static_cast<uint32_t>(next), false);
    e.AddWord(static_cast<uint16_t>(s.points), false);
    e.AddZeros(8, false);
    SendToDevPlayer(slot, e);
}

void AddFloat(CStreamPacketEngine& e, float value) {
    uint32_t bits;
    // The float's bits are copied unchanged into an integer, since a cast would convert the value
    // and drop its fraction.
    std::memcpy(&bits, &value, sizeof(bits));
    e.AddDword(bits, false);
}

// C2 F3 53: each learned skill's place in its tree, its level and the values of its description at
// that level and the next.
void SendSkillList(int slot, const std::vector<LearnedSkill>& skills) {
    // Records and levels run in parallel, one pair for each skill found in the tree. They are
    // collected first because the count goes out before the entries, and a stored skill that the
    // tree lacks must not be counted.
    std::vector<const MASTER_SKILL_TREE_DATA*> records;
    std::vector<int> levels;
    for (const LearnedSkill& s : skills)
        if (const MASTER_SKILL_TREE_DATA* d = TreeRecord(s.skill)) {
            records.push_back(d);
            levels.push_back(s.level);
        }
    CStreamPacketEngine e;
    e.Init(0xC2, 0xF3);
    e.AddByte(0x53, false).AddZeros(3, false);
    e.AddDword(static_cast<uint32_t>(records.size()), false);
    for (size_t i = 0; i < records.size(); ++i) {
        const float value = records[i]->value;
        e.AddByte(static_cast<uint8_t>(records[i]->position), false).AddByte(static_cast<uint8_t>(levels[i]), false);
        e.AddZeros(2, false);
        // A negative value is sent as it stands at both levels; others grow with the level. A
        // value of 2.5 at level 3 sends 7.5 here and 10 for the next level.
        AddFloat(e, value < 0 ? value : value * static_cast<float>(levels[i]));
        AddFloat(e, value < 0 ? value : value * static_cast<float>(levels[i] + 1));
    }
    SendToDevPlayer(slot, e);
}

// C1 F3 52: the result, the points left and the skill.
void SendLearnAnswer(int slot, uint8_t result, int points, int32_t skill) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x52, false).AddByte(result, false).AddByte(0, false);
    e.AddWord(static_cast<uint16_t>(points), false).AddDword(static_cast<uint32_t>(skill), false);
    SendToDevPlayer(slot, e);
}

}  // namespace

void InitDevMasterLevels(const std::string& dataDir) {
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Local\\MasterSkillTreeData.bmd").c_str());
    // Zeroing makes TreeRecord find nothing when the file is absent, so every learn request is
    // then refused as not in the tree.
    std::memset(g_MasterSkillTreeData, 0, sizeof(g_MasterSkillTreeData));
    // Without the file there is nothing to learn; the loader's own complaint is a message box.
    if (std::filesystem::exists(path)) CNewUIMasterSkillTree::LoadTreeData(path.c_str());
}

// Two things make a master hero: the level has reached DEV_MAX_LEVEL, and the class byte has the
// third-class bit. The progress gives only the level here, so the class comes from the account's
// stored characters, matched by name. A name not found there counts as no master.
bool IsDevMasterHero(int slot) {
    DevProgress p;
    if (!DevPlayerProgressNow(slot, &p) || p.level < DEV_MAX_LEVEL) return false;
    const std::string name = DevPlayerName(slot);
    for (const DevCharacter& c : LoadDevCharacters(DevConnectionAccount(slot)))
        if (c.name == name) return (c.serverClass & kThirdClassBit) != 0;
    return false;
}

void SendDevMasterState(int slot) {
    if (!IsDevMasterHero(slot)) return;
    const std::string name = DevPlayerName(slot);
    SendExperience(slot, LoadState(name));
    SendSkillList(slot, LoadSkills(name));
}

bool GainDevMasterExperience(int slot, uint64_t gain, int* levelsGained) {
    *levelsGained = 0;
    const std::string name = DevPlayerName(slot);
    MasterState s = LoadState(name);
    s.experience += gain;
    // One gain can cross several levels, each adding its points. If levels 1 and 2 began at 100
    // and 250, going from 90 to 290 would gain two. The bounds test must come before the table
    // read; at the last level experience still adds up but raises nothing.
    while (s.level + 1 < MASTER_EXP_TABLE_SIZE && s.experience >= ExpTable()[s.level + 1]) {
        ++s.level;
        s.points += DEV_MASTER_POINTS_PER_LEVEL;
        ++*levelsGained;
    }
    // The new state exists only in the local copy until this succeeds. On failure the count of
    // levels goes back to 0, so the caller announces no level that was not stored.
    if (!InTransaction([&] { return PutState(name, s); })) {
        LogEvent("master: the master experience of %s could not be stored", name.c_str());
        *levelsGained = 0;
        return false;
    }
    LogEvent("master: %s gains %llu master experience (%llu), master level %d", name.c_str(),
             static_cast<unsigned long long>(gain), static_cast<unsigned long long>(s.experience), s.level);
    return true;
}

// C1 F3 51: the master level and its points; the master level adds to no maximum.
void SendDevMasterLevelUp(int slot) {
    // The level and points are read from the store, so this must come after
    // GainDevMasterExperience has stored them.
    const MasterState s = LoadState(DevPlayerName(slot));
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x51, false).AddWord(static_cast<uint16_t>(s.level), false).AddZeros(2, false);
    e.AddWord(static_cast<uint16_t>(s.points), false).AddZeros(2, false);
    e.AddZeros(8, false);
    SendToDevPlayer(slot, e);
}

bool OnMasterSkillLearn(int slot, PacketReader& fields) {
    const int32_t skill = static_cast<int32_t>(fields.Dword());
    if (fields.Overrun()) return false;
    // A hero who is no master or cannot act gets no answer frame, only a log line. The refusals
    // further down are answered.
    if (!DevPlayerCanAct(slot) || !IsDevMasterHero(slot)) {
        LogEvent("master: skill %d of slot %d refused: no master hero able to act", skill, slot);
        return true;
    }
    const std::string name = DevPlayerName(slot);
    MasterState s = LoadState(name);
    const MASTER_SKILL_TREE_DATA* record = TreeRecord(skill);
    // Stays 0 for a skill not yet learned, so the first learning stores level 1.
    int level = 0;
    std::vector<LearnedSkill> skills = LoadSkills(name);
    for (const LearnedSkill& l : skills)
        if (l.skill == skill) level = l.level;
    // The missing record must be ruled out first, because the later tests read through the
    // pointer.
    const char* why = !record                    ? "not in the tree"
                      : level >= record->maxLevel ? "at its top level"
                      : s.points < record->cost   ? "too few master points"
                                                  : nullptr;
    if (!why) {
        s.points -= record->cost;
        // The spent points and the raised skill share one transaction, so neither is kept without
        // the other. If the points cannot be written, the skill is not tried.
        const bool stored = InTransaction([&] {
            Statement put(
                "INSERT INTO master_skills (name, skill, level) VALUES (?1, ?2, ?3)"
                " ON CONFLICT (name, skill) DO UPDATE SET level = ?3");
            return PutState(name, s) && put.Text(1, name).Int(2, skill).Int(3, level + 1).Run();
        });
        if (!stored) why = "not stored";
    }
    if (why) {
        LogEvent("master: skill %d of %s refused: %s", skill, name.c_str(), why);
        // The points are read again because the local copy has already been charged when the store
        // failed; the client must see what is really kept.
        SendLearnAnswer(slot, kRefused, LoadState(name).points, skill);
        return true;
    }
    LogEvent("master: %s learns skill %d to level %d, %d points left", name.c_str(), skill, level + 1, s.points);
    SendLearnAnswer(slot, DEV_MASTER_LEARNED, s.points, skill);
    // The whole list is sent again after the answer, as the new level also changes the skill's two
    // described values.
    SendSkillList(slot, LoadSkills(name));
    return true;
}

// Reads the stored skills on each call, so a skill counts from the moment its learning is stored.
bool DevMasterSkillLearned(int slot, uint16_t skill) {
    for (const LearnedSkill& l : LoadSkills(DevPlayerName(slot)))
        if (l.skill == skill && l.level > 0) return true;
    return false;
}
