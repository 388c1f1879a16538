// The release frame and the per-skill release ticks, the wind-ups of the skills that draw one, the
// attack hand, and the death sparks of action 6.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/bone_animation.h"
#include "characters/effects/skill_visual_timing.h"
#include "fakes/hero/characters_calls.h"
#include "rigged_model.h"
#include "skill_fixture.h"

namespace chartest {
namespace {

// Checks when a skill's blow falls and what its wind-up draws on the way there. Bodies are placed
// at a chosen action, animation frame and attack timer. Most of the tests then call
// UpdateCharacterSkillEffects directly, which may move the timer to the release value but does not
// count it up; those about whole waits go through Tick, which counts and releases. The release
// frame is shared by all characters in g_AttackReleaseFrame and set anew from the hero's class or
// the skill, so tests choose m_Hero.classCode before they update a body.
class SkillTiming : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        fakes::g_iAttackableTargetKey = kTargetKey;
    }
    // Places a body in the middle of an action without playing up to it. Action and frame are
    // written after Make, so they override whatever the new record starts with.
    static CHARACTER& Body(int index, int type, int action, float frame) {
        CHARACTER& c = Make(index, type);
        c.Object.CurrentAction = static_cast<uint16_t>(action);
        c.Object.AnimationFrame = frame;
        return c;
    }
};

TEST_F(SkillTiming, TheHerosBaseClassSetsTheReleaseFrameOfEveryCharacter) {
    const struct {
        // The low three bits hold the base class. 1 | 0x08 is 9, which leaves 1 and gives 15; 6 |
        // 0x18 is 30, which leaves 6 and also gives 15; 0x08 leaves 0 and gives 2.
        uint8_t heroClass;
        int frame;
    } cases[] = {{0, 2}, {1, 15}, {2, 2}, {5, 2}, {6, 15}, {7, 2}, {1 | 0x08, 15}, {6 | 0x18, 15}, {0x08, 2}};
    for (const auto& k : cases) {
        m_Hero.classCode = k.heroClass;
        // The hero itself a class of its own: only the attribute record counts.
        CHARACTER& hero = Player(0, 3);
        CHARACTER& monster = Body(5, kMonster, 2, 0.0f);
        for (CHARACTER* c : {&hero, &monster}) {
            // A value that no case expects, so the check fails if the update of either character
            // does not write the release frame itself.
            g_AttackReleaseFrame = 99;
            c->AttackTime = 1;
            UpdateCharacterSkillEffects(c, &c->Object);
            EXPECT_EQ(g_AttackReleaseFrame, k.frame) << int(k.heroClass) << " " << Index(c);
        }
    }
}

// The timer starts at 1. With release frame 2 one tick is enough; with 15 it takes 14 ticks,
// unless the body shows its blow. Action 3 at frame 5 does so and releases in the first tick even
// under class 1.
TEST_F(SkillTiming, AMonstersPlainAttackWaitsForItsBlowOnlyUnderAHeroOfClass1Or6) {
    const struct {
        uint8_t heroClass;
        int action;
        int ticks;  // until the release
    } cases[] = {{0, 2, 1}, {0, 3, 1}, {1, 2, 14}, {6, 2, 14}, {1, 3, 1}};
    for (const auto& k : cases) {
        m_Hero.classCode = k.heroClass;
        CHARACTER& m = Body(5, kMonster, k.action, 5.0f);
        m.AttackTime = 1;
        int ticks = 0;
        // The limit of 30 ticks is well above the longest expected wait of 14 and ends the loop if
        // the release never comes.
        while (m.AttackTime != 0 && ticks < 30) {
            if (k.action == 2) m.Object.AnimationFrame = 0.0f;  // an action that is no strike never lands
            Tick(m);
            ++ticks;
        }
        EXPECT_EQ(ticks, k.ticks) << int(k.heroClass) << " " << k.action;
    }
}

// Until the body shows its blow, skill 65 sets the timer to 10 and skill 265 sets it to 1 on each
// update. With release frame 2 both still get there, 265 by the one tick that is counted after it.
// With 15 neither does, however long it waits, while skill 0 simply counts up and is released.
TEST_F(SkillTiming, PinnedTimersReleaseOnlyUnderAShortReleaseFrame) {
    const struct {
        int skill;
        uint8_t heroClass;
        bool released;
    } cases[] = {{65, 0, true}, {65, 1, false}, {265, 0, true}, {265, 6, false}, {0, 1, true}};
    for (const auto& k : cases) {
        m_Hero.classCode = k.heroClass;
        CHARACTER& c = Body(1, MODEL_PLAYER, 0, 0.0f);
        c.Skill = static_cast<uint16_t>(k.skill);
        c.AttackTime = 1;
        for (int t = 0; t < 40 && c.AttackTime != 0; ++t) Tick(c);
        EXPECT_EQ(c.AttackTime == 0, k.released) << k.skill << " " << int(k.heroClass);
    }
}

// An after value of 15 means that the blow was seen; a value equal to before means that the timer
// was left alone. Rows come in pairs around a limit: skill 40 strikes at frame 14.0 but not at
// 13.9, and skill 237 needs more than 7.0. Skills 48 and 63 look at the timer instead, at 10 and
// 6.
TEST_F(SkillTiming, EachSkillMovesTheTimerWhenItsBodyShowsTheBlow) {
    const int P = MODEL_PLAYER, M = kMonster;
    const struct {
        int skill, type, action;
        float frame;
        int before, after;
        int releaseFrame;  // 0: the hero's class decides (2 here)
    } cases[] = {
        {0, P, 66, 1.0f, 1, 15, 0},    {0, P, 66, 0.9f, 1, 1, 0},    {0, P, 38, 5.0f, 3, 15, 0},
        {0, P, 155, 5.0f, 3, 15, 0},   {0, P, 156, 5.0f, 3, 3, 0},   {0, P, 38, 4.9f, 3, 3, 0},
        {0, M, 3, 5.0f, 3, 15, 0},     {0, M, 4, 5.0f, 3, 15, 0},    {0, M, 2, 5.0f, 3, 3, 0},
        {0, 1009, 3, 5.0f, 3, 15, 0},  {0, 1010, 3, 5.0f, 3, 3, 0},  {3, M, 3, 5.0f, 3, 15, 0},
        {40, P, 73, 14.0f, 2, 15, 0},  {40, P, 73, 13.9f, 2, 2, 0},  {40, M, 73, 14.0f, 2, 2, 0},
        {48, P, 67, 0.0f, 10, 15, 0},  {48, P, 67, 0.0f, 9, 9, 0},   {363, P, 66, 9.0f, 10, 10, 0},
        {49, P, 69, 5.0f, 2, 15, 0},   {49, P, 70, 5.0f, 2, 2, 0},   {53, M, 4, 5.0f, 2, 15, 0},
        {53, P, 156, 5.0f, 2, 2, 0},   {60, P, 92, 3.0f, 2, 15, 0},  {508, P, 81, 3.0f, 2, 2, 0},
        {62, P, 87, 5.0f, 2, 15, 0},   {516, P, 87, 4.9f, 2, 2, 0},  {63, P, 94, 0.0f, 6, 15, 0},
        {63, P, 94, 0.0f, 5, 5, 0},    {65, P, 95, 5.5f, 3, 15, 0},  {65, P, 95, 5.4f, 3, 10, 0},
        {65, M, 95, 9.0f, 3, 10, 0},   {67, P, 66, 5.0f, 3, 3, 0},   {69, M, 3, 9.0f, 3, 3, 0},
        {68, M, 0, 0.0f, 1, 15, 0},    {573, M, 0, 0.0f, 1, 15, 0},  {72, M, 0, 3.5f, 1, 15, 0},
        {72, M, 0, 3.4f, 1, 1, 0},     {73, P, 138, 3.0f, 1, 15, 0}, {237, M, 0, 7.0f, 1, 1, 0},
        {237, M, 0, 7.1f, 1, 15, 0},   {265, P, 66, 9.0f, 7, 1, 0},  {261, P, 66, 5.0f, 3, 3, 0},
        {44, M, 0, 5.1f, 1, 15, 0},    {269, M, 0, 5.0f, 1, 1, 0},   {52, P, 66, 2.0f, 1, 1, 5},
        {56, P, 145, 0.0f, 1, 15, 15}, {56, P, 144, 0.0f, 1, 1, 15}, {57, M, 0, 5.1f, 1, 15, 15},
        {57, M, 0, 2.5f, 1, 1, 15},    {55, P, 65, 3.0f, 4, 15, 15}, {55, M, 3, 9.0f, 4, 4, 15},
    };
    for (const auto& k : cases) {
        CHARACTER& c = Body(1, k.type, k.action, k.frame);
        c.Skill = static_cast<uint16_t>(k.skill);
        c.AttackTime = static_cast<uint8_t>(k.before);
        // Called directly and not through Tick, so the timer is not counted up and any change in
        // it comes from the skill's own rule.
        UpdateCharacterSkillEffects(&c, &c.Object);
        EXPECT_EQ(c.AttackTime, k.after) << k.skill << " " << k.type << " " << k.action << " " << k.frame;
        // Skills 52, 55, 56 and 57 set a release frame of their own, 5 or 15, which replaces the 2
        // that the hero's class gives in the other rows.
        EXPECT_EQ(g_AttackReleaseFrame, k.releaseFrame ? k.releaseFrame : 2) << k.skill;
    }
}

// For these five skills the record index is copied from the character to its object during the
// wind-up, before the release.
TEST_F(SkillTiming, SkillsAimingAtARecordRememberItAndSkill52HoldsTheBowAtFrame5) {
    for (int skill : {261, 262, 552, 555, 558}) {
        CHARACTER& c = Body(1, MODEL_PLAYER, 66, 0.0f);
        c.Skill = static_cast<uint16_t>(skill);
        c.TargetIndex = 42;
        c.AttackTime = 1;
        UpdateCharacterSkillEffects(&c, &c.Object);
        EXPECT_EQ(c.Object.SkillTarget, 42) << skill;
    }
    LoadSounds({129});
    const struct {
        int type, action;
        float frame;
        int attackTime;
        float frameAfter;
        size_t effects;
    } cases[] = {{MODEL_PLAYER, 60, 7.5f, 3, 5.0f, 1}, {MODEL_PLAYER, 60, 4.0f, 2, 4.0f, 0},
                 {MODEL_PLAYER, 37, 7.5f, 4, 7.5f, 0}, {kMonster, 60, 7.5f, 3, 7.5f, 1}};
    // The two parts of skill 52 are independent. The hold pulls a player's frame in action 60 back
    // from 7.5 to 5 but does not push 4.0 forward, and it leaves a monster alone. The effect and
    // sound belong to timer 3, for the monster too.
    for (const auto& k : cases) {
        Spawns().clear();
        CHARACTER& c = Body(1, k.type, k.action, k.frame);
        c.Skill = 52;
        c.AttackTime = static_cast<uint8_t>(k.attackTime);
        UpdateCharacterSkillEffects(&c, &c.Object);
        EXPECT_FLOAT_EQ(c.Object.AnimationFrame, k.frameAfter) << k.type << " " << k.action;
        // The previous frame is moved along with the held one, to 5 - 1 = 4, so the two stay one
        // frame apart.
        if (k.frameAfter == 5.0f) { EXPECT_FLOAT_EQ(c.Object.PriorAnimationFrame, 4.0f); }
        EXPECT_EQ(Of('E', 32217).size(), k.effects);
        EXPECT_EQ(Played(), k.effects ? std::vector<int>{129} : std::vector<int>{});
    }
}

TEST_F(SkillTiming, TheDefaultBlowSparksOnlyForAPlayerWhileTheHerosLeftHandHoldsItem2069) {
    const struct {
        int type, leftItem, attackTime;
        size_t sparks;
    } cases[] = {{MODEL_PLAYER, 2069, 1, 20}, {MODEL_PLAYER, 2068, 1, 0}, {kMonster, 2069, 1, 0},
                 {MODEL_PLAYER, 2069, 0, 0}};
    for (const auto& k : cases) {
        Spawns().clear();
        // The item is looked up in the hero's equipment, although the body that strikes is record
        // 1.
        m_Hero.equipment[1].type = static_cast<int16_t>(k.leftItem);
        CHARACTER& c = Body(1, k.type, k.type == MODEL_PLAYER ? 40 : 3, 6.0f);
        c.AttackTime = static_cast<uint8_t>(k.attackTime);
        UpdateCharacterSkillEffects(&c, &c.Object);
        const std::vector<Spawn> sparks = Of('P', 32049);
        EXPECT_EQ(sparks.size(), k.sparks) << k.type << " " << k.leftItem;
        for (const Spawn& s : sparks) {
            EXPECT_EQ(s.sub, 12);
            EXPECT_FLOAT_EQ(s.size, 2.0f);
        }
        // The timer jumps in every case, even from 0 and without sparks: a player in action 40 and
        // a monster in action 3 both show their blow at frame 6.
        EXPECT_EQ(c.AttackTime, 15);
    }
}

// The link bone must exist and must not be a dummy. Bone 4 is marked as one and index 21 is one
// past the last bone, and in both cases nothing is drawn, nobody is shocked and the timer never
// jumps. A dead or absent target loses only the shock, not the lightning.
TEST_F(SkillTiming, LightningGathersFromARealLinkBoneAndShocksALiveTarget) {
    LoadRiggedModel(MODEL_PLAYER);
    g_ModelTable[MODEL_PLAYER].Bones[4].Dummy = 1;
    LoadSounds({80, 113});
    m_Hero.classCode = 1;  // release frame 15
    const struct {
        int linkBone;
        int target;  // -1 none
        bool targetLive;
        size_t ribbons, sparks;
        bool shocked;
        int releasedAt;  // the timer value that jumps to the release frame; 0 never
    } cases[] = {
        {3, 7, true, 21, 14, true, 12},  {3, 7, false, 21, 14, false, 12}, {3, -1, false, 21, 14, false, 12},
        {4, 7, true, 0, 0, false, 0},    {kRiggedBones, 7, true, 0, 0, false, 0},
    };
    for (const auto& k : cases) {
        Spawns().clear();
        CHARACTER& victim = Make(7, kMonster);
        victim.Object.Live = k.targetLive;
        // Cleared for each case, since the shock leaves 35 here and would otherwise show up in the
        // cases that expect 0.
        victim.Object.UserByte4 = 0;
        CHARACTER& c = Body(1, MODEL_PLAYER, 40, 0.0f);
        c.Skill = 43;
        c.Weapon[0].LinkBone = static_cast<uint8_t>(k.linkBone);
        c.TargetIndex = static_cast<int16_t>(k.target);
        int releasedAt = 0;
        std::vector<int> sounds;
        for (int t = 1; t <= 13 && !releasedAt; ++t) {
            // The timer is set by hand on each step because the direct call does not advance it. A
            // value that differs afterwards is the jump to the release, expected at 12, and it
            // ends the loop.
            c.AttackTime = static_cast<uint8_t>(t);
            UpdateCharacterSkillEffects(&c, &c.Object);
            if (c.AttackTime != t) releasedAt = t;
            // Sounds are gathered after every step, so the totals below cover the whole wind-up,
            // just as the recorder's spawns do.
            for (int s : Played()) sounds.push_back(s);
        }
        EXPECT_EQ(Of('R', 322).size(), k.ribbons) << k.linkBone << " " << k.target;
        EXPECT_EQ(Of('E', 2673).size(), k.sparks) << k.linkBone;
        EXPECT_EQ(victim.Object.UserByte4, k.shocked ? 35 : 0) << k.target;
        EXPECT_EQ(releasedAt, k.releasedAt);
        if (k.releasedAt) { EXPECT_EQ(c.AttackTime, 15); }
        const size_t shocks = k.shocked ? 3 : 0;  // timer 10, 11, 12
        EXPECT_EQ(static_cast<size_t>(std::count(sounds.begin(), sounds.end(), 80)), shocks);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 113), k.ribbons ? 1 : 0);
        for (const Spawn& r : Of('R', 322)) {
            // Gathered 1400 behind the caster, who faces -y.
            EXPECT_GT(r.pos[1], c.Object.Position[1] + 1000.0f);
            EXPECT_EQ(r.who, &c.Object);
            EXPECT_EQ(r.sub, 2);
        }
        if (k.ribbons) {
            const float zero[3] = {0, 0, 0};
            float hand[3];
            ASSERT_TRUE(GetBoneWorldPosition(&c.Object, k.linkBone, zero, hand));
            // The far end lies 300 in front of the hand: the caster faces -y, so y gets smaller.
            // The hand is worked out again here from the same bone.
            EXPECT_NEAR(c.Object.UserVector2[1], hand[1] - 300.0f, 0.01f);  // the bolt's far end
        }
    }
}

// Action 41 swings the left hand, so the charge has to use Weapon[1] and its link bone, and the
// sub-type of its effects is the crossbow and not the sword.
TEST_F(SkillTiming, TheChargeOfSkill47BuildsAtItsOwnTicks) {
    LoadRiggedModel(MODEL_PLAYER);
    LoadSounds({125});
    CHARACTER& c = Body(1, MODEL_PLAYER, 41, 0.0f);  // a left-hand swing
    c.Skill = 47;
    Arm(c, kSword, kCrossbow);
    c.Weapon[1].LinkBone = 6;
    std::vector<std::pair<int, int>> seen;  // timer, effect type
    std::vector<int> soundTicks;
    for (int t = 1; t <= 16; ++t) {
        Spawns().clear();
        // Written anew on each step, so a jump of the timer cannot skip one of the later ticks.
        c.AttackTime = static_cast<uint8_t>(t);
        UpdateCharacterSkillEffects(&c, &c.Object);
        for (const Spawn& s : Spawns()) {
            seen.push_back({t, s.type});
            EXPECT_EQ(s.who, &c.Object);
            if (s.type != 2673) { EXPECT_EQ(s.sub, kCrossbow) << t; }  // the left hand's weapon
        }
        if (!Played().empty()) soundTicks.push_back(t);
    }
    const std::vector<std::pair<int, int>> expected = {{4, 2674},  {8, 2673},  {8, 2673},  {13, 322}, {13, 322},
                                                       {13, 322},  {14, 322},  {14, 322},  {14, 322}};
    // Compares timer and type together: one effect at 4, two at 8, three each at 13 and 14, and
    // nothing on the other ticks up to 16. The sound at 10 falls on a tick without any effect.
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(soundTicks, std::vector<int>{10});
}

// Takes two updates. The first switches the body from action 40 to 65 and makes the opening
// effect, leaving the timer at 1. The second, at frame 3, lets the spin go and moves the timer to
// 15.
TEST_F(SkillTiming, TheSpinOfSkill55LetsGoAtFrame3WithTheKeySlotAndTheHerosSpeed) {
    LoadSounds({114});
    m_Hero.skills[9] = 55;
    fakes::g_HeroSkillSlots[55] = 9;
    m_Hero.attackSpeed = 100;
    CHARACTER& c = Body(1, MODEL_PLAYER, 40, 0.0f);
    c.Skill = 55;
    c.AttackTime = 1;
    UpdateCharacterSkillEffects(&c, &c.Object);
    EXPECT_EQ(c.Object.CurrentAction, 65);
    ASSERT_EQ(Of('E', 32217).size(), 1u);
    EXPECT_EQ(Of('E', 32217)[0].sub, 1);
    EXPECT_TRUE(Of('E', 32039).empty());
    EXPECT_EQ(c.AttackTime, 1);
    c.Object.AnimationFrame = 3.0f;
    c.AttackTime = 5;
    UpdateCharacterSkillEffects(&c, &c.Object);
    const std::vector<Spawn> spin = Of('E', 32039);
    ASSERT_EQ(spin.size(), 1u);
    EXPECT_EQ(spin[0].key, kTargetKey);
    EXPECT_EQ(spin[0].skill, 9);
    EXPECT_EQ(spin[0].who, &c.Object);
    // The play speed is looked up by model and action, and it follows the attack speed of 100 in
    // the hero's record although the caster is record 1.
    EXPECT_FLOAT_EQ(Speed(MODEL_PLAYER, 65), 0.94f);
    EXPECT_EQ(c.AttackTime, 15);
    EXPECT_EQ(Played(), std::vector<int>{114});
}

// With a facing of 100 the five blades leave at 60, 80, 100, 120 and 140. The facing is subtracted
// again, so the expected list is symmetric around 0. These whole numbers are exact in a float,
// which allows a plain comparison.
TEST_F(SkillTiming, TheFanOfSkill56SpreadsFiveBladesAroundTheFacing) {
    CHARACTER& c = Body(1, MODEL_PLAYER, 145, 0.0f);
    c.Object.Angle[2] = 100.0f;
    c.Skill = 56;
    c.AttackTime = 2;
    UpdateCharacterSkillEffects(&c, &c.Object);
    std::vector<float> turns;
    for (const Spawn& s : Of('E', 241)) {
        turns.push_back(s.angle[2] - 100.0f);
        EXPECT_EQ(s.sub, 2);
    }
    EXPECT_EQ(turns, (std::vector<float>{-40.0f, -20.0f, 0.0f, 20.0f, 40.0f}));
}

// The result is also the index of the striking weapon, 0 for the right and 1 for the left. A
// monster in action 41 still gets 0, so the type counts as well as the action.
TEST_F(SkillTiming, TheAttackHandIsTheLeftOnlyForAPlayersActions41And42) {
    const struct {
        int type, action, hand;
    } cases[] = {{MODEL_PLAYER, 41, 1}, {MODEL_PLAYER, 42, 1}, {MODEL_PLAYER, 40, 0},
                 {MODEL_PLAYER, 43, 0}, {kMonster, 41, 0}};
    for (const auto& k : cases) {
        OBJECT o;
        o.Type = k.type;
        o.CurrentAction = static_cast<uint16_t>(k.action);
        EXPECT_EQ(IsLeftHandAttackAction(&o), k.hand) << k.type << " " << k.action;
    }
}

// The window includes 8.0 and excludes 9.0, so 8.99 still sparks. Action 5 at frame 8.5 shows that
// the frame alone is not enough.
TEST_F(SkillTiming, DeathSparksFlyOnlyAsAction6PassesFrame8) {
    const struct {
        int action;
        float frame;
        size_t sparks;
    } cases[] = {{6, 7.9f, 0}, {6, 8.0f, 20}, {6, 8.99f, 20}, {6, 9.0f, 0}, {5, 8.5f, 0}};
    for (const auto& k : cases) {
        Spawns().clear();
        OBJECT o;
        o.CurrentAction = static_cast<uint16_t>(k.action);
        o.AnimationFrame = k.frame;
        o.Position[0] = 500.0f;
        o.Light[0] = o.Light[1] = o.Light[2] = 0.2f;
        SpawnActionBoneSparks(&o);
        const std::vector<Spawn> sparks = Of('P', 32102);
        EXPECT_EQ(sparks.size(), k.sparks) << k.action << " " << k.frame;
        // Sparking also changes the body: its light is raised from 0.2 to 1 and stays so after the
        // call, while outside the window it is not touched.
        EXPECT_FLOAT_EQ(o.Light[1], k.sparks ? 1.0f : 0.2f);
        for (const Spawn& s : sparks) {
            EXPECT_EQ(s.sub, 1);
            // The sparks scatter around the body, at most 32 to either side in x, which is 468 to
            // 532 here.
            EXPECT_LE(std::fabs(s.pos[0] - 500.0f), 32.0f);
            EXPECT_FLOAT_EQ(s.light[0], 1.0f);
        }
    }
}

}  // namespace
}  // namespace chartest
