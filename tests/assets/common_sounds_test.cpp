// The common sound table fills its slots from the sample data; a missing file leaves only its slot empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "asset_fixtures.h"
#include "assets/common_sounds.h"
#include "assets/sound_effects.h"

namespace {

// Sets the OpenAL Soft variables while the file's globals are initialised, before any test runs,
// so they are in place when InitDirectSound is called. The driver name matches no real one, so
// buffer counts are checked without depending on the machine's sound hardware.
const bool kNoDevice = (setenv("ALSOFT_DRIVERS", "no-such-driver", 1), setenv("ALSOFT_CONF", "/nonexistent", 1), true);

TEST(CommonSounds, SlotsFilledWithTheirCountsAndAMissingFileLeavesItsSlotEmpty) {
    const std::string dir = fixtures::BuildSampleDataSet("common_sounds");
    std::filesystem::remove(dir + "/Data/Sound/pWpain2.wav");
    const auto saved = std::filesystem::current_path();
    // OpenSounds takes no path, so the sample set is reached by making it the working directory;
    // the old one is put back at the end.
    std::filesystem::current_path(dir);
    ASSERT_EQ(InitDirectSound(nullptr), 0);

    OpenSounds();
    const struct {
        int slot, buffers;
    } cases[] = {{0, 1},   {3, 1},   {8, 2},   {19, 1},  {116, 2}, {159, 1}, {326, 1}, {464, 4}, {465, 1},
                 {466, 3}, {698, 1}, {721, 1}, {809, 4}, {838, 4}, {932, 4}, {945, 4}, {946, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetSoundEffectBufferCount(c.slot), c.buffers) << c.slot;
        EXPECT_NE(GetSoundEffectBuffer(c.slot), 0) << c.slot;
    }
    EXPECT_EQ(GetSoundEffectBuffer(699), 0);  // its file was removed
    // Several of these border filled slots, such as 4 after 3 and 467 after 466, so a range filled
    // one too far shows.
    for (int slot : {4, 24, 25, 140, 160, 450, 467, 931}) EXPECT_EQ(GetSoundEffectBuffer(slot), 0) << slot;

    ShutdownDirectSound();
    std::filesystem::current_path(saved);
}

}  // namespace
