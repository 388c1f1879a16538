// The general particle pool: slot search and common values, the update frame, the wind and the generator.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "effects/particle_fixture.h"
#include "effects/particles/particle_types.h"

namespace {

using fx::ParticleTest;

constexpr int kPlainType = 32495;  // a valid type without cases

TEST(ParticleRandom, ClientRuleFromSeed) {
    // state * 214013 + 2531011, bits 16..30: seed 1 opens with the well-known 41, 18467, 6334.
    SetRandomScript({});
    SeedRandom(1);
    EXPECT_EQ(Random(), 41);
    EXPECT_EQ(Random(), 18467);
    EXPECT_EQ(Random(), 6334);
    fx::Lcg lcg{777};
    SeedRandom(777);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Random(), lcg.Next());
}

TEST_F(ParticleTest, CommonValuesAndSlotSearch) {
    const float angle[3] = {10.0f, 20.0f, 30.0f};
    const float light[3] = {0.2f, 0.4f, 0.6f};
    g_ParticlePool[0].Live = 1;
    OBJECT owner{};
    EXPECT_EQ(SpawnParticle(kPlainType, origin, angle, light, 7, 2.5f, &owner), 1);
    const Particle& p = g_ParticlePool[1];
    EXPECT_EQ(p.Live, 1);
    EXPECT_EQ(p.Type, kPlainType);
    EXPECT_EQ(p.TexType, kPlainType);
    EXPECT_EQ(p.SubType, 7);
    EXPECT_EQ(p.Scale, 2.5f);
    EXPECT_EQ(p.LifeTime, 2);
    EXPECT_EQ(p.Target, &owner);
    EXPECT_EQ(p.EnableMove, 1);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(p.Position[c], origin[c]);
        EXPECT_EQ(p.StartPosition[c], origin[c]);
        EXPECT_EQ(p.Angle[c], angle[c]);
        EXPECT_EQ(p.Light[c], light[c]);
        EXPECT_EQ(p.Velocity[c], 0.0f);
    }
}

TEST_F(ParticleTest, FullPoolCreatesNothing) {
    for (Particle& p : g_ParticlePool) {
        p.Live = 1;
        p.Type = 1;
    }
    EXPECT_EQ(SpawnParticle(kPlainType, origin, zero, white, 0, 1.0f, nullptr), 0);
    for (const Particle& p : g_ParticlePool) ASSERT_EQ(p.Type, 1);
}

TEST_F(ParticleTest, TypeWithoutCaseLivesTwoUpdates) {
    SpawnParticle(kPlainType, origin, zero, white, 0, 1.0f, nullptr);
    UpdateParticles();
    EXPECT_EQ(g_ParticlePool[0].Live, 1);
    EXPECT_EQ(g_ParticlePool[0].LifeTime, 1);
    UpdateParticles();
    EXPECT_EQ(g_ParticlePool[0].Live, 0);
}

TEST_F(ParticleTest, ReusedSlotKeepsTheLastUsersFadeAndWorkVector) {
    Particle& slot = g_ParticlePool[0];
    slot.Alpha = 0.7f;
    slot.TurningForce[0] = slot.TurningForce[1] = slot.TurningForce[2] = 3.0f;
    SpawnParticle(kPlainType, origin, zero, white, 0, 1.0f, nullptr);
    EXPECT_EQ(slot.Alpha, 0.7f);
    for (float c : slot.TurningForce) EXPECT_EQ(c, 3.0f);
}

TEST_F(ParticleTest, VelocityStepTurnsByAngle) {
    const float angle[3] = {0.0f, 0.0f, 90.0f};
    SpawnParticle(kPlainType, origin, angle, white, 0, 1.0f, nullptr);
    g_ParticlePool[0].Velocity[1] = -5.0f;
    UpdateParticles();
    EXPECT_NEAR(g_ParticlePool[0].Position[0], origin[0] + 5.0f, 1e-3);
    EXPECT_NEAR(g_ParticlePool[0].Position[1], origin[1], 1e-3);
}

TEST_F(ParticleTest, WindStaysInsideItsBounds) {
    float maxV = 0.0f, maxW = 0.0f;
    for (int t = 0; t < 100000; ++t) {
        UpdateParticles();
        for (int c = 0; c < 2; ++c) {
            ASSERT_LE(std::fabs(g_ParticleWindVelocity[c]), 0.6f);
            ASSERT_LE(std::fabs(g_ParticleWind[c]), 1.7f);
            maxV = std::fmax(maxV, std::fabs(g_ParticleWindVelocity[c]));
            maxW = std::fmax(maxW, std::fabs(g_ParticleWind[c]));
        }
        ASSERT_EQ(g_ParticleWindVelocity[2], 0.0f);
        ASSERT_EQ(g_ParticleWind[2], 0.0f);
    }
    // The walk does reach its clamps.
    EXPECT_EQ(maxV, 0.6f);
    EXPECT_EQ(maxW, 1.7f);
}

TEST_F(ParticleTest, WindDrawsInOrder) {
    fx::Lcg lcg{kSeed};
    UpdateParticles();
    const float vx = std::clamp((lcg.Next() % 2001 - 1000) * 0.0006f, -0.6f, 0.6f);
    const float vy = std::clamp((lcg.Next() % 2001 - 1000) * 0.0006f, -0.6f, 0.6f);
    EXPECT_FLOAT_EQ(g_ParticleWindVelocity[0], vx);
    EXPECT_FLOAT_EQ(g_ParticleWindVelocity[1], vy);
    EXPECT_FLOAT_EQ(g_ParticleWind[0], vx);
}

TEST_F(ParticleTest, ThirtyTickLifeRunsItsCaseInTheLastUpdate) {
    // The glow 31759 lives 30 ticks; its light fades in every update, the 30th included.
    SpawnParticle(31759, origin, zero, white, 1, 1.0f, nullptr);
    for (int t = 1; t <= 29; ++t) {
        UpdateParticles();
        ASSERT_EQ(g_ParticlePool[0].Live, 1) << t;
    }
    const float before = g_ParticlePool[0].Light[0];
    UpdateParticles();
    EXPECT_EQ(g_ParticlePool[0].Live, 0);
    EXPECT_FLOAT_EQ(g_ParticlePool[0].Light[0], before / 1.1f);
}

// Field by field to the bit, so that two updates that drew and stepped alike compare equal even at a NaN.
bool SameParticle(const Particle& a, const Particle& b) {
#define SAME(f) (std::memcmp(&a.f, &b.f, sizeof a.f) == 0)
    return SAME(Live) && SAME(Type) && SAME(TexType) && SAME(SubType) && SAME(Scale) && SAME(Position) &&
           SAME(Angle) && SAME(Light) && SAME(Alpha) && SAME(LifeTime) && SAME(Target) && SAME(Rotation) &&
           SAME(Frame) && SAME(EnableMove) && SAME(Gravity) && SAME(Velocity) && SAME(TurningForce) &&
           SAME(StartPosition);
#undef SAME
}

TEST_F(ParticleTest, RememberedFamilyUpdatesAsTheWalkThroughTheFamilies) {
    // Each type's first update walks the families, the next goes straight to the one remembered: from
    // the same particle and the same draws, both give the same particle and leave the same draws.
    int changed = 0;
    // Every type there is, and both ends of the span of types kept.
    const int spans[][2] = {{29990, 32600}, {34090, 34110}};
    for (const auto& span : spans) {
        for (int type = span[0]; type <= span[1]; ++type) {
            ClearParticles();  // and the families forgotten: the type's first update walks them
            SeedRandom(kSeed);
            SpawnParticle(type, origin, zero, white, 0, 1.0f, nullptr);
            const Particle made = g_ParticlePool[0];
            Particle walked = made, remembered = made;
            SeedRandom(kSeed + 1);
            UpdateParticleOfType(walked);
            const int drawAfterWalk = Random();
            SeedRandom(kSeed + 1);
            UpdateParticleOfType(remembered);
            ASSERT_TRUE(SameParticle(walked, remembered)) << type;
            ASSERT_EQ(Random(), drawAfterWalk) << type;
            changed += SameParticle(walked, made) ? 0 : 1;
        }
    }
    EXPECT_GE(changed, 80);  // the types of every family, not only those without a case
}

TEST_F(ParticleTest, RemoveOfTypeFreesTheFirstOnlyAndDropsItsOwner) {
    OBJECT owner{};
    SpawnParticle(kPlainType, origin, zero, white, 0, 1.0f, &owner);
    SpawnParticle(kPlainType, origin, zero, white, 0, 1.0f, &owner);
    RemoveParticleOfType(kPlainType);
    EXPECT_EQ(g_ParticlePool[0].Live, 0);
    EXPECT_EQ(g_ParticlePool[0].Target, nullptr);
    EXPECT_EQ(g_ParticlePool[1].Live, 1);
}

}  // namespace

namespace {

using fx::ParticleTest;

TEST_F(ParticleTest, BoneFollowTakesTheHerosRightOrLeftWeaponBone) {
    ASSERT_NE(g_pHero, nullptr);
    const uint8_t savedRight = g_pHero->Weapon[0].LinkBone, savedLeft = g_pHero->Weapon[1].LinkBone;
    g_pHero->Weapon[0].LinkBone = 3;
    g_pHero->Weapon[1].LinkBone = 5;
    constexpr int kModel = 1200;
    BmdModel& model = g_ModelTable[kModel];
    const float savedScale = model.Scale;
    const int16_t savedBones = model.BoneCount;
    model.Scale = 2.0f;
    model.BoneCount = 8;
    float bones[8][3][4] = {};
    for (auto& b : bones)
        for (int r = 0; r < 3; ++r) b[r][r] = 1.0f;
    bones[3][0][3] = 10.0f;  // the right-hand bone sits 10 along x
    bones[5][1][3] = 20.0f;  // the left-hand bone 20 along y
    OBJECT owner{};
    owner.Type = kModel;
    owner.BoneTransform = bones;
    for (int c = 0; c < 3; ++c) owner.Position[c] = origin[c];

    struct Case {
        int type, subType;
        float x, y;
    } cases[] = {{32114, 0, 20.0f, 0.0f}, {32114, 1, 0.0f, 40.0f}, {32115, 2, 20.0f, -240.0f},
                 {32231, 3, 0.0f, -200.0f}, {32114, -1, 0.0f, 40.0f}};
    for (const Case& c : cases) {
        Particle p{};
        p.Type = c.type;
        p.SubType = c.subType;
        p.Target = &owner;
        UpdateParticleBonePosition(p);
        EXPECT_FLOAT_EQ(p.Position[0], origin[0] + c.x) << c.type << "/" << c.subType;
        EXPECT_FLOAT_EQ(p.Position[1], origin[1] + c.y) << c.type << "/" << c.subType;
        EXPECT_FLOAT_EQ(p.Position[2], origin[2]);
    }
    // A bone the model does not have leaves the particle where it was.
    g_pHero->Weapon[0].LinkBone = 9;
    Particle p{};
    p.Type = 32114;
    p.Target = &owner;
    p.Position[0] = 7.0f;
    UpdateParticleBonePosition(p);
    EXPECT_EQ(p.Position[0], 7.0f);

    owner.BoneTransform = nullptr;
    model.Scale = savedScale;
    model.BoneCount = savedBones;
    g_pHero->Weapon[0].LinkBone = savedRight;
    g_pHero->Weapon[1].LinkBone = savedLeft;
}

}  // namespace
