// Tests of the grid cloth: its links, the wind and gravity of a vertex, one step by hand, tearing and drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/cloth/physics_cloth.h"
#include "characters/cloth/physics_vertex.h"
#include "characters/cloth_fixture.h"

using clothtest::ClothTest;
using clothtest::Distance;

namespace {

// Checks the grid cloth from its layout up to its drawing: the links that Create lays, the forces
// on a single vertex, whole steps through Move and Simulate, and the quads of Render. Expected
// values are worked out by hand for small grids and a step of 0.005. Wind that depends on chance
// is fed by SetRandomScript, and GL calls are read back from glrec, so results repeat exactly.
// Tests that change a cloth's bone, wind or heading do so before the Move that should pick it up.
// LinkKinds is the tally that CountLinks fills.
struct LinkKinds {
    int horizontal = 0, vertical = 0, downRight = 0, upRight = 0, other = 0;
};

// Vertices are numbered row by row, so the index difference of a link gives its direction. With 5
// columns, 1 is horizontal, 5 vertical, 6 down-right and -4 up-right. The flags are ORed into the
// caller's bytes, which must start at 0; they show which flags occur in a kind, not that every
// link has them.
LinkKinds CountLinks(const CPhysicsCloth& cloth, int columns, uint8_t* verticalFlags, uint8_t* diagonalFlags) {
    LinkKinds k;
    for (int i = 0; i < cloth.GetLinkCount(); ++i) {
        const PhysicsLink& l = cloth.GetLinks()[i];
        const int step = l.VertexB - l.VertexA;
        if (step == 1) {
            ++k.horizontal;
        } else if (step == columns) {
            ++k.vertical;
            *verticalFlags |= l.Flags;
        } else if (step == columns + 1) {
            ++k.downRight;
            *diagonalFlags |= l.Flags;
        } else if (step == -columns + 1) {
            ++k.upRight;
            *diagonalFlags |= l.Flags;
        } else {
            ++k.other;
        }
    }
    return k;
}

}  // namespace

TEST_F(ClothTest, FiveByEightClothHasFortyVerticesAndItsLinksByKind) {
    CPhysicsCloth cloth;
    ASSERT_TRUE(cloth.Create(&owner, 19, 0, 10, 0, 5, 8, 75, 120, 30543, 30544, 0x405));
    EXPECT_EQ(cloth.GetVertexCount(), 40);
    EXPECT_EQ(cloth.GetLinkCount(), 119);
    // Room is twice the horizontal and vertical links, 2 * (32 + 35) = 134. The 2 by 2 cloth
    // further down follows the same sum: 2 * (2 + 2) = 8.
    EXPECT_EQ(cloth.GetLinkRoom(), 134);
    uint8_t vertical = 0, diagonal = 0;
    const LinkKinds k = CountLinks(cloth, 5, &vertical, &diagonal);
    // Four links in each of 8 rows make 32, five in each of 7 row gaps make 35, and four diagonals
    // in each gap make 28.
    EXPECT_EQ(k.horizontal, 32);
    EXPECT_EQ(k.vertical, 35);
    EXPECT_EQ(k.downRight, 28);
    EXPECT_EQ(k.upRight, 24);  // rows 2 to 7 only
    EXPECT_EQ(k.other, 0);
    EXPECT_EQ(vertical, LINK_SPRING | LINK_LIMIT);
    EXPECT_EQ(diagonal, LINK_RELAX);
    for (int i = 0; i < cloth.GetLinkCount(); ++i) {
        const PhysicsLink& l = cloth.GetLinks()[i];
        // An up-right link starting in row 1 would end in row 0, which is pinned, so the first
        // ones start in row 2.
        if (l.VertexB - l.VertexA == -4) { EXPECT_GE(l.VertexA / 5, 2) << "no up-right link reaches the fixed row"; }
        EXPECT_FLOAT_EQ(l.MinLength, 0.8f * l.RestLength);
    }
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(cloth.GetVertices()[c].IsPinned());
    for (int n = 5; n < 40; ++n) EXPECT_FALSE(cloth.GetVertices()[n].IsPinned());
    cloth.Release();
}

TEST_F(ClothTest, StiffClothHasNoHardLimitsAndNeverTears) {
    // The two flag values differ in bit 0x100, the stiff bit. It takes the limit from the vertical
    // links and the relax flag from the diagonals.
    for (int flags : {0x1000, 0x1100}) {
        CPhysicsCloth cloth;
        ASSERT_TRUE(cloth.Create(&owner, 19, 0, 0, 0, 2, 2, 10, 10, 0, 0, flags));
        uint8_t vertical = 0, diagonal = 0;
        CountLinks(cloth, 2, &vertical, &diagonal);
        const bool stiff = flags == 0x1100;
        EXPECT_EQ(vertical, stiff ? LINK_SPRING : LINK_SPRING | LINK_LIMIT);
        EXPECT_EQ(diagonal, stiff ? 0 : LINK_RELAX);
        // The free row pulled far past 20 times its rest length.
        for (int n = 2; n < 4; ++n) cloth.GetVertices()[n].Position[2] -= 1000.0f;
        // A pull of 1000 on links of rest length 10 is about 100 times their rest. The plain cloth
        // reports a tear with false; the stiff one has no limit that could fail and returns true.
        EXPECT_EQ(cloth.Move(0.005f), stiff) << std::hex << flags;
        cloth.Release();
    }
}

TEST_F(ClothTest, RefusesFewerThanTwoColumnsOrRows) {
    // The last pair shows an upper bound too: 200 by 200 would be 40000 vertices. A refused cloth
    // keeps no owner and no vertices, so Move fails and Render draws nothing.
    for (auto [columns, rows] : {std::pair{1, 8}, {5, 1}, {0, 0}, {-3, 4}, {200, 200}}) {
        CPhysicsCloth cloth;
        EXPECT_FALSE(cloth.Create(&owner, 19, 0, 0, 0, columns, rows, 10, 10, 0, 0, 0x1000)) << columns << "x" << rows;
        EXPECT_EQ(cloth.GetOwner(), nullptr);
        EXPECT_EQ(cloth.GetVertexCount(), 0);
        EXPECT_FALSE(cloth.Move(0.005f));
        cloth.Render(nullptr, 0);
    }
    EXPECT_EQ(glrec::Count("Begin"), 0);
}

TEST_F(ClothTest, GustFactorsByDistanceFromTheGustVertex) {
    // The factor falls from 6 to 3, is 0 at distance 5 and returns to 6 beyond it, so it must not
    // be taken for a steady fall-off.
    const float expected[] = {6, 6, 5, 4, 3, 0, 6, 6, 6};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(GustFactor(k), expected[k]) << k;
}

TEST_F(ClothTest, WindForceAndIntegrationOfOneVertexByHand) {
    g_fWorldTime = 0.0f;  // sin(0) = 0: the flutter lift is 0
    g_ClothWindVector[0] = 0.1f, g_ClothWindVector[1] = -0.2f, g_ClothWindVector[2] = 0.0f;
    struct Case {
        int flags;
        float fx, fz;  // with gust distance 2 (d = 5), wind 0.3, velocity (1, 2, 3)
    } cases[] = {
        {0x0000, 0.49f, -0.03f - 2.45f},
        {0x0400, 0.49f, -0.03f - 4.41f},                 // heavy
        {0x0100, 0.49f, -0.03f + 0.4f * 5 - 2.45f},      // stiff lift (w + 0.1) d
        {0x0200, 0.49f, -0.03f + 0.3f * 5 - 2.45f},      // gusty lift d w
        {0x4000, 0.49f - 0.75f, -0.03f - 1.225f - 2.45f},  // flutter: side push, extra gravity 50
        {0x8000, 0.49f - 1.2f, -0.03f - 2.45f},
        {0xC000, 0.49f + 1.2f, -0.03f - 2.45f},
        {0xA000, 0.49f, -0.03f - 2.45f},  // additive with the 0x8000 bit: no side push
    };
    // Without flags the force is d times the wind vector, less 0.01 of the velocity, less gravity
    // 2.45. For x that is 5 * 0.1 - 0.01 = 0.49, and for y 5 * -0.2 - 0.02 = -1.02.
    for (const Case& c : cases) {
        CPhysicsVertex v;
        v.Clear();
        v.Velocity[0] = 1, v.Velocity[1] = 2, v.Velocity[2] = 3;
        v.AddWindForce(2, c.flags, 0.3f);
        EXPECT_NEAR(v.Force[0], c.fx, 1e-5f) << std::hex << c.flags;
        EXPECT_NEAR(v.Force[1], -1.02f, 1e-5f) << std::hex << c.flags;
        EXPECT_NEAR(v.Force[2], c.fz, 1e-5f) << std::hex << c.flags;
        // v += F * 400 * dt, then p += v * dt.
        v.Integrate(0.005f);
        EXPECT_NEAR(v.Velocity[0], 1 + c.fx * 2, 1e-4f);
        EXPECT_NEAR(v.Velocity[2], 3 + c.fz * 2, 1e-4f);
        // The position moves by the new velocity, not the old one. Without flags the z force is
        // -2.48, so the velocity becomes 3 - 4.96 = -1.96 and the position -0.0098.
        EXPECT_NEAR(v.Position[2], (3 + c.fz * 2) * 0.005f, 1e-6f);
    }
    CPhysicsVertex pinned;
    pinned.Clear();
    pinned.SetPosition(1, 2, 3, true);
    // Wind on a pinned vertex clears the force already stored, here the 7, and integration leaves
    // its position alone even when it has a velocity. Only SetPosition moves it.
    pinned.Force[2] = 7;
    pinned.AddWindForce(0, 0, 0.3f);
    EXPECT_EQ(pinned.Force[2], 0.0f);
    pinned.Velocity[2] = 5;
    pinned.Integrate(0.005f);
    EXPECT_EQ(pinned.Position[2], 3.0f);
}

TEST_F(ClothTest, LengthLimitPullsToRestOrMinimumAndTearsPastTwentyTimesRest) {
    // Minimum 8 and rest 10 put the tear at 200. A length of 199 is pulled back to 10, while 201
    // fails and is left as it was. 9 lies between minimum and rest and stays, and 5 is pushed out
    // to 8.
    struct Case {
        float length;
        bool holds;
        float after;
    } cases[] = {{199.0f, true, 10.0f}, {201.0f, false, 201.0f}, {9.0f, true, 9.0f}, {5.0f, true, 8.0f}};
    for (const Case& c : cases) {
        CPhysicsVertex a, b;
        a.Clear(), b.Clear();
        b.SetPosition(0, 0, -c.length, false);
        EXPECT_EQ(b.LimitLength(a, 8.0f, 10.0f), c.holds) << c.length;
        EXPECT_NEAR(Distance(a.Position, b.Position), c.after, 1e-4f) << c.length;
    }
}

TEST_F(ClothTest, OneStepOfATwoByTwoClothByHand) {
    CPhysicsCloth cloth;
    ASSERT_TRUE(cloth.Create(&owner, 0, 0, 0, 0, 2, 2, 10, 10, 0, 0, 0));
    ASSERT_EQ(cloth.GetLinkCount(), 5);  // two verticals, two horizontals, one down-right diagonal
    ASSERT_EQ(cloth.GetLinkRoom(), 8);
    CPhysicsVertex* v = cloth.GetVertices();
    // Rest points (c * 10 - 5, 20, -r * 10); the fixed row (c * 10 - 5, 0, 0) turned into the bone's
    // frame as (z, -y, x).
    const float fixed0[3] = {0, 0, -5}, fixed1[3] = {0, 0, 5}, rest2[3] = {-5, 20, -10}, rest3[3] = {5, 20, -10};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(v[0].Position[i], fixed0[i]);
        EXPECT_FLOAT_EQ(v[1].Position[i], fixed1[i]);
        EXPECT_FLOAT_EQ(v[2].Position[i], rest2[i]);
        EXPECT_FLOAT_EQ(v[3].Position[i], rest3[i]);
    }
    ASSERT_TRUE(cloth.Move(0.005f));
    // No wind (strength 0): vertex 2 feels gravity -2.45 and the spring of link (0, 2), stretched
    // from rest 10 to sqrt(450): F = (sqrt(450) - 10) / sqrt(450) * (5, -20, 5). Velocity = 2 F.
    const float s2 = (std::sqrt(450.0f) - 10.0f) / std::sqrt(450.0f);
    // The velocity still equals twice the force after the step, so the hard limits correct
    // positions and leave velocities as they are.
    EXPECT_NEAR(v[2].Velocity[0], 2 * 5 * s2, 1e-4f);
    EXPECT_NEAR(v[2].Velocity[1], 2 * -20 * s2, 1e-4f);
    EXPECT_NEAR(v[2].Velocity[2], 2 * (5 * s2 - 2.45f), 1e-4f);
    // The same result in plain numbers: s2 is about 0.5286, so x is 10 * 0.5286 and z is 2 *
    // (2.643 - 2.45).
    EXPECT_NEAR(v[2].Velocity[0], 5.285955f, 1e-4f);
    EXPECT_NEAR(v[2].Velocity[1], -21.143819f, 1e-4f);
    EXPECT_NEAR(v[2].Velocity[2], 0.385955f, 1e-4f);
    // Vertex 3: link (1, 3), D = (-5, -20, 15), length sqrt(650).
    const float s3 = (std::sqrt(650.0f) - 10.0f) / std::sqrt(650.0f);
    // No other link adds force here. The horizontal link (2, 3) is at its rest length of 10, and
    // the diagonal (0, 3), though stretched from sqrt(200) to sqrt(450), is no spring.
    EXPECT_NEAR(v[3].Velocity[0], 2 * -5 * s3, 1e-4f);
    EXPECT_NEAR(v[3].Velocity[2], 2 * (15 * s3 - 2.45f), 1e-4f);
    EXPECT_NEAR(v[3].Velocity[2], 13.333032f, 1e-4f);
    // The hard limits then hold both free vertices at the rest length from their fixed vertex.
    EXPECT_NEAR(Distance(v[2].Position, v[0].Position), 10.0f, 1e-4f);
    EXPECT_NEAR(Distance(v[3].Position, v[1].Position), 10.0f, 1e-4f);
    EXPECT_TRUE(v[0].IsPinned() && v[1].IsPinned());
    // The limits pull on links that end at the fixed row, so this row must come out of the step
    // where its bone put it.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(v[0].Position[i], fixed0[i]);
    cloth.Release();
}

TEST_F(ClothTest, TheFixedRowFollowsItsBoneAndTheBodyScale) {
    SetBone(19, 100, 200, 300);
    g_ModelTable[clothtest::kModel].Scale = 2.0f;
    g_ModelTable[clothtest::kModel].Origin[0] = 1000.0f;
    CPhysicsCloth cloth;
    ASSERT_TRUE(cloth.Create(&owner, 19, 0, 10, 0, 10, 10, 75, 120, 0, 0, 0x1000));
    SetBone(19, 101, 202, 303);  // the bone moves a little between steps
    ASSERT_TRUE(cloth.Move(0.005f));
    // Column 0: a = (-37.5, 10, 0) -> bone frame (0, -10, -37.5), by the bone, scaled, moved.
    const float* p = cloth.GetVertices()[0].Position;
    // The bone offset is added first, then the scale, then the origin, which is not scaled: x =
    // 101 * 2 + 1000 = 1202, y = 192 * 2 = 384, z = 265.5 * 2 = 531.
    EXPECT_NEAR(p[0], (0 + 101) * 2 + 1000, 1e-3f);
    EXPECT_NEAR(p[1], (-10 + 202) * 2, 1e-3f);
    EXPECT_NEAR(p[2], (-37.5f + 303) * 2, 1e-3f);
    EXPECT_TRUE(cloth.GetVertices()[0].IsPinned());
    cloth.Release();
}

TEST_F(ClothTest, WindStrengthOfTheStepByKindAndWorld) {
    g_ClothWind = 0.7f;
    CPhysicsCloth plain, gusty, arch, windy;
    ASSERT_TRUE(plain.Create(&owner, 0, 0, 0, 0, 3, 3, 10, 10, 0, 0, 0x1000));
    ASSERT_TRUE(gusty.Create(&owner, 0, 0, 0, 0, 3, 3, 10, 10, 0, 0, 0x1200));
    ASSERT_TRUE(arch.Create(&owner, 0, 0, 0, 0, 3, 3, 10, 10, 0, 0, 0x1008));
    ASSERT_TRUE(windy.Create(&owner, 0, 0, 0, 0, 3, 3, 10, 10, 0, 0, 0x1200));
    // The base comes first, then the range: a draw r gives (r % 50 + 10) / 100, so 0.10 to 0.59.
    windy.SetWindRange(10, 50);
    plain.Move(0.005f);
    EXPECT_FLOAT_EQ(plain.GetWindStrength(), 0.7f);
    gusty.Move(0.005f);  // range 1 and base 1 never set: always 0.01
    EXPECT_FLOAT_EQ(gusty.GetWindStrength(), 0.01f);
    // The windy step takes the 49, which leaves the 9 for the arch step.
    SetRandomScript({49, 9});
    windy.Move(0.005f);
    EXPECT_FLOAT_EQ(windy.GetWindStrength(), 0.59f);  // (49 % 50 + 10) / 100
    arch.Move(0.005f);
    EXPECT_FLOAT_EQ(arch.GetWindStrength(), 34.0f / 50.0f);
    windy.SetWindRange(5, 0);  // a range of 0 gives the base alone instead of dividing by zero
    windy.Move(0.005f);
    EXPECT_FLOAT_EQ(windy.GetWindStrength(), 0.05f);
    // In world 55 even the plain cloth draws its wind by chance and ignores the shared 0.7. Both
    // results fit (r + 10) / 50: a draw of 0 gives 0.2 and 39 gives 0.98.
    g_MapManager.WorldActive = 55;
    SetRandomScript({0, 39});
    plain.Move(0.005f);
    EXPECT_FLOAT_EQ(plain.GetWindStrength(), 0.2f);
    plain.Move(0.005f);
    EXPECT_FLOAT_EQ(plain.GetWindStrength(), 0.98f);
    SetRandomScript({});
    for (CPhysicsCloth* c : {&plain, &gusty, &arch, &windy}) c->Release();
}

TEST_F(ClothTest, WindVectorFollowsTheOwnersHeading) {
    CPhysicsCloth cloth;
    ASSERT_TRUE(cloth.Create(&owner, 0, 0, 0, 0, 2, 2, 10, 10, 0, 0, 0x1000));
    g_ClothWind = 0.5f;
    // The heading is in degrees and the vector is the wind strength times (-sin, cos): 0 degrees
    // gives (0, 0.5), 90 gives (-0.5, 0).
    for (auto [heading, x, y] : {std::tuple{0.0f, 0.0f, 0.5f}, {90.0f, -0.5f, 0.0f}, {180.0f, 0.0f, -0.5f}}) {
        owner.Angle[2] = heading;
        cloth.Move(0.005f);
        EXPECT_NEAR(cloth.GetWindVector()[0], x, 1e-5f) << heading;
        EXPECT_NEAR(cloth.GetWindVector()[1], y, 1e-5f) << heading;
        EXPECT_EQ(cloth.GetWindVector()[2], 0.0f);
    }
    cloth.Release();
}

TEST_F(ClothTest, ATearEndsTheStepsAndTheRestAreNotRun) {
    CPhysicsCloth cloth;
    ASSERT_TRUE(cloth.Create(&owner, 0, 0, 0, 0, 2, 2, 10, 10, 0, 0, 0x1200));
    cloth.SetWindRange(0, 100);
    // The free row is now about 100 times the rest length away, past the tear limit of 20, so the
    // first of the five steps fails.
    for (int n = 2; n < 4; ++n) cloth.GetVertices()[n].Position[2] -= 1000.0f;
    SetRandomScript({11, 22, 33, 44, 55});
    EXPECT_FALSE(cloth.Simulate(0.005f, 5));
    // One draw per step, 11 % 100 / 100. The next value still waiting is 22; a second step would
    // have used it up.
    EXPECT_FLOAT_EQ(cloth.GetWindStrength(), 0.11f);
    EXPECT_EQ(Random(), 22);  // the second step never drew its wind
    cloth.Release();
}

// A cloth that was never created has no owner, and both entry points report that as false, the
// same answer as a tear.
TEST_F(ClothTest, NoOwnerFailsTheStepBeforeAnyForce) {
    CPhysicsCloth cloth;
    EXPECT_FALSE(cloth.Move(0.005f));
    EXPECT_FALSE(cloth.Simulate(0.005f, 5));
}

TEST_F(ClothTest, SpheresPushVerticesToTheirSurface) {
    CPhysicsCloth cloth;
    ASSERT_TRUE(cloth.Create(&owner, 0, 0, 0, 0, 2, 2, 10, 10, 0, 0, 0x1000));
    // Sphere on bone 1 at (0, 20, -10) in the bone frame's swapped axes: offset (z, -y, x) = (-10, -20, 0).
    cloth.AddCollisionSphere(-10, -20, 0, 6, 1);
    EXPECT_EQ(cloth.GetColliderCount(), 1);
    ASSERT_TRUE(cloth.Move(0.005f));
    // The centre is read after Move, which places the sphere by its bone.
    const float* centre = cloth.GetCollider(0)->GetCenter();
    EXPECT_FLOAT_EQ(centre[0], 0.0f);
    EXPECT_FLOAT_EQ(centre[1], 20.0f);
    EXPECT_FLOAT_EQ(centre[2], -10.0f);
    CPhysicsVertex v;
    v.Clear();
    // The vertex is 3 from the centre of a sphere of radius 5, so it is pushed out along x to 5.
    // The position is read after ApplyCorrection, which carries out the push.
    v.SetPosition(3, 20, -10, false);
    CPhysicsColSphere sphere;
    sphere.SetSphere(0, 0, 0, 5, 0);
    sphere.SetCenter(0, 20, -10);
    sphere.Collide(v);
    v.ApplyCorrection();
    EXPECT_NEAR(v.Position[0], 5.0f, 1e-5f);
    EXPECT_EQ(sphere.GetType(), 1);
    cloth.Release();
    EXPECT_EQ(cloth.GetColliderCount(), 0);
}

TEST_F(ClothTest, DrawsFrontAndBackQuadsWithTheLastRowSampledInside) {
    CPhysicsCloth cloth;
    ASSERT_TRUE(cloth.Create(&owner, 0, 0, 0, 0, 3, 4, 10, 10, 0, 0, 0x1000));
    glrec::Clear();
    cloth.Render(nullptr, 0);
    EXPECT_EQ(glrec::Count("Begin", GL_QUADS), 2);
    const auto coords = glrec::Named("TexCoord2f");
    // Two sides, 2 * 3 cells, four corners: 48 coordinates, the front in 0 to 23 and the back from
    // 24 on.
    ASSERT_EQ(coords.size(), 2u * 2 * 3 * 4);
    double highest = 0;
    for (const auto& c : coords) highest = std::max(highest, c.args[1]);
    // The last row samples at 0.99 instead of 1, while the rows above keep their even thirds.
    EXPECT_NEAR(highest, 0.99, 1e-6);
    // Front corners (0,0) (1,0) (1,1) (0,1); back (0,0) (0,1) (1,1) (1,0).
    EXPECT_NEAR(coords[1].args[0], 0.5, 1e-6);
    // Entry 25 is the second corner of the first back quad. It goes down instead of across, since
    // the back is wound the other way round.
    EXPECT_NEAR(coords[25].args[0], 0.0, 1e-6);
    EXPECT_NEAR(coords[25].args[1], 1.0 / 3.0, 1e-6);
    const auto colours = glrec::Named("Color3f");
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(colours[0].args, (std::vector<double>{1, 1, 1}));
    cloth.Release();
}

TEST_F(ClothTest, AdditiveGlitterClothDrawsOnlyItsFront) {
    // Both bits are needed to drop the back side; each one alone still gives two quad lists.
    for (int flags : {0x40002000, 0x40000000, 0x2000}) {
        CPhysicsCloth cloth;
        ASSERT_TRUE(cloth.Create(&owner, 0, 0, 0, 0, 3, 3, 10, 10, 0, 0, flags));
        glrec::Clear();
        cloth.Render(nullptr, 0);
        EXPECT_EQ(glrec::Count("Begin", GL_QUADS), flags == 0x40002000 ? 1 : 2) << std::hex << flags;
        cloth.Release();
    }
}
