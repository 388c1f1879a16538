// Tests that particles which follow a target let go of it once its slot is freed.
#include <cmath>
#include <string>

#include "data/object_records.h"
#include "effects/particle_family_fixture.h"

namespace {

class ParticleFreedTargetTest : public fx::ParticleFamilyTest {
protected:
    void SetUp() override {
        ParticleFamilyTest::SetUp();
        target.Reset();
        target.Live = 1;
        target.Visible = 1;
        for (int c = 0; c < 3; ++c) target.Position[c] = origin[c];
    }
    OBJECT target;
};

// The target dies, a tick passes, and a new object takes the slot far away: the particle stays where
// it was instead of jumping after it.
TEST_F(ParticleFreedTargetTest, NoParticleFollowsWhatTakesItsTargetsFreedSlot) {
    const struct {
        int type, subType;
    } cases[] = {{32071, 9}, {32077, 4}, {32260, 6}, {32049, 4}};
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.type) + "/" + std::to_string(c.subType);
        fx::ClearPools();
        target.Live = 1;
        for (int k = 0; k < 3; ++k) target.Position[k] = origin[k];
        const float angle[3] = {0, 0, 0};
        Particle& p = g_ParticlePool[SpawnParticle(c.type, origin, angle, white, c.subType, 1.0f, &target)];
        ASSERT_TRUE(p.Live && p.Target == &target) << label;
        p.LifeTime = 40;
        UpdateParticles();
        target.Live = 0;
        UpdateParticles();
        target.Live = 1;
        target.Position[0] += 5000.0f;
        UpdateParticles();
        EXPECT_FALSE(p.Live && p.Target == &target) << label;
        if (p.Live) { EXPECT_LT(std::fabs(p.Position[0] - origin[0]), 1000.0f) << label; }
    }
}

}  // namespace
