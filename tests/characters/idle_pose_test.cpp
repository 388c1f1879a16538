// Each class's idle action on the sample player skeleton and default parts: over several seconds the
// skinned parts keep their places on the body, which stays upright.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/asset_loads.h"
#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/player_models.h"
#include "character_fixture.h"
#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "characters/dualweapon/monk_system.h"
#include "data/class_rules.h"
#include "world/sample_world.h"

namespace chartest {
namespace {

constexpr int kClasses = 7;
constexpr int kTicks = 125;  // five seconds of 40 ms ticks
enum Part { HELM, ARMOUR, PANTS, GLOVES, BOOTS, PARTS };
const char* const kPartNames[PARTS] = {"helm", "armour", "pants", "gloves", "boots"};

// The player models the start-up loads, released again.
class ReleaseModels : public AssetLoadVisitor {
public:
    void Model(int slot, const char*, const char*, int) override {
        if (BmdModel* m = GetModel(slot)) m->Release();
    }
    void Texture(int, const char*, int, int) override {}
    void Bitmap(uint32_t, const char*, int, int, bool) override {}
    void Sound(int, const char*, int, bool) override {}
};

struct Centre {
    float p[3];
    bool found;
};

class IdlePose : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        ASSERT_FALSE(SampleRunDir().empty());
        g_iSceneState = 4;
        OpenPlayerModels();
        ASSERT_GT(g_ModelTable[MODEL_PLAYER].ActionCount, 283);
    }
    void TearDown() override {
        ReleaseModels release;
        VisitPlayerModels(release);
        CharacterTest::TearDown();
    }
    // The centre of a worn part's skinned vertices on the body's current bones.
    static Centre PartCentre(const CHARACTER& c, int part) {
        int model = c.BodyPart[part + 1].Type;
        if (CCharacterManager::GetBaseClass(c.Class) == 6) model = g_MonkSystem.ConvertArmorModel(model);
        BmdModel* m = GetModel(model);
        Centre out{{0, 0, 0}, false};
        if (!m || m->MeshCount == 0) return out;
        const float zero[3] = {0, 0, 0};
        m->TransformVertices(g_SharedBoneMatrices, zero, zero, nullptr, false, 0.0f);
        int n = 0;
        for (int mesh = 0; mesh < m->MeshCount && mesh < MAX_MESHES; ++mesh)
            for (int v = 0; v < m->Meshes[mesh].VertexCount && v < MAX_VERTICES; ++v, ++n)
                for (int k = 0; k < 3; ++k) out.p[k] += g_TransformedVertices[mesh][v][k];
        if (n == 0) return out;
        for (float& x : out.p) x /= static_cast<float>(n);
        out.found = true;
        return out;
    }
};

float Distance(const Centre& a, const Centre& b) {
    const float dx = a.p[0] - b.p[0], dy = a.p[1] - b.p[1], dz = a.p[2] - b.p[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Neighbours on the body: how far apart their centres are may change a little as the body breathes.
const int kNeighbours[][2] = {{HELM, ARMOUR}, {ARMOUR, PANTS}, {PANTS, BOOTS}, {ARMOUR, GLOVES}};

TEST_F(IdlePose, EveryClassStandsJoinedAndUprightThroughItsIdleAction) {
    BmdModel& skeleton = g_ModelTable[MODEL_PLAYER];
    // The first fault of the class's idle over the ticks, empty when there is none.
    auto fault = [&](int cls) -> std::string {
        CHARACTER& c = *CreateCharacterSlot(0, static_cast<uint8_t>(cls), 0, 0.0f, 0.0f, 0.0f);
        OBJECT& o = c.Object;
        const int idle = o.CurrentAction;
        float rest[4] = {};
        for (int tick = 0; tick < kTicks; ++tick) {
            const std::string at = " at tick " + std::to_string(tick) + " of action " + std::to_string(idle);
            skeleton.CurrentAction = o.CurrentAction;
            const float head[2] = {0, 0};
            const float upright[3] = {0, 0, 0};
            skeleton.AnimateBones(g_SharedBoneMatrices, o.AnimationFrame, o.PriorAnimationFrame, o.PriorAction,
                                  upright, head, false, false);
            Centre centres[PARTS];
            for (int p = 0; p < PARTS; ++p) {
                centres[p] = PartCentre(c, p);
                if (!centres[p].found && p != GLOVES) return std::string("no ") + kPartNames[p];
            }
            // The head over the feet, by most of the body's height.
            if (centres[HELM].p[2] - centres[BOOTS].p[2] < 120.0f) return "the body is not upright" + at;
            for (int i = 0; i < 4; ++i) {
                const int a = kNeighbours[i][0], b = kNeighbours[i][1];
                if (!centres[a].found || !centres[b].found) continue;
                const float d = Distance(centres[a], centres[b]);
                if (tick == 0) rest[i] = d;
                if (std::fabs(d - rest[i]) > 6.0f)
                    return std::string(kPartNames[a]) + " and " + kPartNames[b] + " come apart" + at;
            }
            AnimateCharacter(&c, &o);
        }
        if (o.CurrentAction != idle) return "the idle action ended";
        return "";
    };
    for (int cls = 0; cls < kClasses; ++cls) {
        EXPECT_EQ(fault(cls), "") << "class " << cls;
        EmptyTable();
    }
}

}  // namespace
}  // namespace chartest
