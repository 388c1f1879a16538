// Test helper: a fixture that gives the frame clock back after each test.
#pragma once
#include <gtest/gtest.h>

#include "core/scene_state.h"

class SavedWorldTimeTest : public ::testing::Test {
protected:
    void SetUp() override { m_fSavedWorldTime = g_fWorldTime; }
    void TearDown() override { g_fWorldTime = m_fSavedWorldTime; }

private:
    float m_fSavedWorldTime = 0.0f;
};
