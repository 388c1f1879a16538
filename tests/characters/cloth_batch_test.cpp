// Tests of the capes held by the character pass: stepped on worker threads they draw what they drew in
// place, bit for bit, and each is drawn with the render switches it met.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "characters/character_cloth.h"
#include "characters/cloth/cloth_grid_arrays.h"
#include "characters/cloth_batch.h"
#include "characters/cloth_fixture.h"
#include "core/render_state.h"
#include "platform/worker_pool.h"

namespace {

constexpr int kCrowd = 9;

class ClothBatchTest : public clothtest::ClothTest {
protected:
    void SetUp() override {
        ClothTest::SetUp();
        savedWorkers = platform::GetWorkerCount();
        for (int i = 0; i < kCrowd; ++i) {
            CHARACTER& c = g_Characters[i];
            c.Reset();
            c.Object.Type = clothtest::kModel;
            c.Object.BoneTransform = new float[clothtest::kBones][3][4]();
            // Gusty and glittering pieces (class 4), a three-piece set (class 6) and the plain cape.
            const int kind = i % 3;
            c.Class = static_cast<uint8_t>(kind == 0 ? 4 : kind == 1 ? 6 : 1);
            c.Wing.Type = static_cast<int16_t>(kind == 0 ? 7321 : kind == 1 ? 7331 : -1);
            for (CharacterPart& p : c.BodyPart) p.Type = -1;
            c.BodyPart[2].Type = static_cast<int16_t>(kind == 0 ? 9383 : -1);
        }
    }
    void TearDown() override {
        Undress();
        for (int i = 0; i < kCrowd; ++i) {
            delete[] g_Characters[i].Object.BoneTransform;
            g_Characters[i].Object.BoneTransform = nullptr;
            g_Characters[i].Reset();
        }
        platform::SetWorkerCount(savedWorkers);
        g_MapManager.WorldActive = 0;
        ClothTest::TearDown();
    }
    void Undress() {
        for (int i = 0; i < kCrowd; ++i) DeleteCharacterCloth(&g_Characters[i], &g_Characters[i].Object, nullptr);
    }
    // Every character walks, turns and sways its bones a little differently.
    void Pose(int frame) {
        for (int i = 0; i < kCrowd; ++i) {
            OBJECT& o = g_Characters[i].Object;
            o.Angle[2] = static_cast<float>((i * 41 + frame * 7) % 360);
            const float sway = static_cast<float>((frame + i) % 10) - 5.0f;
            for (int b = 0; b < clothtest::kBones; ++b) {
                float(&m)[3][4] = o.BoneTransform[b];
                for (int r = 0; r < 3; ++r)
                    for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0f : 0.0f;
                m[0][3] = 100.0f * static_cast<float>(i) + 4.0f * static_cast<float>(frame);
                m[1][3] = 20.0f + sway;
                m[2][3] = 150.0f + static_cast<float>(b) + 0.5f * sway;
            }
        }
    }
    // The draws (not the switches) of some frames of the crowd's capes, with the positions' hashes
    // and the next random value after them.
    std::vector<std::string> Frames(bool held, bool draws = true) {
        Undress();
        SeedRandom(23);
        g_ClothWind = 0.3f;
        g_MapManager.WorldActive = 55;  // every piece draws its wind
        g_iLogicTickCount = 0;
        g_fWorldTime = 0.0f;
        std::vector<std::string> out;
        for (int frame = 0; frame < 6; ++frame) {
            Pose(frame);
            g_iLogicTickCount += 4;
            g_fWorldTime += 40.0f;
            glrec::Clear();
            if (held) BeginClothBatch();
            for (int i = 0; i < kCrowd; ++i) {
                const float colour[3] = {1.0f, 0.5f + 0.05f * static_cast<float>(i), 0.25f};
                RenderCharacterCape(&g_Characters[i], &g_Characters[i].Object, i % 2 ? colour : nullptr);
            }
            if (held) FlushClothBatch();
            for (const glrec::Call& call : draws ? glrec::Calls() : std::vector<glrec::Call>{}) {
                if (call.name == "Enable" || call.name == "Disable" || call.name == "BlendFunc" ||
                    call.name == "DepthMask")
                    continue;
                std::string line = call.name;
                for (double a : call.args) line += " " + std::to_string(a);
                out.push_back(line);
            }
            for (int i = 0; i < kCrowd; ++i)
                for (int p = 0; p < CLOTH_ARRAY_ROOM; ++p)
                    if (CPhysicsCloth* piece = GetObjectCloth(&g_Characters[i].Object, p); piece && piece->GetOwner())
                        out.push_back(std::to_string(clothtest::HashPositions(*piece)));
        }
        out.push_back("next random " + std::to_string(Random()));
        return out;
    }

    int savedWorkers = 0;
};

}  // namespace

TEST_F(ClothBatchTest, CapesSteppedOnWorkersDrawWhatTheyDrewInPlaceBitForBit) {
    const std::vector<std::string> inPlace = Frames(false);
    ASSERT_GT(inPlace.size(), 1000u);
    for (int workers : {0, 1, 4}) {
        platform::SetWorkerCount(workers);
        const std::vector<std::string> held = Frames(true);
        ASSERT_EQ(held.size(), inPlace.size()) << workers;
        for (size_t i = 0; i < held.size(); ++i) ASSERT_EQ(held[i], inPlace[i]) << workers << " at " << i;
    }
}

TEST_F(ClothBatchTest, AHeldCapeIsDrawnWithTheSwitchesItMetAndThePassGetsItsOwnBack) {
    CHARACTER& c = g_Characters[2];  // the plain cape: opaque, so its own calls leave depth testing alone
    Pose(0);
    RenderCharacterCape(&c, &c.Object, nullptr);  // made
    DisableDepthTest();
    BeginClothBatch();
    RenderCharacterCape(&c, &c.Object, nullptr);
    EnableDepthTest();  // what the pass did after the cape
    glrec::Clear();
    FlushClothBatch();
    const std::vector<glrec::Call>& calls = glrec::Calls();
    bool depthOn = true, sawBegin = false;
    for (const glrec::Call& call : calls) {
        if ((call.name == "Enable" || call.name == "Disable") && call.args[0] == GL_DEPTH_TEST)
            depthOn = call.name == "Enable";
        if (call.name == "Begin" && !sawBegin) {
            sawBegin = true;
            EXPECT_FALSE(depthOn);
        }
    }
    EXPECT_TRUE(sawBegin);
    EXPECT_TRUE(depthOn);
    EXPECT_TRUE(g_bDepthTestEnabled);
}

// The crowd's capes end where the step before its batches were shared out left
// them, to the bit: the hash of every piece's positions frame by frame and the next random value,
// taken from that step, in place and on workers, on four lanes and on eight.
TEST_F(ClothBatchTest, TheCrowdsCapesKeepTheirExactPositionsFrameByFrame) {
    constexpr uint64_t kPositions = 0x06FDC145AEA89DEFull;
    const int savedLanes = GetClothGridLanes();
    for (int lanes : {4, 8}) {
        SetClothGridLanes(lanes);
        for (int workers : {-1, 0, 4}) {
            if (workers >= 0) platform::SetWorkerCount(workers);
            uint64_t h = 1469598103934665603ull;
            for (const std::string& line : Frames(workers >= 0, false))
                for (char ch : line) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
            EXPECT_EQ(h, kPositions) << std::hex << h << " lanes " << std::dec << lanes << " workers " << workers;
        }
    }
    SetClothGridLanes(savedLanes);
}
