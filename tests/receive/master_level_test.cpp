// The master-level messages: their fields land in the master-level state; a short message changes none;
// the learned master skills come whole with each list.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "data/master_level.h"
#include "receive/hero_handlers.h"
#include "ui/windows/hud/master_skill_tree.h"

namespace {

// Stores the low byte first: 4100 is 0x1004, so it lands as 04 then 10. The index is unchecked, so
// at + 1 must lie inside the frame.
void Put16(std::vector<uint8_t>& f, size_t at, uint16_t v) {
    f[at] = static_cast<uint8_t>(v);
    f[at + 1] = static_cast<uint8_t>(v >> 8);
}

// The 64-bit fields run the other way from Put16, high byte first: i = 0 shifts by 56 and i = 7 by
// 0.
void Put64BigEndian(std::vector<uint8_t>& f, size_t at, uint64_t v) {
    for (int i = 0; i < 8; ++i) f[at + i] = static_cast<uint8_t>(v >> (56 - 8 * i));
}

// A C1 F3 frame of the sub-code, its size byte set.
std::vector<uint8_t> Frame(uint8_t sub, size_t size) {
    // Zero filling makes each field a test leaves unwritten read as 0.
    std::vector<uint8_t> f(size, 0);
    f[0] = 0xC1;
    // The handlers get only a pointer, so a frame has to carry its own length. One byte holds it,
    // so size must stay at or below 255.
    f[1] = static_cast<uint8_t>(size);
    f[2] = 0xF3;
    f[3] = sub;
    return f;
}

// The handlers write to globals, so the state is cleared on both sides of each test and no value
// leaks from one to the next.
class MasterLevel : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        g_wMasterLevel = g_wMasterPoint = g_wMasterMaxLife = g_wMasterMaxMana = g_wMasterMaxSD = g_wMasterMaxAG = 0;
        g_i64MasterExperience = g_i64MasterNextExperience = 0;
    }
};

TEST_F(MasterLevel, ExperienceMessageFillsTheWholeState) {
    std::vector<uint8_t> f = Frame(0x50, 32);
    Put16(f, 4, 123);
    // Eight different bytes, so a read in the wrong byte order gives another number.
    Put64BigEndian(f, 6, 0x0102030405060708ull);
    // Larger than 32 bits can hold (4294967295), so a truncated read would show.
    Put64BigEndian(f, 14, 9000000000ull);
    Put16(f, 22, 17);
    Put16(f, 24, 4100);
    Put16(f, 26, 2200);
    Put16(f, 28, 900);
    Put16(f, 30, 300);
    Receive_Master_Level_Exp(f.data());
    EXPECT_EQ(g_wMasterLevel, 123);
    EXPECT_EQ(g_i64MasterExperience, 0x0102030405060708ll);
    EXPECT_EQ(g_i64MasterNextExperience, 9000000000ll);
    EXPECT_EQ(g_wMasterPoint, 17);
    EXPECT_EQ(g_wMasterMaxLife, 4100);
    EXPECT_EQ(g_wMasterMaxMana, 2200);
    EXPECT_EQ(g_wMasterMaxSD, 900);
    EXPECT_EQ(g_wMasterMaxAG, 300);

    // One byte short of the last maximum: nothing changes.
    std::vector<uint8_t> cut = Frame(0x50, 31);
    // The level bytes are within the 31 sent, so a handler that stored fields before checking the
    // length would turn 123 into 999.
    Put16(cut, 4, 999);
    Receive_Master_Level_Exp(cut.data());
    EXPECT_EQ(g_wMasterLevel, 123);
    EXPECT_EQ(g_wMasterMaxAG, 300);
}

TEST_F(MasterLevel, LevelUpMessageSkipsItsUnusedWords) {
    std::vector<uint8_t> f = Frame(0x51, 20);
    Put16(f, 4, 51);
    // A handler reading this word or the one at 10 as a real field would store 61166 and fail the
    // checks below.
    Put16(f, 6, 0xEEEE);  // not used
    Put16(f, 8, 3);
    Put16(f, 10, 0xEEEE);
    Put16(f, 12, 5000);
    Put16(f, 14, 2500);
    Put16(f, 16, 1000);
    Put16(f, 18, 400);
    // Preset by hand so that an overwrite or a reset by the handler would be noticed.
    g_i64MasterExperience = 77;
    Receive_Master_LevelUp(f.data());
    EXPECT_EQ(g_wMasterLevel, 51);
    EXPECT_EQ(g_wMasterPoint, 3);
    EXPECT_EQ(g_wMasterMaxLife, 5000);
    EXPECT_EQ(g_wMasterMaxMana, 2500);
    EXPECT_EQ(g_wMasterMaxSD, 1000);
    EXPECT_EQ(g_wMasterMaxAG, 400);
    EXPECT_EQ(g_i64MasterExperience, 77);  // not part of this message
    // The last word takes bytes 18 and 19, so 19 bytes cut off its high half.
    std::vector<uint8_t> cut = Frame(0x51, 19);
    Put16(cut, 4, 52);
    Receive_Master_LevelUp(cut.data());
    EXPECT_EQ(g_wMasterLevel, 51);
}

// Three tree positions of one class; the list message replaces what was learned, reading no more
// entries than the frame holds whatever its count says.
TEST(MasterSkillList, EachListReplacesTheLearnedSkillsWithTheEntriesTheFrameHolds) {
    // The skill table is global, so a full copy is kept on the heap and put back at the end.
    std::unique_ptr<MASTER_SKILL_TREE_DATA[]> saved(new MASTER_SKILL_TREE_DATA[MASTER_SKILL_RECORDS]);
    std::memcpy(saved.get(), g_MasterSkillTreeData, sizeof(g_MasterSkillTreeData));
    std::memset(g_MasterSkillTreeData, 0, sizeof(g_MasterSkillTreeData));
    const struct {
        // Position and tree differ in order (position 2 is in tree 2, position 3 in tree 1), so
        // mixing up the two would show in the point totals.
        int position, tree, skill;
    } records[] = {{1, 0, 300}, {2, 2, 301}, {3, 1, 302}};
    for (int i = 0; i < 3; ++i) {
        MASTER_SKILL_TREE_DATA& d = g_MasterSkillTreeData[i];
        d.position = static_cast<uint16_t>(records[i].position);
        d.classMask = 0xFFFF;
        d.tree = static_cast<uint8_t>(records[i].tree);
        d.skill = records[i].skill;
    }
    CNewUIMasterSkillTree* tree = GetNewUIMasterSkillTree();
    const int savedClass = tree->GetTreeClass();
    tree->SetTreeClass(12);
    tree->ClearSkills();
    tree->ResetPoints();
    // Plants an earlier skill, 302 at position 3, for the list message to remove.
    ASSERT_TRUE(tree->SetSkill(3, 5, 0, 0));

    // Count 5, two entries: position 1 at level 7, position 2 at level 4.
    std::vector<uint8_t> f = Frame(0x53, 12 + 2 * 12);
    f[8] = 5;
    const float values[2][2] = {{1.5f, 2.5f}, {3.0f, 4.0f}};
    const uint8_t entries[2][2] = {{1, 7}, {2, 4}};
    for (int i = 0; i < 2; ++i) {
        // An entry holds the position at 0, the level at 1 and two floats at 4 and 8; bytes 2 and
        // 3 stay zero.
        uint8_t* e = &f[12 + 12 * i];
        e[0] = entries[i][0];
        e[1] = entries[i][1];
        std::memcpy(e + 4, &values[i][0], 4);
        std::memcpy(e + 8, &values[i][1], 4);
    }
    ReceiveMasterSkillList(f.data());
    EXPECT_FALSE(tree->IsLearned(302)) << "the earlier list is gone";
    EXPECT_EQ(tree->GetLearnedLevel(300), 7);
    EXPECT_EQ(tree->GetLearnedLevel(301), 4);
    // Points add up per tree: skill 300 puts 7 in tree 0 and 301 puts 4 in tree 2, while tree 1
    // held only 302 and must be at 0.
    EXPECT_EQ(tree->GetSpentPoints(0), 7);
    EXPECT_EQ(tree->GetSpentPoints(1), 0);
    EXPECT_EQ(tree->GetSpentPoints(2), 4);

    // Learned skills are cleared before the saved table returns, so none that came from the test
    // records outlives them.
    tree->ClearSkills();
    tree->ResetPoints();
    std::memcpy(g_MasterSkillTreeData, saved.get(), sizeof(g_MasterSkillTreeData));
    tree->SetTreeClass(savedClass);
}

}  // namespace
