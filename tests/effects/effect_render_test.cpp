// Tests of the effect render passes on the recording GL table: view flag, second pass, decals, sword glows,
// the owner's weapon images and the water group.
#include <cmath>
#include <vector>

#include "assets/asset_fixtures.h"
#include "assets/bmd_model.h"
#include "assets/model_writer.h"
#include "characters/effects/skill_release_effects.h"
#include "characters/part_fixture.h"
#include "characters/passes/part_render.h"
#include "core/render_state.h"
#include "data/world_number.h"
#include "effects/effect_render_fixture.h"
#include "effects/effect_decals.h"
#include "effects/effect_model_render.h"
#include "effects/effect_families.h"
#include "effects/sprite_pool.h"
#include "effects/world/water_surface_pass.h"
#include "fakes/world_modules/world_calls.h"
#include "support/gl_recorder.h"
#include "support/top_down_camera.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "fakes/world_behaviours/world_calls.h"

namespace fx {
namespace {

int LiveSprites(int texture) {
    int n = 0;
    for (const OBJECT& o : g_SpritePool) n += (o.Live && o.Type == texture) ? 1 : 0;
    return n;
}

TEST_F(EffectRenderTest, VisibleFlagFollowsTheViewAndWorld39KeepsItsCutsceneModels) {
    const float near[3] = {5000.0f, 5000.0f, 0.0f}, far[3] = {90000.0f, 90000.0f, 0.0f};
    ASSERT_TRUE(IsInViewFrustum(near, 400.0f));
    ASSERT_FALSE(IsInViewFrustum(far, 400.0f));
    OBJECT* seen = Put(3, 700, 0, near[0], near[1]);
    OBJECT* hidden = Put(250, 700, 0, far[0], far[1]);  // the hero pool too
    OBJECT* cut = Put(4, 406, 0, far[0], far[1]);
    hidden->Visible = 1;
    RenderEffectModels(0);
    EXPECT_EQ(seen->Visible, 1);
    EXPECT_EQ(hidden->Visible, 0);
    EXPECT_EQ(cut->Visible, 0);
    g_MapManager.WorldActive = 39;
    RenderEffectModels(0);
    EXPECT_EQ(cut->Visible, 1);
    EXPECT_EQ(EffectCutscenePass(cut), 1);
}

TEST_F(EffectRenderTest, SecondWaterPassTakesOnlyModelEffectsWithABlendMeshTheModelCanHold) {
    // Type 389 draws a decal (no model), so each drawn pass shows as one coloured decal.
    BmdModel* model = GetModel(389);
    ASSERT_NE(model, nullptr);
    const int16_t meshes = model->MeshCount;
    struct Case {
        int blendMesh;
        bool drawn;
    } cases[] = {{-1, false}, {-2, true}, {-3, false}, {meshes, true}, {meshes + 1, false}};
    for (const Case& c : cases) {
        Colours().clear();
        OBJECT* o = Put(0, 389, 0, 5000.0f, 5000.0f);
        o->BlendMesh = c.blendMesh;
        RenderEffectModels(1);
        EXPECT_EQ(Colours().size(), c.drawn ? 1u : 0u) << "blend mesh " << c.blendMesh;
        // The ordinary pass draws it whatever its blend mesh.
        Colours().clear();
        RenderEffectModels(0);
        EXPECT_EQ(Colours().size(), 1u) << "blend mesh " << c.blendMesh;
    }
    // A texture effect never takes the second pass.
    Colours().clear();
    OBJECT* clouds = Put(0, 31764, 0, 5000.0f, 5000.0f);
    clouds->BlendMesh = -2;
    RenderEffectModels(1);
    EXPECT_TRUE(Colours().empty());
    RenderEffectModels(0);
    EXPECT_FALSE(Colours().empty());
}

TEST_F(EffectRenderTest, MagicGroundFadesOverItsLastFiveTicksAndGrowsWithItsAge) {
    OBJECT* o = Put(0, 32141, 0, 5000.0f, 5000.0f);
    o->Visible = 1;
    EffectLifeTime(o) = 3;
    glrec::Clear();
    RenderEffectDecals();
    ASSERT_FALSE(Colours().empty());
    EXPECT_NEAR(Colours()[0][0], 0.24, 1e-5);
    EXPECT_NEAR(Colours()[0][1], 0.36, 1e-5);
    EXPECT_NEAR(Colours()[0][2], 0.6, 1e-5);
    // Size 2.55 tiles: one tile of ground spans 1 / 2.55 of the texture.
    std::vector<double> u;
    for (const glrec::Call& c : glrec::Calls())
        if (c.name == "TexCoord2f" && u.size() < 2) u.push_back(c.args[0]);
    ASSERT_EQ(u.size(), 2u);
    EXPECT_NEAR(std::fabs(u[1] - u[0]), 1.0 / 2.55, 1e-4);

    // Out of view in the last model pass: nothing, even in view now.
    Colours().clear();
    o->Visible = 0;
    RenderEffectDecals();
    EXPECT_TRUE(Colours().empty());
}

TEST_F(EffectRenderTest, MagicGroundOfSubTypeSixLeavesACopyEveryTwentyFifthTick) {
    for (int life : {50, 49}) {
        ClearEffectState();
        OBJECT* o = Put(0, 32141, 6, 5000.0f, 5000.0f);
        o->Visible = 1;
        EffectLifeTime(o) = life;
        Colours().clear();
        RenderEffectDecals();
        EXPECT_TRUE(Colours().empty());  // sub-type 6 draws no decal itself
        int copies = 0;
        for (const OBJECT& e : g_EffectPool) copies += (e.Live && e.Type == 32141 && e.Skin == 7) ? 1 : 0;
        EXPECT_EQ(copies, life == 50 ? 1 : 0) << life;
    }
}

TEST_F(EffectRenderTest, BossSwordGlowsSkipBonesItsModelLacks) {
    BmdModel* model = GetModel(542);
    ASSERT_NE(model, nullptr);
    const std::vector<uint8_t> file = WriteModelFile(fixtures::MakeTestModel(), 12);
    ASSERT_TRUE(model->LoadFromMemory("Boss_Karane_sword_left01.bmd", file.data(), file.size()));
    ASSERT_EQ(model->BoneCount, 3);  // root, head and the writer's dummy bone
    OBJECT* sword = Put(0, 542, 0, 5000.0f, 5000.0f);
    sword->Alpha = 0.4f;
    RenderEffectModels(0);
    // Of the eleven glows of type 542 (bones up to 13) only those on bones 1 and 2 lie inside this model.
    EXPECT_EQ(LiveSprites(32002), 1);
    EXPECT_EQ(LiveSprites(32429), 1);
    EXPECT_FLOAT_EQ(sword->Alpha, 1.0f);
    // Sub-type 20 shows no glows.
    for (OBJECT& s : g_SpritePool) s.Reset();
    sword->Skin = 20;
    RenderEffectModels(0);
    EXPECT_EQ(LiveSprites(32002), 0);
    model->Release();
}

TEST_F(EffectRenderTest, FlameStreamStopsAtAProtectedTileDuringASiegeOnly) {
    OBJECT* stream = Put(0, 32089, 0, 5000.0f, 5000.0f);
    EffectVelocity(stream)[0] = 10.0f;
    RenderEffectModels(0);
    EXPECT_EQ(LiveSprites(32049), 20);
    // Outside a siege a protected tile does not stop it; during one the stream ends at that tile.
    g_TerrainAttribute[50 * TERRAIN_SIZE + 50] = 0x100;  // the tile at (5000..5099, 5000..5099)
    for (OBJECT& s : g_SpritePool) s.Reset();
    stream->Position[0] = 4950.0f;
    RenderEffectModels(0);
    EXPECT_EQ(LiveSprites(32049), 20);
    fakes::g_bCastleSiegeInProgress = true;
    for (OBJECT& s : g_SpritePool) s.Reset();
    RenderEffectModels(0);
    EXPECT_EQ(LiveSprites(32049), 5);  // points at 4950..4990, then 5000 is protected
    g_TerrainAttribute[50 * TERRAIN_SIZE + 50] = 0;
}

}  // namespace
}  // namespace fx

namespace fx {
namespace {

TEST_F(EffectRenderTest, GlowsOfSwordMarksAndPlayerBuffsByLifeAndOwner) {
    // 498 shows its glow from life 24 down; 505 only on a player's skeleton.
    OBJECT* mark = Put(0, 498, 0, 5000.0f, 5000.0f);
    EffectLifeTime(mark) = 25;
    RenderEffectModels(0);
    EXPECT_EQ(LiveSprites(32280), 0);
    EffectLifeTime(mark) = 24;
    RenderEffectModels(0);
    EXPECT_EQ(LiveSprites(32280), 1);
    EXPECT_FLOAT_EQ(g_SpritePool[0].Position[2], 65.0f);
    mark->Live = 0;

    OBJECT* buff = Put(1, 505, 0, 5000.0f, 5000.0f);
    OBJECT* monster = &g_Characters[90].Object;
    monster->Type = 700;
    buff->Owner = monster;
    RenderEffectModels(0);
    EXPECT_EQ(LiveSprites(32002), 0);
    buff->Owner = nullptr;
    RenderEffectModels(0);  // no owner: nothing, and no fault
    EXPECT_EQ(LiveSprites(32002), 0);
}

TEST_F(EffectRenderTest, DecalLayersAndBlendsByTypeAndLife) {
    struct Case {
        int type, sub, life;
        size_t decals;
    } cases[] = {
        {32140, 10, 7, 3}, {32140, 10, 2, 1}, {32140, 10, 12, 5}, {32140, 8, 7, 3}, {32140, 12, 7, 2},
        {498, 0, 25, 0},   {498, 0, 24, 1},   {32141, 5, 7, 0},   {32077, 3, 7, 0}, {32077, 0, 7, 1},
        {700, 0, 7, 0},
    };
    for (const Case& c : cases) {
        ClearEffectState();
        OBJECT* o = Put(0, c.type, c.sub, 5000.0f, 5000.0f);
        o->Visible = 1;
        EffectLifeTime(o) = c.life;
        Colours().clear();
        RenderEffectDecals();
        EXPECT_EQ(Colours().size(), c.decals) << c.type << " sub " << c.sub << " life " << c.life;
    }
    // The crater darkens with alpha blending, sized by its start position.
    ClearEffectState();
    OBJECT* crater = Put(0, 32240, 0, 5000.0f, 5000.0f);
    crater->Visible = 1;
    EffectStartPosition(crater)[0] = 3.0f, EffectStartPosition(crater)[1] = 3.0f;
    glrec::Clear();
    RenderEffectDecals();
    EXPECT_EQ(glrec::Count("BlendFunc", GL_SRC_ALPHA), 1);
}

}  // namespace
}  // namespace fx

namespace fx {
namespace {

TEST_F(EffectRenderTest, HeldBladeNeedsAnOwnerWithItsHoldingBone) {
    BmdModel* ownerModel = GetModel(701);
    ASSERT_NE(ownerModel, nullptr);
    const std::vector<uint8_t> file = WriteModelFile(fixtures::MakeTestModel(), 12);
    ASSERT_TRUE(ownerModel->LoadFromMemory("Owner.bmd", file.data(), file.size()));
    OBJECT* blade = Put(0, 506, 0, 5000.0f, 5000.0f);
    blade->Angle[2] = 30.0f;
    OBJECT* owner = &g_Characters[91].Object;
    owner->Type = 701;
    blade->Owner = owner;
    RenderEffectModels(0);  // three bones: no bone 33 to hold the blade
    EXPECT_FLOAT_EQ(blade->Angle[2], 30.0f);
    blade->Owner = nullptr;
    RenderEffectModels(0);
    EXPECT_FLOAT_EQ(blade->Angle[2], 30.0f);
    ownerModel->Release();
}

}  // namespace
}  // namespace fx

namespace fx {
namespace {

// A box model under the number while a test runs, unless the number has one already.
class BoxModel {
public:
    explicit BoxModel(int number, int bones = 1) : m_iNumber(number) {
        if (g_ModelTable[number].MeshCount > 0) return;
        const std::vector<uint8_t> file = parttest::BoxModelFile(1, bones);
        m_bLoaded = g_ModelTable[number].LoadFromMemory("box.bmd", file.data(), file.size());
        if (m_bLoaded) g_ModelTable[number].TextureIds[0] = parttest::kTexture;
    }
    ~BoxModel() {
        if (m_bLoaded) g_ModelTable[m_iNumber].Release();
    }

private:
    int m_iNumber;
    bool m_bLoaded = false;
};

// The calls of a recording, from a clean render state.
template <typename Draw>
std::vector<glrec::Call> Recorded(Draw draw) {
    ResetRenderStateCache();
    glrec::Clear();
    draw();
    return glrec::Calls();
}

// True when the calls of `part` stand in `all` one after the other, with the same arguments.
bool Holds(const std::vector<glrec::Call>& all, const std::vector<glrec::Call>& part) {
    if (part.empty() || part.size() > all.size()) return false;
    for (size_t from = 0; from + part.size() <= all.size(); ++from) {
        size_t k = 0;
        while (k < part.size() && all[from + k].name == part[k].name && all[from + k].args == part[k].args) ++k;
        if (k == part.size()) return true;
    }
    return false;
}

TEST_F(EffectRenderTest, RidingSpearFadesWithItsLifeThroughThePartRenderer) {
    const BoxModel box(322);
    OBJECT* spear = Put(0, 322, 0, 5000.0f, 5000.0f);
    spear->Light[0] = 1.0f, spear->Light[1] = 0.5f, spear->Light[2] = 0.2f;
    spear->BlendMeshLight = 0.3f;
    EffectLifeTime(spear) = 10;
    const std::vector<glrec::Call> drawn = Recorded([] { RenderEffectModels(0); });
    EXPECT_FLOAT_EQ(spear->BlendMeshLight, 1.0f);
    // The part renderer's draw of the model in the light faded to half, with flags 66; not in the full
    // light, nor with other flags.
    const auto part = [spear](float r, float g, float b, int flags) {
        const float light[3] = {r, g, b};
        return Recorded([&] { RenderPartObject(spear, 322, nullptr, light, 1.0f, 0, 0, 0, true, true, true, 0, flags); });
    };
    EXPECT_TRUE(Holds(drawn, part(0.5f, 0.25f, 0.1f, 66)));
    EXPECT_FALSE(Holds(drawn, part(1.0f, 0.5f, 0.2f, 66)));
    EXPECT_FALSE(Holds(drawn, part(0.5f, 0.25f, 0.1f, 2)));
}

}  // namespace
}  // namespace fx

namespace fx {
namespace {

TEST_F(EffectRenderTest, CutscenePassDrawsItsTypesOnlyInWorld39BeforeTheLateStates) {
    // World 39 is early until its event reaches state 3.
    fakes::g_bZedivezEarlyState = true;  // world 39 before its event has begun
    OBJECT* light = Put(0, 414, 0, 5000.0f, 5000.0f);
    OBJECT* storm = Put(1, 406, 0, 90000.0f, 90000.0f);
    g_MapManager.WorldActive = 39;
    RenderEffectModels(0);  // marks both for the cut-scene pass
    EXPECT_EQ(EffectCutscenePass(light), 1);
    EXPECT_EQ(EffectCutscenePass(storm), 1);
    storm->Visible = 0;
    fakes::g_bZedivezEarlyState = false;
    RenderCutsceneEffects(0);
    EXPECT_EQ(storm->Visible, 0);  // a late state: the pass does nothing
    fakes::g_bZedivezEarlyState = true;
    RenderCutsceneEffects(0);
    EXPECT_EQ(storm->Visible, 1);  // 406 is always in view there
}

}  // namespace
}  // namespace fx

namespace fx {
namespace {

TEST_F(EffectRenderTest, StormSpiritDrawsOnlyAsSubTypeOneAndMarksPulseWithTheirLife) {
    OBJECT* storm = Put(0, 445, 0, 5000.0f, 5000.0f);
    RenderEffectModels(0);
    int sprites = 0;
    for (const OBJECT& s : g_SpritePool) sprites += s.Live ? 1 : 0;
    EXPECT_EQ(sprites, 0);
    storm->Live = 0;

    OBJECT* marks = Put(1, 32378, 0, 5000.0f, 5000.0f);
    marks->Owner = &g_Characters[92].Object;
    EffectLifeTime(marks) = 40;
    RenderEffectModels(0);
    EXPECT_NEAR(marks->Light[0], 1.0f / 1.035f, 1e-6f);
    EffectLifeTime(marks) = 34;
    marks->Light[0] = 1.0f;
    RenderEffectModels(0);
    EXPECT_NEAR(marks->Light[0], 1.035f, 1e-6f);
}

}  // namespace
}  // namespace fx

namespace fx {
namespace {

// A box model of the given meshes and bones in the model table for one test, released after it.
class LoadedModels {
public:
    ~LoadedModels() {
        for (int type : m_Types) g_ModelTable[type].Release();
    }
    BmdModel* Load(int type, int meshes, int bones) {
        const std::vector<uint8_t> file = parttest::BoxModelFile(meshes, bones);
        BmdModel& m = g_ModelTable[type];
        m.Release();
        EXPECT_TRUE(m.LoadFromMemory("box.bmd", file.data(), file.size()));
        m_Types.push_back(type);
        return &m;
    }

private:
    std::vector<int> m_Types;
};

// The v coordinate of the first vertex of each drawn primitive.
std::vector<double>& FirstVs() {
    static std::vector<double> v;
    return v;
}
bool g_WantV = false;
void RecBeginV(GLenum) { g_WantV = true; }
void RecTexCoordV(GLfloat, GLfloat t) {
    if (g_WantV) FirstVs().push_back(t);
    g_WantV = false;
}

TEST_F(EffectRenderTest, SpecialDrawsPlaceTheirGlowsAndMarks) {
    LoadedModels models;
    models.Load(445, 1, 60);
    models.Load(3001, 1, 40);  // an owner with the bones the marks name
    BmdModel* player = GetModel(1129);
    const int playerBones = player && player->BoneCount > 0 ? player->BoneCount : models.Load(1129, 1, 5)->BoneCount;
    OBJECT playerOwner, monsterOwner;
    playerOwner.Type = 1129, monsterOwner.Type = 3001;
    for (OBJECT* o : {&playerOwner, &monsterOwner}) {
        o->Live = 1, o->Scale = 1.0f;
        o->Position[0] = o->Position[1] = 5000.0f;
    }
    struct Case {
        int type, sub;
        OBJECT* owner;
        int sprite, sprites;
        size_t decals;
    };
    const Case cases[] = {
        {445, 1, nullptr, 32119, 6, 0},  // bones 54 to 59
        {445, 0, nullptr, 32119, 0, 0},
        {505, 0, &playerOwner, 32002, playerBones, 0},  // every bone of the player
        {505, 0, &monsterOwner, 32002, 0, 0},
        {32429, 0, &monsterOwner, 32429, 17, 2},
        {32429, 3, &monsterOwner, 32429, 0, 1},
        {32429, 4, nullptr, 32429, 0, 2},  // at its own place
        {32429, 1, &monsterOwner, 32429, 0, 0},
    };
    for (const Case& c : cases) {
        ClearEffectState();
        for (OBJECT& s : g_SpritePool) s.Reset();
        OBJECT* e = Put(0, c.type, c.sub, 5000.0f, 5000.0f);
        e->Owner = c.owner;
        EffectLifeTime(e) = 50;
        Colours().clear();
        RenderEffectModels(0);
        EXPECT_EQ(LiveSprites(c.sprite), c.sprites) << c.type << " sub " << c.sub;
        EXPECT_EQ(Colours().size(), c.decals) << c.type << " sub " << c.sub;
    }
}

TEST_F(EffectRenderTest, TheHeldBladeNeedsItsOwnersBone33AndStepsItsSecondMesh) {
    LoadedModels models;
    models.Load(506, 2, 1);
    models.Load(3002, 1, 34);
    models.Load(3003, 1, 33);
    struct Case {
        int ownerType;
        float time;
        size_t draws;
        double secondV;
    };
    for (const Case c : {Case{3002, 100.0f, 2, 0.25}, Case{3002, 250.0f, 2, 0.75}, Case{3002, 330.0f, 2, 0.0},
                         Case{3003, 100.0f, 0, 0.0}}) {
        OBJECT owner;
        owner.Live = 1, owner.Type = c.ownerType, owner.Scale = 1.0f;
        owner.Position[0] = 5000.0f, owner.Position[1] = 5010.0f, owner.Position[2] = 7.0f;
        OBJECT* blade = Put(0, 506, 0, 5000.0f, 5000.0f);
        blade->Owner = &owner;
        blade->Angle[2] = 90.0f;
        g_fWorldTime = c.time;
        gl.Begin = RecBeginV;
        gl.TexCoord2f = RecTexCoordV;
        FirstVs().clear();
        RenderEffectModels(0);
        ASSERT_EQ(FirstVs().size(), c.draws) << c.ownerType << " at " << c.time;
        if (!c.draws) continue;
        EXPECT_NEAR(FirstVs()[1] - FirstVs()[0], c.secondV, 1e-5) << "at " << c.time;
        EXPECT_FLOAT_EQ(GetModel(506)->Origin[1], 5010.0f) << "held at the owner";
        EXPECT_FLOAT_EQ(blade->Angle[2], 0.0f);
    }
    g_fWorldTime = 0.0f;
}

TEST_F(EffectRenderTest, TheFireStreamsBurnAndMarkTheGroundBySubType) {
    struct Case {
        int sub;
        int fires, sparks;
        size_t decals;
        float light[3];
    };
    const Case cases[] = {
        {1, 20, 0, 20, {0.2f, 0, 0}},
        {2, 20, 0, 0, {0, 0.2f, 1}},
        {0, 0, 20, 0, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        ClearEffectState();
        for (OBJECT& s : g_SpritePool) s.Reset();
        OBJECT* stream = Put(0, 32089, c.sub, 5000.0f, 5000.0f);
        EffectVelocity(stream)[0] = 10.0f;
        stream->Angle[2] = 5.0f;
        Colours().clear();
        RenderEffectModels(0);
        EXPECT_EQ(LiveSprites(32072), c.fires) << c.sub;
        EXPECT_EQ(LiveSprites(32049), c.sparks) << c.sub;
        EXPECT_EQ(Colours().size(), c.decals) << c.sub;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(stream->Light[k], c.light[k], 1e-6) << c.sub;
        EXPECT_NEAR(stream->Angle[2], c.sub == 0 ? 5.0f : 3.0f, 1e-4) << "it turns a tenth a point";
    }
}

}  // namespace
}  // namespace fx

namespace fx {
namespace {

TEST_F(EffectRenderTest, WeaponImagesDrawTheOwnersWeaponAsAnItemAndRestoreTheEffect) {
    const BoxModel weapon(1137 + 5);
    OBJECT owner;
    owner.Live = 1;
    owner.WeaponType = 5;
    owner.WeaponLevel = 3;
    struct Case {
        int type, life;
        uint8_t hit;
        bool owned;
        int weapon;
        bool draws;
    };
    const Case cases[] = {{301, 11, 0, true, 5, true},   {301, 10, 0, true, 5, false}, {301, 40, 1, true, 5, false},
                          {301, 40, 0, false, 5, false}, {301, 40, 0, true, -1, false}, {291, 0, 1, true, 5, true}};
    float ground[3];
    GetTerrainLight(5000.0f, 5000.0f, ground);
    const float light[3] = {ground[0] + 0.3f, ground[1] + 0.3f, ground[2] + 0.3f};
    for (const Case& c : cases) {
        owner.WeaponType = static_cast<int16_t>(c.weapon);
        OBJECT* o = Put(0, c.type, 0, 5000.0f, 5000.0f);
        o->Owner = c.owned ? &owner : nullptr;
        EffectLifeTime(o) = c.life;
        EffectHitFlag(o) = c.hit;
        EffectGravity(o) = 7.0f;
        EffectVelocity(o)[2] = 5.0f;
        o->Position[2] = 50.0f;
        o->Angle[2] = 20.0f;
        const std::vector<glrec::Call> drawn = Recorded([] { RenderEffectModels(0); });
        EXPECT_EQ(o->Type, c.type);
        if (!c.draws) {
            EXPECT_EQ(glrec::Count("Begin"), 0) << c.type << " life " << c.life;
            continue;
        }
        EXPECT_FLOAT_EQ(o->Light[0], 0.3f);  // the item reset stays on the effect
        // The owner's weapon as the part renderer draws an item of level 3 in the ground light, where the
        // effect stands for the draw.
        OBJECT item = *o;
        item.Type = 1137 + 5;
        if (c.type == 291) {
            // Raised and on its side for the draw, spinning by the velocity that falls 30 a frame.
            item.Position[2] = 150.0f;
            item.Angle[1] = 90.0f;
            item.Angle[2] = 20.0f - 25.0f;
        }
        const auto asItem = [&](const OBJECT& at, int levelBits) {
            OBJECT copy = at;
            return Recorded([&] {
                RenderPartObject(&copy, 1137 + 5, nullptr, light, copy.Alpha, levelBits, 0, 0, true, true, true, 0, 2);
            });
        };
        EXPECT_TRUE(Holds(drawn, asItem(item, 24))) << c.type;
        EXPECT_FALSE(Holds(drawn, asItem(item, 0))) << c.type;
        if (c.type == 301) {
            EXPECT_FLOAT_EQ(EffectGravity(o), 7.0f);
        } else {
            EXPECT_FLOAT_EQ(EffectVelocity(o)[2], -25.0f);
            EXPECT_FLOAT_EQ(o->Position[2], 50.0f);
            EXPECT_FLOAT_EQ(o->Angle[1], 0.0f);
            EXPECT_FLOAT_EQ(o->Angle[2], 20.0f);
            // Not drawn where the effect itself stands.
            OBJECT still = item;
            still.Position[2] = 50.0f;
            still.Angle[1] = 0.0f;
            still.Angle[2] = 20.0f;
            EXPECT_FALSE(Holds(drawn, asItem(still, 24)));
        }
    }
}

// The release of a weapon throw keeps the caster's right-hand item and level where the image draws them.
TEST_F(EffectRenderTest, AReleasedWeaponThrowDrawsTheCastersOwnRightHandItemAtItsLevel) {
    const BoxModel weapon(1137 + 5);
    CHARACTER c;
    c.Object.Live = 1;
    c.Object.Position[0] = c.Object.Position[1] = 5000.0f;
    c.Weapon[0].Type = 1137 + 5;
    c.Weapon[0].Level = 3;
    c.Skill = 42;
    RegisterEffectFamilies();  // the blow's own creation
    float working[3] = {1.0f, 1.0f, 1.0f};
    SpawnSkillReleaseEffects(&c, &c.Object, working);
    OBJECT* image = nullptr;
    for (OBJECT& e : g_EffectPool)
        if (e.Live && e.Type == 301 && e.Owner == &c.Object) image = &e;
    ASSERT_NE(image, nullptr);
    ASSERT_GT(EffectLifeTime(image), 10) << "the weapon shows in the swing's first ticks";
    const std::vector<glrec::Call> drawn = Recorded([] { RenderEffectModels(0); });
    float ground[3];
    GetTerrainLight(image->Position[0], image->Position[1], ground);
    float light[3];
    for (int k = 0; k < 3; ++k) light[k] = ground[k] + image->Light[k];
    OBJECT item = *image;
    item.Type = 1137 + 5;
    const auto asItem = [&](int levelBits) {
        OBJECT copy = item;
        return Recorded([&] {
            RenderPartObject(&copy, 1137 + 5, nullptr, light, copy.Alpha, levelBits, 0, 0, true, true, true, 0, 2);
        });
    };
    EXPECT_TRUE(Holds(drawn, asItem(24)));
    EXPECT_FALSE(Holds(drawn, asItem(0)));
}

TEST_F(EffectRenderTest, TheWaterGroupRedrawsOnlyBlendMeshModelsUnderAFreshCamera) {
    const BoxModel box(250);
    OBJECT* glowing = Put(0, 250, 0, 5000.0f, 5000.0f);
    glowing->BlendMesh = -2;
    OBJECT* plain = Put(1, 250, 0, 5300.0f, 5000.0f);  // no blend mesh
    glowing->HiddenMesh = plain->HiddenMesh = -1;
    const std::vector<glrec::Call> drawn = Recorded([] { RenderWaterSurfaceEffects(640, 432, nullptr, false); });
    // Every vertex drawn is the glowing model's, none the other's.
    int vertices = 0;
    for (const glrec::Call& call : drawn) {
        if (call.name != "Vertex3f") continue;
        ++vertices;
        EXPECT_LT(std::fabs(call.args[0] - 5000.0), 150.0) << call.args[0];
    }
    EXPECT_GT(vertices, 0);
    // The camera is set up again before the group and after it.
    int viewports = 0;
    for (const glrec::Call& call : drawn)
        if (call.name == "Viewport") ++viewports;
    EXPECT_EQ(viewports, 2);
}

}  // namespace
}  // namespace fx
