// The part entry point on the recording GL table: the event box's looks by level, the mouse-over
// outlines of NPCs, others and the Zivad Ivodov worlds, the inflated outline types, and the
// hanging cloth of the three pants models.
#include <algorithm>
#include <cmath>

#include "assets/bone_animation.h"
#include "assets/mesh_render.h"
#include "characters/character_cloth.h"
#include "fakes/world_modules/characters_calls.h"
#include "characters/part_fixture.h"

namespace parttest {
namespace {

constexpr int kAdditive = 3;
constexpr int kPart = 1200;

// The widest x distance of a pass's vertices from the object at x = 1000.
double Reach(const Pass& p) {
    // Dividing the reach of one pass by that of another gives the ratio of their scales, whatever
    // the size of the model. It works because the object stands at 1000 and the parts inflate
    // around it.
    double r = 0;
    for (const auto& v : p.vertices) r = std::max(r, std::fabs(v[0] - 1000.0));
    return r;
}

class PartRender : public PartTest {};

// Each of the three models is loaded with its own texture, so the texture of the first pass tells
// which model was drawn. Levels other than 0 and 2 show the box itself.
TEST_F(PartRender, TheEventBoxShowsTheLookOfLevelZeroAndTwo) {
    Load(8317, 1, 1, 31601);
    Load(9475, 1, 1, 31602);
    Load(9476, 1, 1, 31603);
    const struct {
        int level, texture;
    } cases[] = {{0, 31602}, {2, 31603}, {1, 31601}, {3, 31601}, {9, 31601}};
    for (const auto& c : cases) {
        OBJECT o = Object(8317);
        Draw(o, 8317, c.level);
        ASSERT_FALSE(Passes().empty());
        EXPECT_EQ(Passes()[0].texture, c.texture) << c.level;
    }
}

TEST_F(PartRender, MouseOverOutlinesAreGreenForNpcsOrangeForOthersRedInZivadIvodov) {
    Load(kPart);
    // In the first three rows the outer outline follows OutlineScale and the inner is 0.02 less.
    // In worlds 18 and 53 the 1.3 is ignored: a body scale of 0.5 gives 1.2 and 1.08, a body scale
    // of 1 gives 1.1 and 1.04.
    const struct {
        int kind, world;
        float scale, outlineScale;
        std::array<double, 3> outer, inner;
        double outerScale, innerScale;
    } cases[] = {
        {4, 0, 1.0f, 1.3f, {0.02, 0.1, 0}, {0.16, 0.7, 0}, 1.3, 1.28},
        {2, 0, 1.0f, 1.3f, {0.1, 0.03, 0}, {0.7, 0.2, 0}, 1.3, 1.28},
        {1, 0, 1.0f, 1.1f, {0.1, 0.03, 0}, {0.7, 0.2, 0}, 1.1, 1.08},
        {4, 18, 0.5f, 1.3f, {0.1, 0.01, 0}, {0.7, 0.07, 0}, 1.2, 1.08},  // by the body scale
        {1, 53, 1.0f, 1.3f, {0.1, 0.01, 0}, {0.7, 0.07, 0}, 1.1, 1.04},
    };
    for (const auto& c : cases) {
        g_MapManager.WorldActive = c.world;
        OBJECT o = Object(kPart);
        o.Kind = static_cast<uint8_t>(c.kind);
        o.Scale = c.scale;
        o.OutlineScale = c.outlineScale;
        Draw(o, kPart, 0, 0, 0, 0x2, 1);
        // The outlines are drawn before the body, the wider one first, and the references below
        // rely on that order.
        ASSERT_EQ(Passes().size(), 3u) << c.kind << " " << c.world;
        const Pass &outer = Passes()[0], &inner = Passes()[1], &body = Passes()[2];
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(outer.colour[i], c.outer[i], 1e-6) << c.kind << " " << c.world;
            EXPECT_NEAR(inner.colour[i], c.inner[i], 1e-6) << c.kind << " " << c.world;
        }
        EXPECT_EQ(outer.blend, kAdditive);
        // Measured against the body pass of the same draw, so the object's own scale cancels out.
        EXPECT_NEAR(Reach(outer) / Reach(body), c.outerScale, 1e-4) << c.kind << " " << c.world;
        EXPECT_NEAR(Reach(inner) / Reach(body), c.innerScale, 1e-4) << c.kind << " " << c.world;
        // The vertex scale is a global. Left inflated, it would swell whatever is drawn next.
        EXPECT_EQ(g_VertexScale, 1.0f);
    }
    // An invisible object gets no outline.
    g_MapManager.WorldActive = 0;
    OBJECT ghost = Object(kPart);
    ghost.Buffs.RegisterBuff(18);
    Draw(ghost, kPart, 0, 0, 0, 0x2, 1);
    // The one pass left is the body.
    EXPECT_EQ(Passes().size(), 1u);
}

// Types 2 and 3 add no outline pass. The single body pass itself grows, to 1.2 or 1.4 times its
// plain reach.
TEST_F(PartRender, OutlineTypesTwoAndThreeInflateThePartUntilTheNextDraw) {
    Load(kPart);
    OBJECT o = Object(kPart);
    Draw(o, kPart, 0);
    const double plain = Reach(Passes()[0]);
    for (const auto& [type, scale] : {std::pair{2, 1.2}, std::pair{3, 1.4}}) {
        Draw(o, kPart, 0, 0, 0, 0x2, type);
        ASSERT_EQ(Passes().size(), 1u);
        EXPECT_NEAR(Reach(Passes()[0]) / plain, scale, 1e-4) << type;
    }
    // A second object is drawn right after the 1.4 one and must have the plain reach, so the
    // inflation may not outlive its draw.
    OBJECT other = Object(kPart);
    Draw(other, kPart, 0);
    EXPECT_NEAR(Reach(Passes()[0]), plain, 1e-4);
}

TEST_F(PartRender, PantsCapesAreMadeOnARecordAndReleasedWhenItShowsAnotherModel) {
    for (int m : {5763, 5764, 5767, kPart}) Load(m, 4, 3);
    for (int pants : {5763, 5764, 5767}) {
        CharacterPart part{};
        // The record names the pants before the first draw, so that draw makes cloth on a record
        // that already matches the model.
        part.Type = static_cast<int16_t>(pants);
        OBJECT o = Object(pants);
        Draw(o, pants, 0, 0, 0, 0x2, 0, &part);
        EXPECT_NE(part.Cloths[0], nullptr) << pants;
        EXPECT_EQ(part.ClothCount, 1) << pants;
        EXPECT_EQ(part.Cloths[1], nullptr) << pants;
        // Kept to tell the same cloth from a new one at the second draw.
        CPhysicsCloth* made = part.Cloths[0];
        Draw(o, pants, 0, 0, 0, 0x2, 0, &part);
        EXPECT_TRUE(part.Cloths[0] == made || part.Cloths[0] == nullptr) << pants;  // kept, or torn and gone
        // The record now shows another model: its cloth goes.
        if (!part.Cloths[0]) Draw(o, pants, 0, 0, 0, 0x2, 0, &part);
        // If the second draw lost the cloth, the extra draw has made another, so the release
        // tested next has something to release.
        ASSERT_NE(part.Cloths[0], nullptr);
        // The same record is drawn with a model that has no cape, and this alone must clear the
        // pointer and the count.
        Draw(o, kPart, 0, 0, 0, 0x2, 0, &part);
        EXPECT_EQ(part.Cloths[0], nullptr) << pants;
        EXPECT_EQ(part.ClothCount, 0) << pants;
        // Without a record there is never cloth.
        Draw(o, pants, 0);
        // EXPECT does not stop the test, so if the release above failed, the cloth is still on the
        // record and goes here, before the record leaves scope.
        DeleteCharacterCloth(nullptr, nullptr, &part);
    }
}

TEST_F(PartRender, NothingIsDrawnAtAlphaOneHundredthOrLess) {
    Load(kPart);
    OBJECT o = Object(kPart);
    o.Alpha = 0.01f;
    // Level 15, the extra looks and an outline are all asked for, so an empty call list shows that
    // the alpha check comes before every one of them.
    Draw(o, kPart, 15, 1, 1, 0x2, 1);
    EXPECT_TRUE(glrec::Calls().empty());
}

TEST_F(PartRender, PreparedObjectsFreezeUnderAnOwnerWithBuff61Or72) {
    Load(kPart);
    for (int buff : {61, 72}) {
        OBJECT owner = Object(kPart);
        owner.Buffs.RegisterBuff(buff);
        OBJECT o = Object(kPart);
        // The buff sits on the owner and not on the object that freezes.
        o.Owner = &owner;
        o.AnimationFrame = 1.5f;
        EXPECT_TRUE(PrepareObjectModel(&o, true, 0, 0));
        // Freezing puts the frame back to 0, from 1.5; it does not merely hold it.
        EXPECT_EQ(o.AnimationFrame, 0.0f) << buff;
    }
    // With no owner the frame stays at 1.5, which shows that the reset above comes from the
    // owner's buff.
    OBJECT free = Object(kPart);
    free.AnimationFrame = 1.5f;
    EXPECT_TRUE(PrepareObjectModel(&free, true, 0, 0));
    EXPECT_EQ(free.AnimationFrame, 1.5f);
    free.Alpha = 0.005f;
    // An object this faint is refused with false, so the caller knows not to draw it.
    EXPECT_FALSE(PrepareObjectModel(&free, true, 0, 0));
}

}  // namespace
}  // namespace parttest

namespace parttest {
namespace {

TEST_F(PartRender, PreparedOutlinesByKindWorldAndOutlineScale) {
    Load(kPart);
    Load(642);
    // In the first row the inner outline is 0.12 below the outer, 1.38 under 1.5. The same step
    // from 1.1 would give 0.98, inside the body, so 1.01 is used. Red outlines at 1.5 step down by
    // 0.04, and type 642 keeps a scale of 1.2 that kPart treats as not set.
    const struct {
        int type, kind, world;
        float outlineScale;
        std::array<double, 3> outer;
        double outerScale, innerScale;
    } cases[] = {
        {kPart, 4, 0, 1.5f, {0.02, 0.1, 0}, 1.5, 1.38},
        {kPart, 4, 0, 1.1f, {0.02, 0.1, 0}, 1.1, 1.01},  // the inner scale stays above 1.01
        {kPart, 2, 0, 1.2f, {0.1, 0.01, 0}, 1.1, 1.04},  // 1.2 counts as not set: by the body scale
        {kPart, 2, 0, 1.5f, {0.1, 0.01, 0}, 1.5, 1.46},
        {642, 2, 0, 1.2f, {0.1, 0.01, 0}, 1.2, 1.08},
        {kPart, 4, 20, 1.5f, {0.1, 0.01, 0}, 1.5, 1.46},  // an NPC in Zivad Ivodov: red
    };
    for (const auto& c : cases) {
        g_MapManager.WorldActive = c.world;
        OBJECT o = Object(c.type);
        o.Kind = static_cast<uint8_t>(c.kind);
        o.OutlineScale = c.outlineScale;
        Passes().clear();
        ASSERT_TRUE(PrepareObjectModel(&o, true, 1, 0));
        // Preparing draws the two outlines and leaves the body to its caller, so there are two
        // passes here and not three.
        ASSERT_EQ(Passes().size(), 2u) << c.type << " " << c.kind;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(Passes()[0].colour[i], c.outer[i], 1e-6) << c.type << " " << c.kind;
        // The plain body of the same model as the yardstick.
        const std::vector<Pass> outlines = Passes();
        Passes().clear();
        RenderObjectMeshes(&o, true, 0, 0);
        ASSERT_EQ(Passes().size(), 1u);
        EXPECT_NEAR(Reach(outlines[0]) / Reach(Passes()[0]), c.outerScale, 1e-4) << c.type << " " << c.kind;
        EXPECT_NEAR(Reach(outlines[1]) / Reach(Passes()[0]), c.innerScale, 1e-4) << c.type << " " << c.kind;
        EXPECT_EQ(g_VertexScale, 1.0f);
    }
}

TEST_F(PartRender, InZivadIvodovAThrownHeroFadesThePreparedObjects) {
    Load(kPart);
    // The hero is a global that points at a local for the length of this test, so it must be put
    // back before that local goes.
    CHARACTER* saved = g_pHero;
    CHARACTER hero;
    g_pHero = &hero;
    hero.Object.FallFlag = 1;
    g_MapManager.WorldActive = 18;
    OBJECT o = Object(kPart);
    EXPECT_TRUE(PrepareObjectModel(&o, true, 0, 0));
    EXPECT_FLOAT_EQ(o.Alpha, 0.85f);
    // Outside that world the alpha stays at 0.85: preparing neither fades the object further nor
    // restores it.
    g_MapManager.WorldActive = 0;
    EXPECT_TRUE(PrepareObjectModel(&o, true, 0, 0));
    EXPECT_FLOAT_EQ(o.Alpha, 0.85f);
    g_pHero = saved;
}

// A ground shadow reads only the positions, so its draw skins no normals; a skill body drawn in
// the shadow's place, and any draw other than a shadow, skins them.
TEST_F(PartRender, AGroundShadowSkinsOnlyThePositions) {
    Load(kPart);
    // 252 lies between the actions that do skin normals and must not, so the rule picks single
    // actions and not the range 250 to 256.
    const struct {
        const char* what;
        uint8_t shadowPass;
        uint16_t action;
        bool normals;
    } cases[] = {{"body", 0, 0, true},
                 {"shadow", 1, 0, false},
                 {"shadow in a dash", 1, 250, true},
                 {"shadow in a dash's end", 1, 251, true},
                 {"shadow in a strike", 1, 255, true},
                 {"shadow in another strike", 1, 256, true},
                 {"shadow in another action", 1, 252, false}};
    // A marker no vertex or normal here would take, so any change to it proves that the buffer was
    // written.
    constexpr float kUntouched = -12345.0f;
    for (const auto& c : cases) {
        OBJECT o = Object(kPart);
        o.ShadowPass = c.shadowPass;
        o.CurrentAction = c.action;
        g_TransformedVertices[0][0][0] = kUntouched;
        g_TransformedNormals[0][0][0] = kUntouched;
        ForgetTransformedPositions();  // the buffer was written here, not by a transform
        Draw(o, kPart, 0);
        EXPECT_NE(g_TransformedVertices[0][0][0], kUntouched) << c.what;
        // True only if the normals were written too, which a plain shadow must skip.
        EXPECT_EQ(g_TransformedNormals[0][0][0] != kUntouched, c.normals) << c.what;
    }
}

TEST_F(PartRender, NoGroundShadowInTheEarlyZedivezStateOrWithoutTheCastFlag) {
    Load(kPart);
    // World 39 casts no shadow until its event state reaches 3. In world 38 the state does not
    // matter: at 0 the shadow is still there.
    const struct {
        int world, state;
        bool shadow;
    } cases[] = {{39, 0, false}, {39, 2, false}, {39, 3, true}, {39, 5, true}, {38, 0, true}};
    for (const auto& c : cases) {
        g_MapManager.WorldActive = c.world;
        fakes::g_iZedivezEventState = c.state;
        OBJECT o = Object(kPart);
        o.ShadowPass = 1;
        glrec::Clear();
        Draw(o, kPart, 0);
        // The shadow is recognised by its one switch to the stencil test.
        EXPECT_EQ(glrec::Count("Enable", GL_STENCIL_TEST), c.shadow ? 1 : 0) << c.world << " " << c.state;
    }
}

}  // namespace
}  // namespace parttest
