// The quest worlds' objects: the fire pillar's flames, the objects' sounds and their mesh passes.
#include <gtest/gtest.h>

#include "world_modules/mesh_pass_fixture.h"

#include <cmath>
#include <vector>

#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "world_modules/third_class_worlds.h"

namespace {

class QuestWorldObjects : public ModuleMeshPassTest {
protected:
    QuestWorldObjects() : ModuleMeshPassTest(41, 9600, 3) {}
    static CGM3rdChangeUp* Quest() { return CGM3rdChangeUp::GetInstance(); }
    // The pillar burns while (sin(t × 0.0005) + 1) / 2 is above 0.9: around t = 1000 π.
    static constexpr float kBurning = 3141.6f, kCold = 0.0f;
    static OBJECT Placed(int type) {
        OBJECT o;
        o.Type = type;
        o.Alpha = 1.0f;
        o.Scale = 1.8f;
        o.HiddenMesh = -1;
        o.BlendMesh = -1;
        o.BlendMeshLight = 1.0f;
        o.Position[0] = 2100.0f, o.Position[1] = 3300.0f, o.Position[2] = 50.0f;
        return o;
    }
};

// Two red flames while the pillar burns, the object's truncated scale in the ninth argument (the hit flag).
TEST_F(QuestWorldObjects, ThePillarsFlamesCarryTheScaleInTheNinthArgument) {
    for (int world : {41, 42}) {
        for (float time : {kBurning, kCold}) {
            SCOPED_TRACE(testing::Message() << "world " << world << " time " << time);
            g_MapManager.WorldActive = world;
            g_fWorldTime = time;
            fakes::EffectSpawns().clear();
            OBJECT pillar = Placed(92);
            EXPECT_TRUE(Quest()->DrawWorldObjectEffects(&pillar, &m_Model));
            EXPECT_FLOAT_EQ(pillar.Light[1], 0.4f);
            const std::vector<fakes::EffectSpawn> made = fakes::EffectSpawnsOf('E', 32368);
            ASSERT_EQ(made.size(), time == kBurning ? 2u : 0u);
            for (const fakes::EffectSpawn& e : made) {
                EXPECT_EQ(e.subType, 0);
                EXPECT_EQ(e.owner, nullptr);
                EXPECT_EQ(e.targetKey, -1);
                EXPECT_EQ(e.skill, 0);
                EXPECT_EQ(e.hitFlag, 1);
                EXPECT_EQ(e.extraByte, 0);
                EXPECT_FLOAT_EQ(e.scale, 0.0f);
                EXPECT_EQ(e.extraWord, -1);
                EXPECT_FLOAT_EQ(e.position[1], 3300.0f);
                EXPECT_FLOAT_EQ(e.light[0], 1.0f);
                EXPECT_FLOAT_EQ(e.light[2], 0.4f);
            }
        }
    }
}

}  // namespace
