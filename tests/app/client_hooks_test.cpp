// What start-up installs for the lower layers, seen through the program's own paths: the world
// change, the Korvath water, the object renderer and effects, the fatal path and the mouse keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "support/started_window_system.h"
#include "app/client_hooks.h"
#include "app/window_proc.h"
#include "assets/bmd_model.h"
#include "assets/texture_registry.h"
#include "characters/upcalls.h"
#include "characters/character_passes.h"
#include "characters/character_table.h"
#include "core/camera.h"
#include "core/fatal_error.h"
#include "core/input.h"
#include "core/scene_state.h"
#include "core/timer.h"
#include "data/object_records.h"
#include "effects/damage_numbers.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/particles/small_particles.h"
#include "effects/sprite_pool.h"
#include "effects/skills/swing_trails.h"
#include "effects/world/weather.h"
#include "data/hero_attributes.h"
#include "ui/windows/hud/master_skill_tree.h"
#include "net/game_session.h"
#include "receive/connection_handlers.h"
#include "net/net_test_support.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "support/test_files.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/mini_map.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "world_behaviours/direction.h"
#include "world_modules/korvath_water.h"
#include "world_modules/world_modules.h"
#include "world/sample_world.h"
#include "world/view_frustum.h"
#include "world/world_loading.h"
#include "data/world_number.h"
#include "world/world_objects.h"
#include "hero/chat/speech_balloons.h"

namespace {

class ClientHooks : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        platform::LoadNullGlApi();
        InstallClientHooks();
        ASSERT_TRUE(m_Windows.Start());
        g_iSceneState = 5;
        m_pHero = g_pHero;
        m_SavedHeroKey = g_pHero->Key;
    }
    void TearDown() override {
        m_Windows.Stop();
        UnloadWorld();
        DeleteAllWorldObjects();
        g_iSceneState = 0;
        g_HeroKey = 0;
        // A hero record keeping the test's key would be kept by a later test's world change as its hero.
        m_pHero->Key = m_SavedHeroKey;
    }
    test_support::StartedWindowSystem m_Windows;
    CHARACTER* m_pHero = nullptr;
    int16_t m_SavedHeroKey = 0;
};

TEST_F(ClientHooks, AWorldChangeEmptiesThePoolsTheOthersAndTheDirector) {
    // Effects of the old world in every pool.
    g_EffectPool[3].Live = 1;
    g_SpritePool[2].Live = 1;
    g_ParticlePool[7].Live = 1;
    g_AmbientParticles[5].Live = 1;
    g_SmallParticles[9].Live = 1;
    g_DamageNumbers[4].Live = 1;
    g_RibbonPool[1].Live = 1;
    // The hero and another player, each with a shop title.
    g_HeroKey = 77;
    g_pHero->Object.Live = 1;
    g_pHero->Key = 77;
    g_Characters[5].Object.Live = 1;
    g_Characters[5].Key = 42;
    const uint8_t savedKinds[2] = {g_pHero->Object.Kind, g_Characters[5].Object.Kind};
    g_pHero->Object.Kind = g_Characters[5].Object.Kind = 1;
    ASSERT_TRUE(GetPersonalShopTitleMng()->AddShopTitle(77, g_pHero, "mine"));
    ASSERT_TRUE(GetPersonalShopTitleMng()->AddShopTitle(42, &g_Characters[5], "theirs"));
    // A cut-scene in progress.
    CDirection* director = CDirection::GetInstance();
    director->m_fDirectedDistance = 5.0f;
    director->m_ZedivezDirection.m_iTowerBattleState = 3;
    // The mini map of World1 has a picture.
    const std::string miniMap = SampleRunDir() + "/Data/World1/mini_map.ozt";
    const std::string picture = test_support::ReadWholeFile(SampleRunDir() + "/Data/World1/TileGrass01.OZT");
    WriteWholeFile(miniMap, std::vector<uint8_t>(picture.begin(), picture.end()));

    g_MapManager.WorldActive = 0;
    g_MapManager.LoadWorld(0);
    std::remove(miniMap.c_str());

    EXPECT_FALSE(g_EffectPool[3].Live);
    EXPECT_FALSE(g_SpritePool[2].Live);
    EXPECT_FALSE(g_ParticlePool[7].Live);
    EXPECT_FALSE(g_AmbientParticles[5].Live);
    // Blood stains of the old world are not left on the new one's ground.
    EXPECT_FALSE(g_SmallParticles[9].Live);
    EXPECT_FALSE(g_DamageNumbers[4].Live);
    EXPECT_FALSE(g_RibbonPool[1].Live);
    EXPECT_TRUE(g_pHero->Object.Live);
    EXPECT_FALSE(g_Characters[5].Object.Live);
    EXPECT_TRUE(GetPersonalShopTitleMng()->HasTitle(77));
    EXPECT_FALSE(GetPersonalShopTitleMng()->HasTitle(42));
    EXPECT_FLOAT_EQ(director->m_fDirectedDistance, 1000.0f);
    EXPECT_EQ(director->m_ZedivezDirection.m_iTowerBattleState, 0);
    EXPECT_TRUE(CNewUISystem::GetInstance()->GetNewUIMiniMap()->HasMapImage());
    EXPECT_NE(g_GlobalBitmap.FindTexture(TEXTURE_MINI_MAP), nullptr);
    g_pHero->Object.Live = 0;
    GetPersonalShopTitleMng()->RemoveShopTitle(77);
    g_pHero->Object.Kind = savedKinds[0];
    g_Characters[5].Object.Kind = savedKinds[1];
}

TEST_F(ClientHooks, KorvathWorldsHaveWaterInPlaceOfTheirTiles) {
    MakeWorldFolderCopy(25);
    struct Case {
        int world;
        bool water;
    };
    for (const Case& c : {Case{24, true}, Case{0, false}, Case{36, true}}) {
        g_MapManager.WorldActive = c.world;
        g_MapManager.LoadWorld(c.world);
        EXPECT_GT(CountWorldObjects(), 20) << c.world;
        EXPECT_EQ(KorvathWorld::HasWaterSurface(), c.water) << c.world;
        EXPECT_EQ(g_GlobalBitmap.FindTexture(30261) == nullptr, c.water) << c.world;
    }
}

TEST_F(ClientHooks, PlacedObjectsDrawThroughThePartRendererAndSpawnTheirEffects) {
    // Preparing the model sets its light from the terrain: the mark of the shared object renderer.
    g_MapManager.WorldActive = 10;
    const float p[3] = {12800, 12800, 0}, a[3] = {0, 0, 0};
    OBJECT* o = CreateWorldObject(5, p, a, 1.0f);
    ASSERT_NE(o, nullptr);
    o->HiddenMesh = -1;
    CreateViewFrustum2D(p);
    g_ModelTable[5].Light[0] = -1.0f;
    RenderWorldObjects();
    EXPECT_NE(g_ModelTable[5].Light[0], -1.0f);

    // The login scenery's type 182 starts its effect in the effect pool, owned by the object.
    for (OBJECT& e : g_EffectPool) e.Live = 0;
    g_iSceneState = 2;
    OBJECT* scenery = CreateWorldObject(182, p, a, 1.0f);
    ASSERT_NE(scenery, nullptr);
    int found = 0;
    for (const OBJECT& e : g_EffectPool)
        if (e.Live && e.Type == 182 && e.Owner == scenery) ++found;
    EXPECT_EQ(found, 1);
    for (OBJECT& e : g_EffectPool) e.Live = 0;
}

TEST_F(ClientHooks, TheGroundViewOfWorld39FollowsTheDirectorsEvent) {
    g_MapManager.WorldActive = 39;
    g_iCameraDistanceLevel = 0;
    g_fCameraDistance = g_fCameraDistanceTarget = 1000.0f;
    g_GroundViewLevel = 0;
    const float centre[3] = {12800, 12800, 0};
    CZedivezDirection& zedivez = CDirection::GetInstance()->m_ZedivezDirection;
    float width[2];
    for (int eventState : {3, 0}) {  // begun, then not yet
        zedivez.m_iState = eventState;
        CreateViewFrustum2D(centre);
        width[eventState == 0] = g_GroundViewX[1] - g_GroundViewX[0];
    }
    zedivez.m_iState = 0;
    EXPECT_NEAR(width[1] / width[0], 1.15f, 1e-4f);
}

TEST_F(ClientHooks, AFatalErrorShutsTheClientDownAndEndsTheRun) {
    // The child is a fresh process (support/death_test_style.cpp): a forked child of a run that made a
    // GL context hangs in the driver's exit handler, which waits for threads the fork did not copy.
    test_support::ScratchFolder home;
    ASSERT_TRUE(home.Create("fatal_home"));
    home.UseAsConfigHome();
    // The child runs this body afresh in a process of its own: it writes the log the parent names.
    setenv("VASK_FATAL_LOG_OWNER", std::to_string(getpid()).c_str(), 0);
    nettest::TestLog log(std::string("./") + std::getenv("VASK_FATAL_LOG_OWNER") + "_client_hooks_fatal.log");
    EXPECT_EXIT(ShowFatalErrorBox("Data\\Local\\Gone.bmd - File corrupted."), ::testing::ExitedWithCode(1),
                "Gone.bmd - File corrupted.");
    // The regular shutdown's last line.
    EXPECT_TRUE(log.Contains("Destroy")) << log.Text();
}

bool FakeCursor(int* x, int* y) {
    *x = 10;
    *y = 10;
    return true;
}
bool FakeActive() { return true; }
uint32_t FakeDoubleClickTime() { return 500; }

TEST_F(ClientHooks, MouseButtonsFollowTheKeyStateTable) {
    // The window system is faked; the keys are the default source's, which asks the table.
    platform::UseManualClock(10000);
    CTimer timer(false);
    g_pTimer = &timer;
    CInput::Source source = CInput::DefaultSource();
    source.cursorClientPos = FakeCursor;
    source.applicationActive = FakeActive;
    source.doubleClickTimeMs = FakeDoubleClickTime;
    CInput::SetSource(source);
    CInput input;
    int window = 0;
    ASSERT_TRUE(input.Create(&window, 800, 600));
    const bool wasActive = g_bWindowActive;
    g_bWindowActive = true;
    CKeyStateTable& table = CKeyStateTable::GetInstance();
    table.Clear();
    // Up comes the tick after the table's own release state.
    const bool keyDown[] = {true, true, false, false};
    const char* expected[] = {"down held", "held", "held", "up"};
    for (int i = 0; i < 4; ++i) {
        platform::ManualClockAdvance(40);
        table.StepKey(1, keyDown[i]);
        input.Update();
        std::string got;
        if (input.IsLButtonDown()) got += "down ";
        if (input.IsLButtonHeld()) got += "held ";
        if (input.IsLButtonUp()) got += "up ";
        if (!got.empty()) got.pop_back();
        EXPECT_EQ(got, expected[i]) << "tick " << i;
    }
    EXPECT_FALSE(input.IsKeyPressed(1));
    table.Clear();
    g_bWindowActive = wasActive;
    CInput::ResetSource();
    g_pTimer = nullptr;
    platform::ResetClockHooks();
}

TEST_F(ClientHooks, TheCharacterPassAgesTheSwingTrailsAndCountsDownTheHerosTimedEffects) {
    CHARACTER* savedHero = g_pHero;
    HeroAttributes* savedAttributes = g_HeroAttributes;
    HeroAttributes attributes{};
    for (ITEM& e : attributes.equipment) e.type = -1;
    attributes.effectFlag = 0x0B;
    g_HeroAttributes = &attributes;
    CHARACTER& hero = g_Characters[0];
    SetupCharacter(&hero, 620, 100, 100, 0.0f);
    g_pHero = &hero;
    const uint16_t timers[3] = {5, 0, 2};
    for (int i = 0; i < 3; ++i) g_HeroSpeedEffectTime[i] = timers[i];
    const float a[3] = {0, 0, 0}, b[3] = {0, 0, 100}, white[3] = {1, 1, 1};
    AddWeaponSwingPoint(&hero, a, b, white, 0, false, 0);
    WeaponSwingTrail* trail = nullptr;
    for (WeaponSwingTrail& t : g_WeaponSwingTrails)
        if (t.Live && t.Owner == &hero) trail = &t;
    ASSERT_NE(trail, nullptr);
    const int life = trail->Life;

    MoveCharacters();
    EXPECT_EQ(trail->Life, life - 1);
    EXPECT_EQ(g_HeroSpeedEffectTime[0], 4);
    EXPECT_EQ(g_HeroSpeedEffectTime[1], 0);
    EXPECT_EQ(g_HeroSpeedEffectTime[2], 1);
    EXPECT_EQ(attributes.effectFlag, 0x09);  // the second effect's bit went with its counter

    trail->Live = 0;
    for (uint16_t& t : g_HeroSpeedEffectTime) t = 0;
    DeleteCharacter(&hero, &hero.Object);
    g_pHero = savedHero;
    g_HeroAttributes = savedAttributes;
}

TEST_F(ClientHooks, StartUpGivesEveryRibbonFamilyItsOwnValues) {
    OBJECT target;
    target.Live = 1;
    const float p[3] = {1000.0f, 2000.0f, 100.0f};
    const float none[3] = {0.0f, 0.0f, 0.0f};
    struct Case {
        int type, subType, life, maxTails;
    };
    const Case cases[] = {{32220, 0, 49, 6},        {32284, 3, 49, 10}, {32131, 1, 100, 20},
                          {32229, 6, 15, 15},       {32132, 5, 50, 8},  {32134, 18, 10, 5},
                          {32223, 2, 999999999, 20}, {322, 0, 999999, 30}, {390, 0, 20, 50}};
    for (const Case& c : cases) {
        for (RibbonTrail& r : g_RibbonPool) r.Live = 0;
        SpawnRibbon(c.type, p, p, none, c.subType, &target, 30.0f);
        EXPECT_EQ(g_RibbonPool[0].LifeTime, c.life) << c.type << "/" << c.subType;
        EXPECT_EQ(g_RibbonPool[0].MaxTails, c.maxTails) << c.type << "/" << c.subType;
    }
    for (RibbonTrail& r : g_RibbonPool) r.Live = 0;
}

}  // namespace

TEST_F(ClientHooks, TheCharactersExplosionIsTheEffectsBurstWithTheFlashFirst) {
    for (Particle& p : g_ParticlePool) p = Particle{};
    const float point[3] = {500.0f, 600.0f, 0.0f};
    SpawnExplosion(point, true, 0);
    int sparks = 0, flashes = 0;
    for (const Particle& p : g_ParticlePool) {
        sparks += (p.Live && p.Type == 32048) ? 1 : 0;
        flashes += (p.Live && p.Type == 32095) ? 1 : 0;
    }
    EXPECT_EQ(sparks, 20);
    EXPECT_EQ(flashes, 1);
    for (Particle& p : g_ParticlePool) p = Particle{};
}

TEST_F(ClientHooks, TheCharacterCodeAsksTheMasterTreeForLearnedSkillsAndTheSkillListForSlots) {
    HeroAttributes* savedAttributes = g_HeroAttributes;
    HeroAttributes attributes{};
    attributes.skills[5] = 418;
    attributes.skills[9] = 24;
    g_HeroAttributes = &attributes;
    // A master skill counts as learned when the server's list put it into the tree, not when the hero's
    // skill list holds its number.
    CNewUIMasterSkillTree* tree = GetNewUIMasterSkillTree();
    const MASTER_SKILL_TREE_DATA savedRecord = g_MasterSkillTreeData[0];
    const int savedClass = tree->GetTreeClass();
    tree->ClearSkills();
    EXPECT_FALSE(HasMasterSkill(418));
    g_MasterSkillTreeData[0] = MASTER_SKILL_TREE_DATA{};
    g_MasterSkillTreeData[0].position = 1;
    g_MasterSkillTreeData[0].classMask = 1;
    g_MasterSkillTreeData[0].skill = 419;
    tree->SetTreeClass(12);
    ASSERT_TRUE(tree->SetSkill(1, 1, 0.0f, 0.0f));
    EXPECT_TRUE(HasMasterSkill(419));
    EXPECT_FALSE(HasMasterSkill(418));
    tree->ClearSkills();
    tree->ResetPoints();
    g_MasterSkillTreeData[0] = savedRecord;
    tree->SetTreeClass(savedClass);
    EXPECT_EQ(FindHeroSkillSlot(24), 9);
    EXPECT_EQ(FindHeroSkillSlot(418), 5);
    EXPECT_EQ(FindHeroSkillSlot(77), -1);  // absent: not slot 0's skill
    attributes.skills[0] = 77;
    EXPECT_EQ(FindHeroSkillSlot(77), 0);
    g_HeroAttributes = savedAttributes;
}

// The characters' idle lines reach the speech balloons under the character's own name and colour.
TEST_F(ClientHooks, TheCharacterCodesLinesBecomeSpeechBalloons) {
    ClearSpeechBalloons();
    CHARACTER& c = g_Characters[20];
    std::strcpy(c.Name, "Tamsin");
    c.Object.Live = c.Object.Visible = 1;
    c.Object.Kind = 4;
    SetSpeechBalloon(&c, "welcome");
    EXPECT_EQ(g_SpeechBalloons[0].owner, &c);
    EXPECT_STREQ(g_SpeechBalloons[0].name, "Tamsin");
    EXPECT_STREQ(g_SpeechBalloons[0].lines[0], "welcome");
    EXPECT_EQ(g_SpeechBalloons[0].lineLife[0], 174);
    c.Object.Live = 0;
    ClearSpeechBalloons();
}
