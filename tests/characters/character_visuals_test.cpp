// The per-frame visuals of characters: head turns, weapon lights, model rules, footsteps and splashes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "characters/character_visuals.h"
#include "core/scene_state.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "fakes/world_modules/characters_calls.h"
#include "spawn_recorder.h"
#include "world/terrain_grids.h"

namespace chartest {
namespace {

// Drives UpdateCharacterVisuals one tick at a time and checks what the tick leaves behind: fields
// of the character, recorded spawns, played sounds and the light added to the terrain grid. The
// inputs are globals (world number, world time, ground tile) together with a scripted random
// source, so the outcome of a tick is fixed by its setup. Scripted draws are consumed in order,
// which ties the scripts to the order in which the visuals code draws. Character slots, light and
// spawns outlive a tick, so looping tests reset what the next case would otherwise inherit.
constexpr int kBones = 100;

// Slot 0 is the hero because SetUp points g_pHero there; tests that need another player or a
// monster use a higher slot.
class CharacterVisualsTest : public SpawnTest {
protected:
    // The base setup runs first, then the ground tile and world time are saved, since tests
    // overwrite both globals. The light grid starts black so that a sum over it holds only what
    // the test added.
    void SetUp() override {
        SpawnTest::SetUp();
        fakes::g_bMonsterEffectsHandled = true;
        g_pHero = &g_Characters[0];
        m_SavedTile = g_iHeroGroundTile;
        m_SavedTime = g_fWorldTime;
        ClearLight();
    }
    // Undoes SetUp in reverse: this fixture's globals go back before the base class tears down its
    // own state.
    void TearDown() override {
        g_iHeroGroundTile = m_SavedTile;
        g_fWorldTime = m_SavedTime;
        ClearLight();
        SpawnTest::TearDown();
    }
    static void ClearLight() {
        for (auto& cell : g_TerrainFrameLight) cell[0] = cell[1] = cell[2] = 0.0f;
    }
    // Sums the whole grid per channel, so a test can ask how much light was cast, and in what
    // colour, without knowing which cells it reached.
    static void TotalLight(float out[3]) {
        out[0] = out[1] = out[2] = 0.0f;
        for (const auto& cell : g_TerrainFrameLight)
            for (int k = 0; k < 3; ++k) out[k] += cell[k];
    }
    // The visible flag is set after Make because a hidden character is skipped by the update and
    // would make a test pass or fail for the wrong reason.
    CHARACTER& Visible(int index, int type) {
        CHARACTER& c = Make(index, type);
        c.Object.Visible = 1;
        return c;
    }
    // A visible character of the model, with bones, in the action and frame.
    CHARACTER& Boned(int type, int action = 0, float frame = 0.0f) {
        // Slot 4 keeps the character apart from the hero, so hero-only rules such as footsteps
        // stay out of the model tests.
        AddBones(type, kBones);
        CHARACTER& c = Visible(4, type);
        Pose(c.Object, kBones);
        c.Object.Scale = 1.0f;
        c.Object.CurrentAction = static_cast<uint16_t>(action);
        c.Object.AnimationFrame = frame;
        return c;
    }
    int m_SavedTile = 0;
    float m_SavedTime = 0.0f;
};

TEST_F(CharacterVisualsTest, OnlyOthersGlanceAroundAndNeverTheDyingOrTheSpellbound) {
    struct Case {
        const char* name;
        int index, type;
        bool dying;
        int buff;
        bool glances;
    };
    // The refused rows change one thing against an accepted row: the hero differs from the other
    // player by slot, the dying monster by its flag, and the last two by a buff. Buff 0 means
    // none.
    const Case cases[] = {
        {"hero", 0, MODEL_PLAYER, false, 0, false},
        {"other player", 2, MODEL_PLAYER, false, 0, true},
        {"monster", 3, kMonster, false, 0, true},
        {"dying monster", 3, kMonster, true, 0, false},
        {"monster under buff 129", 3, kMonster, false, 129, false},
        {"player under buff 57", 2, MODEL_PLAYER, false, 57, false},
    };
    for (const Case& k : cases) {
        CHARACTER& c = Visible(k.index, k.type);
        c.Object.CurrentAction = 1;  // an action whose own head target is straight ahead
        c.Dying = k.dying ? 1 : 0;
        // Slots 2 and 3 serve several cases, so angles left by an earlier glance must be wiped
        // before the zero checks mean anything.
        for (int a = 0; a < 2; ++a) c.Object.HeadAngle[a] = c.Object.HeadTargetAngle[a] = 0.0f;
        if (k.buff) c.Object.Buffs.RegisterBuff(k.buff);
        SetRandomScript({0, 0, 0});  // the glance chance hits, then x = -64 and y = -16
        UpdateCharacterVisuals(&c, &c.Object);
        if (k.glances) {
            // Negative targets wrap into 0 to 360: -64 becomes 296 and -16 becomes 344.
            EXPECT_EQ(c.Object.HeadTargetAngle[0], 296.0f) << k.name;
            EXPECT_EQ(c.Object.HeadTargetAngle[1], 344.0f) << k.name;
            // The head already starts towards the new target in the tick that chose it.
            EXPECT_NE(c.Object.HeadAngle[0], 0.0f) << k.name;
        } else {
            EXPECT_EQ(c.Object.HeadTargetAngle[0], 0.0f) << k.name;
            EXPECT_EQ(c.Object.HeadAngle[0], 0.0f) << k.name;
        }
        // Without this a buff could carry over and suppress the glance of a later case.
        c.Object.Buffs.ClearBuffs();
    }
}

TEST_F(CharacterVisualsTest, TheHeadClosesAFifthOfTheGapEachTick) {
    CHARACTER& c = Visible(3, kMonster);
    c.Object.CurrentAction = 6;  // keeps its head target
    c.Object.HeadTargetAngle[0] = 50.0f;
    SetRandomScript({1});  // no glance
    UpdateCharacterVisuals(&c, &c.Object);
    // From 0 towards 50 the gap is 50, and a fifth of it is 10.
    EXPECT_NEAR(c.Object.HeadAngle[0], 10.0f, 0.01f);
    SetRandomScript({1});
    UpdateCharacterVisuals(&c, &c.Object);
    // The remaining gap is 40, so the second tick adds 8 to the 10. The step shrinks as the head
    // nears its target.
    EXPECT_NEAR(c.Object.HeadAngle[0], 18.0f, 0.01f);
}

TEST_F(CharacterVisualsTest, WeaponLightsShineBelowPkLevelSix) {
    struct Case {
        int pk, right, left;
        float green;  // share of green in the light, 0 for no light
    };
    // Levels 5 and 6 pin the boundary, and weapon 1149 appears on both sides of it. The last row
    // has level 0 but weapon 1150, which gives no light at any rate here, so the weapon number
    // matters as well as the level. -1 is an empty hand.
    const Case cases[] = {{0, 1149, -1, 0.8f},    {5, -1, 3203, 0.625f}, {5, 2174, -1, 0.625f},
                          {6, 1149, -1, 0.0f},    {7, 3733, 3707, 0.0f}, {0, 1150, -1, 0.0f}};
    for (const Case& k : cases) {
        ClearLight();
        CHARACTER& c = Visible(2, MODEL_PLAYER);
        c.PKLevel = static_cast<uint8_t>(k.pk);
        Arm(c, k.right, k.left);
        UpdateCharacterVisuals(&c, &c.Object);
        float total[3];
        TotalLight(total);
        if (k.green == 0.0f) {
            EXPECT_EQ(total[0], 0.0f) << k.pk << " " << k.right;
        } else {
            // Stops the test before the division below when no red light was cast.
            ASSERT_GT(total[0], 0.0f) << k.pk << " " << k.right;
            // Green is compared as a ratio to red, so brightness and falloff over the cells cancel
            // out.
            EXPECT_NEAR(total[1] / total[0], k.green, 0.001f) << k.right << " " << k.left;
        }
    }
}

TEST_F(CharacterVisualsTest, HiddenCharactersGetNothingAndModelsWithoutActionsGetTheirBox) {
    CHARACTER& hidden = Make(3, kMonster);
    hidden.Object.Visible = 0;
    // A timer above zero would count down if the update went past the visibility check, so the
    // unchanged 2 shows it did not.
    hidden.SparkleTimer = 2;
    // The same cell attribute serves both halves: the hidden character keeps SafeZone 0, and the
    // visible one made later in that slot gets 1.
    g_TerrainAttribute[100 * 256 + 100] = 1;
    UpdateCharacterVisuals(&hidden, &hidden.Object);
    EXPECT_EQ(hidden.SafeZone, 0);
    EXPECT_EQ(hidden.SparkleTimer, 2);
    EXPECT_EQ(fakes::Count("DrawMonsterEffects"), 0);

    CHARACTER& shown = Visible(3, kMonster);
    UpdateCharacterVisuals(&shown, &shown.Object);
    EXPECT_EQ(shown.SafeZone, 1);

    CHARACTER& bare = Visible(5, 4321);  // a model never loaded
    for (int k = 0; k < 3; ++k) {
        // The minimum becomes -10, -20, -30 while the maximum is 20 on all axes, so a mixed-up
        // axis would show in the results.
        bare.Object.BoundingBoxMin[k] = -10.0f * static_cast<float>(k + 1);
        bare.Object.BoundingBoxMax[k] = 20.0f;
    }
    UpdateCharacterVisuals(&bare, &bare.Object);
    // Row 0 of the box is the corner, position plus minimum. Rows 1 to 3 are the edges, with
    // maximum minus minimum on the diagonal: 20 + 10 = 30, 20 + 20 = 40, 20 + 30 = 50.
    EXPECT_EQ(bare.Object.CollisionBox[0][0], bare.Object.Position[0] - 10.0f);
    EXPECT_EQ(bare.Object.CollisionBox[0][2], bare.Object.Position[2] - 30.0f);
    EXPECT_EQ(bare.Object.CollisionBox[1][0], 30.0f);
    EXPECT_EQ(bare.Object.CollisionBox[2][1], 40.0f);
    EXPECT_EQ(bare.Object.CollisionBox[3][2], 50.0f);
    EXPECT_EQ(bare.Object.CollisionBox[1][1], 0.0f);
}

TEST_F(CharacterVisualsTest, ModelsWithoutRulesAskTheWorldsAndTheQuietOnesDoNot) {
    struct Case {
        int type;
        int asks;
    };
    const Case cases[] = {{kMonster, 1}, {659, 0}, {660, 0}, {664, 0}, {MODEL_PLAYER, 0}, {625, 0}};
    for (const Case& k : cases) {
        // The fake's counter keeps running across cases, so the difference is what this one update
        // added.
        const int before = fakes::Count("DrawMonsterEffects");
        AddBones(k.type, 4);
        CHARACTER& c = Visible(3, k.type);
        UpdateCharacterVisuals(&c, &c.Object);
        EXPECT_EQ(fakes::Count("DrawMonsterEffects") - before, k.asks) << k.type;
    }
}

TEST_F(CharacterVisualsTest, ModelRulesSpawnTheirEffectsInTheirActions) {
    struct Case {
        const char* name;
        int type, action;
        float frame;
        std::vector<std::pair<std::string, int>> made;  // "P32071" -> count
    };
    // Several rows come in pairs around a frame limit: 642 in action 6 makes 20 particles at frame
    // 11 and none at 12, and 1082 fires at 4.6 but not at 4.9.
    const Case cases[] = {
        {"612 action 3", 612, 3, 2.0f, {{"P32071", 1}}},
        {"612 late frame", 612, 3, 4.5f, {{"P32071", 0}}},
        {"642 action 9", 642, 9, 0.0f, {{"P32054", 1}, {"P32071", 1}}},
        {"642 action 6", 642, 6, 11.0f, {{"P32071", 20}}},
        {"642 action 6 late", 642, 6, 12.0f, {{"P32071", 0}}},
        {"661 chains", 661, 0, 0.0f, {{"R32134", 14}}},
        {"1082 in its window", 1082, 1, 4.6f, {{"E32404", 1}}},
        {"1082 past it", 1082, 1, 4.9f, {{"E32404", 0}}},
        {"1014 flame", 1014, 0, 5.5f, {{"R32222", 4}, {"P32048", 4}}},
        {"1014 later", 1014, 0, 7.0f, {{"R32222", 0}}},
        {"654 beams", 654, 0, 0.0f, {{"P32077", 2}}},
        {"653 ground sparks", 653, 2, 0.0f, {{"P32102", 1}}},
        {"player action 154", MODEL_PLAYER, 154, 0.0f, {{"P32071", 10}}},
        {"player power 2", MODEL_PLAYER, 72, 0.0f, {{"P32002", 60}, {"e0", 1}}},
        {"630 glow", 630, 0, 0.0f, {{"S32002", 1}}},
    };
    for (const Case& k : cases) {
        Spawns().clear();
        // Clearing the spawns does not reset the fake's call count, hence the separate baseline.
        const int energyBefore = fakes::Count("SpawnEnergyRibbonsAt");
        CHARACTER& c = Boned(k.type, k.action, k.frame);
        c.Object.PowerLevel = 2;
        UpdateCharacterVisuals(&c, &c.Object);
        // A count of 0 demands that the kind was not spawned. Kinds a row does not list go
        // unchecked. The lower-case e is distinct from the upper-case E of rows such as E32404.
        for (const auto& [what, count] : k.made) {
            // "e0": the energy ribbons, which the effects' fake saw.
            const int made = what[0] == 'e' ? fakes::Count("SpawnEnergyRibbonsAt") - energyBefore
                                            : Count(what[0], std::stoi(what.substr(1)));
            EXPECT_EQ(made, count) << k.name << " " << what;
        }
    }
}

TEST_F(CharacterVisualsTest, PlayersSparkleByWorldAndClock) {
    struct Case {
        int world;
        float time;
        std::vector<int> script;  // glance, flicker, then the rule's own draws
        int heads, shoulders;     // particles 32214 at the head bone, 30355 at bones 26 and 35
    };
    // World 7 sparkles at 10500 but not a second later. In world 9 the third and fourth draws
    // decide one shoulder each, 0 for a particle: 0, 0 gives two and 1, 0 gives one. World 8 gets
    // the same draws as world 9 and makes nothing.
    const Case cases[] = {
        {7, 10500.0f, {1, 0}, 1, 0},  {67, 999.0f, {1, 0}, 1, 0}, {7, 11500.0f, {1, 0}, 0, 0},
        {9, 0.0f, {1, 0, 0, 0}, 0, 2}, {9, 0.0f, {1, 0, 1, 0}, 0, 1}, {8, 500.0f, {1, 0, 0, 0}, 0, 0},
    };
    for (const Case& k : cases) {
        Spawns().clear();
        g_MapManager.WorldActive = k.world;
        g_fWorldTime = k.time;
        CHARACTER& c = Boned(MODEL_PLAYER);
        g_ModelTable[MODEL_PLAYER].HeadBone = 20;
        SetRandomScript(k.script);
        UpdateCharacterVisuals(&c, &c.Object);
        EXPECT_EQ(Count('P', 32214), k.heads) << k.world << " " << k.time;
        EXPECT_EQ(Count('P', 30355), k.shoulders) << k.world;
    }
}

TEST_F(CharacterVisualsTest, BlendRulesFollowTheClockAndTheAction) {
    struct Case {
        int type, action;
        float time, before;
        float scrollU, scrollV, light;
        int blend;  // -1: left as set up
    };
    // Scroll rows use times past a full cycle to show the wrap: 636 at 12345 expects -0.2345, the
    // remainder by 10000 over 10000, negated. The 647 rows move the light by 0.1 a tick within 0
    // to 1: 0.3 rises to 0.4, 0.95 stops at 1, and in action 0 the 0.05 falls to 0.
    const Case cases[] = {
        {625, 0, 3500.0f, 0.0f, 0.0f, -0.75f, 0.0f, -1},  {636, 0, 12345.0f, 0.0f, -0.2345f, 0.0f, 0.0f, -1},
        {637, 0, 1250.0f, 0.0f, 0.0f, -0.25f, 0.0f, -1},  {639, 0, 1250.0f, 0.0f, 0.0f, -0.25f, 0.0f, 3},
        {662, 0, 10500.0f, 0.0f, -0.2f, 0.0f, 0.0f, -1},  {665, 0, 10500.0f, 0.0f, 0.0f, 0.05f, 0.0f, -1},
        {647, 3, 0.0f, 0.95f, 0.0f, 0.0f, 1.0f, -1},      {647, 4, 0.0f, 0.3f, 0.0f, 0.0f, 0.4f, -1},
        {647, 0, 0.0f, 0.05f, 0.0f, 0.0f, 0.0f, -1},
    };
    for (const Case& k : cases) {
        g_fWorldTime = k.time;
        CHARACTER& c = Boned(k.type, k.action);
        // The light is carried from tick to tick, so the starting value is part of the case.
        c.Object.BlendMeshLight = k.before;
        UpdateCharacterVisuals(&c, &c.Object);
        EXPECT_NEAR(c.Object.BlendMeshScrollU, k.scrollU, 1e-4f) << k.type;
        EXPECT_NEAR(c.Object.BlendMeshScrollV, k.scrollV, 1e-4f) << k.type;
        EXPECT_NEAR(c.Object.BlendMeshLight, k.light, 1e-4f) << k.type << " " << k.action;
        EXPECT_EQ(c.Object.BlendMesh, k.blend) << k.type;
    }
}

TEST_F(CharacterVisualsTest, TheLightningWebDrawsEveryBeamAndTheSpineOnEvenMilliseconds) {
    for (float time : {1000.0f, 1001.0f}) {
        Spawns().clear();
        ClearLight();
        g_fWorldTime = time;
        CHARACTER& c = Boned(654);
        c.MonsterType = 63;
        UpdateCharacterVisuals(&c, &c.Object);
        const std::vector<Spawn> beams = Of('P', 32077);
        const bool even = time == 1000.0f;
        // The spine accounts for the two extra beams on the even time. The assertion also guards
        // the access to the first beam below.
        ASSERT_EQ(beams.size(), even ? 40u : 38u) << time;
        int thin = 0;
        for (const Spawn& b : beams) thin += b.size == 0.5f && b.sub == 2;
        EXPECT_EQ(thin, 8);  // the last four of each long list
        // Beam (0, 2) sits at bone 5 facing from bone 33; its light carries the distance.
        float at[3], from[3];
        BonePos(5, at);
        BonePos(33, from);
        EXPECT_FLOAT_EQ(beams[0].pos[0], at[0] + c.Object.Position[0]);
        // Only x and y enter the distance; a height difference between the two bones does not
        // count.
        EXPECT_NEAR(beams[0].light[0], std::sqrt((at[0] - from[0]) * (at[0] - from[0]) +
                                                 (at[1] - from[1]) * (at[1] - from[1])),
                    0.01f);
        float total[3];
        TotalLight(total);
        // The grid was cleared to black before the tick, so a subtraction without a floor would
        // leave a negative sum here.
        EXPECT_EQ(total[0], 0.0f);  // the darkening light never goes below black
    }
}

TEST_F(CharacterVisualsTest, SparkleBurstsCountDownAndWhitenTheBody) {
    CHARACTER& c = Visible(3, kMonster);
    c.Object.CurrentAction = 1;  // its own head target needs no draw
    c.SparkleTimer = 2;
    c.Object.Light[0] = 0.2f;
    std::vector<int> script = {1};  // no glance
    // One tick makes 20 sparkles of six draws each, so the script holds 121 draws with the glance.
    // One draw more or less in the code would shift the meaning of those that follow.
    for (int i = 0; i < 20; ++i) {
        const std::vector<int> draw = {0, 0, 0, 1, 0, 1};  // the point, no particle, an effect, type 236
        script.insert(script.end(), draw.begin(), draw.end());
    }
    SetRandomScript(script);
    UpdateCharacterVisuals(&c, &c.Object);
    EXPECT_EQ(c.SparkleTimer, 1);
    EXPECT_EQ(c.Object.Light[0], 1.0f);
    EXPECT_EQ(Count('P', 32102), 0);
    EXPECT_EQ(Count('E', 236), 20);
}

TEST_F(CharacterVisualsTest, TheHeroStepsTwicePerWalkCycle) {
    LoadSounds({8});
    g_MapManager.WorldActive = 5;
    CHARACTER& hero = Visible(0, MODEL_PLAYER);
    hero.Object.CurrentAction = 15;
    struct Step {
        float frame;
        std::vector<int> sounds;
        uint8_t first, second;
    };
    // The steps share one hero and build on each other. The first mark is passed by 1.5 and the
    // second by 4.5; frames 2.0 and 6.0 stay silent because the flag of the mark already passed is
    // still set.
    const Step steps[] = {{1.0f, {}, 0, 0}, {1.5f, {8}, 1, 0}, {2.0f, {}, 1, 0}, {4.5f, {8}, 1, 1}, {6.0f, {}, 1, 1}};
    for (const Step& s : steps) {
        hero.Object.AnimationFrame = s.frame;
        UpdateCharacterVisuals(&hero, &hero.Object);
        EXPECT_EQ(Played(), s.sounds) << s.frame;
        EXPECT_EQ(hero.StepSounds[0], s.first) << s.frame;
        EXPECT_EQ(hero.StepSounds[1], s.second) << s.frame;
    }
    // A cycle that jumps past both marks in one tick steps twice at once; other players never step.
    hero.StepSounds[0] = hero.StepSounds[1] = 0;
    // Frame 5 lies beyond both marks, and with both flags cleared each is due in the same tick.
    hero.Object.AnimationFrame = 5.0f;
    UpdateCharacterVisuals(&hero, &hero.Object);
    EXPECT_EQ(hero.StepSounds[0] + hero.StepSounds[1], 2);
    CHARACTER& other = Visible(2, MODEL_PLAYER);
    other.Object.CurrentAction = 15;
    other.Object.AnimationFrame = 5.0f;
    UpdateCharacterVisuals(&other, &other.Object);
    EXPECT_EQ(other.StepSounds[0] + other.StepSounds[1], 0);
}

TEST_F(CharacterVisualsTest, FootstepSoundFollowsTheWorldAndTheGround) {
    LoadSounds({8, 9, 10, 11});
    struct Case {
        int world, tile;
        bool safe;
        int action;
        std::vector<int> sound;
    };
    // World 2 depends on the tile: 1 gives sound 10, while 3 and 10 give 8. In world 7 the safe
    // zone turns 11 into 8, yet world 57 plays 10 even when safe. The last row repeats world 0
    // with action 34, which is no step and stays silent.
    const Case cases[] = {
        {2, 1, false, 15, {10}},  {2, 3, false, 15, {8}},  {2, 10, false, 15, {8}}, {0, 0, false, 15, {9}},
        {3, 2, false, 15, {8}},   {7, 0, false, 15, {11}}, {7, 0, true, 15, {8}},   {26, 0, false, 15, {11}},
        {67, 0, false, 15, {11}}, {57, 0, true, 15, {10}}, {62, 0, false, 15, {10}}, {5, 0, false, 15, {8}},
        {0, 0, false, 34, {}},
    };
    // The function takes no character and is called directly, so the hero it reads is the one
    // behind g_pHero and need not be visible.
    CHARACTER& hero = Make(0, MODEL_PLAYER);
    for (const Case& k : cases) {
        g_MapManager.WorldActive = k.world;
        g_iHeroGroundTile = k.tile;
        hero.SafeZone = k.safe ? 1 : 0;
        hero.Object.CurrentAction = static_cast<uint16_t>(k.action);
        PlayFootstepSound();
        EXPECT_EQ(Played(), k.sound) << k.world << " " << k.tile << " " << k.safe;
    }
}

TEST_F(CharacterVisualsTest, PlayersSplashInTheWaterWorlds) {
    struct Case {
        int world, action, type;
        int splashes;
    };
    // Two rows splash; the others change the action, the world or the model of the first row, one
    // at a time, and each change alone stops the splash.
    const Case cases[] = {{26, 24, MODEL_PLAYER, 1}, {36, 260, MODEL_PLAYER, 1}, {26, 15, MODEL_PLAYER, 0},
                          {30, 24, MODEL_PLAYER, 0}, {26, 24, kMonster, 0}};
    for (const Case& k : cases) {
        Spawns().clear();
        g_MapManager.WorldActive = k.world;
        CHARACTER& c = Visible(2, k.type);
        c.Object.CurrentAction = static_cast<uint16_t>(k.action);
        UpdateCharacterVisuals(&c, &c.Object);
        const std::vector<Spawn> splash = Of('P', 32290);
        // Must be an assertion, since the first splash is read below only if the count is right.
        ASSERT_EQ(static_cast<int>(splash.size()), k.splashes) << k.world << " " << k.action;
        if (k.splashes) {
            EXPECT_EQ(splash[0].sub, 1);
            EXPECT_FLOAT_EQ(splash[0].pos[2], c.Object.Position[2] + 50.0f);
        }
    }
}

}  // namespace
}  // namespace chartest
