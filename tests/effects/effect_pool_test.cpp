// The effect creator: slot choice, defaults, the type dispatch and the hero pool's routing.
#include <vector>

#include "effects/effect_fixture.h"
#include "effects/effect_update.h"

namespace {

// Spawns effects into the global pools and reads back the slot that was taken. The fixture empties
// both pools, so the first spawn lands in slot 0 and the tests can read it there. CountCreate
// stands in for a type's set-up and reports through these two counters, which the dispatch test
// zeroes before each spawn. The last tests follow effects owned by the hero into their separate
// pool, which refuses when full and does not fall back on the common one.
int g_Created = 0;
int g_CreatedType = 0;
void CountCreate(OBJECT* o) {
    ++g_Created;
    g_CreatedType = o->Type;
    // Differs from the life of 1 that a type without a set-up gets, so the dispatch test can tell
    // that this ran after the defaults.
    EffectLifeTime(o) = 40;
}

using fx::EffectTest;

TEST_F(EffectTest, CreatorFillsTheDefaultsAndKeepsPerTypeCounters) {
    OBJECT& slot = g_EffectPool[0];
    // The slot is free but dirty: these leftovers must be replaced by the spawn, except for the
    // state counter.
    slot.Alpha = 0.25f;
    EffectSpeed(&slot) = 4.0f;
    EffectLifeTime(&slot) = 16777215;
    EffectStateCounter(&slot) = 77;
    EffectVelocity(&slot)[1] = 9.0f;
    slot.HiddenMesh = 3;
    slot.CurrentAction = 6;
    const float angle[3] = {1.0f, 2.0f, 3.0f};
    const float light[3] = {0.5f, 0.25f, 0.125f};
    // Type 700 has no set-up here, so the creator's own defaults stay visible. The scale of 0 asks
    // for the default, and the values 321, 12, 1, 9 and 55 differ so that a swapped argument would
    // show.
    SpawnEffect(700, origin, angle, light, 4, other, 321, 12, 1, 9, 0.0f, 55);
    EXPECT_EQ(slot.Live, 1);
    EXPECT_EQ(slot.Type, 700);
    EXPECT_EQ(slot.Skin, 4);
    EXPECT_EQ(slot.Owner, other);
    EXPECT_FLOAT_EQ(slot.Alpha, 1.0f);
    EXPECT_FLOAT_EQ(EffectSpeed(&slot), 0.3f);
    EXPECT_FLOAT_EQ(slot.Scale, 0.9f);
    EXPECT_EQ(slot.HiddenMesh, -1);
    EXPECT_EQ(slot.BlendMesh, -1);
    EXPECT_EQ(slot.CurrentAction, 0);
    EXPECT_EQ(EffectTargetKey(&slot), 321);
    EXPECT_EQ(EffectSkill(&slot), 12);
    EXPECT_EQ(EffectHitFlag(&slot), 1);
    EXPECT_EQ(EffectExtraByte(&slot), 9);
    EXPECT_EQ(EffectExtraWord(&slot), 55);
    EXPECT_FLOAT_EQ(EffectVelocity(&slot)[1], 0.0f);
    EXPECT_FLOAT_EQ(slot.Angle[2], 3.0f);
    EXPECT_FLOAT_EQ(slot.Light[1], 0.25f);
    EXPECT_FLOAT_EQ(slot.Position[0], origin[0]);
    // The previous effect's counter stays until a type body sets it.
    EXPECT_EQ(EffectStateCounter(&slot), 77);
    // A type without a set-up does not inherit the slot's old life: it ends after one tick.
    EXPECT_EQ(EffectLifeTime(&slot), 1);
    UpdateEffects();
    EXPECT_EQ(slot.Live, 0);

    // A negative target key survives the record's unsigned word.
    SpawnEffect(700, origin, zero, white, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
    // The update above freed slot 0, so this spawn takes it again.
    EXPECT_EQ(EffectTargetKey(&g_EffectPool[0]), -1);
}

// Zero and negative scales mean the default of 0.9. Any positive value is kept, even one as small
// as 0.0001.
TEST_F(EffectTest, ScaleArgument) {
    const struct {
        float given, kept;
    } cases[] = {{0.0f, 0.9f}, {-2.0f, 0.9f}, {0.0001f, 0.0001f}, {1.7f, 1.7f}};
    for (const auto& c : cases) {
        fx::ClearEffectState();
        Spawn(700, 0, nullptr, c.given);
        EXPECT_FLOAT_EQ(g_EffectPool[0].Scale, c.kept) << c.given;
    }
}

TEST_F(EffectTest, FirstFreeSlotAndFullPool) {
    g_EffectPool[0].Live = 1;
    g_EffectPool[1].Live = 1;
    g_EffectPool[3].Live = 1;
    Spawn(701);
    // Slots 0, 1 and 3 are taken, so the gap at 2 is used first and the next spawn skips 3 and
    // goes to 4.
    EXPECT_EQ(g_EffectPool[2].Type, 701);
    Spawn(702);
    EXPECT_EQ(g_EffectPool[4].Type, 702);
    for (OBJECT& o : g_EffectPool) {
        o.Live = 1;
        o.Type = 1;
    }
    // With every slot live the spawn is dropped: no slot is overwritten and nothing spills into
    // the hero pool.
    Spawn(703);
    for (const OBJECT& o : g_EffectPool) EXPECT_NE(o.Type, 703);
    EXPECT_EQ(fx::LiveHeroEffects(), 0);
}

TEST_F(EffectTest, TypeDispatchByRange) {
    const struct {
        int type;
        // Says both whether a body can be registered for the type and whether a spawn runs it. The
        // cases sit in pairs at the edges of the ranges, such as 191 and 192 or 674 and 675.
        bool reached;
    } cases[] = {
        {8, false},     {9, true},      {191, true},     {192, false},   {200, true},   {201, true},
        {674, true},    {675, false},   {687, true},     {688, false},   {1108, true},  {2000, false},
        {9513, true},   {31764, true},  {32002, true},   {32003, false}, {32038, false}, {32039, true},
        {32291, true},  {32292, false}, {32368, true},   {32369, true},  {32469, true}, {32470, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RegisterEffectTypeBody(c.type, CountCreate, nullptr), c.reached) << c.type;
        g_Created = 0;
        g_CreatedType = 0;
        fx::ClearEffectState();
        // Registered a second time because ClearEffectState has just dropped the body from the
        // check above.
        RegisterEffectTypeBody(c.type, CountCreate, nullptr);
        Spawn(c.type);
        EXPECT_EQ(g_Created, c.reached ? 1 : 0) << c.type;
        // The set-up runs after the defaults and may override them.
        EXPECT_EQ(EffectLifeTime(&g_EffectPool[0]), c.reached ? 40 : 1) << c.type;
        if (c.reached) { EXPECT_EQ(g_CreatedType, c.type); }
    }
}

TEST_F(EffectTest, HeroSkillEffectsGoToTheHeroPool) {
    const struct {
        int type, subType;
        // The hero pool takes an effect when the hero owns it and its type, for some types also
        // its sub-type, qualifies: 293 goes there with sub-type 1 but not with 2.
        bool byHero, toHeroPool;
    } cases[] = {
        {292, 0, true, true},    {292, 7, true, true},    {292, 0, false, false}, {293, 1, true, true},
        {293, 2, true, false},   {293, 0, false, false},  {238, 0, true, true},   {238, 1, true, false},
        {238, 0, false, false},  {242, 0, true, true},    {415, 3, true, true},   {32039, 9, true, true},
        {32077, 0, true, true},  {32077, 1, true, false}, {32089, 2, true, true}, {291, 0, true, false},
    };
    for (const auto& c : cases) {
        fx::ClearEffectState();
        Spawn(c.type, c.subType, c.byHero ? hero : other);
        EXPECT_EQ(fx::LiveHeroEffects(), c.toHeroPool ? 1 : 0) << c.type << " " << c.subType << " " << c.byHero;
        // Exactly one pool holds the effect, so a routed one leaves no copy in the other.
        EXPECT_EQ(fx::LiveEffects(), c.toHeroPool ? 0 : 1) << c.type << " " << c.subType << " " << c.byHero;
    }
    // No owner at all is nobody's skill effect.
    fx::ClearEffectState();
    Spawn(292, 0, nullptr);
    EXPECT_EQ(fx::LiveEffects(), 1);
}

TEST_F(EffectTest, FullHeroPoolRefusesEvenWithCommonSlotsFree) {
    for (int i = 0; i < MAX_SKILL_EFFECTS; ++i) Spawn(292, 0, hero);
    EXPECT_EQ(fx::LiveHeroEffects(), MAX_SKILL_EFFECTS);
    OBJECT* last = g_SkillEffectMgr.GetEffect(MAX_SKILL_EFFECTS - 1);
    // A mark: the spawn below has sub-type 0 and would change it if it reused this slot.
    last->Skin = 5;
    Spawn(292, 0, hero);
    EXPECT_EQ(fx::LiveEffects(), 0);
    EXPECT_EQ(last->Skin, 5);  // the last slot, still live, is not overwritten
    // With the pool full the search returns the last slot, not null, so a caller has to look at
    // Live before writing to the result.
    EXPECT_EQ(g_SkillEffectMgr.FindFreeSlot(), last);
    // A free hero slot is taken again.
    g_SkillEffectMgr.GetEffect(40)->Live = 0;
    Spawn(292, 3, hero);
    EXPECT_EQ(g_SkillEffectMgr.GetEffect(40)->Skin, 3);
    // Indexes outside 0 to MAX_SKILL_EFFECTS - 1 give null.
    EXPECT_EQ(g_SkillEffectMgr.GetEffect(MAX_SKILL_EFFECTS), nullptr);
    EXPECT_EQ(g_SkillEffectMgr.GetEffect(-1), nullptr);
}

}  // namespace
