// The castle-siege world's pulsing ground light: the light scaled in place by the pulse, the blend
// by mode, and the two turning layers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "core/render_state.h"
#include "core/scene_state.h"
#include "support/gl_recorder.h"
#include "world_modules/world_modules.h"

namespace {

// Runs the pulsing light against a recording GL table and compares the blend state, the colour of
// each of the two layers and the light array left to the caller. The colour hook is a plain
// function pointer that cannot capture anything, so it writes to this function's static list,
// which has to be emptied before each case.
std::vector<std::array<float, 3>>& LayerColours() {
    static std::vector<std::array<float, 3>> c;
    return c;
}
void RecColour(const GLfloat* v) { LayerColours().push_back({v[0], v[1], v[2]}); }

TEST(PulsingGroundLight, ModeChoosesTheBlendAndHowThePulseTakesTheLight) {
    struct Case {
        int mode;
        float time;
        int blend;
        std::array<float, 3> first, last;
    };
    const float p0 = 0.7f;                                     // the pulse at time 0
    const float p1 = std::sin(1000.0f * 0.0015f) * 0.3f + 0.7f;  // and at time 1000
    // Mode 64 multiplies the light by the pulse once: at time 1000 that is sin(1.5) * 0.3 + 0.7,
    // about 0.999. Mode 128 ignores the light's own colour and draws the first layer in plain grey
    // 0.7, then leaves 0.7 * (1 - 0.7) = 0.21 in every channel.
    const Case cases[] = {
        {64, 0.0f, 3, {0.7f, 0.35f, 0}, {0.7f, 0.35f, 0}},
        {64, 1000.0f, 3, {p1, 0.5f * p1, 0}, {p1, 0.5f * p1, 0}},
        {128, 0.0f, 4, {p0, p0, p0}, {p0 * (1 - p0), p0 * (1 - p0), p0 * (1 - p0)}},
    };
    const float savedTime = g_fWorldTime;
    for (const Case& c : cases) {
        glrec::Install();
        gl.Color3fv = RecColour;
        LayerColours().clear();
        ResetRenderStateCache();
        g_fWorldTime = c.time;
        float light[3] = {1, 0.5f, 0};
        CastleSiegeWorld::RenderPulsingLight(32400, c.mode, 5000.0f, 5000.0f, 2.0f, 2.0f, light);
        EXPECT_EQ(g_iBlendState, c.blend) << c.mode;
        ASSERT_EQ(LayerColours().size(), 2u) << "two layers";
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(LayerColours()[0][k], c.first[k], 1e-5) << c.mode << " at " << c.time;
            EXPECT_NEAR(light[k], c.last[k], 1e-5) << "the caller's light is changed in place";
        }
    }
    g_fWorldTime = savedTime;
    platform::LoadNullGlApi();
}

}  // namespace
