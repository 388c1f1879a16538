// Monster and NPC effects: the one-off burst of model 737, the second body of type 77, the carried
// models of types 42 and 132 to 134, and the glows of the models with effects of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/bone_registry.h"
#include "characters/effects/monster_attack_effects.h"
#include "characters/effects/monster_render_effects.h"
#include "characters/passes/part_render.h"
#include "core/random.h"
#include "characters/render_effects_fixture.h"

namespace fxtest {
namespace {

class MonsterEffects : public RenderEffectsTest {
protected:
    void SetUp() override {
        RenderEffectsTest::SetUp();
    }
    void TearDown() override {
        UnregisterAllBones();
        RenderEffectsTest::TearDown();
    }
    void Frame(CHARACTER& c) {
        Spawns().clear();
        Draws().clear();
        ResetRenderStateCache();
        RenderModelEffectsBeforeParts(&c, &c.Object);
    }
};

TEST_F(MonsterEffects, Model737BurstsOncePerSkinValue) {
    LoadSounds({748, 749, 750});
    Load(737);
    const struct {
        int skin;
        int type;
        int count;  // of the skin's own effects
        int type2;
    } cases[] = {{0, 212, 10, -1}, {1, 213, 5, 214}, {2, 205, 10, -1}, {3, -1, 0, -1}};
    for (const auto& k : cases) {
        CHARACTER& c = Body(5, 737);
        RegisterBone(&c, "Rabbit_1", 12);
        OBJECT& o = c.Object;
        o.CurrentAction = 6;
        o.Skin = k.skin;
        o.AnimationFrame = 9.0f;  // not yet
        Frame(c);
        EXPECT_TRUE(Spawns().empty()) << k.skin;
        o.AnimationFrame = 9.5f;
        Frame(c);
        EXPECT_EQ(o.Skin, -1);
        EXPECT_EQ(Count("effect", 215), 1) << k.skin;
        EXPECT_EQ(Count("particle", 32356, 10), 1);
        EXPECT_EQ(Count("particle", 32049, 21), 200);
        EXPECT_EQ(Count("particle", 32049, 22), 150);
        if (k.type >= 0) { EXPECT_EQ(Count("effect", k.type), k.count) << k.skin; }
        if (k.type2 >= 0) { EXPECT_EQ(Count("effect", k.type2), k.count) << k.skin; }
        EXPECT_EQ(Count("effect", 212) + Count("effect", 213) + Count("effect", 214) + Count("effect", 205),
                  k.type2 >= 0 ? 2 * k.count : k.count)
            << k.skin;
        ASSERT_EQ(Count("sprite", 32002), 1);
        const std::array<float, 3> at = BoneAt(o, 12);
        EXPECT_EQ(Spawns().back().at, at);
        EXPECT_FLOAT_EQ(Spawns().back().scale, 8.0f);
        for (const Spawn& s : Spawns())
            if (s.type == 215) { EXPECT_FLOAT_EQ(s.at[2], at[2] + 28.0f); }
        // Later frames of the action burst no more.
        o.AnimationFrame = 10.5f;
        Frame(c);
        EXPECT_TRUE(Spawns().empty()) << k.skin;
    }
    // A burst past frame 10 comes without the red flash.
    CHARACTER& c = Body(5, 737);
    RegisterBone(&c, "Rabbit_1", 12);
    c.Object.CurrentAction = 6;
    c.Object.Skin = 0;
    c.Object.AnimationFrame = 10.5f;
    Frame(c);
    EXPECT_EQ(Count("effect", 212), 10);
    EXPECT_EQ(Count("sprite", 32002), 0);
    // The sound windows of its actions.
    const struct {
        int action;
        float frame;
        std::vector<int> played;
    } sounds[] = {{5, 2.5f, {749}}, {5, 3.5f, {}}, {6, 1.5f, {750}}, {6, 2.5f, {}}};
    for (const auto& k : sounds) {
        c.Object.CurrentAction = static_cast<uint16_t>(k.action);
        c.Object.AnimationFrame = k.frame;
        Frame(c);
        EXPECT_EQ(Played(), k.played) << k.action << " " << k.frame;
    }
    // Waiting in action 2 sounds every 20th frame.
    c.Object.CurrentAction = 2;
    c.Object.UserInt1 = 0;
    int sounded = 0;
    for (int i = 0; i < 60; ++i) {
        Frame(c);
        sounded += Played() == std::vector<int>{748};
    }
    EXPECT_EQ(sounded, 3);
}

TEST_F(MonsterEffects, Type77DrawsItsOwnBodyAndTheNextModelAndKeepsThreeBones) {
    Load(700, 30);
    Load(701, 30);
    CHARACTER& c = Body(5, 700);
    c.MonsterType = 77;
    RenderMonsterTypeEffects(&c, &c.Object, false);
    bool first = false, second = false;
    for (const Draw& d : Draws()) first |= d.model == 700, second |= d.model == 701;
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(c.Object.Type, 700);
    EXPECT_EQ(c.Object.BlendMesh, -1);
    // Bones 23 and 14 of the second body, then bone 24 of the first (bone b sits at 10 b).
    EXPECT_FLOAT_EQ(g_TwinBodyBones[0][0][3], 230.0f);
    EXPECT_FLOAT_EQ(g_TwinBodyBones[1][0][3], 140.0f);
    EXPECT_FLOAT_EQ(g_TwinBodyBones[2][0][3], 240.0f);
    // Any other type draws no second body.
    Draws().clear();
    c.MonsterType = 76;
    RenderMonsterTypeEffects(&c, &c.Object, false);
    for (const Draw& d : Draws()) EXPECT_NE(d.model, 701);
}

TEST_F(MonsterEffects, Type77sSecondBodyMayHaveMoreBonesThanItsOwn) {
    Load(700, 30);
    Load(701, 120);  // posed on the matrices the character was given for its own 30 bones
    CHARACTER& c = Body(5, 700);
    c.MonsterType = 77;
    RenderMonsterTypeEffects(&c, &c.Object, false);
    EXPECT_FLOAT_EQ(c.Object.BoneTransform[119][0][3], 1190.0f);
    EXPECT_FLOAT_EQ(g_TwinBodyBones[0][0][3], 230.0f);
}

TEST_F(MonsterEffects, Type77sAttackRowsStartAtTheBonesItsDrawKept) {
    Load(700, 30);
    Load(701, 30);
    CHARACTER& target = Body(6, 700);
    target.Object.Position[0] = 1500;
    CHARACTER& c = Body(5, 700);
    c.MonsterType = 77;
    c.TargetIndex = 6;
    RenderMonsterTypeEffects(&c, &c.Object, false);
    struct Row {
        int skill, tick;
        const char* kind;
        int type, count, bone;
    } rows[] = {{17, 14, "effect", 313, 1, 24}, {17, 14, "ribbon", 32134, 1, 24}, {3, 8, "ribbon", 32134, 4, 23}};
    for (const Row& r : rows) {
        c.Skill = static_cast<uint16_t>(r.skill);
        c.AttackTime = static_cast<uint8_t>(r.tick);
        Spawns().clear();
        UpdateMonsterBehaviour(&c);
        EXPECT_EQ(Count(r.kind, r.type), r.count) << r.skill << " " << r.kind;
        for (const Spawn& s : Spawns())
            if (s.kind == r.kind && s.type == r.type) {
                EXPECT_EQ(s.at, BoneAt(c.Object, r.bone)) << r.skill << " " << r.kind;
            }
    }
}

TEST_F(MonsterEffects, CarriedModelsHangOnTheWingRecord) {
    Load(620);
    for (int m : {286, 287, 3707, 1156, 3203}) Load(m, 2);
    const struct {
        int type;
        std::vector<int> models;
        int bone;
    } cases[] = {{42, {286, 287}, 61}, {132, {3707}, 1}, {133, {1156}, 1}, {134, {3203}, 1}, {41, {}, -1}};
    for (const auto& k : cases) {
        CHARACTER& c = Body(5, 620);
        c.MonsterType = static_cast<int16_t>(k.type);
        Draws().clear();
        RenderMonsterTypeEffects(&c, &c.Object, false);
        std::vector<int> drawn;
        for (const Draw& d : Draws()) drawn.push_back(d.model);
        EXPECT_EQ(drawn, k.models) << k.type;
        if (k.bone < 0) continue;
        // The record keeps the last model, bone and animation written.
        EXPECT_EQ(c.Wing.Type, k.models.back());
        EXPECT_EQ(c.Wing.LinkBone, k.bone);
        EXPECT_FLOAT_EQ(c.Wing.PlaySpeed, 0.2f);
        EXPECT_FLOAT_EQ(c.Object.Scale, 1.0f);  // the smaller scale holds for the draw only
    }
    // Type 42's second model: held on bone 61 at (0, -40, 45), drawn at 0.9.
    CHARACTER& c = Body(5, 620);
    c.MonsterType = 42;
    c.LightColour[0] = 0.3f;
    Draws().clear();
    RenderMonsterTypeEffects(&c, &c.Object, false);
    ASSERT_EQ(Draws().size(), 2u);
    const Draw& d = Draws()[1];
    EXPECT_FLOAT_EQ(d.parent[0], 610.0f);
    EXPECT_NEAR(d.origin[1] - c.Object.Position[1], -36.0f, 1e-3);
    EXPECT_NEAR(d.origin[2] - c.Object.Position[2], 40.5f, 1e-3);
    EXPECT_FLOAT_EQ(c.LightColour[0], 0.3f);
}

TEST_F(MonsterEffects, ModelsGlowByTheirOwnRules) {
    for (int m : {610, 640, 662, 1024, 1050, 643, 644, 646, 647, 620}) Load(m);
    const struct {
        int model;
        int level;
        std::vector<std::pair<int, int>> sprites;  // texture, bone (offsets as the rows give)
        std::vector<std::array<float, 3>> offsets;
    } cases[] = {
        {610, 1, {{32116, 22}, {32116, 23}}, {{5, 0, 0}, {-5, 0, 0}}},
        {610, 0, {}, {}},
        {610, 2, {}, {}},
        {640, 0, {{32116, 22}, {32116, 23}}, {{5, 0, 0}, {-5, 0, 0}}},
        {662, 0, {{32116, 26}, {32116, 27}}, {{5, 0, 0}, {-5, 0, 0}}},
        {1024, 0, {{32002, 32}}, {{0, 0, 0}}},
        {1050, 0, {{32002, 6}}, {{0, 0, 0}}},
        {643, 0, {{32048, 9}, {32115, 9}}, {{0, 0, 5}, {0, 0, 5}}},
        {644, 0, {{32066, 30}, {32066, 39}, {32048, 30}, {32048, 39}, {32115, 30}, {32115, 39}},
         {{0, 0, -5}, {0, 0, -5}, {0, 0, -5}, {0, 0, -5}, {0, 0, -5}, {0, 0, -5}}},
        {647, 0, {{32066, 63}, {32115, 63}}, {{0, 0, 20}, {0, 0, 20}}},
    };
    for (const auto& k : cases) {
        CHARACTER& c = Body(5, k.model);
        c.Level = static_cast<uint16_t>(k.level);
        Spawns().clear();
        EXPECT_TRUE(RenderModelEffects(&c, &c.Object)) << k.model;
        ASSERT_EQ(Spawns().size(), k.sprites.size()) << k.model << " level " << k.level;
        for (size_t i = 0; i < k.sprites.size(); ++i) {
            const Spawn& s = Spawns()[i];
            EXPECT_EQ(s.type, k.sprites[i].first) << k.model << " " << i;
            const auto& off = k.offsets[i];
            EXPECT_EQ(s.at, BoneAt(c.Object, k.sprites[i].second, off[0], off[1], off[2])) << k.model << " " << i;
        }
        if (k.sprites.size() == 2 && k.sprites[0].first == 32116) {
            // The pair's glows belong to no one; the second point is kept for the trails.
            EXPECT_EQ(Spawns()[0].owner, nullptr);
            const std::array<float, 3> kept = {c.Object.BonePoints[0][0], c.Object.BonePoints[0][1],
                                               c.Object.BonePoints[0][2]};
            EXPECT_EQ(kept, Spawns()[1].at);
        }
    }
    // Model 646: the pair, then 32048 at four bones, then 32115 at the same four.
    CHARACTER& c = Body(5, 646);
    Spawns().clear();
    RenderModelEffects(&c, &c.Object);
    std::vector<int> textures;
    for (const Spawn& s : Spawns()) textures.push_back(s.type);
    EXPECT_EQ(textures, (std::vector<int>{32116, 32116, 32048, 32048, 32048, 32048, 32115, 32115, 32115, 32115}));
    // A model without effects of its own is left to the world modules.
    CHARACTER& plain = Body(6, 620);
    Spawns().clear();
    EXPECT_FALSE(RenderModelEffects(&plain, &plain.Object));
    EXPECT_TRUE(Spawns().empty());
}

TEST_F(MonsterEffects, MonsterTypesAddTheirExtraBodyPasses) {
    Load(620, 100);
    auto passes = [&](int type) {
        CHARACTER& c = Body(5, 620);
        c.MonsterType = static_cast<int16_t>(type);
        glrec::Clear();
        ResetRenderStateCache();
        RenderMonsterTypeEffects(&c, &c.Object, false);
        return glrec::Count("Begin");
    };
    const int one = passes(38);
    ASSERT_GT(one, 0);
    const struct {
        int type;
        int passes;
    } cases[] = {{52, 1}, {59, 1}, {67, 1}, {43, 2}, {78, 2}, {83, 2}, {493, 2}, {502, 2}, {53, 1}, {54, 1},
                 {135, 1}, {75, 1}, {40, 0}, {84, 0}, {503, 0}, {136, 0}};
    for (const auto& k : cases) EXPECT_EQ(passes(k.type), k.passes * one) << k.type;
    // Type 501 sparks at five bones and flames at five others before its two passes.
    passes(501);
    EXPECT_EQ(Count("sprite", 32400), 5);
    EXPECT_EQ(Count("effect", 516, 1), 5);
    for (const Spawn& s : Spawns())
        if (s.type == 516) { EXPECT_FLOAT_EQ(s.scale, 1.6f); }
}

TEST_F(MonsterEffects, NpcModelsGlowAtTheirBones) {
    for (int m : {1025, 1085, 1097, 1098}) Load(m);
    SetRandomScript(std::vector<int>(20, 1));  // no chance comes up
    const struct {
        int model;
        std::vector<std::pair<int, int>> sprites;
        std::vector<std::array<float, 3>> offsets;
    } cases[] = {
        {1025, {{32066, 20}, {32066, 20}}, {{3.5f, -12, 10}, {3.5f, -12, 10}}},
        {1085, {{32002, 2}, {32002, 4}, {32301, 2}, {32301, 4}}, {{4, 3, -4}, {5, 3, 2}, {4, 3, -4}, {5, 3, 2}}},
        {1097, {{32131, 39}}, {{0, 0, 0}}},
        {1098, {{32229, 69}, {32229, 70}}, {{0, 0, 0}, {0, 0, 0}}},
    };
    for (const auto& k : cases) {
        CHARACTER& c = Body(5, k.model);
        Spawns().clear();
        EXPECT_TRUE(RenderModelEffects(&c, &c.Object));
        ASSERT_EQ(Spawns().size(), k.sprites.size()) << k.model;
        for (size_t i = 0; i < k.sprites.size(); ++i) {
            EXPECT_EQ(Spawns()[i].type, k.sprites[i].first) << k.model << " " << i;
            const auto& off = k.offsets[i];
            EXPECT_EQ(Spawns()[i].at, BoneAt(c.Object, k.sprites[i].second, off[0], off[1], off[2])) << k.model;
        }
    }
    // The chances: a lightning ribbon at 1025 and a particle at 1085.
    SetRandomScript({0, 0});
    CHARACTER& a = Body(5, 1025);
    Spawns().clear();
    RenderModelEffects(&a, &a.Object);
    EXPECT_EQ(Count("ribbon", 32223, 6), 1);
    SetRandomScript({0});
    CHARACTER& b = Body(5, 1085);
    Spawns().clear();
    RenderModelEffects(&b, &b.Object);
    EXPECT_EQ(Count("particle", 32077, 10), 1);
}

TEST_F(MonsterEffects, Model638GlowsWhiteAdditiveAtLevel0AndGreenOtherwise) {
    Load(638, 40);
    g_ModelTable[638].Bones[3].Dummy = 1;
    const struct {
        int level;
        int texture;
        int mode;
    } cases[] = {{0, 32114, 1}, {1, 32141, 0}, {5, 32141, 0}};
    for (const auto& k : cases) {
        CHARACTER& c = Body(5, 638);
        c.Level = static_cast<uint16_t>(k.level);
        Spawns().clear();
        RenderModelEffects(&c, &c.Object);
        // 40 bones less the dummy, 15..20 and 27..32.
        ASSERT_EQ(Count("sprite", k.texture), 40 - 1 - 6 - 6) << k.level;
        for (const Spawn& s : Spawns()) {
            EXPECT_EQ(s.mode, k.mode);
            const int bone = static_cast<int>((s.at[0] - c.Object.Position[0]) / 10.0f);
            EXPECT_TRUE(bone != 3 && (bone < 15 || bone > 20) && (bone < 27 || bone > 32)) << bone;
        }
    }
}

}  // namespace
}  // namespace fxtest
