// Teleport halves, weapon sparks, the projectile of each bow and crossbow, and the fans of multi-arrow volleys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/character_update.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "data/model_numbers.h"
#include "fakes/hero/characters_calls.h"
#include "fakes/ui_windows/characters_calls.h"
#include "platform/clock.h"
#include "spawn_recorder.h"

namespace chartest {
namespace {

// Fires arrows, weapon sparks and teleports from single characters and checks the recorded spawns,
// played sounds and hero state that remain. The tests share one pattern: a table of cases, a loop
// that empties the spawn list, a freshly made character, one call, then the comparison. The spawn
// list, the hero's release counter, his equipment and his skill settings outlive a pass, so a loop
// sets again whichever of them its checks depend on. Record 0 is the hero and record 5 the usual
// shooter, which keeps rules for the hero apart from those for other characters.
constexpr int kShooter = 5;

// Hero rules go by the record that g_pHero points to, so set-up aims it at record 0. The last area
// skill starts at 0, so a nonzero value found later comes from a shot of the running test.
class RangedAttackTest : public SpawnTest {
protected:
    void SetUp() override {
        SpawnTest::SetUp();
        g_pHero = &g_Characters[0];
        g_LastAreaSkill = 0;
    }
    void TearDown() override {
        // The teleport test installs a manual clock. The hooks go back before the base tear-down,
        // so no later test reads the frozen time.
        platform::ResetClockHooks();
        SpawnTest::TearDown();
    }
    // Arms the shooter with held models, where -1 leaves a hand empty. Facing 40 and user word 77
    // are marks: the volley test finds them again in the angles and keys of the arrows.
    CHARACTER& Shooter(int right, int left) {
        CHARACTER& c = Make(kShooter, kMonster);
        Arm(c, right, left);
        c.Object.Angle[2] = 40.0f;
        c.Object.UserWord2 = 77;
        return c;
    }
    // Keeps the spawn order, so comparing with {267, 266} also checks that the right hand's
    // projectile comes before the left's. Particles and ribbons are left out.
    std::vector<int> EffectTypes() const {
        std::vector<int> types;
        for (const Spawn& s : Spawns())
            if (s.kind == 'E') types.push_back(s.type);
        return types;
    }
};

TEST_F(RangedAttackTest, VolleyFansByBowAndPassiveSkillAndTheFacingIsRestored) {
    struct Case {
        int right, left;
        bool learned;
        int shot;
        // Added to the shooter's facing, in firing order: the centre if there is one, one side
        // outwards, then the other side. From facing 40, {0, 8, 16, -8, -16} gives 40, 48, 56, 32
        // and 24.
        std::vector<float> offsets;
    };
    const Case cases[] = {
        {3203, -1, true, 321, {0, 8, 16, -8, -16}},     // special crossbow, skill learned
        {-1, 3209, true, 509, {0, 8, 16, -8, -16}},     // special bow
        {-1, 3208, false, 298, {5, 15, -5, -15}},       // special, not learned
        {-1, 3190, true, 266, {5, 15, -5, -15}},        // plain bow, learned
        {3194, -1, false, 267, {0, 15, -15}},           // plain crossbow, neither
    };
    for (const Case& k : cases) {
        Spawns().clear();
        // Starts at 3 so that the check for 4 below shows one count for a whole volley, however
        // many arrows it holds.
        m_Hero.releaseCounter = 3;
        fakes::g_iLearnedMasterSkill = k.learned ? 418 : 0;  // the fan passive
        CHARACTER& c = Shooter(k.right, k.left);
        FireArrowVolley(&c, &c.Object, nullptr, 4, 1, 0);
        const std::vector<Spawn> shots = Of('E', k.shot);
        ASSERT_EQ(shots.size(), k.offsets.size()) << k.right << " " << k.left;
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_FLOAT_EQ(shots[i].angle[2], 40.0f + k.offsets[i]) << k.shot << " shot " << i;
            EXPECT_EQ(shots[i].who, &c.Object);
            EXPECT_EQ(shots[i].key, 77);
            EXPECT_EQ(shots[i].skill, 4);
            EXPECT_EQ(shots[i].flag, 1);
        }
        // Of() looked only at the expected projectile; this total shows that no effect of another
        // type flew along with the fan.
        EXPECT_EQ(EffectTypes().size(), k.offsets.size());
        // The arrows leave at turned angles, yet the shooter must face 40 again afterwards, or the
        // next volley would start from a turned body.
        EXPECT_EQ(c.Object.Angle[2], 40.0f);
        EXPECT_EQ(m_Hero.releaseCounter, 4);
    }
}

TEST_F(RangedAttackTest, EachHandFiresItsOwnProjectileAndTheHeroShootsWhatItHasEquipped) {
    struct Case {
        bool hero;
        int right, left;          // held parts
        int heroRight, heroLeft;  // equipped item types, -1 empty
        std::vector<int> shots;
    };
    // The fifth case has the decisive mix: the held 3193 and 3188 alone would give 267 and 266, as
    // in the first case, but the hero's equipped 3209 gives a single 509. Equipment stores item
    // types, hence the subtraction of MODEL_ITEM.
    const Case cases[] = {
        {false, 3193, 3188, -1, -1, {267, 266}},
        {false, 3204, -1, -1, -1, {324}},
        {false, -1, 3187, -1, -1, {270}},
        {false, 3200, 3192, -1, -1, {}},  // models outside both lists
        {true, 3193, 3188, -1, 3209 - MODEL_ITEM, {509}},
        {true, -1, -1, 3199 - MODEL_ITEM, -1, {273}},
    };
    for (const Case& k : cases) {
        Spawns().clear();
        CHARACTER& c = k.hero ? Make(0, MODEL_PLAYER) : Shooter(k.right, k.left);
        // Shooter() has already armed the others; the hero comes from Make() and gets his held
        // parts here.
        Arm(c, k.right, k.left);
        // Written in every pass, for non-heroes too, so that equipment from an earlier case cannot
        // choose the projectile.
        m_Hero.equipment[0].type = static_cast<int16_t>(k.heroRight);
        m_Hero.equipment[1].type = static_cast<int16_t>(k.heroLeft);
        FireArrow(&c, &c.Object, nullptr, 0, 0, 0);
        EXPECT_EQ(EffectTypes(), k.shots) << k.hero << " " << k.right << " " << k.left;
    }
}

TEST_F(RangedAttackTest, SkillsAndFlagsChooseTheSubTypeAndSoundAndSkill46IgnoresTheBows) {
    LoadSounds({85, 130});
    struct Case {
        int skill, flag;
        std::vector<int> shots;
        int sub;
        const OBJECT* owner;  // null: the shooter
        std::vector<int> sounds;
    };
    CHARACTER& target = Make(9, kMonster);
    // Skill 52 gives sub type 2, but flag 2 overrides it with 99 while the sound stays 85. Skill
    // 46 replaces both bow shots with one effect 365 that belongs to the target instead of the
    // shooter.
    const Case cases[] = {
        {0, 0, {267, 266}, 0, nullptr, {}},
        {52, 0, {267, 266}, 2, nullptr, {85}},
        {52, 2, {267, 266}, 99, nullptr, {85}},
        {51, 0, {267, 266}, 0, nullptr, {130}},
        {424, 0, {267, 266}, 0, nullptr, {130}},
        {46, 0, {365}, 0, &target.Object, {}},
    };
    for (const Case& k : cases) {
        Spawns().clear();
        CHARACTER& c = Shooter(3193, 3188);
        FireArrow(&c, &c.Object, &target.Object, 2, k.flag, static_cast<uint16_t>(k.skill));
        EXPECT_EQ(EffectTypes(), k.shots) << k.skill;
        // Runs over all spawns, not just effects, so anything spawned beside the arrows must carry
        // the same sub type and owner. The list check above keeps this loop from passing on an
        // empty list.
        for (const Spawn& s : Spawns()) {
            EXPECT_EQ(s.sub, k.sub) << k.skill;
            EXPECT_EQ(s.who, k.owner ? k.owner : &c.Object) << k.skill;
        }
        EXPECT_EQ(g_LastAreaSkill, k.skill);
        EXPECT_EQ(Played(), k.sounds) << k.skill;
    }
}

TEST_F(RangedAttackTest, VolleysCountTheHeroReleaseOnlyForSingleShotSkillsAndFans) {
    struct Case {
        int right, flag, skill;
        int shots;
        int counted;
    };
    // Flag 1 asks for a fan, and a fan is counted even when the hands are empty and nothing flies.
    // Skills 51 and 46 are counted with their one shot, while skill 0 with flag 0 or 2 shoots
    // without being counted.
    const Case cases[] = {
        {3194, 0, 51, 1, 1},  {3194, 1, 46, 1, 1},  // the single-shot skills ignore the fan
        {3194, 0, 0, 1, 0},   {3194, 2, 0, 1, 0},   // plain shots
        {-1, 1, 0, 0, 1},                           // nothing to shoot with, still counted
    };
    for (const Case& k : cases) {
        Spawns().clear();
        m_Hero.releaseCounter = 0;
        CHARACTER& c = Shooter(k.right, -1);
        FireArrowVolley(&c, &c.Object, nullptr, 0, k.flag, k.skill);
        EXPECT_EQ(static_cast<int>(EffectTypes().size()), k.shots) << k.flag << " " << k.skill;
        EXPECT_EQ(m_Hero.releaseCounter, k.counted) << k.flag << " " << k.skill;
    }
}

TEST_F(RangedAttackTest, SparksAtTheWeaponBoneStayInsideTheSkeleton) {
    AddBones(kMonster, 12);
    struct Case {
        int linkBone;
        int hand;
        int sparks;
    };
    // With 12 bones the valid numbers are 0 to 11, so 11 sparks and 12 does not. In the last case
    // bone 3 would be valid, but hand 2 is no weapon hand and must give nothing.
    const Case cases[] = {{11, 0, 2}, {3, 1, 2}, {12, 0, 0}, {200, 1, 0}, {3, 2, 0}};
    for (const Case& k : cases) {
        Spawns().clear();
        CHARACTER& c = Shooter(-1, -1);
        Pose(c.Object, 12);
        // Hand 2 gets no link bone; the index itself has to stop the sparks.
        if (k.hand <= 1) c.Weapon[k.hand].LinkBone = static_cast<uint8_t>(k.linkBone);
        SpawnWeaponBoneSparks(&c, k.hand);
        const std::vector<Spawn> sparks = Of('P', 32114);
        ASSERT_EQ(static_cast<int>(sparks.size()), k.sparks) << k.linkBone << " " << k.hand;
        float at[3];
        BonePos(k.linkBone, at);
        for (size_t i = 0; i < sparks.size(); ++i) {
            // The sub type holds the hand and the spark's turn: hand 0 gives 0 and 2, hand 1 gives
            // 1 and 3.
            EXPECT_EQ(sparks[i].sub, k.hand + 2 * static_cast<int>(i));
            EXPECT_FLOAT_EQ(sparks[i].pos[0], at[0]);
            EXPECT_FLOAT_EQ(sparks[i].pos[1], at[1]);
            EXPECT_EQ(sparks[i].who, &c.Object);
        }
    }
}

TEST_F(RangedAttackTest, TheSparkingCrossbowStreaksAtItsMuzzleWhenItsBoneExists) {
    AddBones(kMonster, 10);
    // Bone 4 lies inside the ten-bone model; 10 is the first number past its end.
    for (int linkBone : {4, 10}) {
        Spawns().clear();
        CHARACTER& c = Shooter(3204, -1);
        Pose(c.Object, 10);
        c.Weapon[0].LinkBone = static_cast<uint8_t>(linkBone);
        // Fifteen angle draws, each followed by the ribbon draw: every third streak gets a ribbon.
        std::vector<int> script;
        for (int i = 0; i < 15; ++i) {
            script.push_back(i * 20);
            script.push_back(i % 3 == 0 ? 0 : 1);
        }
        SetRandomScript(script);
        FireArrowVolley(&c, &c.Object, nullptr, 0, 0, 0);
        // The arrow itself does not depend on the bone: it flies in both passes, and only the
        // streaks drop out.
        EXPECT_EQ(Count('E', 324), 1);
        if (linkBone >= 10) {  // not a bone of the model: no streaks
            EXPECT_EQ(Count('P', 32048), 0);
            EXPECT_EQ(Count('R', 32222), 0);
            continue;
        }
        const std::vector<Spawn> sparks = Of('P', 32048);
        ASSERT_EQ(sparks.size(), 15u);
        // Ribbon draws are 0 for i = 0, 3, 6, 9 and 12, which makes five.
        EXPECT_EQ(Count('R', 32222), 5);
        float at[3];
        BonePos(linkBone, at);
        EXPECT_FLOAT_EQ(sparks[0].pos[1], at[1] + 10.0f);
        EXPECT_FLOAT_EQ(sparks[0].pos[2], at[2] - 130.0f);
        // The eighth streak takes the angle scripted for i = 7, 7 * 20 = 140. An extra or missing
        // random draw in an earlier streak would shift the script and show up here.
        EXPECT_FLOAT_EQ(sparks[7].angle[0], 140.0f);
    }
}

TEST_F(RangedAttackTest, ReleaseFiresForShootingPlayersAndArcherModels) {
    // Skill 24 sits in slot 7 and other skills answer slot 2. Players' arrows carry this slot, not
    // the skill number, while the archers' arrows carry 0.
    fakes::g_HeroSkillSlots = {{24, 7}};
    fakes::g_iOtherHeroSkillSlot = 2;
    struct Case {
        const char* name;
        int type, action, kind, skill;
        bool target;
        int shots;  // effects 266 of the bow in the left hand
        int slot, flag;
    };
    // A target turns the player's fan of three with flag 1 into one arrow with flag 0. Action 60
    // stops a player model, but body 640 of the same kind still fans with skill 418 when it has no
    // target. Archer 645 shoots at its target, whereas 656 shoots only without one.
    const Case cases[] = {
        {"player fan", MODEL_PLAYER, 50, 1, 24, false, 3, 7, 1},
        {"player fan at a target", MODEL_PLAYER, 50, 1, 24, true, 1, 7, 0},
        {"player plain shot", MODEL_PLAYER, 101, 1, 0, false, 1, 2, 0},
        {"player not shooting", MODEL_PLAYER, 60, 1, 24, false, 0, 0, 0},
        {"player skill 235", MODEL_PLAYER, 50, 1, 235, true, 0, 0, 0},
        {"player in another body", 640, 60, 1, 418, false, 3, 2, 1},
        {"same body at a target", 640, 60, 1, 418, true, 0, 0, 0},
        {"archer", 645, 0, 2, 0, true, 1, 0, 0},
        {"archer 656 without target", 656, 0, 2, 0, false, 1, 0, 0},
        {"archer 656 at a target", 656, 0, 2, 0, true, 0, 0, 0},
    };
    for (const Case& k : cases) {
        Spawns().clear();
        PrepareModel(k.type);
        CHARACTER& c = Make(kShooter, k.type);
        Arm(c, -1, 3190);
        c.Object.Kind = static_cast<uint8_t>(k.kind);
        c.Object.CurrentAction = static_cast<uint16_t>(k.action);
        c.Skill = static_cast<uint16_t>(k.skill);
        c.TargetIndex = static_cast<int16_t>(k.target ? 9 : -1);
        FireReleaseArrows(&c, &c.Object);
        const std::vector<Spawn> shots = Of('E', 266);
        ASSERT_EQ(static_cast<int>(shots.size()), k.shots) << k.name;
        for (const Spawn& s : shots) {
            EXPECT_EQ(s.skill, k.slot) << k.name;
            EXPECT_EQ(s.flag, k.flag) << k.name;
        }
    }
}

TEST_F(RangedAttackTest, TheActionUpdateFiresTheArrowsAtTheRelease) {
    PrepareModel(645);
    // 14 is the last tick before the release, so this update fires. Starting from 1 shows that an
    // update far from the release fires nothing.
    for (int before : {1, 14}) {
        Spawns().clear();
        CHARACTER& c = Make(kShooter, 645);
        Arm(c, -1, 3190);
        c.Object.Kind = 2;  // a monster
        c.TargetIndex = -1;
        c.AttackTime = static_cast<uint8_t>(before);
        m_Hero.classCode = 1;  // a hero of base class 1 gives every character the release at tick 15
        UpdateCharacterActions(&c, &c.Object);
        EXPECT_EQ(Count('E', 266), before == 14 ? 1 : 0) << before;
    }
}

TEST_F(RangedAttackTest, TeleportHalvesSetTheBodyAndOnlyTheHeroArrivalIsTimed) {
    LoadSounds({118});
    // A fixed time lets the arrival tick be compared exactly with 5000.
    platform::UseManualClock(5000);
    struct Case {
        int index;
        bool arriving;
        int state;
        float alphaTarget;
        uint32_t heroTick;
    };
    const Case cases[] = {{0, false, 1, 0.0f, 1}, {3, true, 3, 1.0f, 1}, {0, true, 3, 1.0f, 5000}};
    for (const Case& k : cases) {
        Spawns().clear();
        // The mark 1 differs from the clock's 5000, so it survives unless the call stamps the
        // time. That happens only for record 0 arriving, not for record 3 or for the hero leaving.
        g_HeroTeleportInTick = 1;
        CHARACTER& c = Make(k.index, MODEL_PLAYER);
        if (k.arriving)
            StartTeleportIn(&c.Object);
        else
            StartTeleportOut(&c.Object);
        EXPECT_EQ(c.Object.CurrentAction, 151);
        EXPECT_EQ(c.Object.TeleportState, k.state);
        EXPECT_EQ(c.Object.AlphaTarget, k.alphaTarget);
        if (k.arriving) { EXPECT_EQ(c.Object.AnimationFrame, 5.0f); }
        EXPECT_EQ(g_HeroTeleportInTick, k.heroTick) << k.index << " " << k.arriving;
        // Both halves spawn one flash, and it has no owner.
        const std::vector<Spawn> flash = Of('E', 32049);
        ASSERT_EQ(flash.size(), 1u);
        EXPECT_EQ(flash[0].who, nullptr);
        EXPECT_EQ(Played(), std::vector<int>{118});
    }
}

}  // namespace
}  // namespace chartest
