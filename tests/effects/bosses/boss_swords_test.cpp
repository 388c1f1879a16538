// Tests of the boss swords: keyed throws and their trails, afterimages, the central sword's hand-over to
// the strike, the rising strike's volley and burst, and the swords shown back in the boss's hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "assets/bmd_model.h"
#include "assets/model_writer.h"
#include "assets/sound_effects.h"
#include "effects/effect_family_fixture.h"
#include "fakes/fake_calls.h"
#include "platform/sound.h"
#include "support/test_wave.h"
#include "world/terrain_grids.h"

namespace fx {
namespace {

// Spawns each kind of boss sword from a boss at a fixed place, ticks it until it dies and checks
// its path, fade, trails, sounds and the effects it makes. Life counts down, so the loops read it
// before a tick and key their expectations to the value that tick works on. Cases share the effect
// pool and the trails, hence the clearing and registering before each one. Models are plain rows
// of bones and random draws can be scripted, which makes distances and counts exact.
constexpr int kTypes[] = {542, 543, 544, 545, 546, 551, 552};

// A model of bones in a row along y, 10 units apart, all roots, at rest.
std::vector<uint8_t> RowOfBones(int bones) {
    const float centre[3] = {0.0f, 0.0f, 0.0f}, half[3] = {5.0f, 5.0f, 5.0f};
    ModelSource m = MakeStillBoxModel("Row", centre, half, "row.jpg");
    // The box model already brings bone 0, so the loop adds the bones from 1 up; the BoneCount
    // check in Load depends on this.
    for (int b = 1; b < bones; ++b) {
        ModelSource::Bone bone;
        bone.Name = "Bone" + std::to_string(b);
        bone.Positions = {{{{0.0f, 10.0f * static_cast<float>(b), 0.0f}}}};
        bone.Rotations = {{{{0.0f, 0.0f, 0.0f}}}};
        m.Bones.push_back(bone);
    }
    return WriteModelFile(m, 10);
}

// Gives every test a living boss with a known pose and a target straight before it, and puts the
// shared boss object back afterwards.
class BossSwordTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        EffectFamilyTest::SetUp();
        // Copied before the first change, so that TearDown can restore the whole object.
        savedOther = *other;
        other->Live = 1;
        other->Scale = 1.0f;
        for (int k = 0; k < 3; ++k) other->Position[k] = boss[k], other->Angle[k] = 0.0f;
        // Each of the 20 bone matrices is an identity rotation with a lift of 150 along z.
        for (auto& m : hand)
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c) m[r][c] = (r == c) ? 1.0f : (r == 2 && c == 3 ? 150.0f : 0.0f);
        // The boss now points into this fixture, so the saved object must be back before the
        // fixture is gone.
        other->BoneTransform = hand;
        for (int type : kTypes) Load(type, 14);
    }
    void TearDown() override {
        for (int type : kTypes) GetModel(type)->Release();
        *other = savedOther;
        // An empty script takes away what a test left of its scripted draws.
        SetRandomScript({});
        EffectFamilyTest::TearDown();
    }
    // Replaces the model of a type with a row of the given number of bones. With 0 the type is
    // left released, with no bones to ask for.
    static void Load(int type, int bones) {
        BmdModel* model = GetModel(type);
        model->Release();
        if (bones == 0) return;
        const std::vector<uint8_t> file = RowOfBones(bones);
        ASSERT_TRUE(model->LoadFromMemory("Row.bmd", file.data(), file.size()));
        ASSERT_EQ(model->BoneCount, bones);
    }
    // A sword of the boss's with the target point in the light argument.
    OBJECT* Sword(int type, int subType, const float* at = nullptr, float scale = 1.0f) {
        // The first free slot is noted before the spawn, since that is where the new effect is
        // expected. If it holds anything but a live effect of the wanted type afterwards, the
        // caller gets null.
        OBJECT* slot = nullptr;
        for (OBJECT& o : g_EffectPool)
            if (!o.Live) {
                slot = &o;
                break;
            }
        SpawnEffect(type, at ? at : boss, heading, target, subType, other, -1, 0, 0, 0, scale, -1);
        return slot && slot->Live && slot->Type == type ? slot : nullptr;
    }
    // Owner and key are both needed: one sword can lead two trails, as 552 does with 113 and 114,
    // and two owners can use the same key.
    static ObjectSwingTrail* TrailOf(const void* owner, int key) {
        for (ObjectSwingTrail& t : g_ObjectSwingTrails)
            if (t.Live && t.Owner == owner && t.Key == key) return &t;
        return nullptr;
    }
    // With every draw 0, chance rolls pass and random offsets become fixed numbers that a test can
    // work out.
    static void AlwaysPass() { SetRandomScript(std::vector<int>(20000, 0)); }
    static float Distance(const float a[3], const float b[3]) {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }
    const float boss[3] = {5000.0f, 5000.0f, 0.0f};
    const float target[3] = {5000.0f, 4000.0f, 0.0f};  // 1000 units before the boss, along -y
    const float heading[3] = {0.0f, 0.0f, 30.0f};
    float hand[20][3][4];
    OBJECT savedOther;
};

TEST_F(BossSwordTest, StraightThrowsReachTheirSplitPointAndSpinTheirOwnWay) {
    struct Case {
        int type;
        float spin;
    };
    for (const Case& c : {Case{542, -1560.0f}, Case{544, 1560.0f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* sword = Sword(c.type, 1);
        ASSERT_NE(sword, nullptr);
        EXPECT_EQ(EffectLifeTime(sword), 35);
        EXPECT_EQ(EffectStepCounter(sword), 35);
        EXPECT_FLOAT_EQ(EffectVelocity(sword)[1], -1.0f);
        EXPECT_FLOAT_EQ(sword->Angle[2], 0.0f);  // the keyed start, before the first tick adds the heading
        // About 0.176 of the flight. At this key the sword is 300 units along the way to the
        // target and 100 up.
        const float s = 300.0f / 1700.0f;
        float at[3] = {0, 0, 0};
        sword->Keys.SampleVectorB(at, s);
        EXPECT_NEAR(at[0], 5000.0f, 1e-2f);
        EXPECT_NEAR(at[1], 4700.0f, 1e-2f);
        EXPECT_NEAR(at[2], 100.0f, 1e-2f);
        // Runs all 35 ticks; the tick at life 5 makes the sword that is shown back in the hand.
        for (int life = 35; life >= 1; --life) {
            Tick(sword);
            if (life == 5) { EXPECT_EQ(Count(c.type, 11), 1) << c.type; }
        }
        EXPECT_FALSE(sword->Live);
        EXPECT_NEAR(sword->Angle[0], 90.0f, 1e-3f);
        // The last tick works on life 1, so the keys are read at 1 - 1/35 and not at their end.
        const float t = 34.0f / 35.0f;
        // The spin runs from s to 1.01, so it is cut off shortly before it is complete: (0.9714 -
        // 0.1765) / 0.8335 is 0.9537, which gives 30 - 1487.8 = -1457.8 degrees for type 542.
        EXPECT_NEAR(sword->Angle[2], 30.0f + c.spin * (t - s) / (1.01f - s), 0.05f) << c.type;
        OBJECT* back = First(c.type, 11);
        ASSERT_NE(back, nullptr);
        // The boss owns the returned sword, not the thrown one, which is dead by now.
        EXPECT_EQ(back->Owner, other);
        EXPECT_EQ(EffectRenderVariant(back), 1);
    }
}

TEST_F(BossSwordTest, FlightsTrailOnlyInsideTheirWindowsWithTheirSubStepsATick) {
    // The window is given in life values, so firstLife is the larger: 31 down to 4 is 28 ticks.
    struct Case {
        int type, key, pairs, firstLife, lastLife;
    };
    for (const Case& c : {Case{542, 119, 20, 31, 4}, Case{544, 113, 20, 31, 4}, Case{551, 157, 6, 32, 1},
                          Case{552, 113, 20, 54, 6}, Case{552, 114, 20, 54, 6}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* sword = Sword(c.type, c.type == 552 ? 0 : 1, nullptr, 2.0f);
        ASSERT_NE(sword, nullptr);
        int first = -1, last = -1;
        while (sword->Live) {
            const int life = EffectLifeTime(sword);
            // Emptied before the tick, so that the count afterwards is what this one tick added.
            if (ObjectSwingTrail* t = TrailOf(sword, c.key)) t->Count = 0;
            Tick(sword);
            ObjectSwingTrail* t = TrailOf(sword, c.key);
            // No trail, or one without new pairs, means that this tick lies outside the window.
            if (!t || t->Count == 0) continue;
            EXPECT_EQ(t->Count, c.pairs) << c.type << " life " << life;
            if (first < 0) first = life;
            last = life;
            // The pair's two bones lie on the row, posed at the effect's scale.
            const float span = Distance(t->CurveA[0], t->CurveB[0]);
            EXPECT_GT(span, 0.0f);
            // Fourteen bones 10 apart span at most 130 units, doubled by the scale of 2.
            EXPECT_LE(span, 2.0f * 130.0f + 1e-2f);
        }
        EXPECT_EQ(first, c.firstLife) << c.type << " key " << c.key;
        EXPECT_EQ(last, c.lastLife) << c.type << " key " << c.key;
    }
}

TEST_F(BossSwordTest, TrailPairsOfTheStraightThrowFollowItsKeyedPath) {
    OBJECT* sword = Sword(542, 1);
    ASSERT_NE(sword, nullptr);
    // Ten ticks use up lives 35 to 26, which puts six of them, 31 to 26, inside the trail's
    // window.
    Tick(sword, 10);
    ObjectSwingTrail* t = TrailOf(sword, 119);
    ASSERT_NE(t, nullptr);
    // The newest pair replays t = 1 - 26/35, the last sub-step of the tick before.
    float place[3] = {0, 0, 0};
    sword->Keys.SampleVectorB(place, 1.0f - 27.0f / 35.0f);
    // Bones 13 and 1 lie 130 and 10 units along the row, so their middle is 70 from its start
    // however the sword is turned. That is the bound on the distance from the path.
    float mid[3];
    for (int k = 0; k < 3; ++k) mid[k] = (t->CurveA[0][k] + t->CurveB[0][k]) * 0.5f;
    EXPECT_LT(Distance(mid, place), 70.0f + 1e-2f);
    EXPECT_NEAR(Distance(t->CurveA[0], t->CurveB[0]), 120.0f, 0.05f);  // bones 13 and 1
}

TEST_F(BossSwordTest, CurvedThrowsBendTheirWayLeaveTwentyAfterimagesAndFadeLate) {
    struct Case {
        int type;
        float turn;
    };
    for (const Case& c : {Case{543, 50.0f}, Case{545, -40.0f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* sword = Sword(c.type, 1);
        ASSERT_NE(sword, nullptr);
        EXPECT_EQ(EffectLifeTime(sword), 30);
        // The first bend, 0.4 d out along the target's direction turned counter-clockwise, 100 lower.
        float bend[3] = {0, 0, 0};
        sword->Keys.SampleVectorB(bend, c.type == 543 ? 0.33f : 0.32f);
        // The target lies along -y, so a turn r moves the bend by +sin in x and -cos in y, each
        // times 0.4 * 1000. For 50 degrees that is (5306.4, 4742.9), for -40 degrees (4742.9,
        // 4693.6).
        const float r = c.turn * 3.14159265f / 180.0f;
        EXPECT_NEAR(bend[0], 5000.0f + 400.0f * std::sin(r), 0.05f) << c.type;
        EXPECT_NEAR(bend[1], 5000.0f - 400.0f * std::cos(r), 0.05f) << c.type;
        EXPECT_NEAR(bend[2], -100.0f, 1e-3f);
        int afterimages = 0;
        while (sword->Live) {
            const int life = EffectLifeTime(sword);
            const int before = Count(c.type, 20);
            Tick(sword);
            // Adds only what this tick made; images from earlier ticks are still in the pool.
            afterimages += Count(c.type, 20) - before;
            if (life > 7) { EXPECT_FLOAT_EQ(sword->Alpha, 1.0f) << life; }
            // The alphas fit a fade from 1 at time 0.75 to 0 at 1.01. Life 7 of 30 is time 0.7667,
            // and 1 - 0.0167 / 0.26 is 0.936; life 1 gives 0.167.
            if (life == 7) { EXPECT_NEAR(sword->Alpha, 0.936f, 0.005f); }
            if (life == 1) { EXPECT_NEAR(sword->Alpha, 0.167f, 0.005f); }
            // The returned sword is made on the tick at life 3, while the thrown one is still
            // fading out.
            EXPECT_EQ(Count(c.type, 11), life <= 3 ? 1 : 0) << life;
        }
        EXPECT_EQ(afterimages, 20) << c.type;
        OBJECT* image = First(c.type, 20);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Owner, sword);
        EXPECT_EQ(EffectLifeTime(image), 5);
    }
}

TEST_F(BossSwordTest, CentralSwordCallsTheStrikeOnceAndTheStrikeGivesItBack) {
    OBJECT* main = Sword(546, 1);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(EffectLifeTime(main), 10);
    EXPECT_EQ(EffectRenderVariant(main), 1);
    // Nine of the ten ticks pass without a strike; the tenth makes it and ends the sword.
    Tick(main, 9);
    EXPECT_EQ(Count(551), 0);
    Tick(main);
    EXPECT_FALSE(main->Live);
    ASSERT_EQ(Count(551, 1), 1);
    OBJECT* strike = First(551, 1);
    // 200 units before the target on the boss's side, at the target's height + 100, invisible at first.
    EXPECT_FLOAT_EQ(strike->Position[0], 5000.0f);
    EXPECT_FLOAT_EQ(strike->Position[1], 4200.0f);
    EXPECT_FLOAT_EQ(strike->Position[2], 100.0f);
    EXPECT_FLOAT_EQ(strike->Alpha, 0.0f);
    EXPECT_FLOAT_EQ(strike->Light[1], 4000.0f);  // the target point is passed on
    EXPECT_EQ(EffectLifeTime(strike), 36);
    // The tick at life 10 gives the central sword back. The count stays at 1 for the rest, so it
    // is done once.
    while (strike->Live) {
        const int life = EffectLifeTime(strike);
        Tick(strike);
        EXPECT_EQ(Count(546, 11), life <= 10 ? 1 : 0) << life;
    }
}

TEST_F(BossSwordTest, RisingStrikeSwordsLeaveInTurnAndOnlyTheCentralOneBursts) {
    // stillTicks is how many ticks a sword waits at the boss; the rising numbers make the volley
    // leave one after another.
    struct Case {
        int type, stillTicks;
    };
    for (const Case& c : {Case{542, 1}, Case{543, 2}, Case{544, 4}, Case{545, 6}, Case{546, 8}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        AlwaysPass();
        OBJECT* sword = Sword(c.type, 3);
        ASSERT_NE(sword, nullptr);
        EXPECT_EQ(EffectLifeTime(sword), 60);
        int still = 0;
        // The fake keeps counting across the cases, so each case measures the difference.
        const int shakesBefore = fakes::Count("SetCameraShake");
        while (sword->Live) {
            const int life = EffectLifeTime(sword);
            Tick(sword);
            // Exact comparison works because a waiting sword still has the very coordinates it was
            // created with.
            if (sword->Position[0] == boss[0] && sword->Position[2] == boss[2]) ++still;
            // Of the five types only 546 bursts, on the tick at life 40; what it made stays in the
            // pool and keeps the count at 20.
            const bool burst = c.type == 546 && life <= 40;
            EXPECT_EQ(Count(236), burst ? 20 : 0) << c.type << " life " << life;
            EXPECT_EQ(Count(c.type, 12), life <= 15 ? 1 : 0) << life;
            if (life > 30) { EXPECT_FLOAT_EQ(sword->Alpha, 1.0f) << life; }
            if (life == 1) {
                // Resting beside the target: the random draws all 0 give dx = dy = -100, drop -50.
                EXPECT_NEAR(sword->Position[0], 4900.0f, 1e-2f);
                EXPECT_NEAR(sword->Position[1], 3900.0f, 1e-2f);
                // Ground height 0, plus 120, less the drop of 50.
                EXPECT_NEAR(sword->Position[2], 70.0f, 1e-2f);
            }
        }
        EXPECT_EQ(still, c.stillTicks) << c.type;
        // The fade starts at half the flight and is keyed to 1.01. At time 59/60 it leaves 1 -
        // 0.4833 / 0.51, about 0.052, so the sword dies just before it is wholly gone.
        EXPECT_NEAR(sword->Alpha, 1.0f - (59.0f / 60.0f - 0.5f) / 0.51f, 1e-3f);
        EXPECT_EQ(fakes::Count("SetCameraShake") - shakesBefore, 25) << c.type;
        ASSERT_NE(First(c.type, 12), nullptr);
        EXPECT_EQ(First(c.type, 12)->Owner, other);
    }
}

TEST_F(BossSwordTest, RisingStrikeLandsOnTheGroundUnderItsTargetNotAtItsOwnHeight) {
    // A cell is 100 units wide, so the target at (5000, 4000) is cell x 50, y 40, in the middle of
    // the hill, and the boss at y 50 is off it.
    const std::vector<float> savedHeights(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS);
    // A hill of height 500 under the target only; the boss stands at 0.
    for (int y = 38; y <= 42; ++y)
        for (int x = 48; x <= 52; ++x) g_TerrainHeight[y * 256 + x] = 500.0f;
    g_iSceneState = 5;
    AlwaysPass();
    OBJECT* sword = Sword(542, 3);
    // The hill is gone before the first tick, so a landing at its height shows that the ground was
    // read on creation. Restoring before the assertion keeps a failed spawn from leaving the hill
    // to other tests.
    std::copy(savedHeights.begin(), savedHeights.end(), g_TerrainHeight);
    ASSERT_NE(sword, nullptr);
    while (sword->Live) Tick(sword);
    EXPECT_NEAR(sword->Position[2], 500.0f + 120.0f - 50.0f, 1e-2f);
}

TEST_F(BossSwordTest, SwordsLightTheGroundUnderThemInTheirOwnColour) {
    // The light expected under a sword: none at all, blue without red, or red stronger than a blue
    // that is still present.
    enum Light { kNone, kBlue, kFire };
    struct Case {
        int type, subType;
        Light light;
    };
    const std::vector<float> saved(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3);
    for (const Case& c : {Case{542, 3, kBlue}, Case{545, 1, kBlue}, Case{546, 3, kNone}, Case{551, 3, kNone},
                          Case{546, 1, kFire}, Case{551, 1, kFire}, Case{551, 11, kFire}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* sword = Sword(c.type, c.subType);
        ASSERT_NE(sword, nullptr);
        Tick(sword, 2);
        // Clears what the first two ticks left, so only the third tick's light is measured.
        std::fill(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3, 0.0f);
        // Taken before the tick, because the tick may move the sword after it has lit the ground.
        const float at[2] = {sword->Position[0], sword->Position[1]};
        Tick(sword);
        // The grid is stored by rows of 256 cells: (5000, 5000) is 50 * 256 + 50 = 12850.
        const float* under = g_TerrainFrameLight[static_cast<int>(at[1] / 100.0f) * 256 + static_cast<int>(at[0] / 100.0f)];
        float sum = 0.0f;
        // Red and blue are summed over the whole grid, so an unlit sword may not light a cell
        // elsewhere either.
        for (int k = 0; k < TERRAIN_CELLS; ++k) sum += g_TerrainFrameLight[k][0] + g_TerrainFrameLight[k][2];
        if (c.light == kNone) { EXPECT_FLOAT_EQ(sum, 0.0f) << c.type << " sub " << c.subType; }
        if (c.light == kBlue) { EXPECT_TRUE(under[2] > 0.0f && under[0] == 0.0f) << c.type << " sub " << c.subType; }
        if (c.light == kFire) { EXPECT_TRUE(under[0] > under[2] && under[2] > 0.0f) << c.type << " sub " << c.subType; }
    }
    std::copy(saved.begin(), saved.end(), &g_TerrainFrameLight[0][0]);
}

TEST_F(BossSwordTest, CentralSwordBurstsInARingAroundTheTargetPoint) {
    OBJECT* sword = Sword(546, 3);
    ASSERT_NE(sword, nullptr);
    while (EffectLifeTime(sword) > 40) Tick(sword);
    // Life is 40 here but that tick has not run yet, so nothing has burst.
    EXPECT_EQ(Count(32134, 1), 0);
    Tick(sword);
    EXPECT_EQ(Count(32134, 1), 5);
    // The ring's effects stand at the same distance from the target point, not from the sword.
    for (const OBJECT& o : g_EffectPool)
        if (o.Live && o.Type == 32134 && o.Skin == 1) { EXPECT_NEAR(Distance(o.Position, target), 200.0f, 1e-2f); }
    EXPECT_EQ(Count(32240, 2), 1);
    EXPECT_EQ(Count(32278, 11), 2);
    ASSERT_EQ(Count(488, 1), 1);
    EXPECT_FLOAT_EQ(First(488, 1)->Position[2], target[2] + 100.0f);
    EXPECT_EQ(CountParticles(32260, 7), 6);
    Tick(sword, 5);
    EXPECT_EQ(Count(32134, 1), 5);  // once per sword
}

TEST_F(BossSwordTest, SwordsBackInTheHandFadeInAndSparkAtTheHandForTheirTicks) {
    // With effect set, made is looked up in the effect pool, otherwise in the particle pool.
    // sparkTicks is the number of ticks that make at least one.
    struct Case {
        int type, subType, life, sparkTicks, made;
        bool effect;
    };
    // Far from the boss on purpose, so that sparks placed by the effect's own position would fail
    // the distance check below.
    const float far[3] = {9000.0f, 9000.0f, 0.0f};
    for (const Case& c : {Case{543, 11, 24, 13, 32392, false}, Case{542, 11, 24, 13, 32265, false},
                          Case{546, 11, 24, 13, 32369, true}, Case{544, 12, 14, 9, 32392, false},
                          Case{551, 11, 24, 0, 32392, false}, Case{545, 0, 2, 0, 32392, false}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        // Two of the cases make the same particle type, so one case's sparks must not be left for
        // the next.
        ClearPools();
        AlwaysPass();
        OBJECT* sword = Sword(c.type, c.subType, far);
        ASSERT_NE(sword, nullptr);
        EXPECT_EQ(EffectLifeTime(sword), c.life);
        EXPECT_EQ(EffectRenderVariant(sword), 1);
        int ticks = 0, sparkTicks = 0, made = 0;
        while (sword->Live) {
            const int life = EffectLifeTime(sword);
            const int before = c.effect ? Count(c.made) : CountParticles(c.made);
            Tick(sword);
            ++ticks;
            const int now = (c.effect ? Count(c.made) : CountParticles(c.made)) - before;
            sparkTicks += now > 0;
            made += now;
            if (c.subType == 11 && ticks == 1) { EXPECT_FLOAT_EQ(sword->Alpha, 0.0f); }
            if (c.subType == 11 && life <= 9) { EXPECT_FLOAT_EQ(sword->Alpha, 1.0f) << life; }
            // This kind is still fading in when it ends: 13/14 over 1.01 is about 0.919.
            if (c.subType == 12 && life == 1) { EXPECT_NEAR(sword->Alpha, (13.0f / 14.0f) / 1.01f, 1e-4f); }
        }
        EXPECT_EQ(ticks, c.life) << c.type << " sub " << c.subType;
        EXPECT_EQ(sparkTicks, c.sparkTicks) << c.type << " sub " << c.subType;
        // Eleven sparks on each sparking tick: 13 ticks make 143, 9 ticks make 99.
        EXPECT_EQ(made, 11 * c.sparkTicks) << c.type;  // bones 0 to 10 of fourteen
        // The sparks are at the boss's hand, not at the effect's own place far away.
        for (const Particle& p : g_ParticlePool)
            if (p.Live && p.Type == c.made) { EXPECT_LT(Distance(p.Position, boss), 400.0f); }
    }
}

TEST_F(BossSwordTest, AfterimagesStayPutAndGrowInAlphaAsTheyAge) {
    struct Case {
        int type;
        // The alpha after each tick; the length of the list is also the image's whole life. A
        // value of -1 means the alpha is still the one it was created with.
        std::vector<float> alphas;
    };
    // Both lists end alike, because alpha follows the life that is left: 0.07 * (10 - life) gives
    // 0.35 at life 5 and 0.63 at life 1.
    for (const Case& c : {Case{543, {0.35f, 0.42f, 0.49f, 0.56f, 0.63f}},
                          Case{542, {-1.0f, 0.07f, 0.14f, 0.21f, 0.28f, 0.35f, 0.42f, 0.49f, 0.56f, 0.63f}}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        const float at[3] = {5100.0f, 5200.0f, 80.0f};
        OBJECT* image = Sword(c.type, 20, at, 1.3f);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(EffectRenderVariant(image), 0);
        const float first = image->Alpha;
        for (float alpha : c.alphas) {
            ASSERT_TRUE(image->Live);
            Tick(image);
            EXPECT_NEAR(image->Alpha, alpha < 0.0f ? first : alpha, 1e-4f) << c.type;
            EXPECT_NEAR(image->Position[1], 5200.0f, 1.01f);  // the frame's one-unit shift at most
            EXPECT_FLOAT_EQ(image->Angle[2], heading[2]);
            EXPECT_FLOAT_EQ(image->Scale, 1.3f);
        }
        EXPECT_FALSE(image->Live) << c.type;
    }
}

TEST_F(BossSwordTest, EveryCreationButTheBoomerangsEndsTheHerosObjectTrails) {
    const float a[3] = {0, 0, 0}, b[3] = {0, 0, 10}, colour[3] = {1, 1, 1};
    for (int type : kTypes) {
        ClearEffectState();
        RegisterEffectFamilies();
        // Hero and boss get a trail with the same key, so the checks show that creation ends
        // trails by owner: the hero's goes, except with 552, and the boss's stays.
        AddObjectSwingPoint(hero, a, b, colour, 13, false, 7, 20);
        AddObjectSwingPoint(other, a, b, colour, 13, false, 7, 20);
        ASSERT_NE(Sword(type, 0), nullptr) << type;
        EXPECT_EQ(TrailOf(hero, 7) != nullptr, type == 552) << type;
        EXPECT_NE(TrailOf(other, 7), nullptr) << type;
    }
}

TEST_F(BossSwordTest, BoneQueriesStopAtTheModelsBoneCount) {
    struct Case {
        // perTick is the number of flecks a tick makes: with 5 bones only 0 to 4 answer, with 14
        // all of 0 to 10 do.
        int type, subType, bones, perTick;
    };
    // The central sword's flecks at bones 0 to 10, the straight throw's pair 13 and 1.
    for (const Case& c : {Case{546, 1, 5, 5}, Case{546, 1, 0, 0}, Case{546, 1, 14, 11}, Case{542, 1, 5, 0},
                          Case{542, 1, 0, 0}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        ClearPools();
        // Replaces the fourteen-bone model from SetUp, and must come before the spawn so that the
        // sword lives its whole life with this bone count.
        Load(c.type, c.bones);
        AlwaysPass();
        OBJECT* sword = Sword(c.type, c.subType);
        ASSERT_NE(sword, nullptr);
        Tick(sword, 7);  // 546 flecks on all seven; 542 trails on the last three (life 31 to 29)
        if (c.type == 546) {
            EXPECT_EQ(Count(32369, 12), 7 * c.perTick) << c.bones;
        } else {
            // The pair needs bone 13 as well as bone 1, so neither 5 bones nor none can give a
            // trail.
            EXPECT_EQ(TrailOf(sword, 119), nullptr) << c.bones;
            // The sparks need bone 1 alone, so with 5 bones they still come, 20 on each of the
            // three ticks.
            EXPECT_EQ(CountParticles(32071, 5), c.bones > 1 ? 20 * 3 : 0) << c.bones;  // spark bone 1
        }
    }
}

// The swords' sounds loaded from a short wave file on the null audio device, so a play is seen.
class BossSwordSoundTest : public BossSwordTest {
protected:
    void SetUp() override {
        BossSwordTest::SetUp();
        // The audio library looks at these variables when it is opened, so they are set before
        // InitDirectSound.
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        setenv("ALSOFT_CONF", "/nonexistent", 1);
        // A writable array, since mkdtemp puts the final name into it.
        char tmpl[] = "/tmp/vask_swords_XXXXXX";
        ASSERT_TRUE(mkdtemp(tmpl));
        dir = tmpl;
        ASSERT_EQ(InitDirectSound(nullptr), 0);
        testwave::Write(dir + "/clang.wav");
        // All slots share one file; the test tells them apart by their buffers, not by what is
        // heard.
        for (int slot : kSlots) LoadSoundEffect(slot, (dir + "/clang.wav").c_str());
    }
    void TearDown() override {
        // Sound is closed before its file is deleted, and the file goes before the directory, as
        // rmdir removes only an empty one.
        ShutdownDirectSound();
        std::remove((dir + "/clang.wav").c_str());
        rmdir(dir.c_str());
        BossSwordTest::TearDown();
    }
    static constexpr int kSlots[] = {133, 74, 831, 19, 832, 150};
    std::string dir;
};

TEST_F(BossSwordSoundTest, EachSwordSoundsOnItsOwnTick) {
    // life is the value the sounding tick works on: 34 for type 542, which starts at 35, is its
    // second tick.
    struct Case {
        int type, subType, slot, life;
    };
    for (const Case& c : {Case{542, 1, 133, 34}, Case{544, 1, 133, 34}, Case{543, 1, 74, 29}, Case{545, 1, 74, 29},
                          Case{551, 1, 831, 31}, Case{544, 3, 19, 60}, Case{546, 3, 832, 32},
                          Case{546, 3, 150, 35}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* sword = Sword(c.type, c.subType);
        ASSERT_NE(sword, nullptr);
        int heard = 0;
        while (sword->Live) {
            // Silences what earlier ticks started, so a buffer found playing after the tick was
            // started by it.
            StopAllSoundEffects();
            const int life = EffectLifeTime(sword);
            Tick(sword);
            const bool playing = platform::IsSoundBufferPlaying(GetSoundEffectBuffer(c.slot));
            EXPECT_EQ(playing, life == c.life) << c.type << " sound " << c.slot << " life " << life;
            heard += playing;
        }
        // One tick in the whole life, so the sound neither repeats nor is left out.
        EXPECT_EQ(heard, 1) << c.type << " sound " << c.slot;
    }
}

}  // namespace
}  // namespace fx
