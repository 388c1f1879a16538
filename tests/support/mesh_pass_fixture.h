// A world test that draws a model of boxes in its own texture, with per-vertex light at full intensity,
// under the mesh pass recorder; the null GL table comes back afterwards. The world part is the base
// fixture's (a registry world, a module world).
#pragma once
#include <gtest/gtest.h>

#include "assets/bmd_model.h"
#include "platform/gl_api.h"
#include "support/mesh_passes.h"

template <typename WorldFixture>
class MeshPassTest : public WorldFixture {
public:
    static constexpr int kOwn = 31500;  // the boxes' own texture

protected:
    // The model's mesh count, then what the world fixture is made with.
    template <typename... WorldArgs>
    explicit MeshPassTest(int meshes, WorldArgs... args) : WorldFixture(args...), m_Meshes(meshes) {}
    void SetUp() override {
        WorldFixture::SetUp();
        meshpass::LoadBoxes(m_Model, m_Meshes);
        m_Model.TextureIds[0] = kOwn;
        meshpass::LightEvenly(m_Model);
        meshpass::Install();
    }
    void TearDown() override {
        m_Model.Release();
        platform::LoadNullGlApi();
        WorldFixture::TearDown();
    }
    BmdModel m_Model;

private:
    int m_Meshes;
};
