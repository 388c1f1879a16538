// Animation speed and advance: the attack and skill speeds of the player model from the hero's
// speeds, the per-action speed rules of a tick, the freezing buffs, and the end-of-action rules of
// players, monsters and scenery characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "action_fixture.h"
#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "data/party_list.h"

using chartest::ActionTest;

namespace {

using namespace chartest;

// The hero's two speeds feed one update that writes the play speeds of the player model, and the
// table checks each action before and after the speeds are raised. Most rows gain 0.4, such as
// action 39 from 0.25 to 0.65. Actions 150 and 183 gain 0.8, and 248, 251, 252, 253 and 282 gain
// 0.2. Rows with equal columns, such as 66 at 0.38, do not depend on the hero's speeds.
TEST_F(ActionTest, AttackAndSkillSpeedsFollowTheHerosAttackAndMagicSpeed) {
    struct Case {
        int action;
        float atZero, atSpeeds;  // A = M = 0; A = 100, M = 200
    } cases[] = {
        {38, 0.6f, 1.0f},     {39, 0.25f, 0.65f},  {49, 0.25f, 0.65f},  {54, 0.25f, 0.65f},  {71, 0.25f, 0.65f},
        {80, 0.25f, 0.65f},   {84, 0.25f, 0.65f},  {90, 0.25f, 0.65f},  {93, 0.25f, 0.65f},  {96, 0.25f, 0.65f},
        {99, 0.25f, 0.65f},   {100, 0.25f, 0.65f}, {145, 0.25f, 0.65f}, {50, 0.3f, 0.7f},    {61, 0.3f, 0.7f},
        {63, 0.3f, 0.7f},     {69, 0.3f, 0.7f},    {98, 0.3f, 0.7f},    {101, 0.3f, 0.7f},   {133, 0.3f, 0.7f},
        {137, 0.3f, 0.7f},    {62, 0.27f, 0.67f},  {65, 0.24f, 0.64f},  {82, 0.2f, 0.6f},    {92, 0.2f, 0.6f},
        {138, 0.2f, 0.6f},    {136, 0.4f, 0.8f},   {248, 0.4f, 0.6f},   {252, 0.4f, 0.6f},   {251, 0.3f, 0.5f},
        {253, 0.3f, 0.5f},    {282, 0.25f, 0.45f}, {150, 0.25f, 1.05f}, {183, 0.55f, 1.35f}, {147, 0.29f, 0.69f},
        {86, 0.3f, 0.7f},     {151, 0.3f, 0.7f},   {158, 0.3f, 0.7f},   {85, 0.4f, 0.8f},    {95, 0.4f, 0.8f},
        {152, 0.4f, 0.8f},    {164, 0.4f, 0.8f},   {72, 0.5f, 0.9f},    {154, 0.5f, 0.9f},   {153, 0.6f, 1.0f},
        {97, 0.377f, 0.777f}, {160, 0.25f, 0.65f}, {168, 0.25f, 0.65f}, {162, 0.15f, 0.55f}, {184, 0.69f, 1.09f},
        {185, 0.35f, 0.75f},  {66, 0.38f, 0.38f},  {67, 0.34f, 0.34f},  {246, 0.33f, 0.33f}, {176, 0.3f, 0.3f},
        {94, 0.3f, 0.3f},     {139, 0.28f, 0.28f}, {174, 0.25f, 0.25f}, {177, 0.2f, 0.2f},   {255, 0.35f, 0.35f},
        // Not attack or skill actions: left as the model has them.
        {74, 0.5f, 0.5f},     {140, 0.5f, 0.5f},   {178, 0.5f, 0.5f},   {256, 0.5f, 0.5f},   {15, 0.5f, 0.5f},
    };
    // This pass runs before the test touches the hero's speeds, so it yields the base speed of
    // each action.
    UpdateAttackAnimationSpeeds();
    for (const Case& k : cases) EXPECT_FLOAT_EQ(Speed(MODEL_PLAYER, k.action), k.atZero) << k.action;
    m_Hero.attackSpeed = 100;
    m_Hero.magicSpeed = 200;
    // Each update must work from the base speeds and not add to what the last one stored: action
    // 38 has to land on 1.0, which is 0.6 plus 0.4, however often the update ran before.
    UpdateAttackAnimationSpeeds();
    for (const Case& k : cases) EXPECT_FLOAT_EQ(Speed(MODEL_PLAYER, k.action), k.atSpeeds) << k.action;
}

// One tick with the model prepared for the body, as the action update does; the frame's advance.
float Advance(CHARACTER& c, float frame, bool* running = nullptr) {
    OBJECT& o = c.Object;
    o.AnimationFrame = frame;
    // The model entry is shared by every body of the type, so its action has to be set to this
    // body's before the tick. Otherwise the tick could run with the action an earlier body left
    // there.
    g_ModelTable[o.Type].CurrentAction = o.CurrentAction;
    const bool r = AnimateCharacter(&c, &o);
    if (running) *running = r;
    // The result is the distance from the starting frame, so a tick that is held gives 0, and one
    // stopped at the end of the action gives only the part it really moved.
    return o.AnimationFrame - frame;
}

// Each row puts one body at a given action and frame, runs a single tick and compares how far the
// frame moved. Pairs of rows sit on either side of a limit: action 67 moves 0.5 from frame 6.5 but
// the full 1.0 from frame 6.0, so frame 6.0 itself still counts as early.
TEST_F(ActionTest, TickSpeedRulesByActionFrameClassAndModel) {
    // With every play speed at 1.0 the advance equals the factor the rules apply, so an expected
    // 0.5 reads directly as half speed.
    for (int type : {MODEL_PLAYER, kMonster, 168, 674, 697})
        for (int a = 0; a < kModelActions; ++a) g_ModelTable[type].Actions[a].PlaySpeed = 1.0f;
    struct Case {
        const char* name;
        int type, action;
        float frame;
        int baseClass;
        bool transformed, party;
        float advance;
    } cases[] = {
        {"plain", kMonster, 2, 0.0f, 0, false, false, 1.0f},
        {"transformed attack", kMonster, 3, 0.0f, 0, true, false, 1.5f},
        {"transformed walk", kMonster, 2, 0.0f, 0, true, false, 1.0f},
        {"67 late", MODEL_PLAYER, 67, 6.5f, 0, false, false, 0.5f},
        {"67 early", MODEL_PLAYER, 67, 6.0f, 0, false, false, 1.0f},
        {"81 late", MODEL_PLAYER, 81, 5.6f, 0, false, false, 0.1f},
        {"94 early", MODEL_PLAYER, 94, 5.5f, 0, false, false, 1.0f},
        {"class 4 cast", MODEL_PLAYER, 152, 2.0f, 4, false, false, 0.5f},
        {"class 4 cast, party member", MODEL_PLAYER, 85, 1.5f, 4, false, true, 0.125f},
        {"class 4 cast at frame 3", MODEL_PLAYER, 95, 3.0f, 4, false, false, 1.0f},
        {"other class cast", MODEL_PLAYER, 152, 2.0f, 0, false, false, 1.0f},
        {"72", MODEL_PLAYER, 72, 0.0f, 0, false, false, 0.5f},
        {"scenery 168", 168, 2, 0.0f, 0, false, false, 2.0f},
        {"674 dying late", 674, 6, 6.5f, 0, false, false, 2.5f},  // x4 = 4, clamped at the last frame
        {"674 dying early", 674, 6, 6.0f, 0, false, false, 1.0f},
        {"697 dying", 697, 6, 0.0f, 0, false, false, 0.5f},
    };
    for (const Case& k : cases) {
        // Every case sets up the same slot again, so the class, the transformed flag and the
        // action must all be written anew for each row.
        CHARACTER& c = Make(1, k.type);
        std::strcpy(c.Name, "Rook");
        c.Class = static_cast<uint8_t>(k.baseClass);
        c.Transformed = k.transformed;
        // The name in the first party entry matches the character in every row. Only the count
        // decides whether that entry is in use, and so whether the character is a party member.
        g_iPartyCount = k.party ? 1 : 0;
        std::strcpy(g_PartyList[0].name, "Rook");
        c.Object.CurrentAction = static_cast<uint16_t>(k.action);
        // 674's fourfold step runs past the end of the ten frames and is held just below it.
        const float advance = Advance(c, k.frame);
        // From frame 6.5 a step of 4 would reach 10.5. The frame is held at 9.99, so the advance
        // is 3.49, and this row is compared with that value instead of its table column. The row
        // that starts at exactly 6.0 takes the other branch and moves 1.0.
        if (k.type == 674 && k.frame > 6.0f)
            EXPECT_NEAR(advance, 9.99f - k.frame, 1e-4f) << k.name;
        else
            EXPECT_NEAR(advance, k.advance, 1e-5f) << k.name;
    }
    g_iPartyCount = 0;

    CHARACTER& c = Make(1, kMonster);
    c.Object.CurrentAction = 2;
    // If the negative speed were applied, the frame would run back from 4 to 1. It has to stay at
    // 4.
    g_ModelTable[kMonster].Actions[2].PlaySpeed = -3.0f;  // taken as 0
    EXPECT_FLOAT_EQ(Advance(c, 4.0f), 0.0f);
}

// Two different reasons for a still frame are told apart by the tick's result. A freezing buff
// gives false, so the end rules run, while a model without actions gives true, so they do not.
TEST_F(ActionTest, FreezingBuffsHoldTheFrameAndModelsWithoutActionsNeverEnd) {
    CHARACTER& c = Make(1, kMonster);
    g_ModelTable[kMonster].Actions[2].PlayOnce = 0;
    c.Object.CurrentAction = 2;
    for (int buff : {61, 72}) {
        c.Object.Buffs.RegisterBuff(buff);
        // The flag starts as the opposite of what is expected, so the check passes only if the
        // tick's result was really stored. The later case starts from false for the same reason.
        bool running = true;
        EXPECT_FLOAT_EQ(Advance(c, 3.0f, &running), 0.0f) << buff;
        EXPECT_FALSE(running) << buff;
        // The end-of-action rules run each frozen tick; a looping walk stays as it is.
        AdvanceCharacterAnimation(&c, &c.Object, &g_ModelTable[kMonster]);
        EXPECT_EQ(ActionOf(c), 2) << buff;
        EXPECT_FLOAT_EQ(c.Object.AnimationFrame, 3.0f) << buff;
        // The buff is taken off again so that the second round shows buff 72 freezing the body by
        // itself, not with 61 still active.
        c.Object.Buffs.UnregisterBuff(buff);
    }

    // Once the model is released there are no actions to play. Frame 9.9 would be at the very end
    // of a ten-frame action, yet nothing may end: action 3 stays, although the monster end rules
    // would turn it into 0.
    g_ModelTable[kMonster].Release();
    c.Object.CurrentAction = 3;
    bool running = false;
    EXPECT_FLOAT_EQ(Advance(c, 9.9f, &running), 0.0f);
    EXPECT_TRUE(running);
    AdvanceCharacterAnimation(&c, &c.Object, &g_ModelTable[kMonster]);
    EXPECT_EQ(ActionOf(c), 3);
}

// The player body at the last frame of a one-shot action; the action after the end rules.
int AfterPlayerEnd(CHARACTER& c, int action) {
    c.Object.CurrentAction = static_cast<uint16_t>(action);
    // The end rules are called directly, without a tick. The frame is placed near the end so that
    // a rule that restarts the action shows as a jump back to 0.
    c.Object.AnimationFrame = 9.9f;
    EndPlayerAction(&c, &c.Object);
    return c.Object.CurrentAction;
}

// One body goes through all the actions in turn, since the helper overwrites both action and frame
// on each call. The first list must end in action 1 and the second must keep its own action.
TEST_F(ActionTest, PlayersReturnToStandAfterOneShotActionsAndKeepLooping) {
    CHARACTER& c = Player(1);
    const int stands[] = {0, 5, 14, 38, 88, 89, 150, 223, 226, 230, 247, 258, 262, 269, 274, 282, 283};
    const int loops[] = {15,  24,  37,  72,  74,  75,  77,  79,  110, 121, 143,
                         144, 233, 240, 246, 259, 261, 270, 273, 284, 299};
    for (int a : stands) EXPECT_EQ(AfterPlayerEnd(c, a), 1) << a;
    for (int a : loops) EXPECT_EQ(AfterPlayerEnd(c, a), a) << a;
    // The loop above finished with action 299, so 72 is run once more to make the frame checked
    // next belong to it.
    AfterPlayerEnd(c, 72);
    EXPECT_FLOAT_EQ(c.Object.AnimationFrame, 0.0f);  // 72 starts again

    // A dead player bleeds once however long the body lies.
    for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(AfterPlayerEnd(c, 231), 231);
    // The whole list of requests is compared, so a second blood spawn during the three calls would
    // fail the test, as would any other recorded request.
    EXPECT_EQ(WorldAsked(), std::vector<std::string>{"SpawnBloodAtBone 1129"});
}

// The ordinary monster model sets the common rules, and the other models after it show exceptions.
// Action 7 is kept by the ordinary monster, for example, but leads back to 0 for models 728 and
// 760.
TEST_F(ActionTest, MonstersReturnToStandOrHoldTheirDeath) {
    CHARACTER& m = Make(1, kMonster);
    for (int a : {1, 3, 4, 5, 8, 9, 11}) {
        m.Object.CurrentAction = static_cast<uint16_t>(a);
        EndMonsterAction(&m, &m.Object);
        EXPECT_EQ(ActionOf(m), 0) << a;
    }
    for (int a : {2, 7, 10, 12}) {
        m.Object.CurrentAction = static_cast<uint16_t>(a);
        EndMonsterAction(&m, &m.Object);
        EXPECT_EQ(ActionOf(m), a) << a;
    }
    m.Object.CurrentAction = 6;
    EndMonsterAction(&m, &m.Object);
    // The second call stands for a later tick of the same death. The body must stay in action 6
    // without asking for blood again.
    EndMonsterAction(&m, &m.Object);
    EXPECT_EQ(ActionOf(m), 6);
    EXPECT_EQ(WorldAskedCount("SpawnBloodAtBone 620"), 1);

    CHARACTER& w = Make(2, 728);
    w.Object.CurrentAction = 7;
    EndMonsterAction(&w, &w.Object);
    EXPECT_EQ(ActionOf(w), 0);
    // Here the action just left is remembered as the prior one. Model 760 below reaches 0 as well
    // but keeps its old prior action of 2.
    EXPECT_EQ(w.Object.PriorAction, 7);
    CHARACTER& g = Make(3, 760);
    g.Object.PriorAction = 2;
    g.Object.CurrentAction = 7;
    EndMonsterAction(&g, &g.Object);
    EXPECT_EQ(ActionOf(g), 0);
    EXPECT_EQ(g.Object.PriorAction, 2);  // written directly
    CHARACTER& b = Make(4, 232);
    b.Object.CurrentAction = 0;
    EndMonsterAction(&b, &b.Object);
    EXPECT_EQ(ActionOf(b), 1);
    CHARACTER& f = Make(5, 40);
    g_MapManager.WorldActive = 1;
    f.Object.CurrentAction = 3;
    EndMonsterAction(&f, &f.Object);
    EXPECT_EQ(ActionOf(f), 0);

    // The siege world's own choice: the animation moves once more and nothing else is chosen.
    fakes::g_bCastleSiegeChoosesAction = true;
    // Without the siege choice this same monster went from action 3 to 0 above. Now 3 must stay,
    // and the only effect is one more step of the frame, from 2.0 to 2.5.
    m.Object.CurrentAction = 3;
    m.Object.AnimationFrame = 2.0f;
    g_ModelTable[kMonster].CurrentAction = 3;
    EndMonsterAction(&m, &m.Object);
    EXPECT_EQ(ActionOf(m), 3);
    EXPECT_FLOAT_EQ(m.Object.AnimationFrame, 2.5f);
}

TEST_F(ActionTest, SceneryCharactersPickTheirNextIdleActionByModel) {
    for (int type : {1014, 1083, 1092, 1098, 1099, 1103, 1110, 1111, 1117, 1119, 1200}) PrepareModel(type);
    struct Case {
        int type, action;
        // These are the random numbers handed out in order. Where two are given, the first decides
        // whether the figure leaves its rest and the second picks the action: model 1014 returns
        // to 0 on 11, but on 12 it draws again, and a 1 then selects action 2. An empty list marks
        // a rule whose outcome needs no scripted draw.
        std::vector<int> draws;
        int next;
    } cases[] = {
        {168, 4, {}, 4},           {1014, 3, {11}, 0},        {1014, 3, {12, 1}, 2},   {1083, 1, {3}, 0},
        {1083, 0, {4}, 1},         {1092, 0, {4}, 1},         {1092, 1, {4}, 0},       {1097, 0, {0, 2}, 3},
        {1097, 0, {1}, 0},         {1097, 2, {0}, 0},         {1098, 0, {2}, 1},       {1098, 1, {2}, 0},
        {1099, 0, {1}, 0},         {1099, 0, {2, 2}, 4},      {1103, 0, {1}, 1},       {1103, 1, {4, 0}, 2},
        {1110, 3, {}, 0},          {1111, 0, {2, 1}, 2},      {1111, 2, {2}, 0},       {1117, 0, {4, 1}, 2},
        {1117, 0, {3}, 0},         {1119, 0, {2}, 0},         {1119, 0, {3, 0}, 1},    {1200, 0, {1}, 1},
        {1200, 1, {0}, 0},
    };
    for (const Case& k : cases) {
        CHARACTER& c = Make(1, k.type);
        c.Object.CurrentAction = static_cast<uint16_t>(k.action);
        // The script is set after the character is made and right before the end rule, so that its
        // first number goes to the rule under test.
        SetRandomScript(k.draws);
        EndMonsterAction(&c, &c.Object);
        EXPECT_EQ(ActionOf(c), k.next) << k.type << " from " << k.action;
    }
    // 1082 takes its second idle only from skin 0, and always returns to 0 after it.
    CHARACTER& c = Make(1, 1082);
    PrepareModel(1082);
    SetRandomScript({3});
    EndMonsterAction(&c, &c.Object);
    EXPECT_EQ(ActionOf(c), 1);
    // The skin serves as a marker here: it becomes 1 together with the second idle and is cleared
    // on the way back to 0, which allows the idle to be taken again later.
    EXPECT_EQ(c.Object.Skin, 1);
    SetRandomScript({0});
    EndMonsterAction(&c, &c.Object);
    EXPECT_EQ(ActionOf(c), 0);
    EXPECT_EQ(c.Object.Skin, 0);
    // The skin is 0 again, so only the number drawn matters: 3 led to action 1 before, while 4
    // keeps the figure at 0.
    SetRandomScript({4});
    EndMonsterAction(&c, &c.Object);
    EXPECT_EQ(ActionOf(c), 0);
}

TEST_F(ActionTest, AdvanceEndsActionsClearsStepSoundsAndSwitchesIdleLoops) {
    // A player's attack that plays through returns to stand and asks for the stand sounds.
    CHARACTER& p = Player(1);
    VectorCopy(p.Object.Position, g_pHero->Object.Position);  // within hearing
    BmdModel& player = g_ModelTable[MODEL_PLAYER];
    // Both step sounds are marked as played beforehand, so that the zeros checked below can only
    // come from the end of the action.
    p.StepSounds[0] = p.StepSounds[1] = 1;
    SetAction(&p.Object, 38);
    p.Object.AnimationFrame = 9.8f;
    player.CurrentAction = 38;
    AdvanceCharacterAnimation(&p, &p.Object, &player);
    EXPECT_EQ(ActionOf(p), 1);
    EXPECT_EQ(p.StepSounds[0], 0);
    EXPECT_EQ(p.StepSounds[1], 0);
    EXPECT_TRUE(Asked("EmitMonsterSound 1129"));
    // 245 returns to stand from the tick itself.
    SetAction(&p.Object, 245);
    p.Object.AnimationFrame = 9.8f;
    player.CurrentAction = 245;
    // Only the tick is called here, not the full advance, so the change to action 1 cannot come
    // from the end rules that follow it.
    EXPECT_FALSE(AnimateCharacter(&p, &p.Object));
    EXPECT_EQ(ActionOf(p), 1);

    // Model 232 ends on frame 8.
    CHARACTER& b = Make(2, 232);
    b.Object.AnimationFrame = 9.8f;
    g_ModelTable[232].CurrentAction = 0;
    AdvanceCharacterAnimation(&b, &b.Object, &g_ModelTable[232]);
    EXPECT_EQ(ActionOf(b), 1);
    EXPECT_FLOAT_EQ(b.Object.AnimationFrame, 8.0f);

    // 738 and 1053 switch their idle loops at the last whole frame of the action.
    for (int type : {738, 1053}) {
        CHARACTER& c = Make(3, type);
        BmdModel& m = g_ModelTable[type];
        m.Actions[0].PlayOnce = 0;
        c.Object.CurrentAction = 0;
        m.CurrentAction = 0;
        // Frame 8 is one short of the last of the ten frames, which are numbered 0 to 9, so the
        // loop must not switch yet whatever is drawn.
        m.CurrentFrame = 8;
        SetRandomScript({0});
        AdvanceCharacterAnimation(&c, &c.Object, &m);
        EXPECT_EQ(ActionOf(c), 0) << type << " not yet at the last frame";
        m.CurrentFrame = 9;
        c.Object.AnimationFrame = 9.0f;
        // With a speed of 0 the tick leaves the frame at 9, so the switch rule still finds the
        // action on its last whole frame.
        m.Actions[0].PlaySpeed = 0.0f;
        // The two models leave action 0 on different numbers, 10 for model 738 and 32 for model
        // 1053. Both return from action 1 on a draw of 1.
        SetRandomScript({type == 738 ? 10 : 32});
        AdvanceCharacterAnimation(&c, &c.Object, &m);
        EXPECT_EQ(ActionOf(c), 1) << type;
        // The body has moved on to action 1, so the model entry must follow. That action needs the
        // same looping and zero speed as action 0 had.
        m.CurrentAction = 1;
        m.Actions[1].PlayOnce = 0;
        m.Actions[1].PlaySpeed = 0.0f;
        SetRandomScript({1});
        AdvanceCharacterAnimation(&c, &c.Object, &m);
        EXPECT_EQ(ActionOf(c), 0) << type;
    }
}

TEST_F(ActionTest, IdleFiguresFaceTheirWorldAndPickGestures) {
    for (int world : {0, 2}) {
        g_MapManager.WorldActive = world;
        CHARACTER& f = Player(1);
        f.Object.Kind = 4;
        f.Object.Skin = 244;
        // The starting angle is neither 90 nor 0, so in both worlds the check proves that the
        // figure was turned.
        f.Object.Angle[2] = 33.0f;
        BmdModel& player = g_ModelTable[MODEL_PLAYER];
        f.Object.CurrentAction = 1;
        f.Object.AnimationFrame = 9.8f;
        player.CurrentAction = 1;
        SetRandomScript({87});
        AdvanceCharacterAnimation(&f, &f.Object, &player);
        EXPECT_FLOAT_EQ(f.Object.Angle[2], world == 0 ? 90.0f : 0.0f);
        EXPECT_EQ(ActionOf(f), 193) << world;
        // From a gesture back to 1, whatever is drawn.
        f.Object.AnimationFrame = 9.8f;
        // The body already holds gesture 193 from the step above. Only the frame and the shared
        // model entry have to be brought in line before the gesture can end.
        player.CurrentAction = 193;
        SetRandomScript({99});
        AdvanceCharacterAnimation(&f, &f.Object, &player);
        EXPECT_EQ(ActionOf(f), 1) << world;
    }
    // Elsewhere a figure is an ordinary player body: stand after its action.
    g_MapManager.WorldActive = 3;
    // The figure has the same kind and skin as before, so the world number is what takes it out of
    // the idle figure rules.
    CHARACTER& f = Player(1);
    f.Object.Kind = 4;
    f.Object.Skin = 244;
    SetAction(&f.Object, 193);
    f.Object.AnimationFrame = 9.8f;
    g_ModelTable[MODEL_PLAYER].CurrentAction = 193;
    AdvanceCharacterAnimation(&f, &f.Object, &g_ModelTable[MODEL_PLAYER]);
    EXPECT_EQ(ActionOf(f), 1);
}

}  // namespace
