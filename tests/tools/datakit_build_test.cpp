// A whole datakit build into a folder of its own: it writes only the containers of its pictures and
// leaves nothing in the temporary folder it converts them in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/test_files.h"

namespace {

// Lines of the command's output (files, one a line).
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

TEST(DatakitBuild, LeavesNoPlainPictureInTheRunFolderAndNothingInItsTemporaryFolder) {
    test_support::ScratchFolder out, tmp;
    ASSERT_TRUE(out.Create("datakit_out"));
    ASSERT_TRUE(tmp.Create("datakit_tmp"));
    const std::string exe = std::string(VASK_BINARY_DIR) + "/datakit";
    ASSERT_EQ(0, std::system(("TMPDIR='" + tmp.Path() + "' '" + exe + "' build '" + out.Path() + "/run' >/dev/null").c_str()));
    EXPECT_EQ("", Output("find '" + tmp.Path() + "' -mindepth 1"));
    // The shop's file server serves its banner pictures plain: the client makes the container of what it
    // downloads.
    EXPECT_EQ("", Output("find '" + out.Path() + "/run' -type f \\( -iname '*.jpg' -o -iname '*.tga' -o -iname '*.bmp' \\)"
                         " -not -path '*/Data/Server/shop/*'"));
    EXPECT_NE("", Output("find '" + out.Path() + "/run/Data/Server/shop' -name '*.jpg'"));
    // The pictures are there as their containers.
    EXPECT_NE("", Output("find '" + out.Path() + "/run/Data/Interface' -name '*.OZJ'"));
    EXPECT_NE("", Output("find '" + out.Path() + "/run/Data/Interface' -name '*.OZT'"));
}

}  // namespace
