// The fixture of the effect render tests: the recording GL table, empty sprite and effect pools, world 0
// on flat ground and a camera looking down at (5000, 5000).
#pragma once
#include <algorithm>
#include <vector>

#include "core/render_state.h"
#include "data/world_number.h"
#include "effects/effect_fixture.h"
#include "effects/effect_model_render.h"
#include "effects/sprite_pool.h"
#include "support/gl_recorder.h"
#include "support/top_down_camera.h"
#include "world/terrain_grids.h"

namespace fx {

inline std::vector<std::vector<double>>& Colours() {
    static std::vector<std::vector<double>> colours;
    return colours;
}
inline void RecColour3fv(const GLfloat* v) { Colours().push_back({v[0], v[1], v[2]}); }

class EffectRenderTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        platform::LoadNullGlApi();
        glrec::Install();
        gl.Color3fv = RecColour3fv;
        Colours().clear();
        ResetRenderStateCache();
        for (OBJECT& o : g_SpritePool) o.Reset();
        savedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 0;
        // Decals lie on the ground grid itself: a world an earlier test loaded would lift them.
        savedHeights.assign(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS);
        std::fill(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS, 0.0f);
        picture::LookDownAt(5000.0f, 5000.0f, 1500.0f, 640, 480);
    }
    void TearDown() override {
        for (OBJECT& o : g_SpritePool) o.Reset();
        std::copy(savedHeights.begin(), savedHeights.end(), g_TerrainHeight);
        g_MapManager.WorldActive = savedWorld;
        ResetRenderStateCache();
        EffectTest::TearDown();
    }
    OBJECT* Put(int slot, int type, int subType, float x, float y) {
        OBJECT* o = GetEffectSlot(slot);
        o->Reset();
        o->Live = 1;
        o->Type = type;
        o->Skin = subType;
        o->Position[0] = x, o->Position[1] = y, o->Position[2] = 0.0f;
        o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
        o->Scale = 1.0f;
        o->Alpha = 1.0f;
        o->BlendMesh = -1;
        return o;
    }
    int savedWorld = 0;
    std::vector<float> savedHeights;
};

}  // namespace fx
