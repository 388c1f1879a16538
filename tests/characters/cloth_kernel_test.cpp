// Tests that the cloth step keeps its exact results: every kind of cloth on a moving bone, checked bit for bit.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "characters/cloth/physics_cloth.h"
#include "characters/cloth_fixture.h"
#include "core/random.h"

using clothtest::ClothTest;
using clothtest::HashPositions;

namespace {

// The passes that test several links or vertices at once, next to the same operations one at a time.
class PassProbe : public CPhysicsCloth {
public:
    using CPhysicsCloth::CollideSpheres;
    using CPhysicsCloth::LimitLinks;
    using CPhysicsCloth::RelaxLinks;
    CPhysicsColSphere& Sphere(int i) { return *m_Colliders[static_cast<size_t>(i)]; }
    bool OnArrays() const { return m_Grid.Built(); }
    // From now on the grid steps on its records, as a mesh cloth does.
    void StepOnRecords() { m_Grid.Clear(); }
    void CollideOneAtATime() {
        for (auto& sphere : m_Colliders)
            for (int n = 0; n < m_iVertexCount; ++n) sphere->Collide(m_Vertices[static_cast<size_t>(n)]);
    }
    bool LimitOneAtATime() {
        for (int i = 0; i < m_iLinkCount; ++i) {
            const PhysicsLink& l = m_Links[static_cast<size_t>(i)];
            if (!(l.Flags & LINK_LIMIT) || l.VertexB < m_iColumns) continue;
            if (!m_Vertices[l.VertexB].LimitLength(m_Vertices[l.VertexA], l.MinLength, l.RestLength)) return false;
        }
        return true;
    }
    void RelaxOneAtATime() {
        for (int i = 0; i < m_iLinkCount; ++i) {
            const PhysicsLink& l = m_Links[static_cast<size_t>(i)];
            if (l.Flags & LINK_RELAX) m_Vertices[l.VertexA].AddLinkCorrection(m_Vertices[l.VertexB], l.RestLength);
        }
    }
};

// Equal bits, or both NaN (a NaN's payload may differ with the order of a product's operands).
bool SameFloat(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Kind {
    const char* name;
    int columns, rows, flags;
    bool sphere;
    bool jump;           // the owner is thrown far away halfway, which tears a cloth with hard limits
    uint64_t positions;  // hash of every vertex position's bits after the steps
    int steps;           // steps run, the one that tore included
};

}  // namespace

// The figures were taken from the step before it was flattened; any reordering of its arithmetic shows here.
TEST_F(ClothTest, StepsOfEveryKindOnAMovingBoneKeepTheirExactResults) {
    const Kind kinds[] = {
        {"plain", 5, 8, 0x1000, false, false, 0xB84E3115BB4BF943ull, 300},
        {"stiff with a sphere", 6, 6, 0x1100, true, false, 0xACC87D66FEBB3760ull, 300},
        {"gusty", 4, 7, 0x1200, true, false, 0x0E4E3B0A7245D025ull, 300},
        {"heavy trapezoid curved", 7, 5, 0x1405, false, false, 0x722DB8D8E81EDE96ull, 300},
        {"flutter shifted", 5, 5, 0x4010, true, false, 0x66CC8D4A28A99749ull, 300},
        {"soft flat push", 6, 9, 0x2000C402, true, false, 0x32E70B5ECB3F1D1Bull, 300},
        {"arch", 8, 4, 0x1008, false, false, 0xE84AFD848A6B7FA9ull, 300},
        {"push plus", 3, 10, 0xC000, true, false, 0xABB0C4A78A5935DDull, 300},
        {"plain thrown", 5, 8, 0x1000, true, true, 0x7BF1C50FAE229C0Full, 151},
        {"stiff thrown", 6, 6, 0x1100, false, true, 0x79955702DD885889ull, 300}  // never tears,
    };
    for (const Kind& k : kinds) {
        StartExactRun();
        CPhysicsCloth cloth;
        ASSERT_TRUE(cloth.Create(&owner, 19, 0, 5, 10, k.columns, k.rows, 40, 90, 0, 0, k.flags)) << k.name;
        if (k.sphere) cloth.AddCollisionSphere(0, -10, -20, 30, 18);
        cloth.SetWindRange(5, 30);
        int steps = 0;
        for (int frame = 0; frame < 60; ++frame) {
            WalkFrame(frame, k.jump && frame >= 30 ? 5000.0f : 0.0f);
            bool torn = false;
            for (int i = 0; i < 5 && !torn; ++i, ++steps) torn = !cloth.Move(0.005f);
            if (torn) break;
        }
        EXPECT_EQ(HashPositions(cloth), k.positions) << k.name;
        EXPECT_EQ(steps, k.steps) << k.name;
        cloth.Release();
    }
}

// A frame's five steps with the inputs taken once (the fixed row and spheres placed by the first step only)
// end where five steps that each take the inputs anew end, on bones that move between frames.
TEST_F(ClothTest, AFramesStepsOnInputsTakenOnceMatchStepsTakingThemEach) {
    const struct {
        const char* name;
        int columns, rows, flags;
        bool jump;
    } kinds[] = {{"plain with a sphere", 5, 8, 0x1000, false}, {"gusty", 4, 7, 0x1200, false},
                 {"flutter shifted", 5, 5, 0x4010, false},    {"arch", 8, 4, 0x1008, false},
                 {"plain thrown", 10, 10, 0x1405, true}};
    for (const auto& k : kinds) {
        uint64_t hashes[2];
        int frames[2];
        for (int once = 0; once < 2; ++once) {
            StartExactRun();
            CPhysicsCloth cloth;
            ASSERT_TRUE(cloth.Create(&owner, 19, 0, 5, 10, k.columns, k.rows, 40, 90, 0, 0, k.flags)) << k.name;
            cloth.AddCollisionSphere(0, -10, -20, 30, 18);
            cloth.SetWindRange(5, 30);
            frames[once] = 0;
            for (int frame = 0; frame < 40; ++frame, ++frames[once]) {
                WalkFrame(frame, k.jump && frame >= 20 ? 5000.0f : 0.0f);
                // The spheres' bone sways apart from the fixed row's.
                owner.BoneTransform[18][2][3] += 3.0f * static_cast<float>(frame % 7);
                bool whole = true;
                if (once)
                    whole = cloth.Simulate(0.005f, 5);
                else
                    for (int i = 0; i < 5 && whole; ++i) whole = cloth.Move(0.005f);
                if (!whole) break;
            }
            hashes[once] = HashPositions(cloth);
            cloth.Release();
        }
        EXPECT_EQ(hashes[1], hashes[0]) << k.name;
        EXPECT_EQ(frames[1], frames[0]) << k.name;
        if (k.jump) { EXPECT_LT(frames[0], 40) << k.name; }  // the thrown cloth did tear
    }
}

TEST_F(ClothTest, PassesOverFourAtATimeAddTheCorrectionsOfOneAtATime) {
    // 7 x 6: 42 vertices and link counts that are no multiple of four, so the passes' tails run too.
    PassProbe batched, single;
    for (PassProbe* c : {&batched, &single}) {
        ASSERT_TRUE(c->Create(&owner, 19, 0, 5, 10, 7, 6, 40, 90, 0, 0, 0x1000));
        c->AddCollisionSphere(0, 0, 0, 30, 18);
        c->AddCollisionSphere(0, 0, 0, 25, 18);
        c->AddCollisionSphere(0, 0, 0, 1e-3f, 18);
        c->Sphere(0).SetCenter(0, 20, -30);
        c->Sphere(1).SetCenter(10, 20, -60);
        c->Sphere(2).SetCenter(0, 20, -45);
        CPhysicsVertex* v = c->GetVertices();
        for (int n = 7; n < 42; ++n) {
            // Scattered about the grid, some inside one sphere or both, some stretched, some crushed.
            v[n].Position[0] += static_cast<float>((n * 37) % 23) - 11.0f;
            v[n].Position[1] += static_cast<float>((n * 11) % 9) - 4.0f;
            v[n].Position[2] += static_cast<float>((n * 53) % 31) - 15.0f;
        }
        v[20].Position[0] = NAN;                                // a NaN vertex takes every sphere's full test
        v[33].Position[0] = 30.0f, v[33].Position[1] = 20.0f;   // exactly on sphere 0
        v[33].Position[2] = -30.0f;
        v[34].Position[0] = 0.0f, v[34].Position[1] = 20.0f;    // at the tiny sphere's centre
        v[34].Position[2] = -45.0f;
        v[41].Position[2] = -40.0f;                             // in the tail of four
    }
    batched.CollideSpheres();
    single.CollideOneAtATime();
    int corrected = 0;
    for (int n = 0; n < 42; ++n) {
        const CPhysicsVertex &a = batched.GetVertices()[n], &b = single.GetVertices()[n];
        EXPECT_EQ(a.CorrectionCount, b.CorrectionCount) << n;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(SameFloat(a.CorrectionSum[i], b.CorrectionSum[i])) << n << " " << i;
        corrected += a.CorrectionCount > 0;
    }
    EXPECT_GE(corrected, 10);  // the spheres did reach the cloth
    EXPECT_EQ(single.GetVertices()[20].CorrectionCount, 3);
    EXPECT_EQ(single.GetVertices()[33].CorrectionCount, 0);

    batched.RelaxLinks();
    single.RelaxOneAtATime();
    for (int n = 0; n < 42; ++n) {
        const CPhysicsVertex &a = batched.GetVertices()[n], &b = single.GetVertices()[n];
        EXPECT_EQ(a.CorrectionCount, b.CorrectionCount) << n;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(SameFloat(a.CorrectionSum[i], b.CorrectionSum[i])) << n << " " << i;
    }
    batched.Release();
    single.Release();
}

TEST_F(ClothTest, LimitsOverFourAtATimeMoveAndTearAsOneAtATime) {
    // 7 x 6: 35 limit links, groups of four that cross rows and a tail of three. Torn: none, the first
    // of a four, the third of a four (the two before it move), one in the tail.
    for (int tornVertex : {-1, 11, 13, 40}) {
        PassProbe batched, single;
        for (PassProbe* c : {&batched, &single}) {
            ASSERT_TRUE(c->Create(&owner, 19, 0, 5, 10, 7, 6, 40, 90, 0, 0, 0x1000));
            CPhysicsVertex* v = c->GetVertices();
            for (int n = 7; n < 42; ++n) {
                // Some stretched past rest, some crushed under the minimum, some left between.
                const float k = static_cast<float>((n * 29) % 13) - 6.0f;
                v[n].Position[2] += 2.5f * k;
                v[n].Position[0] += static_cast<float>((n * 7) % 5) - 2.0f;
            }
            v[30].Position[1] = NAN;      // a NaN length moves its end to NaN
            v[16].Flags |= 1;             // a pinned end holds
            if (tornVertex >= 0) v[tornVertex].Position[2] -= 5000.0f;
        }
        const bool a = batched.LimitLinks(), b = single.LimitOneAtATime();
        EXPECT_EQ(a, b) << tornVertex;
        EXPECT_EQ(a, tornVertex < 0) << tornVertex;
        for (int n = 0; n < 42; ++n)
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(SameFloat(batched.GetVertices()[n].Position[i], single.GetVertices()[n].Position[i]))
                    << tornVertex << " " << n << " " << i;
        batched.Release();
        single.Release();
    }
}

// A grid stepped on its arrays, eight lanes at a time (where the processor has them) and four, ends
// where the same grid stepped on its records ends, bit for bit in every figure of every vertex, frame by
// frame: spheres (one on a pinned vertex's centre), an inner pin, scattered and NaN vertices, tears,
// grids narrower than four and than eight columns, of two rows, and rows that eight lanes straddle.
TEST_F(ClothTest, GridStepsOnArraysEqualTheStepsOnItsRecords) {
    struct LanesKept {
        int saved = GetClothGridLanes();
        ~LanesKept() { SetClothGridLanes(saved); }
    } kept;
    const bool wide = SetClothGridLanes(8) == 8;
    if (!wide) std::printf("This processor has no eight-lane passes: the four-lane ones alone are held to the records.\n");
    const struct {
        const char* name;
        int columns, rows, flags;
        bool jump, nan;
    } kinds[] = {{"plain", 5, 8, 0x1000, false, true},         {"two columns", 2, 5, 0x1000, false, false},
                 {"three columns stiff", 3, 6, 0x1100, false, false}, {"gusty", 4, 7, 0x1200, false, false},
                 {"flutter shifted", 5, 5, 0x4010, false, false}, {"soft flat push", 6, 9, 0x2000C402, false, false},
                 {"arch", 8, 4, 0x1008, false, false},          {"push plus", 3, 10, 0xC000, false, false},
                 {"two rows", 7, 2, 0x1000, false, false},      {"wide thrown", 10, 10, 0x1405, true, false},
                 {"stiff thrown", 6, 6, 0x1100, true, false},   {"nine columns thrown", 9, 7, 0x1000, true, false},
                 {"twelve columns gusty", 12, 5, 0x1200, false, true}, {"eight columns heavy", 8, 9, 0x1405, false, false}};
    // Ways: the arrays on eight lanes, on four, the records.
    constexpr int kRecords = 2;
    for (const auto& k : kinds) {
        PassProbe cloths[3];
        int frames[3] = {0, 0, 0};
        std::vector<uint64_t> hashes[3];  // of the frames before a NaN
        for (int way = wide ? 0 : 1; way < 3; ++way) {
            SetClothGridLanes(way == 0 ? 8 : 4);
            PassProbe& c = cloths[way];
            StartExactRun();
            ASSERT_TRUE(c.Create(&owner, 19, 0, 5, 10, k.columns, k.rows, 40, 90, 0, 0, k.flags)) << k.name;
            c.AddCollisionSphere(0, -10, -20, 30, 18);
            c.AddCollisionSphere(0, 0, 0, 25, 19);
            c.AddCollisionSphere(0, 0, 0, 1e-3f, 18);
            c.SetWindRange(5, 30);
            ASSERT_TRUE(c.OnArrays()) << k.name;
            if (way == kRecords) c.StepOnRecords();
            CPhysicsVertex* v = c.GetVertices();
            const int pinned = k.columns + 1, count = c.GetVertexCount();
            for (int frame = 0; frame < 40; ++frame, ++frames[way]) {
                WalkFrame(frame, k.jump && frame >= 20 ? 5000.0f : 0.0f);
                if (frame >= 5) {
                    // Pinned where the tiny sphere's centre will be: its push goes along x.
                    v[pinned].Flags |= 1;
                    for (int i = 0; i < 3; ++i) v[pinned].Position[i] = owner.BoneTransform[18][i][3];
                }
                if (frame == 10)
                    for (int n = k.columns; n < count; n += 2) {
                        v[n].Position[0] += static_cast<float>((n * 37) % 23) - 11.0f;
                        v[n].Position[2] += static_cast<float>((n * 53) % 31) - 15.0f;
                    }
                if (k.nan && frame == 35) v[count - 2].Position[1] = NAN;
                if (!c.Simulate(0.005f, 5)) break;
                if (frame < 35) hashes[way].push_back(HashPositions(c));
            }
        }
        if (k.jump && !(k.flags & 0x100)) { EXPECT_LT(frames[kRecords], 40) << k.name; }
        for (int way = wide ? 0 : 1; way < kRecords; ++way) {
            const char* lanes = way == 0 ? " (eight lanes)" : " (four lanes)";
            EXPECT_EQ(frames[way], frames[kRecords]) << k.name << lanes;
            EXPECT_EQ(hashes[way], hashes[kRecords]) << k.name << lanes;
            for (int n = 0; n < cloths[kRecords].GetVertexCount(); ++n) {
                const CPhysicsVertex &a = cloths[way].GetVertices()[n], &b = cloths[kRecords].GetVertices()[n];
                EXPECT_EQ(a.CorrectionCount, b.CorrectionCount) << k.name << lanes << " " << n;
                EXPECT_EQ(a.Flags, b.Flags) << k.name << lanes << " " << n;
                for (int i = 0; i < 3; ++i) {
                    EXPECT_TRUE(SameFloat(a.Position[i], b.Position[i])) << k.name << lanes << " " << n << " " << i;
                    EXPECT_TRUE(SameFloat(a.Velocity[i], b.Velocity[i])) << k.name << lanes << " " << n << " " << i;
                    EXPECT_TRUE(SameFloat(a.Force[i], b.Force[i])) << k.name << lanes << " " << n << " " << i;
                    EXPECT_TRUE(SameFloat(a.CorrectionSum[i], b.CorrectionSum[i])) << k.name << lanes << " " << n << " " << i;
                }
            }
        }
        for (PassProbe& c : cloths) c.Release();
    }
}

// A run on the arrays that takes no step (no owner, or no steps asked for) gives every figure back as
// the records held it, though another cloth stepped on the same arrays just before.
TEST_F(ClothTest, AGridRunWithoutAStepKeepsItsRecordsAsTheyWere) {
    const struct {
        const char* name;
        bool owned;
        int steps;
        bool whole;
    } runs[] = {{"no owner", false, 5, false}, {"no steps", true, 0, true}};
    for (const auto& run : runs) {
        StartExactRun();
        CPhysicsCloth before;
        ASSERT_TRUE(before.Create(&owner, 19, 0, 5, 10, 6, 5, 40, 90, 0, 0, 0x1000)) << run.name;
        before.AddCollisionSphere(0, -10, -20, 30, 18);
        for (int frame = 0; frame < 3; ++frame) {
            WalkFrame(frame, 0.0f);
            ASSERT_TRUE(before.Simulate(0.005f, 5)) << run.name;
        }
        CPhysicsCloth cloth;
        ASSERT_TRUE(cloth.Create(run.owned ? &owner : nullptr, 19, 0, 5, 10, 5, 4, 40, 90, 0, 0, 0x1000)) << run.name;
        CPhysicsVertex* v = cloth.GetVertices();
        const int count = cloth.GetVertexCount();
        for (int n = 0; n < count; ++n)
            for (int i = 0; i < 3; ++i) {
                v[n].Force[i] = static_cast<float>(n * 3 + i) + 0.25f;
                v[n].Velocity[i] = -static_cast<float>(n + i) - 0.5f;
            }
        std::vector<CPhysicsVertex> held(v, v + count);
        EXPECT_EQ(cloth.Simulate(0.005f, run.steps), run.whole) << run.name;
        for (int n = 0; n < count; ++n) {
            const CPhysicsVertex &a = v[n], &b = held[static_cast<size_t>(n)];
            EXPECT_EQ(std::memcmp(a.Force, b.Force, sizeof a.Force), 0) << run.name << " " << n;
            EXPECT_EQ(std::memcmp(a.Velocity, b.Velocity, sizeof a.Velocity), 0) << run.name << " " << n;
            EXPECT_EQ(std::memcmp(a.Position, b.Position, sizeof a.Position), 0) << run.name << " " << n;
            EXPECT_EQ(std::memcmp(a.CorrectionSum, b.CorrectionSum, sizeof a.CorrectionSum), 0) << run.name << " " << n;
            EXPECT_EQ(a.CorrectionCount, b.CorrectionCount) << run.name << " " << n;
            EXPECT_EQ(a.Flags, b.Flags) << run.name << " " << n;
        }
        cloth.Release();
        before.Release();
    }
}

TEST_F(ClothTest, SquaredLengthBoundsInFloatDecideAsTheDoubleComparisons) {
    const double cases[] = {0.0, 1e-6, 0.01, 4.0, 100.0 * 100.0, 1.0 / 3.0, 6.4e-5, 1e30, 1e40, 1e300};
    for (double x : cases) {
        const float below = FloatAtOrBelow(x), above = FloatAtOrAbove(x);
        EXPECT_LE(static_cast<double>(below), x) << x;
        EXPECT_GE(static_cast<double>(above), x) << x;
        // Every float near the bound compares with it as it compares with x.
        for (float f : {below, above, std::nextafter(below, -INFINITY), std::nextafter(below, INFINITY),
                        std::nextafter(above, -INFINITY), std::nextafter(above, INFINITY), INFINITY, FLT_MAX}) {
            const double d = static_cast<double>(f);
            EXPECT_EQ(f <= below, d <= x) << x << " " << f;
            EXPECT_EQ(f > below, d > x) << x << " " << f;
            EXPECT_EQ(f >= above, d >= x) << x << " " << f;
            EXPECT_EQ(f < above, d < x) << x << " " << f;
        }
    }
    EXPECT_TRUE(std::isnan(FloatAtOrBelow(NAN)));
    EXPECT_TRUE(std::isnan(FloatAtOrAbove(NAN)));
}
