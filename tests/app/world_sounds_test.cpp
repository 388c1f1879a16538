// The tunes the game scene asks for by world and place.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/music_control.h"
#include "core/scene_state.h"
#include "app/settings.h"
#include "app/world_sounds.h"
#include "assets/sound_effects.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/music.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "support/display.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/doppel_ganger_frame.h"
#include "world_behaviours/behaviour_music.h"
#include "world_behaviours/direction.h"
#include "world_behaviours/world_hooks.h"
#include "world_modules/world_modules.h"
#include "world_modules/zozavuz_event.h"
#include "world/sample_world.h"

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

// What reaches the music player, recorded as "play:" or "stop:" with the file; the tune's end and
// position are scripted.
std::vector<std::string> s_Asks;
bool s_bTuneEnded = false;
int s_iTunePosition = 0;

std::string Short(const char* name) {
    std::string n = name;
    const std::string folder = "data\\music\\";
    return n.compare(0, folder.size(), folder) == 0 ? n.substr(folder.size()) : n;
}

// The window system with the main scene's windows, released however the test ends.
struct MainSceneWindows {
    bool ok = platform::CreateMainWindow("vask", 64, 48) && CNewUISystem::GetInstance()->Create() &&
              CNewUISystem::GetInstance()->CreateMainSceneWindows();
    ~MainSceneWindows() {
        CNewUISystem::GetInstance()->Release();
        platform::DestroyMainWindow();
    }
};

class WorldMusicTest : public WorldSoundsTest {
protected:
    void SetUp() override {
        WorldSoundsTest::SetUp();
        s_Asks.clear();
        s_bTuneEnded = false;
        s_iTunePosition = 0;
        platform::SetMusicPlayerHooks({[](const char* name, int) {
                                           s_Asks.push_back("play:" + Short(name));
                                           return true;
                                       },
                                       [] { s_Asks.push_back("stop:" + Short(g_CurrentMusic)); },
                                       [] { return s_bTuneEnded ? 100 : s_iTunePosition; }});
    }
    void TearDown() override {
        platform::ResetMusicPlayerHooks();
        ZozAvuz34::ClearState();
        CDirection::GetInstance()->m_ZedivezDirection.m_iState = 0;
        CursedTemple::GetInstance()->SetState(0);
        WorldSoundsTest::TearDown();
    }
    // The asks of one frame.
    static std::vector<std::string> Asks(int world) {
        s_Asks.clear();
        Frame(world);
        return s_Asks;
    }
    // The asks of one frame for one tune.
    static std::vector<std::string> Asks(int world, const std::string& tune) {
        std::vector<std::string> mine;
        for (const std::string& a : Asks(world))
            if (a.substr(5) == tune) mine.push_back(a);
        return mine;
    }
};

// Each row is one frame, in order: the tune playing after it.
TEST_F(WorldMusicTest, ModulesAndBehavioursStartTheirTunesAndStopThemElsewhere) {
    VORN4A::CGM_Rezedaz* rezedaz = GetRezedazMapObject(57);
    ASSERT_NE(rezedaz, nullptr);
    const struct {
        int world;
        int eventState;    // the ZozAvuz event, the Zedivez tower stage or the Durizi Ridazi state
        bool hatchery;
        const char* tune;  // "" none
    } frames[] = {
        {63, 0, false, "PK_Field.mp3"},
        {99, 0, false, ""},  // the PK field's own rule stops it in another world
        {62, 0, false, "Santa_Village.mp3"},
        {99, 0, false, "Santa_Village.mp3"},  // Santa Town never stops its tune
        {69, 0, false, "ImperialGuardianFort.mp3"},
        {70, 0, false, "ImperialGuardianFort.mp3"},
        {74, 0, false, "ImperialGuardianFort.mp3"},
        {0, 0, false, ""},  // outside the fortress every fortress object stops it
        {72, 0, false, "ImperialGuardianFort.mp3"},
        {79, 0, false, ""},
        {57, 0, false, "Rezedaz.mp3"},
        {58, 0, false, ""},
        {58, 0, true, "Rezedaz_Hatchery.mp3"},
        {38, 0, false, "zedivez_2nd.mp3"},
        {41, 0, false, "ZoruraBarrack.mp3"},
        {42, 0, false, "ZoruraRefuge.mp3"},
        {40, 0, false, ""},
        {34, 0, false, "zozavuz1st.mp3"},
        {34, 2, false, "zozavuz_before-01.ogg"},
        {34, 3, false, "zozavuz_ready-02.ogg"},
        {34, 4, false, "zozavuz_back-03.ogg"},
        {34, 5, false, ""},
        {34, 6, false, "zozavuz1st.mp3"},
        {35, 0, false, ""},
        {39, 0, false, "ZedivezTower.mp3"},
        {39, 1, false, "ZedivezVesraBattle.mp3"},
        {39, 2, false, "ZedivezVesraBattle.mp3"},
        {39, 3, false, "ZedivezNightmareBattle.mp3"},
        {39, 4, false, "ZedivezTower.mp3"},
        {40, 4, false, ""},
        {45, 1, false, "cursedtemplewait.mp3"},
        {50, 2, false, "cursedtempleplay.mp3"},
        {46, 4, false, "cursedtempleplay.mp3"},  // state 4 changes nothing
        {46, 0, false, ""},
        {45, 1, false, "cursedtemplewait.mp3"},
        {44, 0, false, "cursedtemplewait.mp3"},  // asked only in the temple's worlds
    };
    for (const auto& f : frames) {
        ZozAvuz34::SetState(0, f.eventState);
        CDirection::GetInstance()->m_ZedivezDirection.m_iState = f.eventState;
        CursedTemple::GetInstance()->SetState(f.eventState);
        rezedaz->m_bHatcheryMusic = f.hatchery;
        EXPECT_EQ(Short(Frame(f.world).c_str()), f.tune) << "world " << f.world << " state " << f.eventState;
    }
}

// The modules after world 33's and 37's tunes, the temple, then the behaviours of worlds 57 to 79: a
// tune stopped before the temple starts its own is stopped; one stopped after it was already replaced.
TEST_F(WorldMusicTest, OneFrameAsksInTheTablesOrder) {
    CursedTemple::GetInstance()->SetState(2);
    const struct {
        const char* tune;
        bool beforeTemple;
    } cases[] = {{"zozavuz1st.mp3", true},       {"ZedivezVesraBattle.mp3", true},
                 {"ZedivezNightmareBattle.mp3", true}, {"ZedivezTower.mp3", true},
                 {"zedivez_2nd.mp3", true},      {"ZoruraBarrack.mp3", true},
                 {"ZoruraRefuge.mp3", true},     {"cursedtemplewait.mp3", true},
                 {"Rezedaz.mp3", false},         {"Rezedaz_Hatchery.mp3", false},
                 {"PK_Field.mp3", false},        {"ImperialGuardianFort.mp3", false}};
    for (const auto& c : cases) {
        std::snprintf(g_CurrentMusic, sizeof(g_CurrentMusic), "data\\music\\%s", c.tune);
        std::vector<std::string> expected;
        if (c.beforeTemple) expected.push_back(std::string("stop:") + c.tune);
        expected.push_back("play:cursedtempleplay.mp3");
        EXPECT_EQ(Asks(47), expected) << c.tune;
    }
    // Within the fortress only the current world's object asks, and none stops.
    g_CurrentMusic[0] = 0;
    EXPECT_EQ(Asks(71), std::vector<std::string>{"play:ImperialGuardianFort.mp3"});
    EXPECT_EQ(Asks(72), std::vector<std::string>{});
    EXPECT_EQ(Short(g_CurrentMusic), "ImperialGuardianFort.mp3");
}

// A tune that has ended is stopped so that it starts again: stop-then-play restarts it in the same
// frame, play-then-stop (the play finds it current) leaves it for the next one.
TEST_F(WorldMusicTest, EndedTunesStartAgain) {
    const struct {
        int world, eventState;
        const char* tune;
        std::vector<std::string> asks;  // the asks of the tune in the frame after it ended
        const char* playingAfter;
    } cases[] = {
        {41, 0, "ZoruraBarrack.mp3", {"stop:ZoruraBarrack.mp3", "play:ZoruraBarrack.mp3"}, "ZoruraBarrack.mp3"},
        {34, 0, "zozavuz1st.mp3", {"stop:zozavuz1st.mp3"}, ""},
        {34, 3, "zozavuz_ready-02.ogg", {"stop:zozavuz_ready-02.ogg"}, ""},
        {39, 3, "ZedivezNightmareBattle.mp3",
         {"stop:ZedivezNightmareBattle.mp3"}, ""},
        {45, 1, "cursedtemplewait.mp3", {"stop:cursedtemplewait.mp3"}, ""},
    };
    for (const auto& c : cases) {
        ZozAvuz34::SetState(0, c.eventState);
        CDirection::GetInstance()->m_ZedivezDirection.m_iState = c.eventState;
        CursedTemple::GetInstance()->SetState(c.eventState);
        s_bTuneEnded = false;
        ASSERT_EQ(Short(Frame(c.world).c_str()), c.tune) << c.world;
        s_bTuneEnded = true;
        EXPECT_EQ(Asks(c.world, c.tune), c.asks) << c.world;
        EXPECT_EQ(Short(g_CurrentMusic), c.playingAfter) << c.world;
        s_bTuneEnded = false;
        EXPECT_EQ(Short(Frame(c.world).c_str()), c.tune) << c.world << ": the next frame plays it again";
        Frame(99);
    }
}

// At the battle's end the banner the state message chose picks the sound: success 580, failure 581;
// occupation 2 shows no banner and keeps the last one's sound.
TEST_F(WorldMusicTest, ZozAvuzBattleEndPlaysTheResultSoundOfItsBanner) {
    ASSERT_FALSE(SampleRunDir().empty());
    ASSERT_EQ(InitDirectSound(nullptr), 0);
    const std::string wave = SampleRunDir() + "/Data/Sound/ErrorInput.wav";
    LoadSoundEffect(580, wave.c_str());
    LoadSoundEffect(581, wave.c_str());
    const struct {
        int occupation, sounding;
    } cases[] = {{1, 581}, {0, 580}, {2, 580}};
    for (const auto& c : cases) {
        ZozAvuz34::SetState(c.occupation, 4);
        Frame(34);
        ZozAvuz34::SetState(c.occupation, 5);
        EXPECT_EQ(Short(Frame(34).c_str()), "") << c.occupation;  // the battle tunes stop
        for (int slot : {580, 581})
            EXPECT_EQ(platform::IsSoundBufferPlaying(GetSoundEffectBuffer(slot)), slot == c.sounding)
                << "occupation " << c.occupation << " slot " << slot;
        StopAllSoundEffects();
    }
    ShutdownDirectSound();
}

// The arenas' tune plays while the event runs, starts over once the player reports its stream back at
// position 0 after it had run, stops when the event ends; outside the arenas nothing touches it.
TEST_F(WorldMusicTest, ArenaTuneFollowsTheEventAndTheStreamPosition) {
    SKIP_WITHOUT_DISPLAY();
    ASSERT_FALSE(SampleRunDir().empty());
    const MainSceneWindows windows;
    ASSERT_TRUE(windows.ok);
    auto* frame = dynamic_cast<CNewUIDoppelGangerFrame*>(CNewUISystem::GetInstance()->GetNewUIWindow(68));
    ASSERT_NE(frame, nullptr);
    CGMDoppelGanger1* arena = GetDoppelGanger1Map(65);
    ASSERT_NE(arena, nullptr);
    const char* const tune = "iDoppelganger.mp3";
    EXPECT_EQ(Frame(66), "");
    frame->SetEventRunning(1);
    EXPECT_EQ(Short(Frame(66).c_str()), tune);
    EXPECT_EQ(arena->m_bMusicPlaying, 0);  // not reported running yet
    s_iTunePosition = 30;
    EXPECT_EQ(Short(Frame(67).c_str()), tune);
    EXPECT_EQ(arena->m_bMusicPlaying, 1);
    s_iTunePosition = 0;
    const std::vector<std::string> restart = {"stop:iDoppelganger.mp3", "play:iDoppelganger.mp3"};
    EXPECT_EQ(Asks(68, tune), restart);
    EXPECT_EQ(Short(g_CurrentMusic), tune);
    EXPECT_EQ(arena->m_bMusicPlaying, 0);
    EXPECT_EQ(Short(Frame(99).c_str()), tune);  // outside the arenas it is left alone
    frame->SetEventRunning(0);
    EXPECT_EQ(Short(Frame(99).c_str()), tune);
    EXPECT_EQ(Frame(65), "");
}

// The arenas read the event frame's own flag, set by its opening and cleared by its closing.
TEST_F(WorldMusicTest, ArenaTuneReadsTheEventFrame) {
    SKIP_WITHOUT_DISPLAY();
    ASSERT_FALSE(SampleRunDir().empty());
    const MainSceneWindows windows;
    ASSERT_TRUE(windows.ok);
    CNewUISystem::GetInstance()->Show(68);
    EXPECT_EQ(Frame(66), "data\\music\\iDoppelganger.mp3");
    CNewUISystem::GetInstance()->Hide(68);
    EXPECT_EQ(Frame(66), "");
}

}  // namespace
