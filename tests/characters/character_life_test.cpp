// The parts of a character's tick that reach out of the table: the deaths of the Zivad Ivodov worlds,
// the hero's timed counters, idle speech, the gate creatures' label, what a release does to a struck
// target, the late steps of the tick and the weapon swing trail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "action_fixture.h"
#include "fakes/effects/characters_calls.h"
#include "fakes/fake_calls.h"
#include "fakes/receive/characters_calls.h"
#include "assets/bone_animation.h"
#include "characters/character_update.h"
#include "characters/idle_life.h"
#include "characters/effects/swing_trail_update.h"
#include "data/text_table.h"
#include "rigged_model.h"

namespace chartest {
namespace {

// The calls of the tick into the folders above that these tests follow.
std::vector<std::string> LifeCalls() {
    return CallsNamed({"SetSpeechBalloon", "QueuePortalLabel", "CastleSiegeWorld::OnTargetHit", "UpdateType696Effect",
                       "SpawnHitSparkBurst", "SpawnPuffsAtObjectOffset", "MovePetDarkSpirit", "DrawWeaponTrail"});
}

// Texts drawn afresh for the numbers these steps show.
const struct {
    int number;
    const char* text;
} kTexts[] = {{823, "Ovruk talim"},  {904, "Pesk arumo"},    {905, "Lidra votesh"}, {1827, "Chenub arvi"},
              {1974, "Torgal imesh"}, {1975, "Vashku nerel"}, {1976, "Olbem fistra"}, {1176, " [ruk %d]"}};

std::string TextOf(int number) {
    for (const auto& t : kTexts)
        if (t.number == number) return t.text;
    return "";
}

class CharacterLife : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        for (const auto& t : kTexts) {
            g_TextTable.RemoveText(t.number);
            g_TextTable.AddText(t.number, t.text);
        }
        g_TextTable.RemoveText(0);
        m_SavedHeroRecord = g_pHero;
        g_pHero = &g_Characters[0];
    }
    void TearDown() override {
        g_pHero = m_SavedHeroRecord;
        for (const auto& t : kTexts) g_TextTable.RemoveText(t.number);
        for (int type : m_Rigged) g_ModelTable[type].Release();
        ActionTest::TearDown();
    }
    static void Tick(CHARACTER& c) { UpdateCharacterActions(&c, &c.Object); }
    static int CountCalls(const std::string& prefix) {
        int n = 0;
        for (const std::string& s : LifeCalls()) n += s.compare(0, prefix.size(), prefix) == 0;
        return n;
    }
    // A character of a rigged model with its bones posed at its frame.
    CHARACTER& Rigged(int index, int type) {
        if (std::find(m_Rigged.begin(), m_Rigged.end(), type) == m_Rigged.end()) {
            LoadRiggedModel(type);
            m_Rigged.push_back(type);
        }
        CHARACTER& c = Make(index, type);
        c.Object.Scale = 1.0f;
        c.Weapon[0].Type = c.Weapon[1].Type = -1;
        c.Weapon[0].LinkBone = 4;
        c.Weapon[1].LinkBone = 9;
        return c;
    }
    static void Pose(CHARACTER& c) {
        BmdModel& m = g_ModelTable[c.Object.Type];
        VectorCopy(c.Object.Position, m.Origin);
        m.Scale = c.Object.Scale;
        const float head[2] = {0, 0};
        m.AnimateBones(c.Object.BoneTransform, c.Object.AnimationFrame, c.Object.PriorAnimationFrame,
                       c.Object.PriorAction, c.Object.Angle, head, false, false);
    }
    CHARACTER* m_SavedHeroRecord = nullptr;
    std::vector<int> m_Rigged;
};

// ---- deaths in the Zivad Ivodov worlds ----

TEST_F(CharacterLife, ZivadIvodovDeathsExplodeOnOddTicksOfTheirWindow) {
    const struct {
        int world;
        bool falling;
        std::vector<int> ticks;  // Dying values that explode
    } cases[] = {
        {19, false, {15, 17, 19, 21, 23, 25}},
        {53, true, {5, 7, 9, 11, 13, 15}},
        {0, false, {}},
        {13, true, {}},  // Vivar Urazid flies, but does not explode
    };
    for (const auto& k : cases) {
        g_MapManager.WorldActive = k.world;
        CHARACTER& m = Make(3, kMonster);
        m.Object.Position[0] = 7000, m.Object.Position[1] = 8000, m.Object.Position[2] = 300;
        m.Object.FallFlag = k.falling;
        std::vector<int> exploded;
        for (int dying = 1; dying <= 40; ++dying) {
            fakes::g_Explosions.clear();
            m.Dying = static_cast<uint8_t>(dying);
            UpdateCharacterDeath(&m, &m.Object, nullptr);
            if (fakes::g_Explosions.empty()) continue;
            ASSERT_EQ(fakes::g_Explosions.size(), 1u);
            exploded.push_back(dying);
            const fakes::Explosion& e = fakes::g_Explosions[0];
            // The body may have moved in the same step (the flight, the sinking): the spread is around
            // the position the step left.
            const float* p = m.Object.Position;
            EXPECT_GE(e.point[0], p[0] - 80) << dying;
            EXPECT_LE(e.point[0], p[0] + 79) << dying;
            EXPECT_GE(e.point[1], p[1] - 80) << dying;
            EXPECT_LE(e.point[1], p[1] + 79) << dying;
            EXPECT_GE(e.point[2], p[2] - 30) << dying;
            EXPECT_LE(e.point[2], p[2] + 129) << dying;
            EXPECT_TRUE(e.flash);
            EXPECT_EQ(e.kind, 0);
        }
        EXPECT_EQ(exploded, k.ticks) << k.world;
    }
}

TEST_F(CharacterLife, TheExplosionsSpreadOverTheirWholeBox) {
    g_MapManager.WorldActive = 19;
    CHARACTER& m = Make(3, kMonster);
    m.Object.Position[0] = 5000, m.Object.Position[1] = 5000, m.Object.Position[2] = 0;
    // The extreme draws of each axis: 0 and 159.
    for (int draw : {0, 159}) {
        fakes::g_Explosions.clear();
        m.Dying = 15;
        m.DeathFade = 0.0f;
        m.Object.Position[2] = 0;
        SetRandomScript({draw, draw, draw});
        UpdateCharacterDeath(&m, &m.Object, nullptr);
        ASSERT_EQ(fakes::g_Explosions.size(), 1u);
        EXPECT_FLOAT_EQ(fakes::g_Explosions[0].point[0], 5000.0f + draw - 80);
        EXPECT_FLOAT_EQ(fakes::g_Explosions[0].point[1], 5000.0f + draw - 80);
        EXPECT_FLOAT_EQ(fakes::g_Explosions[0].point[2], float(draw - 30));
    }
}

// ---- the hero's timed counters ----

TEST_F(CharacterLife, TheHerosCountersRunDownAndClearTheirFlagBitsAtZero) {
    CHARACTER& hero = Make(0, kMonster);
    const struct {
        uint16_t before[3];
        uint8_t flags;
        uint16_t after[3];
        uint8_t flagsAfter;
    } cases[] = {
        {{5, 5, 5}, 0x0B, {4, 4, 4}, 0x0B},
        {{1, 7, 0}, 0x0B, {0, 6, 0}, 0x02},  // 0 reached and 0 already both clear
        {{0, 0, 0}, 0xFF, {0, 0, 0}, 0xF4},  // only the three counters' bits
        {{2, 1, 3}, 0x00, {1, 0, 2}, 0x00},  // a running counter sets no bit
    };
    for (const auto& k : cases) {
        for (int i = 0; i < 3; ++i) fakes::g_HeroEffectTimers[i] = k.before[i];
        m_Hero.effectFlag = k.flags;
        UpdateHeroTimers(&hero);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(fakes::g_HeroEffectTimers[i], k.after[i]) << int(k.flags) << " " << i;
        EXPECT_EQ(m_Hero.effectFlag, k.flagsAfter) << int(k.flags);
    }
    // Another record's tick leaves the hero's counters alone.
    CHARACTER& other = Make(2, kMonster);
    fakes::g_HeroEffectTimers[0] = 9;
    m_Hero.effectFlag = 0x01;
    UpdateHeroTimers(&other);
    EXPECT_EQ(fakes::g_HeroEffectTimers[0], 9);
    EXPECT_EQ(m_Hero.effectFlag, 0x01);
    // The tick runs the counters once.
    Tick(hero);
    EXPECT_EQ(fakes::g_HeroEffectTimers[0], 8);
}

TEST_F(CharacterLife, WhileTheSecondCounterIsZeroTheDamageIsRecomputedEveryTick) {
    CHARACTER& hero = Make(0, kMonster);
    m_Hero.strength = 40;
    m_Hero.agility = 30;
    for (uint16_t second : {uint16_t(6), uint16_t(1), uint16_t(0)}) {
        fakes::g_HeroEffectTimers[1] = second;
        m_Hero.attackDamageMin1 = 9999;
        m_Hero.attackDamageMax1 = 9999;
        UpdateHeroTimers(&hero);
        // 6 runs on; 1 reaches 0 in this tick; 0 stays 0: the last two recompute.
        if (second == 6) {
            EXPECT_EQ(m_Hero.attackDamageMin1, 9999);
        } else {
            EXPECT_NE(m_Hero.attackDamageMin1, 9999) << second;
            EXPECT_NE(m_Hero.attackDamageMax1, 9999) << second;
        }
    }
}

// ---- idle speech ----

TEST_F(CharacterLife, NpcsOfAFewModelsSayTheirLineOneTickInTwo) {
    const struct {
        int model;
        int kind;
        int monsterType;
        int world;
        int draw;
        int text;  // -1: nothing said
    } cases[] = {
        {1013, 4, 0, 0, 0, 1974},   {1013, 4, 0, 0, 1, -1},    {1013, 4, 0, 30, 0, -1}, {1019, 4, 0, 30, 2, 1975},
        {1021, 4, 0, 7, 4, 1976},   {1021, 4, 0, 7, 3, -1},    {MODEL_PLAYER, 4, 257, 0, 0, 1827},
        {MODEL_PLAYER, 4, 256, 0, 0, -1}, {1019, 2, 0, 0, 0, -1}, {1020, 4, 0, 0, 0, -1},
    };
    for (const auto& k : cases) {
        g_MapManager.WorldActive = k.world;
        CHARACTER& c = Make(6, kMonster);
        c.Object.Type = k.model;
        c.Object.Kind = static_cast<uint8_t>(k.kind);
        c.MonsterType = static_cast<uint16_t>(k.monsterType);
        MarkCalls();
        SetRandomScript({k.draw, 1, 1});
        ShowNpcIdleText(&c, &c.Object);
        const std::vector<std::string> expected =
            k.text < 0 ? std::vector<std::string>{} : std::vector<std::string>{"SetSpeechBalloon 6 " + TextOf(k.text)};
        EXPECT_EQ(LifeCalls(), expected) << k.model << " " << k.world << " " << k.draw;
    }
}

TEST_F(CharacterLife, IdleFiguresSayTheLineOfTheirWorldAndWorldTwoChangesItWithTheGesture) {
    CHARACTER& f = Player(2);
    f.Object.Kind = 4;
    auto pick = [&](int current, int prior, std::vector<int> draws) {
        f.Object.CurrentAction = static_cast<uint16_t>(current);
        f.Object.PriorAction = static_cast<uint16_t>(prior);
        MarkCalls();
        SetRandomScript(draws);
        PickIdleVariation(&f, &f.Object);
        return LifeCalls();
    };
    const std::string say = "SetSpeechBalloon 2 ";
    g_MapManager.WorldActive = 0;
    EXPECT_EQ(pick(1, 1, {85}), std::vector<std::string>{say + TextOf(823)});
    EXPECT_EQ(ActionOf(f), 193);
    EXPECT_EQ(pick(1, 1, {3}), std::vector<std::string>{say + TextOf(823)});
    // Back from a gesture: the action only, nothing said.
    EXPECT_TRUE(pick(193, 1, {85}).empty());
    EXPECT_EQ(ActionOf(f), 1);

    g_MapManager.WorldActive = 2;
    // A new gesture draws the line afresh: an odd draw gives the second line.
    EXPECT_EQ(pick(1, 1, {92, 1}), std::vector<std::string>{say + TextOf(905)});
    EXPECT_EQ(ActionOf(f), 205);
    // The same action as before keeps the line without a draw.
    EXPECT_EQ(pick(1, 1, {10, 0}), std::vector<std::string>{say + TextOf(905)});
    // Standing on after a gesture counts as a change.
    EXPECT_EQ(pick(1, 199, {10, 0}), std::vector<std::string>{say + TextOf(904)});

    // Elsewhere the figure says text 0, which the table does not hold: an empty balloon.
    g_MapManager.WorldActive = 3;
    EXPECT_EQ(pick(1, 1, {10}), std::vector<std::string>{say});
}

// ---- the gate creatures' label ----

TEST_F(CharacterLife, GateCreaturesCarryTheirNameAndGateLevel) {
    CHARACTER& g = Make(4, 232);
    std::snprintf(g.Name, sizeof g.Name, "%s", "Ezmar");
    g.Level = 7;
    g.Object.Position[0] = 4321;
    Tick(g);
    ASSERT_EQ(CountCalls("QueuePortalLabel"), 1);
    EXPECT_EQ(LifeCalls()[0].rfind("QueuePortalLabel Ezmar . [ruk 7] 4321,", 0), 0u) << LifeCalls()[0];
    // A level text with specifiers for other arguments reads none of them.
    g_TextTable.RemoveText(1176);
    g_TextTable.AddText(1176, "%s/%d/%d");
    MarkCalls();
    Tick(g);
    EXPECT_EQ(LifeCalls()[0].rfind("QueuePortalLabel Ezmar .%s/7/%d 4321,", 0), 0u) << LifeCalls()[0];
    // A name that fills its field is cut at the field.
    std::memset(g.Name, 'k', sizeof g.Name);
    MarkCalls();
    Tick(g);
    EXPECT_EQ(LifeCalls()[0].rfind("QueuePortalLabel " + std::string(sizeof g.Name, 'k') + " .%s/7/%d 4321,", 0), 0u)
        << LifeCalls()[0];
    // Other models carry none.
    CHARACTER& m = Make(5, kMonster);
    MarkCalls();
    Tick(m);
    EXPECT_EQ(CountCalls("QueuePortalLabel"), 0);
}

// ---- the release on a struck target ----

TEST_F(CharacterLife, AStruckTargetGetsSparksModel670ItsShardsAndTheSiegeItsReaction) {
    LoadSounds({136});
    const struct {
        int targetType;
        int lastDamage;
        int particles;
    } cases[] = {{kMonster, 40, 10}, {670, 40, 10}, {617, 40, 0}, {670, 0, 0}};
    for (const auto& k : cases) {
        CHARACTER& t = Make(7, kMonster);
        t.Object.Type = k.targetType;
        t.LastDamage = k.lastDamage;
        t.Object.Position[0] = 900, t.Object.Position[1] = 800, t.Object.Position[2] = 100;
        CHARACTER& a = Make(1, kMonster);
        a.AttackTime = 14;
        a.TargetIndex = 7;
        // The sparks' 30 draws (when drawn), then the five tries: yes (height 5), no, yes (17), no, no.
        std::vector<int> draws(k.targetType == 617 || k.lastDamage == 0 ? 0 : 30, 0);
        for (int d : {0, 5, 1, 0, 17, 1, 1}) draws.push_back(d);
        SetRandomScript(draws);
        Particles().clear();
        Effects().clear();
        MarkCalls();
        Tick(a);
        int sparks = 0;
        for (const EffectCall& p : Particles()) sparks += p.type == 32084;
        EXPECT_EQ(sparks, k.particles) << k.targetType;
        std::vector<float> heights;
        for (const EffectCall& e : Effects())
            if (e.type == 318) heights.push_back(e.position[2]);
        if (k.targetType == 670 && k.lastDamage > 0) {
            EXPECT_EQ(heights, (std::vector<float>{155.0f, 167.0f}));
            EXPECT_EQ(Played(), std::vector<int>{136});
        } else {
            EXPECT_TRUE(heights.empty()) << k.targetType;
            EXPECT_TRUE(Played().empty()) << k.targetType;
        }
        EXPECT_EQ(CountCalls("CastleSiegeWorld::OnTargetHit"), k.lastDamage > 0 ? 1 : 0) << k.targetType;
    }
}

TEST_F(CharacterLife, BlowsOfActions60To64StrikeSparksOnTheTarget) {
    for (int action : {59, 60, 62, 64, 65}) {
        CHARACTER& t = Make(7, kMonster);
        t.Object.Position[0] = 2468;
        CHARACTER& a = Make(1, kMonster);
        SetAction(&a.Object, action);
        a.AttackTime = 14;
        a.TargetIndex = 7;
        MarkCalls();
        Tick(a);
        const bool sparks = action >= 60 && action <= 64;
        EXPECT_EQ(CountCalls("SpawnHitSparkBurst 0 7 2468,"), sparks ? 1 : 0) << action;
    }
    // Without a target nothing is struck.
    CHARACTER& a = Make(1, kMonster);
    SetAction(&a.Object, 61);
    a.AttackTime = 14;
    a.TargetIndex = -1;
    MarkCalls();
    Tick(a);
    EXPECT_EQ(CountCalls("SpawnHitSparkBurst"), 0);
}

// ---- the late steps of the tick ----

TEST_F(CharacterLife, TheTickEndsWithTheSiegeEffectTheTrailThePuffsOfModel288AndThePet) {
    for (int type : {288, kMonster}) {
        if (type == 288) PrepareModel(288);
        CHARACTER& c = Make(3, type);
        c.Object.AnimationFrame = 4.0f;  // past the frames that only record the start
        MarkCalls();
        Tick(c);
        std::vector<std::string> expected = {"UpdateType696Effect " + std::to_string(type), "DrawWeaponTrail 3"};
        if (type == 288) expected.push_back("SpawnPuffsAtObjectOffset 0 288 0,0,0");
        expected.push_back("MovePetDarkSpirit 3");
        EXPECT_EQ(LifeCalls(), expected) << type;
    }
}

// ---- the weapon swing trail ----

TEST_F(CharacterLife, EarlyFramesOnlyRecordWhereTheActionStarted) {
    CHARACTER& c = Rigged(2, MODEL_PLAYER);
    c.Weapon[0].Type = kSword;
    SetAction(&c.Object, 38);
    c.Object.Position[0] = 1234;
    c.Object.AnimationFrame = 2.5f;
    UpdateAttackSwingTrail(&c, &c.Object, &g_ModelTable[MODEL_PLAYER]);
    EXPECT_FLOAT_EQ(c.Object.UserVector3[0], 1234.0f);
    EXPECT_TRUE(fakes::g_SwingPoints.empty());
    EXPECT_TRUE(LifeCalls().empty());  // not even the world modules are asked
    // Action 145 runs the trail from its first frames.
    SetAction(&c.Object, 145);
    c.Object.AnimationFrame = 2.5f;
    c.Object.Position[0] = 99;
    Pose(c);
    UpdateAttackSwingTrail(&c, &c.Object, &g_ModelTable[MODEL_PLAYER]);
    EXPECT_FLOAT_EQ(c.Object.UserVector3[0], 1234.0f);
    EXPECT_EQ(fakes::g_SwingPoints.size(), 1u);
    EXPECT_EQ(CountCalls("DrawWeaponTrail 2"), 1);
}

TEST_F(CharacterLife, TheSwingAndWeaponChooseTheTrailItsStyleAndColour) {
    const struct {
        int model;
        int monsterType;
        int skin;
        int action;
        int weapon;
        int level;
        int pairs;  // 0 none, 1 one pair from the pose, 10 the dense smear
        int style;
        float colour[3];
        float length;  // distance of a pair's points, before scaling
    } cases[] = {
        {MODEL_PLAYER, 0, 0, 62, 1650, 0, 10, 2, {1, 1, 1}, 100},      // an action row beats the weapon rows
        {MODEL_PLAYER, 0, 0, 30, 1650, 0, 0, 0, {0, 0, 0}, 0},         // no row: no trail
        {MODEL_PLAYER, 0, 0, 40, 1140, 0, 1, 0, {0.8f, 0.8f, 0.8f}, 100},
        {MODEL_PLAYER, 0, 0, 45, 1162, 0, 10, 2, {1, 1, 1}, 100},
        {MODEL_PLAYER, 0, 0, 40, 1154, 0, 10, 6, {1, 1, 1}, 100},
        {MODEL_PLAYER, 0, 0, 40, 1150, 0, 10, 0, {1, 0.2f, 0.2f}, 100},
        {MODEL_PLAYER, 0, 0, 47, 2690, 7, 10, 0, {1, 0.6f, 0.2f}, 20},  // kind 3: near -100, far -120
        {MODEL_PLAYER, 0, 0, 49, 2690, 5, 10, 1, {1, 1, 1}, 20},
        {MODEL_PLAYER, 0, 0, 47, 2683, 3, 10, 0, {1, 0.2f, 0.2f}, 100},
        {MODEL_PLAYER, 0, 0, 64, 2166, 0, 10, 1, {1, 1, 1}, 100},
        {kMonster, 0, 0, 3, 1140, 7, 1, 0, {1, 0.6f, 0.2f}, 100},
        {kMonster, 0, 0, 4, 1140, 5, 1, 0, {0.2f, 0.4f, 1}, 100},
        {kMonster, 0, 0, 3, 1140, 2, 1, 0, {0.8f, 0.8f, 0.8f}, 100},
        {kMonster, 0, 0, 2, 1140, 2, 0, 0, {0, 0, 0}, 0},
        {kMonster, 74, 0, 4, -1, 0, 1, 6, {1, 1, 1}, 100},
        {677, 0, 0, 3, 1140, 0, 10, 0, {0.3f, 0.2f, 1}, 200},          // kind 4: far -200
        {679, 0, 3, 4, 1140, 8, 10, 0, {0.3f, 0.2f, 1}, 100},
        {679, 0, 9, 4, 1140, 0, 10, 2, {1, 1, 1}, 100},
        {676, 0, 0, 3, 1140, 0, 10, 2, {1, 1, 1}, 20},                 // kind 5: from hand 0 to hand 1
    };
    for (const auto& k : cases) {
        CHARACTER& c = Rigged(2, k.model);
        c.MonsterType = static_cast<uint16_t>(k.monsterType);
        c.Object.Skin = k.skin;
        c.Object.Scale = 1.5f;
        c.Weapon[0].Type = static_cast<int16_t>(k.weapon);
        c.Weapon[0].Level = static_cast<uint8_t>(k.level);
        if (k.model == 676) c.Weapon[1].LinkBone = 4;  // both points on one bone: only the offsets part them
        SetAction(&c.Object, k.action);
        c.Object.AnimationFrame = 4.0f;
        Pose(c);
        fakes::g_SwingPoints.clear();
        Particles().clear();
        UpdateAttackSwingTrail(&c, &c.Object, &g_ModelTable[k.model]);
        const std::string at = std::to_string(k.model) + " action " + std::to_string(k.action) + " weapon " +
                               std::to_string(k.weapon);
        ASSERT_EQ(static_cast<int>(fakes::g_SwingPoints.size()), k.pairs) << at;
        for (const fakes::SwingPoint& p : fakes::g_SwingPoints) {
            EXPECT_EQ(p.index, 2) << at;
            EXPECT_EQ(p.kind, k.style) << at;
            EXPECT_EQ(p.isShort, k.pairs == 10) << at;
            EXPECT_EQ(p.key, 0) << at;
            for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(p.colour[i], k.colour[i]) << at << " " << i;
            const float d = std::sqrt((p.a[0] - p.b[0]) * (p.a[0] - p.b[0]) + (p.a[1] - p.b[1]) * (p.a[1] - p.b[1]) +
                                      (p.a[2] - p.b[2]) * (p.a[2] - p.b[2]));
            // A pair from the pose stands in the world (scaled); the smear in the model's own frame.
            EXPECT_NEAR(d, k.length * (k.pairs == 1 ? 1.5f : 1.0f), 1e-2) << at;
        }
        if (k.model == 676) {
            int glints = 0;
            for (const EffectCall& p : Particles()) glints += p.type == 32074;
            EXPECT_EQ(glints, 5) << at;  // every odd one of the ten poses
        }
    }
}

TEST_F(CharacterLife, TheSmearSweepsFromTheLastTicksFrameToThisOne) {
    CHARACTER& c = Rigged(2, MODEL_PLAYER);
    c.Weapon[0].Type = 1162;
    SetAction(&c.Object, 145);
    // The sweep spans frames 1.4 to 1.85: each pose blends the prior pose into key 1 a little further.
    c.Object.AnimationFrame = 1.9f;
    Pose(c);
    UpdateAttackSwingTrail(&c, &c.Object, &g_ModelTable[MODEL_PLAYER]);
    ASSERT_EQ(fakes::g_SwingPoints.size(), 10u);
    // Every pose differs from the one before: the bones were animated anew for each.
    for (size_t i = 1; i < fakes::g_SwingPoints.size(); ++i) {
        const float* p = fakes::g_SwingPoints[i].b;
        const float* q = fakes::g_SwingPoints[i - 1].b;
        EXPECT_GT(std::fabs(p[0] - q[0]) + std::fabs(p[1] - q[1]) + std::fabs(p[2] - q[2]), 1e-4) << i;
    }
    // An unarmed body adds nothing, but the world modules are still asked.
    c.Weapon[0].Type = -1;
    fakes::g_SwingPoints.clear();
    MarkCalls();
    UpdateAttackSwingTrail(&c, &c.Object, &g_ModelTable[MODEL_PLAYER]);
    EXPECT_TRUE(fakes::g_SwingPoints.empty());
    EXPECT_EQ(CountCalls("DrawWeaponTrail 2"), 1);
}

TEST_F(CharacterLife, ALinkBoneOutsideTheModelMakesNoTrail) {
    for (int bone : {kRiggedBones, 200, 255}) {
        for (int model : {MODEL_PLAYER, kMonster}) {
            CHARACTER& c = Rigged(2, model);
            c.Weapon[0].Type = kSword;
            c.Weapon[0].LinkBone = static_cast<uint8_t>(bone);
            SetAction(&c.Object, model == kMonster ? 3 : 40);
            c.Object.AnimationFrame = 4.0f;
            Pose(c);
            fakes::g_SwingPoints.clear();
            UpdateAttackSwingTrail(&c, &c.Object, &g_ModelTable[model]);
            EXPECT_TRUE(fakes::g_SwingPoints.empty()) << bone << " " << model;
        }
    }
}

}  // namespace
}  // namespace chartest
