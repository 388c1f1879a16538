// The ring decal of the effects as it lies on the Korvath worlds' water surface.
#include <vector>

#include "core/render_state.h"
#include "effects/effect_decals.h"
#include "effects/effect_render_fixture.h"
#include "support/gl_recorder.h"
#include "world_modules/korvath_water.h"

namespace {

using fx::EffectRenderTest;

TEST_F(EffectRenderTest, TheShockRingLiesOnTheKorvathWaterExceptSubTypeSix) {
    struct Case {
        int world, sub;
        bool onWater;
    };
    for (const Case c : {Case{24, 0, true}, Case{36, 2, true}, Case{24, 6, false}, Case{0, 0, false}}) {
        g_MapManager.WorldActive = c.world;
        KorvathWorld::CreateWaterSurface();
        OBJECT* o = Put(0, 32278, c.sub, 5000.0f, 5000.0f);
        o->Visible = 1;
        o->Scale = 2.0f;
        o->Angle[2] = 90.0f;
        glrec::Clear();
        ResetRenderStateCache();
        EnableDepthMask();
        RenderEffectDecals();
        std::vector<std::vector<double>> vertices;
        for (const glrec::Call& call : glrec::Calls())
            if (call.name == "Vertex3f") vertices.push_back(call.args);
        ASSERT_FALSE(vertices.empty()) << c.world << " " << c.sub;
        if (c.onWater) {
            // Two cells wide, laid cell by cell on the still water: 7 x 7 fans around the centre cell at
            // the water's rest height.
            ASSERT_EQ(vertices.size(), 49u * 4u);
            for (const std::vector<double>& v : vertices) {
                EXPECT_GE(v[0], 4850.0);
                EXPECT_LE(v[0], 5200.0);
                EXPECT_GE(v[1], 4850.0);
                EXPECT_LE(v[1], 5200.0);
                EXPECT_EQ(v[2], 400.0);
            }
            EXPECT_FALSE(g_bDepthMaskEnabled);  // it does not write the depth of the water
        } else {
            for (const std::vector<double>& v : vertices) EXPECT_NEAR(v[2], 5.0, 1e-3) << c.world;  // lifted ground decal
        }
    }
    g_MapManager.WorldActive = 0;
    KorvathWorld::CreateWaterSurface();
}

}  // namespace
