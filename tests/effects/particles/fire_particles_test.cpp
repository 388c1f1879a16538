// Fire tongues, the second fire, flames, the trailing fire spark and the fire column.
#include <cmath>

#include "data/object_records.h"
#include "effects/particle_family_fixture.h"

namespace {

using FireTest = fx::ParticleFamilyTest;

// Returns the pool slot itself, so a test can watch it through updates and still read it after the
// particle has ended. The reference is good until the pools are cleared or the slot is taken
// again. A null light means white.
Particle& Spawn(int type, int sub, const float at[3], float scale = 2.0f, OBJECT* owner = nullptr,
                const float* light = nullptr) {
    static const float white[3] = {1, 1, 1};
    const float angle[3] = {0, 0, 0};
    return g_ParticlePool[SpawnParticle(type, at, angle, light ? light : white, sub, scale, owner)];
}

TEST_F(FireTest, FireTypesTakeTheirDrawsAndSetTheirValuesBySubType) {
    struct Case {
        int type, sub, draws, life;
        float scale;
        int tex;
    };
    // Every draw answers 10; scale argument 2.
    const Case cases[] = {
        {32071, 0, 3, 24, 1.38f, 32071},  {32073, 1, 3, 24, 0.12f, 32073},  {32074, 5, 3, 24, 2.76f, 32074},
        {32071, 17, 3, 10, 2.76f, 32071}, {32071, 7, 3, 24, 3.104f, 32071}, {32071, 9, 3, 24, 2.0f, 32071},
        {32071, 10, 2, 24, 2.0f, 32071},  {32071, 12, 3, 24, 3.84f, 32071}, {32071, 13, 3, 20, 1.92f, 32071},
        {32071, 14, 1, 24, 1.5f, 32260},  {32071, 15, 2, 10, 1.38f, 32260}, {32071, 16, 0, 4, 2.0f, 32071},
        {32071, 18, 2, 24, 2.0f, 32477},  {32071, 3, 2, 24, 2.0f, 32071},   {32071, -2, 2, 24, 2.0f, 32071},
        {32072, 0, 2, 12, 0.8f, 32072},   {32072, 1, 2, 3, 2.0f, 32072},    {32072, 3, 2, 7, 2.0f, 32072},
        {32072, 4, 4, 100, 2.6f, 32072},  {32072, 5, 3, 6, 2.8f, 32072},    {32072, 6, 3, 6, 2.4f, 32072},
        {32072, 8, 5, 32, 2.0f, 32072},   {32072, 9, 2, 32, 2.0f, 32004},   {32072, 11, 1, 2, 2.0f, 32072},
        {32077, 0, 2, 20, 1.48f, 32077},  {32077, 1, 2, 15, 2.42f, 32077},  {32077, 2, 2, 10, 2.42f, 32077},
        {32077, 3, 1, 10, 2.42f, 32077},  {32077, 4, 1, 5, 2.42f, 32077},   {32077, 5, 1, 4, 2.0f, 32077},
        {32077, 6, 2, 10, 1.48f, 32077},  {32077, 7, 5, 33, 1.9f, 32077},   {32077, 9, 5, 40, 1.9f, 32077},
        {32077, 10, 5, 20, 1.0f, 32077},  {32077, 11, 3, 20, 1.48f, 32393}, {32077, 12, 2, 10, 1.48f, 32077},
        {32077, 13, 0, 2, 2.0f, 32077},   {32211, 0, 4, 50, 0.1f, 32211},   {32211, -1, 1, 2, 0.25f, 32211},
        {32368, 0, 2, 20, 1.48f, 32368},
    };
    for (const Case& c : cases) {
        fx::ClearPools();
        // Set just before the spawn, so the draws counted are the spawn's own. The count matters
        // as much as the values: one draw more or fewer would shift the later answers of a script.
        // The texture may differ from the type number, as for sub-type 14 of 32071, which shows
        // 32260.
        ScriptDraws(10, c.draws);
        const Particle& p = Spawn(c.type, c.sub, origin);
        EXPECT_TRUE(TookAllDraws()) << c.type << " " << c.sub;
        EXPECT_EQ(p.LifeTime, c.life) << c.type << " " << c.sub;
        EXPECT_NEAR(p.Scale, c.scale, 1e-4f) << c.type << " " << c.sub;
        EXPECT_EQ(p.TexType, c.tex) << c.type << " " << c.sub;
    }
}

TEST_F(FireTest, TheTrailingSparkSpreadsByItsSubTypeAndNoSubTypeMakesAZeroWidth) {
    struct Case {
        int sub, draw;
        float vx, vz;
    };
    // n = sub + 15, kept at 1 or more: (draw % n - n / 2) x 0.15, z 10 higher.
    const Case cases[] = {
        {0, 0, -1.05f, 8.95f}, {0, 14, 1.05f, 11.05f}, {15, 29, 2.1f, 12.1f},
        {-14, 5, 0.0f, 10.0f}, {-15, 5, 0.0f, 10.0f},  {-40, 7, 0.0f, 10.0f},
    };
    // Sub-type 15 gives n = 30, and 29 % 30 - 15 = 14 steps of 0.15 make 2.1. Sub-type -15 would
    // give n = 0 and a remainder by zero, and -40 a negative n; held at 1, both leave no spread
    // and the plain climb of 10.
    for (const Case& c : cases) {
        fx::ClearPools();
        Script({0, c.draw, c.draw, c.draw});
        const Particle& p = Spawn(32211, c.sub, origin);
        EXPECT_TRUE(TookAllDraws()) << c.sub;
        EXPECT_NEAR(p.Velocity[0], c.vx, 1e-5f) << c.sub;
        EXPECT_NEAR(p.Velocity[2], c.vz, 1e-5f) << c.sub;
        for (float a : p.Angle) EXPECT_EQ(a, 0.0f);
    }
    // It climbs and falls back along a parabola, 0.5 a tick slower.
    fx::ClearPools();
    // The z speed starts at (10 % 15 - 7) x 0.15 + 10 = 10.45. The update moves the spark by the
    // full 10.45 first and slows it to 9.95 after.
    Script({0, 7, 7, 10});
    Particle& p = Spawn(32211, 0, origin);
    UpdateParticles();
    EXPECT_NEAR(p.Position[2], origin[2] + 10.45f, 1e-4f);
    EXPECT_NEAR(p.Velocity[2], 9.95f, 1e-4f);
}

TEST_F(FireTest, TonguesIgnoringTheScaleDrawFromTheSameRangeWhateverTheArgument) {
    for (int sub : {0, 13}) {
        for (float scale : {1.0f, 3.0f}) {
            fx::ClearPools();
            ScriptDraws(20, 3);
            const Particle& p = Spawn(32071, sub, origin, scale);
            // Arguments 1 and 3 must give the same size. For sub-type 0 that is 1.48, a tenth
            // above the 1.38 that a draw of 10 gives in the table of the first test.
            EXPECT_NEAR(p.Scale, sub == 0 ? 1.48f : 1.848f, 1e-4f) << sub << " " << scale;
        }
    }
}

TEST_F(FireTest, TheOwnerBoundTongueSitsOnItsOffsetAboveTheOwner) {
    OBJECT owner;
    owner.Live = 1;  // a live owner: one whose slot was freed is let go
    owner.Position[0] = 3000, owner.Position[1] = 4000, owner.Position[2] = 100;
    struct Case {
        int draw;
        float dx, dz;
    };
    // The x and y offsets are the draw minus 30, and z goes from 145 to 190 over the same 30
    // steps. They are added to the owner's position, not to the origin where the tongue was
    // spawned.
    for (const Case c : {Case{0, -30, 145}, Case{30, 0, 190}}) {
        fx::ClearPools();
        Script({0, c.draw, 0, 1000, 1000, 0});  // push, r, rotation; the wind, then no gravity step
        Particle& p = Spawn(32071, 9, origin, 1.0f, &owner);
        UpdateParticles();
        EXPECT_FLOAT_EQ(p.Position[0], 3000.0f + c.dx) << c.draw;
        EXPECT_FLOAT_EQ(p.Position[1], 4000.0f + c.dx) << c.draw;
        EXPECT_NEAR(p.Position[2], 100.0f + c.dz + 0.04f, 1e-3f) << c.draw;
    }
    // Without its owner it burns on where it was spawned.
    fx::ClearPools();
    Particle& loose = Spawn(32071, 9, origin, 1.0f, nullptr);
    UpdateParticles();
    EXPECT_FLOAT_EQ(loose.Position[0], origin[0]);
}

TEST_F(FireTest, TheTongueStripRunsThroughItsFourCellsOverItsLife) {
    Particle& p = Spawn(32071, 2, origin);
    std::vector<int> frames;
    while (p.Live) {
        UpdateParticles();
        // Recorded after each update, the ending one included, which makes 24 entries. A cell
        // lasts six ticks, so index 5 is the last of cell 0 and index 6 the first of cell 1.
        frames.push_back(p.Frame);
    }
    ASSERT_EQ(frames.size(), 24u);
    EXPECT_EQ(frames.front(), 0);
    EXPECT_EQ(frames[5], 0);
    EXPECT_EQ(frames[6], 1);
    EXPECT_EQ(frames.back(), 3);
}

TEST_F(FireTest, CloudTonguesEndAsSoonAsTheirBlueHasFaded) {
    const float dim[3] = {1.0f, 1.0f, 0.05f};
    Particle& p = Spawn(32071, 14, origin, 1.0f, nullptr, dim);
    UpdateParticles();
    EXPECT_FALSE(p.Live);
    // Ticks left over show that the faded blue ended it, not age.
    EXPECT_GT(p.LifeTime, 0);
}

// The fire is spawned at zero, so its position is the offset on the circle itself. The angle is in
// radians: 9.9 gives about -54.9 in x and 106.7 in y.
TEST_F(FireTest, TheCirclingFireClimbsOnARadiusOf120) {
    const float at[3] = {0, 0, 0};
    Script({0, 150, 0, 0});  // Gravity 1, Velocity.x 0, scale, rotation
    Particle& p = Spawn(32072, 4, at);
    UpdateParticles();
    EXPECT_NEAR(p.Position[0], std::sin(9.9f) * 120.0f, 1e-3f);
    EXPECT_NEAR(p.Position[1], -std::cos(9.9f) * 120.0f, 1e-3f);
    EXPECT_NEAR(p.Position[2], 1.0f, 1e-5f);
}

TEST_F(FireTest, TheFlamePushIsGivenOnceAtTheTenthTickFromTheEnd) {
    Particle& p = Spawn(32077, 1, origin);
    const float vy = p.Velocity[1];
    // The life starts at 15, so four updates leave 11 and the fifth reaches 10, where the push of
    // 6.4 comes. The sixth shows that the push hangs on that one tick and is not repeated below
    // it.
    for (int t = 0; t < 4; ++t) UpdateParticles();
    EXPECT_FLOAT_EQ(p.Velocity[1], vy);
    UpdateParticles();  // LifeTime 10
    EXPECT_FLOAT_EQ(p.Velocity[1], vy + 6.4f);
    UpdateParticles();
    EXPECT_FLOAT_EQ(p.Velocity[1], vy + 6.4f);
}

TEST_F(FireTest, AFlameWithoutReachNeitherMovesNorFlies) {
    // Red acts as the reach: at 0 neither offset nor speed is left, whatever the draws, though
    // green and blue are full. The values are read right after the spawn, with no update between.
    const float noReach[3] = {0, 1, 1};
    const Particle& p = Spawn(32077, 2, origin, 1.0f, nullptr, noReach);
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(p.Position[c], origin[c]);
        EXPECT_FLOAT_EQ(p.Velocity[c], 0.0f);
    }
}

TEST_F(FireTest, LickingFlamesTurnTowardTheSideOfTheirOffset) {
    for (int offsetDraw : {0, 1}) {
        fx::ClearPools();
        Script({0, 180, offsetDraw, 0, 0});  // shrink 0, rotation 0, offset, gravity, no sideways push
        Particle& p = Spawn(32077, 7, origin, 1.0f);
        EXPECT_FLOAT_EQ(p.Position[0] - origin[0], offsetDraw * 0.5f);
        EXPECT_FLOAT_EQ(p.Position[1] - origin[1], offsetDraw * 0.5f);
        UpdateParticles();
        // An offset of 0 counts as the negative side and turns by -2; a draw of 1 gives an offset
        // of 0.5 and turns by +2.
        EXPECT_FLOAT_EQ(p.Rotation, offsetDraw ? 2.0f : -2.0f);
        EXPECT_NEAR(p.Scale, 1.0f - 1.8f / 95.0f, 1e-5f);
    }
}

TEST_F(FireTest, TheOwnerFollowingFlameMovesWithItsOwner) {
    OBJECT owner;
    owner.Live = 1;  // a live owner: one whose slot was freed is let go
    owner.Position[0] = 3000, owner.Position[1] = 4000, owner.Position[2] = 100;
    Particle& p = Spawn(32077, 4, origin, 1.0f, &owner);
    // The flame adds the owner's step of 30 to its own place and does not jump to the owner.
    // StartPosition then reads 3030, the owner's new x.
    owner.Position[0] += 30;
    UpdateParticles();
    EXPECT_FLOAT_EQ(p.Position[0], origin[0] + 30.0f);
    EXPECT_FLOAT_EQ(p.Position[2], origin[2] + 10.0f);
    EXPECT_FLOAT_EQ(p.StartPosition[0], 3030.0f);
}

}  // namespace
