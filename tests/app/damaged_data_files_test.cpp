// Every data table the start-up opens, missing or damaged (cut short, cut by one byte, one byte flipped):
// the client says which file, in a box or a log line, and reads nothing past what the file held.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "assets/macro_file.h"
#include "assets/upcalls.h"
#include "data/class_change_quests.h"
#include "data/item_table.h"
#include "data/move_command_data.h"
#include "data/quest_manager.h"
#include "data/set_item_options.h"
#include "data/skill_table.h"
#include "data/small_tables.h"
#include "data/socket_items.h"
#include "data/text_table.h"
#include "net/net_test_support.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "support/said_boxes.h"
#include "ui/login/server_list_manager.h"
#include "world/sample_world.h"

namespace {

struct Loader {
    const char* file;  // as the client names it
    std::function<void()> load;
    bool checked;  // the file carries a checksum the client compares, so a flipped byte is found
};

enum Damage { MISSING, HALF, ONE_BYTE_SHORT, FLIPPED };
const char* DamageName(Damage d) {
    switch (d) {
    case MISSING: return "missing";
    case HALF: return "cut to half";
    case ONE_BYTE_SHORT: return "one byte short";
    default: return "one byte flipped";
    }
}

class DamagedDataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        g_ItemInfo = new ItemInfo[MAX_ITEM_TYPES]();
        g_GateInfo = new GateInfo[MAX_GATES]();
        g_SkillInfo = new SkillInfo[MAX_SKILLS]();
        platform::SetWindowProc([](uint32_t, uintptr_t, intptr_t) -> intptr_t { return 0; });
    }
    void TearDown() override {
        if (!m_Path.empty()) WriteWholeFile(m_Path, m_Saved);
        platform::SetWindowProc(nullptr);
        platform::ResetMessageQueue();
        delete[] g_ItemInfo;
        delete[] g_GateInfo;
        delete[] g_SkillInfo;
        g_ItemInfo = nullptr;
        g_GateInfo = nullptr;
        g_SkillInfo = nullptr;
    }
    // Damages the file in place; TearDown puts it back.
    void Spoil(const char* file, Damage d) {
        if (!m_Path.empty()) WriteWholeFile(m_Path, m_Saved);
        m_Path = platform::ResolvePath(file);
        ASSERT_TRUE(platform::ReadFileBytes(file, m_Saved)) << file;
        ASSERT_GT(m_Saved.size(), 8u) << file;
        std::vector<uint8_t> bytes = m_Saved;
        if (d == MISSING) {
            std::remove(m_Path.c_str());
            return;
        }
        if (d == HALF) bytes.resize(bytes.size() / 2);
        if (d == ONE_BYTE_SHORT) bytes.pop_back();
        if (d == FLIPPED) bytes[bytes.size() / 2] ^= 0xFF;
        WriteWholeFile(m_Path, bytes);
    }
    std::string m_Path;
    std::vector<uint8_t> m_Saved;
};

TEST_F(DamagedDataFiles, EveryStartupTableSaysWhichFileIsMissingOrDamaged) {
    const Loader loaders[] = {
        {"Data\\Local\\Dialog.bmd", [] { LoadDialogTable("Data\\Local\\Dialog.bmd"); }, false},
        {"Data\\Local\\Item.bmd", [] { LoadItemTable("Data\\Local\\Item.bmd"); }, true},
        {"Data\\Local\\movereq.bmd", [] { OpenMoveCommandData("Data\\Local\\movereq.bmd"); }, false},
        {"Data\\Local\\Quest.bmd", [] { g_csQuest.LoadQuestFile("Data\\Local\\Quest.bmd"); }, false},
        {"Data\\Local\\Skill.bmd", [] { LoadSkillTable("Data\\Local\\Skill.bmd"); }, false},
        {"Data\\Local\\SocketItem.bmd", [] { g_SocketItemMgr.Load("Data\\Local\\SocketItem.bmd"); }, false},
        {"Data\\Local\\Text.bmd", [] { g_TextTable.Load("Data\\Local\\Text.bmd", TEXT_COUNTRY_MASK_STARTUP); }, false},
        {"Data\\Local\\ItemSetType.bmd", [] { CSItemOption::GetInstance()->Load(); }, true},
        {"Data\\Local\\NPCDialogue.bmd", [] { g_QuestMng.LoadQuestData(); }, false},
        {"Data\\Local\\QuestProgress.bmd", [] { g_QuestMng.LoadQuestData(); }, false},
        {"Data\\Local\\QuestWords.bmd", [] { g_QuestMng.LoadQuestData(); }, false},
        {"Data\\Gate.bmd", [] { LoadGateTable("Data\\Gate.bmd"); }, false},
        {"Data\\Local\\Filter.bmd", [] { LoadFilterTable("Data\\Local\\Filter.bmd"); }, false},
        {"Data\\Local\\FilterName.bmd", [] { LoadFilterNameTable("Data\\Local\\FilterName.bmd"); }, true},
        {"Data\\Local\\MonsterSkill.bmd", [] { LoadMonsterSkillTable("Data\\Local\\MonsterSkill.bmd"); }, false},
        {"Data\\Local\\MasterSkillTreeData.bmd", [] { LoadMasterSkillTreeData("Data\\Local\\MasterSkillTreeData.bmd"); },
         true},
        {"Data\\Local\\MasterSkillTooltip.bmd", [] { LoadMasterSkillTooltip("Data\\Local\\MasterSkillTooltip.bmd"); },
         true},
        {"Data\\Local\\ServerList.bmd", [] { GetServerListManager()->LoadServerList(); }, false},
    };
    for (const Loader& l : loaders) {
        {
            // The sample file as datakit wrote it: nothing to say.
            SCOPED_TRACE(std::string(l.file) + " intact");
            nettest::TestLog log("damaged_data_files.log");
            test_support::SaidBoxes said;
            said.Start();
            l.load();
            said.Stop();
            EXPECT_FALSE(log.Contains(l.file)) << log.Text();
            EXPECT_TRUE(said.Texts().empty());
            platform::ResetMessageQueue();
        }
        for (Damage d : {MISSING, HALF, ONE_BYTE_SHORT, FLIPPED}) {
            if (d == FLIPPED && !l.checked) continue;  // without a checksum a changed byte is data
            SCOPED_TRACE(std::string(l.file) + " " + DamageName(d));
            Spoil(l.file, d);
            nettest::TestLog log("damaged_data_files.log");
            test_support::SaidBoxes said;
            said.Start();
            l.load();
            said.Stop();
            bool named = log.Contains(l.file);
            for (const std::string& text : said.Texts()) named = named || text.find(l.file) != std::string::npos;
            EXPECT_TRUE(named) << "nothing names the file; the log holds:\n" << log.Text();
            platform::ResetMessageQueue();
        }
    }
}

}  // namespace
