// The receive tests run with the window-maker steps the client registers, so the main-scene windows exist,
// and from the sample run folder, whose pictures those windows load as the client does.
#include <gtest/gtest.h>
#include <unistd.h>

#include "ui/windows/new_ui_windows.h"

namespace {

class WindowMakers : public ::testing::Environment {
public:
    void SetUp() override {
        RegisterNewUIWindows();
        ASSERT_EQ(::chdir(VASK_BINARY_DIR "/run"), 0);
    }
    void TearDown() override { EXPECT_EQ(::chdir(VASK_BINARY_DIR), 0); }
};

[[maybe_unused]] ::testing::Environment* const s_pWindowMakers =
    ::testing::AddGlobalTestEnvironment(new WindowMakers);

}  // namespace
