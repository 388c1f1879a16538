// The two master skill files: records scrambled one by one, the checksum over the scrambled block, and
// what a short or damaged file leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/data_fixture.h"
#include "ui/windows/hud/master_skill_tree.h"

using namespace fixture;

namespace {

// 512 records of the given size, each scrambled from its own first byte, then the block's checksum.
Bytes MasterFile(const std::vector<Bytes>& records, size_t size) {
    // Zero bytes stand for the records not given. The copy below checks nothing, so there may be
    // at most MASTER_SKILL_RECORDS records, and each must hold at least size bytes.
    Bytes block(MASTER_SKILL_RECORDS * size, 0);
    for (size_t i = 0; i < records.size(); ++i) std::memcpy(&block[i * size], records[i].data(), size);
    // The records left at zero are scrambled too, because the loader descrambles them like the
    // rest; left plain, they would come out as key bytes instead of zeros.
    for (int i = 0; i < MASTER_SKILL_RECORDS; ++i) Xor(&block[i * size], size, RECORD_KEY);
    // Taken after the scrambling, since the checksum covers the bytes as they stand in the file.
    Append32(block, RefChecksum(block.data(), MASTER_SKILL_RECORDS * size, MASTER_SKILL_FILE_CHECKSUM_KEY));
    return block;
}

// The fields that take no parameter have fixed values, which the first test reads back from the
// second record; a change here needs the same change there.
Bytes TreeRecord(int position, int mask, int skill, float value) {
    Bytes r(MASTER_SKILL_TREE_RECORD_SIZE, 0);
    Put16(r, 0, static_cast<uint16_t>(position));
    Put16(r, 2, static_cast<uint16_t>(mask));
    Put8(r, 4, 2);   // tree
    Put8(r, 5, 3);   // cost
    Put8(r, 6, 20);  // maximum level
    Put8(r, 7, 4);   // arrow
    Put32(r, 8, 301);
    Put32(r, 12, 302);
    Put32(r, 16, static_cast<uint32_t>(skill));
    // The float goes in as its bit pattern; a cast to an integer would turn 1.5 into 1.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    Put32(r, 20, bits);
    return r;
}

// Bytes not written stay zero. A text must fit before the next offset used: the level line has 64
// bytes (6 to 70), the description 256 (70 to 326).
Bytes TooltipRecord(int skill, const char* level, const char* description, const char* secondPrerequisite) {
    Bytes r(MASTER_SKILL_TOOLTIP_RECORD_SIZE, 0);
    Put32(r, 0, static_cast<uint32_t>(skill));
    Put16(r, 4, 1);
    PutText(r, 6, level);
    PutText(r, 70, description);
    PutText(r, 326, "Cost %d");
    PutText(r, 550, secondPrerequisite);
    return r;
}

// The loaders write into global tables, so both are saved before each test and put back after it;
// otherwise later tests in the same process would see these records.
class MasterSkillFiles : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = TempDir();
        // The copy is as long as the global table, so the buffer of MASTER_SKILL_RECORDS entries
        // must not be shorter than that table.
        std::memcpy(m_SavedTree.get(), g_MasterSkillTreeData, sizeof(g_MasterSkillTreeData));
        std::memcpy(m_SavedTips.get(), g_MasterSkillTooltip, sizeof(g_MasterSkillTooltip));
    }
    void TearDown() override {
        std::memcpy(g_MasterSkillTreeData, m_SavedTree.get(), sizeof(g_MasterSkillTreeData));
        std::memcpy(g_MasterSkillTooltip, m_SavedTips.get(), sizeof(g_MasterSkillTooltip));
    }
    std::string Write(const char* name, const Bytes& bytes) {
        const std::string path = m_dir + "/" + name;
        WriteFile(path, bytes);
        return path;
    }
    std::string m_dir;
    std::unique_ptr<MASTER_SKILL_TREE_DATA[]> m_SavedTree{new MASTER_SKILL_TREE_DATA[MASTER_SKILL_RECORDS]};
    std::unique_ptr<MASTER_SKILL_TOOLTIP[]> m_SavedTips{new MASTER_SKILL_TOOLTIP[MASTER_SKILL_RECORDS]};
};

TEST_F(MasterSkillFiles, EveryRecordIsDescrambledFromItsOwnFirstByte) {
    const Bytes tree = MasterFile({TreeRecord(1, 2, 300, 1.5f), TreeRecord(5, 64, 301, -1.0f)},
                                  MASTER_SKILL_TREE_RECORD_SIZE);
    // 512 records of 24 bytes make 12288, and the checksum adds 4.
    ASSERT_EQ(tree.size(), 12292u);
    // 616 is no multiple of 3: the second record reads right only when the key starts again at it.
    const Bytes tips = MasterFile({TooltipRecord(300, "Row %d %d/%d", "Adds %.1f", "Second"),
                                   TooltipRecord(301, "R %d", "Plain", "Needs both")},
                                  MASTER_SKILL_TOOLTIP_RECORD_SIZE);
    FailureRecorder recorder(m_dir);
    CNewUIMasterSkillTree::LoadTreeData(Write("MasterSkillTreeData.bmd", tree).c_str());
    CNewUIMasterSkillTree::LoadTooltipData(Write("MasterSkillTooltip.bmd", tips).c_str());
    const MASTER_SKILL_TREE_DATA& second = g_MasterSkillTreeData[1];
    EXPECT_EQ(g_MasterSkillTreeData[0].position, 1);
    EXPECT_EQ(g_MasterSkillTreeData[0].value, 1.5f);
    EXPECT_EQ(second.position, 5);
    EXPECT_EQ(second.classMask, 64);
    EXPECT_EQ(second.tree, 2);
    EXPECT_EQ(second.cost, 3);
    EXPECT_EQ(second.maxLevel, 20);
    EXPECT_EQ(second.arrow, 4);
    EXPECT_EQ(second.prerequisite1, 301);
    EXPECT_EQ(second.prerequisite2, 302);
    EXPECT_EQ(second.skill, 301);
    EXPECT_EQ(second.value, -1.0f);
    // No third record was given, so this one shows that a scrambled zero record comes back as
    // zeros.
    EXPECT_EQ(g_MasterSkillTreeData[2].position, 0);
    EXPECT_STREQ(g_MasterSkillTooltip[0].description, "Adds %.1f");
    EXPECT_EQ(g_MasterSkillTooltip[1].skill, 301);
    EXPECT_STREQ(g_MasterSkillTooltip[1].levelLine, "R %d");
    EXPECT_STREQ(g_MasterSkillTooltip[1].costLine, "Cost %d");
    EXPECT_STREQ(g_MasterSkillTooltip[1].prerequisite2Line, "Needs both");
    EXPECT_EQ(recorder.SentDestroys(), 0);
}

TEST_F(MasterSkillFiles, AShortDamagedOrMissingFileIsReportedAndLeavesTheTableEmpty) {
    struct Case {
        const char* what;
        int cut;         // bytes taken off the end
        int flip;        // a byte of the scrambled block changed, or -1
        bool present;
        const char* report;
    };
    const Case cases[] = {
        {"one byte short", 1, -1, true, " - File corrupted."},
        {"a record byte changed", 0, 30, true, " - File corrupted."},
        {"the stored checksum changed", 0, 12289, true, " - File corrupted."},
        {"no file", 0, -1, false, " - File not exist."},
    };
    for (const Case& c : cases) {
        // The file holds position 1 and the table 9, so the 0 expected below can come neither from
        // a load that went through nor from a table left untouched.
        g_MasterSkillTreeData[0].position = 9;  // what an earlier load left
        Bytes file = MasterFile({TreeRecord(1, 2, 300, 1.0f)}, MASTER_SKILL_TREE_RECORD_SIZE);
        file.resize(file.size() - c.cut);
        // Byte 30 is byte 6 of the second record (24 + 6). Byte 12289 is the second byte of the
        // stored checksum, which starts at 12288.
        if (c.flip >= 0) file[c.flip] ^= 0x10;
        // Nothing writes none.bmd, so the files of the earlier rounds cannot stand in for the
        // missing one.
        const std::string path = c.present ? Write("MasterSkillTreeData.bmd", file) : m_dir + "/none.bmd";
        FailureRecorder recorder(m_dir);
        CNewUIMasterSkillTree::LoadTreeData(path.c_str());
        EXPECT_EQ(g_MasterSkillTreeData[0].position, 0) << c.what;
        EXPECT_NE(recorder.Log().find(path + c.report), std::string::npos) << c.what;
        EXPECT_EQ(recorder.SentDestroys(), 1) << c.what << ": the client closes";
    }
}

}  // namespace
