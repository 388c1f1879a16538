// A module world test that draws a model of boxes in its own texture, with per-vertex light at full
// intensity, under the mesh pass recorder; the null GL table comes back afterwards.
#pragma once
#include <gtest/gtest.h>

#include "world_modules/module_world_fixture.h"

#include "assets/bmd_model.h"
#include "platform/gl_api.h"
#include "support/mesh_passes.h"

class ModuleMeshPassTest : public ModuleWorldTest {
public:
    static constexpr int kOwn = 31500;  // the boxes' own texture

protected:
    ModuleMeshPassTest(int world, int firstKey, int meshes)
        : ModuleWorldTest(world, firstKey), m_Meshes(meshes) {}
    void SetUp() override {
        ModuleWorldTest::SetUp();
        meshpass::LoadBoxes(m_Model, m_Meshes);
        m_Model.TextureIds[0] = kOwn;
        meshpass::LightEvenly(m_Model);
        meshpass::Install();
    }
    void TearDown() override {
        m_Model.Release();
        platform::LoadNullGlApi();
        ModuleWorldTest::TearDown();
    }
    BmdModel m_Model;

private:
    int m_Meshes;
};
