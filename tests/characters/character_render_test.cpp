// The character renderer through recorded OpenGL calls: which models draw in which order (shadow,
// worn parts, weapons), what hides a character, and where a worn part is placed on its bone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "action_fixture.h"
#include "character_draw_fixture.h"
#include "assets/asset_fixtures.h"
#include "assets/bone_animation.h"
#include "assets/mesh_render.h"
#include "assets/model_writer.h"
#include "characters/character_cloth.h"
#include "characters/cloth/physics_cloth.h"
#include "characters/passes/decoration_parts.h"
#include "characters/character_passes.h"
#include "characters/character_render.h"
#include "characters/character_table.h"
#include "characters/passes/part_render.h"
#include "characters/passes/worn_part_render.h"
#include "core/camera.h"
#include "core/render_state.h"
#include "data/guild_mark_cache.h"
#include "data/guild_war_state.h"
#include "fakes/fake_calls.h"
#include "fakes/world_modules/world_calls.h"
#include "fakes/world_modules/characters_calls.h"
#include "rigged_model.h"
#include "support/gl_recorder.h"
#include "platform/clock.h"
#include "world/terrain_queries.h"
#include "world/view_frustum.h"

namespace chartest {
namespace {

// Item models are numbered as group times 512 plus index on top of MODEL_ITEM, so this is index 1
// of group 9 and kArmour is index 1 of group 8.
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
// Comes to 9331. The class test below expects this model in place of kClass5Armour when the class
// byte is 5, with or without bit 8.
constexpr int kClass5Look = 9305 + 2 * 8 + 10;
constexpr int kMarkedSkin = 198;
constexpr int kRingSkin = 248;
constexpr int kFigureSkin = 245;

// Texture of each drawn model, so that a bind tells which model drew.
int TextureOf(int model) {
    // Loaded models without a case, such as the bow, the back item and the wing, share 31107.
    // Drawn() cannot tell those apart, so a test that needs one by name must give it a number here
    // first.
    switch (model) {
        case MODEL_PLAYER: return 31101;
        case kPants: return 31103;
        case kArmour: return 31104;
        case kSwordModel: return 31105;
        case kBeast: return 31106;
        case kUniform: return 31108;
        case kClass5Armour: return 31109;
        case kClass5Look: return 31110;
        case kMarkedSkin: return 31111;
        case kRingSkin: return 31112;
        case kFigureSkin: return 31113;
        default: return 31107;
    }
}

// The Begin hook of the siege test is a lambda without captures, so its count has to live outside
// it. That test sets it back to 0 before each case.
int g_CountChromeBegins = 0;

// Logs the renderer's own record of the bound texture instead of the id argument, since the
// numbers from TextureOf are what the tests compare. This relies on g_iBoundTexture being updated
// before the bind is issued.
void LogBind(GLenum, GLuint) { glrec::Log("Texture", {double(g_iBoundTexture)}); }
// A shadow has no texture number of its own to look for, so switching on the stencil test serves
// as its mark in the log. Other capabilities are logged as plain "Enable" and Drawn() skips them.
void LogEnable(GLenum cap) { glrec::Log(cap == GL_STENCIL_TEST ? "Shadow" : "Enable", {double(cap)}); }

// Draws one character at a time into the GL recorder and reads the log back as a list of models.
// Dressed() fills a slot, Render() records a single draw of it and Drawn() turns that record into
// names, so Drawn() speaks of the last Render() alone.
class CharacterRender : public CharacterDrawTest {
protected:
    void SetUp() override {
        CharacterDrawTest::SetUp();
        gl.BindTexture = LogBind;
        gl.Enable = LogEnable;
        ResetRenderStateCache();
        LoadTestModels({MODEL_PLAYER, MODEL_SHADOW_BODY, kPants, kArmour, kSwordModel, kBeast, kBackItem, kBowModel,
                      kNeverDrawn, kWing, kSpareSword, kCopySkin, kUniform, kClass5Armour, kClass5Look}, TextureOf);
        // Slot 0 becomes the hero for the length of a test, so Dressed(0) is the hero and other
        // slots are other characters. The old pointer is put back in TearDown, as it is a global
        // that outlives the fixture.
        m_SavedHeroRecord = g_pHero;
        g_pHero = &g_Characters[0];
    }
    void TearDown() override {
        g_pHero = m_SavedHeroRecord;
        CharacterDrawTest::TearDown();
    }
    // Gives a fully opaque player of scale 1 wearing armour in slot 2, pants in slot 3 and a sword
    // on bone 1. A type of -1 means an empty slot, so nothing else shows up in the drawing.
    CHARACTER& Dressed(int index) {
        CHARACTER& c = Make(index, MODEL_PLAYER);
        c.Object.Kind = 1;
        c.Object.Alpha = 1.0f;
        c.Object.Scale = 1.0f;
        // Has to come before the two parts are set, since it empties every slot including theirs.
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
        // Only neighbouring repeats are folded. Stencil on, 31103, 31103, 31104 gives "shadow",
        // "31103", "31104", while a model drawn again after another one is listed twice, so an
        // interleaved order still shows.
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
        // Starts an empty log, so what is read afterwards belongs to this draw alone.
        glrec::Clear();
        // A texture or state the cache still holds as set from the draw before might not be sent
        // again, and would then be absent from the log.
        ResetRenderStateCache();
        // Goes straight to one character, without MoveCharacters and without the checks
        // RenderCharacters makes over the whole table.
        RenderCharacter(&c, &c.Object, false);
    }
    CHARACTER* m_SavedHeroRecord = nullptr;
};

TEST_F(CharacterRender, ADressedPlayerDrawsShadowThenPartsBootsFirstThenWeapon) {
    CHARACTER& c = Dressed(3);
    Render(c);
    // The pants of slot 3 come before the armour of slot 2, so worn parts go from the higher slot
    // to the lower, and the weapon follows the body.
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
    // The reverse of a dressed player, whose shadow comes before its parts.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"31106", "shadow"}));
    g_MapManager.WorldActive = 10;
    Render(m);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"31106"}));
}

TEST_F(CharacterRender, Buff27DrawsNothingAtAll) {
    CHARACTER& c = Dressed(3);
    c.Object.Buffs.RegisterBuff(27);
    Render(c);
    // Stricter than an empty Drawn(): not one recorded GL call may be made, state changes
    // included.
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
    // This flag hides the hero in the game scene. The last part of the test keeps it set and
    // changes only the scene, to show that the hiding depends on both.
    hero.ControlFlags = 4;
    // One tick takes 0.03 off this timer, so 0.97 after MoveCharacters shows that the hidden hero
    // was still updated, and just once.
    hero.SparkTimer = 1.0f;
    CHARACTER& other = Dressed(5);
    MoveCharacters();
    EXPECT_NEAR(hero.SparkTimer, 0.97f, 1e-5);  // the hero's tick ran
    // Both have to count as visible first, otherwise the hero missing from the drawing would say
    // nothing about the flag.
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
    // One shadow for each of the two players, so the hero is drawn again although its flag is
    // unchanged.
    EXPECT_EQ(glrec::Count("Shadow"), 2);
}

TEST_F(CharacterRender, InTheSiegeAnInvisibleEnemyIsHiddenAndDroppedAsTargetAlliesShow) {
    g_iCameraDistanceLevel = 0;
    g_fCameraDistance = g_fCameraDistanceTarget = 1000.0f;
    const float centre[3] = {10000, 10000, 0};
    CreateViewFrustum2D(centre);
    fakes::g_bCastleSiegeInProgress = true;
    CHARACTER& hero = Dressed(0);
    CHARACTER& enemy = Dressed(5);
    CHARACTER& ally = Dressed(6);
    // Buff 18 makes a character invisible. Both others carry it, so whether one is shown depends
    // on its mark compared with the hero's.
    enemy.Object.Buffs.RegisterBuff(18);
    ally.Object.Buffs.RegisterBuff(18);
    enemy.MarkKind = 7;
    ally.MarkKind = 9;
    // Counts primitives begun while the chrome texture is bound, then passes the call on so that
    // the normal recording goes on as before.
    gl.Begin = [](GLenum mode) {
        g_CountChromeBegins += g_iBoundTexture == TEXTURE_ENV_CHROME02;
        glrec::RecBegin(mode);
    };
    // The enemy has mark 7 and the ally mark 9. With marks 6 and 9 the hero sees the ally but not
    // the enemy, and loses the enemy as target. With 7 the two swap, so slot 5 stays the target.
    // With 3, which sides with neither, all three characters show and the target is kept.
    const struct {
        int heroMark;
        int drawn;  // characters drawn
        int target;
    } cases[] = {{6, 2, -1}, {9, 2, -1}, {7, 2, 5}, {3, 3, 5}};
    for (const auto& k : cases) {
        hero.MarkKind = static_cast<uint8_t>(k.heroMark);
        // Set again for each case, because an earlier one may have dropped it to -1.
        hero.TargetIndex = 5;
        MoveCharacters();
        glrec::Clear();
        ResetRenderStateCache();
        g_CountChromeBegins = 0;
        RenderCharacters();
        // An invisible character casts no shadow: its two parts draw one chrome pass each.
        const int invisible = g_CountChromeBegins / (2 * g_ModelTable[kArmour].MeshCount);
        // The visible hero gives the one shadow. An invisible character that is shown gives two
        // parts times the mesh count in chrome begins, which the division turns into 1. For mark 6
        // that is 1 + 1 = 2, for mark 3 it is 1 + 2 = 3. The division holds because armour and
        // pants come from the same test model.
        EXPECT_EQ(glrec::Count("Shadow") + invisible, k.drawn) << k.heroMark;
        EXPECT_EQ(hero.TargetIndex, k.target) << k.heroMark;
    }
}

TEST_F(CharacterRender, TheHerosBodyTakesItsOwnColourItsWeaponsTheGroundLight) {
    CHARACTER& hero = Dressed(0);
    hero.Object.Light[0] = 0.25f;
    CHARACTER& other = Dressed(3);
    // The same own light as the hero's, so a different result can only come from being the hero or
    // not.
    other.Object.Light[0] = 0.25f;
    float ground[3];
    GetTerrainLight(hero.Object.Position[0], hero.Object.Position[1], ground);
    Render(hero);
    EXPECT_FLOAT_EQ(g_ModelTable[kArmour].Light[0], 1.0f);  // the body: the status colour alone
    EXPECT_FLOAT_EQ(g_ModelTable[kArmour].Light[1], 1.0f);
    EXPECT_FLOAT_EQ(hero.LightColour[0], ground[0] + 0.25f);  // left for the weapons and the next frame
    Render(other);
    EXPECT_FLOAT_EQ(g_ModelTable[kArmour].Light[0], ground[0] + 0.25f);
    // This level replaces the colour kept in LightColour with a red of 1, 0.1, 0.1, while the
    // light put on the body model stays ground light plus own light.
    other.PKLevel = 6;
    Render(other);
    EXPECT_FLOAT_EQ(g_ModelTable[kArmour].Light[0], ground[0] + 0.25f);  // the body still as usual
    EXPECT_FLOAT_EQ(other.LightColour[0], 1.0f);
    EXPECT_FLOAT_EQ(other.LightColour[1], 0.1f);
    EXPECT_FLOAT_EQ(other.LightColour[2], 0.1f);
    // In the character scene the hero is lit by a fixed half light.
    g_iSceneState = 4;
    Render(hero);
    // Half light plus the hero's own 0.25 of red gives 0.75. Green has no own light added and
    // stays at 0.5.
    EXPECT_FLOAT_EQ(g_ModelTable[kArmour].Light[0], 0.75f);
    EXPECT_FLOAT_EQ(g_ModelTable[kArmour].Light[1], 0.5f);
}

TEST_F(CharacterRender, BonePointsFillOnlyTheGivenBones) {
    CHARACTER& c = Dressed(3);
    // Poses the skeleton first, as the bone points are taken from the posed bones.
    PrepareObjectModelSimple(&c.Object, true, false);
    // A value no bone of this pose is expected to give, so a point still at -7 was not written.
    for (auto& p : c.Object.BonePoints) p[0] = p[1] = p[2] = -7.0f;
    UpdateObjectBonePoints(&c.Object, &g_ModelTable[MODEL_PLAYER], 1, 0, -1, -1, -1, -1);
    EXPECT_NE(c.Object.BonePoints[0][2], -7.0f);
    EXPECT_NE(c.Object.BonePoints[1][2], -7.0f);
    EXPECT_NE(c.Object.BonePoints[0][2], c.Object.BonePoints[1][2]);  // bone 0 and bone 1 differ
    for (int p = 2; p < 6; ++p) EXPECT_FLOAT_EQ(c.Object.BonePoints[p][0], -7.0f) << p;
    // Bones are given in swapped pairs: the first goes to point 1, the second to point 0, the
    // third to point 3. The fourth and sixth, both bone 1 here, fill points 2 and 4. The fifth is
    // -1, which skips point 5 and leaves its old value.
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
    // The skin number is what makes this character a copy; Owner says whom it mirrors and
    // CreationTime starts its minute.
    copy.Object.Skin = kCopySkin;
    copy.Object.Owner = &owner.Object;
    copy.Object.CreationTime = static_cast<int32_t>(platform::TimeGetTime());
    // A weapon would add its own vertices and spoil the count of three bodies below.
    copy.Weapon[0].Type = -1;
    g_MapManager.WorldActive = 10;  // no shadow: only the bodies draw
    Render(copy);
    EXPECT_EQ(copy.Object.Live, 1);
    EXPECT_FLOAT_EQ(copy.Object.AnimationFrame, 0.5f);
    // The copy takes the owner's place and then shifts for its bodies. The last shift is 50 along
    // x and is not undone, hence 4371.
    EXPECT_FLOAT_EQ(copy.Object.Position[0], 4321.0f + 50.0f);  // the third body's place stays
    const int threeBodies = glrec::Count("Vertex3f");
    glrec::Clear();
    // Draws the same skin once by itself to learn how many vertices one body has, so the test does
    // not depend on the size of the test model.
    RenderPartObject(&copy.Object, kCopySkin, nullptr, copy.LightColour, 1.0f, 0, 0, 0, false, false, true, 0, 0x2);
    EXPECT_EQ(threeBodies, 3 * glrec::Count("Vertex3f"));
    // The copy looks at its owner when it is drawn, so it ends at the next Render and not at the
    // moment the owner goes.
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

// The owner's record freed and taken by another character between two frames: the copy ends as with a
// freed owner instead of mirroring the newcomer.
TEST_F(CharacterRender, APlayerCopyEndsWhenItsOwnersRecordIsTakenByAnother) {
    CHARACTER& copy = Dressed(4);
    copy.Object.Skin = kCopySkin;
    copy.Object.CreationTime = static_cast<int32_t>(platform::TimeGetTime());
    copy.Weapon[0].Type = -1;
    // A real record made by key is needed here, since the test goes on to free it and have the
    // table hand it out again.
    CHARACTER* owner = CreateCharacter(0x0401, MODEL_PLAYER, 10, 10, 0.0f);
    copy.Object.Owner = &owner->Object;
    g_MapManager.WorldActive = 10;
    Render(copy);
    ASSERT_EQ(copy.Object.Live, 1);
    // The copy's Owner pointer is left as it is and still points at this record, which is now
    // free.
    DeleteCharacterByKey(0x0401);
    CHARACTER* newcomer = CreateCharacter(0x0402, MODEL_PLAYER, 200, 200, 0.0f);
    // The case only arises if the new character lands in the very same record. If the table chose
    // another one, the rest would test nothing, so the test stops here.
    ASSERT_EQ(newcomer, owner);
    Render(copy);
    EXPECT_EQ(copy.Object.Live, 0);
    // Tiles are 100 units wide, so the owner at tile 10 stood near 1000 and the newcomer at tile
    // 200 stands near 20000. Any limit between the two tells whom the copy followed.
    EXPECT_LT(copy.Object.Position[0], 5000.0f) << "it went after the newcomer";
    DeleteCharacterByKey(0x0402);
}

TEST_F(CharacterRender, ZivadIvodovDressesPlayersInTheUniformAndClassFiveWearsItsOwnArmourLook) {
    CHARACTER& c = Dressed(3);
    g_MapManager.WorldActive = 19;
    Render(c);
    // The uniform is one model that stands in for armour and pants together, while the sword is
    // still drawn.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"shadow", "31108", "31105"}));
    CHARACTER& monster = Dressed(4);
    monster.Object.Kind = 2;  // only players wear it
    Render(monster);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"shadow", "31103", "31104", "31105"}));

    // A figure of the interface (a letter's photo) wears its own parts wherever the hero is.
    c.InterfaceRender = 1;
    Render(c);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"shadow", "31103", "31104", "31105"}));
    // The world number must read the same after the figure is drawn. A change left behind would
    // alter everything drawn after it in the frame.
    EXPECT_EQ(g_MapManager.WorldActive, 19);
    c.InterfaceRender = 0;

    g_MapManager.WorldActive = 0;
    c.BodyPart[2].Type = kClass5Armour;
    c.BodyPart[3].Type = -1;
    // With pants and weapon gone, the armour is the only model left to bind, so each case expects
    // a single texture.
    c.Weapon[0].Type = -1;
    const struct {
        uint8_t classByte;
        const char* drawn;
        // Twice the class in the low three bits, plus one when bit 8 is set: class 5 gives 10, 5 |
        // 8 gives 11, class 2 gives 4 and 2 | 8 gives 5.
        int skin;
    } cases[] = {{5, "31110", 10}, {5 | 8, "31110", 11}, {2, "31109", 4}, {2 | 8, "31109", 5}};
    for (const auto& k : cases) {
        c.Class = k.classByte;
        Render(c);
        EXPECT_EQ(Drawn(), (std::vector<std::string>{"shadow", k.drawn})) << int(k.classByte);
        // Converted to std::string so that the text is compared; two char pointers would compare
        // addresses.
        const int drawnModel = k.drawn == std::string("31110") ? kClass5Look : kClass5Armour;
        EXPECT_EQ(g_ModelTable[drawnModel].SkinIndex, k.skin) << int(k.classByte);
    }
}

TEST_F(CharacterRender, RingSkinsDressPlayersOnlyFigureSkinsAnyoneAndSkin198MakesItsDecoration) {
    LoadTestModels({kMarkedSkin, kRingSkin, kFigureSkin}, TextureOf);
    const std::vector<std::string> worn = {"shadow", "31103", "31104", "31105"};
    // Kind 1 is a player. A skin that applies replaces armour and pants with its one body and
    // leaves the sword. Where it does not apply, as skins 198 and 248 on kind 2, the worn parts
    // are drawn as usual. Skin 245 applies to kind 2 as well.
    const struct {
        int kind, classByte, skin;
        std::vector<std::string> drawn;
        bool decoration;
    } cases[] = {
        {1, 0, kMarkedSkin, {"shadow", "31111", "31105"}, true},
        {1, 6, kMarkedSkin, {"shadow", "31111", "31105"}, true},  // the dual-weapon class's own branch
        {2, 0, kMarkedSkin, worn, false},
        {1, 0, kRingSkin, {"shadow", "31112", "31105"}, false},
        {2, 0, kRingSkin, worn, false},
        {2, 0, kFigureSkin, {"shadow", "31113", "31105"}, false},
    };
    for (const auto& k : cases) {
        CHARACTER& c = Dressed(3);
        c.Object.Kind = static_cast<uint8_t>(k.kind);
        c.Class = static_cast<uint8_t>(k.classByte);
        c.Object.Skin = k.skin;
        Render(c);
        const std::string at = "kind " + std::to_string(k.kind) + " class " + std::to_string(k.classByte) +
                               " skin " + std::to_string(k.skin);
        EXPECT_EQ(Drawn(), k.drawn) << at;
        EXPECT_EQ(c.MarkModel != nullptr, k.decoration) << at;
        // All cases use slot 3, so a decoration left here could be counted in the next case.
        DeleteCharacterMarks(&c);
    }
}

TEST_F(CharacterRender, TheHerosStatusBitsTintItsBody) {
    CHARACTER& hero = Dressed(0);
    // The colours of the low four bits are multiplied together, channel by channel. For 0x03 red
    // is 0.9 * 0.5 = 0.45. For 0x0F red is 0.9 * 0.5 * 0.9 * 0.9 = 0.3645, green 0.5 * 0.9 * 0.5 *
    // 0.5 = 0.1125 and blue 0.5 four times over, 0.0625.
    const struct {
        uint8_t bits;
        float colour[3];
    } cases[] = {
        {0x00, {1, 1, 1}},          {0x01, {0.9f, 0.5f, 0.5f}},       {0x02, {0.5f, 0.9f, 0.5f}},
        {0x04, {0.9f, 0.5f, 0.5f}}, {0x08, {0.9f, 0.5f, 0.5f}},       {0x03, {0.45f, 0.45f, 0.25f}},
        {0x0F, {0.3645f, 0.1125f, 0.0625f}}, {0xF0, {1, 1, 1}},  // the high bits tint nothing
    };
    for (const auto& k : cases) {
        m_Hero.statusFlags = k.bits;
        Render(hero);
        // The same hero is drawn for every row, so white for 0xF0 right after 0x0F also shows that
        // a tint starts afresh each frame and does not build up.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(g_ModelTable[kArmour].Light[i], k.colour[i], 1e-5) << int(k.bits);
    }
    // Another player keeps the ground light whatever the hero's status.
    m_Hero.statusFlags = 0x0F;
    CHARACTER& other = Dressed(3);
    float ground[3];
    GetTerrainLight(other.Object.Position[0], other.Object.Position[1], ground);
    Render(other);
    EXPECT_FLOAT_EQ(g_ModelTable[kArmour].Light[1], ground[1]);
}

// What the hooks of the renderer's end were asked, one line each.
std::vector<std::string> RenderAsked() {
    // A call missing from this list is dropped without a sign, so a new hook at the end of the
    // renderer must be added here before a test can expect it.
    return CallsNamed({"RenderPetDarkSpirit", "UpdateSummonEquipmentEffect", "CreateGuildMarkTexture", "DrawMonsterSkill"});
}

// Adds what the tests of hooks and cloth depend on: empty guild slots, no teams and a fresh mark
// in the call log. These are globals, so they are cleared both before and after each test,
// otherwise a guild name or a running match would colour the capes of a later one.
class CharacterRenderHooks : public CharacterRender {
protected:
    void SetUp() override {
        CharacterRender::SetUp();
        MarkCalls();
        g_GuildCache.Reset();
        // Only the first eight slots are cleared. That covers slots 1, 2, 3 and 5, which the tests
        // write to directly; a test that writes to a higher slot has to widen this.
        std::memset(g_GuildMarks, 0, sizeof(GuildMarkSlot) * 8);
        ClearTeamSides();
    }
    void TearDown() override {
        // Cloth is made while drawing and hangs on the character, so it is removed from the whole
        // table while the characters are still set up, before the base fixture takes them down.
        for (CHARACTER& c : g_Characters) DeleteCharacterCloth(&c, &c.Object, nullptr);
        g_GuildCache.Reset();
        std::memset(g_GuildMarks, 0, sizeof(GuildMarkSlot) * 8);
        ClearTeamSides();
        CharacterRender::TearDown();
    }
    // No battle-soccer war and no guild match, as after a log-out.
    static void ClearTeamSides() {
        g_bGuildWarSoccer = 0;
        g_byGuildWarSide = 0;
        std::memset(g_GuildWarEnemyName, 0, sizeof g_GuildWarEnemyName);
        g_bBattleSoccerActive = 0;
        std::memset(g_BattleSoccerGuildNames, 0, sizeof g_BattleSoccerGuildNames);
    }
    static void NameGuild(int slot, const char* name) {
        // Cuts a name that is too long and still ends it with a zero, so the buffer cannot
        // overflow.
        std::snprintf(g_GuildMarks[slot].guildName, sizeof g_GuildMarks[slot].guildName, "%s", name);
    }
};

TEST_F(CharacterRenderHooks, TheGuildMarkIsMadeForCachedGuildsOfVisiblePlayersOutsideZivadIvodov) {
    // Returns the slot the key went into, and that slot number is what a character carries as
    // GuildIndex.
    const int cached = g_GuildCache.AddGuildKey(4711);
    const int uncached = 5;
    g_GuildMarks[uncached].key = 99;  // a key the cache does not count
    // The first row is the good case, and most others spoil one thing in it: the world, buff 18,
    // an alpha of zero or a monster's body. The remaining rows try the guild number: 1999 is asked
    // for although this test never caches it, while -1 and 2000 are refused.
    const struct {
        int guild;
        int world;
        int buff;
        float alpha;
        bool monster;
        bool made;
    } cases[] = {
        {cached, 0, 0, 1.0f, false, true},   {1999, 0, 0, 1.0f, false, true},  {uncached, 0, 0, 1.0f, false, false},
        {-1, 0, 0, 1.0f, false, false},      {cached, 19, 0, 1.0f, false, false}, {cached, 0, 18, 1.0f, false, false},
        {cached, 0, 0, 0.0f, false, false},  {cached, 0, 0, 1.0f, true, false}, {2000, 0, 0, 1.0f, false, false},
    };
    for (const auto& k : cases) {
        g_MapManager.WorldActive = k.world;
        CHARACTER& c = k.monster ? Make(3, kBeast) : Dressed(3);
        c.GuildIndex = static_cast<int16_t>(k.guild);
        c.Object.Alpha = k.alpha;
        if (k.buff) c.Object.Buffs.RegisterBuff(k.buff);
        MarkCalls();
        Render(c);
        const std::vector<std::string> made = {"CreateGuildMarkTexture " + std::to_string(k.guild) + " 1"};
        // Looks at the first line only, since the pet hook is asked later in the same draw. The
        // size is tested first because an empty list has no element 0.
        EXPECT_EQ(RenderAsked().size() > 0 && RenderAsked()[0] == made[0], k.made)
            << k.guild << " world " << k.world << " buff " << k.buff;
        // Buffs on slot 3 would carry over, and buff 18 would then hide the character in the rows
        // that follow.
        c.Object.Buffs.ClearBuffs();
    }
}

TEST_F(CharacterRenderHooks, ThePetIsDrawnLastAndTheSummonerGetsItsWeaponEffect) {
    CHARACTER& c = Dressed(3);
    // Type, level and option are given different values from one another so that the hook's line,
    // "3 3715 9 3", shows which went where after the character's slot.
    c.Weapon[1].Type = 3715;
    c.Weapon[1].Level = 9;
    c.Weapon[1].Option1 = 3;
    Render(c);
    EXPECT_EQ(RenderAsked(), std::vector<std::string>{"RenderPetDarkSpirit 3"});
    // Class 5 is the one thing changed between the two draws, so the extra call comes from the
    // class and not from the weapon.
    c.Class = 5;
    MarkCalls();
    Render(c);
    EXPECT_EQ(RenderAsked(), (std::vector<std::string>{"RenderPetDarkSpirit 3", "UpdateSummonEquipmentEffect 3 3715 9 3"}));
    // Buff 27 draws nothing, not even the pet.
    c.Object.Buffs.RegisterBuff(27);
    MarkCalls();
    Render(c);
    EXPECT_TRUE(RenderAsked().empty());
}

TEST_F(CharacterRenderHooks, ModelsWithoutEffectsOfTheirOwnAreOfferedToTheWorldModulesBeforeThePet) {
    const struct {
        int model;
        bool offered;
    } cases[] = {{kBeast, true}, {kBowModel, true}, {638, false}, {1097, false}, {662, false}, {MODEL_PLAYER, false}};
    for (const auto& k : cases) {
        // These three are loaded by the fixture already; the other models are built here just
        // before they are drawn.
        if (k.model != kBeast && k.model != kBowModel && k.model != MODEL_PLAYER) {
            g_ModelTable[k.model].Release();
            const std::vector<uint8_t> file = WriteModelFile(fixtures::MakeTestModel(), 10);
            ASSERT_TRUE(g_ModelTable[k.model].LoadFromMemory("m.bmd", file.data(), file.size()));
            m_Loaded.push_back(k.model);
        }
        CHARACTER& c = k.model == MODEL_PLAYER ? Dressed(4) : Make(4, k.model);
        c.Object.Alpha = 1.0f;
        MarkCalls();
        Render(c);
        std::vector<std::string> expected;
        if (k.offered) expected.push_back("DrawMonsterSkill 4 " + std::to_string(k.model) + " own model");
        // Expected in every row and after the world modules' line: the pet does not depend on
        // whether the model was offered.
        expected.push_back("RenderPetDarkSpirit 4");
        EXPECT_EQ(RenderAsked(), expected) << k.model;
    }
}

// Capes on a body with the bones the cape pieces hang on.
class CharacterCapes : public CharacterRenderHooks {
protected:
    void SetUp() override {
        CharacterRenderHooks::SetUp();
        // The plain test model lacks the bones capes are fixed to, so the player's model is
        // exchanged for a rigged one. Its textures are then numbered by hand to keep the value
        // TextureOf gives for MODEL_PLAYER.
        LoadRiggedModel(MODEL_PLAYER);
        g_ModelTable[MODEL_PLAYER].TextureIds[0] = g_ModelTable[MODEL_PLAYER].TextureIds[1] = 31101;
        hero = &Dressed(0);
        // The hero belongs to guild 1, Brakka. The war cases decide by comparing a character's
        // guild with this one, so the names and numbers here belong together with their tables.
        hero->GuildIndex = 1;
        NameGuild(1, "Brakka");
        NameGuild(2, "Wellun");
        NameGuild(3, "Osgrim");
    }
    // The cape pieces drawn, each two quad lists (front and back) after its colour.
    struct Drawing {
        int pieces = 0;
        std::vector<float> firstColour;
    };
    // Cloth is the part of the drawing that uses quads, so counting quad lists counts cape sides:
    // 6 lists make 3 pieces.
    Drawing RenderCape(CHARACTER& c) {
        Render(c);
        Drawing d;
        std::vector<float> colour;
        int lists = 0;
        for (const glrec::Call& call : glrec::Calls()) {
            if (call.name == "Color3f") colour.assign(call.args.begin(), call.args.end());
            // The mode is tested first, so the counter moves for quad lists alone. The colour in
            // force at the first one is kept; without any cape firstColour stays empty.
            if (call.name == "Begin" && call.args[0] == GL_QUADS && lists++ == 0) d.firstColour = colour;
        }
        // An odd number would mean a piece with one side missing, or quads from something that is
        // no cape, and the halving below would hide it.
        EXPECT_EQ(lists % 2, 0);
        d.pieces = lists / 2;
        return d;
    }
    CHARACTER* hero = nullptr;
};

TEST_F(CharacterCapes, ClassesMonstersAndWorldsDecideTheCapeAndWhichPiecesShow) {
    // Read the rows against the third, class 4 with wing 7411, which shows all three pieces. The
    // seven rows after it each change one field of it. Class 6 and monster types 55 and 361 follow
    // with their own capes.
    const struct {
        int classByte;
        int monsterType;
        int world;
        int skin;
        int wing;
        int buff;
        int transformed;
        bool made;
        int pieces;
    } cases[] = {
        {0, 0, 0, 0, -1, 0, 0, false, 0},    // no cape for this class
        {4, 0, 0, 0, -1, 0, 0, true, 2},     // the back piece waits for a wing or a team colour
        {4, 0, 0, 0, 7411, 0, 0, true, 3},
        {4, 0, 0, 245, 7411, 0, 0, true, 1},  // a ring figure keeps only the back piece
        {4, 0, 0, 256, 7411, 0, 0, true, 1},  // skin 256 shows no cape piece, only its body's own cloth
        {4, 0, 0, 0, 7411, 18, 0, true, 0},   // unseen: made, not drawn
        {4, 0, 0, 0, 7411, 0, 1, true, 3},
        {4, 0, 0, 0, 7411, 0, 2, false, 0},
        {4, 0, 19, 0, 7411, 0, 0, false, 0},  // Zivad Ivodov
        {4, 533, 0, 0, 7411, 0, 0, false, 0},
        {6, 0, 0, 0, -1, 0, 0, true, 0},
        {6, 0, 0, 0, 7330, 0, 0, true, 1},
        {0, 55, 0, 0, -1, 0, 0, true, 1},
        {0, 361, 0, 0, -1, 0, 0, true, 1},
    };
    for (const auto& k : cases) {
        g_MapManager.WorldActive = k.world;
        CHARACTER& c = Dressed(3);
        // The cloth of the row before hangs on the same slot. Left there, it would make the next
        // row look as if it had made a cape.
        DeleteCharacterCloth(&c, &c.Object, nullptr);
        c.Class = static_cast<uint8_t>(k.classByte);
        c.MonsterType = static_cast<uint16_t>(k.monsterType);
        c.Object.Skin = k.skin;
        c.Wing.Type = static_cast<int16_t>(k.wing);
        c.Transformed = static_cast<uint8_t>(k.transformed);
        c.Object.Buffs.ClearBuffs();
        if (k.buff) c.Object.Buffs.RegisterBuff(k.buff);
        const Drawing d = RenderCape(c);
        const std::string at = "class " + std::to_string(k.classByte) + " type " + std::to_string(k.monsterType) +
                               " world " + std::to_string(k.world) + " skin " + std::to_string(k.skin) + " wing " +
                               std::to_string(k.wing) + " buff " + std::to_string(k.buff);
        // Making and drawing are checked apart because they can differ: under buff 18 the cape
        // exists with 0 pieces drawn.
        EXPECT_EQ(c.Object.Cloths != nullptr, k.made) << at;
        EXPECT_EQ(d.pieces, k.pieces) << at;
    }
}

TEST_F(CharacterCapes, GuildWarGuildMatchAndDuelDressTheirSidesInColouredCapes) {
    const std::vector<float> white = {1, 1, 1}, red = {1, 0.2f, 0}, blue = {0, 0.2f, 1};
    // In the war, side 1 puts the hero's guild in blue and the named enemy in red, and side 0
    // swaps them. In the match the first name is red and the second blue, whatever the side. In a
    // duel side 0 is blue and side 1 red. Where several apply, the duel wins over the match and
    // the match over the war.
    const struct {
        int guild;
        bool war;
        int side;
        bool match;
        int duelSide;  // -1 no duel
        int world;
        int pieces;
        std::vector<float> colour;
    } cases[] = {
        {1, true, 1, false, -1, 0, 1, blue},   // the hero's own guild
        {1, true, 0, false, -1, 0, 1, red},
        {2, true, 1, false, -1, 0, 1, red},    // the enemy named by the war
        {2, true, 0, false, -1, 0, 1, blue},
        {3, true, 1, false, -1, 0, 0, {}},     // a bystander guild
        {-1, true, 1, false, -1, 0, 0, {}},
        {1, false, 1, true, -1, 0, 1, red},    // the match's first guild
        {2, false, 1, true, -1, 0, 1, blue},
        {1, true, 1, true, -1, 0, 1, red},     // the match overrides the war
        {2, true, 1, true, 0, 0, 1, blue},     // and the duel overrides both
        {3, false, 0, false, 1, 0, 1, red},
        {1, true, 1, false, -1, 19, 1, blue},  // team capes show even in Zivad Ivodov
        {1, false, 0, false, -1, 0, 0, {}},
    };
    for (const auto& k : cases) {
        g_MapManager.WorldActive = k.world;
        // This character's class brings no cape of its own, as the rows with 0 pieces show, so a
        // piece that is drawn is the team cape.
        CHARACTER& c = Dressed(3);
        DeleteCharacterCloth(&c, &c.Object, nullptr);
        c.GuildIndex = static_cast<int16_t>(k.guild);
        ClearTeamSides();
        g_bGuildWarSoccer = k.war ? 1 : 0;
        g_byGuildWarSide = static_cast<uint8_t>(k.side);
        // The names are filled in for every row, even with war and match off, so it is the flags
        // that decide and not a missing name.
        std::snprintf(g_GuildWarEnemyName, sizeof g_GuildWarEnemyName, "%s", "Wellun");
        g_bBattleSoccerActive = k.match ? 1 : 0;
        std::snprintf(g_BattleSoccerGuildNames[0], sizeof g_BattleSoccerGuildNames[0], "%s", "Brakka");
        std::snprintf(g_BattleSoccerGuildNames[1], sizeof g_BattleSoccerGuildNames[1], "%s", "Wellun");
        // The number 3 is the slot of the character drawn here, which makes it the duelist; -1
        // matches nobody.
        fakes::g_iDuelist = k.duelSide >= 0 ? 3 : -1;
        fakes::g_iDuelSide = k.duelSide;
        const Drawing d = RenderCape(c);
        const std::string at = "guild " + std::to_string(k.guild) + " war " + std::to_string(k.war) + " side " +
                               std::to_string(k.side) + " match " + std::to_string(k.match) + " duel " +
                               std::to_string(k.duelSide) + " world " + std::to_string(k.world);
        EXPECT_EQ(d.pieces, k.pieces) << at;
        // Stops the test on a different length, because the loop below would otherwise read past
        // the end of a colour that was never set.
        ASSERT_EQ(d.firstColour.size(), k.colour.size()) << at;
        for (size_t i = 0; i < k.colour.size(); ++i) EXPECT_NEAR(d.firstColour[i], k.colour[i], 1e-6) << at;
    }
    (void)white;
}

TEST_F(CharacterCapes, RingSkin194WearsItsTwoClothPiecesUnlessUnseen) {
    CHARACTER& c = Dressed(3);
    c.Object.Skin = 194;
    Drawing d = RenderCape(c);
    EXPECT_EQ(c.Object.ClothCount, 2);
    EXPECT_EQ(d.pieces, 2);
    EXPECT_EQ(d.firstColour, (std::vector<float>{1, 1, 1}));
    d = RenderCape(c);  // stepped and drawn again, not made twice
    EXPECT_EQ(d.pieces, 2);
    // Removed first, so that the next draw has to decide anew whether to make the cloth while the
    // character is unseen.
    DeleteCharacterCloth(&c, &c.Object, nullptr);
    c.Object.Buffs.RegisterBuff(18);
    d = RenderCape(c);
    // Differs from the class capes, which are made under buff 18 and merely not drawn: for this
    // skin the cloth is not made at all.
    EXPECT_EQ(c.Object.Cloths, nullptr);
    EXPECT_EQ(d.pieces, 0);
}

TEST_F(CharacterCapes, Buffs61And72StepTheCapeWithoutTime) {
    CHARACTER& c = Dressed(3);
    c.Class = 6;
    c.Wing.Type = 7330;
    // Two frames of a fresh cape under the buff, the cape's vertices of the second.
    auto hang = [&](int buff) {
        // Every run begins with a new cape, so runs that differ only in the buff can be compared.
        DeleteCharacterCloth(&c, &c.Object, nullptr);
        c.Object.Buffs.ClearBuffs();
        if (buff) c.Object.Buffs.RegisterBuff(buff);
        // No wind and a script of zeros for the random numbers take chance out of the cloth, which
        // leaves the buff as the one difference between runs.
        g_ClothWind = 0.0f;
        SetRandomScript(std::vector<int>(4000, 0));
        // The first draw makes the cape and the second steps it. Render() clears the log each
        // time, so the vertices read below are those of the second.
        Render(c);
        Render(c);
        std::vector<double> vertices;
        bool inCape = false;
        for (const glrec::Call& call : glrec::Calls()) {
            // Set anew at every Begin, so vertices of the body and other primitives are left out.
            if (call.name == "Begin") inCape = call.args[0] == GL_QUADS;
            if (inCape && call.name == "Vertex3f") vertices.insert(vertices.end(), call.args.begin(), call.args.end());
        }
        return vertices;
    };
    const std::vector<double> frozen = hang(61);
    // Two empty lists would compare equal, and the next check would pass without a cape.
    ASSERT_FALSE(frozen.empty());
    // Compared exactly, without a tolerance: with time standing still the two buffs must give the
    // very same vertices.
    EXPECT_EQ(hang(72), frozen);
    EXPECT_NE(hang(0), frozen);  // a free cape falls in those frames
}

TEST_F(CharacterRenderHooks, ClothBoundMonstersGetTheirClothAtTheFirstDraw) {
    // Types 89 and 143 have cloth bound to them and 90 has none. All three use the same body
    // model, so the type alone makes the difference.
    for (int type : {89, 143, 90}) {
        CHARACTER& m = Make(4, kBeast);
        DeleteCharacterCloth(&m, &m.Object, nullptr);
        m.MonsterType = static_cast<uint16_t>(type);
        m.Object.Alpha = 1.0f;
        m.Object.Scale = 1.0f;
        Render(m);
        const bool bound = type != 90;
        EXPECT_EQ(m.Object.Cloths != nullptr, bound) << type;
        EXPECT_EQ(m.Object.ClothCount, bound ? 1 : 0) << type;
        // The body draws once either way, then its shadow.
        EXPECT_EQ(Drawn(), (std::vector<std::string>{"31106", "shadow"})) << type;
    }
}

// Places a single part on bone 1 of a posed player and checks where it ended up. The player is
// moved, turned and scaled by 1.5, so that a position, rotation or scale left out of the sum shows
// as a wrong number.
class WornPartPlacement : public CharacterRender {
protected:
    void SetUp() override {
        CharacterRender::SetUp();
        c = &Dressed(3);
        c->Object.Position[0] = 5000, c->Object.Position[1] = 6000, c->Object.Position[2] = 70;
        c->Object.Scale = 1.5f;
        c->Object.Angle[2] = 30.0f;
        // Comes after position, scale and angle are set, because the tests take their expected
        // values from the bones posed here.
        PrepareObjectModelSimple(&c->Object, true, false);
        part.Type = -1;
        part.LinkBone = 1;
        // Keeps the part's own animation still, so repeated draws place it alike. The test of buff
        // 61 sets a speed of its own.
        part.PlaySpeed = 0.0f;
    }
    // The point of the part's parent transform that the part's local point lands on.
    static void ParentPoint(const float local[3], float out[3]) {
        // Reads the matrix left by the last RenderCharacterPart, so it has to be called before
        // another part is drawn.
        for (int r = 0; r < 3; ++r)
            out[r] = g_ParentMatrix[r][0] * local[0] + g_ParentMatrix[r][1] * local[1] +
                     g_ParentMatrix[r][2] * local[2] + g_ParentMatrix[r][3];
    }
    static void BonePoint(const float (*b)[4], const float local[3], float out[3]) {
        // For a local point of zero this gives the last column, the place of the bone itself.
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
        // The offset is (10, 0, 5), so the middle column falls out. It is turned by the bone,
        // scaled and added to the position: on a bone without any turn it would come to (15, 0,
        // 7.5), and the origin to (5015, 6000, 77.5).
        const float rotated = bone[r][0] * 10 + bone[r][2] * 5;
        EXPECT_NEAR(origin[r], c->Object.Position[r] + rotated * 1.5f, 1e-3) << r;
        // The bone goes in unchanged as the parent matrix; the offset is carried by the model's
        // Origin instead.
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(g_ParentMatrix[r][k], bone[r][k]);
    }
    EXPECT_GT(glrec::Count("Vertex3f"), 0);
}

TEST_F(WornPartPlacement, AMountedPartSitsAtItsModelsTranslationAndOnlyPairedOffHandsTurn) {
    const float zero[3] = {0, 0, 0};
    float at[3], expected[3];
    const float move4215[3] = {-15, 0, -25};
    // The third argument from the end of the call's flags mounts the part on the back, and the
    // last one is true for the right hand and false for the off hand.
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
    // The next draw overwrites the global, and the left-hand copy is measured from the right-hand
    // placement.
    std::memcpy(right, g_ParentMatrix, sizeof(right));
    RenderCharacterPart(0, 0, 0, c, &part, kBowModel, 0, 0, true, false, 0, false);
    ParentPoint(zero, at);
    const float turnMove[3] = {0, 10, -30};
    BonePoint(right, turnMove, expected);
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(at[r], expected[r], 1e-3);
}

TEST_F(WornPartPlacement, WhatHidesAPart) {
    // Hidden rows have a drawn counterpart: the sword with and without buff 18, the wing with and
    // without skin 256. The spare sword shows that skin 256 does not hide every part. Model 3720
    // is loaded by the fixture like the others, so its missing vertices do not come from a missing
    // model.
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
    // Shows that the part does advance without the buff; otherwise an unchanged frame below would
    // prove nothing.
    EXPECT_GT(moved, 0.0f);
    c->Object.Buffs.RegisterBuff(61);
    RenderCharacterPart(0, 0, 0, c, &part, kSwordModel, 0, 0, false, false, 0, true);
    EXPECT_FLOAT_EQ(part.AnimationFrame, moved);
}

}  // namespace
}  // namespace chartest
