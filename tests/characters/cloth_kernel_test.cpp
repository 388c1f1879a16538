// Tests that the cloth step keeps its exact results: every kind of cloth on a moving bone, checked bit for bit.
#include <gtest/gtest.h>

#include <cstdint>

#include "characters/cloth/physics_cloth.h"
#include "characters/cloth_fixture.h"
#include "core/random.h"

using clothtest::ClothTest;
using clothtest::HashPositions;

namespace {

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
        SeedRandom(11);
        g_ClothWind = 0.25f;
        g_iLogicTickCount = 0;
        g_fWorldTime = 0.0f;
        owner.Angle[2] = 30.0f;
        for (int b = 0; b < clothtest::kBones; ++b) SetBone(b, 10.0f, 20.0f, 150.0f);
        CPhysicsCloth cloth;
        ASSERT_TRUE(cloth.Create(&owner, 19, 0, 5, 10, k.columns, k.rows, 40, 90, 0, 0, k.flags)) << k.name;
        if (k.sphere) cloth.AddCollisionSphere(0, -10, -20, 30, 18);
        cloth.SetWindRange(5, 30);
        int steps = 0;
        for (int frame = 0; frame < 60; ++frame) {
            // The owner walks and turns; its bones sway.
            owner.Angle[2] = 30.0f + 3.0f * static_cast<float>(frame);
            const float sway = static_cast<float>(frame % 12) - 6.0f;
            const float thrown = k.jump && frame >= 30 ? 5000.0f : 0.0f;
            for (int b = 0; b < clothtest::kBones; ++b)
                SetBone(b, 10.0f + 4.0f * static_cast<float>(frame) + thrown, 20.0f + sway, 150.0f + 0.5f * sway);
            g_iLogicTickCount += 4;
            g_fWorldTime += 40.0f;
            bool torn = false;
            for (int i = 0; i < 5 && !torn; ++i, ++steps) torn = !cloth.Move(0.005f);
            if (torn) break;
        }
        EXPECT_EQ(HashPositions(cloth), k.positions) << k.name;
        EXPECT_EQ(steps, k.steps) << k.name;
        cloth.Release();
    }
}
