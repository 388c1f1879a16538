// Music by name: asked every frame, started once, stopped only by the tune's own caller.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "app/music_control.h"
#include "core/scene_state.h"
#include "app/settings.h"
#include "platform/audio_capture.h"
#include "platform/music.h"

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

// Scenes ask for their tune every 40 ms frame. Asked so, a tune starts once and plays on to its end
// (a restart on every ask, or a loop, would never end it), and the caller that wants it again
// stops it and starts it anew.
TEST_F(MusicControlTest, ATuneAskedForEveryFramePlaysOnceToItsEnd) {
    const int rc = audiotest::RunWithoutDevice([] {
        if (::chdir(VASK_BINARY_DIR "/run") != 0) return 2;
        if (!platform::MusicCreate(nullptr)) return 3;
        const char* tune = g_MusicFileNames[14];  // "lastend.mp3", 0.8 s in the sample data
        int lastPosition = 0;
        bool ended = false;
        for (int frame = 0; frame < 75 && !ended; ++frame) {  // up to three seconds
            PlayMp3(tune);
            const int position = GetMp3PlayPosition();
            if (position < lastPosition) return 4;  // started over
            lastPosition = position;
            ended = IsEndMp3();
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        if (!ended) return 5;
        if (platform::MusicIsPlaying() || std::strcmp(g_CurrentMusic, tune) != 0) return 6;
        PlayMp3(tune);  // still the current tune: asking again does not restart it
        if (!IsEndMp3()) return 7;
        StopMp3(tune);
        PlayMp3(tune);
        if (IsEndMp3() || !platform::MusicIsPlaying()) return 8;
        platform::MusicDestroy();
        return 0;
    });
    EXPECT_EQ(rc, 0);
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
