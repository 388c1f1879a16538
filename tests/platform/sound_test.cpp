// Sound buffers heard on OpenAL Soft's wave output, silent after stop; the null device's kept state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/audio_capture.h"
#include "platform/sound.h"

namespace {

using platform::WaveFormat;

// The sample count is cut to a whole number: 22050 Hz for 0.05 s gives 1102, not 1102.5. The peak
// of 12000 stays well inside the range of int16_t, so the cast cannot overflow.
std::vector<int16_t> Tone(double hz, int rate, double seconds) {
    std::vector<int16_t> pcm(static_cast<size_t>(rate * seconds));
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>(12000 * std::sin(2 * M_PI * hz * i / rate));
    return pcm;
}

// The numbers must agree with each other: 22050 samples a second, at 2 bytes for a 16-bit mono
// sample, make 44100 bytes a second.
const WaveFormat kMono16{1, 1, 22050, 44100, 2, 16};

using audiotest::Sleep;

TEST(Sound, PlayedBufferIsHeardAndStopAndMuteAreSilent) {
    int result = -1;
    auto cap = audiotest::RunOnWaveOutput(
        [] {
            CHILD_CHECK(platform::AcquireAudioDevice(), 2);
            CHILD_CHECK(!platform::IsNullAudioDevice(), 3);
            auto pcm = Tone(440, 22050, 1.0);
            // The size is in bytes, so the 22050 samples are passed as 44100.
            platform::SoundBuffer b = platform::CreateSoundBuffer(kMono16, pcm.data(), pcm.size() * 2);
            CHILD_CHECK(b != 0, 4);
            CHILD_CHECK(platform::PlaySoundBuffer(b, true), 5);
            // Half of the one-second tone has played by now, so the loop has not wrapped and the
            // position read below is well above 0.
            Sleep(500);
            CHILD_CHECK(platform::IsSoundBufferPlaying(b), 6);
            platform::StopSoundBuffer(b);
            CHILD_CHECK(!platform::IsSoundBufferPlaying(b), 7);
            uint32_t kept = platform::GetSoundBufferPosition(b);
            CHILD_CHECK(kept > 0, 8);  // a stop keeps the place
            // A buffer that was merely muted would have moved on during this wait; a stopped one
            // must report the same position.
            Sleep(400);
            CHILD_CHECK(platform::GetSoundBufferPosition(b) == kept, 9);
            // The volume is set before the play, so no part of the tone is heard ahead of the
            // mute.
            platform::SetSoundBufferVolume(b, -10000);  // playing, but at silence
            platform::PlaySoundBuffer(b, true);
            Sleep(400);
            platform::ReleaseAudioDevice();
            return 0;
        },
        &result);
    ASSERT_EQ(result, 0);
    ASSERT_TRUE(cap.ok);
    // The tone, then silence through the stop and the muted play to the end.
    auto runs = cap.Runs();
    // The 400 ms stop and the 400 ms muted play must join into one silent run of about 0.8 s. If
    // the muted play could be heard, there would be a third run. The limits of 0.3 s and 0.6 s
    // leave room for timing that is not exact.
    ASSERT_EQ(runs.size(), 2u) << cap.Describe();
    EXPECT_TRUE(runs[0].sound);
    EXPECT_GT(runs[0].peak, 2000);
    EXPECT_GT(runs[0].seconds, 0.3) << cap.Describe();
    EXPECT_GT(runs[1].seconds, 0.6) << cap.Describe();
}

TEST(Sound, NullDeviceKeepsEveryBuffersState) {
    int rc = audiotest::RunWithoutDevice([] {
        CHILD_CHECK(platform::AcquireAudioDevice(), 2);
        CHILD_CHECK(platform::IsNullAudioDevice(), 3);
        auto pcm = Tone(440, 22050, 0.05);
        platform::SoundBuffer b = platform::CreateSoundBuffer(kMono16, pcm.data(), pcm.size() * 2);
        CHILD_CHECK(b != 0, 4);
        platform::SetSoundBufferVolume(b, -2000);
        CHILD_CHECK(platform::GetSoundBufferVolume(b) == -2000, 5);
        // A volume above 0 is brought down to 0, which is full gain.
        platform::SetSoundBufferVolume(b, 500);
        CHILD_CHECK(platform::GetSoundBufferVolume(b) == 0, 6);
        platform::SetSoundBufferPan(b, -3000);
        CHILD_CHECK(platform::GetSoundBufferPan(b) == -3000, 7);
        platform::SetSoundBufferFrequency(b, 11025);
        CHILD_CHECK(platform::GetSoundBufferFrequency(b) == 11025, 8);
        // A frequency of 0 brings back the format's own rate, 22050. At that rate the 1102 samples
        // last about 50 ms, which the waits below count on.
        platform::SetSoundBufferFrequency(b, 0);
        CHILD_CHECK(platform::GetSoundBufferFrequency(b) == 22050, 9);

        // Looping plays on; a stop keeps the place; a one-shot ends by itself.
        CHILD_CHECK(platform::PlaySoundBuffer(b, true), 10);
        CHILD_CHECK(platform::IsSoundBufferPlaying(b) && platform::IsSoundBufferLooping(b), 11);
        // 120 ms is more than two passes of the buffer, so only a looping one is still playing.
        Sleep(120);
        CHILD_CHECK(platform::IsSoundBufferPlaying(b), 12);
        platform::StopSoundBuffer(b);
        CHILD_CHECK(!platform::IsSoundBufferPlaying(b), 13);
        // The stop kept its place, so the one-shot below needs this to start from the beginning.
        platform::SetSoundBufferPosition(b, 0);
        CHILD_CHECK(platform::GetSoundBufferPosition(b) == 0, 14);
        platform::PlaySoundBuffer(b, false);
        CHILD_CHECK(!platform::IsSoundBufferLooping(b), 15);
        Sleep(120);
        CHILD_CHECK(!platform::IsSoundBufferPlaying(b), 16);

        // Formats OpenAL cannot take are refused.
        WaveFormat f24{1, 1, 22050, 66150, 3, 24};
        // 300 bytes are whole blocks at 3 bytes and at 2 bytes, so neither refusal can come from a
        // broken size.
        CHILD_CHECK(platform::CreateSoundBuffer(f24, pcm.data(), 300) == 0, 17);
        // This differs from kMono16 in the first field alone, so that field is what gets it
        // refused.
        WaveFormat adpcm{2, 1, 22050, 44100, 2, 16};
        CHILD_CHECK(platform::CreateSoundBuffer(adpcm, pcm.data(), 300) == 0, 18);
        // The two refused formats must not have left a buffer behind.
        CHILD_CHECK(platform::SoundBufferCount() == 1, 19);
        platform::ReleaseSoundBuffer(b);
        CHILD_CHECK(platform::SoundBufferCount() == 0 && !platform::IsSoundBufferPlaying(b), 20);
        platform::ReleaseAudioDevice();
        CHILD_CHECK(!platform::IsAudioDeviceOpen(), 21);
        return 0;
    });
    EXPECT_EQ(rc, 0);
}

TEST(Sound, VolumeToGainFollowsDecibels) {
    EXPECT_FLOAT_EQ(platform::VolumeToGain(0), 1.0f);
    // Volume is in hundredths of a decibel, so gain is 10^(volume / 2000): -2000 gives 0.1. At
    // -10000 that formula would give 0.00001, but the lowest volume must be true silence.
    EXPECT_FLOAT_EQ(platform::VolumeToGain(-10000), 0.0f);
    EXPECT_NEAR(platform::VolumeToGain(-2000), 0.1f, 1e-6);   // -20 dB
    EXPECT_NEAR(platform::VolumeToGain(-602), 0.5f, 0.001f);  // -6 dB
}

}  // namespace
