// The game scene's window makers, registered once for the windows' tests as start-up registers them.
#include <gtest/gtest.h>

#include "ui/windows/new_ui_windows.h"

namespace {

class WindowMakers : public ::testing::Environment {
public:
    void SetUp() override { RegisterNewUIWindows(); }
};

[[maybe_unused]] ::testing::Environment* const s_pMakers = ::testing::AddGlobalTestEnvironment(new WindowMakers);

}  // namespace
