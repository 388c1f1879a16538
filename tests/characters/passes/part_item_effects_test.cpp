// The per-item part effects through recorded spawns: what each recipe emits, where and whose, the
// states kept between draws, and the part objects' bound on model numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/world_behaviours/world_calls.h"
#include "characters/part_fixture.h"
#include "characters/passes/part_item_effects.h"
#include "characters/passes/worn_part_render.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "support/gl_recorder.h"

namespace {

// One recorded spawn flattened to plain values. TakeEmit fills it from the fake's record and
// Emits() serves the list, so a test can compare what a draw asked for by value, while owner stays
// a bare pointer that is only compared for identity.
struct Emit {
    std::string kind;  // sprite, particle, effect, ribbon
    int type;
    int subType;
    float at[3];
    float scale;
    float rgb[3];
    float rotation;
    float angle[3];
    const OBJECT* owner;  // sprite and particle owner, effect owner, ribbon target
};

// The braces zero the three vectors and the loop then fills them from the record. It returns true
// for whatever spawn it is given, so choosing by kind or type is left to Of().
bool TakeEmit(const fakes::EffectSpawn& s, Emit& e) {
    e = {fakes::EffectSpawnKindName(s.kind), s.type, s.subType, {}, s.scale, {}, s.rotation, {}, s.owner};
    for (int i = 0; i < 3; ++i) e.at[i] = s.position[i], e.rgb[i] = s.light[i], e.angle[i] = s.angle[i];
    return true;
}

// Returns a reference to the live list, so clear() on it is what separates one draw's spawns from
// the next.
std::vector<Emit>& Emits() { return fakes::EffectSpawnView<Emit, TakeEmit>(); }

// Builds a random script of n equal draws followed by a tail. Repeat(0, 36, {1}) is 37 draws, the
// last of them 1, which is how a row can change just the final chance of a long recipe.
std::vector<int> Repeat(int value, int n, std::vector<int> tail = {}) {
    std::vector<int> v(static_cast<size_t>(n), value);
    v.insert(v.end(), tail.begin(), tail.end());
    return v;
}

// Holds one wearer c and one part object. A recipe gets both, and the tests tell by pointer which
// of them a spawn was given to.
class PartItemEffects : public ::testing::Test {
protected:
    // World and clock are globals shared with other tests, so they are saved before being set to
    // zero. Time 0 also makes the pulsing recipes predictable, since their sines start from 0.
    void SetUp() override {
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 0;
        m_SavedTime = g_fWorldTime;
        g_fWorldTime = 0.0f;
        Emits().clear();
        // Bone k stands at (10 k, 0, 0), unturned.
        for (int k = 0; k < MAX_BONES; ++k) {
            // The matrix is cleared and then given a unit diagonal, with the x translation in
            // column 3. With each bone at its own x, a spawn's x divided by 10 names its bone: 80
            // is bone 8.
            std::memset(g_SharedBoneMatrices[k], 0, sizeof(g_SharedBoneMatrices[k]));
            for (int r = 0; r < 3; ++r) g_SharedBoneMatrices[k][r][r] = 1.0f;
            g_SharedBoneMatrices[k][0][3] = 10.0f * k;
        }
        c.Reset();
        // These odd values are markers: a 30 degree angle or a light of 0.25 turning up in a spawn
        // shows that it was taken from the wearer.
        c.Object.Angle[2] = 30.0f;
        c.Object.Light[0] = c.Object.Light[1] = c.Object.Light[2] = 0.25f;
        part.Reset();
        // The drip is kept outside both the wearer and the part object, so resetting those two
        // does not reset it. Without this line the drip test would start wherever an earlier draw
        // had left off.
        PartDripState() = {0.0f, 0};
    }
    // Runs even when an ASSERT has ended the test body early, so a script left half used is
    // cleared here and cannot feed its draws to the next test.
    void TearDown() override {
        SetRandomScript({});
        for (int m : m_Loaded) g_ModelTable[m].Release();
        g_MapManager.WorldActive = m_SavedWorld;
        g_fWorldTime = m_SavedTime;
    }
    // Puts a box model with the given number of bones in the table. An ASSERT that fails here
    // returns only from Load, not from the test that called it.
    void Load(int model, int bones) {
        const std::vector<uint8_t> file = parttest::BoxModelFile(1, bones);
        // The same number is loaded again by several table rows, so what the slot held goes first.
        g_ModelTable[model].Release();
        ASSERT_TRUE(g_ModelTable[model].LoadFromMemory("part.bmd", file.data(), file.size()));
        // Scale 1 and origin 0 make a bone's point equal to its matrix translation. A test that
        // wants other values has to set them after Load, which writes them on each call.
        g_ModelTable[model].Scale = 1.0f;
        g_ModelTable[model].TextureIds[0] = parttest::kTexture;
        for (float& o : g_ModelTable[model].Origin) o = 0.0f;
        m_Loaded.push_back(model);
    }
    // Clears the list first, so the assertions that follow see the spawns of one draw. The fixed
    // flicker of 0.4 stands in for the random one that the part renderer passes.
    void Run(int model, float flicker = 0.4f) {
        Emits().clear();
        RenderPartItemEffects(&c, &part, model, flicker);
    }
    // Picks spawns by kind and, unless type is negative, by type, in the order they were made. The
    // pointers lead into the list behind Emits(), so they are good only until the next Run or
    // clear.
    static std::vector<const Emit*> Of(const std::string& kind, int type = -1) {
        std::vector<const Emit*> out;
        for (const Emit& e : Emits())
            if (e.kind == kind && (type < 0 || e.type == type)) out.push_back(&e);
        return out;
    }

    CHARACTER c;
    OBJECT part;
    std::vector<int> m_Loaded;
    int m_SavedWorld = 0;
    float m_SavedTime = 0.0f;
};

TEST_F(PartItemEffects, WhatEachRecipeEmits) {
    // Several models appear twice with one input changed, to pin both sides of a condition: 2179
    // makes its particle at time 28 but not at 29, and 3209 gains eight flares in action 38.
    const struct Case {
        int model;
        int bones;
        // The values the recipe's random draws receive, in order. For 3206 a first draw of 1 gives
        // two particles and 0 gives none; for 3733 it is the 37th draw that decides, with 0 making
        // the particle.
        std::vector<int> script;
        // Compared as a whole map, so a texture the row does not list fails as surely as a wrong
        // count, and an empty map means no sprites at all.
        std::map<int, int> sprites;  // texture -> count
        int particles, effects, ribbons;
        // True when the sprites must belong to the part object, false when they must belong to the
        // wearer's object.
        bool partOwned;
        float time = 0.0f;
        int action = 0;
        // Matters to 3208, where frame 4.7 with a draw of 2 brings eight effects that are absent
        // at frame 0.
        float frame = 0.0f;
        bool safeZone = false;
    } cases[] = {
        {1156, 9, Repeat(1, 7), {{kTexFlare01, 7}}, 0, 0, 0, false},
        {1156, 9, {0, 90, 1, 1, 1, 1, 1, 1}, {{kTexFlare01, 7}, {kTexShiny02, 1}}, 0, 0, 0, false},
        {1157, 3, {}, {{kTexFlare01, 4}}, 0, 0, 0, false},
        {1163, 14, {}, {{kTexFlare01, 6}, {kTexLightmarks, 7}}, 0, 0, 0, false},
        {1164, 8, Repeat(0, 7), {{kTexLightmarks, 7}}, 7, 0, 0, false},
        {1165, 12, {}, {{kTexFlareBlue, 4}, {kTexShiny05, 4}, {kTexLightmarks, 6}}, 0, 0, 1, false},
        {2177, 25, {0, 0, 10, 10, 10}, {{kTexShiny05, 6}, {kTexFlare01, 14}, {kTexPinLights, 3}}, 0, 1, 0, false},
        {2177, 25, {1, 1}, {{kTexShiny05, 6}, {kTexFlare01, 14}, {kTexPinLights, 3}}, 1, 0, 0, false},
        {2179, 7, {}, {{kTexShiny02, 4}, {kTexLightmarks, 1}, {kTexFlare, 1}}, 1, 0, 0, false, 28.0f},
        {2179, 7, {}, {{kTexShiny02, 4}, {kTexLightmarks, 1}, {kTexFlare, 1}}, 0, 0, 0, false, 29.0f},
        {2683, 9, {}, {{kTexFlare01, 8}}, 0, 0, 0, false},
        {2684, 6, {}, {{kTexShiny05, 4}, {kTexFlare01, 1}}, 0, 0, 0, true},
        {3189, 7, {}, {{kTexShiny02, 2}}, 0, 0, 0, false},
        {3202, 19, {}, {{kTexShiny02, 10}}, 0, 0, 0, false},
        {3203, 19, {}, {}, 0, 0, 0, false},
        {3205, 10, {}, {{kTexFlare01, 2}}, 0, 0, 0, false, 0.0f, 0, 0.0f, true},
        {3205, 10, {}, {{kTexFlare01, 3}, {kTexShiny02, 2}}, 0, 0, 0, false},
        {3206, 16, {1}, {{kTexFlare01, 5}}, 2, 0, 0, false},
        {3206, 16, {0}, {{kTexFlare01, 5}}, 0, 0, 0, false},
        {3208, 44, {}, {{kTexFlare01, 43}}, 0, 0, 0, true},
        {3208, 44, {2}, {{kTexFlare01, 43}}, 0, 8, 0, true, 0.0f, 0, 4.7f},
        {3209, 30, {}, {{kTexFlare01, 4}, {kTexShockWave, 4}}, 0, 0, 0, true},
        {3209, 30, {}, {{kTexFlare01, 4}, {kTexShockWave, 4}, {kTexFlare, 8}}, 0, 0, 0, true, 0.0f, 38},
        {3707, 1, Repeat(1, 10), {{kTexFlare01, 10}}, 0, 0, 0, false},
        {3727, 10, {}, {{kTexFlare01, 8}, {kTexShiny05, 2}}, 0, 0, 1, false},
        {3728, 6, {}, {{kTexFlare01, 6}, {kTexShiny05, 1}, {kTexShiny02, 2}, {kTexShiny03, 1}}, 1, 0, 1, false},
        {3730, 9, {}, {{kTexFlare01, 8}, {kTexMagicGround1, 8}, {kTexShiny02, 8}}, 0, 1, 0, true},
        {3733, 53, Repeat(0, 37), {{kTexLightmarksSmall, 26}, {kTexFlare01, 9}}, 1, 0, 0, false},
        {3733, 53, Repeat(0, 36, {1}), {{kTexLightmarksSmall, 26}, {kTexFlare01, 9}}, 0, 0, 0, false},
        {4227, 2, {1}, {{kTexFlare01, 1}}, 1, 0, 0, false},
        {4230, 14, {}, {{kTexFlare01, 10}}, 0, 0, 0, true},
        {587, 21, {}, {{kTexLightmarksSmall, 16}}, 0, 0, 0, false},
    };
    // SetUp runs once for the whole table, so time, action, frame and safe zone are written for
    // each row. A row that left one out would inherit it from the row before.
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "model " << k.model << " time " << k.time << " action " << k.action);
        Load(k.model, k.bones);
        g_fWorldTime = k.time;
        c.Object.CurrentAction = static_cast<uint16_t>(k.action);
        c.Object.AnimationFrame = k.frame;
        c.SafeZone = k.safeZone ? 1 : 0;
        // Set after the loading and just before the draw, so that the first value meets the first
        // random number the recipe asks for.
        SetRandomScript(k.script);
        Run(k.model);
        std::map<int, int> sprites;
        for (const Emit* e : Of("sprite")) {
            ++sprites[e->type];
            // Only sprites have their owner checked here; particles, effects and ribbons are
            // counted.
            EXPECT_EQ(e->owner, k.partOwned ? &part : &c.Object) << e->type;
        }
        EXPECT_EQ(sprites, k.sprites);
        EXPECT_EQ(Of("particle").size(), size_t(k.particles));
        EXPECT_EQ(Of("effect").size(), size_t(k.effects));
        EXPECT_EQ(Of("ribbon").size(), size_t(k.ribbons));
        SetRandomScript({});
    }
}

// One sprite as a recipe should make it: texture, point, scale, colour, rotation.
struct Expected {
    int type;
    float at[3];
    float scale;
    float rgb[3];
    float rotation;
};

TEST_F(PartItemEffects, RecipesPlaceColourAndScaleTheirSprites) {
    // Bone k at (10 k, 0, 0), the flicker 0.4, t = 0.
    const float L = 0.4f;
    // Fades the colour of the second shock ring. cos 30 is about 0.866, so its red of 0.2 becomes
    // about 0.173 while the first ring, at angle 0, keeps the full 0.2.
    const float cos30 = std::cos(30.0f * 3.14159265f / 180.0f);
    // Sprites are compared index by index, so each list also fixes the order in which the recipe
    // makes them.
    const struct Case {
        int model, bones;
        // Draws show up as rotations: the 10, 20 and 30 of model 2172 turn its three Shiny02
        // sprites in that order, while its flares stay at 0.
        std::vector<int> script;
        // Colours written with L follow the flicker and the others do not. For 4224 the blue is 2
        // x 0.4 = 0.8 and the flare's scale 0.4 + 1.5 = 1.9; the last flare of 3204 stays white at
        // any flicker.
        std::vector<Expected> sprites;
    } cases[] = {
        {2172, 3, {10, 20, 30},
         {{kTexFlare01, {10, 0, 0}, 1.3f, {1, 0.6f, 0.3f}, 0},
          {kTexFlare01, {10, 0, 0}, 1.3f, {1, 0.6f, 0.3f}, 0},
          {kTexShiny02, {10, 0, 0}, 0.4f, {1, 0.6f, 0.3f}, 10},
          {kTexFlare01, {25, 0, 0}, 1.3f, {1, 0.6f, 0.3f}, 0},
          {kTexShiny02, {25, 0, 0}, 0.4f, {1, 0.6f, 0.3f}, 20},
          {kTexFlare01, {40, 0, 0}, 1.3f, {1, 0.6f, 0.3f}, 0},
          {kTexShiny02, {40, 0, 0}, 0.4f, {1, 0.6f, 0.3f}, 30}}},
        {4224, 2, {},
         {{kTexShiny02, {25, -15, 0}, 1.5f, {0.6f * L, 0.6f * L, 2 * L}, 0},
          {kTexFlare01, {25, -15, 0}, L + 1.5f, {0.6f * L, 0.6f * L, 2 * L}, 0}}},
        {1163, 14, {},
         {{kTexFlare01, {110, 0, 0}, 0.6f, {0.8f, 0.6f, 0.2f}, 0},
          {kTexFlare01, {110, 0, 0}, 0.6f, {0.8f, 0.6f, 0.2f}, 0},
          {kTexFlare01, {120, 0, 0}, 0.5f, {0.3f, 0.8f, 0.7f}, 0},
          {kTexFlare01, {130, 0, 0}, 0.5f, {0.3f, 0.8f, 0.7f}, 0},
          {kTexFlare01, {120, 0, 0}, 0.3f, {0.3f, 0.8f, 0.7f}, 0},
          {kTexFlare01, {130, 0, 0}, 0.3f, {0.3f, 0.8f, 0.7f}, 0},
          {kTexLightmarks, {10, 0, 0}, 0.8f, {0.9f, 0.1f, 0.1f}, 0},
          {kTexLightmarks, {20, 0, 0}, 0.7f, {0.9f, 0.1f, 0.1f}, 0},
          {kTexLightmarks, {30, 0, 0}, 0.7f, {0.9f, 0.1f, 0.1f}, 0},
          {kTexLightmarks, {40, 0, 0}, 0.7f, {0.9f, 0.1f, 0.1f}, 0},
          {kTexLightmarks, {50, 0, 0}, 0.6f, {0.9f, 0.1f, 0.1f}, 0},
          {kTexLightmarks, {60, 0, 0}, 0.5f, {0.9f, 0.1f, 0.1f}, 0},
          {kTexLightmarks, {70, 0, 0}, 0.5f, {0.9f, 0.1f, 0.1f}, 0}}},
        // The two shock rings at t = 0: angles 0 and 30 degrees.
        {3209, 12, {},
         {{kTexFlare01, {70, 0, 0}, 0.8f, {0.2f, 0.8f, 0.5f}, 0},
          {kTexFlare01, {70, 0, 0}, 0.8f, {0.2f, 0.8f, 0.5f}, 0},
          {kTexShockWave, {70, 0, 0}, 0.0f, {0.2f, 0.8f, 0.5f}, 0},
          {kTexShockWave, {70, 0, 0}, 0.15f, {0.2f * cos30, 0.8f * cos30, 0.5f * cos30}, 0},
          {kTexFlare01, {110, 0, 0}, 0.8f, {0.2f, 0.8f, 0.5f}, 0},
          {kTexFlare01, {110, 0, 0}, 0.8f, {0.2f, 0.8f, 0.5f}, 0},
          {kTexShockWave, {110, 0, 0}, 0.0f, {0.2f, 0.8f, 0.5f}, 0},
          {kTexShockWave, {110, 0, 0}, 0.15f, {0.2f * cos30, 0.8f * cos30, 0.5f * cos30}, 0}}},
        {3204, 6, {},
         {{kTexShiny02, {10, 0, 10}, 1.0f, {0.5f * L, 0.5f * L, 0.8f * L}, 0},
          {kTexFlare01, {10, 0, 10}, 2.0f, {0.5f * L, 0.5f * L, 0.8f * L}, 0},
          {kTexShiny02, {20, 0, 10}, 1.0f, {0.5f * L, 0.5f * L, 0.8f * L}, 0},
          {kTexFlare01, {20, 0, 10}, 2.0f, {0.5f * L, 0.5f * L, 0.8f * L}, 0},
          {kTexShiny02, {30, 0, 10}, 1.0f, {0.5f * L, 0.5f * L, 0.8f * L}, 0},
          {kTexFlare01, {30, 0, 10}, 2.0f, {0.5f * L, 0.5f * L, 0.8f * L}, 0},
          {kTexShiny02, {40, 0, 10}, 1.0f, {0.5f * L, 0.5f * L, 0.8f * L}, 0},
          {kTexFlare01, {40, 0, 10}, 2.0f, {0.5f * L, 0.5f * L, 0.8f * L}, 0},
          {kTexShiny02, {50, 0, 10}, 1.0f, {0.5f * L, 0.5f * L, 0.8f * L}, 0},
          {kTexFlare01, {50, 0, 10}, 2.0f, {1, 1, 1}, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "model " << k.model);
        Load(k.model, k.bones);
        SetRandomScript(k.script);
        Run(k.model, L);
        SetRandomScript({});
        const std::vector<const Emit*> made = Of("sprite");
        // Fatal on purpose: with a different count the loop below would index past one of the two
        // lists.
        ASSERT_EQ(made.size(), k.sprites.size());
        for (size_t i = 0; i < made.size(); ++i) {
            const Emit& e = *made[i];
            const Expected& x = k.sprites[i];
            SCOPED_TRACE(testing::Message() << "sprite " << i);
            EXPECT_EQ(e.type, x.type);
            for (int a = 0; a < 3; ++a) {
                // Points and colours come out of float products, so they are compared within a
                // small tolerance instead of exactly.
                EXPECT_NEAR(e.at[a], x.at[a], 1e-4);
                EXPECT_NEAR(e.rgb[a], x.rgb[a], 1e-5);
            }
            EXPECT_NEAR(e.scale, x.scale, 1e-5);
            EXPECT_NEAR(e.rotation, x.rotation, 1e-4);
        }
    }
    // The hand model: one scale drawn for all its lightmarks, each turned at random.
    Load(587, 21);
    // The first draw, 15, sets the common scale: 15 / 300 + 0.3 = 0.35. The sixteen after it are
    // the rotations 0, 20, 40 up to 300, one for each mark.
    std::vector<int> script = {15};
    for (int i = 0; i < 16; ++i) script.push_back(20 * i);
    SetRandomScript(script);
    Run(587);
    SetRandomScript({});
    const std::vector<const Emit*> marks = Of("sprite", kTexLightmarksSmall);
    ASSERT_EQ(marks.size(), 16u);
    // The bones in the order the recipe visits them. Bones 0 to 2 and 11 and 12 carry no mark, so
    // the list jumps from 10 to 13.
    const int bones[16] = {3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20};
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(marks[i]->at[0], 10.0f * bones[i]) << i;
        // A scale drawn anew for each mark would use up the rotations as well, and both this check
        // and the next would fail.
        EXPECT_FLOAT_EQ(marks[i]->scale, 15.0f / 300.0f + 0.3f) << i;
        EXPECT_FLOAT_EQ(marks[i]->rotation, 20.0f * i) << i;
        EXPECT_FLOAT_EQ(marks[i]->rgb[0], 0.18f) << i;
        EXPECT_FLOAT_EQ(marks[i]->rgb[1], 0.45f) << i;
        EXPECT_FLOAT_EQ(marks[i]->rgb[2], 0.22f) << i;
    }
}

TEST_F(PartItemEffects, ModelsWithoutARecipeEmitNothing) {
    // 3203 also stands in the recipe table above with nothing expected; here the lookup itself
    // must return null for it.
    for (int model : {1137, 1166, 1648, 1649, 2160, 3184, 3203, 3732, 4225, 4228, 4720, 7281}) {
        // Thirty bones, so that a short skeleton cannot be the reason why nothing is emitted.
        Load(model, 30);
        Run(model);
        EXPECT_EQ(FindPartItemEffects(model), nullptr) << model;
        EXPECT_TRUE(Emits().empty()) << model;
    }
}

TEST_F(PartItemEffects, PointsLieOnThePartsBonesAtTheirOffsets) {
    Load(1159, 1);
    // Scale and origin are changed away from 1 and 0 to show that both reach the effect's point,
    // and in which order.
    g_ModelTable[1159].Scale = 2.0f;
    g_ModelTable[1159].Origin[0] = 100.0f;
    Run(1159);
    // Bone 0 + (±5, -22, -10), scaled by 2 and moved by (100, 0, 0); colour (p, p - 0.5, p - 0.5) at t = 0.
    const std::vector<const Emit*> s = Of("sprite", kTexImpack03);
    ASSERT_EQ(s.size(), 2u);
    // The scale comes before the move: 5 x 2 + 100 = 110 and -5 x 2 + 100 = 90. Moving first would
    // give 210 and 190.
    const float xs[2] = {110.0f, 90.0f};
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(s[i]->at[0], xs[i]);
        EXPECT_FLOAT_EQ(s[i]->at[1], -44.0f);
        EXPECT_FLOAT_EQ(s[i]->at[2], -20.0f);
        // The pulse p is 0.7 at time 0, so red is 0.7 and green 0.7 - 0.5 = 0.2.
        EXPECT_FLOAT_EQ(s[i]->rgb[0], 0.7f);
        EXPECT_FLOAT_EQ(s[i]->rgb[1], 0.2f);
        EXPECT_FLOAT_EQ(s[i]->scale, 0.75f);
    }
    // A pulse that dips below zero reaches the sprite as it is: sin(t × 0.002) = -1.
    Load(2168, 2);
    // Half of 4712.389 is about 2356.19, and times 0.002 that is 4.712, or three quarters of a
    // full turn, where the sine is -1.
    g_fWorldTime = 4712.389f / 2.0f;
    Run(2168);
    ASSERT_EQ(Of("sprite", kTexFlare01).size(), 2u);
    // Only the second flare is looked at. Its scale must come out negative, so a clamp at zero in
    // the recipe would fail here.
    EXPECT_NEAR(Of("sprite", kTexFlare01)[1]->scale, -0.5f, 1e-3);
    g_fWorldTime = 0.0f;
    // A recipe's bones past the model's skeleton give no point and no sprite.
    Load(2683, 4);
    Run(2683, 0.4f);
    // With nine bones this model makes eight flares. With four it makes three, so a missing bone
    // drops its own sprite without stopping the others.
    EXPECT_EQ(Of("sprite").size(), 3u);
    // Blue is 0.8 times the flicker, here 0.32, so the sprites that remain keep their normal
    // colour.
    for (const Emit* e : Of("sprite")) EXPECT_FLOAT_EQ(e->rgb[2], 0.8f * 0.4f);
}

TEST_F(PartItemEffects, TheRibbonAnchorIsTheWearersBonePoint) {
    Load(1165, 12);
    Run(1165);
    // The blue flares take the wearer's light.
    ASSERT_EQ(Of("sprite", kTexFlareBlue).size(), 4u);
    for (const Emit* e : Of("sprite", kTexFlareBlue)) EXPECT_FLOAT_EQ(e->rgb[1], 0.25f);
    const std::vector<const Emit*> r = Of("ribbon");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->type, kTexJointLaser);
    EXPECT_EQ(r[0]->subType, 17);
    // The ribbon's target is the wearer's object and not the part, which is why its anchor has to
    // be written into the wearer's BonePoints.
    EXPECT_EQ(r[0]->owner, &c.Object);
    EXPECT_FLOAT_EQ(r[0]->scale, 25.0f);  // the width
    // Bone 8 stands at x = 80. The recipe stores that point in entry 0, and the ribbon starts from
    // the same place.
    EXPECT_FLOAT_EQ(c.Object.BonePoints[0][0], 80.0f);
    EXPECT_FLOAT_EQ(r[0]->at[0], 80.0f);
    // Kind 47 writes entry 1.
    Load(3727, 10);
    Run(3727);
    // A separate entry from the one used by 1165, so the two kinds of ribbon do not overwrite each
    // other's anchor. The 30 is bone 3.
    EXPECT_FLOAT_EQ(c.Object.BonePoints[1][0], 30.0f);
    ASSERT_EQ(Of("ribbon").size(), 1u);
    EXPECT_EQ(Of("ribbon")[0]->subType, 47);
}

TEST_F(PartItemEffects, LightningPlaysOnlyInAction144OutsideWorld10) {
    Load(1158, 2);
    // Each row without sparks breaks one condition: world 10, another action, a half-chance draw
    // of 1, or world 39 while it is still early. World 39 past that state sparks like world 0.
    const struct {
        int action, world;
        bool early;
        int draw;
        bool sparks;
    } cases[] = {
        {144, 0, false, 0, true},  {144, 10, false, 0, false}, {143, 0, false, 0, false},
        {144, 0, false, 1, false}, {144, 39, true, 0, false},  {144, 39, false, 0, true},
    };
    for (const auto& k : cases) {
        c.Object.CurrentAction = static_cast<uint16_t>(k.action);
        g_MapManager.WorldActive = k.world;
        // World 39 is early until its event reaches state 3.
        fakes::g_bZedivezEarlyState = k.early;  // world 39 before its event has begun
        // The half-chance, the two moves of the point, then four upward angles.
        SetRandomScript({k.draw, 20, 5, 10, 20, 30, 40});
        Run(1158);
        SetRandomScript({});
        const std::vector<const Emit*> ribbons = Of("ribbon"), sparks = Of("particle");
        // Must be fatal, since the loop below indexes four ribbons and four sparks.
        ASSERT_EQ(ribbons.size(), k.sparks ? 4u : 0u) << k.action << " world " << k.world;
        EXPECT_EQ(sparks.size(), ribbons.size());
        // With no sparks both lists are empty and there is nothing to index.
        if (!k.sparks) continue;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(ribbons[i]->type, kTexSpark01);
            EXPECT_EQ(sparks[i]->type, kTexSpark02);
            // No target is given here, unlike the anchored ribbons, so these bolts do not follow
            // the wearer.
            EXPECT_EQ(ribbons[i]->owner, nullptr);
            // The draws 10, 20, 30 and 40 come out as 160, 170, 180 and 190, so each is added to
            // 150.
            EXPECT_FLOAT_EQ(ribbons[i]->angle[0], 160.0f + 10.0f * i);
            // The 30 is the wearer's own angle from SetUp, so the sparks face the way the wearer
            // does.
            EXPECT_FLOAT_EQ(sparks[i]->angle[2], 30.0f);
            // Bone 1 at (10, 0, 0) moved by (20 - 15, 5 - 15, 20).
            EXPECT_FLOAT_EQ(sparks[i]->at[0], 15.0f);
            EXPECT_FLOAT_EQ(sparks[i]->at[1], -10.0f);
            EXPECT_FLOAT_EQ(sparks[i]->at[2], 20.0f);
        }
    }
}

// Sixteen draws alternate between two wearers, odd ones for c and even ones for the other. The
// drip still advances once per draw, which shows that neither wearer has one of its own.
TEST_F(PartItemEffects, TheDripRunsDownBone0ThenARandomBoneAndIsSharedByWearers) {
    Load(1162, 7);
    CHARACTER other;
    other.Reset();
    // Each draw draws the ember's scale; the 15th also draws the next drip bone (3 + 2).
    std::vector<float> heights;
    std::vector<float> bones;
    for (int draw = 1; draw <= 16; ++draw) {
        // A script is set for each draw, so the extra number asked for on the 15th cannot shift
        // the draws that follow it.
        SetRandomScript(draw == 15 ? std::vector<int>{0, 3} : std::vector<int>{0});
        // Run always passes c, so this loop calls the renderer directly and has to clear the list
        // itself.
        Emits().clear();
        RenderPartItemEffects(draw % 2 ? &c : &other, &part, 1162, 0.4f);
        SetRandomScript({});
        const std::vector<const Emit*> drip = Of("sprite", kTexWaterfall4);
        ASSERT_EQ(drip.size(), 1u) << draw;
        heights.push_back(drip[0]->at[1]);
        // Turns x back into a bone number; 50 is bone 5.
        bones.push_back(drip[0]->at[0] / 10.0f);
        ASSERT_EQ(Of("sprite", kTexWaterfall2).size(), 1u);
        // Both waterfall sprites share the drip's point, so they must move together.
        EXPECT_FLOAT_EQ(Of("sprite", kTexWaterfall2)[0]->at[1], drip[0]->at[1]);
    }
    for (int i = 0; i < 14; ++i) {
        // The first draw already stands one step down, at 1.5, and the 14th reaches 21.
        EXPECT_FLOAT_EQ(heights[i], 1.5f * (i + 1)) << i;
        EXPECT_FLOAT_EQ(bones[i], 0.0f) << i;
    }
    // The 15th step would be 22.5. Instead the drip starts again at 0 on the newly drawn bone, and
    // the 16th draw goes on from there to 1.5.
    EXPECT_FLOAT_EQ(heights[14], 0.0f);
    EXPECT_FLOAT_EQ(bones[14], 5.0f);
    EXPECT_FLOAT_EQ(heights[15], 1.5f);
    EXPECT_FLOAT_EQ(bones[15], 5.0f);
}

TEST_F(PartItemEffects, TheLightningTextureHoldsBetweenRenewals) {
    Load(2178, 5);
    // A texture picked at time 0 is still in use at 999 and has been replaced at 1050. The draws
    // between have empty scripts because no renewal is due.
    const struct {
        float time;
        // A pick of 25 gives the third texture and 5 the first. An offset draw has 5 taken off, so
        // 9 becomes 4 and 0 becomes -5.
        std::vector<int> script;  // pick, then six offsets when renewed
        int texture;
        float firstOffsetX;
    } draws[] = {
        {0.0f, {25, 9, 0, 0, 0, 0, 0}, kTexLightningMega + 2, 4.0f},
        {500.0f, {}, kTexLightningMega + 2, 4.0f},
        {999.0f, {}, kTexLightningMega + 2, 4.0f},
        {1050.0f, {5, 0, 0, 0, 0, 0, 0}, kTexLightningMega, -5.0f},
    };
    for (const auto& k : draws) {
        g_fWorldTime = k.time;
        SetRandomScript(k.script);
        Run(2178);
        SetRandomScript({});
        const std::vector<const Emit*> bolts = Of("sprite", k.texture);
        ASSERT_EQ(bolts.size(), 2u) << k.time;
        // The offset is kept on the part object, in entry 1 of its BonePoints, which is how the
        // draws at 500 and 999 still find the 4.
        EXPECT_FLOAT_EQ(part.BonePoints[1][0], k.firstOffsetX) << k.time;
        // Bone 3's bolt sits at the bone moved by the first offset.
        EXPECT_FLOAT_EQ(bolts[0]->at[0], 30.0f + k.firstOffsetX) << k.time;
    }
}

TEST_F(PartItemEffects, TheShockRingGrowsFadesAndWraps) {
    Load(3729, 4);
    // The order of the rows matters, because the ring's colour stays on the part object from one
    // step to the next. The last row starts from the faded 0.665 and must be back at 0.7.
    const struct {
        float before, after;
        float colour;  // the ring's red
    } steps[] = {
        {0.0f, 0.15f, 0.7f},    // a fresh part object starts at 0.15
        {0.15f, 0.16f, 0.7f},   // growing below half keeps the colour
        {0.6f, 0.61f, 0.665f},  // above half it fades by 5 %
        {0.9f, 0.15f, 0.7f},    // past 0.9 it starts again
    };
    for (const auto& k : steps) {
        part.Timer = k.before;
        // The colour is cleared along with the timer to imitate a fresh part object. The exact
        // float comparison holds because k.before carries the very same literal.
        if (k.before == 0.0f) part.BonePoints[1][0] = 0.0f;
        // Sets the full colour, so that the expected 0.665 is exactly one fade: 0.7 x 0.95.
        if (k.before == 0.6f) part.BonePoints[1][0] = 0.7f;
        Run(3729);
        EXPECT_NEAR(part.Timer, k.after, 1e-5) << k.before;
        EXPECT_NEAR(part.BonePoints[1][0], k.colour, 1e-5) << k.before;
        // The ring is the second shock wave, with the ring's scale and colour.
        const std::vector<const Emit*> waves = Of("sprite", kTexShockWave);
        ASSERT_EQ(waves.size(), 2u);
        EXPECT_NEAR(waves[1]->scale, k.after, 1e-5);
        EXPECT_NEAR(waves[1]->rgb[0], k.colour, 1e-5);
    }
}

// Worn parts through the part renderer: its last step runs the model's effects.
class WornPartEffects : public PartItemEffects {
protected:
    static constexpr int kBody = 9700;
    void SetUp() override {
        // The base goes first, because it resets c and would wipe the fields set below.
        PartItemEffects::SetUp();
        glrec::Install();
        Load(kBody, 2);
        c.Object.Type = kBody;
        c.Object.Scale = 1.0f;
        c.Object.Alpha = 1.0f;
        // The wearer borrows the fixture's two matrices, which is enough for link bone 1.
        c.Object.BoneTransform = m_Bones;
        for (auto& b : m_Bones) {
            std::memset(b, 0, sizeof(b));
            for (int r = 0; r < 3; ++r) b[r][r] = 1.0f;
        }
        wearing.Type = -1;
        wearing.LinkBone = 1;
        wearing.PlaySpeed = 0.0f;
    }
    void TearDown() override {
        // Members of this class are destroyed before those of the base, so without this c would
        // still point at m_Bones after the array is gone.
        c.Object.BoneTransform = nullptr;
        platform::LoadNullGlApi();
        PartItemEffects::TearDown();
    }
    // Tells whether the body was drawn by looking for recorded vertices. Effects go to Emits()
    // instead, so a test can check the two apart; both records are cleared first.
    bool Drawn(int model) {
        glrec::Clear();
        Emits().clear();
        RenderCharacterPart(0, 0, 0, &c, &wearing, model, 0, 0, false, false, 0, true);
        return glrec::Count("Vertex3f") > 0;
    }
    float m_Bones[2][3][4];
    CharacterPart wearing{};
};

TEST_F(WornPartEffects, APartWithoutARecipeDrawsOnlyItsBody) {
    Load(1166, 9);
    EXPECT_TRUE(Drawn(1166));
    EXPECT_TRUE(Emits().empty());
}

TEST_F(WornPartEffects, TheEffectsFollowTheBodyWithOneFlickerADraw) {
    Load(2683, 9);
    EXPECT_TRUE(Drawn(2683));
    const std::vector<const Emit*> flares = Of("sprite", kTexFlare01);
    ASSERT_EQ(flares.size(), 8u);
    // The flicker is random here, so it is worked back from the first flare, whose blue is 0.8
    // times it.
    const float flicker = flares[0]->rgb[2] / 0.8f;
    EXPECT_GE(flicker, 0.35f - 1e-5f);
    EXPECT_LE(flicker, 0.495f + 1e-5f);
    for (const Emit* e : flares) {
        // Each flare is held to the flicker of the first. A new one for every sprite would make
        // the reds disagree with it.
        EXPECT_FLOAT_EQ(e->rgb[0], 0.2f * flicker);
        EXPECT_EQ(e->owner, &c.Object);
    }
}

TEST_F(WornPartEffects, ModelNumbersPastThePartObjectsDrawNothing) {
    // The model table runs to 10089 while part objects stop at 8192.
    const struct {
        int model;
        bool drawn;
    } cases[] = {{8191, true}, {8192, false}, {MAX_MODELS - 1, false}};
    for (const auto& k : cases) {
        // The model is loaded even where nothing may be drawn, so an empty slot in the model table
        // cannot be the reason.
        Load(k.model, 2);
        EXPECT_EQ(Drawn(k.model), k.drawn) << k.model;
        EXPECT_EQ(GetPartObject(k.model) != nullptr, k.drawn) << k.model;
    }
    EXPECT_EQ(GetPartObject(-1), nullptr);
    // A negative number must be turned away before it is used as an index.
    EXPECT_FALSE(Drawn(-1));
}

}  // namespace
