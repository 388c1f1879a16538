// The master skill tree window, interface 58 (least form: its two data files read at start-up and the
// tooltip line adder other tooltips share, and the class whose trees it shows).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int MASTER_SKILL_RECORDS = 512;
constexpr int MASTER_SKILL_TREE_RECORD_SIZE = 24;
constexpr int MASTER_SKILL_TOOLTIP_RECORD_SIZE = 616;

struct MASTER_SKILL_TREE_DATA {
    uint16_t position;  // 1-based slot in its class's trees; 0 ends the table
    uint16_t classMask;
    uint8_t tree;       // 0 left, 1 middle, 2 right
    uint8_t cost;
    uint8_t maxLevel;
    uint8_t arrow;      // 1 to 8, 0 none
    int32_t prerequisite1;
    int32_t prerequisite2;
    int32_t skill;
    float value;  // -1: the description has no value
};

struct MASTER_SKILL_TOOLTIP {
    int32_t skill;  // 0 ends the table
    uint16_t classMask;
    char levelLine[64];
    char description[256];
    char costLine[32];
    char parentLine[64];
    char rowLine[64];
    char prerequisite1Line[64];
    char prerequisite2Line[66];
};

extern MASTER_SKILL_TREE_DATA g_MasterSkillTreeData[MASTER_SKILL_RECORDS];
extern MASTER_SKILL_TOOLTIP g_MasterSkillTooltip[MASTER_SKILL_RECORDS];

constexpr int MASTER_EXP_TABLE_SIZE = 1001;  // master levels 0 to 1000

// A master skill the hero learned, as the server lists it.
struct MasterSkillEntry {
    uint8_t index;  // the skill's place in the tree
    uint8_t level;
    float value;
    float nextValue;
};

class CNewUIMasterSkillTree : public VORN3B::CNewUIEmptyWindow {
public:
    CNewUIMasterSkillTree() { BuildExpTable(); }
    // The skill a master skill improves; a skill that improves none is its own base.
    static int GetBaseSkill(int skill);
    // Entry n: the total master experience at which master level n begins.
    const uint64_t* GetExpTable() const { return m_ExpTable; }
    void ClearSkills() { m_Skills.clear(); }
    void ResetPoints() { m_iSpentPoints = 0; }
    void SetSkill(uint8_t index, uint8_t level, float value, float nextValue);
    const std::vector<MasterSkillEntry>& GetSkills() const { return m_Skills; }

    int GetInterfaceId() const override { return 58; }
    float GetLayerDepth() override { return 8.1f; }
    // Esc or A closes the open window.
    bool UpdateKeyEvent() override;
    // Each reads 512 scrambled records and a checksum over them; a missing file reports
    // "%s - File not exist.", a short or damaged one "%s - File corrupted." (log, box, the window
    // closes), and the table then stays all zeros.
    static void LoadTreeData(const char* path);
    static void LoadTooltipData(const char* path);
    // Selects the tree set of the hero's class step.
    void SetTreeClass(int classStep) { m_iTreeClass = classStep; }
    int GetTreeClass() const { return m_iTreeClass; }
    // The learn request waiting for the confirmation box's OK.
    uint8_t GetPendingPoints() const { return m_byPendingPoints; }
    int GetPendingSkill() const { return m_iPendingSkill; }
    void SetPendingPoints(uint8_t points) { m_byPendingPoints = points; }
    void SetPendingSkill(int skill) { m_iPendingSkill = skill; }

private:
    void BuildExpTable();

    int m_iTreeClass = 0;
    uint64_t m_ExpTable[MASTER_EXP_TABLE_SIZE] = {};
    std::vector<MasterSkillEntry> m_Skills;
    int m_iSpentPoints = 0;
    uint8_t m_byPendingPoints = 0;
    int m_iPendingSkill = 0;
};

// The one master skill tree window of the run.
CNewUIMasterSkillTree* GetNewUIMasterSkillTree();

// The block of 512 descrambled records of a master skill file, or false (reported as the loaders
// report it) for a missing, short or damaged file.
bool ReadMasterSkillBlock(const char* path, size_t recordSize, std::vector<uint8_t>& block);
