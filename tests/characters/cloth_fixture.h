// Fixture of the cloth tests: an owner whose model has bone matrices, the recording GL table, a calm
// wind, tick 0 and no scripted random values left over.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "assets/bmd_model.h"
#include "characters/cloth/physics_cloth.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "support/gl_recorder.h"

namespace clothtest {

constexpr int kModel = MODEL_PLAYER;
constexpr int kBones = 21;

class ClothTest : public ::testing::Test {
protected:
    void SetUp() override {
        glrec::Install();
        ResetRenderStateCache();
        SetRandomScript({});
        g_ClothWind = 0.0f;
        g_ClothWindVector[0] = g_ClothWindVector[1] = g_ClothWindVector[2] = 0.0f;
        g_iLogicTickCount = 0;
        g_fWorldTime = 0.0f;
        g_MapManager.WorldActive = 0;
        BmdModel& m = g_ModelTable[kModel];
        m.BoneCount = kBones;
        m.Scale = 1.0f;
        m.Origin[0] = m.Origin[1] = m.Origin[2] = 0.0f;
        owner.Type = kModel;
        owner.BoneTransform = new float[kBones][3][4]();
        for (int b = 0; b < kBones; ++b) SetBone(b, 0.0f, 0.0f, 0.0f);
    }
    void TearDown() override {
        delete[] owner.BoneTransform;
        owner.BoneTransform = nullptr;
        g_ModelTable[kModel].BoneCount = 0;
        SetRandomScript({});
        platform::LoadRealGlApi();
        ResetRenderStateCache();
    }
    // The start of a run of the exact-result tests: seeded random source, a steady wind, the clock at 0,
    // the owner turned 30 degrees with every bone at one place.
    void StartExactRun() {
        SeedRandom(11);
        g_ClothWind = 0.25f;
        g_iLogicTickCount = 0;
        g_fWorldTime = 0.0f;
        owner.Angle[2] = 30.0f;
        for (int b = 0; b < kBones; ++b) SetBone(b, 10.0f, 20.0f, 150.0f);
    }
    // Frame f of such a run: the owner walks and turns, its bones sway (and are thrown that far), the clock runs.
    void WalkFrame(int f, float thrown) {
        owner.Angle[2] = 30.0f + 3.0f * static_cast<float>(f);
        const float sway = static_cast<float>(f % 12) - 6.0f;
        for (int b = 0; b < kBones; ++b)
            SetBone(b, 10.0f + 4.0f * static_cast<float>(f) + thrown, 20.0f + sway, 150.0f + 0.5f * sway);
        g_iLogicTickCount += 4;
        g_fWorldTime += 40.0f;
    }
    // Bone b: no rotation, translated to (x, y, z).
    void SetBone(int b, float x, float y, float z) {
        float(&m)[3][4] = owner.BoneTransform[b];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0f : 0.0f;
        m[0][3] = x, m[1][3] = y, m[2][3] = z;
    }

    OBJECT owner;
};

// FNV-1a hash of the bits of every vertex position: equal only when the step's arithmetic is.
inline uint64_t HashPositions(CPhysicsCloth& cloth) {
    uint64_t h = 1469598103934665603ull;
    const CPhysicsVertex* v = cloth.GetVertices();
    for (int n = 0; n < cloth.GetVertexCount(); ++n)
        for (int i = 0; i < 3; ++i) {
            uint32_t bits;
            std::memcpy(&bits, &v[n].Position[i], sizeof bits);
            h = (h ^ bits) * 1099511628211ull;
        }
    return h;
}

inline float Distance(const float* a, const float* b) {
    const float d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

}  // namespace clothtest
