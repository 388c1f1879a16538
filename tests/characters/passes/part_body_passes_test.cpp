// The part body passes on the recording GL table: the glow level with its model rules and quality
// cap, the glow ladder's passes per band, the buff tints, the excellent and ancient shine, the shadow.
#include <cmath>

#include "assets/mesh_render.h"
#include "characters/passes/part_body_passes.h"
#include "characters/part_fixture.h"

namespace parttest {
namespace {

constexpr int kSword = 1200;  // a model no rule names: glows orange
// These texture numbers identify the layers of a draw. kChrome alone marks the first glow band,
// kShiny joins it in the second, and in the third kSwirl comes before both. kSwirl is also the
// texture of the ancient shine and of the buff 18 ghost, so a lone kSwirl pass says nothing about
// the level.
constexpr int kChrome = TEXTURE_ENV_CHROME01;
constexpr int kShiny = TEXTURE_ENV_SHINY01;
constexpr int kSwirl = TEXTURE_ENV_CHROME02;
constexpr int kAdditive = 3;

// The call takes level bits, hence the factor 8: level 17 passes 136, and 136 / 8 mod 16 gives 1.
// Model rules run before the quality cap, which is 5 + 2 * quality below quality 4. So 3192 at
// level 8 becomes 17, stays 17 at quality 4 and drops to 11 at quality 3. Results need not lie in
// 0 to 15: 9486 at level 0 gives -1. Level 0 can also escape a raise, as 3192 shows by staying at
// 0.
TEST(PartGlowLevel, LevelBitsModelRulesAndTheQualityCap) {
    const struct {
        int model, level, flags, quality, expected;
    } cases[] = {
        {kSword, 13, 0x2, 4, 13},  {kSword, 13, 0x2, 0, 5},   {kSword, 13, 0x2, 1, 7},  {kSword, 13, 0x2, 2, 9},
        {kSword, 13, 0x2, 3, 11},  {kSword, 17, 0x2, 4, 1},   // (bits / 8) mod 16
        {3192, 0, 0x2, 4, 0},      {3192, 8, 0x2, 4, 17},     {3192, 8, 0x2, 3, 11},    {3200, 3, 0x2, 4, 7},
        {9489, 8, 0x2, 4, 15},     {9489, 2, 0x2, 2, 9},      {9485, 10, 0x2, 4, 5},    {9485, 15, 0x2, 4, 15},
        {9486, 0, 0x2, 4, -1},     {8322, 5, 0x2, 4, 10},     {8322, 9, 0x2, 4, 13},    {9481, 13, 0x2, 4, 13},
        {9481, 5, 0x2, 4, 9},      {7320, 15, 0x2, 4, 0},     {7293, 0, 0x2, 4, 9},     {7833, 1, 0x2, 4, 13},
        {kSword, 9, MESH_WAVE, 4, 0}, {7796, 3, MESH_WAVE, 4, 8},  // the wave drops the level before the rules
        {3191, 5, 0x2, 4, 5},      {3201, 5, 0x2, 4, 5},      {7280, 5, 0x2, 4, 5},     {7281, 5, 0x2, 4, 0},
        {9491, 5, 0x2, 4, 0},      {9492, 5, 0x2, 4, 5},      // the edges of the models the rules name
    };
    // The message prints model, level and quality but not the flags, so the MESH_WAVE rows are
    // told apart by their model and level.
    for (const auto& c : cases)
        EXPECT_EQ(GetPartGlowLevel(c.model, c.level * 8, c.flags, c.quality), c.expected)
            << c.model << " level " << c.level << " quality " << c.quality;
}

// Models shared by several tests are loaded here after the base fixture is set up. Tests that
// count skipped meshes load their own models with three meshes, since one mesh could not show
// which were left out.
class PartBodyPasses : public PartTest {
protected:
    void SetUp() override {
        PartTest::SetUp();
        for (int m : {kSword, 3192, 8305, MODEL_ITEM + 8 * 512 + 21}) Load(m);
    }
};

// The bands apply to the level after rules and cap: up to 6 the body alone, 7 and 8 one glow pass,
// 9 and 10 two, 11 to 15 three. Level 15 at quality 3 is capped to 11 and still gets three, while
// at quality 2 it becomes 9 and gets two.
TEST_F(PartBodyPasses, TheGlowLadderDrawsItsPassesPerBand) {
    const int B = kTexture;
    const struct {
        int level, quality;
        std::vector<int> textures;
    } cases[] = {
        {0, 4, {B}},
        {2, 4, {B}},
        {4, 4, {B}},
        {6, 4, {B}},
        {7, 0, {B}},  // capped to 5: only the tint
        {7, 1, {B, kChrome}},
        {8, 4, {B, kChrome}},
        {10, 4, {B, kChrome, kShiny}},
        {15, 2, {B, kChrome, kShiny}},  // +15 at quality 2 is capped to 9: two glow passes
        {12, 4, {B, kSwirl, kShiny, kChrome}},
        {15, 3, {B, kSwirl, kShiny, kChrome}},
        {15, 4, {B, kSwirl, kShiny, kChrome}},
    };
    for (const auto& c : cases) {
        // Quality is shared state that the draw reads for itself, so it has to be set before Draw.
        // The value outlives the loop.
        RenderLevel() = c.quality;
        OBJECT o = Object(kSword);
        Draw(o, kSword, c.level);
        EXPECT_EQ(Textures(), c.textures) << "level " << c.level << " quality " << c.quality;
        // Pass 0 is the body itself, so the additive check starts at 1; for a body without glow
        // the loop does nothing.
        for (size_t i = 1; i < Passes().size(); ++i) EXPECT_EQ(Passes()[i].blend, kAdditive);
    }
    // Level 3192 at 8 is 17 after its rule: above the ladder at full quality, capped to 11 at 3.
    OBJECT bow = Object(3192);
    // This draw relies on the quality 4 left by the last row of the table. Under a lower quality
    // the 17 would be capped back into the ladder and glow passes would appear.
    Draw(bow, 3192, 8);
    EXPECT_EQ(Textures(), std::vector<int>{B});
    RenderLevel() = 3;
    Draw(bow, 3192, 8);
    EXPECT_EQ(Textures(), (std::vector<int>{B, kSwirl, kShiny, kChrome}));
}

// At time 300 the pulse g is 0.6 + 0.15 * sin(1.2), about 0.740. With the base light of 0.5, level
// 3 then gives red 0.370 and green 0.222, and level 5 gives red 0.185 and blue 0.370. From level 7
// on the base no longer pulses.
TEST_F(PartBodyPasses, LowLevelsTintTheBaseLightAndTheGlowPassesAreOrange) {
    g_fWorldTime = 300.0f;
    const double g = 0.6 + 0.15 * std::sin(300.0f * 0.004f);
    OBJECT o = Object(kSword);
    Draw(o, kSword, 3);
    ASSERT_EQ(Passes().size(), 1u);
    EXPECT_NEAR(Passes()[0].colour[0], 0.5 * g, 1e-5);
    EXPECT_NEAR(Passes()[0].colour[1], 0.5 * 0.6 * g, 1e-5);
    Draw(o, kSword, 5);
    EXPECT_NEAR(Passes()[0].colour[0], 0.5 * 0.5 * g, 1e-5);
    EXPECT_NEAR(Passes()[0].colour[2], 0.5 * g, 1e-5);
    // Level 7: the base at 0.8 of the light, then one chrome pass in orange.
    Draw(o, kSword, 7);
    ASSERT_EQ(Passes().size(), 2u);
    // 0.8 of the base light 0.5 is 0.4.
    EXPECT_NEAR(Passes()[0].colour[0], 0.4, 1e-6);
    EXPECT_NEAR(Passes()[1].colour[0], 1.0, 1e-6);
    EXPECT_NEAR(Passes()[1].colour[1], 0.5, 1e-6);
    EXPECT_NEAR(Passes()[1].colour[2], 0.0, 1e-6);
}

// The draw asks for excellent and for ancient value 5, which would shine on its own because 5 mod
// 4 is 1. Two passes therefore prove that excellent suppresses ancient. The three times cover the
// swing of p: 0.5 at 0, about 0.993 (nearly red) at 700, and about 0.002 (nearly blue) at 2400.
TEST_F(PartBodyPasses, ExcellentShinesRedToBlueAndNeverWithTheAncientShine) {
    for (float t : {0.0f, 700.0f, 2400.0f}) {
        g_fWorldTime = t;
        const double p = 0.5 + 0.5 * std::sin(t * 0.002f);
        OBJECT o = Object(kSword);
        Draw(o, kSword, 0, 1, 5);
        ASSERT_EQ(Passes().size(), 2u) << t;
        const Pass& shine = Passes()[1];
        EXPECT_EQ(shine.texture, kTexture);
        EXPECT_EQ(shine.blend, kAdditive);
        EXPECT_NEAR(shine.colour[0], p, 1e-5);
        EXPECT_NEAR(shine.colour[1], 0.3 * p, 1e-5);
        EXPECT_NEAR(shine.colour[2], 1 - p, 1e-5);
    }
}

// The remainder decides, not the value: 1, 2 and 5 leave 1 or 2 and shine, while 3, 4 and 0 leave
// 3 or 0 and do not. At time 500 the alpha a is 0.4 + 0.5 * sin(0.5), about 0.640, so the expected
// blue is 0.640 and the green 0.384.
TEST_F(PartBodyPasses, AncientShinesByItsValueModFourInTheSpecialArmourGlow) {
    g_fWorldTime = 500.0f;
    const double a = 0.4 + 0.5 * std::sin(500.0f * 0.001f);
    const struct {
        int ancient;
        bool shines;
    } cases[] = {{1, true}, {2, true}, {5, true}, {3, false}, {4, false}, {0, false}};
    for (const auto& c : cases) {
        OBJECT o = Object(kSword);
        Draw(o, kSword, 0, 0, c.ancient);
        ASSERT_EQ(Passes().size(), c.shines ? 2u : 1u) << c.ancient;
        if (!c.shines) continue;
        const Pass& shine = Passes()[1];
        EXPECT_EQ(shine.texture, kSwirl);
        // Blue for a piece outside the gold sets, faded by the pulsing alpha.
        EXPECT_NEAR(shine.colour[0], 0.1 * a, 1e-5);
        EXPECT_NEAR(shine.colour[1], 0.6 * a, 1e-5);
        EXPECT_NEAR(shine.colour[2], 1.0 * a, 1e-5);
    }
}

TEST_F(PartBodyPasses, NoShineAtQualityZeroOrWithBuffs57_18_65) {
    const struct {
        int buff, quality;
    } cases[] = {{0, 0}, {57, 4}, {18, 4}, {65, 4}};
    // Both shines are requested in each row, so a single pass means neither was drawn. For buff 18
    // that pass is the chrome ghost instead of the body.
    for (const auto& c : cases) {
        RenderLevel() = c.quality;
        OBJECT o = Object(kSword);
        if (c.buff) o.Buffs.RegisterBuff(c.buff);
        Draw(o, kSword, 0, 1, 1);
        EXPECT_EQ(Passes().size(), 1u) << c.buff << " " << c.quality;
    }
    // Quality 0 keeps the body.
    RenderLevel() = 0;
    // Level 15 is capped to 5 here, which is below the first glow band, so the textured body is
    // all that remains.
    OBJECT o = Object(kSword);
    Draw(o, kSword, 15, 1);
    EXPECT_EQ(Textures(), std::vector<int>{kTexture});
}

// Level 13 would normally add three glow passes, so one pass shows that the tint took their place.
// Buffs 55 and 56 together give a colour of their own, not that of either one, so the pair must be
// tested before the single buffs.
TEST_F(PartBodyPasses, BuffTintsAndTheInvisiblePass) {
    const struct {
        std::vector<int> buffs;
        std::array<double, 3> light;
    } cases[] = {
        {{55, 56}, {0.3, 1, 1}}, {{86}, {0.3, 1, 1}},   {{55}, {0.3, 1, 0.5}},
        {{61}, {0, 0, 1}},       {{56}, {0.3, 0.5, 1}}, {{57}, {0.3, 0.5, 1}},
    };
    for (const auto& c : cases) {
        OBJECT o = Object(kSword);
        for (int b : c.buffs) o.Buffs.RegisterBuff(b);
        Draw(o, kSword, 13);
        ASSERT_EQ(Passes().size(), 1u) << c.buffs[0];  // the tint replaces the glow
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(Passes()[0].colour[i], c.light[i], 1e-6) << c.buffs[0];
    }
    // Buff 61 renews the object's skull effect each draw.
    OBJECT cursed = Object(kSword);
    cursed.Buffs.RegisterBuff(61);
    // The table above has already drawn a body with buff 61, so its records are cleared to count
    // this draw alone. One removal and one spawn with the same type, subtype and owner keep
    // repeated draws from piling up effects.
    Spawns().clear();
    Removals().clear();
    Draw(cursed, kSword, 0);
    ASSERT_EQ(Removals().size(), 1u);
    EXPECT_EQ(Removals()[0].type, 32226);
    EXPECT_EQ(Removals()[0].owner, &cursed);
    EXPECT_EQ(Removals()[0].subType, 5);
    ASSERT_EQ(Spawns().size(), 1u);
    EXPECT_EQ(Spawns()[0].type, 32226);
    EXPECT_EQ(Spawns()[0].subType, 5);
    EXPECT_EQ(Spawns()[0].owner, &cursed);
    // Invisible: one translucent chrome pass, whatever the level and options.
    OBJECT ghost = Object(kSword);
    ghost.Buffs.RegisterBuff(18);
    Draw(ghost, kSword, 15, 1, 1);
    EXPECT_EQ(Textures(), std::vector<int>{kSwirl});
}

TEST_F(PartBodyPasses, TheShadowPassDrawsOnlyTheShadowAndNoneWhereShadowsAreOff) {
    OBJECT o = Object(kSword);
    o.ShadowPass = 1;
    Draw(o, kSword, 15, 1);
    EXPECT_EQ(glrec::Count("Enable", GL_STENCIL_TEST), 1);
    EXPECT_EQ(Passes().size(), 1u);  // the box's one mesh as a shadow, nothing else
    struct Case {
        int world, buff, casts, charge;
    };
    // Each row breaks one condition and leaves the others in order: world 10, world 25, buff 18,
    // no cast shadow, and charge 3. Any one of them is enough to leave the pass empty.
    for (const Case& c :
         {Case{10, 0, 1, 0}, Case{25, 0, 1, 0}, Case{0, 18, 1, 0}, Case{0, 0, 0, 0}, Case{0, 0, 1, 3}}) {
        g_MapManager.WorldActive = c.world;
        OBJECT s = Object(kSword);
        s.ShadowPass = 1;
        s.CastShadow = static_cast<uint8_t>(c.casts);
        s.PowerLevel = static_cast<uint8_t>(c.charge);
        if (c.buff) s.Buffs.RegisterBuff(c.buff);
        glrec::Clear();
        Draw(s, kSword, 0);
        EXPECT_TRUE(Passes().empty()) << c.world << " " << c.buff << " " << c.casts << " " << c.charge;
    }
    // A charge of 2 still casts its shadow.
    g_MapManager.WorldActive = 0;
    OBJECT charged = Object(kSword);
    charged.ShadowPass = 1;
    charged.PowerLevel = 2;
    glrec::Clear();
    Draw(charged, kSword, 0);
    EXPECT_EQ(Passes().size(), 1u);
}

// The sword's first glow pass is orange; here all three channels are 1.
TEST_F(PartBodyPasses, ArmourIndex21GlowsWhiteInItsArmourPasses) {
    const int armour = MODEL_ITEM + 8 * 512 + 21;
    OBJECT o = Object(armour);
    Draw(o, armour, 12);
    ASSERT_EQ(Textures(), (std::vector<int>{kTexture, kSwirl, kShiny, kChrome}));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Passes()[1].colour[i], 1.0, 1e-6);
}

}  // namespace
}  // namespace parttest

namespace parttest {
namespace {

TEST_F(PartBodyPasses, TheShadowSkipsTheBlendMeshAndTheHiddenMeshOfItsType) {
    for (int m : {726, 774, 5000}) Load(m, 3);
    const struct {
        int type, hidden, blend;
        size_t meshes;
    } cases[] = {{5000, -1, -1, 3}, {5000, 1, -1, 2}, {726, -1, -1, 2}, {774, 2, -1, 2}, {5000, -1, 0, 0}};
    // With three meshes, each skipped one lowers the count by 1. Type 726 loses one although the
    // object hides none. Blend mesh 0 matches by texture index, which all three share, so nothing
    // is left to cast a shadow.
    for (const auto& c : cases) {
        OBJECT o = Object(c.type);
        o.ShadowPass = 1;
        o.HiddenMesh = c.hidden;
        o.BlendMesh = c.blend;  // every mesh of the test model uses texture index 0
        Draw(o, c.type, 0);
        EXPECT_EQ(Passes().size(), c.meshes) << c.type << " " << c.hidden << " " << c.blend;
    }
}

TEST_F(PartBodyPasses, TheExcellentShineOfSkinlessPiecesTakesOneMeshByType) {
    for (int m : {4760, 4762, 4780, 5294}) Load(m, 3);
    const struct {
        int model;
        bool hideSkin;
        size_t shinePasses;
        size_t base;  // the piece's own base pass
    } cases[] = {{4760, true, 1, 1},  {4762, true, 1, 1},  {4760, false, 3, 3},
                 {4780, true, 1, 1},  {4780, false, 1, 3}, {5294, false, 1, 3}};
    // The expected figure is base plus shine passes. Model 4780 gives 1 + 1 = 2 with its skin
    // hidden and 3 + 1 = 4 with it shown, whereas 4760 with its skin shown takes the shine over
    // all meshes, 3 + 3 = 6.
    for (const auto& c : cases) {
        OBJECT o = Object(c.model);
        const float light[3] = {0.5f, 0.5f, 0.5f};
        // RenderPartObject is called directly here, so the test fills the shared bone matrices
        // itself before drawing.
        GetModel(c.model)->AnimateBones(g_SharedBoneMatrices, 0, 0, 0, o.Angle, o.HeadAngle, false, false);
        Passes().clear();
        RenderPartObject(&o, c.model, nullptr, light, 1.0f, 0, 1, 0, true, c.hideSkin, true, 0, 0x2);
        // The inventory form draws one mesh of a skinless piece; the whole body otherwise.
        EXPECT_EQ(Passes().size(), c.base + c.shinePasses) << c.model << " " << c.hideSkin;
    }
}

}  // namespace
}  // namespace parttest
