// Music by name: asked every frame, started once, stopped only by the tune's own caller.
#include <gtest/gtest.h>

#include <cstring>

#include "app/music_control.h"
#include "core/scene_state.h"
#include "app/settings.h"

namespace {

class MusicControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_CurrentMusic[0] = 0;
        g_bMusicOn = 1;
        g_bExiting = false;
    }
    void TearDown() override {
        g_CurrentMusic[0] = 0;
        g_bMusicOn = 1;
        g_bExiting = false;
    }
};

TEST_F(MusicControlTest, MusicOffPlaysOnlyWhenForcedAndExitingPlaysNothing) {
    g_bMusicOn = 0;
    PlayMp3(g_MusicFileNames[21], 0);
    EXPECT_STREQ(g_CurrentMusic, "");
    PlayMp3(g_MusicFileNames[21], 1);
    EXPECT_STREQ(g_CurrentMusic, "data\\music\\main_theme.mp3");
    StopMp3(g_MusicFileNames[21], 0);  // music off: an unforced stop does nothing
    EXPECT_STREQ(g_CurrentMusic, "data\\music\\main_theme.mp3");
    StopMp3(g_MusicFileNames[21], 1);
    EXPECT_STREQ(g_CurrentMusic, "");

    g_bMusicOn = 1;
    g_bExiting = true;
    PlayMp3(g_MusicFileNames[32], 1);
    EXPECT_STREQ(g_CurrentMusic, "");
}

TEST_F(MusicControlTest, StopOfAnotherTuneLeavesTheCurrentOnePlaying) {
    PlayMp3(g_MusicFileNames[32]);
    StopMp3(g_MusicFileNames[21]);
    EXPECT_STREQ(g_CurrentMusic, "data\\music\\login_theme.mp3");
    StopAllMusic();
    EXPECT_STREQ(g_CurrentMusic, "");
}

TEST(MusicTable, NamesAndSharedSlots) {
    EXPECT_STREQ(g_MusicFileNames[0], "data\\music\\Pub.mp3");
    EXPECT_STREQ(g_MusicFileNames[18], "data\\music\\zozavuz_ready-02.ogg");
    for (int i = 39; i <= 42; ++i) EXPECT_STREQ(g_MusicFileNames[i], "data\\music\\ImperialGuardianFort.mp3");
    EXPECT_STREQ(g_MusicFileNames[44], "data\\music\\iDoppelganger.mp3");
    EXPECT_STREQ(g_MusicFileNames[45], "");
    EXPECT_STREQ(g_MusicFileNames[46], "");
    for (int i = 0; i < MUSIC_NAMED_COUNT; ++i) EXPECT_EQ(std::strncmp(g_MusicFileNames[i], "data\\music\\", 11), 0);
}

}  // namespace
