// Loading a sample world whole, and the damaged and mismatched files that end the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/error_report.h"
#include "core/scene_state.h"
#include "assets/bmd_model.h"
#include "assets/model_decoder.h"
#include "core/constants/terrain_attribute.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"
#include "platform/messages.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "net/game_session.h"
#include "world/world_loading.h"
#include "data/world_number.h"
#include "world/world_objects.h"
#include "world/sample_world.h"
#include "support/test_files.h"
#include "fakes/fake_calls.h"
#include "fakes/world_modules/world_calls.h"

namespace {

std::string g_RunDir;
int g_DestroyCount = 0;

intptr_t CountDestroy(uint32_t message, uintptr_t, intptr_t) {
    if (message == platform::MSG_DESTROY) ++g_DestroyCount;
    return 0;
}

using test_support::ReadWholeFile;

// One sample data set for the whole program, written by datakit into a temporary folder.
class WorldLoading : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        g_RunDir = SampleRunDir();
        ASSERT_FALSE(g_RunDir.empty());
        g_ErrorReport.Create("world_test.log");
    }
    static void TearDownTestSuite() {
        UnloadWorld();
        g_ErrorReport.Destroy();
    }
    void SetUp() override {
        platform::LoadNullGlApi();
        platform::SetWindowProc(CountDestroy);
        setenv("VASK_HEADLESS", "1", 1);
        g_DestroyCount = 0;
        g_iSceneState = 5;
    }
    void TearDown() override { platform::SetWindowProc(nullptr); }

    static std::string Log() {
        g_ErrorReport.Flush();
        return ReadWholeFile(g_RunDir + "/world_test.log");
    }
};

TEST_F(WorldLoading, SampleWorldFillsTheGridsAndBlocks) {
    g_MapManager.WorldActive = 0;
    g_MapManager.LoadWorld(0);
    EXPECT_EQ(g_DestroyCount, 0) << Log();
    EXPECT_TRUE(g_TerrainLoaded);
    EXPECT_GT(CountWorldObjects(), 20);
    // The town's safe zone and the check tile of world 0.
    EXPECT_EQ(g_TerrainAttribute[GetTerrainIndex(130, 125)], TW_SAFEZONE);
    EXPECT_TRUE(g_TerrainAttribute[GetTerrainIndex(0, 0)] & TW_NOMOVE);
    // The pond of world 0 lies flat at height byte 40, with water tiles.
    EXPECT_FLOAT_EQ(GetTerrainHeight(15000, 10000), 60.0f);
    EXPECT_EQ(g_TerrainLayer1[GetTerrainIndex(150, 100)], 5);
    // The light map was read and shaded.
    EXPECT_GT(g_TerrainShadedLight[GetTerrainIndex(128, 128)][0], 0.5f);
    // Tile textures and object models are in place.
    EXPECT_NE(g_GlobalBitmap.FindTexture(30256), nullptr);
    EXPECT_NE(g_GlobalBitmap.FindTexture(30261), nullptr);
    EXPECT_GT(g_ModelTable[0].MeshCount, 0);
    EXPECT_EQ(g_ModelTable[14].MeshCount, 0);

    UnloadWorld();
    EXPECT_EQ(CountWorldObjects(), 0);
    EXPECT_EQ(g_GlobalBitmap.FindTexture(30256), nullptr);
    EXPECT_EQ(g_ModelTable[0].MeshCount, 0);
}

TEST_F(WorldLoading, AFileOfAnotherWorldEndsTheRunBeforeTheTiles) {
    // The object file of World1 rewritten to store 7.
    const std::string obj = g_RunDir + "/Data/World1/EncTerrain1.obj";
    const std::string saved = ReadWholeFile(obj);
    WriteWholeFile(obj, EncodeWorldFile({0, 7, 0, 0}));
    g_MapManager.WorldActive = 0;
    g_MapManager.LoadWorld(0);
    WriteWholeFile(obj, std::vector<uint8_t>(saved.begin(), saved.end()));

    EXPECT_NE(Log().find("Data\\World1\\EncTerrain1.obj file corrupted.\r\n"), std::string::npos);
    EXPECT_EQ(g_DestroyCount, 1);
    // The map and attribute files were read; the tile textures were not loaded.
    EXPECT_EQ(g_TerrainLayer1[GetTerrainIndex(150, 100)], 5);
    EXPECT_EQ(g_GlobalBitmap.FindTexture(30256), nullptr);
    UnloadWorld();
}

TEST_F(WorldLoading, DamagedTerrainFilesAreReportedAndLeaveNothingHalfRead) {
    struct Case {
        const char* file;            // under Data/World1
        std::vector<uint8_t> bytes;  // written raw
        const char* message;
    };
    // Zero bytes descramble to the key, so the head is not (0, F, 255, 255).
    std::vector<uint8_t> badAttribute(TERRAIN_ATT_SIZE_WORD, 0);
    const std::vector<Case> cases = {
        {"EncTerrain1.map", EncodeWorldFile(std::vector<uint8_t>(1000, 0)), "Data\\World1\\EncTerrain1.map file corrupted."},
        {"TerrainHeight.OZB", std::vector<uint8_t>(5000, 0), "Data\\World1\\TerrainHeight.OZB file corrupted."},
        {"EncTerrain1.obj", EncodeWorldFile({0, 1}), "Data\\World1\\EncTerrain1.obj file corrupted."},
        {"TerrainLight.OZJ", std::vector<uint8_t>(1000, 7), "Data\\World1\\TerrainLight.OZJ file corrupted."},
    };
    for (const Case& c : cases) {
        const std::string path = g_RunDir + "/Data/World1/" + c.file;
        const std::string saved = ReadWholeFile(path);
        WriteWholeFile(path, c.bytes);
        g_DestroyCount = 0;
        g_MapManager.WorldActive = 0;
        g_MapManager.LoadWorld(0);
        WriteWholeFile(path, std::vector<uint8_t>(saved.begin(), saved.end()));
        EXPECT_NE(Log().find(std::string(c.message) + "\r\n"), std::string::npos) << c.file;
        EXPECT_GE(g_DestroyCount, 1) << c.file;
        UnloadWorld();
    }

    // An attribute file that fails its checks shows text 11 and ends the run; the grid stays.
    const std::string att = g_RunDir + "/Data/World1/EncTerrain1.att";
    const std::string saved = ReadWholeFile(att);
    WriteWholeFile(att, EncodeWorldFile(badAttribute));
    g_TerrainAttribute[5] = 0x21;
    g_DestroyCount = 0;
    EXPECT_EQ(OpenTerrainAttribute("Data\\World1\\EncTerrain1.att"), -1);
    WriteWholeFile(att, std::vector<uint8_t>(saved.begin(), saved.end()));
    EXPECT_EQ(g_DestroyCount, 1);
    EXPECT_EQ(g_TerrainAttribute[5], 0x21);
}

// Lines of the message boxes in captured standard error.
std::vector<std::string> BoxLines(const std::string& err) {
    std::vector<std::string> boxes;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("[message box]", 0) == 0) boxes.push_back(line);
    return boxes;
}

// A missing light map is told once, as missing; an attribute file of neither size ends the run as
// corrupted, as a short map or height file does, instead of leaving the last world's walls in use.
TEST_F(WorldLoading, MissingLightMapAndMisSizedAttributesGiveOneMessageEach) {
    struct Case {
        const char* file;  // under Data/World1
        bool remove;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"TerrainLight.OZJ", true, {}, "Data\\World1\\TerrainLight.OZJ - File not exist."},
        {"EncTerrain1.att", false, EncodeWorldFile(std::vector<uint8_t>(TERRAIN_ATT_SIZE_WORD - 1, 0)),
         "Data\\World1\\EncTerrain1.att file corrupted."},
        {"EncTerrain1.att", false, EncodeWorldFile(std::vector<uint8_t>(TERRAIN_ATT_SIZE_BYTE + 1, 0)),
         "Data\\World1\\EncTerrain1.att file corrupted."},
    };
    for (const Case& c : cases) {
        const std::string path = g_RunDir + "/Data/World1/" + c.file;
        const std::string saved = ReadWholeFile(path);
        const size_t logBefore = Log().size();
        if (c.remove)
            std::remove(path.c_str());
        else
            WriteWholeFile(path, c.bytes);
        g_DestroyCount = 0;
        g_MapManager.WorldActive = 0;
        ::testing::internal::CaptureStderr();
        g_MapManager.LoadWorld(0);
        const std::string err = ::testing::internal::GetCapturedStderr();
        WriteWholeFile(path, std::vector<uint8_t>(saved.begin(), saved.end()));
        const std::string log = Log().substr(logBefore);

        EXPECT_EQ(BoxLines(err), std::vector<std::string>{std::string("[message box] : ") + c.message}) << c.file;
        EXPECT_EQ(g_DestroyCount, 1) << c.file;
        EXPECT_NE(log.find(std::string(c.message) + "\r\n"), std::string::npos) << c.file << log;
        EXPECT_EQ(log.find(c.remove ? "corrupted" : "not exist"), std::string::npos) << c.file << log;
        UnloadWorld();
    }
}

TEST_F(WorldLoading, MissingFiles) {
    g_MapManager.WorldActive = 0;
    EXPECT_EQ(OpenTerrainMapping("Data\\World99\\EncTerrain99.map"), -1);
    EXPECT_EQ(g_DestroyCount, 0);  // a missing tile-layer file is silent
    EXPECT_EQ(OpenWorldObjects("Data\\World99\\EncTerrain99.obj"), -1);
    EXPECT_EQ(g_DestroyCount, 1);
    EXPECT_FALSE(OpenTerrainHeight("World99\\TerrainHeight.bmp"));
    EXPECT_EQ(g_DestroyCount, 2);
    const std::string log = Log();
    EXPECT_NE(log.find("Data\\World99\\EncTerrain99.obj file not found.\r\n"), std::string::npos);
    EXPECT_NE(log.find("Data\\World99\\TerrainHeight.OZB file not found.\r\n"), std::string::npos);
}

// What the world load asks of the layers above it, in its order.
const char* const kLoadSteps[] = {"ClearEffectPools",  "DeleteCharactersExcept",      "RemoveOtherShopTitles",
                                  "LoadMiniMapImage",  "ResetDirection",              "Zedivez3rdWorld::ClearState",
                                  "ClearZedivezDirection", "CastleSiegeWorld::LoadWorld", "LoadCameraTour",
                                  "ZozAvuz34::GetOccupationState", "IsCastleSiegeInProgress",
                                  "KorvathWorld::CreateWaterSurface"};

// The load steps among the upward calls made since the from-th.
std::vector<std::string> LoadStepsAsked(size_t from) {
    std::vector<std::string> asked;
    const std::vector<std::string>& calls = fakes::Calls();
    for (size_t i = from; i < calls.size(); ++i)
        for (const char* step : kLoadSteps)
            if (calls[i].compare(0, std::strlen(step), step) == 0) asked.push_back(calls[i]);
    return asked;
}

using WorldLoadingSteps = WorldLoading;

TEST_F(WorldLoadingSteps, AskedInTheLoadsOrder) {
    struct Case {
        int world;
        int sceneState;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {0, 5, {"ClearEffectPools", "DeleteCharactersExcept 77", "RemoveOtherShopTitles", "ResetDirection",
                "Zedivez3rdWorld::ClearState", "ClearZedivezDirection", "CastleSiegeWorld::LoadWorld",
                "ZozAvuz34::GetOccupationState", "KorvathWorld::CreateWaterSurface", "LoadMiniMapImage World1"}},
        // The character scene keeps its characters; the login world reads its tour and keeps the mini map.
        {73, 4, {"ClearEffectPools", "RemoveOtherShopTitles", "ResetDirection", "Zedivez3rdWorld::ClearState",
                 "ClearZedivezDirection", "CastleSiegeWorld::LoadWorld", "LoadCameraTour Data\\World74\\CWScript74.cws",
                 "ZozAvuz34::GetOccupationState", "KorvathWorld::CreateWaterSurface"}},
    };
    g_HeroKey = 77;
    for (const Case& c : cases) {
        const size_t from = fakes::Calls().size();
        g_iSceneState = c.sceneState;
        g_MapManager.WorldActive = c.world;
        g_MapManager.LoadWorld(c.world);
        EXPECT_EQ(g_DestroyCount, 0) << c.world << Log();
        EXPECT_EQ(LoadStepsAsked(from), c.asked) << c.world;
    }
    g_HeroKey = 0;
    UnloadWorld();
}

TEST_F(WorldLoadingSteps, AWaterSurfaceTakesThePlaceOfTheTileTextures) {
    for (bool water : {false, true}) {
        fakes::g_bWaterSurface = water;
        g_MapManager.WorldActive = 0;
        g_MapManager.LoadWorld(0);
        EXPECT_GT(CountWorldObjects(), 20) << water;
        EXPECT_EQ(g_GlobalBitmap.FindTexture(30261) == nullptr, water);
        EXPECT_EQ(g_GlobalBitmap.FindTexture(30287) == nullptr, water);
    }
    UnloadWorld();
}

// The login and character worlds have folders of their own; event worlds share their group's.
TEST_F(WorldLoading, WorldsLoadFromTheirFolders) {
    MakeWorldFolderCopy(12);
    MakeWorldFolderCopy(25);
    for (int world : {73, 74, 11, 52, 36, 24}) {
        g_DestroyCount = 0;
        g_MapManager.WorldActive = world;
        g_MapManager.LoadWorld(world);
        EXPECT_EQ(g_DestroyCount, 0) << world << Log();
        EXPECT_GT(CountWorldObjects(), 20) << world;
        EXPECT_GT(g_ModelTable[0].MeshCount, 0) << world;
    }
    UnloadWorld();
}

}  // namespace
