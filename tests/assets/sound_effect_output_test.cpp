// A sound-effect slot heard on OpenAL Soft's wave output, silent after its stop.
#include <gtest/gtest.h>

#include <string>

#include "assets/sound_effects.h"
#include "platform/audio_capture.h"
#include "platform/sound.h"

namespace {

using audiotest::Sleep;

// The whole road of a sound effect: datakit's WAV file, a slot, PlaySoundEffect, the device.
TEST(Sound, EffectSlotIsHeardAndStopIsSilent) {
    int result = -1;
    auto cap = audiotest::RunOnWaveOutput(
        [] {
            CHILD_CHECK(InitDirectSound(nullptr) == 0, 2);
            CHILD_CHECK(!platform::IsNullAudioDevice(), 3);
            std::string path = std::string(VASK_BINARY_DIR) + "/run/Data\\Sound\\aWind.wav";
            LoadSoundEffect(0, path.c_str());
            CHILD_CHECK(GetSoundEffectBufferCount(0) == 1, 4);
            CHILD_CHECK(PlaySoundEffect(0, nullptr, 1) == 0, 5);
            Sleep(400);
            StopSoundEffect(0, true);
            Sleep(400);
            ShutdownDirectSound();
            return 0;
        },
        &result);
    ASSERT_EQ(result, 0) << "child step failed (datakit build must have written the run folder)";
    ASSERT_TRUE(cap.ok);
    auto runs = cap.Runs();
    ASSERT_EQ(runs.size(), 2u) << cap.Describe();
    EXPECT_GT(runs[0].peak, 2000) << cap.Describe();
    EXPECT_GT(runs[0].seconds, 0.25) << cap.Describe();
    EXPECT_GT(runs[1].seconds, 0.25) << cap.Describe();
}

}  // namespace
