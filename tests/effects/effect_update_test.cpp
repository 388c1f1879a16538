// The per-tick effect frame, the loop over both pools and the movement steps.
#include <vector>

#include "assets/bmd_model.h"
#include "effects/effect_fixture.h"
#include "effects/effect_update.h"
#include "fakes/fake_calls.h"
#include "world/terrain_grids.h"

namespace {

using fx::EffectTest;

// Drives the effect update with recording type bodies in place of real ones, then checks what each
// tick leaves in the effect. A test registers RecordTick or RecordOrder for a type number, fills a
// pool slot, and calls UpdateEffect for one effect or UpdateEffects for a whole frame. The bodies
// report back through the globals here, which outlive a test, so the fixture resets the flickers,
// run count and end flag before each of its tests. The last tests call the bounce and movement
// steps directly on a local OBJECT.
std::vector<float> g_Flickers;
int g_Runs = 0;
bool g_EndRun = false;

// Counts the run before answering, so a run that it ends is still counted. Returning false tells
// the update to stop there for this tick, leaving out movement and count-down.
bool RecordTick(OBJECT*, int, const EffectTickLights& lights) {
    g_Flickers.push_back(lights.Flicker);
    EXPECT_FLOAT_EQ(lights.White[0] + lights.White[1] + lights.White[2], 3.0f);
    ++g_Runs;
    return !g_EndRun;
}

class EffectFrameTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        g_Flickers.clear();
        g_Runs = 0;
        g_EndRun = false;
    }
    // Fills the slot directly instead of calling SpawnEffect, so the test picks the slot and the
    // life. Only these four fields are written; position, velocity, angle and animation keep what
    // the slot held, and a test that depends on them must set them itself.
    OBJECT& Live(int slot, int type, int subType, int life) {
        OBJECT& o = g_EffectPool[slot];
        o.Live = 1;
        o.Type = type;
        o.Skin = subType;
        EffectLifeTime(&o) = life;
        return o;
    }
};

TEST_F(EffectFrameTest, FlickerFadesOverTheLastFiveTicks) {
    ASSERT_TRUE(RegisterEffectTypeBody(32100, nullptr, RecordTick));
    // The expected value is 0.7 plus 0.1 per draw, less 0.2 for each tick of life below 5, and not
    // below 0. Life 3 with draw 1 gives 0.8 - 0.4 = 0.4; life 1 with draw 0 would give -0.1 and is
    // held at 0.
    const struct {
        int life;
        float expected[4];  // for the draws 0, 1, 2, 3
    } cases[] = {{9, {0.7f, 0.8f, 0.9f, 1.0f}},
                 {5, {0.7f, 0.8f, 0.9f, 1.0f}},
                 {3, {0.3f, 0.4f, 0.5f, 0.6f}},
                 {1, {0.0f, 0.0f, 0.1f, 0.2f}}};
    for (const auto& c : cases)
        for (int draw = 0; draw < 4; ++draw) {
            g_Flickers.clear();
            OBJECT& o = Live(0, 32100, 0, c.life);
            SetRandomScript({draw + 4 * 11});  // only the remainder by 4 counts
            UpdateEffect(&o, 0);
            ASSERT_EQ(g_Flickers.size(), 1u);
            EXPECT_NEAR(g_Flickers[0], c.expected[draw], 1e-5f) << c.life << " " << draw;
        }
}

// The velocity (0, -5, 0) tells the kinds of movement apart. Turned by the effect's 90 degree yaw
// it becomes +5 in x, while types 259 and 322 take it unturned as -5 in y. Type 295 shifts its
// start position instead, and for types 235, 236 and 324 the sub-type matters.
TEST_F(EffectFrameTest, MovementByTypeAndTheNoMoveList) {
    const struct {
        int type, subType;
        float dx, dy;     // of the position
        float sdx;        // of the start position
    } cases[] = {
        {700, 0, 5.0f, 0.0f, 0.0f},  {290, 0, 0.0f, 0.0f, 0.0f},  {423, 0, 0.0f, 0.0f, 0.0f},
        {235, 5, 0.0f, 0.0f, 0.0f},  {235, 4, 5.0f, 0.0f, 0.0f},  {236, 5, 0.0f, 0.0f, 0.0f},
        {324, 3, 0.0f, 0.0f, 0.0f},  {324, 2, 5.0f, 0.0f, 0.0f},  {32089, 0, 0.0f, 0.0f, 0.0f},
        {32091, 0, 0.0f, 0.0f, 0.0f}, {350, 0, 0.0f, 0.0f, 0.0f}, {364, 0, 0.0f, 0.0f, 0.0f},
        {259, 0, 0.0f, -5.0f, 0.0f}, {322, 0, 0.0f, -5.0f, 0.0f}, {295, 0, 0.0f, 0.0f, 5.0f},
        {366, 0, 5.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        OBJECT& o = Live(0, c.type, c.subType, 10);
        o.Position[0] = o.Position[1] = 100.0f;
        EffectStartPosition(&o)[0] = 50.0f;
        o.Angle[0] = o.Angle[1] = 0.0f;
        o.Angle[2] = 90.0f;
        EffectVelocity(&o)[0] = 0.0f;
        EffectVelocity(&o)[1] = -5.0f;
        EffectVelocity(&o)[2] = 0.0f;
        UpdateEffect(&o, 0);
        EXPECT_NEAR(o.Position[0] - 100.0f, c.dx, 1e-4f) << c.type << "/" << c.subType;
        EXPECT_NEAR(o.Position[1] - 100.0f, c.dy, 1e-4f) << c.type << "/" << c.subType;
        EXPECT_NEAR(EffectStartPosition(&o)[0] - 50.0f, c.sdx, 1e-4f) << c.type << "/" << c.subType;
        // The count-down runs for all of them.
        EXPECT_EQ(EffectLifeTime(&o), 9) << c.type;
    }
}

// Ticks until the effect is freed, with the runs of the type body in each tick.
std::vector<int> RunsPerTick(OBJECT& o) {
    std::vector<int> runs;
    // The limit of 50 ticks ends the loop even if the effect is never freed. UpdateEffects runs
    // both pools, so the count belongs to this effect only while no other live one uses
    // RecordTick.
    for (int tick = 0; tick < 50 && o.Live; ++tick) {
        g_Runs = 0;
        UpdateEffects();
        runs.push_back(g_Runs);
    }
    return runs;
}

TEST_F(EffectFrameTest, TwoKindsRunTwiceATick) {
    ASSERT_TRUE(RegisterEffectTypeBody(32002, nullptr, RecordTick));
    ASSERT_TRUE(RegisterEffectTypeBody(229, nullptr, RecordTick));
    EXPECT_EQ(RunsPerTick(Live(0, 32002, 0, 10)), (std::vector<int>{2, 2, 2, 2, 2}));
    // Each run uses up one life, and the second run comes only when the tick starts on an even
    // life. Life 11 therefore runs once, down to 10, and then twice a tick for five ticks.
    EXPECT_EQ(RunsPerTick(Live(0, 32002, 0, 11)), (std::vector<int>{1, 2, 2, 2, 2, 2}));
    EXPECT_EQ(RunsPerTick(Live(0, 229, 3, 4)), (std::vector<int>{2, 2}));
    EXPECT_EQ(RunsPerTick(Live(0, 32002, 1, 3)), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(RunsPerTick(Live(0, 229, 2, 2)), (std::vector<int>{1, 1}));
    // Life 1 still gets one full tick.
    EXPECT_EQ(RunsPerTick(Live(0, 32002, 1, 1)), (std::vector<int>{1}));
}

TEST_F(EffectFrameTest, ABodyThatEndsTheRunSkipsTheCountDown) {
    ASSERT_TRUE(RegisterEffectTypeBody(278, nullptr, RecordTick));
    g_EndRun = true;
    // A life of 2 would run out within the five ticks below, so an effect still alive at the end
    // shows that the count-down was skipped.
    OBJECT& o = Live(0, 278, 0, 2);
    EffectVelocity(&o)[1] = -5.0f;
    o.Position[1] = 0.0f;
    for (int i = 0; i < 5; ++i) UpdateEffects();
    EXPECT_EQ(o.Live, 1);
    EXPECT_EQ(EffectLifeTime(&o), 2);
    EXPECT_FLOAT_EQ(o.Position[1], 0.0f);
    EXPECT_EQ(g_Runs, 5);
}

TEST_F(EffectFrameTest, AnimationStopsAtTheActionsEnd) {
    constexpr int kModel = 300;
    BmdAction actions[2] = {};
    actions[0].KeyCount = 10;
    actions[0].PlayOnce = 1;
    actions[1].KeyCount = 10;  // looping
    BmdModel& model = g_ModelTable[kModel];
    model.Actions = actions;
    model.ActionCount = 2;
    for (uint16_t action : {uint16_t(0), uint16_t(1)}) {
        // Life 500 outlasts the 100 ticks the loop may take and the 20 after it, so the effect
        // cannot be freed before its animation is checked.
        OBJECT& o = Live(0, kModel, 0, 500);
        o.CurrentAction = action;
        o.AnimationFrame = 0.0f;
        EffectSpeed(&o) = 0.3f;
        int ticks = 0;
        while (o.CurrentAction != 255 && ticks < 100) {
            UpdateEffects();
            ++ticks;
        }
        // After 33 ticks the frame is 9.9; the 34th reaches 10.2, which is set back to the key
        // count of 10 while the action becomes 255. The looping action ends in the same way as the
        // one that plays once.
        EXPECT_EQ(ticks, 34) << action;  // 34 x 0.3 passes 10
        EXPECT_FLOAT_EQ(o.AnimationFrame, 10.0f) << action;
        for (int i = 0; i < 20; ++i) UpdateEffects();
        EXPECT_EQ(o.CurrentAction, 255);
        EXPECT_FLOAT_EQ(o.AnimationFrame, 10.0f);
        EXPECT_EQ(model.CurrentAction, 255);
    }
    // Outside 175..608 no model is animated.
    g_ModelTable[700].Actions = actions;
    g_ModelTable[700].ActionCount = 2;
    OBJECT& o = Live(0, 700, 0, 500);
    o.CurrentAction = 0;
    o.AnimationFrame = 0.0f;
    UpdateEffects();
    EXPECT_FLOAT_EQ(o.AnimationFrame, 0.0f);
    g_ModelTable[700].Actions = nullptr;
    g_ModelTable[700].ActionCount = 0;
    // The table entries point at an array on this function's stack, so they must be cleared before
    // it returns or they would dangle.
    model.Actions = nullptr;
    model.ActionCount = 0;
}

std::vector<int> g_Order;
bool RecordOrder(OBJECT* o, int slot, const EffectTickLights&) {
    // Packs sub-type and slot into one number: 2150 is sub-type 2 in slot 150.
    g_Order.push_back(o->Skin * 1000 + slot);
    // The first one makes a companion, which lands in the first free slot.
    if (o->Skin == 1) SpawnEffect(32101, o->Position, o->Angle, o->Light, 9, nullptr, -1, 0, 0, 0, 0.0f, -1);
    return true;
}
// Gives spawned effects enough life to be there for both ticks of the order test.
void LongLife(OBJECT* o) { EffectLifeTime(o) = 5; }

TEST_F(EffectFrameTest, PoolsRunInSlotOrderThenTheHeroPool) {
    ASSERT_TRUE(RegisterEffectTypeBody(32101, LongLife, RecordOrder));
    ASSERT_TRUE(RegisterEffectTypeBody(32089, LongLife, RecordOrder));
    g_Order.clear();
    Live(3, 32101, 1, 5);
    Live(150, 32101, 2, 5);
    // Made before the slot 0 effect yet expected last, which shows that the pool decides the order
    // and not the time of creation. Its slot is reported as 0, hence 4000.
    SpawnEffect(32089, origin, zero, white, 4, hero, -1, 0, 0, 0, 0.0f, -1);
    SpawnEffect(32101, origin, zero, white, 3, nullptr, -1, 0, 0, 0, 0.0f, -1);  // slot 0
    UpdateEffects();
    // The companion made in slot 1 (below slot 3) waits for the next tick; the hero pool comes last.
    EXPECT_EQ(g_Order, (std::vector<int>{3000, 1003, 2150, 4000}));
    g_Order.clear();
    // With its maker gone no second companion appears, and the one in slot 1 now runs between
    // slots 0 and 150.
    g_EffectPool[3].Live = 0;
    UpdateEffects();
    EXPECT_EQ(g_Order, (std::vector<int>{3000, 9001, 2150, 4000}));
}

TEST_F(EffectFrameTest, CatapultCameraIsResetOnlyInTheGameScene) {
    for (int scene : {2, 4, 5}) {
        g_iSceneState = scene;
        // The fake's count is compared with its value before the call, since it adds up over the
        // scenes.
        const int before = fakes::Count("ResetCatapultCamera");
        UpdateEffects();
        EXPECT_EQ(fakes::Count("ResetCatapultCamera") - before, scene == 5 ? 1 : 0) << scene;
    }
}

TEST_F(EffectTest, BounceOnFlatGround) {
    OBJECT o;
    o.Position[0] = o.Position[1] = 1000.0f;
    o.Position[2] = 10.0f;
    EffectGravity(&o) = 0.0f;
    EffectVelocity(&o)[0] = 3.0f;
    EffectVelocity(&o)[1] = 5.0f;
    EffectVelocity(&o)[2] = 7.0f;
    // The height changes by the gravity value first, and that value then drops by 1, so the steps
    // are 0, -1, -2, -3 and -4.
    const float heights[] = {10.0f, 9.0f, 7.0f, 4.0f, 0.0f};
    for (float h : heights) {
        EXPECT_FALSE(BounceEffectOnGround(&o));
        EXPECT_FLOAT_EQ(o.Position[2], h);
    }
    EXPECT_FLOAT_EQ(EffectVelocity(&o)[1], 5.0f);
    // The step to -5 ends below the ground, so the height returns to 0. Gravity turns from -6 to
    // 2.4 and the y velocity falls from 5 to 2, both by a factor of 0.4; x and z velocity stay as
    // they were.
    EXPECT_TRUE(BounceEffectOnGround(&o));  // -5 with gravity -6
    EXPECT_FLOAT_EQ(o.Position[2], 0.0f);
    EXPECT_FLOAT_EQ(EffectGravity(&o), 2.4f);
    EXPECT_FLOAT_EQ(EffectVelocity(&o)[0], 3.0f);
    EXPECT_FLOAT_EQ(EffectVelocity(&o)[1], 2.0f);
    EXPECT_FLOAT_EQ(EffectVelocity(&o)[2], 7.0f);
    EXPECT_FALSE(BounceEffectOnGround(&o));
    EXPECT_FLOAT_EQ(o.Position[2], 2.4f);
}

TEST_F(EffectTest, BounceFollowsTheTerrain) {
    g_iSceneState = 5;
    // The height grid is shared by all tests, so it is copied here and put back at the end. The
    // checks between are EXPECT, which do not leave the function early, so the restore is reached.
    std::vector<float> saved(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS);
    for (float& h : g_TerrainHeight) h = 50.0f;
    OBJECT o;
    o.Position[0] = o.Position[1] = 1000.0f;
    o.Position[2] = 51.0f;
    EffectGravity(&o) = 0.0f;
    EXPECT_FALSE(BounceEffectOnGround(&o));  // 51
    EXPECT_FALSE(BounceEffectOnGround(&o));  // 50: at the ground is not below it
    // The third step falls by 2 to 48, below the ground at 50, and is lifted back to it.
    EXPECT_TRUE(BounceEffectOnGround(&o));
    EXPECT_FLOAT_EQ(o.Position[2], 50.0f);
    std::copy(saved.begin(), saved.end(), g_TerrainHeight);
}

TEST_F(EffectTest, MoveByVelocityInOwnFrameOrWorld) {
    OBJECT o;
    o.Angle[2] = 90.0f;
    EffectVelocity(&o)[1] = -5.0f;
    MoveEffectByVelocity(&o, true);
    EXPECT_NEAR(o.Position[0], 5.0f, 1e-5f);
    EXPECT_NEAR(o.Position[1], 0.0f, 1e-5f);
    MoveEffectByVelocity(&o, false);
    EXPECT_NEAR(o.Position[0], 5.0f, 1e-5f);
    EXPECT_NEAR(o.Position[1], -5.0f, 1e-5f);
    const float turned[3] = {0.0f, 0.0f, 180.0f};
    // The passed angle replaces the object's own for this move: a half turn makes -5 in y into +5,
    // bringing y back to 0, and the object's yaw stays at 90.
    MoveObjectAlongAngle(&o, turned);
    EXPECT_NEAR(o.Position[1], 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(o.Angle[2], 90.0f);
}

}  // namespace
