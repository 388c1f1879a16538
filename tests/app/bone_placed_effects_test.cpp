// Effects placed at bones stand at the object they belong to, far from the map's corner: world objects,
// an effect model and a mount posed in place, a monster's attack, the glow of a worn item and the glows
// a buff keeps on its character's bones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/client_hooks.h"
#include "assets/asset_fixtures.h"
#include "assets/bmd_model.h"
#include "assets/model_writer.h"
#include "characters/character_table.h"
#include "characters/effects/monster_attack_effects.h"
#include "characters/passes/object_mesh_passes.h"
#include "characters/passes/part_render.h"
#include "characters/passes/worn_part_render.h"
#include "core/scene_state.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/effect_update.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"
#include "platform/gl_api.h"
#include "receive/buff_effects.h"
#include "world/world_object_behaviour.h"
#include "world/world_object_maker.h"
#include "world/upcalls.h"
#include "world/world_objects.h"

namespace {

// Checks that effects made at a bone appear beside the object that owns the bone. Each model
// involved is replaced by a plain test body whose bones stand 30 units above its origin, and the
// objects are placed thousands of units from the map's corner. An effect that missed its object's
// position would therefore land far outside the allowed distance. Spawns collects what lives in
// the four effect pools after a draw or an update, and the pools are emptied between cases so that
// each one answers for its own spawns.
constexpr int kBones = 70;
constexpr int kBody = 700;

// A copy of the position with a readable label, so a failure can name the stray effect by pool and
// type.
struct Placed {
    std::string what;
    std::array<float, 3> at;
};

void Note(std::vector<Placed>& made, const char* kind, int type, const float* at) {
    made.push_back({std::string(kind) + " " + std::to_string(type), {at[0], at[1], at[2]}});
}

// What lives in the effect, particle, ribbon and sprite pools, where it stands.
std::vector<Placed> Spawns() {
    std::vector<Placed> made;
    for (const OBJECT& e : g_EffectPool)
        if (e.Live) Note(made, "effect", e.Type, e.Position);
    for (const Particle& p : g_ParticlePool)
        if (p.Live) Note(made, "particle", p.Type, p.Position);
    for (const RibbonTrail& r : g_RibbonPool)
        if (r.Live) Note(made, "ribbon", r.Type, r.Position);
    for (const OBJECT& s : g_SpritePool)
        if (s.Live) Note(made, "sprite", s.Type, s.Position);
    return made;
}

// Two boxes on a skeleton of kBones root bones, each standing 30 units above the model's origin.
std::vector<uint8_t> BonedModelFile() {
    ModelSource m = fixtures::MakeTestModel();
    m.Actions.assign(1, ModelSource::Action{});
    m.Actions[0].KeyCount = 1;
    m.Bones.clear();
    for (int b = 0; b < kBones; ++b) {
        ModelSource::Bone bone;
        bone.Name = "Bone" + std::to_string(b);
        bone.Positions.push_back({{{0.0f, 0.0f, 30.0f}}});
        bone.Rotations.push_back({{{0.0f, 0.0f, 0.0f}}});
        m.Bones.push_back(bone);
    }
    return WriteModelFile(m, 10);
}

class BonePlacedEffects : public ::testing::Test {
protected:
    // The null GL functions are loaded first so that the render calls can run without a graphics
    // context. World time is fixed to keep effects that depend on it repeatable.
    void SetUp() override {
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedTime = g_fWorldTime;
        platform::LoadNullGlApi();
        g_fWorldTime = 1000.0f;
        const std::vector<uint8_t> file = BonedModelFile();
        // These are the types that the tests draw; each gets the same boned file in place of
        // whatever its slot held.
        for (int model : {56, 39, 62, 324, 386, kBody, 2683}) {
            g_ModelTable[model].Release();
            ASSERT_TRUE(g_ModelTable[model].LoadFromMemory("boned.bmd", file.data(), file.size()));
        }
        ClearEffectPools();
    }
    void TearDown() override {
        // The characters sit in a global table, so those made by a test must go before another
        // test uses their slots.
        for (int index : {kMonster, kTarget, kWearer}) DeleteCharacter(&g_Characters[index], nullptr);
        for (int model : {56, 39, 62, 324, 386, kBody, 2683}) g_ModelTable[model].Release();
        ClearEffectPools();
        g_MapManager.WorldActive = m_SavedWorld;
        g_fWorldTime = m_SavedTime;
    }

    // A character of the test body standing at the point, posed as the character renderer poses it.
    static CHARACTER& PosedCharacter(int index, const float at[3]) {
        CHARACTER& c = g_Characters[index];
        SetupCharacter(&c, kBody, 50, 60, 0.0f);
        c.Object.Scale = 1.0f;
        c.Object.Alpha = 1.0f;
        for (int k = 0; k < 3; ++k) c.Object.Position[k] = at[k];
        PrepareObjectModel(&c.Object, true, 0, 0);
        return c;
    }

    // Separate slots let the monster and its target exist at the same time.
    static constexpr int kMonster = 3, kTarget = 4, kWearer = 5;
    int m_SavedWorld = 0;
    float m_SavedTime = 0.0f;
};

TEST_F(BonePlacedEffects, EverySpawnAtABoneStandsAtItsObject) {
    // An effect left in model space would stand near (0, 0, 30), about 7800 units from here,
    // against a limit of 250.
    const float far[3] = {5000.0f, 6000.0f, 100.0f};
    OBJECT placed = MakeWorldObject(56, far[0], far[1]);
    placed.Position[2] = far[2];
    // Returns a closure that sets the world and type when the row is drawn, not when the table is
    // built; the rows share one object, so setting them earlier would leave the last row's values
    // for all.
    auto worldObject = [&](int world, int type, bool behaviour) {
        return [&placed, world, type, behaviour] {
            g_MapManager.WorldActive = world;
            placed.Type = type;
            RenderWorldObject(&placed, false, 0, 0);
            if (behaviour) RenderWorldObjectByType(&placed);
        };
    };
    const struct Row {
        const char* name;
        std::function<void()> draw;
    } rows[] = {
        {"world-0 brazier", worldObject(0, 56, true)},
        {"world-3 sparkling pillar", worldObject(3, 39, true)},
        {"Durizi Ridazi lamp", worldObject(45, 62, false)},
        {"spark effect model", worldObject(0, 324, false)},
        {"mount in its charge",
         [&] {
             g_MapManager.WorldActive = 0;
             placed.Type = 386;
             placed.CurrentAction = 1;
             RenderWorldObject(&placed, false, 0, 0);
             placed.CurrentAction = 0;
         }},
        {"monster bolt",
         [&] {
             // The target stands 150 units to the side, so effects at either end of the attack
             // stay within the 250 limit.
             const float beside[3] = {far[0] + 150.0f, far[1], far[2]};
             PosedCharacter(kTarget, beside);
             CHARACTER& c = PosedCharacter(kMonster, far);
             c.MonsterType = 73;
             c.Skill = 17;
             c.Object.CurrentAction = 4;
             c.AttackTime = 13;
             // The target is found through its index in the character table, so it has to be set
             // up before the update runs.
             c.TargetIndex = kTarget;
             UpdateMonsterBehaviour(&c);
         }},
        {"worn item glow",
         [&] {
             CHARACTER& c = PosedCharacter(kWearer, far);
             CharacterPart part{};
             // The worn model is handed over as the separate argument 2683; the part itself
             // supplies the bone it hangs on.
             part.Type = -1;
             part.LinkBone = 1;
             RenderCharacterPart(0, 0, 0, &c, &part, 2683, 0, 0, false, false, 0, true);
         }},
    };
    for (const Row& row : rows) {
        ClearEffectPools();
        row.draw();
        // Without this check a row that spawned nothing would pass, as the loop below would have
        // nothing to measure.
        EXPECT_FALSE(Spawns().empty()) << row.name;
        for (const Placed& s : Spawns()) {
            const float d = std::hypot(s.at[0] - far[0], s.at[1] - far[1], s.at[2] - far[2]);
            EXPECT_LT(d, 250.0f) << row.name << ": " << s.what << " at (" << s.at[0] << ", " << s.at[1] << ", "
                                 << s.at[2] << ")";
        }
    }
}

TEST_F(BonePlacedEffects, TheBuffGlowsRideBones37And28OfTheirCharacterAsItWalks) {
    const float far[3] = {5000.0f, 6000.0f, 100.0f};
    InstallClientHooks();  // the effect bodies start-up gives
    CHARACTER& c = PosedCharacter(kWearer, far);
    CreateBuffEffect(81, &c.Object);
    // Picks the glows by type and by the object they follow. The list is built afresh on each
    // call, because pointers kept from before an update could refer to slots that have since died
    // or been reused.
    auto glows = [&c] {
        std::vector<const Particle*> found;
        for (const Particle& p : g_ParticlePool)
            if (p.Live && p.Type == 32377 && p.Target == &c.Object) found.push_back(&p);
        return found;
    };
    std::vector<int> subTypes;
    for (const Particle* p : glows()) subTypes.push_back(p->SubType);
    std::sort(subTypes.begin(), subTypes.end());
    // Four glows, one of each sub-type, must exist before the walk starts.
    ASSERT_EQ(subTypes, (std::vector<int>{0, 1, 2, 3}));
    // Every bone of the test body stands 30 above the model's origin.
    for (int step = 1; step <= 5; ++step) {
        // The character moves 40 units a tick, from x 5040 on the first to 5200 on the fifth.
        c.Object.Position[0] = far[0] + 40.0f * step;
        UpdateEffects();
        UpdateParticles();
        // The count must hold at four, so a glow may neither run out nor be made a second time
        // during the walk.
        ASSERT_EQ(glows().size(), 4u) << "tick " << step;
        for (const Particle* p : glows()) {
            // The glow has to match this tick's position; one that lagged a tick behind would be
            // 40 units off. Its height stays at 100 + 30 = 130.
            EXPECT_FLOAT_EQ(p->Position[0], c.Object.Position[0]) << "sub-type " << p->SubType << ", tick " << step;
            EXPECT_FLOAT_EQ(p->Position[1], far[1]) << "sub-type " << p->SubType;
            EXPECT_FLOAT_EQ(p->Position[2], far[2] + 30.0f) << "sub-type " << p->SubType;
        }
    }
}

}  // namespace
