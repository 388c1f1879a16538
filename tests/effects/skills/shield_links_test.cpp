// Tests of the effects bound to characters: the lightning link's end with its target, the ground
// marks' scales, the shield ring's blend and fade, and the walk marker that clears its forerunner's pins.
#include <gtest/gtest.h>

#include "effects/sprite_pool.h"
#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using ShieldLinkTest = EffectFamilyTest;

// Each live ribbon of the type adds 1, whoever owns it.
int CountRibbons(int type) {
    int n = 0;
    for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type;
    return n;
}

TEST_F(ShieldLinkTest, LightningLinkEndsAtOnceWithoutALiveTargetOrWhenTheTargetIsDying) {
    CHARACTER& target = g_Characters[12];
    CHARACTER& spare = g_Characters[MAX_CHARACTERS];
    const uint8_t spareLive = spare.Object.Live;
    other->Live = 1;
    target.Object.Live = 1;
    target.Key = 0x0321;
    target.Dying = 0;
    target.Object.Position[0] = origin[0] + 300.0f;
    // The first key finds a living target, the second the same target while dying, and the third
    // belongs to no character set up here.
    struct Case {
        int key;
        bool dying;
        bool lives;
    } cases[] = {{0x0321, false, true}, {0x0321, true, false}, {0x7654, false, false}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        // The spare slot behind the characters is kept dead, so that the unknown key cannot end up
        // at a live object there.
        spare.Object.Live = 0;
        target.Dying = c.dying;
        // The link finds its target by the key in the last argument, so it is spawned directly
        // with that key.
        SpawnEffect(217, origin, zero, white, 1, other, -1, 0, 0, 0, 0.0f, c.key);
        OBJECT* link = First(217);
        ASSERT_NE(link, nullptr);
        Tick(link);
        EXPECT_EQ(link->Live != 0, c.lives) << c.key << " " << c.dying;
        // A link that ends must not have drawn first: two ribbons if it lives, none if it does
        // not.
        EXPECT_EQ(CountRibbons(32134), c.lives ? 2 : 0) << c.key << " " << c.dying;
    }
    // The character slots are global, so they are put back for the tests that follow.
    target.Dying = 0;
    target.Object.Live = 0;
    target.Key = 0;
    target.Object.Position[0] = 0.0f;
    spare.Object.Live = spareLive;
    other->Live = 0;
}

TEST_F(ShieldLinkTest, CrackAddsOneToItsScaleArgumentAndTheMagicMarkKeepsIt) {
    struct Case {
        int type;
        float argument, scale;
        int life;
    } cases[] = {{221, 0.0f, 1.0f, 40}, {221, 0.5f, 1.5f, 40}, {222, 0.0f, 0.0f, 35}, {222, 2.0f, 2.0f, 35}};
    for (const Case& c : cases) {
        OBJECT* mark = Make(c.type, 0, nullptr, c.argument);
        ASSERT_NE(mark, nullptr);
        EXPECT_FLOAT_EQ(mark->Scale, c.scale) << c.type << " " << c.argument;
        EXPECT_EQ(EffectLifeTime(mark), c.life);
        Tick(mark, 10);
        // Both types stand at 0.7 after ten ticks despite their different lives, so the fade does
        // not follow the share of life left, which would be 0.75 and about 0.71.
        EXPECT_NEAR(mark->Alpha, 0.7f, 1e-5f);
    }
}

TEST_F(ShieldLinkTest, ShieldRingDarkensOnlyForSubTypeOneFadesInAndOutAndEndsBelowZero) {
    other->Live = 1;
    for (int sub : {0, 1, 2}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* ring = Make(218, sub, other);
        ASSERT_NE(ring, nullptr);
        EXPECT_FLOAT_EQ(ring->Alpha, 0.0f);
        // Emptied just before the tick, so that the four sprites counted below are this ring's.
        for (OBJECT& s : g_SpritePool) s.Live = 0;
        Tick(ring);
        EXPECT_NEAR(ring->Alpha, 0.05f, 1e-6f);
        EXPECT_FLOAT_EQ(ring->Position[2], other->Position[2] + 100.0f);
        int sprites = 0;
        for (const OBJECT& s : g_SpritePool) {
            if (!s.Live) continue;
            ++sprites;
            EXPECT_EQ(s.Skin, sub == 1 ? 1 : 0) << sub;
        }
        EXPECT_EQ(sprites, 4);
        EXPECT_EQ(CountRibbons(32224), 3);
        int ticks = 1;
        while (ring->Live && ticks < 100) {
            const float alpha = ring->Alpha;
            // The life before the tick decides the direction: from 21 up the alpha rises by 0.05,
            // below 21 it falls by as much.
            const int life = EffectLifeTime(ring);
            Tick(ring), ++ticks;
            if (ring->Live) { EXPECT_NEAR(ring->Alpha, alpha + (life < 21 ? -0.05f : 0.05f), 1e-5f) << life; }
        }
        // Up to 0.7 over 14 ticks, then down again until below zero, well before its 34 ticks of life.
        EXPECT_GE(ticks, 28) << sub;
        // Lives 34 to 21 are the 14 rising ticks and 14 falling ones lead back to about 0.
        // Rounding decides whether the 28th tick is already below zero or a 29th is needed.
        EXPECT_LE(ticks, 29) << sub;
    }
    OBJECT* ring = Make(219, 0, other);
    ASSERT_NE(ring, nullptr);
    Tick(ring);
    EXPECT_FLOAT_EQ(ring->Angle[2], -8.0f);
    other->Live = 0;
    Tick(ring);
    EXPECT_FALSE(ring->Live);
}

TEST_F(ShieldLinkTest, NewWalkMarkerClearsThePinsOfTheOneBefore) {
    hero->Live = 1;
    const float first[3] = {3000.0f, 3000.0f, 0.0f}, second[3] = {3500.0f, 3200.0f, 0.0f};
    for (const float* at : {first, second}) {
        // Only the marker itself is named here; the effects it set around it are left to the next
        // marker's creation.
        RemoveEffectsOfType(224);
        SpawnEffect(224, at, zero, white, 0, hero, -1, 0, 0, 0, 0.6f, -1);
    }
    EXPECT_EQ(Count(224), 1);
    ASSERT_EQ(Count(32140, 11), 1);
    ASSERT_EQ(Count(32380, 0), 1);
    // A count of one could also be the old pin, so the place has to be that of the second marker.
    EXPECT_FLOAT_EQ(First(32140, 11)->Position[0], second[0]);
    EXPECT_FLOAT_EQ(First(32380, 0)->Position[1], second[1]);
    OBJECT* marker = First(224);
    EXPECT_EQ(EffectLifeTime(marker), 30);
    // A pin every fifteen ticks: at life 30 and 15.
    int pins = 0;
    while (marker->Live) {
        const int before = Count(32379, 0);
        Tick(marker);
        // Ticks run at the lives 30 to 1, so 30 and 15 are the only multiples of fifteen met. Pins
        // stay in the pool while only the marker is ticked, so a rise in the count means a new
        // one.
        pins += Count(32379, 0) > before;
    }
    EXPECT_EQ(pins, 2);
}

}  // namespace
}  // namespace fx
