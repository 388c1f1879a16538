// Every data table the start-up opens, missing or damaged (cut short, cut by one byte, one byte flipped):
// the client says which file, in a box or a log line, and reads nothing past what the file held.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/music_control.h"
#include "app/settings.h"
#include "app/startup.h"
#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/macro_file.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "assets/upcalls.h"
#include "core/scene_state.h"
#include "data/class_change_quests.h"
#include "data/items/item_price.h"
#include "data/items/item_table.h"
#include "data/items/mix_recipes.h"
#include "data/move_command_data.h"
#include "data/quest_manager.h"
#include "data/items/set_item_options.h"
#include "data/skill_table.h"
#include "data/small_tables.h"
#include "data/items/socket_items.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "net/packet_cipher.h"
#include "net/net_test_support.h"
#include "platform/gl_api.h"
#include "platform/messages.h"
#include "platform/music.h"
#include "platform/paths.h"
#include "support/gl_recorder.h"
#include "support/said_boxes.h"
#include "ui/login/server_list_manager.h"
#include "world/sample_world.h"
#include "world/terrain_grids.h"
#include "world/world_objects.h"

namespace {

// What the client does with a file it cannot use: a file it needs ends the run with a box that names it,
// one it can live without writes a line and shows nothing.
enum Say { BOX, LINE, NOTHING_TO_FIND };

struct Loader {
    const char* file;  // as the client names it
    std::function<void()> load;
    Say missing;
    Say cut;       // cut to half or by one byte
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
        m_SavedTexts = g_TextTable.Entries();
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
        // The texts as the process had them: later tests add their own numbers to an unloaded table.
        g_TextTable.Clear();
        for (const auto& [number, text] : m_SavedTexts) g_TextTable.AddText(number, text.c_str());
    }
    // Puts the file Spoil damaged back.
    void Restore() {
        if (!m_Path.empty()) WriteWholeFile(m_Path, m_Saved);
        m_Path.clear();
    }
    // Damages the file in place; TearDown puts it back.
    void Spoil(const char* file, Damage d) {
        Restore();
        m_Path = platform::ResolvePath(file);
        ASSERT_TRUE(platform::ReadFileBytes(file, m_Saved)) << file;
        ASSERT_GT(m_Saved.size(), 8u) << file;
        std::vector<uint8_t> bytes = m_Saved;
        if (d == MISSING) {
            std::remove(m_Path.c_str());
            return;
        }
        // Half and a byte: a cut at a record's end leaves a table of fixed records (with no count of them)
        // a shorter whole, which nothing could tell; one byte on ends inside a record.
        if (d == HALF) bytes.resize(bytes.size() / 2 + 1);
        if (d == ONE_BYTE_SHORT) bytes.pop_back();
        if (d == FLIPPED) bytes[bytes.size() / 2] ^= 0xFF;
        WriteWholeFile(m_Path, bytes);
    }
    std::string m_Path;
    std::vector<uint8_t> m_Saved;
    std::map<int, std::string> m_SavedTexts;
};

// A flipped byte of a file without a compared checksum is data to the client, so it is not looked for:
// Dialog, movereq, Quest, SocketItem, Text, the quest texts, Gate, MonsterSkill and ServerList carry no
// checksum, Skill and Filter carry one that is not compared, the key files, NpcName.txt and ItemPrice.txt
// none; a text list cut short (NpcName.txt, ItemPrice.txt) lacks its closing end word.
TEST_F(DamagedDataFiles, EveryStartupFileSaysWhichFileIsMissingOrDamagedAndHowBadItIs) {
    const Loader loaders[] = {
        {"Data\\Local\\Dialog.bmd", [] { LoadDialogTable("Data\\Local\\Dialog.bmd"); }, BOX, BOX, false},
        {"Data\\Local\\Item.bmd", [] { LoadItemTable("Data\\Local\\Item.bmd"); }, BOX, BOX, true},
        {"Data\\Local\\movereq.bmd", [] { OpenMoveCommandData("Data\\Local\\movereq.bmd"); }, LINE, LINE, false},
        {"Data\\Local\\NpcName.txt", [] { LoadNpcNames("Data\\Local\\NpcName.txt"); }, LINE, LINE, false},
        {"Data\\Local\\ItemPrice.txt", [] { CItemPrice().LoadFile("Data\\Local\\ItemPrice.txt"); }, BOX, LINE, false},
        {"Data\\Local\\Quest.bmd", [] { g_csQuest.LoadQuestFile("Data\\Local\\Quest.bmd"); }, LINE, LINE, false},
        {"Data\\Local\\Skill.bmd", [] { LoadSkillTable("Data\\Local\\Skill.bmd"); }, BOX, BOX, false},
        {"Data\\Local\\SocketItem.bmd", [] { g_SocketItemMgr.Load("Data\\Local\\SocketItem.bmd"); }, BOX, LINE, false},
        {"Data\\Local\\Text.bmd", [] { g_TextTable.Load("Data\\Local\\Text.bmd", TEXT_COUNTRY_MASK_STARTUP); }, LINE,
         LINE, false},
        {"Data\\Local\\ItemSetType.bmd", [] { CSItemOption::GetInstance()->Load(); }, BOX, BOX, true},
        {"Data\\Local\\NPCDialogue.bmd", [] { g_QuestMng.LoadQuestData(); }, BOX, LINE, false},
        {"Data\\Local\\QuestProgress.bmd", [] { g_QuestMng.LoadQuestData(); }, BOX, LINE, false},
        {"Data\\Local\\QuestWords.bmd", [] { g_QuestMng.LoadQuestData(); }, BOX, LINE, false},
        {"Data\\Gate.bmd", [] { LoadGateTable("Data\\Gate.bmd"); }, BOX, BOX, false},
        {"Data\\Local\\Filter.bmd", [] { LoadFilterTable("Data\\Local\\Filter.bmd"); }, BOX, BOX, false},
        {"Data\\Local\\FilterName.bmd", [] { LoadFilterNameTable("Data\\Local\\FilterName.bmd"); }, BOX, BOX, true},
        {"Data\\Local\\MonsterSkill.bmd", [] { LoadMonsterSkillTable("Data\\Local\\MonsterSkill.bmd"); }, BOX, LINE,
         false},  // its count is trusted: the rows a short file lacks stay as they were
        {"Data\\Local\\MasterSkillTreeData.bmd", [] { LoadMasterSkillTreeData("Data\\Local\\MasterSkillTreeData.bmd"); },
         BOX, BOX, true},
        {"Data\\Local\\MasterSkillTooltip.bmd", [] { LoadMasterSkillTooltip("Data\\Local\\MasterSkillTooltip.bmd"); },
         BOX, BOX, true},
        {"Data\\Local\\ServerList.bmd", [] { GetServerListManager()->LoadServerList(); }, BOX, BOX, false},
        {"Data\\Local\\Mix.bmd", [] { g_MixRecipeMgr.OpenRecipeFile("Data\\Local\\Mix.bmd"); }, BOX, BOX, false},
        {"Data\\Enc1.dat", [] { LoadPacketKeys(); }, BOX, BOX, false},
        {"Data\\Dec2.dat", [] { LoadPacketKeys(); }, BOX, BOX, false},
    };
    for (const Loader& l : loaders) {
        Restore();  // the key files are read together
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
            // A text list one byte short has lost only the line end after its end word.
            const bool textList = std::string(l.file).find(".txt") != std::string::npos;
            const Say say = d == MISSING          ? l.missing
                            : d == FLIPPED        ? (l.checked ? BOX : NOTHING_TO_FIND)
                            : textList && d == ONE_BYTE_SHORT ? NOTHING_TO_FIND
                                                              : l.cut;
            if (say == NOTHING_TO_FIND) continue;
            SCOPED_TRACE(std::string(l.file) + " " + DamageName(d));
            Spoil(l.file, d);
            nettest::TestLog log("damaged_data_files.log");
            test_support::SaidBoxes said;
            said.Start();
            l.load();
            said.Stop();
            if (say == BOX) {
                ASSERT_EQ(said.Texts().size(), 1u) << log.Text();
                EXPECT_NE(said.Texts()[0].find(l.file), std::string::npos) << said.Texts()[0];
            } else {
                EXPECT_TRUE(said.Texts().empty()) << said.Texts()[0];
                const std::string text = log.Text();
                const size_t first = text.find(l.file);
                EXPECT_NE(first, std::string::npos) << "nothing names the file; the log holds:\n" << text;
                EXPECT_EQ(first, text.rfind(l.file)) << "one line:\n" << text;
            }
            platform::ResetMessageQueue();
        }
    }
}

// The files a world entry and the first frames open: models, pictures, terrain, sounds, music and the
// packet keys. Each, missing or cut short, is named by the client in a line or a box as it names it
// (a model by its file name, a picture or a terrain file by its path); nothing is read past what was read.
TEST_F(DamagedDataFiles, EveryModelPictureTerrainSoundTuneAndKeyFileSaysWhichFileFailed) {
    struct AssetLoader {
        const char* file;   // the file on disk
        const char* named;  // as the client names it when it fails
        std::function<void()> load;
        bool cut;      // a file cut short is found (the format states its sizes); tunes play what they hold
        bool missing;  // a missing file is said; of the models only the core bodies, of the pictures only the fatal ones
    };
    glrec::Install();
    const int savedWorld = g_MapManager.WorldActive;
    g_MapManager.WorldActive = 0;  // the terrain files below are the first world's
    const bool soundWasReady = IsSoundReady();
    if (!soundWasReady) InitDirectSound(nullptr);
    const int musicWasOn = g_bMusicOn;
    const bool wasExiting = g_bExiting;
    g_bMusicOn = 1;
    g_bExiting = false;  // an exiting client plays no tune
    platform::ResetMusicPlayerHooks();
    ASSERT_TRUE(platform::MusicCreate(nullptr));
    const AssetLoader loaders[] = {
        {"Data\\Item\\Sword01.bmd", "Sword01.bmd", [] { g_LoadData.OpenModel(MODEL_ITEM, "Data\\Item\\", "Sword", 1); },
         true, false},
        {"Data\\Monster\\Monster01.bmd", "Monster01.bmd",
         [] { g_LoadData.OpenModel(MODEL_MONSTER01, "Data\\Monster\\", "Monster", 1); }, true, true},
        {"Data\\Effect\\Chrome01.OZJ", "Data\\Effect\\Chrome01", [] {
             DeleteBitmap(32042, true);
             LoadBitmap("Effect\\Chrome01.jpg", 32042, GL_LINEAR, GL_REPEAT, false);
         }, true, false},
        {"Data\\Effect\\flare01.OZT", "Data\\Effect\\flare01", [] {
             DeleteBitmap(32043, true);
             LoadBitmap("Effect\\flare01.tga", 32043, GL_LINEAR, GL_REPEAT, false);
         }, true, false},
        {"Data\\World1\\EncTerrain1.map", "Data\\World1\\EncTerrain1.map",
         [] { OpenTerrainMapping("Data\\World1\\EncTerrain1.map"); }, true, true},
        {"Data\\World1\\EncTerrain1.att", "Data\\World1\\EncTerrain1.att",
         [] { OpenTerrainAttribute("Data\\World1\\EncTerrain1.att"); }, true, true},
        {"Data\\World1\\EncTerrain1.obj", "Data\\World1\\EncTerrain1.obj",
         [] { OpenWorldObjects("Data\\World1\\EncTerrain1.obj"); }, true, true},
        {"Data\\World1\\TerrainHeight.OZB", "TerrainHeight", [] { OpenTerrainHeight("World1\\TerrainHeight.bmp"); },
         true, true},
        {"Data\\World1\\TerrainLight.OZJ", "TerrainLight", [] { OpenTerrainLight("World1\\TerrainLight.jpg"); }, true, true},
        {"Data\\Sound\\Berserker.wav", "Data\\Sound\\Berserker.wav", [] {
             ReleaseSoundEffect(MAX_SOUND_SLOTS - 1);
             LoadSoundEffect(MAX_SOUND_SLOTS - 1, "Data\\Sound\\Berserker.wav", 1, false);
             ReleaseSoundEffect(MAX_SOUND_SLOTS - 1);
         }, true, true},
        {"Data\\Music\\Pub.mp3", "Data\\Music\\Pub.mp3", [] {
             StopMp3(g_CurrentMusic, 1);
             PlayMp3("Data\\Music\\Pub.mp3", 1);
             StopMp3("Data\\Music\\Pub.mp3", 1);
         }, false, true},
        {"Data\\Enc1.dat", "Data\\Enc1.dat", [] { LoadSendKeyFile("Data\\Enc1.dat"); }, true, true},
        {"Data\\Dec2.dat", "Data\\Dec2.dat", [] { LoadReceiveKeyFile("Data\\Dec2.dat"); }, true, true},
    };
    for (const AssetLoader& l : loaders) {
        {
            SCOPED_TRACE(std::string(l.file) + " intact");
            nettest::TestLog log("damaged_data_files.log");
            test_support::SaidBoxes said;
            said.Start();
            l.load();
            said.Stop();
            EXPECT_FALSE(log.Contains(l.named)) << log.Text();
            EXPECT_TRUE(said.Texts().empty());
            platform::ResetMessageQueue();
        }
        for (Damage d : {MISSING, HALF, ONE_BYTE_SHORT}) {
            if (d != MISSING ? !l.cut : !l.missing) continue;
            SCOPED_TRACE(std::string(l.file) + " " + DamageName(d));
            Spoil(l.file, d);
            nettest::TestLog log("damaged_data_files.log");
            test_support::SaidBoxes said;
            said.Start();
            l.load();
            said.Stop();
            bool named = log.Contains(l.named);
            for (const std::string& text : said.Texts()) named = named || text.find(l.named) != std::string::npos;
            EXPECT_TRUE(named) << "nothing names the file; the log holds:\n" << log.Text();
            platform::ResetMessageQueue();
        }
    }
    // Put back as found: the intact files loaded once more, the devices and the world as they were.
    if (!m_Path.empty()) WriteWholeFile(m_Path, m_Saved);
    m_Path.clear();
    for (const AssetLoader& l : loaders) l.load();
    platform::MusicDestroy();
    g_bMusicOn = musicWasOn;
    g_bExiting = wasExiting;
    if (!soundWasReady) ShutdownDirectSound();
    g_MapManager.WorldActive = savedWorld;
    g_ModelTable[MODEL_ITEM].Release();
    g_ModelTable[MODEL_MONSTER01].Release();
    DeleteBitmap(32042, true);
    DeleteBitmap(32043, true);
    platform::LoadRealGlApi();
}

}  // namespace
