// Fixture of the tests that draw characters through the real part renderer: the GL recorder
// and the test model loaded under the numbers a test dresses its characters in.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "action_fixture.h"
#include "assets/asset_fixtures.h"
#include "assets/model_writer.h"
#include "characters/passes/part_render.h"
#include "platform/gl_api.h"
#include "support/gl_recorder.h"

namespace chartest {

class CharacterDrawTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        glrec::Install();
    }
    void TearDown() override {
        EmptyTable();
        for (int m : m_Loaded) g_ModelTable[m].Release();
        platform::LoadNullGlApi();
        ActionTest::TearDown();
    }
    // The test model under each number; textureOf, when given, names both of its textures.
    void LoadTestModels(std::initializer_list<int> models, int (*textureOf)(int) = nullptr) {
        const std::vector<uint8_t> file = WriteModelFile(fixtures::MakeTestModel(), 10);
        for (int m : models) {
            g_ModelTable[m].Release();
            ASSERT_TRUE(g_ModelTable[m].LoadFromMemory("m.bmd", file.data(), file.size()));
            if (textureOf) g_ModelTable[m].TextureIds[0] = g_ModelTable[m].TextureIds[1] = textureOf(m);
            m_Loaded.push_back(m);
        }
    }

    std::vector<int> m_Loaded;
};

}  // namespace chartest
