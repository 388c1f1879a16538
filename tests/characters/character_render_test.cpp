// The character renderer through recorded OpenGL calls: which models draw in which order (shadow,
// worn parts, weapons), what hides a character, and where a worn part is placed on its bone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "action_fixture.h"
#include "assets/asset_fixtures.h"
#include "assets/bone_animation.h"
#include "assets/model_writer.h"
#include "characters/character_passes.h"
#include "characters/character_render.h"
#include "characters/part_render.h"
#include "characters/worn_part_render.h"
#include "core/camera.h"
#include "core/render_state.h"
#include "support/gl_recorder.h"
#include "platform/clock.h"
#include "world/terrain_queries.h"
#include "world/view_frustum.h"
#include "world/world_services.h"

namespace chartest {
namespace {

constexpr int kPants = MODEL_ITEM + 9 * 512 + 1;
constexpr int kArmour = MODEL_ITEM + 8 * 512 + 1;
constexpr int kSwordModel = 1140;
constexpr int kBeast = 620;
constexpr int kBackItem = 4215;  // group 6: never turned as an off-hand item
constexpr int kBowModel = 3190;
constexpr int kNeverDrawn = 3720;
constexpr int kWing = 7281;
constexpr int kSpareSword = 1156;
constexpr int kCopySkin = 195;
constexpr int kUniform = 1055;
constexpr int kClass5Armour = MODEL_ITEM + 8 * 512 + 10;
constexpr int kClass5Look = 9305 + 2 * 8 + 10;

// Texture of each drawn model, so that a bind tells which model drew.
int TextureOf(int model) {
    switch (model) {
        case MODEL_PLAYER: return 31101;
        case kPants: return 31103;
        case kArmour: return 31104;
        case kSwordModel: return 31105;
        case kBeast: return 31106;
        case kUniform: return 31108;
        case kClass5Armour: return 31109;
        case kClass5Look: return 31110;
        default: return 31107;
    }
}

void LogBind(GLenum, GLuint) { glrec::Log("Texture", {double(g_iBoundTexture)}); }
void LogEnable(GLenum cap) { glrec::Log(cap == GL_STENCIL_TEST ? "Shadow" : "Enable", {double(cap)}); }

class CharacterRender : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        glrec::Install();
        gl.BindTexture = LogBind;
        gl.Enable = LogEnable;
        ResetRenderStateCache();
        WorldServices w{};
        w.PrepareObjectModel = PrepareObjectModel;
        w.RenderObjectMeshes = RenderObjectMeshes;
        SetWorldServices(w);
        const std::vector<uint8_t> file = WriteModelFile(fixtures::MakeTestModel(), 10);
        for (int m : {MODEL_PLAYER, MODEL_SHADOW_BODY, kPants, kArmour, kSwordModel, kBeast, kBackItem, kBowModel,
                      kNeverDrawn, kWing, kSpareSword, kCopySkin, kUniform, kClass5Armour, kClass5Look}) {
            g_ModelTable[m].Release();
            ASSERT_TRUE(g_ModelTable[m].LoadFromMemory("m.bmd", file.data(), file.size()));
            g_ModelTable[m].TextureIds[0] = g_ModelTable[m].TextureIds[1] = TextureOf(m);
            m_Loaded.push_back(m);
        }
        m_SavedHeroRecord = g_pHero;
        g_pHero = &g_Characters[0];
    }
    void TearDown() override {
        g_pHero = m_SavedHeroRecord;
        EmptyTable();
        for (int m : m_Loaded) g_ModelTable[m].Release();
        SetWorldServices({});
        platform::LoadNullGlApi();
        ActionTest::TearDown();
    }
    CHARACTER& Dressed(int index) {
        CHARACTER& c = Make(index, MODEL_PLAYER);
        c.Object.Kind = 1;
        c.Object.Alpha = 1.0f;
        c.Object.Scale = 1.0f;
        for (CharacterPart& p : c.BodyPart) p.Type = -1;
        c.BodyPart[2].Type = kArmour;
        c.BodyPart[3].Type = kPants;
        c.Weapon[0].Type = kSwordModel;
        c.Weapon[0].LinkBone = 1;
        c.Weapon[1].Type = -1;
        c.Helper.Type = -1;
        return c;
    }
    // What was drawn, in order: "shadow" or the model's texture, repeats folded.
    static std::vector<std::string> Drawn() {
        std::vector<std::string> out;
        for (const glrec::Call& call : glrec::Calls()) {
            std::string e;
            if (call.name == "Shadow") e = "shadow";
            if (call.name == "Texture") e = std::to_string(static_cast<int>(call.args[0]));
            if (!e.empty() && (out.empty() || out.back() != e)) out.push_back(e);
        }
        return out;
    }
    void Render(CHARACTER& c) {
        glrec::Clear();
        ResetRenderStateCache();
        RenderCharacter(&c, &c.Object, false);
    }
    std::vector<int> m_Loaded;
    CHARACTER* m_SavedHeroRecord = nullptr;
};

TEST_F(CharacterRender, ADressedPlayerDrawsShadowThenPartsBootsFirstThenWeapon) {
    CHARACTER& c = Dressed(3);
    Render(c);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"shadow", "31103", "31104", "31105"}));
    // In world 10 nobody casts a shadow.
    g_MapManager.WorldActive = 10;
    Render(c);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"31103", "31104", "31105"}));
}

TEST_F(CharacterRender, AMonsterDrawsItsBodyThenItsShadowNotInWorld10) {
    CHARACTER& m = Make(4, kBeast);
    m.Object.Alpha = 1.0f;
    m.Object.Scale = 1.0f;
    Render(m);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"31106", "shadow"}));
    g_MapManager.WorldActive = 10;
    Render(m);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"31106"}));
}

TEST_F(CharacterRender, Buff27DrawsNothingAtAll) {
    CHARACTER& c = Dressed(3);
    c.Object.Buffs.RegisterBuff(27);
    Render(c);
    EXPECT_TRUE(glrec::Calls().empty());
    CHARACTER& m = Make(4, kBeast);
    m.Object.Buffs.RegisterBuff(27);
    Render(m);
    EXPECT_TRUE(glrec::Calls().empty());
}

TEST_F(CharacterRender, AHiddenHeroIsUpdatedButNeitherDrawnNorPickable) {
    g_iCameraDistanceLevel = 0;
    g_fCameraDistance = g_fCameraDistanceTarget = 1000.0f;
    const float centre[3] = {10000, 10000, 0};
    CreateViewFrustum2D(centre);
    CHARACTER& hero = Dressed(0);
    hero.ControlFlags = 4;
    hero.SparkTimer = 1.0f;
    CHARACTER& other = Dressed(5);
    MoveCharacters();
    EXPECT_NEAR(hero.SparkTimer, 0.97f, 1e-5);  // the hero's tick ran
    ASSERT_EQ(hero.Object.Visible, 1);
    ASSERT_EQ(other.Object.Visible, 1);
    glrec::Clear();
    ResetRenderStateCache();
    RenderCharacters();
    // One character's worth of drawing: the other player only.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"shadow", "31103", "31104", "31105"}));
    EXPECT_FLOAT_EQ(hero.Object.CollisionBox[0][0], 1000.0f);
    EXPECT_FLOAT_EQ(hero.Object.CollisionBox[1][0], 1.0f);
    EXPECT_FLOAT_EQ(hero.Object.CollisionBox[2][1], 1.0f);
    EXPECT_FLOAT_EQ(hero.Object.CollisionBox[3][2], 1.0f);
    // Outside the game scene the flag hides nothing.
    g_iSceneState = 4;
    glrec::Clear();
    ResetRenderStateCache();
    RenderCharacters();
    EXPECT_EQ(glrec::Count("Shadow"), 2);
}

TEST_F(CharacterRender, InTheSiegeAnInvisibleEnemyIsHiddenAndDroppedAsTargetAlliesShow) {
    g_iCameraDistanceLevel = 0;
    g_fCameraDistance = g_fCameraDistanceTarget = 1000.0f;
    const float centre[3] = {10000, 10000, 0};
    CreateViewFrustum2D(centre);
    CharacterHooks h = GetCharacterHooks();
    h.IsCastleSiegeInProgress = [] { return true; };
    RegisterCharacterHooks(h);
    CHARACTER& hero = Dressed(0);
    CHARACTER& enemy = Dressed(5);
    CHARACTER& ally = Dressed(6);
    enemy.Object.Buffs.RegisterBuff(18);
    ally.Object.Buffs.RegisterBuff(18);
    enemy.MarkKind = 7;
    ally.MarkKind = 9;
    const struct {
        int heroMark;
        int drawn;  // characters drawn, counted by their shadows
        int target;
    } cases[] = {{6, 2, -1}, {9, 2, -1}, {7, 2, 5}, {3, 3, 5}};
    for (const auto& k : cases) {
        hero.MarkKind = static_cast<uint8_t>(k.heroMark);
        hero.TargetIndex = 5;
        MoveCharacters();
        glrec::Clear();
        ResetRenderStateCache();
        RenderCharacters();
        EXPECT_EQ(glrec::Count("Shadow"), k.drawn) << k.heroMark;
        EXPECT_EQ(hero.TargetIndex, k.target) << k.heroMark;
    }
}

TEST_F(CharacterRender, TheHerosBodyTakesItsOwnColourItsWeaponsTheGroundLight) {
    CHARACTER& hero = Dressed(0);
    hero.Object.Light[0] = 0.25f;
    CHARACTER& other = Dressed(3);
    other.Object.Light[0] = 0.25f;
    float ground[3];
    GetTerrainLight(hero.Object.Position[0], hero.Object.Position[1], ground);
    Render(hero);
    EXPECT_FLOAT_EQ(g_ModelTable[kArmour].Light[0], 1.0f);  // the body: the status colour alone
    EXPECT_FLOAT_EQ(g_ModelTable[kArmour].Light[1], 1.0f);
    EXPECT_FLOAT_EQ(hero.LightColour[0], ground[0] + 0.25f);  // left for the weapons and the next frame
    Render(other);
    EXPECT_FLOAT_EQ(g_ModelTable[kArmour].Light[0], ground[0] + 0.25f);
    other.PKLevel = 6;
    Render(other);
    EXPECT_FLOAT_EQ(g_ModelTable[kArmour].Light[0], ground[0] + 0.25f);  // the body still as usual
    EXPECT_FLOAT_EQ(other.LightColour[0], 1.0f);
    EXPECT_FLOAT_EQ(other.LightColour[1], 0.1f);
    EXPECT_FLOAT_EQ(other.LightColour[2], 0.1f);
    // In the character scene the hero is lit by a fixed half light.
    g_iSceneState = 4;
    Render(hero);
    EXPECT_FLOAT_EQ(g_ModelTable[kArmour].Light[0], 0.75f);
    EXPECT_FLOAT_EQ(g_ModelTable[kArmour].Light[1], 0.5f);
}

TEST_F(CharacterRender, BonePointsFillOnlyTheGivenBones) {
    CHARACTER& c = Dressed(3);
    PrepareObjectModelSimple(&c.Object, true, false);
    for (auto& p : c.Object.BonePoints) p[0] = p[1] = p[2] = -7.0f;
    UpdateObjectBonePoints(&c.Object, &g_ModelTable[MODEL_PLAYER], 1, 0, -1, -1, -1, -1);
    EXPECT_NE(c.Object.BonePoints[0][2], -7.0f);
    EXPECT_NE(c.Object.BonePoints[1][2], -7.0f);
    EXPECT_NE(c.Object.BonePoints[0][2], c.Object.BonePoints[1][2]);  // bone 0 and bone 1 differ
    for (int p = 2; p < 6; ++p) EXPECT_FLOAT_EQ(c.Object.BonePoints[p][0], -7.0f) << p;
    UpdateObjectBonePoints(&c.Object, &g_ModelTable[MODEL_PLAYER], 1, 0, 0, 1, -1, 1);
    EXPECT_FLOAT_EQ(c.Object.BonePoints[3][2], c.Object.BonePoints[0][2]);  // c = bone 0 goes to point 3
    EXPECT_FLOAT_EQ(c.Object.BonePoints[2][2], c.Object.BonePoints[1][2]);
    EXPECT_FLOAT_EQ(c.Object.BonePoints[4][2], c.Object.BonePoints[1][2]);
    EXPECT_FLOAT_EQ(c.Object.BonePoints[5][0], -7.0f);
}

TEST_F(CharacterRender, APlayerCopyMirrorsItsOwnerDrawsThreeBodiesAndLastsAMinute) {
    CHARACTER& owner = Dressed(2);
    owner.Object.Position[0] = 4321.0f;
    owner.Object.CurrentAction = 1;
    owner.Object.AnimationFrame = 0.5f;
    CHARACTER& copy = Dressed(4);
    copy.Object.Skin = kCopySkin;
    copy.Object.Owner = &owner.Object;
    copy.Object.CreationTime = static_cast<int32_t>(platform::TimeGetTime());
    copy.Weapon[0].Type = -1;
    g_MapManager.WorldActive = 10;  // no shadow: only the bodies draw
    Render(copy);
    EXPECT_EQ(copy.Object.Live, 1);
    EXPECT_FLOAT_EQ(copy.Object.AnimationFrame, 0.5f);
    EXPECT_FLOAT_EQ(copy.Object.Position[0], 4321.0f + 50.0f);  // the third body's place stays
    const int threeBodies = glrec::Count("Vertex3f");
    glrec::Clear();
    RenderPartObject(&copy.Object, kCopySkin, copy.LightColour, 1.0f, 0, 0, 0, 0x2);
    EXPECT_EQ(threeBodies, 3 * glrec::Count("Vertex3f"));
    owner.Object.Live = 0;
    Render(copy);
    EXPECT_EQ(copy.Object.Live, 0);
    CHARACTER& old = Dressed(5);
    old.Object.Skin = kCopySkin;
    old.Object.Owner = &owner.Object;
    old.Object.CreationTime = static_cast<int32_t>(platform::TimeGetTime() - 60000u);
    old.Object.Owner = nullptr;
    Render(old);
    EXPECT_EQ(old.Object.Live, 0);
}

TEST_F(CharacterRender, ZivadIvodovDressesPlayersInTheUniformAndClassFiveWearsItsOwnArmourLook) {
    CHARACTER& c = Dressed(3);
    g_MapManager.WorldActive = 19;
    Render(c);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"shadow", "31108", "31105"}));
    CHARACTER& monster = Dressed(4);
    monster.Object.Kind = 2;  // only players wear it
    Render(monster);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"shadow", "31103", "31104", "31105"}));

    g_MapManager.WorldActive = 0;
    c.BodyPart[2].Type = kClass5Armour;
    c.BodyPart[3].Type = -1;
    c.Weapon[0].Type = -1;
    const struct {
        uint8_t classByte;
        const char* drawn;
        int skin;
    } cases[] = {{5, "31110", 10}, {5 | 8, "31110", 11}, {2, "31109", 4}, {2 | 8, "31109", 5}};
    for (const auto& k : cases) {
        c.Class = k.classByte;
        Render(c);
        EXPECT_EQ(Drawn(), (std::vector<std::string>{"shadow", k.drawn})) << int(k.classByte);
        const int drawnModel = k.drawn == std::string("31110") ? kClass5Look : kClass5Armour;
        EXPECT_EQ(g_ModelTable[drawnModel].SkinIndex, k.skin) << int(k.classByte);
    }
}

class WornPartPlacement : public CharacterRender {
protected:
    void SetUp() override {
        CharacterRender::SetUp();
        c = &Dressed(3);
        c->Object.Position[0] = 5000, c->Object.Position[1] = 6000, c->Object.Position[2] = 70;
        c->Object.Scale = 1.5f;
        c->Object.Angle[2] = 30.0f;
        PrepareObjectModelSimple(&c->Object, true, false);
        part.Type = -1;
        part.LinkBone = 1;
        part.PlaySpeed = 0.0f;
    }
    // The point of the part's parent transform that the part's local point lands on.
    static void ParentPoint(const float local[3], float out[3]) {
        for (int r = 0; r < 3; ++r)
            out[r] = g_ParentMatrix[r][0] * local[0] + g_ParentMatrix[r][1] * local[1] +
                     g_ParentMatrix[r][2] * local[2] + g_ParentMatrix[r][3];
    }
    static void BonePoint(const float (*b)[4], const float local[3], float out[3]) {
        for (int r = 0; r < 3; ++r) out[r] = b[r][0] * local[0] + b[r][1] * local[1] + b[r][2] * local[2] + b[r][3];
    }
    CHARACTER* c = nullptr;
    CharacterPart part{};
};

TEST_F(WornPartPlacement, AHeldPartFollowsItsBoneWithTheOffsetInTheBonesFrame) {
    glrec::Clear();
    RenderCharacterPart(10, 0, 5, c, &part, kSwordModel, 0, 0, false, false, 0, true);
    const float(*bone)[4] = c->Object.BoneTransform[1];
    const float* origin = g_ModelTable[kSwordModel].Origin;
    for (int r = 0; r < 3; ++r) {
        const float rotated = bone[r][0] * 10 + bone[r][2] * 5;
        EXPECT_NEAR(origin[r], c->Object.Position[r] + rotated * 1.5f, 1e-3) << r;
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(g_ParentMatrix[r][k], bone[r][k]);
    }
    EXPECT_GT(glrec::Count("Vertex3f"), 0);
}

TEST_F(WornPartPlacement, AMountedPartSitsAtItsModelsTranslationAndOnlyPairedOffHandsTurn) {
    const float zero[3] = {0, 0, 0};
    float at[3], expected[3];
    const float move4215[3] = {-15, 0, -25};
    RenderCharacterPart(0, 0, 0, c, &part, kBackItem, 0, 0, true, false, 0, true);
    ParentPoint(zero, at);
    BonePoint(c->Object.BoneTransform[1], move4215, expected);
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(at[r], expected[r], 1e-3);
    RenderCharacterPart(0, 0, 0, c, &part, kBackItem, 0, 0, true, false, 0, false);
    ParentPoint(zero, at);
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(at[r], expected[r], 1e-3) << "group 6 is not turned";

    // A bow on the back: its left-hand copy is moved by the turn's (0, 10, -30) in the bow's frame.
    const float move3190[3] = {-10, 5, 10};
    RenderCharacterPart(0, 0, 0, c, &part, kBowModel, 0, 0, true, false, 0, true);
    ParentPoint(zero, at);
    BonePoint(c->Object.BoneTransform[1], move3190, expected);
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(at[r], expected[r], 1e-3);
    float right[3][4];
    std::memcpy(right, g_ParentMatrix, sizeof(right));
    RenderCharacterPart(0, 0, 0, c, &part, kBowModel, 0, 0, true, false, 0, false);
    ParentPoint(zero, at);
    const float turnMove[3] = {0, 10, -30};
    BonePoint(right, turnMove, expected);
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(at[r], expected[r], 1e-3);
}

TEST_F(WornPartPlacement, WhatHidesAPart) {
    const struct {
        int model;
        int skin;
        int buff;
        bool drawn;
    } cases[] = {
        {kSwordModel, 0, 0, true},   {kSwordModel, 0, 18, false}, {kSwordModel, 0, 61, true},
        {kNeverDrawn, 0, 0, false},  {kWing, 0, 0, true},         {kWing, 256, 0, false},
        {kSpareSword, 256, 0, true},
    };
    for (const auto& k : cases) {
        c->Object.Skin = k.skin;
        c->Object.Buffs.ClearBuffs();
        if (k.buff) c->Object.Buffs.RegisterBuff(k.buff);
        glrec::Clear();
        RenderCharacterPart(0, 0, 0, c, &part, k.model, 0, 0, false, false, 0, true);
        EXPECT_EQ(glrec::Count("Vertex3f") > 0, k.drawn) << k.model << " skin " << k.skin << " buff " << k.buff;
    }
}

TEST_F(WornPartPlacement, Buff61FreezesThePartsAnimation) {
    part.PlaySpeed = 0.5f;
    RenderCharacterPart(0, 0, 0, c, &part, kSwordModel, 0, 0, false, false, 0, true);
    const float moved = part.AnimationFrame;
    EXPECT_GT(moved, 0.0f);
    c->Object.Buffs.RegisterBuff(61);
    RenderCharacterPart(0, 0, 0, c, &part, kSwordModel, 0, 0, false, false, 0, true);
    EXPECT_FLOAT_EQ(part.AnimationFrame, moved);
}

}  // namespace
}  // namespace chartest
