// The arenas' monsters as drawn and heard: each model's mesh passes in every arena, the Doppelganger's
// additive body, and the action sounds that the later arenas forward to the first.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "support/mesh_passes.h"
#include "support/sound_rows.h"
#include "world_behaviours/map_process.h"
#include "world_behaviours/world_mesh_pass_fixture.h"

namespace {

// Records the mesh passes and sounds that the registry produces for each monster model and
// compares them with tables. A monster is drawn in two calls, the mesh step and then the skill
// step, and the pass list is emptied before each so that they are judged apart. The same tables
// serve all four arenas, while world 0 shows that nothing is claimed elsewhere. Pass colours
// derive from the model's light and, for the butchers, from the world time.
class DoppelGangerPasses : public WorldMeshPassTest {
protected:
    DoppelGangerPasses() : WorldMeshPassTest(3) {}
};

// Each monster model's mesh passes, and the Doppelganger's body passes of the skill step, in every arena;
// outside the arenas no arena object is asked.
TEST_F(DoppelGangerPasses, EachModelDrawsItsPassesInEveryArena) {
    using meshpass::Pass;
    const std::array<float, 3> body = {0.8f, 0.7f, 0.6f};
    // At time 0 the sine is 0, so the glow is 1 * 0.5 * 0.8 = 0.4 and the dim colour is (0.32,
    // 0.28, 0.24).
    const float glow = (std::sin(0.0f) + 1.0f) * 0.5f * 0.8f;
    const std::array<float, 3> dim = {body[0] * glow, body[1] * glow, body[2] * glow};
    const std::array<float, 3> faint = {body[0] * 0.3f, body[1] * 0.3f, body[2] * 0.3f};
    // Mesh 0 comes twice: first in the body colour with the others, then once more on top in the
    // dim one.
    const std::vector<Pass> butcher = {
        {0, kOwn, 0, body}, {1, kOwn, 0, body}, {2, kOwn, 0, body}, {0, 32421, 3, dim}};
    const struct {
        int model;
        std::vector<Pass> mesh, skill;
        // Handled and drawn are separate answers. Model 801 claims the mesh step but draws nothing
        // there, as its body comes in the skill step; the butchers claim the skill step without a
        // pass.
        bool meshHandled, skillHandled;
    } cases[] = {
        {616, {{0, 32425, 0, body}, {1, kOwn, 0, body}}, {}, true, false},
        {755, {{0, 32423, 0, body}, {1, 32424, 3, body}}, {}, true, false},
        {799, butcher, {}, true, true},
        {800, butcher, {}, true, true},
        {801, {}, {{0, kOwn, 3, body}, {0, 32042, 3, faint}}, true, true},
        {700, {}, {}, false, false},
    };
    // The glow follows the world time, so the time has to match the 0 used for the expected
    // colour.
    g_fWorldTime = 0.0f;
    for (int world : {65, 66, 67, 68, 0}) {
        g_MapManager.WorldActive = world;
        const bool arena = world != 0;
        for (const auto& c : cases) {
            SCOPED_TRACE("world " + std::to_string(world) + ", model " + std::to_string(c.model));
            OBJECT o{};
            o.Type = c.model;
            o.Alpha = 1.0f;
            o.BlendMesh = -1;
            o.BlendMeshLight = 1.0f;
            o.HiddenMesh = -1;
            // The light is set again for each case, so a colour changed by an earlier model's
            // passes cannot reach this one.
            for (int k = 0; k < 3; ++k) m_Model.Light[k] = body[k];
            CHARACTER character;
            meshpass::Passes().clear();
            EXPECT_EQ(GetMapProcess()->DrawWorldObjectMesh(&o, &m_Model, false), arena && c.meshHandled);
            glrec::Calls();
            EXPECT_EQ(meshpass::Passes(), arena ? c.mesh : std::vector<Pass>{});
            meshpass::Passes().clear();
            EXPECT_EQ(GetMapProcess()->DrawMonsterSkill(&character, &o, &m_Model), arena && c.skillHandled);
            glrec::Calls();
            EXPECT_EQ(meshpass::Passes(), arena ? c.skill : std::vector<Pass>{});
        }
    }
}

// The action sounds of the arenas' monsters; the later arenas forward to the first.
TEST_F(DoppelGangerPasses, MonstersSoundTheirActionsInEveryArena) {
    using R = test_support::SoundRow;
    // A row with no sound but true is a known monster keeping silent, as 755 does in action 2 when
    // the draw is 1; a draw of 0 sounds 812. Model 700 is not claimed.
    const std::vector<R> rows = {
        {755, 3, 0, {}, {811}, true}, {755, 4, 0, {}, {811}, true}, {755, 2, 0, {0}, {812}, true},
        {755, 2, 0, {1}, {}, true},   {755, 6, 0, {}, {759}, true}, {755, 7, 0, {}, {}, true},
        {799, 3, 0, {}, {890}, true}, {799, 4, 0, {}, {890}, true}, {799, 6, 0, {}, {891}, true},
        {799, 2, 0, {}, {}, true},    {800, 3, 0, {}, {892}, true}, {800, 6, 0, {}, {893}, true},
        {801, 6, 0, {}, {889}, true}, {801, 7, 0, {}, {888}, true}, {801, 3, 0, {}, {}, true},
        {700, 3, 0, {}, {}, false},
    };
    for (int world : {65, 66, 67, 68}) {
        SCOPED_TRACE(world);
        g_MapManager.WorldActive = world;
        // The call goes through the registry and not straight to the first arena, so each world's
        // own forwarding is put to the test.
        test_support::ExpectSoundRows([](OBJECT* o) { return GetMapProcess()->EmitMonsterSound(o); },
                                      m_Hero->Object.Position, rows);
    }
}

}  // namespace
