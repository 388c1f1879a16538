// The models with part passes of their own, through the part entry point on the recording GL table.
#include <cmath>

#include "assets/mesh_render.h"
#include "characters/part_fixture.h"

namespace parttest {
namespace {

class PartModelPasses : public PartTest {};

TEST_F(PartModelPasses, TheLevelColouredItemDrawsTwiceInItsColourWithoutGlowOrShine) {
    Load(7808);
    const struct {
        int level;
        std::array<double, 3> light;
    } cases[] = {{0, {0, 0.5, 1}}, {1, {1, 0.2, 0}}, {2, {1, 0.8, 0}}, {3, {0.6, 0.8, 0.4}}};
    for (const auto& c : cases) {
        OBJECT o = Object(7808);
        Draw(o, 7808, c.level, 1, 1);
        ASSERT_EQ(Textures(), (std::vector<int>{32043, 32043})) << c.level;
        for (const Pass& p : Passes())
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(p.colour[i], c.light[i], 1e-6) << c.level;
    }
}

TEST_F(PartModelPasses, Model9480DrawsItsOwnAtLevels14And15AndFallsThroughAt13) {
    Load(9480);
    OBJECT o = Object(9480);
    Draw(o, 9480, 14);
    EXPECT_EQ(Textures(), (std::vector<int>{kTexture, TEXTURE_ENV_CHROME01, TEXTURE_ENV_SHINY01}));
    EXPECT_NEAR(Passes()[0].colour[2], 0.5, 1e-6);
    EXPECT_NEAR(Passes()[1].colour[2], 1.0, 1e-6);
    Draw(o, 9480, 15);
    EXPECT_NEAR(Passes()[1].colour[0], 1.0, 1e-6);
    // Level 13: the generic passes at the level its rule gives (0), with the excellent shine.
    Draw(o, 9480, 13, 1);
    EXPECT_EQ(Textures(), (std::vector<int>{kTexture, kTexture}));
}

TEST_F(PartModelPasses, ThePotionsGlowAsLevelSevenAboveLevelZero) {
    Load(8305);
    const struct {
        int level, quality;
        size_t passes;
    } cases[] = {{0, 4, 1}, {3, 4, 2}, {3, 1, 2}, {3, 0, 1}, {15, 4, 2}};
    for (const auto& c : cases) {
        RenderLevel() = c.quality;
        OBJECT o = Object(8305);
        Draw(o, 8305, c.level);
        EXPECT_EQ(Passes().size(), c.passes) << c.level << " quality " << c.quality;
    }
}

TEST_F(PartModelPasses, Type9489TakesItsTwoColourDrawFromLevel2AtQuality2) {
    Load(9489);
    RenderLevel() = 2;
    for (int level : {2, 5, 15}) {
        OBJECT o = Object(9489);
        Draw(o, 9489, level, 1);
        ASSERT_EQ(Textures(), (std::vector<int>{kTexture, TEXTURE_ENV_CHROME01})) << level;
        EXPECT_NEAR(Passes()[0].colour[0], 0.3, 1e-6);
        EXPECT_NEAR(Passes()[1].colour[0], 1.0, 1e-6);
    }
    OBJECT low = Object(9489);
    Draw(low, 9489, 1);  // level 8: the generic passes
    EXPECT_EQ(Passes().size(), 2u);
}

TEST_F(PartModelPasses, TheEnergyWingSpawnsOneParticlePerListedBoneEachDraw) {
    Load(7320, 1, 64);
    OBJECT o = Object(7320);
    for (int frame = 0; frame < 2; ++frame) {
        Spawns().clear();
        Draw(o, 7320, 0);
        int particles = 0, sprites = 0;
        for (const Spawn& s : Spawns()) {
            particles += s.kind == "particle" && s.type == 32271 && s.owner == &o;
            sprites += s.kind == "sprite" && s.type == 32002;
        }
        EXPECT_EQ(particles, 38);
        EXPECT_EQ(sprites, 6);
    }
    // A model without those bones spawns nothing past its bones.
    Load(7320, 1, 10);
    Spawns().clear();
    Draw(o, 7320, 0);
    EXPECT_LE(Spawns().size(), 6u);
}

TEST_F(PartModelPasses, TheTwinChainWingLaysTwoRibbonsAndASpritePerBonePair) {
    Load(7287, 1, 31);
    OBJECT o = Object(7287);
    Draw(o, 7287, 0);
    int thunder = 0, spirit = 0, flares = 0;
    for (const Spawn& s : Spawns()) {
        thunder += s.kind == "ribbon" && s.type == 32134 && s.subType == 14 && s.owner == &o;
        spirit += s.kind == "ribbon" && s.type == 32220 && s.subType == 4;
        flares += s.kind == "sprite" && s.type == 32229;
    }
    EXPECT_EQ(thunder, 10);
    EXPECT_EQ(spirit, 10);
    EXPECT_EQ(flares, 10);
}

}  // namespace
}  // namespace parttest

namespace parttest {
namespace {

TEST_F(PartModelPasses, DecoratingRowsChangeTheObjectAndTheGenericPassesFollow) {
    for (int m : {8312, 7286, 8322}) Load(m, 2);
    // 8312 hides its mesh 0 at level 0 and mesh 1 at level 1; level 2 keeps what was set.
    OBJECT lamp = Object(8312);
    Draw(lamp, 8312, 0);
    EXPECT_EQ(lamp.HiddenMesh, 0);
    Draw(lamp, 8312, 1);
    EXPECT_EQ(lamp.HiddenMesh, 1);
    Draw(lamp, 8312, 2);
    EXPECT_EQ(lamp.HiddenMesh, 1);
    // 7286 pulses its blend-mesh light with the clock.
    g_fWorldTime = 1000.0f;
    OBJECT wing = Object(7286);
    Draw(wing, 7286, 0);
    EXPECT_FLOAT_EQ(wing.BlendMeshLight, (std::sin(1.0f) + 1.0f) / 4.0f);
    // 8322 takes blend mesh 1, a bright blend light, alpha 2 and a light of a fifth of it.
    OBJECT star = Object(8322);
    Draw(star, 8322, 0);
    const float v = 10.0f * std::sin(2.0f) + 15.65f;
    EXPECT_EQ(star.BlendMesh, 1);
    EXPECT_FLOAT_EQ(star.BlendMeshLight, v);
    EXPECT_FLOAT_EQ(star.Alpha, 2.0f);
    EXPECT_FLOAT_EQ(star.Light[0], v / 5.0f);
    EXPECT_FALSE(Passes().empty());
}

TEST_F(PartModelPasses, TheCrossFadingWingDrawsItsThreeMeshesAndEndsTheDraw) {
    Load(7302, 3);
    g_fWorldTime = 1570.8f;  // b near 1
    OBJECT o = Object(7302);
    Draw(o, 7302, 15, 1);
    ASSERT_EQ(Passes().size(), 3u);  // no glow, no shine
    EXPECT_EQ(Passes()[1].blend, 3);
    EXPECT_NEAR(o.BlendMeshLight, 1.0, 1e-3);
    EXPECT_EQ(glrec::Count("PushMatrix"), glrec::Count("PopMatrix"));
}

}  // namespace
}  // namespace parttest
