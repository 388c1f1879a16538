// The receive tests run with the window-maker steps the client registers, so the main-scene windows exist.
#include <gtest/gtest.h>

#include "ui/windows/new_ui_windows.h"

namespace {

class WindowMakers : public ::testing::Environment {
public:
    void SetUp() override { RegisterNewUIWindows(); }
};

[[maybe_unused]] ::testing::Environment* const s_pWindowMakers =
    ::testing::AddGlobalTestEnvironment(new WindowMakers);

}  // namespace
