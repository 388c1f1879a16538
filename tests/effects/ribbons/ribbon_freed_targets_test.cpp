// Tests that ribbons which follow a target let go of it once its slot is freed.
#include "effects/ribbon_family_fixture.h"

namespace fx {
namespace {

class FreedTargetTest : public RibbonFamilyTest {
protected:
    void SetUp() override {
        RibbonFamilyTest::SetUp();
        other->Live = 1;
        other->CurrentAction = 0;
        VectorCopy(here, other->Position);
    }
};

// The target dies, a tick passes, and a new object takes the slot elsewhere: no ribbon of any family
// may follow or move it.
TEST_F(FreedTargetTest, NoRibbonFollowsWhatTakesItsTargetsFreedSlot) {
    struct Case {
        int type, subType;
        float width;
    };
    const Case cases[] = {
        {32224, 9, 20.0f},  {32224, 10, 20.0f}, {32224, 14, 20.0f}, {32224, 15, 20.0f}, {32224, 1, 20.0f},
        {32220, 0, 20.0f},  {32220, 15, 20.0f}, {32284, 18, 20.0f}, {32019, 0, 20.0f},  {32138, 1, 20.0f},
        {32131, 7, 20.0f},  {32131, 45, 20.0f}, {32131, 46, 20.0f}, {32131, 47, 20.0f}, {32131, 14, 20.0f},
        {32131, 16, 20.0f}, {32131, 17, 20.0f}, {32131, 0, 20.0f},  {322, 0, 20.0f},    {32132, 16, 20.0f},
        {32132, 6, 20.0f},
    };
    const float elsewhere[3] = {here[0] + 3000.0f, here[1] + 2000.0f, 0.0f};
    for (const Case& c : cases) {
        ClearEffectState();
        other->Live = 1;
        VectorCopy(here, other->Position);
        SpawnRibbon(c.type, here, here, zero, c.subType, other, c.width);
        RibbonTrail& r = g_RibbonPool[0];
        ASSERT_TRUE(r.Live && r.Target == other) << c.type << "/" << c.subType;
        r.LifeTime = 60;
        Tick();
        other->Live = 0;
        Tick();
        other->Live = 1;
        VectorCopy(elsewhere, other->Position);
        Tick();
        EXPECT_FALSE(r.Live && r.Target == other) << c.type << "/" << c.subType;
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(other->Position[k], elsewhere[k]) << c.type << "/" << c.subType;
    }
}

}  // namespace
}  // namespace fx
