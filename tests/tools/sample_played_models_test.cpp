// The sample's effect models whose effects act at a frame of their animation play past that frame: the
// summoned thrower throws at frame 8 and marks at 10, the monk's left punch gives way to the right at 6
// and the right ends at 8, the wolf mount flashes off its bones up to 44 until frame 5.2 of its run, the
// fortress's spark pillar re-arms past 7 and sparks from its bone 9, Vavozuv bursts past frame 6.6 of his
// action 8, the dark horse's charge (action 3) bursts stones from frame 8 to 9.5 and its dust leaves bones
// up to 38, and the summons' gate plays its first action through into its second, where it glows from
// its bone 8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "platform/paths.h"

namespace {

struct PlayedCase {
    const char* file;  // under the run folder's Data
    int action;
    int pastFrame;
    int bones = 0;  // the bones its effect needs (the highest bone it is made at, plus one)
};

class SamplePlayedModels : public ::testing::TestWithParam<PlayedCase> {};

TEST_P(SamplePlayedModels, TheActionRunsPastTheFrameItsEffectActsAt) {
    const PlayedCase& c = GetParam();
    const std::string path = platform::ResolvePath((std::string(VASK_BINARY_DIR) + "/run/Data/" + c.file).c_str());
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(platform::ReadFileBytes(path.c_str(), bytes)) << path;
    BmdModel model;
    ASSERT_TRUE(model.LoadFromMemory(c.file, bytes.data(), bytes.size()));
    ASSERT_GT(model.ActionCount, c.action);
    EXPECT_GT(model.Actions[c.action].KeyCount, c.pastFrame + 1) << c.file;
    EXPECT_GE(model.BoneCount, c.bones) << c.file;
    model.Release();
}

INSTANTIATE_TEST_SUITE_P(Models, SamplePlayedModels,
                         ::testing::Values(PlayedCase{"Skill/summon_neil.bmd", 0, 10, 1},
                                           PlayedCase{"Effect/down_left_punch.bmd", 0, 6, 1},
                                           PlayedCase{"Effect/down_right_punch.bmd", 0, 8, 1},
                                           PlayedCase{"Skill/fenril_black.bmd", 2, 5, 45},
                                           PlayedCase{"Skill/fenril_gold.bmd", 2, 5, 45},
                                           PlayedCase{"Object70/Object116.bmd", 0, 7, 10},
                                           PlayedCase{"Monster/Monster151.bmd", 8, 7, 1},
                                           PlayedCase{"Skill/DarkHorse.bmd", 3, 9, 39},
                                           PlayedCase{"Skill/HellGate.bmd", 1, 0, 9}));

}  // namespace
