// What the character renderer spawns and outlines by itself: the sparks of a fading light monster,
// and the look a monster type asks of the world-object passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/character_render.h"
#include "core/random.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "render_effects_fixture.h"

namespace fxtest {
namespace {

constexpr int kBeast = 620;
constexpr int kValueHook = 5;  // the world hook that is handed the extra value itself

class CharacterRenderEffects : public RenderEffectsTest {
protected:
    void SetUp() override {
        RenderEffectsTest::SetUp();
        Load(kBeast, 10);
    }
    void TearDown() override {
        SetRandomScript({});
        RenderEffectsTest::TearDown();
    }
    void Render(CHARACTER& c) {
        Spawns().clear();
        m_FirstCall = fakes::Calls().size();
        ResetRenderStateCache();
        RenderCharacter(&c, &c.Object, false);
    }
    // The values the value-taking world hook was handed by the last Render, in order.
    std::vector<int> HookValues() const {
        const std::string prefix = "DrawWorldObjectMesh " + std::to_string(kValueHook) + " ";
        std::vector<int> values;
        const auto& calls = fakes::Calls();
        for (size_t i = m_FirstCall; i < calls.size(); ++i)
            if (calls[i].compare(0, prefix.size(), prefix) == 0) values.push_back(std::stoi(calls[i].substr(prefix.size())));
        return values;
    }
    size_t m_FirstCall = 0;
};

TEST_F(CharacterRenderEffects, AFadingLightMonsterShedsOneSparkAFrameFromARandomBone) {
    const struct {
        int monsterType, world, action;
        bool spark;
    } cases[] = {
        {529, 0, 231, true}, {539, 0, 231, true}, {533, 0, 0, false}, {533, 65, 231, false}, {528, 0, 231, false},
    };
    for (const auto& k : cases) {
        g_MapManager.WorldActive = k.world;
        CHARACTER& m = Body(4, kBeast);
        m.MonsterType = static_cast<uint16_t>(k.monsterType);
        m.Object.CurrentAction = static_cast<uint16_t>(k.action);
        m.Object.Alpha = 0.5f;
        SetRandomScript({7 + 10 * 3});  // bone 7 of the ten
        Render(m);
        SetRandomScript({});
        const std::string at = std::to_string(k.monsterType) + " world " + std::to_string(k.world) + " action " +
                               std::to_string(k.action);
        ASSERT_EQ(Count("particle", 32300), k.spark ? 1 : 0) << at;
        if (!k.spark) continue;
        const Spawn* spark = nullptr;
        for (const Spawn& s : Spawns())
            if (s.kind == "particle" && s.type == 32300) spark = &s;
        EXPECT_EQ(spark->subType, 2);
        EXPECT_FLOAT_EQ(spark->scale, 0.5f);
        EXPECT_EQ(spark->at, BoneAt(m.Object, 7)) << at;
        // The light it is drawn in fades with the body.
        const float fade = 0.5f - 0.07f;
        EXPECT_NEAR(spark->rgb[0], 1.0f * fade, 1e-5) << at;
        EXPECT_NEAR(spark->rgb[1], 0.3f * fade, 1e-5) << at;
        EXPECT_NEAR(spark->rgb[2], 0.1f * fade, 1e-5) << at;
    }
}

TEST_F(CharacterRenderEffects, MonsterTypesWithALookOfTheirOwnHandTheirTypeToTheWorldObjectPasses) {
    const struct {
        int monsterType, value;
    } cases[] = {
        {67, 67},   {74, 74},   {75, 75},   {135, 135}, {137, 137}, {300, 300}, {301, 301}, {303, 303},
        {314, 314}, {319, 319}, {66, 0},    {68, 0},    {134, 0},   {138, 0},   {299, 0},   {304, 0},
        {313, 0},   {320, 0},
    };
    for (const auto& k : cases) {
        CHARACTER& m = Body(4, kBeast);
        m.MonsterType = static_cast<uint16_t>(k.monsterType);
        Render(m);
        ASSERT_FALSE(HookValues().empty()) << k.monsterType;
        EXPECT_EQ(HookValues().front(), k.value) << k.monsterType;
    }
}

}  // namespace
}  // namespace fxtest
