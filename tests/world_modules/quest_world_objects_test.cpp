// The quest worlds' objects: the fire pillar's flames, the objects' sounds and their mesh passes.
#include <gtest/gtest.h>

#include "world_modules/mesh_pass_fixture.h"

#include <cmath>
#include <vector>

#include "data/object_records.h"
#include "support/mesh_passes.h"
#include "data/world_number.h"
#include "world/world_objects.h"
#include "fakes/effects/assets_calls.h"
#include "support/sound_rows.h"
#include "world_modules/third_class_worlds.h"

namespace {

// Drives the quest worlds' singleton through its effect, tick and mesh hooks with objects built by
// Placed, and compares what the effect fakes, the sound rows and the recorded mesh passes collect.
// Worlds 41 and 42 must behave alike, while worlds 43 and 0 stand for places where the hooks
// decline. World number and world time are globals that the hooks read, so each test sets them
// before the call, and the logs are cleared between cases because they accumulate.
class QuestWorldObjects : public ModuleMeshPassTest {
protected:
    QuestWorldObjects() : ModuleMeshPassTest(3, 41, 9600) {}
    static CGM3rdChangeUp* Quest() { return CGM3rdChangeUp::GetInstance(); }
    // The pillar burns while (sin(t × 0.0005) + 1) / 2 is above 0.9: around t = 1000 π.
    static constexpr float kBurning = 3141.6f, kCold = 0.0f;
    static OBJECT Placed(int type) {
        OBJECT o;
        o.Type = type;
        o.Alpha = 1.0f;
        // With 1.8, truncating and rounding give different integers, 1 and 2, so the pillar test
        // can tell which conversion reached the hit flag.
        o.Scale = 1.8f;
        o.HiddenMesh = -1;
        o.BlendMesh = -1;
        o.BlendMeshLight = 1.0f;
        o.Position[0] = 2100.0f, o.Position[1] = 3300.0f, o.Position[2] = 50.0f;
        return o;
    }
};

// Two red flames while the pillar burns, the object's truncated scale in the ninth argument (the hit flag).
TEST_F(QuestWorldObjects, ThePillarsFlamesCarryTheScaleInTheNinthArgument) {
    for (int world : {41, 42}) {
        for (float time : {kBurning, kCold}) {
            SCOPED_TRACE(testing::Message() << "world " << world << " time " << time);
            g_MapManager.WorldActive = world;
            g_fWorldTime = time;
            fakes::EffectSpawns().clear();
            OBJECT pillar = Placed(92);
            EXPECT_TRUE(Quest()->DrawWorldObjectEffects(&pillar, &m_Model));
            // The light is set whether or not the pillar burns, so this holds for both times.
            EXPECT_FLOAT_EQ(pillar.Light[1], 0.4f);
            const std::vector<fakes::EffectSpawn> made = fakes::EffectSpawnsOf('E', 32368);
            // At 3141.6 the sine's argument is 1.5708 and the wave reaches 1, above the 0.9 limit;
            // at time 0 it is 0.5 and no flame is made. Comparing floats with == is exact here
            // because time is a copy of the same constant.
            ASSERT_EQ(made.size(), time == kBurning ? 2u : 0u);
            for (const fakes::EffectSpawn& e : made) {
                EXPECT_EQ(e.subType, 0);
                EXPECT_EQ(e.owner, nullptr);
                EXPECT_EQ(e.targetKey, -1);
                EXPECT_EQ(e.skill, 0);
                EXPECT_EQ(e.hitFlag, 1);
                EXPECT_EQ(e.extraByte, 0);
                EXPECT_FLOAT_EQ(e.scale, 0.0f);
                EXPECT_EQ(e.extraWord, -1);
                EXPECT_FLOAT_EQ(e.position[1], 3300.0f);
                EXPECT_FLOAT_EQ(e.light[0], 1.0f);
                EXPECT_FLOAT_EQ(e.light[2], 0.4f);
            }
        }
    }
}

// Each tick an object sounds by its type before its row: the cages draw one of two, the pillar only while
// it burns; the hot stone's draw is its ground light's.
TEST_F(QuestWorldObjects, ObjectsSoundByTheirTypeEachTick) {
    const auto tick = [](OBJECT* o) { return Quest()->TickWorldObject(o); };
    const float hero[3] = {0.0f, 0.0f, 0.0f};
    for (int world : {41, 42}) {
        SCOPED_TRACE(world);
        g_MapManager.WorldActive = world;
        g_fWorldTime = kBurning;
        // A row holds the object type first, and ends with the scripted draws, the sounds expected
        // and the hook's result. Type 74 plays 731 on draw 0 and 732 on draw 1. Types 3 and 76 are
        // silent but still answered with true.
        test_support::ExpectSoundRows(tick, hero,
                                      {{74, 0, 0.0f, {0}, {731}, true},
                                       {74, 0, 0.0f, {1}, {732}, true},
                                       {75, 0, 0.0f, {0}, {731}, true},
                                       {75, 0, 0.0f, {3}, {732}, true},
                                       {79, 0, 0.0f, {}, {733}, true},
                                       {92, 0, 0.0f, {}, {734}, true},
                                       {3, 0, 0.0f, {2}, {}, true},
                                       {76, 0, 0.0f, {}, {}, true}});
        // Once cold, the pillar falls silent but is still handled, while type 79 sounds at either
        // time.
        g_fWorldTime = kCold;
        test_support::ExpectSoundRows(tick, hero, {{92, 0, 0.0f, {}, {}, true}, {79, 0, 0.0f, {}, {733}, true}});
    }
    g_MapManager.WorldActive = 43;
    test_support::ExpectSoundRows(tick, hero, {{79, 0, 0.0f, {}, {}, false}});
}

// The objects' mesh passes and after-passes, each row in its order, blend and light; outside the quest
// worlds neither pass draws a world object.
TEST_F(QuestWorldObjects, ObjectsDrawTheirMeshesAndAfterPassesInTheirOrder) {
    using meshpass::Pass;
    constexpr int kOwn = ModuleMeshPassTest::kOwn;
    const std::array<float, 3> body = {0.8f, 0.7f, 0.6f}, grey = {0.52f, 0.52f, 0.52f};
    g_fWorldTime = 1000.0f;
    // At time 1000 these come to about 1.255 and 0.921. The first is above 1 and the expected
    // light is not clamped: body red becomes 0.8 * 1.255, about 1.004.
    const float glow81 = (std::sin(2.0f) + 1.0f) * 0.5f + 0.3f, glow84 = (std::sin(1.0f) + 1.0f) * 0.5f;
    const auto lit = [&body](float f) { return std::array<float, 3>{body[0] * f, body[1] * f, body[2] * f}; };
    const auto plainBody = [&] {
        return std::vector<Pass>{{0, kOwn, 0, body}, {1, kOwn, 0, body}, {2, kOwn, 0, body}};
    };
    const auto glowingBody = [&](float f) {
        return std::vector<Pass>{{0, kOwn, 3, lit(f)}, {1, kOwn, 3, lit(f)}, {2, kOwn, 3, lit(f)}};
    };
    // Type 84 is drawn twice over in its after-pass, the three glowing meshes first and the three
    // plain ones on top, so the order of the six entries matters.
    std::vector<Pass> overlay84 = glowingBody(glow84);
    for (const Pass& p : plainBody()) overlay84.push_back(p);
    // Types 57, 78 and 84 draw nothing in the mesh hook and ask for the after-pass instead; 79,
    // 81, 82 and 83 draw at once and leave the overlay empty. Type 80 is declined even in the
    // quest worlds.
    const struct {
        int type;
        bool handled, afterPass;
        std::vector<Pass> mesh, overlay;
        std::array<float, 3> lightAfter;
    } cases[] = {
        {57, true, true, {}, plainBody(), body},
        {78, true, true, {}, {{0, kOwn, 3, grey}}, grey},
        {84, true, true, {}, overlay84, body},
        {79, true, false, plainBody(), {}, body},
        {81, true, false, glowingBody(glow81), {}, body},
        {82, true, false, {{0, kOwn, 0, body}, {1, kOwn, 0, body}}, {}, body},
        {83, true, false, {{0, kOwn, 0, body}, {1, kOwn, 0, body}}, {}, body},
        {80, false, false, {}, {}, body},
    };
    for (int world : {41, 42, 0}) {
        g_MapManager.WorldActive = world;
        const bool quest = world != 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "world " << world << " type " << c.type);
            OBJECT o = Placed(c.type);
            // The model is shared by all rows and type 78 leaves its grey in the light, so the
            // body colour is put back before each one. Type 81 has to restore the light itself
            // after its glow.
            for (int k = 0; k < 3; ++k) m_Model.Light[k] = body[k];
            meshpass::Passes().clear();
            EXPECT_EQ(Quest()->DrawWorldObjectMesh(&o, &m_Model, 0), quest && c.handled);
            EXPECT_EQ(ObjectAfterPass(&o) != 0, quest && c.afterPass);
            glrec::Calls();
            EXPECT_EQ(meshpass::Passes(), quest ? c.mesh : std::vector<Pass>{});
            meshpass::Passes().clear();
            // The overlay is called for every row, flagged or not, which also proves that types
            // without an after-pass draw nothing here.
            Quest()->DrawWorldObjectOverlay(&o, &m_Model);
            glrec::Calls();
            EXPECT_EQ(meshpass::Passes(), quest ? c.overlay : std::vector<Pass>{});
            for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(m_Model.Light[k], quest ? c.lightAfter[k] : body[k]) << k;
        }
    }
}

}  // namespace
