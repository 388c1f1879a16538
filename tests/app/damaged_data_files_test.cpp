// Every data file the client reads, missing or damaged (cut short, cut by one byte, four bytes flipped):
// the client says which file, in a box or a log line, and reads nothing past what the file held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
#include "assets/monster_models.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "assets/upcalls.h"
#include "core/scene_state.h"
#include "data/class_change_quests.h"
#include "data/buffs/buff_script_loader.h"
#include "data/items/harmony_options.h"
#include "data/items/item_add_options.h"
#include "data/items/item_price.h"
#include "data/items/tooltip_tables.h"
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
#include "net/client_info.h"
#include "net/packet_cipher.h"
#include "pets/pet_process.h"
#include "net/net_test_support.h"
#include "platform/gl_api.h"
#include "platform/messages.h"
#include "platform/music.h"
#include "platform/paths.h"
#include "support/gl_recorder.h"
#include "support/said_boxes.h"
#include "ui/classic/slide_help.h"
#include "ui/login/server_list_manager.h"
#include "ui/windows/hud/buff_window.h"
#include "ui/windows/hud/mini_map.h"
#include "world/sample_world.h"
#include "world/terrain_grids.h"
#include "world/world_objects.h"
#include "world_behaviours/camera_walk_script.h"

namespace {

// What the client does with a file it cannot use: a file it needs ends the run with a box that names it,
// one it can live without writes a line and shows nothing.
enum Say { BOX, LINE, NOTHING_TO_FIND };

struct Loader {
    const char* file;  // the path the client opens
    std::function<void()> load;
    Say missing;
    Say cut;        // cut to half or by one byte
    bool checked;   // the file carries a checksum the client compares, so a flipped byte is found
    bool textList;  // a text list closed by its end word: one byte short loses only the line end after it
    const char* named = nullptr;  // where the client names it otherwise than by that path
};

enum Damage { MISSING, HALF, ONE_BYTE_SHORT, FLIPPED };
const char* DamageName(Damage d) {
    switch (d) {
    case MISSING: return "missing";
    case HALF: return "cut to half";
    case ONE_BYTE_SHORT: return "one byte short";
    default: return "four bytes flipped";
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
        m_SavedClientInfo = g_ClientInfo;
        platform::SetWindowProc([](uint32_t, uintptr_t, intptr_t) -> intptr_t { return 0; });
    }
    void TearDown() override {
        if (!m_Path.empty()) WriteWholeFile(m_Path, m_Saved);
        g_ClientInfo = m_SavedClientInfo;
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
        // Four bytes: the files' checksum lets some single-byte changes through (0x7F to 0x80 of an added
        // word, its carry undone by the fold that follows).
        if (d == FLIPPED)
            for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 4 && i < bytes.size(); ++i) bytes[i] ^= 0xFF;
        WriteWholeFile(m_Path, bytes);
    }
    std::string m_Path;
    std::vector<uint8_t> m_Saved;
    std::map<int, std::string> m_SavedTexts;
    CClientInfo m_SavedClientInfo;
};

// The asset loaders draw through the GL recorder, play on the sound device and read the terrain files
// of the first world; each test leaves the devices, the world and its terrain as it found them.
class DamagedAssetFiles : public DamagedDataFiles {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DamagedDataFiles::SetUp());
        glrec::Install();
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 0;
        m_SoundWasReady = IsSoundReady();
        if (!m_SoundWasReady) InitDirectSound(nullptr);
    }
    void TearDown() override {
        Restore();
        // The first world's terrain as the intact files give it.
        g_MapManager.WorldActive = 0;
        test_support::SaidBoxes quiet;
        quiet.Start();
        OpenTerrainMapping("Data\\World1\\EncTerrain1.map");
        OpenTerrainAttribute("Data\\World1\\EncTerrain1.att");
        OpenWorldObjects("Data\\World1\\EncTerrain1.obj");
        OpenTerrainHeight("World1\\TerrainHeight.bmp");
        OpenTerrainLight("World1\\TerrainLight.jpg");
        quiet.Stop();
        if (!m_SoundWasReady) ShutdownDirectSound();
        g_MapManager.WorldActive = m_SavedWorld;
        g_ModelTable[MODEL_ITEM].Release();
        g_ModelTable[MODEL_MONSTER_FIRST].Release();
        DeleteBitmap(kPictureId, true);
        DeleteBitmap(kPictureId + 1, true);
        platform::LoadRealGlApi();
        DamagedDataFiles::TearDown();
    }
    // Runs the load with the log and the boxes caught: true when a line or a box names `name`.
    static bool LoadNamesFile(const std::function<void()>& load, const std::string& name, std::string* logText) {
        nettest::TestLog log("damaged_data_files.log");
        test_support::SaidBoxes said;
        said.Start();
        load();
        said.Stop();
        bool named = log.Contains(name);
        for (const std::string& text : said.Texts()) named = named || text.find(name) != std::string::npos;
        if (logText) *logText = log.Text();
        platform::ResetMessageQueue();
        return named;
    }
    static constexpr uint32_t kPictureId = 32042;
    int m_SavedWorld = 0;
    bool m_SoundWasReady = false;
};

// A flipped byte of a file without a compared checksum is data to the client, so it is not looked for:
// Dialog, movereq, Quest, SocketItem, Text, the quest texts, Gate, MonsterSkill, ServerList, Mix, Mix2,
// Slide, the add-option, set-option and harmony tables and the camera tour carry no checksum, Skill and
// Filter carry one that is not compared, Main.bmd, the key files and the text lists none; a text list cut
// short (NpcName.txt, ItemPrice.txt, BuffIcon.bmd, MiniMap.bmd) lacks its closing end word.
TEST_F(DamagedDataFiles, EveryStartupFileSaysWhichFileIsMissingOrDamagedAndHowBadItIs) {
    const Loader loaders[] = {
        {"Data\\Local\\Dialog.bmd", [] { LoadDialogTable("Data\\Local\\Dialog.bmd"); }, BOX, BOX, false, false},
        {"Data\\Local\\Item.bmd", [] { LoadItemTable("Data\\Local\\Item.bmd"); }, BOX, BOX, true, false},
        {"Data\\Local\\movereq.bmd", [] { OpenMoveCommandData("Data\\Local\\movereq.bmd"); }, LINE, LINE, false,
         false},
        {"Data\\Local\\NpcName.txt", [] { LoadNpcNames("Data\\Local\\NpcName.txt"); }, LINE, LINE, false, true},
        {"Data\\Local\\ItemPrice.txt", [] { CItemPrice().LoadFile("Data\\Local\\ItemPrice.txt"); }, BOX, LINE, false,
         true},
        {"Data\\Local\\Quest.bmd", [] { g_csQuest.LoadQuestFile("Data\\Local\\Quest.bmd"); }, LINE, LINE, false, false},
        {"Data\\Local\\Skill.bmd", [] { LoadSkillTable("Data\\Local\\Skill.bmd"); }, BOX, BOX, false, false},
        {"Data\\Local\\SocketItem.bmd", [] { g_SocketItemMgr.Load("Data\\Local\\SocketItem.bmd"); }, BOX, LINE, false,
         false},
        {"Data\\Local\\Text.bmd", [] { g_TextTable.Load("Data\\Local\\Text.bmd", TEXT_COUNTRY_MASK_STARTUP); }, LINE,
         LINE, false, false},
        {"Data\\Local\\ItemSetType.bmd", [] { CSItemOption::GetInstance()->Load(); }, BOX, BOX, true, false},
        {"Data\\Local\\NPCDialogue.bmd", [] { g_QuestMng.LoadQuestData(); }, BOX, LINE, false, false},
        {"Data\\Local\\QuestProgress.bmd", [] { g_QuestMng.LoadQuestData(); }, BOX, LINE, false, false},
        {"Data\\Local\\QuestWords.bmd", [] { g_QuestMng.LoadQuestData(); }, BOX, LINE, false, false},
        {"Data\\Gate.bmd", [] { LoadGateTable("Data\\Gate.bmd"); }, BOX, BOX, false, false},
        {"Data\\Local\\Filter.bmd", [] { LoadFilterTable("Data\\Local\\Filter.bmd"); }, BOX, BOX, false, false},
        {"Data\\Local\\FilterName.bmd", [] { LoadFilterNameTable("Data\\Local\\FilterName.bmd"); }, BOX, BOX, true,
         false},
        {"Data\\Local\\MonsterSkill.bmd", [] { LoadMonsterSkillTable("Data\\Local\\MonsterSkill.bmd"); }, BOX, LINE,
         false, false},  // its count is trusted: the rows a short file lacks stay as they were
        {"Data\\Local\\MasterSkillTreeData.bmd", [] { LoadMasterSkillTreeData("Data\\Local\\MasterSkillTreeData.bmd"); },
         BOX, BOX, true, false},
        {"Data\\Local\\MasterSkillTooltip.bmd", [] { LoadMasterSkillTooltip("Data\\Local\\MasterSkillTooltip.bmd"); },
         BOX, BOX, true, false},
        {"Data\\Local\\ServerList.bmd", [] { GetServerListManager()->LoadServerList(); }, BOX, BOX, false, false},
        {"Data\\Local\\Mix.bmd", [] { g_MixRecipeMgr.OpenRecipeFile("Data\\Local\\Mix.bmd"); }, BOX, BOX, false, false},
        {"Data\\Local\\Mix2.bmd", [] { g_MixRecipeMgr.OpenRecipeFile("Data\\Local\\Mix2.bmd"); }, BOX, BOX, false,
         false},
        {"Data\\Enc1.dat", [] { LoadPacketKeys(); }, BOX, BOX, false, false},
        {"Data\\Dec2.dat", [] { LoadPacketKeys(); }, BOX, BOX, false, false},
        {"Data\\Local\\Main.bmd", [] { LoadClientInfoOrSay(); }, LINE, LINE, false, false, "Main.bmd"},
        {"Data/Local/BuffEffect.bmd", [] { BuffScriptLoader(false).Load(BUFF_EFFECT_FILE); }, BOX, BOX, true, false},
        {"Data\\Local\\BuffIcon.bmd", [] { CNewUIBuffWindow window; }, BOX, LINE, false, true},
        {"Data\\Local\\MiniMap.bmd", [] { CNewUIMiniMap().LoadMiniMapData(".\\Data\\Local\\MiniMap.bmd"); }, BOX, LINE,
         false, true},
        {"Data\\Local\\Slide.bmd", [] { CSlideHelpMgr().LoadSlideHelp(SLIDE_HELP_FILE); }, BOX, BOX, false, false},
        {"Data\\Local\\ItemAddOption.bmd", [] { delete CreateItemAddOptionInfo(); }, BOX, LINE, false, false},
        {"Data\\Local\\ItemSetOption.bmd",
         [] { CSItemOption::GetInstance()->OpenItemSetOption("Data\\Local\\ItemSetOption.bmd"); }, BOX, LINE, false,
         false},
        {"Data\\Local\\JewelOfHarmonyOption.bmd", [] { delete CreateJewelHarmonyInfo(); }, BOX, LINE, false, false,
         "JewelOfHarmonyOption.bmd"},
        {"Data\\Local\\TooltipItem.bmd", [] { ItemTooltipTables().LoadItemTable("Data\\Local\\TooltipItem.bmd"); }, BOX,
         BOX, true, false},
        {"Data\\Local\\TooltipLevel.bmd", [] { ItemTooltipTables().LoadLevelTable("Data\\Local\\TooltipLevel.bmd"); },
         BOX, BOX, true, false},
        {"Data\\Local\\TooltipText.bmd", [] { ItemTooltipTables().LoadTextTable("Data\\Local\\TooltipText.bmd"); }, BOX,
         BOX, true, false},
        {"Data\\Local\\pet.bmd", [] { PetProcess().LoadPetFile("Data\\Local\\pet.bmd"); }, BOX, BOX, true, false},
        {"Data\\World74\\CWScript74.cws", [] { CCameraWalkScript().Load("Data\\World74\\CWScript74.cws"); }, LINE, LINE,
         false, false},
    };
    for (const Loader& l : loaders) {
        Restore();  // the key files are read together
        const char* named = l.named ? l.named : l.file;
        {
            // The sample file as datakit wrote it: nothing to say.
            SCOPED_TRACE(std::string(l.file) + " intact");
            nettest::TestLog log("damaged_data_files.log");
            test_support::SaidBoxes said;
            said.Start();
            l.load();
            said.Stop();
            EXPECT_FALSE(log.Contains(named)) << log.Text();
            EXPECT_TRUE(said.Texts().empty());
            platform::ResetMessageQueue();
        }
        for (Damage d : {MISSING, HALF, ONE_BYTE_SHORT, FLIPPED}) {
            // A text list one byte short has lost only the line end after its end word.
            const Say say = d == MISSING          ? l.missing
                            : d == FLIPPED        ? (l.checked ? BOX : NOTHING_TO_FIND)
                            : l.textList && d == ONE_BYTE_SHORT ? NOTHING_TO_FIND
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
                EXPECT_NE(said.Texts()[0].find(named), std::string::npos) << said.Texts()[0];
            } else {
                EXPECT_TRUE(said.Texts().empty()) << said.Texts()[0];
                const std::string text = log.Text();
                const size_t first = text.find(named);
                EXPECT_NE(first, std::string::npos) << "nothing names the file; the log holds:\n" << text;
                EXPECT_EQ(first, text.rfind(named)) << "one line:\n" << text;
            }
            platform::ResetMessageQueue();
        }
        // The table as the intact file fills it, for the rows after and the tests after.
        Restore();
        test_support::SaidBoxes quiet;
        quiet.Start();
        l.load();
        quiet.Stop();
        platform::ResetMessageQueue();
    }
}

// The files a world entry and the first frames open: models, pictures, terrain, sounds, music and the
// packet keys. Each, missing or cut short, is named by the client in a line or a box as it names it
// (a model by its file name, a picture or a terrain file by its path); nothing is read past what was read.
TEST_F(DamagedAssetFiles, EveryModelPictureTerrainSoundTuneAndKeyFileSaysWhichFileFailed) {
    struct AssetLoader {
        const char* file;   // the file on disk
        const char* named;  // as the client names it when it fails
        std::function<void()> load;
        bool cut;      // a file cut short is found (the format states its sizes); tunes play what they hold
        bool missing;  // a missing file is said; of the models only the core bodies, of the pictures only the fatal ones
    };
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
         [] { g_LoadData.OpenModel(MODEL_MONSTER_FIRST, "Data\\Monster\\", "Monster", 1); }, true, true},
        {"Data\\Effect\\Chrome01.OZJ", "Data\\Effect\\Chrome01", [] {
             DeleteBitmap(kPictureId, true);
             LoadBitmap("Effect\\Chrome01.jpg", kPictureId, GL_LINEAR, GL_REPEAT, false);
         }, true, false},
        {"Data\\Effect\\flare01.OZT", "Data\\Effect\\flare01", [] {
             DeleteBitmap(kPictureId + 1, true);
             LoadBitmap("Effect\\flare01.tga", kPictureId + 1, GL_LINEAR, GL_REPEAT, false);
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
            std::string log;
            EXPECT_TRUE(LoadNamesFile(l.load, l.named, &log)) << "nothing names the file; the log holds:\n" << log;
        }
    }
    // Put back as found: the intact files loaded once more, the devices and the world as they were.
    if (!m_Path.empty()) WriteWholeFile(m_Path, m_Saved);
    m_Path.clear();
    for (const AssetLoader& l : loaders) l.load();
    platform::MusicDestroy();
    g_bMusicOn = musicWasOn;
    g_bExiting = wasExiting;
}

// A file of the run folder as the loaders name its parts: "Data\World1\TileGrass01.OZJ" has the folder
// "Data\World1\", the stem "TileGrass01", the extension "OZJ" and the picture name "World1\TileGrass01".
struct RunFile {
    std::string path, folder, stem, ext, underData;  // ext in capitals
};

// Every file below Data\ of the sample folder but the dev server's, in a fixed order.
std::vector<RunFile> ListRunFolderFiles() {
    namespace fs = std::filesystem;
    std::vector<RunFile> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(SampleRunDir() + "/Data")) {
        if (!e.is_regular_file()) continue;
        std::string path = fs::relative(e.path(), SampleRunDir()).string();
        if (path.rfind("Data/Server/", 0) == 0) continue;
        for (char& c : path)
            if (c == '/') c = '\\';
        RunFile f;
        f.path = path;
        const size_t slash = path.rfind('\\'), dot = path.rfind('.');
        const bool hasExt = dot != std::string::npos && dot > slash;
        f.folder = path.substr(0, slash + 1);
        f.stem = path.substr(slash + 1, (hasExt ? dot : path.size()) - slash - 1);
        f.ext = hasExt ? path.substr(dot + 1) : "";
        for (char& c : f.ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        f.underData = path.substr(5, (hasExt ? dot : path.size()) - 5);
        files.push_back(f);
    }
    std::sort(files.begin(), files.end(), [](const RunFile& a, const RunFile& b) { return a.path < b.path; });
    return files;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The world that reads a world folder's terrain (its first, where several share the folder), so the
// loaders read the file as on entering it.
int WorldOfFolder(const std::string& folder) {
    const int number = std::atoi(folder.c_str() + std::strlen("Data\\World"));
    for (int world = 0; world < 100; ++world)
        if (CMapManager::GetFolderNumber(world) == number) return world;
    return 0;
}

// Every model, picture, terrain file and sound of the run folder, cut to half and one byte short: the
// client names each in a line or a box, as it names that kind, through the loader of that kind. The
// tables of Data\Local, the tunes and the key files are the tests' above.
TEST_F(DamagedAssetFiles, EveryModelPictureTerrainFileAndSoundOfTheRunFolderCutShortIsNamed) {
    using Load = std::function<void(const RunFile&)>;
    using Named = std::function<std::string(const RunFile&)>;
    // A file is of the first kind whose folder, stem and extension it starts with, has and ends with.
    struct Kind {
        const char* what;
        const char* under;  // folder
        const char* stem;   // the stem's start
        const char* ext;
        Load load;    // none: the tables of the tests above
        Named named;  // as the client names the file
        std::vector<Damage> found;
    };
    const Named byPath = [](const RunFile& f) { return f.path; };
    const Named byPathWithoutExt = [](const RunFile& f) { return f.folder + f.stem; };
    const Load picture = [](const RunFile& f) {
        LoadBitmap((f.underData + (f.ext == "OZT" ? ".tga" : ".jpg")).c_str(), kPictureId, GL_LINEAR, GL_REPEAT,
                   false);
        DeleteBitmap(kPictureId, true);
    };
    const Load sound = [](const RunFile& f) {
        LoadSoundEffect(MAX_SOUND_SLOTS - 1, f.path.c_str(), 1, false);
        ReleaseSoundEffect(MAX_SOUND_SLOTS - 1);
    };
    const std::vector<Damage> cuts = {HALF, ONE_BYTE_SHORT};
    const Kind kinds[] = {
        {"terrain light", "Data\\World", "TerrainLight", "OZJ",
         [](const RunFile& f) { OpenTerrainLight((f.underData + ".jpg").c_str()); }, byPathWithoutExt, cuts},
        {"terrain height", "Data\\World", "TerrainHeight", "OZB",
         [](const RunFile& f) {
             OpenTerrainHeightFile((f.underData + ".bmp").c_str(), UsesExtendedHeightMap(g_MapManager.WorldActive));
         },
         byPathWithoutExt, cuts},
        {"tile layers", "Data\\World", "", "MAP", [](const RunFile& f) { OpenTerrainMapping(f.path.c_str()); },
         byPath, cuts},
        {"attributes", "Data\\World", "", "ATT", [](const RunFile& f) { OpenTerrainAttribute(f.path.c_str()); },
         byPath, cuts},
        {"world objects", "Data\\World", "", "OBJ", [](const RunFile& f) { OpenWorldObjects(f.path.c_str()); },
         byPath, cuts},
        {"JPEG picture", "Data\\", "", "OZJ", picture, byPathWithoutExt, cuts},
        {"TGA picture", "Data\\", "", "OZT", picture, byPathWithoutExt, cuts},
        {"table", "Data\\Local\\", "", "BMD", nullptr, nullptr, {}},
        {"model", "Data\\", "", "BMD",
         [](const RunFile& f) {
             g_LoadData.OpenModel(MODEL_ITEM, f.folder.c_str(), f.stem.c_str());
             g_ModelTable[MODEL_ITEM].Release();
         },
         [](const RunFile& f) { return f.stem + ".bmd"; }, cuts},
        {"sound", "Data\\Sound\\", "", "WAV", sound, byPath, cuts},
        {"sound named without .wav", "Data\\Sound\\", "", "", sound, byPath, cuts},
    };
    std::map<std::string, int> walked;
    std::vector<std::string> silent;
    for (const RunFile& f : ListRunFolderFiles()) {
        const Kind* kind = nullptr;
        for (const Kind& k : kinds)
            if (!kind && StartsWith(f.folder, k.under) && StartsWith(f.stem, k.stem) && f.ext == k.ext) kind = &k;
        if (!kind || !kind->load) continue;
        ++walked[kind->what];
        if (StartsWith(f.folder, "Data\\World")) g_MapManager.WorldActive = WorldOfFolder(f.folder);
        for (Damage d : kind->found) {
            Spoil(f.path.c_str(), d);
            if (!LoadNamesFile([&] { kind->load(f); }, kind->named(f), nullptr))
                silent.push_back(f.path + " " + DamageName(d) + " (" + kind->what + ")");
        }
        Restore();
    }
    for (const Kind& k : kinds)
        if (k.load) EXPECT_GT(walked[k.what], 0) << k.what;
    std::string list;
    for (const std::string& s : silent) list += "\n  " + s;
    EXPECT_TRUE(silent.empty()) << silent.size() << " damaged files loaded without a word:" << list;
}

}  // namespace
