// The Edrin monsters as drawn and heard: each model's mesh passes with their body lights, and the sounds of
// the skill step with the draws that come before and after them.
#include <gtest/gtest.h>

#include "world_modules/mesh_pass_fixture.h"

#include <vector>

#include "data/object_records.h"
#include "data/world_number.h"
#include "support/mesh_passes.h"
#include "support/sound_rows.h"
#include "world_modules/edrin_world.h"

namespace {

using meshpass::Pass;

class EdrinMonsterPasses : public ModuleMeshPassTest {
protected:
    EdrinMonsterPasses() : ModuleMeshPassTest(4, 33, 9700) {}
};

// Each model's passes in order with the body light each is drawn in, in any world; the light the last
// step set stays.
TEST_F(EdrinMonsterPasses, EachModelDrawsItsPassesInOrderInAnyWorld) {
    constexpr int kOwn = ModuleMeshPassTest::kOwn, kChrome = 32042;
    const std::array<float, 3> body = {0.8f, 0.7f, 0.6f}, pale = {0.9f, 0.9f, 0.9f}, white = {1, 1, 1};
    const std::array<float, 3> red = {1, 0, 0}, darkRed = {0.5f, 0, 0};
    const std::vector<Pass> stone = {{0, kOwn, 0, pale}, {0, kChrome, 3, pale}, {1, kOwn, 0, pale}};
    const std::vector<Pass> spirit = {
        {0, kOwn, 0, pale}, {1, kOwn, 0, pale}, {2, kOwn, 0, pale}, {3, kOwn, 0, pale}, {3, kChrome, 3, pale}};
    const struct {
        int model;
        std::vector<Pass> passes;
        std::array<float, 3> lightAfter;
    } cases[] = {
        {711, stone, pale},
        {805, stone, pale},
        {712, spirit, pale},
        {804, spirit, pale},
        {715,
         {{0, kOwn, 0, white}, {0, kChrome, 3, red}, {1, kOwn, 0, white}, {2, kOwn, 0, white},
          {2, kChrome, 3, darkRed}},
         darkRed},
        {710, {}, body},
    };
    for (int world : {33, 0}) {
        g_MapManager.WorldActive = world;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "world " << world << " model " << c.model);
            OBJECT o;
            o.Type = c.model;
            o.Alpha = 1.0f;
            o.BlendMesh = -1;
            o.BlendMeshLight = 1.0f;
            o.HiddenMesh = -1;
            for (int k = 0; k < 3; ++k) m_Model.Light[k] = body[k];
            meshpass::Passes().clear();
            EXPECT_EQ(EdrinWorld::DrawWorldObjectMesh(&o, &m_Model, 0), !c.passes.empty());
            glrec::Calls();
            EXPECT_EQ(meshpass::Passes(), c.passes);
            for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(m_Model.Light[k], c.lightAfter[k]) << k;
            EXPECT_EQ(m_Model.ScrollMesh, -1);
        }
    }
}

// The skill step's sounds by model and action, with the draws of the lights before them (and the horns'
// after them): walks call an idle sound 1 in 15, the fire lord's second attack crackles before it roars.
// The step never answers handled.
TEST_F(EdrinMonsterPasses, MonstersSoundTheirActionsInTheSkillStep) {
    using R = test_support::SoundRow;
    const std::vector<int> horns(6, 0);
    const auto then = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<R> rows = {
        {710, 3, 0, {5}, {612}, false},          {710, 4, 0, {5, 1}, {157, 611}, false},
        {710, 4, 0, {5, 0}, {156, 611}, false},  {710, 6, 0, {5}, {613}, false},
        {710, 2, 0, {5, 0, 1}, {610}, false},    {710, 10, 0, {5, 15, 0}, {609}, false},
        {710, 2, 0, {5, 3}, {}, false},          {710, 0, 0, {5}, {}, false},
        {806, 4, 0, {5, 1}, {157, 611}, false},  {711, 3, 0, {}, {585}, false},
        {711, 4, 0, {}, {586}, false},           {711, 6, 0, {}, {587}, false},
        {711, 2, 0, {0, 1}, {584}, false},       {711, 8, 0, {}, {}, false},
        {805, 3, 0, {}, {585}, false},           {712, 3, 0, {7}, {590}, false},
        {712, 4, 0, {7}, {591}, false},          {712, 6, 0, {7}, {592}, false},
        {804, 2, 0, {7, 0, 0}, {588}, false},    {713, 3, 0, {}, {600}, false},
        {713, 4, 0, {}, {601}, false},           {713, 6, 0, {}, {602}, false},
        {803, 2, 0, {0, 1}, {599}, false},       {714, 3, 0, horns, {595}, false},
        {714, 4, 0, horns, {596}, false},        {714, 6, 0, horns, {597}, false},
        {714, 2, 0, then({0, 1}, horns), {594}, false}, {715, 3, 0, {2}, {607}, false},
        {715, 4, 0, {2}, {606}, false},          {715, 6, 0, {2}, {608}, false},
        {715, 8, 0, {2}, {605}, false},          {715, 2, 0, {2, 0, 0}, {603}, false},
        {700, 3, 0, {}, {}, false},
    };
    const auto skill = [](OBJECT* o) {
        CHARACTER monster;
        monster.TargetIndex = -1;
        return EdrinWorld::DrawMonsterSkill(&monster, o, nullptr);
    };
    for (int world : {33, 0}) {
        SCOPED_TRACE(world);
        g_MapManager.WorldActive = world;
        test_support::ExpectSoundRows(skill, m_Hero.Object.Position, rows);
    }
    // An attack sounds once until the monster stands again.
    OBJECT o;
    o.Type = 713;
    o.CurrentAction = 3;
    CHARACTER monster;
    monster.TargetIndex = -1;
    EdrinWorld::DrawMonsterSkill(&monster, &o, nullptr);
    testwave::SoundingSlots sounding;
    ASSERT_TRUE(sounding.Load(test_support::ProcessScratchDir("edrin_again") + "/tone.wav", {600}));
    EdrinWorld::DrawMonsterSkill(&monster, &o, nullptr);
    EXPECT_TRUE(sounding.Played().empty());
    o.CurrentAction = 0;
    EdrinWorld::DrawMonsterSkill(&monster, &o, nullptr);
    o.CurrentAction = 3;
    EdrinWorld::DrawMonsterSkill(&monster, &o, nullptr);
    EXPECT_EQ(sounding.Played(), std::vector<int>{600});
}

}  // namespace
