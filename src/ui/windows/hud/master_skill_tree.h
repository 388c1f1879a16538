// The master skill tree window, interface 58: its two data files, the class's trees, the learned
// skills, and the tooltip line adder other tooltips share.
#pragma once
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"
#include <cstddef>
#include <cstdint>
#include <map>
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
struct MASTER_SKILL_LEARNED {
    uint8_t level = 0;
    float value = 0.0f;
    float nextValue = 0.0f;
};

class CNewUIMasterSkillTree : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int WIDTH = 640, HEIGHT = 428;
    CNewUIMasterSkillTree() { BuildExpTable(); }
    // Registers under 58, loads the pictures and sets the close button.
    bool Create(VORN3B::CNewUIManager* manager);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    // The skill a chain of parent skills ends at below skill 75; 0 for numbers past the table.
    static int GetBaseSkill(int skill);
    // Entry n: the total master experience at which master level n begins.
    const uint64_t* GetExpTable() const { return m_ExpTable; }
    void ClearSkills() { m_Learned.clear(); }
    // The spent points and the row maxima; the next frame's drawing builds the maxima again.
    void ResetPoints();
    // Learns the skill at a tree position of the class; false for a skill already learned.
    bool SetSkill(uint8_t position, uint8_t level, float value, float nextValue);
    bool IsLearned(int skill) const { return m_Learned.count(skill) != 0; }
    int GetLearnedLevel(int skill) const;
    uint8_t GetSpentPoints(int tree) const { return tree >= 0 && tree < 3 ? m_SpentPoints[tree] : 0; }

    int GetInterfaceId() const override { return 58; }
    float GetLayerDepth() override { return 8.1f; }
    bool Render() override;
    bool UpdateMouseEvent() override;
    // Esc or A closes the open window.
    bool UpdateKeyEvent() override;
    // Each reads 512 scrambled records and a checksum over them; a missing file reports
    // "%s - File not exist.", a short or damaged one "%s - File corrupted." (log, box, the window
    // closes), and the table then stays all zeros.
    static void LoadTreeData(const char* path);
    static void LoadTooltipData(const char* path);
    // Selects the tree set of the hero's class step and copies its records out of the two tables.
    void SetTreeClass(int classStep);
    int GetTreeClass() const { return m_iTreeClass; }
    int GetClassMask() const { return m_iClassMask; }
    int GetTreeTitleText() const { return m_iTreeTitleText; }
    int GetClassNameText() const { return m_iClassNameText; }
    const std::map<uint8_t, MASTER_SKILL_TREE_DATA>& GetTreeMap() const { return m_TreeMap; }
    const std::map<int, MASTER_SKILL_TOOLTIP>& GetTooltipMap() const { return m_TooltipMap; }
    // The learn request waiting for the confirmation box's OK.
    uint8_t GetPendingPoints() const { return m_byPendingPoints; }
    int GetPendingSkill() const { return m_iPendingSkill; }
    void SetPendingPoints(uint8_t points) { m_byPendingPoints = points; }
    void SetPendingSkill(int skill) { m_iPendingSkill = skill; }

    // The three learnability tests, in the order the drawing and the click run them.
    bool IsPrerequisiteMet(int prerequisite1, int prerequisite2) const;
    bool IsRowUnlocked(int tree, int row, int level);
    bool IsParentSkillKnown(int skill, int level) const;
    bool IsLearnable(const MASTER_SKILL_TREE_DATA& record);
    // The slot box's top-left corner of a record.
    void GetSlot(const MASTER_SKILL_TREE_DATA& record, int* x, int* y) const;
    // A press on the record's icon: refused in an OK box, or the confirmation box opened.
    void TryLearnSkill(const MASTER_SKILL_TREE_DATA& record);
    // True when the points pay for one more level; otherwise the refusal's OK box opens.
    static bool CheckPoints(int points, int level, int maxLevel, int cost);

private:
    void BuildExpTable();
    void BuildTreeMap();
    void BuildTooltipMap();
    void LoadImages();
    void UnloadImages();
    void RenderTree();
    void RenderTooltips();
    void RenderInfo();

    int m_iTreeClass = 0;
    uint64_t m_ExpTable[MASTER_EXP_TABLE_SIZE] = {};
    uint8_t m_SpentPoints[3] = {};
    uint8_t m_RowMax[3][10] = {};
    uint8_t m_byPendingPoints = 0;
    int m_iPendingSkill = 0;
    int m_iClassMask = 0;
    int m_iTreeTitleText = 0;
    int m_iClassNameText = 0;
    VORN3B::CWindowImageSet m_Images;
    VORN3B::CNewUIButton m_CloseButton;
    std::map<int, MASTER_SKILL_LEARNED> m_Learned;
    std::map<uint8_t, MASTER_SKILL_TREE_DATA> m_TreeMap;
    std::map<int, MASTER_SKILL_TOOLTIP> m_TooltipMap;
};

// The one master skill tree window of the run.
CNewUIMasterSkillTree* GetNewUIMasterSkillTree();

// The block of 512 descrambled records of a master skill file, or false (reported as the loaders
// report it) for a missing, short or damaged file.
bool ReadMasterSkillBlock(const char* path, size_t recordSize, std::vector<uint8_t>& block);
