// The ribbon update frame and loop: the speed step, the life count-down, the fast types, slot order.
#include <vector>

#include "effects/ribbon_fixture.h"
#include "effects/ribbons/ribbon_update.h"

namespace {

// Drives UpdateRibbon and UpdateRibbons on ribbons that Put sets straight into pool slots. One run
// is followed in its order: the start offsets are measured, the speed step moves the head, the
// type's behaviour runs, and then come the tail and the life count-down. Watch takes the place of
// a real behaviour, records in Seen what it is handed, and ends the run when EndTheRun is set. The
// loop tests count how many runs a tick gives and which slots get them.
class RibbonUpdateTest : public fx::RibbonTest {
protected:
    // Registrations outlast a test, so without the clearing Watch would still be called for type
    // 32220 in whatever test runs next.
    void TearDown() override {
        ClearRibbonBehaviours();
        fx::RibbonTest::TearDown();
    }
};

struct SeenRun {
    int type, slot;
    float headY;  // where the behaviour found the head: after the speed step
    RibbonRunStart start;
};
// A behaviour is registered as a plain function and cannot carry a test's state, so this record
// and the switch below are shared statics. The test that registers Watch has to reset both first.
std::vector<SeenRun>& Seen() {
    static std::vector<SeenRun> seen;
    return seen;
}
bool& EndTheRun() {
    static bool end = false;
    return end;
}
// Returning true lets the run go on to the tail and the life; clearing Live and returning false
// ends it there.
bool Watch(RibbonTrail* r, int slot, const mat34_t, const RibbonRunStart& start) {
    Seen().push_back({r->Type, slot, r->Position[1], start});
    if (!EndTheRun()) return true;
    r->Live = 0;
    return false;
}

TEST_F(RibbonUpdateTest, TypeBehavioursRunAfterTheSpeedStepWithTheStartOfTheRun) {
    Seen().clear();
    EndTheRun() = false;
    EXPECT_FALSE(RegisterRibbonBehaviour(32018, Watch));  // outside both tables
    EXPECT_FALSE(RegisterRibbonBehaviour(32257, Watch));
    ASSERT_TRUE(RegisterRibbonBehaviour(32220, Watch));
    ASSERT_TRUE(RegisterRibbonBehaviour(322, Watch));
    RibbonTrail& r = Put(2, 32220, 0, 50, 5);
    r.Velocity = 10.0f;
    // 30 and 40 give a distance of 50 from the target point at 0. At angle zero the speed of 10
    // leads along -y, so the behaviour sees y = 30 while start still holds 40.
    r.Position[0] = 30.0f;
    r.Position[1] = 40.0f;
    UpdateRibbon(&r, 2);
    ASSERT_EQ(Seen().size(), 1u);
    EXPECT_EQ(Seen()[0].slot, 2);
    EXPECT_FLOAT_EQ(Seen()[0].headY, 30.0f);  // moved by its speed first
    EXPECT_FLOAT_EQ(Seen()[0].start.OffsetX, 30.0f);  // measured before the move
    EXPECT_FLOAT_EQ(Seen()[0].start.OffsetY, 40.0f);
    EXPECT_FLOAT_EQ(Seen()[0].start.Distance, 50.0f);
    EXPECT_EQ(r.LifeTime, 4);
    // 32284 runs the behaviour of 32220; a behaviour that ends the run skips the tail and the life.
    Seen().clear();
    EndTheRun() = true;
    RibbonTrail& shared = Put(3, 32284, 0, 50, 5);
    const int tails = shared.NumTails;
    UpdateRibbon(&shared, 3);
    ASSERT_EQ(Seen().size(), 1u);
    EXPECT_EQ(Seen()[0].type, 32284);
    EXPECT_EQ(shared.NumTails, tails);
    EXPECT_EQ(shared.LifeTime, 5);
    // A type without a behaviour goes straight on.
    Seen().clear();
    RibbonTrail& plain = Put(4, 32135, 0, 50, 5);
    UpdateRibbon(&plain, 4);
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(plain.LifeTime, 4);
}

// At angle zero the way is along -y; a yaw of 90 turns it to +x and a pitch of 90 to -z.
TEST_F(RibbonUpdateTest, SpeedStepAlongTheAngle) {
    struct Case {
        float angle[3];
        float moved[3];
    } cases[] = {{{0, 0, 0}, {0, -10, 0}}, {{0, 0, 90}, {10, 0, 0}}, {{90, 0, 0}, {0, 0, -10}}};
    for (const Case& c : cases) {
        RibbonTrail& r = Put(0, 32135, 0);
        r.Velocity = 10.0f;
        for (int k = 0; k < 3; ++k) r.Angle[k] = c.angle[k];
        UpdateRibbon(&r, 0);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(r.Position[k], c.moved[k], 1e-4) << c.angle[0] << " " << k;
    }
    // These move by their own rules only.
    const int still[][2] = {{32215, 0}, {32002, 3}, {32275, 0}, {32230, 9}, {32131, 1}, {32229, 1},
                            {322, 8},   {32131, 42}, {32236, 6}};
    for (const auto& t : still) {
        RibbonTrail& r = Put(0, t[0], t[1]);
        r.Velocity = 10.0f;
        r.TailEnabled = 0;
        UpdateRibbon(&r, 0);
        EXPECT_FLOAT_EQ(r.Position[1], 0.0f) << t[0] << "/" << t[1];
    }
}

TEST_F(RibbonUpdateTest, LifeCountsDownToTheFreeingRun) {
    RibbonTrail& r = Put(3, 32135, 0, 50, 3);
    int ticks = 0;
    while (r.Live && ticks < 10) {
        UpdateRibbons();
        ++ticks;
    }
    // Runs happen at life 3, 2, 1 and 0. The one at 0 still lays its cross, then frees the ribbon
    // and leaves -1.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(r.LifeTime, -1);
    EXPECT_EQ(r.NumTails, 4);  // every run laid one cross
}

TEST_F(RibbonUpdateTest, FastTypesRunUntilTheLifeIsAMultipleOf12) {
    for (int type : {32131, 32229})
        for (int subType : {4, 12}) {
            RibbonTrail& r = Put(0, type, subType, 50, 25);
            r.Velocity = 1.0f;
            std::vector<int> runs;
            while (r.Live && runs.size() < 8) {
                const float y = r.Position[1];
                UpdateRibbons();
                runs.push_back(static_cast<int>(y - r.Position[1] + 0.5f));
            }
            // At speed 1 the way covered in y equals the number of runs. Life 25 reaches 24 in one
            // run, then 12 and 0 in twelve each, and the last run takes it to -1.
            EXPECT_EQ(runs, (std::vector<int>{1, 12, 12, 1})) << type << "/" << subType;
        }
    // Another sub-type runs once a tick.
    RibbonTrail& r = Put(0, 32131, 5, 50, 25);
    r.Velocity = 1.0f;
    UpdateRibbons();
    EXPECT_FLOAT_EQ(r.Position[1], -1.0f);
}

TEST_F(RibbonUpdateTest, DoubleStepTypeGainsTwoCrossesPerRun) {
    RibbonTrail& twin = Put(0, 32223, 54);
    RibbonTrail& one = Put(1, 32223, 53);
    RibbonTrail& off = Put(2, 32223, 54);
    off.TailEnabled = 0;
    for (int i = 0; i < 3; ++i) UpdateRibbons();
    EXPECT_EQ(twin.NumTails, 6);
    EXPECT_EQ(one.NumTails, 3);
    EXPECT_EQ(off.NumTails, 0);
}

TEST_F(RibbonUpdateTest, LoopVisitsLiveSlotsInOrder) {
    RibbonTrail& a = Put(10, 32135, 0, 50, 5);
    Put(11, 32135, 0, 50, 5).Live = 0;
    UpdateRibbons();
    EXPECT_EQ(a.LifeTime, 4);
    EXPECT_EQ(g_RibbonPool[11].LifeTime, 5);
    EXPECT_EQ(g_RibbonPool[12].LifeTime, 0);
    EXPECT_FALSE(g_RibbonPool[12].Live);
}

}  // namespace
