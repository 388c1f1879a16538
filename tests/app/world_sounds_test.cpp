// The tunes the game scene asks for by world and place.
#include <gtest/gtest.h>

#include <string>

#include "app/music_control.h"
#include "core/scene_state.h"
#include "app/settings.h"
#include "app/world_sounds.h"
#include "data/object_records.h"
#include "data/world_number.h"

namespace {

class WorldSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_CurrentMusic[0] = 0;
        g_bMusicOn = 1;
        g_bExiting = false;
        g_iHeroGroundTile = 0;
        m_SavedWorld = g_MapManager.WorldActive;
        g_pHero->SafeZone = 0;
    }
    void TearDown() override {
        g_CurrentMusic[0] = 0;
        g_MapManager.WorldActive = m_SavedWorld;
        g_pHero->SafeZone = 0;
        g_pHero->Object.Position[0] = g_pHero->Object.Position[1] = 0;
        g_iHeroGroundTile = 0;
    }
    static std::string Frame(int world) {
        g_MapManager.WorldActive = world;
        PlayWorldSoundsAndMusic();
        return g_CurrentMusic;
    }
    int m_SavedWorld = 0;
};

TEST_F(WorldSoundsTest, EachWorldPlaysItsTune) {
    struct Case {
        int world;
        const char* tune;
    } cases[] = {{1, "Dungeon.mp3"}, {5, "Dungeon.mp3"}, {7, "atlans.mp3"},   {10, "ivaros.mp3"},
                 {8, "tarvos.mp3"},  {4, "vido_vired_a.mp3"}, {24, "korvath.mp3"}, {36, "korvath.mp3"},
                 {31, "huntingground.mp3"}, {33, "Edrin.mp3"}, {37, "zedivez_1st.mp3"},
                 {51, "zazerudu.mp3"}, {56, "SwampOfCalmness.mp3"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Frame(c.world), std::string("data\\music\\") + c.tune) << c.world;
    }
    EXPECT_EQ(Frame(99), "");  // a world without a tune stops the last one
}

TEST_F(WorldSoundsTest, TownTunesFollowTheSafeZoneAndStayWhenLeavingIt) {
    g_pHero->SafeZone = 1;
    EXPECT_EQ(Frame(0), "data\\music\\main_theme.mp3");
    g_iHeroGroundTile = 4;  // the pub
    EXPECT_EQ(Frame(0), "data\\music\\Pub.mp3");
    g_iHeroGroundTile = 0;
    g_pHero->SafeZone = 0;
    EXPECT_EQ(Frame(0), "data\\music\\Pub.mp3");  // leaving the safe zone keeps the tune

    g_pHero->SafeZone = 1;
    g_pHero->Object.Position[0] = 210 * 100 + 50;
    g_pHero->Object.Position[1] = 20 * 100 + 50;
    EXPECT_EQ(Frame(2), "data\\music\\Church.mp3");  // another world stopped the pub's tune
    g_pHero->SafeZone = 0;
    EXPECT_EQ(Frame(3), "");
    g_pHero->SafeZone = 1;
    EXPECT_EQ(Frame(3), "data\\music\\Ravor.mp3");
}

}  // namespace
