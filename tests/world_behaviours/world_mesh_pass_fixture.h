// A world behaviour test that draws a model of boxes in its own texture, with per-vertex light at full
// intensity, under the mesh pass recorder; the null GL table comes back afterwards.
#pragma once
#include <gtest/gtest.h>

#include "assets/bmd_model.h"
#include "platform/gl_api.h"
#include "support/mesh_passes.h"
#include "world_behaviours/world_registry_fixture.h"

class WorldMeshPassTest : public WorldRegistryTest {
public:
    static constexpr int kOwn = 31500;  // the boxes' own texture

protected:
    explicit WorldMeshPassTest(int meshes) : m_Meshes(meshes) {}
    void SetUp() override {
        WorldRegistryTest::SetUp();
        meshpass::LoadBoxes(m_Model, m_Meshes);
        m_Model.TextureIds[0] = kOwn;
        meshpass::LightEvenly(m_Model);
        meshpass::Install();
    }
    void TearDown() override {
        m_Model.Release();
        platform::LoadNullGlApi();
        WorldRegistryTest::TearDown();
    }
    BmdModel m_Model;

private:
    int m_Meshes;
};
