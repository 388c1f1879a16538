// The basic-data loader on the sample data: the order of its file reads and gauge steps, the player
// skeleton and the cape grid, the item and skill models by the number rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/client_hooks.h"
#include "app/gl_setup.h"
#include "assets/basic_data.h"
#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/scene_state.h"
#include "data/items/item_table.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "net/net_test_support.h"
#include "platform/paths.h"
#include "support/gl_recorder.h"
#include "world/sample_world.h"

namespace {

// Every file read and every gauge step, in one sequence.
std::vector<std::string> g_Events;

void RecordRead(const char* name, bool opened, void*) {
    g_Events.push_back(std::string(opened ? "" : "missing ") + name);
}
// Each gauge step draws one title frame, which ends in a flush: the frames count the steps of 11.
int g_iTitleFrames = 0;
void RecordTitleFrame() { g_Events.push_back("gauge " + std::to_string(g_iTitleFrames++) + "/11"); }

class StartupLoading : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        InstallClientHooks();
        glrec::Install();
        g_iWindowWidth = 800;
        g_iWindowHeight = 600;
        g_ItemInfo = new ItemInfo[MAX_ITEM_TYPES]();
        g_GateInfo = new GateInfo[MAX_GATES]();
        m_SavedTexts = g_TextTable.Entries();  // the loaders fill the table; later tests add their own texts
        g_TextTable.Clear();
        ASSERT_EQ(InitDirectSound(nullptr), 0);
        for (int i = 0; i < MAX_MODELS; ++i) g_ModelTable[i].Release();
        g_Events.clear();
        g_iTitleFrames = 0;
        gl.Flush = RecordTitleFrame;
        platform::SetFileReadObserver(RecordRead);
        OpenBasicData(nullptr);
        platform::SetFileReadObserver(nullptr);
        InstallClientHooks();
    }
    void TearDown() override {
        g_TextTable.Clear();
        for (const auto& text : m_SavedTexts) g_TextTable.AddText(text.first, text.second.c_str());
        ShutdownDirectSound();
        for (int i = 0; i < MAX_MODELS; ++i) g_ModelTable[i].Release();
        g_GlobalBitmap.UnloadAllImages();
        delete[] g_ItemInfo;
        delete[] g_GateInfo;
        g_ItemInfo = nullptr;
        g_GateInfo = nullptr;
    }
    // The position of the first event equal to e at or after from; -1 when none. A read counts
    // whether the file was there or not (the sample set has no macro file yet).
    static int Find(const std::string& e, int from = 0) {
        for (int i = from; i < static_cast<int>(g_Events.size()); ++i)
            if (g_Events[i] == e || g_Events[i] == "missing " + e) return i;
        return -1;
    }
    nettest::TestLog log_{"startup_loading.log"};
    std::map<int, std::string> m_SavedTexts;
};

TEST_F(StartupLoading, GaugeStepsAndFileReadsFollowTheLoadersOrder) {
    // Each entry must come after the one before it: the gauge between the stages, the first file of
    // each stage after the step before it, the data files in their eighteen steps.
    const char* order[] = {
        "gauge 0/11",
        "Data\\Interface\\CursorAttack2.OZT",      // the first texture block
        "Data\\Sound\\iDuelWindow.wav",            // the duel sounds with it
        "Data\\Effect\\snowseff01.OZJ",            // the Christmas textures close the block
        "gauge 1/11",
        "Data\\Interface\\menu01_new2_SD.OZJ",     // the second block
        "Data\\Player\\SFarmor1.bmd",              // player models: the skeleton first
        "Data\\Player\\HelmClass01.bmd",
        "Data\\Player\\HelmClass201.bmd",
        "Data\\Player\\Shadow01.bmd",
        "Data\\Skill\\youngza.bmd",
        "gauge 2/11",
        "Data\\Player\\skin_barbarian_01.OZJ",     // player textures
        "Data\\Player\\HelmClass01.OZJ",
        "gauge 3/11",
        "Data\\Item\\Sword01.bmd",                 // item models, the owners' among them
        "Data\\Item\\MagicBox02.bmd",
        "Data\\Item\\Sword33.bmd",
        "gauge 4/11",
        "Data\\Item\\msword01_r.OZJ",              // item textures
        "gauge 5/11",
        "Data\\Skill\\DarkHorse.bmd",              // skill models: first pass, events, last pass
        "Data\\Monster\\sulbeksulki.bmd",
        "Data\\Skill\\xmassanta.bmd",
        "Data\\Effect\\chusukgam.bmd",
        "Data\\Effect\\AutoArea\\auto_area_final02.bmd",
        "gauge 6/11",
        "Data\\Interface\\Item_Back01.OZJ",        // window textures
        "gauge 7/11",
        "Data\\Sound\\aWind.wav",                  // the common sounds with the events' between
        "Data\\Sound\\virazuitem.wav",
        "Data\\Sound\\xmasjumpsanta.wav",
        "Data\\Sound\\newyeardie.wav",
        "Data\\Sound\\xmas\\Christmas_Fireworks01.wav",
        "Data\\Sound\\UmbMon_Walk01.wav",
        "gauge 8/11",
        "Data\\Local\\ServerList.bmd",             // data files 1 to 18
        "Data\\Local\\Dialog.bmd",
        "Data\\Local\\Item.bmd",
        "Data\\Local\\movereq.bmd",
        "Data\\Local\\NpcName.txt",
        "Data\\Local\\Quest.bmd",
        "Data\\Local\\Skill.bmd",
        "Data\\Local\\SocketItem.bmd",
        "Data\\Local\\Text.bmd",
        "Data\\Macro.txt",
        "Data\\Local\\ItemSetType.bmd",
        "Data\\Local\\ItemSetOption.bmd",
        "Data\\Local\\NPCDialogue.bmd",
        "Data\\Local\\QuestProgress.bmd",
        "Data\\Local\\QuestWords.bmd",
        "Data\\Gate.bmd",
        "Data\\Local\\Filter.bmd",
        "Data\\Local\\FilterName.bmd",
        "Data\\Local\\MonsterSkill.bmd",
        "Data\\Local\\MasterSkillTreeData.bmd",
        "Data\\Local\\MasterSkillTooltip.bmd",
        "gauge 9/11",
        "Data\\Sound\\iTitle.wav",                 // the interface sounds
        "Data\\Sound\\iEventEnd.wav",
        "gauge 10/11",
    };
    int at = 0;
    for (const char* e : order) {
        const int found = Find(e, at);
        ASSERT_GE(found, 0) << e << " not read after event " << at << " (" << (at < (int)g_Events.size() ? g_Events[at] : "end") << ")";
        at = found + 1;
    }
    // The gauge is drawn eleven times, 0 to 10, and nothing is read after the last step.
    int steps = 0;
    for (const std::string& e : g_Events) steps += e.rfind("gauge ", 0) == 0;
    EXPECT_EQ(steps, 11);
    EXPECT_EQ(g_Events.back(), "gauge 10/11");
    // The model stages come after the first-files line and read no table.
    EXPECT_LT(Find("Data\\Local\\Item.bmd"), Find("Data\\Local\\Text.bmd"));
    EXPECT_TRUE(log_.Contains("> First Load Files OK.\r\n"));
}

// Every file the start-up loaders asked for that the sample set has is read; the player's skeleton
// carries bones and actions only, the cape pants hold the cloth's grid, item models sit at 1137 + type.
TEST_F(StartupLoading, PlayerSkeletonCapeGridAndItemModels) {
    EXPECT_FALSE(log_.Contains("Player.bmd file error")) << log_.Text();
    const BmdModel& skeleton = g_ModelTable[MODEL_PLAYER];
    EXPECT_EQ(skeleton.MeshCount, 0);
    EXPECT_GE(skeleton.ActionCount, 284);
    EXPECT_EQ(skeleton.HeadBone, 20);
    EXPECT_FLOAT_EQ(skeleton.Actions[283].PlaySpeed, 0.16f);
    // The attack speeds replaced table values (hero speeds 0 at start).
    EXPECT_FLOAT_EQ(skeleton.Actions[38].PlaySpeed, 0.6f);

    // Mesh 2 of the cape pants: 5 x 8 corners on the cloth's bone, two triangles a cell.
    const BmdModel& pants = g_ModelTable[5763];
    ASSERT_GE(pants.MeshCount, 3);
    const BmdMesh& grid = pants.Meshes[2];
    ASSERT_GE(grid.VertexCount, 40);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 5; ++col) {
            const int n = row * 5 + col;
            EXPECT_FLOAT_EQ(grid.TexCoords[n].U, col / 4.0f) << n;
            EXPECT_FLOAT_EQ(grid.TexCoords[n].V, row / 7.0f) << n;
            EXPECT_EQ(grid.Vertices[n].Node, 17) << n;
            EXPECT_FLOAT_EQ(grid.Vertices[n].Position[0], -row * 85.0f / 7.0f) << n;  // hangs down the back
        }
    const int cornersOfCell5[2][3] = {{6, 7, 11}, {7, 12, 11}};  // cell 5: column 1, row 1
    for (int h = 0; h < 2; ++h)
        for (int e = 0; e < 3; ++e) EXPECT_EQ(grid.Triangles[10 + h].VertexIndex[e], cornersOfCell5[h][e]);

    // Items of the sample table have their files; every other item slot is asked for by name.
    const struct {
        int model;
        const char* name;
    } items[] = {{MODEL_ITEM + 0 * 512 + 0, "Sword01"}, {MODEL_ITEM + 6 * 512 + 4, "Shield05"},
                 {MODEL_ITEM + 12 * 512 + 3, "Wing04"},  {MODEL_ITEM + 14 * 512 + 13, "Jewel01"},
                 {MODEL_ITEM + 15 * 512 + 4, "Book05"}};
    for (const auto& i : items) {
        EXPECT_GT(g_ModelTable[i.model].MeshCount, 0) << i.name;
        EXPECT_STREQ(g_ModelTable[i.model].Name, i.name);
    }
    for (const char* asked : {"Data\\Item\\Devil00.bmd", "Data\\Item\\Wing400.bmd", "Data\\Item\\HELLASITEM01.bmd",
                              "Data\\Player\\HelmMale10.bmd", "Data\\Item\\Ingameshop\\primium_membership_item.bmd"})
        EXPECT_GE(Find(asked), 0) << asked;
    // Skill models and their sweep: the shared files and the folders named in other letter cases.
    EXPECT_STREQ(g_ModelTable[247].Name, "Skeleton03");
    EXPECT_STREQ(g_ModelTable[405].Name, "nightmaresum");
    EXPECT_GT(g_ModelTable[405].MeshCount, 0);
    EXPECT_FLOAT_EQ(g_ModelTable[288].Actions[0].PlaySpeed, 0.5f);
    EXPECT_EQ(g_ModelTable[232].Actions[0].RootPositions, nullptr);
}

}  // namespace
