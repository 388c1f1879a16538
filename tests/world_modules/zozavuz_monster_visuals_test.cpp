// The ZozAvuz monsters as they look and sound, through the chains the character code asks: attack-tick
// effects by world, the once-only battle burst and tank shot, the large brute's ball, action sounds and
// the trails swept over the last frame step.
#include <gtest/gtest.h>

#include "world_modules/module_world_fixture.h"

#include <vector>

#include "assets/bmd_model.h"
#include "characters/bone_registry.h"
#include "characters/character_table.h"
#include "characters/rigged_model.h"
#include "characters/upcalls.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/effects/characters_calls.h"
#include "fakes/fake_calls.h"
#include "platform/gl_api.h"
#include "world_modules/module_monster_sounds.h"
#include "world_modules/world_modules.h"
#include "world_modules/zozavuz_event.h"

namespace {

// The tests put monsters in a chosen action and frame, call the module or the shared chain that
// asks it, and read the recorded effects and sound flags. The battle state and its start flag are
// globals that some tests change, so they are saved and restored around each test.
class ZozAvuzMonsterVisuals : public ModuleWorldTest {
protected:
    ZozAvuzMonsterVisuals() : ModuleWorldTest(34, 8000) {}
    // The base fixture goes first here and last in TearDown, so the two saved values are put back
    // while its world is still set up.
    void SetUp() override {
        ModuleWorldTest::SetUp();
        m_SavedState = g_byZozAvuzState;
        m_SavedStart = g_bZozAvuzBattleStart;
    }
    void TearDown() override {
        g_byZozAvuzState = m_SavedState;
        g_bZozAvuzBattleStart = m_SavedStart;
        ModuleWorldTest::TearDown();
    }
    // The skill target 77 is a mark: an effect that carries 77 as its target key got it from this
    // monster. Owner checks compare addresses, so they must use the caller's own copy and not a
    // temporary one.
    static CHARACTER Monster(int model, int action, float frame) {
        CHARACTER c;
        c.TargetIndex = -1;
        c.Object.Type = model;
        c.Object.Scale = 1.0f;
        c.Object.CurrentAction = static_cast<uint16_t>(action);
        c.Object.AnimationFrame = frame;
        c.Object.SkillTarget = 77;
        c.Object.Position[0] = 1000.0f;
        c.Object.Position[1] = 2000.0f;
        return c;
    }
    BmdModel m_Model;  // no actions: nothing crosses a frame
    uint8_t m_SavedState = 0;
    bool m_SavedStart = false;
};

TEST_F(ZozAvuzMonsterVisuals, AttackTicksMakeTheirEffectInTheirWorldsOnly) {
    const struct {
        int world, model, tick;
        bool handled;
        // Model 701 acts at tick 14 in worlds 34, 35 and 9, and not in world 0. Model 709 acts one
        // tick later, in 34 and 9 but not in 35. The ticks just before, 13 and 14, must do nothing
        // for them.
        int effect;  // 0: none made
    } cases[] = {
        {34, 701, 14, true, 295}, {35, 701, 14, true, 295}, {9, 701, 14, true, 295},  {34, 701, 13, false, 0},
        {35, 706, 14, true, 272}, {34, 709, 15, true, 284}, {9, 709, 15, true, 284},  {35, 709, 15, false, 0},
        {34, 709, 14, false, 0},  {0, 701, 14, false, 0},   {34, 705, 14, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << c.model << " " << c.tick);
        g_MapManager.WorldActive = c.world;
        fakes::EffectSpawns().clear();
        CHARACTER m = Monster(c.model, 3, 0.0f);
        m.AttackTime = static_cast<uint8_t>(c.tick);
        EXPECT_EQ(TickMonsterEffects(&m, &m.Object, &m_Model), c.handled);
        const std::vector<fakes::EffectSpawn> made = fakes::EffectSpawnsOf('E', c.effect);
        // A row without an effect is judged by the return value alone.
        if (!c.effect) continue;
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].subType, 1);
        EXPECT_EQ(made[0].owner, &m.Object);
        EXPECT_EQ(made[0].targetKey, 77);
    }
}

TEST_F(ZozAvuzMonsterVisuals, TheWizardsBurstRingsOnTheFirstTickAndItsStarOnlyForItsOwnSkill) {
    const struct {
        int tick, type, skill;
        int rings, stars;
    } cases[] = {{1, 59, 50, 1, 0}, {14, 59, 50, 0, 18}, {14, 59, 49, 0, 0}, {14, 60, 50, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tick << " " << c.type << " " << c.skill);
        fakes::EffectSpawns().clear();
        // This counter is not cleared between rows, so the rings are taken as a difference.
        const int ringsBefore = fakes::Count("SpawnRingOfBursts");
        CHARACTER m = Monster(652, 3, 0.0f);
        m.AttackTime = static_cast<uint8_t>(c.tick);
        m.MonsterType = static_cast<int16_t>(c.type);
        m.Skill = static_cast<uint16_t>(c.skill);
        // It never ends the chain: the site's own behaviour still runs.
        EXPECT_FALSE(ZozAvuz34::TickMonsterEffects(&m, &m.Object, &m_Model));
        EXPECT_EQ(fakes::Count("SpawnRingOfBursts") - ringsBefore, c.rings);
        const std::vector<fakes::EffectSpawn> stars = fakes::EffectSpawnsOf('E', 3705);
        ASSERT_EQ(static_cast<int>(stars.size()), c.stars);
        // Eighteen rays 20 degrees apart close the circle: the first is at 0, the last at 340.
        for (size_t i = 0; i < stars.size(); ++i) EXPECT_FLOAT_EQ(stars[i].angle[2], 20.0f * static_cast<float>(i));
    }
}

TEST_F(ZozAvuzMonsterVisuals, TheBattleBurstIsMadeOnceAndTheTankFiresOnceAnAim) {
    m_Model.BoneCount = 30;
    // State 4 together with the raised flag sets off the burst. Both are needed, as the later part
    // with state 3 shows.
    g_byZozAvuzState = 4;
    g_bZozAvuzBattleStart = true;
    CHARACTER first = Monster(702, 0, 0.0f), second = Monster(702, 0, 0.0f);
    EXPECT_FALSE(DrawMonsterEffects(&first, &first.Object, &m_Model));
    EXPECT_FALSE(DrawMonsterEffects(&second, &second.Object, &m_Model));
    // The first monster drawn takes the flag down, so the second finds nothing to do: the totals
    // of 5 and 2 are those of a single burst.
    EXPECT_FALSE(g_bZozAvuzBattleStart);
    EXPECT_EQ(fakes::EffectSpawnsOf('E', 32278).size(), 5u);
    EXPECT_EQ(fakes::EffectSpawnsOf('P', 32261).size(), 2u);

    // Outside the battle nothing is burst even with the flag up.
    g_byZozAvuzState = 3;
    g_bZozAvuzBattleStart = true;
    fakes::EffectSpawns().clear();
    DrawMonsterEffects(&first, &first.Object, &m_Model);
    // The flag must stay up here: a start raised outside the battle state is not used up by a
    // drawn frame.
    EXPECT_TRUE(g_bZozAvuzBattleStart);
    EXPECT_TRUE(fakes::EffectSpawnsOf('E', 32278).empty());

    // A tank in its aim with the shot loaded fires once from frame 5.
    CHARACTER tank = Monster(709, 3, 4.0f);
    // A timer of 1 is the loaded shot. Frame 4 is too early, frame 5 fires and returns true, and
    // the third call, still at frame 5, returns false because the shot has been spent.
    tank.Object.Timer = 1.0f;
    EXPECT_FALSE(DrawMonsterEffects(&tank, &tank.Object, &m_Model));
    tank.Object.AnimationFrame = 5.0f;
    EXPECT_TRUE(DrawMonsterEffects(&tank, &tank.Object, &m_Model));
    EXPECT_FALSE(DrawMonsterEffects(&tank, &tank.Object, &m_Model));
    const std::vector<fakes::EffectSpawn> shots = fakes::EffectSpawnsOf('E', 284);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].targetKey, 77);
    EXPECT_EQ(shots[0].owner, &tank.Object);
}

TEST_F(ZozAvuzMonsterVisuals, OnlyTheLargeBruteThrowsItsBallAsItsFramePassesTwoAndAHalf) {
    BmdAction actions[4] = {};
    // The play speed sets how wide the throwing window is: a frame counts when it is at least 2.5
    // and the step before it was below that. At 0.5 a frame the window runs from 2.5 up to but not
    // including 3.0, so 2.9 throws and 3.0 does not.
    actions[3].PlaySpeed = 0.5f;
    m_Model.Actions = actions;
    m_Model.ActionCount = 4;
    m_Model.BoneCount = 30;
    const struct {
        float scale, frame;
        // The last row has the right frame but a scale of 1.25, so size alone can rule the ball
        // out.
        size_t balls;
    } cases[] = {{1.65f, 2.5f, 1}, {1.65f, 2.9f, 1}, {1.65f, 3.0f, 0}, {1.65f, 2.4f, 0}, {1.25f, 2.5f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.frame);
        fakes::EffectSpawns().clear();
        CHARACTER m = Monster(705, 3, c.frame);
        m.Object.Scale = c.scale;
        DrawMonsterEffects(&m, &m.Object, &m_Model);
        const std::vector<fakes::EffectSpawn> balls = fakes::EffectSpawnsOf('E', 301);
        ASSERT_EQ(balls.size(), c.balls);
        if (c.balls) { EXPECT_EQ(balls[0].hitFlag, 1); }
    }
    // The actions live on this function's stack while the model belongs to the fixture, so the
    // pointer is dropped before the array goes away.
    m_Model.Actions = nullptr;
    m_Model.ActionCount = 0;
}

TEST_F(ZozAvuzMonsterVisuals, EachAttackSoundsOnceAndTheTanksVolleySoundsEveryFrame) {
    const struct {
        int world, model;
        bool handled;
        // The flag and the return value are separate: 699 and 702 raise the flag yet return false.
        // Model 709 keeps it at 0, which lets its volley sound on each frame, and the rows for 701
        // in world 35 and for 710 leave it untouched.
        int flagAfterTwoFrames;  // the sound flag after two frames in action 4
    } cases[] = {
        {34, 701, true, 1}, {9, 708, true, 1}, {34, 699, false, 1}, {34, 702, false, 1},
        {34, 709, false, 0}, {35, 701, false, 0}, {34, 710, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << c.model);
        g_MapManager.WorldActive = c.world;
        CHARACTER m = Monster(c.model, 4, 1.0f);
        EXPECT_EQ(ZozAvuz34::DrawMonsterSkill(&m, &m.Object, &m_Model), c.handled);
        // The second frame in the same action shows that the flag holds at 1 and is neither
        // dropped nor counted up.
        ZozAvuz34::DrawMonsterSkill(&m, &m.Object, &m_Model);
        EXPECT_EQ(MonsterSoundFlag(&m.Object), c.flagAfterTwoFrames);
        // Standing lets the next attack sound again.
        m.Object.CurrentAction = 0;
        ZozAvuz34::DrawMonsterSkill(&m, &m.Object, &m_Model);
        EXPECT_EQ(MonsterSoundFlag(&m.Object), 0);
    }
}

// One rigged model serves all rows of the test: the character's type picks the trail rule, and the
// bones come from the model passed in.
class ZozAvuzTrails : public ZozAvuzMonsterVisuals {
protected:
    static constexpr int kBody = 708;
    void SetUp() override {
        ZozAvuzMonsterVisuals::SetUp();
        Rig(kBody, 90);
    }
};

TEST_F(ZozAvuzTrails, TheirAttacksSweepTenStepsOfEachBladeUnderItsKey) {
    const struct {
        int model, action;
        int keys[2];  // the trail keys, each swept ten times; 0 none
        // The blue part tells the trails apart beyond their key: key 80 appears with 1.0, 5.0 and
        // 0.4, depending on the model.
        float blue;   // the trail's blue
    } cases[] = {
        {708, 3, {23, 24}, 1.0f}, {705, 4, {80, 84}, 1.0f}, {707, 3, {25, 0}, 1.0f},
        {699, 3, {80, 0}, 5.0f},  {708, 4, {0, 0}, 0.0f},   {703, 4, {80, 0}, 0.4f},
    };
    BmdModel& body = g_ModelTable[kBody];
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.action);
        // The points are cleared for each row, because the total at the end of the row counts all
        // of them.
        fakes::g_SwingPoints.clear();
        CHARACTER m = Monster(c.model, c.action, 3.0f);
        m.Weapon[0].LinkBone = 30;
        // The trails are asked in every world.
        g_MapManager.WorldActive = 0;
        DrawWeaponTrail(&m, &m.Object, &body);
        size_t expected = 0;
        for (int key : c.keys) {
            // The row for 708 in action 4 has no keys, so its expected total stays 0 and a stray
            // trail would fail.
            if (!key) continue;
            int swept = 0;
            for (const fakes::SwingPoint& p : fakes::g_SwingPoints)
                if (p.key == key) {
                    ++swept;
                    EXPECT_FLOAT_EQ(p.colour[2], c.blue);
                }
            // 705 and 707 are swept by both worlds' modules, 703 also by the quest worlds'.
            EXPECT_EQ(swept, c.model == 705 || c.model == 707 || c.model == 703 ? 20 : 10) << key;
            expected += static_cast<size_t>(swept);
        }
        // The total catches points under a key that the row does not name. Model 705 should give
        // 40: two keys, each swept ten times by two modules.
        EXPECT_EQ(fakes::g_SwingPoints.size(), expected);
    }
}

}  // namespace
