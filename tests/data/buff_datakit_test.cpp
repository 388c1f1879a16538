// The sample BuffEffect.bmd: datakit writes it, start-up's loader reads it, the dump gives the rows back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "data/buffs/buff_script_loader.h"
#include "data/buffs/buff_state_system.h"
#include "data_fixture.h"

namespace {

using test_support::DataRows;

// Compares the dump tool's text with the source text row by row, then loads the same file as
// start-up does and queries a few buffs. The system has to exist before the loader is asked, and
// it is released at the end so that it does not outlive the test.
TEST(BuffDatakitTest, SampleBuffsRoundTripThroughTheLoader) {
    const std::string dir = fixture::TempDir(), set = test_support::SampleRunFolder();
    const std::string datakit = std::string(VASK_BINARY_DIR) + "/datakit";
    ASSERT_EQ(std::system((datakit + " dump '" + set + "/Data/Local/BuffEffect.bmd' > '" + dir + "/dump.txt'").c_str()), 0);
    const std::string source = std::string(VASK_SOURCE_DIR) + "/tools/datakit/sample/buffs.txt";
    EXPECT_EQ(DataRows(fixture::ReadWholeFile(dir + "/dump.txt")), DataRows(fixture::ReadWholeFile(source)));

    // Start-up's path: the system reads the file from the working folder.
    fixture::FailureRecorder rec(dir);
    const auto saved = std::filesystem::current_path();
    // The loader opens a path relative to the working folder, so the folder is switched only
    // around the load and put back before the checks.
    std::filesystem::current_path(set);
    g_BuffStateSystem = MakeBuffStateSystem();
    std::filesystem::current_path(saved);
    EXPECT_EQ(rec.SentDestroys(), 0);
    const BuffInfo vigour = GetBuffScriptLoader()->GetBuffInfo(35);
    EXPECT_EQ(vigour.GetItemType(), 14 * 512 + 78);
    EXPECT_EQ(vigour.m_Lines.size(), 2u);
    EXPECT_EQ(GetBuffScriptLoader()->GetBuffKind(98), 0);
    EXPECT_EQ(GetBuffScriptLoader()->GetBuffKind(113), 0) << "the mist veil is drawn on its body";
    EXPECT_EQ(GetBuffScriptLoader()->GetBuffKind(150), 2);
    g_BuffStateSystem.reset();
}

}  // namespace
