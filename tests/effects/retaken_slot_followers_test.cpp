// Tests that whatever follows an object of a pool lets go when the slot is freed and taken again by
// another object between two ticks, through the pools' own free and create.
#include <cmath>
#include <string>

#include "characters/character_table.h"
#include "data/effect_type_numbers.h"
#include "data/model_numbers.h"
#include "effects/effect_family_fixture.h"
#include "effects/effect_queries.h"
#include "effects/effect_update.h"
#include "effects/ribbon_family_fixture.h"

namespace {

constexpr uint8_t kNearTile = 10, kFarTile = 200;
constexpr float kFar = kFarTile * 100.0f;

// A follower as the test reads it: alive, what it follows, where it is.
struct Seen {
    bool live;
    const OBJECT* followed;
    float x, y;
};

class RetakenSlotTest : public fx::RibbonFamilyTest {
protected:
    void SetUp() override {
        RibbonFamilyTest::SetUp();
        RegisterEffectFamilies();
    }
    void TearDown() override {
        for (int key : {kFirst, kSecond, kHolder, kFarHolder}) DeleteCharacterByKey(key);
        RibbonFamilyTest::TearDown();
    }
    // One logic tick of the three pools.
    static void TickAll() {
        UpdateEffects();
        UpdateParticles();
        UpdateRibbons();
    }
    static constexpr int kFirst = 3001, kSecond = 3002, kHolder = 3003, kFarHolder = 3004;
};

// A pool whose slot is freed and taken again: Make gives an object near the origin tile, Retake frees
// it and has the same slot taken by a new object far away.
struct Pool {
    const char* name;
    OBJECT* (*make)();
    OBJECT* (*retake)(OBJECT* old);
};

OBJECT* MakeCharacter() { return &CreateCharacter(3001, MODEL_PLAYER, kNearTile, kNearTile, 0.0f)->Object; }
OBJECT* RetakeCharacter(OBJECT*) {
    DeleteCharacterByKey(3001);
    return &CreateCharacter(3002, MODEL_PLAYER, kFarTile, kFarTile, 0.0f)->Object;
}

// The followed effect is a ring riding a character, so that it lives on by itself.
OBJECT* RingOn(int key, uint8_t tile) {
    OBJECT* holder = &CreateCharacter(key, MODEL_PLAYER, tile, tile, 0.0f)->Object;
    return SpawnHeldEffect(EFFECT_GUILD_RING, holder->Position, holder->Angle, holder->Light, 0, holder, -1, 0, 0,
                           0, 0.0f, -1);
}
OBJECT* MakeEffect() { return RingOn(3003, kNearTile); }
OBJECT* RetakeEffect(OBJECT* old) {
    RemoveEffect(old);
    return RingOn(3004, kFarTile);
}

// A family that follows: spawns a follower of the target and reads it back.
struct Family {
    std::string name;
    void (*spawn)(OBJECT* target);
    Seen (*read)();
};

int g_Slot = -1;  // the follower's slot in its pool

template <int Type, int SubType>
void SpawnRibbonOn(OBJECT* t) {
    for (int i = 0; i < MAX_RIBBONS; ++i)
        if (!g_RibbonPool[i].Live) {
            g_Slot = i;
            break;
        }
    SpawnRibbon(Type, t->Position, t->Position, t->Angle, SubType, t, 20.0f);
}
Seen ReadRibbon() {
    const RibbonTrail& r = g_RibbonPool[g_Slot];
    return {r.Live != 0, r.Target, r.Position[0], r.Position[1]};
}

template <int Type, int SubType>
void SpawnParticleOn(OBJECT* t) {
    g_Slot = SpawnParticle(Type, t->Position, t->Angle, t->Light, SubType, 1.0f, t);
    if (g_Slot >= 0) g_ParticlePool[g_Slot].LifeTime = 40;
}
Seen ReadParticle() {
    const Particle& p = g_ParticlePool[g_Slot];
    return {p.Live != 0, p.Target, p.Position[0], p.Position[1]};
}

OBJECT* g_Follower = nullptr;
void SpawnRingOn(OBJECT* t) {
    g_Follower = SpawnHeldEffect(EFFECT_GUILD_RING, t->Position, t->Angle, t->Light, 0, t, -1, 0, 0, 0, 0.0f, -1);
}
Seen ReadRing() { return {g_Follower->Live != 0, g_Follower->Owner, g_Follower->Position[0], g_Follower->Position[1]}; }

TEST_F(RetakenSlotTest, NothingFollowsWhatTakesItsObjectsSlotBeforeTheNextTick) {
    const Pool pools[] = {{"character", MakeCharacter, RetakeCharacter}, {"effect", MakeEffect, RetakeEffect}};
    const Family families[] = {
        {"ribbon 32224/9", SpawnRibbonOn<32224, 9>, ReadRibbon},
        {"ribbon 32220/0", SpawnRibbonOn<32220, 0>, ReadRibbon},
        {"ribbon 32019/0", SpawnRibbonOn<32019, 0>, ReadRibbon},
        {"ribbon 32131/7", SpawnRibbonOn<32131, 7>, ReadRibbon},
        {"ribbon 32131/45", SpawnRibbonOn<32131, 45>, ReadRibbon},
        {"particle 32071/9", SpawnParticleOn<32071, 9>, ReadParticle},
        {"particle 32077/4", SpawnParticleOn<32077, 4>, ReadParticle},
        {"particle 32260/6", SpawnParticleOn<32260, 6>, ReadParticle},
        {"particle 32369/3", SpawnParticleOn<32369, 3>, ReadParticle},
        {"effect guild ring", SpawnRingOn, ReadRing},
    };
    for (const Pool& pool : pools)
        for (const Family& family : families) {
            const std::string label = family.name + " on a " + pool.name;
            fx::ClearEffectState();
            fx::ClearPools();
            RegisterRibbonFamilies();
            RegisterEffectFamilies();
            OBJECT* old = pool.make();
            ASSERT_TRUE(old && old->Live) << label;
            family.spawn(old);
            TickAll();
            const Seen before = family.read();
            ASSERT_TRUE(before.live && before.followed == old) << label << ": it should follow at first";
            OBJECT* newcomer = pool.retake(old);
            ASSERT_EQ(newcomer, old) << label << ": the newcomer should take the freed slot";
            TickAll();
            const Seen after = family.read();
            EXPECT_FALSE(after.live && after.followed == newcomer) << label;
            if (after.live) {
                EXPECT_GT(std::fabs(after.x - kFar), 1000.0f) << label << ": it went after the newcomer";
                EXPECT_GT(std::fabs(after.y - kFar), 1000.0f) << label << ": it went after the newcomer";
            }
            for (int key : {kFirst, kSecond, kHolder, kFarHolder}) DeleteCharacterByKey(key);
        }
}

// The queries by target answer for the object that holds the slot now, not for its follower's old one.
TEST_F(RetakenSlotTest, QueriesByTargetDoNotGiveTheOldObjectsFollowersToTheNewcomer) {
    OBJECT* old = MakeCharacter();
    SpawnRibbon(32224, old->Position, old->Position, old->Angle, 9, old, 20.0f);
    SpawnHeldEffect(EFFECT_GUILD_RING, old->Position, old->Angle, old->Light, 0, old, -1, 0, 0, 0, 0.0f, -1);
    ASSERT_TRUE(HasRibbon(32224, old, 9));
    ASSERT_TRUE(HasEffect(EFFECT_GUILD_RING, old, -1));
    OBJECT* newcomer = RetakeCharacter(old);
    ASSERT_EQ(newcomer, old);
    EXPECT_FALSE(HasRibbon(32224, newcomer, 9));
    EXPECT_FALSE(HasEffect(EFFECT_GUILD_RING, newcomer, -1));
    // The same key set up again is the same character: its followers stay.
    SpawnRibbon(32224, newcomer->Position, newcomer->Position, newcomer->Angle, 9, newcomer, 20.0f);
    CreateCharacter(3002, MODEL_PLAYER, kNearTile, kNearTile, 0.0f);
    EXPECT_TRUE(HasRibbon(32224, newcomer, 9));
}

}  // namespace
