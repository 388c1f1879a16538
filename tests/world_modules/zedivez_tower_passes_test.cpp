// The Zedivez tower's bosses as they are drawn: the mesh passes of the hands, Nightmare and the two wind
// models in every world, and Nightmare's sword trail in the tower.
#include <gtest/gtest.h>

#include "world_modules/mesh_pass_fixture.h"

#include <vector>

#include "assets/bmd_model.h"
#include "characters/character_table.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/characters_calls.h"
#include "support/mesh_passes.h"
#include "world_modules/world_modules.h"

namespace {

using meshpass::Pass;

constexpr int kChrome = 32042;    // the chrome pass's picture when none is given
constexpr int kChrome2 = 32216;   // the second chrome pass's picture when none is given

class ZedivezTowerPasses : public ModuleMeshPassTest {
protected:
    ZedivezTowerPasses() : ModuleMeshPassTest(4, 39, 9300) {}
};

TEST_F(ZedivezTowerPasses, EachBossDrawsItsMeshesInTheirOrderWithTheirBlendAndLightInEveryWorld) {
    // The model's light and the object's light get different colours, so each pass shows which of
    // them it was drawn with. Only the wind models take the object's colour.
    const std::array<float, 3> body = {0.8f, 0.7f, 0.6f}, white = {1, 1, 1}, wind = {0.2f, 0.4f, 0.6f};
    const std::array<float, 3> glow = {0.35f, 0.35f, 0.35f}, blue = {0.7f, 0.7f, 1.0f};
    // The order of the passes is part of what is checked: 729 draws mesh 2 before mesh 1, so that
    // the chrome pass on mesh 1 directly follows its own picture. Model 731 gets its two blue
    // chrome passes only in action 3. The light left on the model matters too: 728 and 729 keep
    // it, 731 leaves the colour of its last pass, and the wind models leave white.
    const struct {
        int model, action;
        std::vector<Pass> passes;
        std::array<float, 3> lightAfter;
    } cases[] = {
        {728, 0, {{0, kOwn, 0, body}, {1, kOwn, 0, body}, {2, kOwn, 0, body}, {2, kChrome, 3, body}}, body},
        {729, 0, {{0, kOwn, 0, body}, {2, kOwn, 0, body}, {1, kOwn, 0, body}, {1, kChrome, 3, body}}, body},
        {731, 0,
         {{0, kOwn, 0, white}, {1, kOwn, 0, white}, {2, kOwn, 0, white}, {3, kOwn, 0, white},
          {0, 32248, 3, glow}, {1, 32247, 3, glow}},
         glow},
        {731, 3,
         {{0, kOwn, 0, white}, {1, kOwn, 0, white}, {2, kOwn, 0, white}, {3, kOwn, 0, white},
          {0, 32248, 3, glow}, {1, 32247, 3, glow}, {2, kChrome2, 3, blue}, {3, kChrome2, 3, blue}},
         blue},
        {404, 0, {{0, kOwn, 0, wind}, {1, kOwn, 3, wind}, {2, kOwn, 3, wind}}, white},
        {405, 0, {{0, kOwn, 0, wind}, {1, kOwn, 3, wind}, {2, kOwn, 3, wind}}, white},
        {730, 0, {}, body},
    };
    g_fWorldTime = 0.0f;  // Nightmare's glow at its middle
    for (int world : {39, 0}) {
        g_MapManager.WorldActive = world;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "world " << world << " model " << c.model << " action " << c.action);
            OBJECT o;
            o.Type = c.model;
            o.CurrentAction = static_cast<uint16_t>(c.action);
            o.Alpha = 1.0f;
            o.BlendMesh = -1;
            o.BlendMeshLight = 1.0f;
            o.Light[0] = wind[0], o.Light[1] = wind[1], o.Light[2] = wind[2];
            // Drawing can change the model's light and all rows share one model, so it is set
            // again for each row.
            for (int k = 0; k < 3; ++k) m_Model.Light[k] = body[k];
            meshpass::Passes().clear();
            // The hook returns true exactly where passes are expected. Model 730 is refused, draws
            // nothing and keeps the light it was given.
            EXPECT_EQ(Zedivez3rdWorld::DrawZedivezMonsterMesh(&o, &m_Model, 0), !c.passes.empty());
            glrec::Calls();
            EXPECT_EQ(meshpass::Passes(), c.passes);
            for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(m_Model.Light[k], c.lightAfter[k]) << k;
        }
    }
}

class NightmareTrail : public ModuleWorldTest {
protected:
    NightmareTrail() : ModuleWorldTest(39, 9320) {}
    void SetUp() override {
        ModuleWorldTest::SetUp();
        // The boxes are loaded first because the loop below runs over the actions they bring. A
        // play speed of 0.5 is the step that the ten trail points divide, which makes each point
        // 0.05 of a frame apart.
        meshpass::LoadBoxes(m_Model, 1, 40, 10, 2);
        for (int a = 0; a < m_Model.ActionCount; ++a) m_Model.Actions[a].PlaySpeed = 0.5f;
    }
    void TearDown() override {
        m_Model.Release();
        ModuleWorldTest::TearDown();
    }
    BmdModel m_Model;
};

TEST_F(NightmareTrail, HisSwordAttacksSweepTenPointsOfTheSwordBonesInTheTowerOnly) {
    // The sweep of action 3 still runs at frame 5.9 and has stopped at 6.0. Actions 3 and 9 sweep
    // but 4 does not, and neither another boss in the tower nor model 731 in world 0 leaves a
    // trail.
    const struct {
        int world, model, action;
        float frame;
        size_t points;
    } cases[] = {
        {39, 731, 3, 5.9f, 10}, {39, 731, 9, 1.5f, 10}, {39, 731, 3, 6.0f, 0}, {39, 731, 4, 1.5f, 0},
        {39, 728, 3, 1.5f, 0},  {0, 731, 3, 1.5f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " model " << c.model << " action " << c.action
                                        << " frame " << c.frame);
        g_MapManager.WorldActive = c.world;
        fakes::g_SwingPoints.clear();
        CHARACTER boss;
        boss.Object.Type = c.model;
        boss.Object.Scale = 1.0f;
        boss.Object.CurrentAction = static_cast<uint16_t>(c.action);
        // The prior action equals the current one, so the bones move between two keys of the same
        // action and the positions below can be worked out.
        boss.Object.PriorAction = static_cast<uint16_t>(c.action);
        boss.Object.AnimationFrame = c.frame;
        Zedivez3rdWorld::DrawWeaponTrail(&boss, &boss.Object, &m_Model);
        ASSERT_EQ(fakes::g_SwingPoints.size(), c.points);
        // The positions are worked out for frame 1.5 only; the row at 5.9 checks the number of
        // points alone.
        if (c.frame != 1.5f) continue;
        // From key 0 (the prior frame) toward key 1, a tenth of the 0.5 step at a time over frames 1.0 to 1.45:
        // bone 32 and bone 38 with their offsets, 100 further along x by key 1.
        for (size_t i = 0; i < fakes::g_SwingPoints.size(); ++i) {
            SCOPED_TRACE(i);
            const fakes::SwingPoint& p = fakes::g_SwingPoints[i];
            // Each point lies 5 further along x: point 0 has its first end at 330, point 1 at 335
            // and point 9 at 375. The second end runs 60 ahead of it throughout.
            const float along = 100.0f * 0.05f * static_cast<float>(i);
            EXPECT_NEAR(p.a[0], 330.0f + along, 1e-3f);
            EXPECT_NEAR(p.a[1], 0.0f, 1e-4f);
            EXPECT_NEAR(p.b[0], 390.0f + along, 1e-3f);
            EXPECT_NEAR(p.b[1], -10.0f, 1e-4f);
            EXPECT_FLOAT_EQ(p.a[2], p.b[2]);
            EXPECT_EQ(p.key, 80);
            EXPECT_EQ(p.kind, 3);
            EXPECT_TRUE(p.isShort);
            for (float ch : p.colour) EXPECT_FLOAT_EQ(ch, 1.0f);
        }
    }
}

}  // namespace
