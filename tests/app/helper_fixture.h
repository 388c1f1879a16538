// A helper of its own for each test, installed as the client's (g_pHelper) and the one before put
// back afterwards: the state the helper's settings and window tests start from.
#pragma once
#include <gtest/gtest.h>

#include "helper/new_ui_helper.h"

class HelperFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_pSavedHelper = g_pHelper;
        g_pHelper = &helper;
    }
    void TearDown() override { g_pHelper = m_pSavedHelper; }

    CNewUIHelper helper{nullptr};

private:
    CNewUIHelper* m_pSavedHelper = nullptr;
};
