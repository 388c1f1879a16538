// The app test program runs with the hooks the client connects at start-up, as the client itself does.
#include <gtest/gtest.h>

#include "app/subsystem_hooks.h"

namespace {

class SubsystemHooks : public ::testing::Environment {
public:
    void SetUp() override { RegisterSubsystemHooks(); }
};

[[maybe_unused]] ::testing::Environment* const s_pHooks = ::testing::AddGlobalTestEnvironment(new SubsystemHooks);

}  // namespace
