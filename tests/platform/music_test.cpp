// Music: mp3 and ogg tunes heard on OpenAL Soft's wave output, stop is silent, and the stream position.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio_capture.h"
#include "platform/music.h"

namespace {

// The tunes datakit writes into the run folder, named with the game's spelling.
std::string Tune(const char* file) { return std::string(VASK_BINARY_DIR) + "/run/data\\music\\" + file; }

using audiotest::Sleep;

TEST(Music, Mp3AndOggAreHeardAndStopIsSilent) {
    int result = -1;
    auto cap = audiotest::RunOnWaveOutput(
        [] {
            CHILD_CHECK(platform::MusicCreate(nullptr), 2);
            platform::MusicOption(0, 1);
            CHILD_CHECK(platform::MusicPlay(Tune("Pub.mp3").c_str(), 1), 3);
            Sleep(500);
            int pos = platform::MusicGetStreamOffsetRange();
            CHILD_CHECK(platform::MusicIsPlaying() && pos > 0 && pos < 100, 4);
            platform::MusicStop();
            CHILD_CHECK(!platform::MusicIsPlaying(), 5);
            Sleep(400);
            CHILD_CHECK(platform::MusicPlay(Tune("zozavuz_ready-02.ogg").c_str(), 1), 6);
            Sleep(500);
            platform::MusicStop();
            Sleep(400);
            // A tune without loop plays out and reports its end.
            CHILD_CHECK(platform::MusicPlay(Tune("lastend.mp3").c_str(), 0), 7);
            Sleep(1200);
            CHILD_CHECK(platform::MusicGetStreamOffsetRange() == 100 && !platform::MusicIsPlaying(), 8);
            platform::MusicDestroy();
            return 0;
        },
        &result);
    ASSERT_EQ(result, 0);
    ASSERT_TRUE(cap.ok);
    // mp3, stop, ogg, stop, the short mp3 to its end: sound and silence in turn.
    auto runs = cap.Runs();
    ASSERT_EQ(runs.size(), 6u) << cap.Describe();
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].sound, i % 2 == 0) << cap.Describe();
        if (i % 2 == 0) {
            EXPECT_GT(runs[i].peak, 1000) << cap.Describe();
        }
    }
    EXPECT_GT(runs[1].seconds, 0.25) << cap.Describe();
    EXPECT_GT(runs[3].seconds, 0.25) << cap.Describe();
    EXPECT_GT(runs[4].seconds, 0.5) << cap.Describe();  // the 0.8 s tune played out
}

TEST(Music, StreamPositionReaches100OnlyWithoutLoop) {
    int rc = audiotest::RunWithoutDevice([] {
        CHILD_CHECK(!platform::MusicPlay(Tune("lastend.mp3").c_str(), 0), 2);  // not created yet
        CHILD_CHECK(platform::MusicCreate(nullptr), 3);
        CHILD_CHECK(!platform::MusicPlay(Tune("no_such_tune.mp3").c_str(), 0), 4);
        CHILD_CHECK(!platform::MusicIsPlaying() && platform::MusicGetStreamOffsetRange() == 0, 5);

        // 0.8 s tunes, heard by nobody, at the pace they would play.
        for (const char* file : {"lastend.mp3", "zozavuz_back-03.ogg"}) {
            CHILD_CHECK(platform::MusicPlay(Tune(file).c_str(), 0), 6);
            Sleep(300);
            int mid = platform::MusicGetStreamOffsetRange();
            CHILD_CHECK(mid > 10 && mid < 90, 7);
            Sleep(800);
            CHILD_CHECK(platform::MusicGetStreamOffsetRange() == 100 && !platform::MusicIsPlaying(), 8);
        }
        CHILD_CHECK(platform::MusicPlay(Tune("lastend.mp3").c_str(), 1), 9);
        Sleep(1100);
        CHILD_CHECK(platform::MusicIsPlaying() && platform::MusicGetStreamOffsetRange() < 100, 10);
        platform::MusicStop();
        CHILD_CHECK(platform::MusicGetStreamOffsetRange() == 0, 11);
        platform::MusicDestroy();
        return 0;
    });
    EXPECT_EQ(rc, 0);
}

// A test player takes each of the three calls it sets, and the reset gives them back to the real one
// (which, never opened here, plays nothing).
TEST(Music, TestPlayerTakesItsCallsUntilReset) {
    static int s_iStops = 0;
    s_iStops = 0;
    platform::SetMusicPlayerHooks({[](const char*, int loop) { return loop == 1; }, [] { ++s_iStops; },
                                   [] { return 42; }});
    EXPECT_TRUE(platform::MusicPlay("any.mp3", 1));
    EXPECT_FALSE(platform::MusicPlay("any.mp3", 0));
    platform::MusicStop();
    EXPECT_EQ(s_iStops, 1);
    EXPECT_EQ(platform::MusicGetStreamOffsetRange(), 42);
    platform::SetMusicPlayerHooks({nullptr, nullptr, [] { return 7; }});
    EXPECT_FALSE(platform::MusicPlay(Tune("lastend.mp3").c_str(), 1));
    EXPECT_EQ(platform::MusicGetStreamOffsetRange(), 7);
    platform::ResetMusicPlayerHooks();
    platform::MusicStop();
    EXPECT_EQ(s_iStops, 1);
    EXPECT_EQ(platform::MusicGetStreamOffsetRange(), 0);
}

}  // namespace
