// The fourth Doppelganger arena: its emitters make their particles only in world 68, the water and the
// clouds included, and its tick hides, speeds, scrolls and times its scenery.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "platform/clock.h"
#include "world/world_objects.h"
#include "world_behaviours/map_process.h"

namespace {

// Sends single objects through the registry that MakeMapProcess builds and compares the recorded
// spawns and the object's changed fields with tables. Drawing and ticking are separate calls,
// joined by HiddenMesh: the tick sets it to -2, and the cloud emitter reads that as a sign that
// its one burst is past. The results depend on the active world, the world time, the scripted
// random draws and the manual clock, so each case sets those it needs before the call. The last
// test also fills the shared bone matrices, from which the bone emitters take their places.
class DoppelGanger4 : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedTime = g_fWorldTime;
        m_Registry = MakeMapProcess();
        g_MapManager.WorldActive = 68;
        g_fWorldTime = 0.0f;
        fakes::EffectSpawns().clear();
    }
    void TearDown() override {
        g_MapManager.WorldActive = m_SavedWorld;
        g_fWorldTime = m_SavedTime;
        // An empty script keeps draws left over from this test away from the next one.
        SetRandomScript({});
        platform::ResetClockHooks();
    }
    // A world object as the world load makes it.
    static OBJECT Placed(int type, int hiddenMesh = -1) {
        OBJECT o{};
        o.Type = type;
        o.Scale = 1.5f;
        o.Alpha = 1.0f;
        // The default of -1 leaves the object visible, and -2 is the hidden state the tests look
        // for.
        o.HiddenMesh = hiddenMesh;
        o.Position[0] = 1200.0f;
        o.Position[1] = 3400.0f;
        o.Position[2] = 80.0f;
        return o;
    }
    std::shared_ptr<MapProcess> m_Registry;
    int m_SavedWorld = 0;
    float m_SavedTime = 0.0f;
};

// One expected spawn. The rows are compared in the order of making, and the height is not checked.
struct Made {
    char kind;
    int type, subType;
    // The flare row is the one with offsets: its draws 10 and 80 come out as -35 and 35, 45 less
    // than each draw.
    float dx, dy;  // from the object's place
    bool owned;    // the object is the owner
};

TEST_F(DoppelGanger4, EmittersMakeTheirParticlesAtTheirPlaceOnlyInTheirWorld) {
    const struct {
        const char* what;
        int world, type, hidden;
        // These are the draws in the order the emitter takes them. Mist appears on a 3 and smoke
        // on a 0, both divisible by three, while embers stay away on a 2.
        std::vector<int> random;
        // The clock is in milliseconds and the flash looks at its remainder by 1024: 3 * 1024 + 9
        // leaves 9 and flashes, one more leaves 10 and does not.
        uint32_t clock;
        std::vector<Made> made;
        // True with nothing made means the arena knows the type but had no cause to emit; false
        // means it does not claim the object.
        bool handled;
    } cases[] = {
        {"water on an even draw", 68, 81, -1, {0}, 0, {{'P', 32286, 2, 0, 0, false}}, true},
        {"no water on an odd draw", 68, 81, -1, {1}, 0, {}, true},
        {"no arena water in the third arena", 67, 81, -1, {0}, 0, {}, false},
        {"spray every frame", 68, 82, -1, {}, 0, {{'P', 32288, 3, 0, 0, false}}, true},
        {"mist one in three", 68, 83, -1, {3}, 0, {{'P', 32287, 1, 0, 0, false}}, true},
        {"smoke one in three", 68, 59, -1, {0}, 0, {{'P', 32101, 13, 0, 0, false}}, true},
        {"embers one in three", 68, 61, -1, {2}, 0, {}, true},
        {"sparkles, the second kind and the first", 68, 47, -1, {1}, 0,
         {{'P', 32393, 6, 0, 0, false}, {'P', 32392, 2, 0, 0, false}}, true},
        {"a flare drifting within the object's width", 68, 48, -1, {0, 10, 80}, 0,
         {{'P', 32002, 15, -35, 35, true}}, true},
        {"clouds before the first tick", 68, 107, -1, {}, 0,
         std::vector<Made>(20, Made{'P', 32146, 2, 0, 0, true}), true},
        {"no clouds after it", 68, 108, -2, {}, 0, {}, true},
        {"the flash in the first ten milliseconds of 1024", 68, 37, -1, {}, 3 * 1024 + 9,
         {{'E', 176, 3, 0, 0, true}}, true},
        {"no flash after them", 68, 37, -1, {}, 3 * 1024 + 10, {}, true},
        {"a type the arena does not know", 68, 36, -1, {}, 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fakes::EffectSpawns().clear();
        g_MapManager.WorldActive = c.world;
        // The script is set anew for each case, so the first draw listed is the first one taken.
        SetRandomScript(c.random);
        platform::UseManualClock(c.clock);
        OBJECT o = Placed(c.type, c.hidden);
        // No model is passed: these emitters need only the object's own place.
        EXPECT_EQ(m_Registry->DrawWorldObjectEffects(&o, nullptr), c.handled);
        const std::vector<fakes::EffectSpawn>& made = fakes::EffectSpawns();
        // The loop indexes both lists by the same i, so a difference in size has to stop the test
        // here.
        ASSERT_EQ(made.size(), c.made.size());
        for (size_t i = 0; i < made.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(made[i].kind, c.made[i].kind);
            EXPECT_EQ(made[i].type, c.made[i].type);
            EXPECT_EQ(made[i].subType, c.made[i].subType);
            EXPECT_FLOAT_EQ(made[i].position[0], 1200.0f + c.made[i].dx);
            EXPECT_FLOAT_EQ(made[i].position[1], 3400.0f + c.made[i].dy);
            EXPECT_EQ(made[i].owner == &o, c.made[i].owned);
        }
        // Drawing hides the mesh of type 37 whether or not it flashes at that moment.
        if (c.type == 37) EXPECT_EQ(o.HiddenMesh, -2);
    }
}

TEST_F(DoppelGanger4, TheTickHidesSpeedsScrollsAndTimesTheScenery) {
    // These types serve only as emitters, so the tick must hide the mesh that marks their place.
    for (int type : {47, 48, 59, 62, 81, 82, 83, 107, 108}) {
        SCOPED_TRACE(type);
        OBJECT o = Placed(type);
        EXPECT_TRUE(m_Registry->TickWorldObject(&o));
        EXPECT_EQ(o.HiddenMesh, -2);
    }
    const struct {
        int type;
        float speed;
    } speeds[] = {{44, 0.02f}, {46, 0.01f}, {70, 0.04f}, {90, 0.04f}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.type);
        OBJECT o = Placed(s.type);
        EXPECT_TRUE(m_Registry->TickWorldObject(&o));
        EXPECT_FLOAT_EQ(ObjectAnimationSpeed(&o), s.speed);
    }
    OBJECT veil = Placed(96);
    EXPECT_TRUE(m_Registry->TickWorldObject(&veil));
    // Placed gives an alpha of 1, so the half seen here is the tick's work.
    EXPECT_FLOAT_EQ(veil.Alpha, 0.5f);
    g_fWorldTime = 12500.0f;  // 2500 into the period of 10000
    OBJECT stream = Placed(77);
    EXPECT_TRUE(m_Registry->TickWorldObject(&stream));
    // 2500 is a quarter of the period, and the scroll runs from 0 down to -2 over the whole of it,
    // which gives -0.5.
    EXPECT_FLOAT_EQ(stream.BlendMeshScrollV, -0.5f);

    // The fountain sprays in the second half of its timer's run and starts over past 10.
    const struct {
        // Each tick adds 0.1 before the checks: 4.85 becomes 4.95 and stays dry, 5.0 becomes 5.1
        // and sprays, 10.0 becomes 10.1 and goes back to 0 without a spray.
        float timer, after;
        size_t sprays;
    } timers[] = {{4.85f, 4.95f, 0}, {5.0f, 5.1f, 1}, {10.0f, 0.0f, 0}};
    for (const auto& t : timers) {
        SCOPED_TRACE(t.timer);
        fakes::EffectSpawns().clear();
        OBJECT fountain = Placed(97);
        fountain.Timer = t.timer;
        EXPECT_TRUE(m_Registry->TickWorldObject(&fountain));
        // The sum of decimal fractions is not exact in floats, hence the tolerance.
        EXPECT_NEAR(fountain.Timer, t.after, 1e-5f);
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32214).size(), t.sprays);
        EXPECT_EQ(fountain.HiddenMesh, -2);
    }
    g_MapManager.WorldActive = 66;
    OBJECT elsewhere = Placed(81);
    EXPECT_FALSE(m_Registry->TickWorldObject(&elsewhere));
    // An object the arena does not claim must come back unchanged, still visible.
    EXPECT_EQ(elsewhere.HiddenMesh, -1);
}

// The shared bones as the renderer left them: bone b stands at (100 b, 10 b, 200).
TEST_F(DoppelGanger4, BoneEmittersMakeTheirBoltsSparksAndFlaresAtTheirBones) {
    // The matrices are shared by the whole program, so they are copied here and put back at the
    // end.
    float saved[8][3][4];
    std::memcpy(saved, g_SharedBoneMatrices, sizeof saved);
    for (int b = 0; b < 8; ++b) {
        std::memset(g_SharedBoneMatrices[b], 0, sizeof saved[0]);
        // Ones on the diagonal mean no rotation, so an offset in a bone's own space is simply
        // added to the bone's place.
        for (int k = 0; k < 3; ++k) g_SharedBoneMatrices[b][k][k] = 1.0f;
        g_SharedBoneMatrices[b][0][3] = 100.0f * b;
        g_SharedBoneMatrices[b][1][3] = 10.0f * b;
        g_SharedBoneMatrices[b][2][3] = 200.0f;
    }
    BmdModel model;
    // All eight bones filled above exist for this model, so the emitters' bone numbers stay within
    // them.
    model.BoneCount = 8;
    struct At {
        char kind;
        int type;
        // The place tells which bone was used: x = 100 is bone 1, 400 is bone 4 and 600 is bone 6.
        float x, y, z;
        float toX, toY;  // a ribbon's other end
    };
    const struct {
        int type;
        // Type 92 makes its bolt on draws of 1 and 31 but not on 0, so a test for zero would fail
        // these rows. Type 105 adds its ribbon only when the fifth draw is 0.
        std::vector<int> random;
        std::vector<At> made;
    } cases[] = {
        {98, {0}, {{'P', 32300, 100, 10, 200, 0, 0}}},
        {98, {1}, {}},
        {92, {1}, {{'R', 32134, 100, 10, 200, 200, 20}}},
        {92, {31}, {{'R', 32134, 100, 10, 200, 200, 20}}},
        {92, {0}, {}},
        // Both ends' x, then both ends' y, then the one-in-twenty chance.
        {105, {20, 30, 10, 40, 0},
         {{'P', 32054, 400, 40, 200, 0, 0}, {'S', 32049, 400, 40, 200, 0, 0}, {'R', 32134, 330, 30, 210, 430, 80}}},
        {105, {20, 30, 10, 40, 1}, {{'P', 32054, 400, 40, 200, 0, 0}, {'S', 32049, 400, 40, 200, 0, 0}}},
        {110, {}, {{'S', 32002, 100, 10, 200, 0, 0}}},
        {70, {}, {{'S', 32049, 600, 60, 200, 0, 0}, {'S', 32049, 600, 60, 200, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " first draw " +
                     std::to_string(c.random.empty() ? -1 : c.random[0]));
        fakes::EffectSpawns().clear();
        SetRandomScript(c.random);
        OBJECT o = Placed(c.type);
        EXPECT_TRUE(m_Registry->DrawWorldObjectEffects(&o, &model));
        const std::vector<fakes::EffectSpawn>& made = fakes::EffectSpawns();
        ASSERT_EQ(made.size(), c.made.size());
        for (size_t i = 0; i < made.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(made[i].kind, c.made[i].kind);
            EXPECT_EQ(made[i].type, c.made[i].type);
            EXPECT_FLOAT_EQ(made[i].position[0], c.made[i].x);
            EXPECT_FLOAT_EQ(made[i].position[1], c.made[i].y);
            EXPECT_FLOAT_EQ(made[i].position[2], c.made[i].z);
            // Only a ribbon has a second end; the zeros in the other rows are fillers and are not
            // compared.
            if (made[i].kind == 'R') {
                EXPECT_FLOAT_EQ(made[i].target[0], c.made[i].toX);
                EXPECT_FLOAT_EQ(made[i].target[1], c.made[i].toY);
                EXPECT_EQ(made[i].subType, 8);
            }
        }
    }
    std::memcpy(g_SharedBoneMatrices, saved, sizeof saved);
}

}  // namespace
