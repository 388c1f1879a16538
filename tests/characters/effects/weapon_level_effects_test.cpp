// The weapon passes of the character renderer: level glows, level-15 items, weapon-model effects, the
// weapon animation by model and the dual weapon's hand models, through recorded spawns and GL calls.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "characters/effects/weapon_level_effects.h"
#include "core/random.h"
#include "characters/part_fixture.h"

namespace {

using namespace parttest;

// Draws a hero with chosen weapons or armour through the effect passes and compares the recorded
// spawns and GL passes with tables. The fixture gives the hero a still body and a bone array in
// which a bone's number can be read from its x coordinate, so a spawn's position tells which bone
// it came from. Most tests arm a slot, script the random draws and then call Pass, which clears
// the recordings before drawing. Level-15 effects and hand models are drawn by their own
// functions, so those tests clear the recordings themselves. The model table, the tick counter and
// the random script are global and have to be put back.
constexpr int kBodyBones = 40;
// Enough for the highest action used here, 66, and for the speeds read from actions 1, 39 and 50.
constexpr int kActions = 300;

struct Made {
    std::string kind;
    int type, subType;
    float scale;
    std::array<float, 3> colour, position;
    float rotation;
};
// Copies three floats into an array, which can be compared with == where a raw pointer cannot.
std::array<float, 3> A(const float* v) { return {v[0], v[1], v[2]}; }
// A ribbon's colour is not looked at: it reads as white.
bool TakeMade(const fakes::EffectSpawn& s, Made& m) {
    m = {fakes::EffectSpawnKindName(s.kind), s.type, s.subType, s.scale,
         s.kind == 'R' ? std::array<float, 3>{1, 1, 1} : A(s.light), A(s.position), s.rotation};
    return true;
}
// Returns the list by reference so that callers can clear it before the draw they want to look at.
std::vector<Made>& Made_() { return fakes::EffectSpawnView<Made, TakeMade>(); }

// The player body: 40 bones, 300 still actions with speeds 0.1 + action / 1000.
void LoadPlayerBody() {
    // The box stands on the ground: z runs from 40 - 40 = 0 to 40 + 40 = 80.
    const float centre[3] = {0, 0, 40}, half[3] = {20, 10, 40};
    ModelSource m = MakeStillBoxModel("Body", centre, half, "part.jpg");
    // The added bones are copies of bone 0 and hang from it. The level-15 effects reach bone 37,
    // so the box model's own bones would not be enough.
    while (static_cast<int>(m.Bones.size()) < kBodyBones) {
        ModelSource::Bone b = m.Bones[0];
        b.Parent = 0;
        m.Bones.push_back(b);
    }
    m.Actions.assign(kActions, m.Actions[0]);
    for (ModelSource::Bone& b : m.Bones) {
        b.Positions.assign(kActions, b.Positions[0]);
        b.Rotations.assign(kActions, b.Rotations[0]);
    }
    const std::vector<uint8_t> file = WriteModelFile(m, 10);
    BmdModel& body = g_ModelTable[MODEL_PLAYER];
    // The table is global, so whatever the slot held goes before the new body is read in.
    body.Release();
    ASSERT_TRUE(body.LoadFromMemory("body.bmd", file.data(), file.size()));
    // Set after loading, and different for each action, so that a weapon's speed reveals the body
    // action it was taken from.
    for (int a = 0; a < kActions; ++a) body.Actions[a].PlaySpeed = 0.1f + a * 0.001f;
}

// The same formula as in LoadPlayerBody, giving Speed(1) = 0.101 and Speed(50) = 0.15. The two
// must be changed together.
float Speed(int action) { return 0.1f + action * 0.001f; }

class WeaponPassTest : public PartTest {
protected:
    void SetUp() override {
        PartTest::SetUp();
        Made_().clear();
        LoadPlayerBody();
        m_Loaded.push_back(MODEL_PLAYER);
        // Bone b of the body stands at (10 b, 0, 0), unturned.
        for (int b = 0; b < MAX_BONES; ++b)
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 4; ++k) m_Bones[b][r][k] = (r == k ? 1.0f : 0.0f) + (r == 0 && k == 3 ? 10.0f * b : 0.0f);
        m_Hero.Reset();
        m_Hero.Object = Object(MODEL_PLAYER);
        // The object borrows the fixture's array and does not own it, which is why OwnBones is 0
        // and TearDown takes the pointer away again.
        m_Hero.Object.BoneTransform = m_Bones;
        m_Hero.Object.OwnBones = 0;
        // With the hero at x = 0, a spawn's x is the bone's 10 b plus the effect's own offset and
        // nothing else.
        m_Hero.Object.Position[0] = m_Hero.Object.Position[1] = 0.0f;
        for (CharacterPart& p : m_Hero.BodyPart) p.Type = -1;
        // Type -1 marks an empty slot. Link bone 5 puts both hands at x = 50 until a test moves
        // one of them.
        for (CharacterPart& p : m_Hero.Weapon) p.Type = -1, p.LinkBone = 5;
        m_Hero.Wing.Type = m_Hero.Helper.Type = -1;
        SetRandomScript({});
    }
    void TearDown() override {
        // m_Bones is part of the fixture, so it is detached before the base class tears down and
        // the hero is destroyed.
        m_Hero.Object.BoneTransform = nullptr;
        SetRandomScript({});
        PartTest::TearDown();
    }
    // The type must be a real model, so callers skip -1. The texture is 31600 for the right hand
    // and 31601 for the left, which lets a test tell the hands apart in the GL passes. A model
    // that already has meshes is not loaded again and keeps the texture of the slot it was first
    // loaded for. The link bone is left alone.
    void Arm(int slot, int type, int level) {
        CharacterPart& w = m_Hero.Weapon[slot];
        w.Type = static_cast<int16_t>(type);
        w.Level = static_cast<uint8_t>(level);
        if (GetModel(type) == nullptr || GetModel(type)->MeshCount == 0) Load(type, 1, 8, 31600 + slot);
    }
    // The body's skeleton at the hero's place, as the character's own draw leaves it.
    static void PlaceBody() {
        // The body model is shared through the table, so a scale or origin left by another draw
        // would shift the positions that the tests compare.
        BmdModel* body = GetModel(MODEL_PLAYER);
        body->Scale = 1.0f;
        body->Origin[0] = body->Origin[1] = body->Origin[2] = 0.0f;
    }
    // Clears both recordings first, so what a test reads afterwards comes from this one draw.
    // Weapons, buffs and the random script must be set before the call.
    void Pass(float flicker = 0.8f, bool onBack = false, bool highlight = false) {
        PlaceBody();
        Made_().clear();
        Passes().clear();
        RenderWeaponPasses(&m_Hero, flicker, onBack, highlight);
    }
    // Returns copies in the order they were spawned, so the result survives the next Pass, which
    // empties the shared list.
    std::vector<Made> Of(const std::string& kind) const {
        std::vector<Made> out;
        for (const Made& m : Made_())
            if (m.kind == kind) out.push_back(m);
        return out;
    }

    CHARACTER m_Hero;
    // Rows of a 3 by 4 matrix with the translation in the last column. It backs
    // m_Hero.Object.BoneTransform and must live as long as the hero uses it.
    float m_Bones[MAX_BONES][3][4];
};

TEST_F(WeaponPassTest, TipGlowTakesTheLevelColour) {
    // The rows sit on both sides of each change of colour: grey up to 2, red at 3 and 4, blue at 5
    // and 6, then one warm tone from 7 to 15.
    const struct {
        int level;
        std::array<float, 3> colour;
    } cases[] = {
        {0, {0.3f, 0.3f, 0.3f}}, {2, {0.3f, 0.3f, 0.3f}}, {3, {0.5f, 0.3f, 0.3f}}, {4, {0.5f, 0.3f, 0.3f}},
        {5, {0.3f, 0.3f, 0.5f}}, {6, {0.3f, 0.3f, 0.5f}}, {7, {0.5f, 0.4f, 0.3f}}, {15, {0.5f, 0.4f, 0.3f}},
    };
    for (const auto& k : cases) {
        Arm(0, 1141, k.level);
        Pass(0.8f);
        const std::vector<Made> sprites = Of("sprite");
        ASSERT_EQ(sprites.size(), 1u) << k.level;
        EXPECT_EQ(sprites[0].type, 32002);
        EXPECT_FLOAT_EQ(sprites[0].scale, 1.4f);
        // The flicker scales the table colour: at level 3 the red channel is 0.5 * 0.8 = 0.4.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(sprites[0].colour[i], k.colour[i] * 0.8f, 1e-6) << k.level;
        // At the link bone (5), 110 up the blade and 5 aside.
        EXPECT_NEAR(sprites[0].position[0], 50.0f, 1e-4);
        EXPECT_NEAR(sprites[0].position[1], -110.0f, 1e-4);
        EXPECT_NEAR(sprites[0].position[2], 5.0f, 1e-4);
    }
    // Model 1149 glows in the flicker alone, whatever the level.
    Arm(0, 1149, 3);
    Pass(0.7f);
    ASSERT_EQ(Of("sprite").size(), 1u);
    EXPECT_EQ(Of("sprite")[0].colour, (std::array<float, 3>{0.7f, 0.7f, 0.7f}));
    EXPECT_NEAR(Of("sprite")[0].position[1], -160.0f, 1e-4);
}

TEST_F(WeaponPassTest, WhatStopsTheGlowsAndTheDrawing) {
    // Each row after the first changes one thing from the plain case. Being thrown and the early
    // part of action 66 affect the right hand alone; the left one keeps its glow. The two action
    // rows place the return of the right weapon after frame 4.0 and no later than 4.5.
    const struct {
        const char* name;
        int pkLevel, level, action;
        float frame;
        bool inFlight, onBack;
        int rightSprites, leftSprites;
        bool rightDrawn;
    } cases[] = {
        {"plain", 0, 0, 0, 0.0f, false, false, 1, 1, true},
        {"murderer", 6, 0, 0, 0.0f, false, false, 0, 0, true},
        {"variant 4", 0, 4, 0, 0.0f, false, false, 0, 0, true},
        {"thrown", 0, 0, 0, 0.0f, true, false, 0, 1, false},
        {"action 66 early", 0, 0, 66, 4.0f, false, false, 0, 1, false},
        {"action 66 late", 0, 0, 66, 4.5f, false, false, 1, 1, true},
        {"on the back", 0, 0, 0, 0.0f, false, true, 0, 0, false},
    };
    for (const auto& k : cases) {
        Arm(0, 1141, 0);
        Arm(1, 1144, 0);
        // Moves the left glow to x = 60, so that x = 50 means the right hand in the count below.
        m_Hero.Weapon[1].LinkBone = 6;
        m_Hero.PKLevel = static_cast<uint8_t>(k.pkLevel);
        m_Hero.Level = static_cast<uint16_t>(k.level);
        m_Hero.Object.CurrentAction = static_cast<uint16_t>(k.action);
        m_Hero.Object.AnimationFrame = k.frame;
        // A marker value: a weapon in flight sets the skill to 0, and in the other rows the 9 has
        // to survive.
        m_Hero.Skill = 9;
        // A linked value stands for the weapon being away from the hand. The loop at the end of
        // the row counts it down to nothing, or the next row would start in flight.
        if (k.inFlight) m_Hero.SetLinkedValue(3);
        Pass(1.0f, k.onBack);
        int right = 0, left = 0;
        for (const Made& m : Of("sprite")) (m.position[0] == 50.0f ? right : left) += 1;
        EXPECT_EQ(right, k.rightSprites) << k.name;
        EXPECT_EQ(left, k.leftSprites) << k.name;
        bool rightDrawn = false;
        // 31600 is the texture Arm gives to slot 0, so this looks for the right weapon itself and
        // not for its glow.
        for (const auto& p : Passes()) rightDrawn |= p.texture == 31600;
        EXPECT_EQ(rightDrawn, k.rightDrawn) << k.name;
        EXPECT_EQ(m_Hero.Skill, k.inFlight ? 0 : 9) << k.name;
        while (m_Hero.HasLinkedValue()) m_Hero.CountDownLinkedValue();
    }
}

TEST_F(WeaponPassTest, EffectsOfParticularWeaponModels) {
    using Kinds = std::vector<std::pair<std::string, int>>;
    const std::pair<std::string, int> glow{"sprite", 32002}, flare{"sprite", 32114};
    const struct {
        // The expected spawns in order, as kind and type; the comparison fails on a wrong order as
        // well as on a wrong count.
        int type;
        Kinds made;
    } cases[] = {
        {1140, {}},
        {1154, {{"ribbon", 32132}, {"ribbon", 32132}}},
        {1155, {flare, {"ribbon", 32134}, {"ribbon", 32134}, {"ribbon", 32134}}},
        {2166, Kinds(8, glow)},
        {3198, Kinds(6, glow)},
        {3201, Kinds(6, glow)},
        {3701, {flare}},
        {3702, {flare, {"sprite", 32066}}},
        {3706, {flare, glow, glow}},
        {3712, {flare, flare}},
        {3714, Kinds(4, glow)},
        {3715, {flare, glow, flare, glow, glow}},
        {3717, {{"sprite", 31764}, {"sprite", 31764}, flare, {"particle", 32049}, {"particle", 32049}}},
        {4223, {flare}},
        // Its bones 27 to 37 are past the eight that the test model has.
        {3704, {}},
    };
    for (const auto& k : cases) {
        // Both hands are emptied, so the list holds the effects of the one model under test.
        for (CharacterPart& p : m_Hero.Weapon) p.Type = -1;
        Arm(0, k.type, 0);
        SetRandomScript({0, 0, 0, 0, 0, 0, 0, 0, 0});  // the part's flicker, then at most eight draws
        Pass(1.0f);
        Kinds made;
        for (const Made& m : Made_()) made.push_back({m.kind, m.type});
        EXPECT_EQ(made, k.made) << k.type;
    }
    // 2166 drops a glow for each draw of 3 in 4 (after the part's flicker, so all eight are scripted).
    Arm(0, 2166, 0);
    // The first 3 goes to the flicker. The other eight leave remainders 0, 3, 1, 2, 3, 0, 2, 3
    // when divided by 4, and the three 3s drop their glows: 8 - 3 = 5.
    SetRandomScript({3, 0, 7, 1, 2, 11, 4, 6, 3});
    Pass(1.0f);
    EXPECT_EQ(Of("sprite").size(), 5u);
}

TEST_F(WeaponPassTest, BuffSparkEveryThirtiethTick) {
    // The spark needs buff 5 without buff 18, kind 1 and a tick divisible by 30: 60 passes and 61
    // does not. A coin of 0 adds effect 330 in each hand, right after that hand's 32230.
    const struct {
        bool buff5, buff18;
        int kind, tick, coin;
        std::vector<int> effects;
    } cases[] = {
        {true, false, 1, 60, 5, {32230, 32230}},
        {true, false, 1, 60, 0, {32230, 330, 32230, 330}},
        {true, false, 1, 61, 5, {}},
        {false, false, 1, 60, 5, {}},
        {true, true, 1, 60, 5, {}},
        {true, false, 2, 60, 5, {}},
    };
    const int savedTick = g_iLogicTickCount;
    for (const auto& k : cases) {
        Arm(0, 1140, 0);
        Arm(1, 1144, 0);
        m_Hero.Object.Kind = static_cast<uint8_t>(k.kind);
        // Buffs stay on the hero from row to row, so they are cleared before this row's are
        // registered.
        m_Hero.Object.Buffs.ClearBuffs();
        if (k.buff5) m_Hero.Object.Buffs.RegisterBuff(5);
        if (k.buff18) m_Hero.Object.Buffs.RegisterBuff(18);
        g_iLogicTickCount = k.tick;
        SetRandomScript({k.coin});
        Pass(1.0f);
        std::vector<int> effects;
        for (const Made& m : Of("effect")) effects.push_back(m.type);
        EXPECT_EQ(effects, k.effects) << k.tick << " " << k.coin << " " << k.kind;
    }
    // The tick counter is global, and later tests would otherwise run with this test's value.
    g_iLogicTickCount = savedTick;
    m_Hero.Object.Buffs.ClearBuffs();
}

TEST_F(WeaponPassTest, BuffSparkFliesFromEmptyHandsButNotFromAmmunition) {
    // An empty hand still sparks, but 3200, 3192 and 4215 silence the hand that holds them: with
    // 3200 on the right, just the left spark at x = 70 remains.
    const struct {
        int right, left;
        std::vector<float> sparksAtX;  // the link bones' points
    } cases[] = {
        {-1, -1, {50, 70}}, {1140, -1, {50, 70}}, {3200, -1, {70}}, {-1, 3192, {50}}, {-1, 4215, {50}},
    };
    const int savedTick = g_iLogicTickCount;
    g_iLogicTickCount = 30;
    m_Hero.Object.Kind = 1;
    m_Hero.Object.Buffs.RegisterBuff(5);
    for (const auto& k : cases) {
        m_Hero.Weapon[0].Type = m_Hero.Weapon[1].Type = -1;
        if (k.right != -1) Arm(0, k.right, 0);
        if (k.left != -1) Arm(1, k.left, 0);
        // Bone 7 puts the left hand at x = 70, away from the right hand at 50. Without this both
        // sparks would share one point.
        m_Hero.Weapon[1].LinkBone = 7;
        // A coin of 5 keeps the extra 330 away, so 32230 is the one effect type expected below.
        SetRandomScript({5});
        Pass(1.0f);
        std::vector<float> at;
        for (const Made& m : Of("effect")) {
            EXPECT_EQ(m.type, 32230);
            at.push_back(m.position[0]);
        }
        EXPECT_EQ(at, k.sparksAtX) << k.right << " " << k.left;
    }
    g_iLogicTickCount = savedTick;
    m_Hero.Object.Buffs.ClearBuffs();
}

TEST_F(WeaponPassTest, AHighlightedCharactersDualWeaponIsOutlinedToo) {
    // The weapon is drawn as two half models. Their own textures let the passes be told from those
    // of weapon 1169, which Arm loads with 31600.
    Load(574, 1, 1, 31700);
    Load(575, 1, 1, 31701);
    Arm(0, 1169, 0);
    for (bool highlight : {false, true}) {
        Pass(1.0f, false, highlight);
        int halves = 0, outlines = 0;
        for (const auto& p : Passes()) {
            halves += p.texture == 31700 || p.texture == 31701;
            outlines += p.blend == 3;  // the outline's additive shells
        }
        EXPECT_GT(halves, 0) << highlight;
        // The outline must appear with the highlight and be absent without it, while the halves
        // are drawn in both cases.
        EXPECT_EQ(outlines > 0, highlight);
    }
}

TEST_F(WeaponPassTest, WeaponAnimationFollowsTheModelAndTheAction) {
    // Type 2163 picks its own action from the body's: 39 and 40 give action 2 at the speed of 39,
    // while 0 and 41 give action 1 at the speed of 1. Some models run at a multiple, as 3703 does
    // at 15 * 0.101 = 1.515.
    const struct {
        int type, action, partAction;
        float speed;
    } cases[] = {
        {3208, 51, 1, Speed(50)}, {1141, 53, 0, Speed(50)},    {2163, 0, 1, Speed(1)},
        {2163, 41, 1, Speed(1)},  {2163, 39, 2, Speed(39)},    {2163, 40, 2, Speed(39)},
        {2166, 0, 0, 2 * Speed(1)}, {3703, 0, 0, 15 * Speed(1)}, {1648, 0, 0, Speed(1)},
        {2177, 0, 0, Speed(1)},   {3731, 0, 0, Speed(1)},      {1649, 0, 0, 0.0f},
    };
    for (const auto& k : cases) {
        Arm(0, k.type, 0);
        CharacterPart& w = m_Hero.Weapon[0];
        // Starting values that no row expects, so a field the pass fails to set shows up.
        w.CurrentAction = 7;
        w.PlaySpeed = 9.0f;
        w.AnimationFrame = w.PriorAnimationFrame = 3.5f;
        m_Hero.Object.CurrentAction = static_cast<uint16_t>(k.action);
        Pass();
        EXPECT_EQ(w.CurrentAction, k.partAction) << k.type << " " << k.action;
        EXPECT_FLOAT_EQ(w.PlaySpeed, k.speed) << k.type << " " << k.action;
        // A model that does not animate is held at its first frame.
        if (k.speed == 0.0f) { EXPECT_FLOAT_EQ(w.AnimationFrame + w.PriorAnimationFrame, 0.0f); }
    }
}

TEST_F(WeaponPassTest, DualWeaponAnimationIsResetEveryFrame) {
    // The reset must also happen on the back, where the weapon is not in the hands.
    for (bool onBack : {false, true}) {
        Arm(0, 1172, 0);
        CharacterPart& w = m_Hero.Weapon[0];
        w.CurrentAction = 3;
        w.PlaySpeed = 0.5f;
        w.AnimationFrame = 2.5f;
        w.PriorAnimationFrame = 2.0f;
        Pass(1.0f, onBack);
        EXPECT_EQ(w.CurrentAction, 0) << onBack;
        EXPECT_FLOAT_EQ(w.PlaySpeed, 0.0f);
        EXPECT_FLOAT_EQ(w.AnimationFrame, 0.0f);
        EXPECT_FLOAT_EQ(w.PriorAnimationFrame, 0.0f);
    }
}

TEST_F(WeaponPassTest, Level15ItemsFlameAtTheirHandBones) {
    // The flame belongs to level 15 exactly: 14 and 16 give nothing. The right hand uses bones 27
    // and 28, the left 36 and 37, except that type 3190 uses the right hand's bones from either
    // slot.
    const struct {
        int slot, type, level;
        int firstBone, secondBone;  // -1: no glow
    } cases[] = {
        {0, 1141, 15, 27, 28}, {0, 1141, 14, -1, -1}, {0, 1141, 16, -1, -1},
        {1, 1141, 15, 36, 37}, {1, 3190, 15, 27, 28}, {0, 3190, 15, 27, 28},
    };
    for (const auto& k : cases) {
        for (CharacterPart& p : m_Hero.Weapon) p.Type = -1;
        Arm(k.slot, k.type, k.level);
        // This test calls the level-15 function directly, so it does by hand what Pass would do
        // first.
        PlaceBody();
        Made_().clear();
        SetRandomScript({30, 1, 40});
        RenderLevel15Effects(&m_Hero);
        std::vector<std::pair<int, float>> made;  // texture, x
        for (const Made& m : Made_()) made.push_back({m.type, m.position[0]});
        if (k.firstBone < 0) {
            EXPECT_TRUE(made.empty()) << k.level;
            continue;
        }
        // For the right hand a = 270 and b = 280 + 10 = 290. Three glows run from the first bone
        // in steps of 10, and the other three effects share a point 10 beyond the second bone.
        const float a = 10.0f * k.firstBone, b = 10.0f * k.secondBone + 10.0f;
        const std::vector<std::pair<int, float>> expect = {
            {32002, a}, {32002, a + 10}, {32002, a + 20}, {32140, b}, {32231, b}, {32388, b}};
        EXPECT_EQ(made, expect) << k.slot << " " << k.type;
        ASSERT_EQ(Made_().size(), 6u);
        // The scripted draw of 30 enters as 0.30, which gives a scale of 0.18 + 0.4 = 0.58.
        EXPECT_NEAR(Made_()[4].scale, 0.6f * 0.30f + 0.4f, 1e-6);
        EXPECT_NEAR(Made_()[5].scale, 0.50f, 1e-6);
        EXPECT_EQ(Made_()[5].kind, "particle");
    }
}

TEST_F(WeaponPassTest, Level15ArmourDrawsItsGlowModels) {
    // The texture encodes the model: 31706 is model 556 + 6 = 562.
    for (int model : {556, 557, 558, 559, 560, 561, 562, 563, 564}) Load(model, 1, 1, 31700 + model - 556);
    const struct {
        int part, level;
        std::vector<int> textures;  // the glow models drawn, as their textures
        int linkBone;               // the part's link bone afterwards
    } cases[] = {
        {1, 15, {31706}, 20},          {2, 15, {31702, 31703}, 26}, {3, 15, {31707, 31708}, 10},
        {4, 15, {31700, 31701}, 27},   {5, 15, {31704, 31705}, 11}, {2, 14, {}, 0},
    };
    for (const auto& k : cases) {
        for (CharacterPart& p : m_Hero.BodyPart) p.Type = -1;
        CharacterPart& part = m_Hero.BodyPart[k.part];
        part.Type = 5000;
        part.Level = static_cast<uint8_t>(k.level);
        // The draw overwrites the link bone and leaves it so. Starting from 0, the level 14 row
        // shows that nothing was touched.
        part.LinkBone = 0;
        Passes().clear();
        Made_().clear();
        RenderLevel15Effects(&m_Hero);
        std::vector<int> textures;
        // A model may be drawn in several passes in a row; a run with the same texture counts as
        // one model.
        for (const auto& p : Passes())
            if (p.texture >= 31700 && p.texture <= 31708 && (textures.empty() || textures.back() != p.texture))
                textures.push_back(p.texture);
        EXPECT_EQ(textures, k.textures) << k.part;
        EXPECT_EQ(part.LinkBone, k.linkBone) << k.part;
        // Three blue glows at each drawn model.
        EXPECT_EQ(Of("sprite").size(), 3 * k.textures.size()) << k.part;
    }
}

TEST_F(WeaponPassTest, HandModelBesideTheDualWeapon) {
    Load(587, 1, 1, 31800);
    // Type 1172 brings the extra model, at bone 28 on the right and 37 on the left, and its link
    // bone moves there. A hand with another type, even 1169, keeps bone 5.
    const struct {
        int right, left;
        int rightBone, leftBone;
        size_t draws;
    } cases[] = {
        {1172, -1, 28, 5, 1}, {-1, 1172, 5, 37, 1}, {1172, 1172, 28, 37, 2}, {1169, 1141, 5, 5, 0},
    };
    for (const auto& k : cases) {
        for (int s = 0; s < 2; ++s) {
            // Set directly instead of through Arm: just the hand model is counted here, so the
            // weapons need no models of their own.
            m_Hero.Weapon[s].Type = static_cast<int16_t>(s == 0 ? k.right : k.left);
            m_Hero.Weapon[s].LinkBone = 5;
        }
        Passes().clear();
        RenderMonkHandModels(&m_Hero);
        size_t draws = 0;
        for (const auto& p : Passes()) draws += p.texture == 31800;
        EXPECT_EQ(draws, k.draws) << k.right << " " << k.left;
        EXPECT_EQ(m_Hero.Weapon[0].LinkBone, k.rightBone);
        EXPECT_EQ(m_Hero.Weapon[1].LinkBone, k.leftBone);
    }
}

}  // namespace
