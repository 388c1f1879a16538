// The per-item part effects of the swords, maces and spears (item groups 0 to 3).
#include <cmath>

#include "characters/passes/part_item_effects.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"

namespace {

using partfx::FireGlint;
using partfx::Rnd;
using partfx::Sin;
using partfx::Spin;

void Move(float p[3], float x, float y, float z) { p[0] += x, p[1] += y, p[2] += z; }

// Lightning sparks a little above the bone while the lightning plays.
void LightningAt(const PartEffectDraw& d, int bone) {
    // The roll comes first, so most draws end here without a bone transform.
    if (!d.Lightning()) return;
    float p[3];
    if (!d.Point(bone, p)) return;
    // Both offsets run from -15 to 14. They are added after the bone transform, so the lift of 20
    // does not turn with the weapon.
    const float x = Rnd(30) - 15.0f;
    const float y = Rnd(30) - 15.0f;
    Move(p, x, y, 20.0f);
    d.SparkBurst(p);
}

void Model1156(const PartEffectDraw& d) {
    // Each of the seven bones rolls for its own glint, so they sparkle independently.
    for (int b = 2; b <= 8; ++b) {
        float p[3];
        if (d.Point(b, p)) FireGlint(d, p);
    }
}

void Model1157(const PartEffectDraw& d) {
    for (int b : {1, 2}) {
        // The pulse stays within 0.3..1.0 and drives both size and colour. The grey flare below
        // uses the same sine with a wider swing, -0.1 to 0.9, so the two swell together.
        const float p = Sin(0.002f) * 0.35f + 0.65f;
        const float c[3] = {0.43f * p, 0.14f * p, 0.6f * p};
        d.BoneSprite(kTexFlare01, b, 0.9f * p, c);
        static const float grey[3] = {0.3f, 0.3f, 0.3f};
        d.BoneSprite(kTexFlare01, b, Sin(0.002f) * 0.5f + 0.4f, grey);
    }
}

void Model1158(const PartEffectDraw& d) { LightningAt(d, 1); }

void Model1159(const PartEffectDraw& d) {
    const float p = Sin(0.4f) * 0.25f + 0.7f;
    // Red leads green and blue by a fixed 0.5, so the pulse changes the brightness while the tint
    // stays red.
    const float c[3] = {p, p - 0.5f, p - 0.5f};
    d.BoneSprite(kTexImpack03, 0, 5, -22, -10, 0.75f, c);
    d.BoneSprite(kTexImpack03, 0, -5, -22, -10, 0.75f, c);
}

// The jitter j is used for both y and z, so the glow shakes along one diagonal of bone 4. Size s
// runs from 1.5 to 2.95, and the second glint is 0.4 smaller and a quarter turn ahead, which makes
// a cross. The flares further down look up their own bones and do not depend on that point.
void Model1160(const PartEffectDraw& d) {
    const float j = Rnd(60) / 20.0f - 1.5f;
    const float s = Rnd(30) / 20.0f + 1.5f;
    const float q = Sin(0.7f) * 0.2f + 0.5f;
    const float a = Spin();
    const float c[3] = {0.2f, 0.2f, q};
    float p[3];
    if (d.Point(4, 0, j, j, p)) {
        d.Sprite(kTexShiny02, p, s, c, a);
        d.Sprite(kTexShiny02, p, s - 0.4f, c, a + 90.0f);
        d.Sprite(kTexFlare01, p, 2.3f, c);
    }
    d.BoneSprite(kTexFlare01, 4, 30, 0, 0, 2.0f, c);
    d.BoneSprite(kTexFlare01, 6, 2.0f, c);
    d.BoneSprite(kTexFlare01, 7, 2.0f, c);
    d.BoneSprite(kTexFlare01, 8, 1.0f, c);
}

void Model1161(const PartEffectDraw& d) {
    static const float c[3] = {0.6f, 0.6f, 0.6f};
    // The pair sits 3 units to either side of bone 2 along its z axis.
    d.BoneSprite(kTexImpack03, 2, 0, 0, 3, 0.45f, c);
    d.BoneSprite(kTexImpack03, 2, 0, 0, -3, 0.45f, c);
    float p[3];
    if (!d.Point(2, p)) return;
    d.Sprite(kTexShiny02, p, 0.7f, c);
    // This glint changes size on each draw, between 0.5 and 1.05, over the steady one of 0.7.
    d.Sprite(kTexShiny02, p, Rnd(100) / 180.0f + 0.5f, c, Spin());
    const float v = Sin(0.4f) * 0.25f + 0.6f;
    const float pulse[3] = {v, v, v};
    d.Sprite(kTexFlare01, p, 3.0f, pulse);
}

void Model1162(const PartEffectDraw& d) {
    static const float red[3] = {1.0f, 0.1f, 0.0f};
    d.BoneSprite(kTexFlare01, 1, 1.0f, red);
    // q stays in 0.1..0.5. It brightens the ember and darkens the drip, whose red is 1 - q, so one
    // peaks while the other is at its lowest.
    const float q = Sin(0.7f) * 0.2f + 0.3f;
    const float ember[3] = {0.1f + q, 0.2f, 0.0f};
    float at[3];
    if (d.Point(1, at)) d.Sprite(kTexImpack01, at, Rnd(30) / 60.0f + 0.2f, ember, Spin());

    // One drip runs down a bone at a time, shared by every wearer.
    DripState& drip = PartDripState();
    // The counter climbs 1.5 a draw, from 0 to 21, and the next draw resets it: 15 draws a cycle.
    // Because the state is shared, two wearers on screen make the drip run twice as fast. Bone 0
    // serves until the first reset.
    if (drip.counter >= 20.0f) {
        // Picks one of bones 2..6, the same run that carries the red glow below.
        drip.bone = Random() % 5 + 2;
        drip.counter = 0.0f;
    } else {
        drip.counter += 1.5f;
    }
    const float dripColour[3] = {1.0f - q, 0.0f, 0.0f};
    static const float dark[3] = {0.1f, 0.1f, 0.1f};
    // The counter is the offset along the bone's own y axis, so the drip follows the weapon as it
    // swings. Both layers must use the same offset to stay together.
    d.BoneSprite(kTexWaterfall4, drip.bone, 0, drip.counter, 0, 0.7f, dripColour);
    d.BoneSprite(kTexWaterfall2, drip.bone, 0, drip.counter, 0, 0.3f, dark);

    const float p = Sin(0.4f) * 0.25f + 0.2f;
    const float glow[3] = {0.8f + p, 0.1f, 0.0f};
    d.BoneSprites(kTexFlare01, 2, 6, 1.1f, glow);
    LightningAt(d, 6);
}

void Model1163(const PartEffectDraw& d) {
    static const float gold[3] = {0.8f, 0.6f, 0.2f}, teal[3] = {0.3f, 0.8f, 0.7f}, red[3] = {0.9f, 0.1f, 0.1f};
    // The same gold flare is submitted twice, as two overlapping sprites; dropping one changes the
    // look.
    d.BoneSprite(kTexFlare01, 11, 0.6f, gold);
    d.BoneSprite(kTexFlare01, 11, 0.6f, gold);
    for (float s : {0.5f, 0.3f})
        for (int b : {12, 13}) d.BoneSprite(kTexFlare01, b, s, teal);
    // The red marks shrink from 0.8 at bone 1 to 0.5 at bones 6 and 7.
    d.BoneSprite(kTexLightmarks, 1, 0.8f, red);
    d.BoneSprites(kTexLightmarks, 2, 4, 0.7f, red);
    d.BoneSprite(kTexLightmarks, 5, 0.6f, red);
    d.BoneSprites(kTexLightmarks, 6, 7, 0.5f, red);
}

void Model1164(const PartEffectDraw& d) {
    static const float green[3] = {0.1f, 0.9f, 0.1f};
    // The same taper over bones 1 to 7 as the red marks of Model1163, each 0.2 smaller.
    d.BoneSprite(kTexLightmarks, 1, 0.6f, green);
    d.BoneSprites(kTexLightmarks, 2, 4, 0.5f, green);
    d.BoneSprite(kTexLightmarks, 5, 0.4f, green);
    d.BoneSprites(kTexLightmarks, 6, 7, 0.3f, green);
    for (int b = 1; b <= 7; ++b) {
        float p[3];
        // About one bone in four sheds a particle per draw. The roll stands before Point, so most
        // bones skip the transform. The particle takes the part object's angle and owner, although
        // the sprites of this model belong to the wearer.
        if (Random() % 4 == 0 && d.Point(b, p)) d.Particle(kTexWaterfall4, 12, p, 0.5f, green, d.po->Angle, d.po);
    }
}

void Model1165(const PartEffectDraw& d) {
    const float s = Rnd(15) / 30.0f + 0.5f;
    static const float blue[3] = {0.1f, 0.4f, 0.9f}, deep[3] = {0.0f, 0.3f, 0.7f};
    // These four flares take the wearer's own light as their colour, so they dim and tint with it.
    for (int b = 8; b <= 11; ++b) d.BoneSprite(kTexFlareBlue, b, 0.4f, d.co->Light);
    float p[3];
    if (d.Point(8, p)) {
        d.Sprite(kTexShiny05, p, s, blue);
        // Anchored inside the check because the ribbon needs a valid point; a failed lookup leaves
        // the wearer's stored point as it was.
        d.AnchorRibbon(17, 25.0f, p);
    }
    d.BoneSprite(kTexShiny05, 9, s, blue);
    d.BoneSprite(kTexShiny05, 10, 0.4f, blue);
    d.BoneSprite(kTexShiny05, 11, 0.4f, blue);
    // One scale for each of bones 2..7, from 1.0 down to 0.1. The loop's limit of 6 has to match
    // the length of this list.
    const float scales[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.1f};
    for (int i = 0; i < 6; ++i) d.BoneSprite(kTexLightmarks, 2 + i, scales[i], deep);
}

void Model2168(const PartEffectDraw& d) {
    // With L at 0.4 this is {0.4, 0.36, 0}, a yellow that flickers with the draw.
    const float c[3] = {d.L, 0.9f * d.L, 0.0f};
    static const float grey[3] = {0.5f, 0.5f, 0.5f};
    d.BoneSprite(kTexFlare01, 1, 2.0f, c);
    // The pulse dips below zero; the sprite takes it as it is.
    d.BoneSprite(kTexFlare01, 1, Sin(0.002f) + 0.5f, grey);
}

void Model2169(const PartEffectDraw& d) {
    const float s = Sin(0.001f) + 1.0f;
    // Blue is scaled past the other channels and can exceed 1: L of 0.4 gives {0.08, 0.04, 1.2}.
    const float c[3] = {0.2f * d.L, 0.1f * d.L, 3.0f * d.L};
    d.BoneSprite(kTexFlare01, 1, -15, 0, 0, s, c);
    float p[3];
    if (!d.Point(1, 10, 0, 0, p)) return;
    d.Sprite(kTexFlare01, p, s, c);
    // The angle follows a sine between -360 and 360, so the glints slow down, stop and turn back
    // instead of spinning steadily. One gets a and the other 360 - a, which keeps them turning
    // against each other.
    const float a = Sin(0.01f) * 360.0f;
    const float v = Sin(0.001f) * 0.5f + 0.5f;
    const float w[3] = {v, v, v};
    d.Sprite(kTexShiny02, p, 0.6f, w, 360.0f - a);
    d.Sprite(kTexShiny02, p, 0.6f, w, a);
}

void Model2170(const PartEffectDraw& d) {
    static const float grey[3] = {0.5f, 0.5f, 0.5f};
    for (int b = 2; b <= 5; ++b) {
        float p[3];
        // A missing bone skips only its own glow; the remaining bones are still tried.
        if (!d.Point(b, -10, 0, 0, p)) continue;
        const float v = Sin(0.002f) * 0.35f + 0.65f;
        const float c[3] = {0.6f * v, 0.8f * v, v};
        d.Sprite(kTexFlare01, p, 1.0f, c);
        // Only bone 4 gets the glint, at a fresh angle each draw.
        if (b == 4) d.Sprite(kTexShiny02, p, 0.6f, grey, Rnd(360));
    }
}

void Model2171(const PartEffectDraw& d) {
    // p runs from 0.2 to 1.2 and drives three things: the warm colour, the size of its glint, and
    // how far the cold glow slides along bone 1, from -2 to -12.
    const float p = Sin(0.001f) * 0.5f + 0.7f;
    const float warm[3] = {p, 0.8f * p, 0.6f * p};
    float at[3];
    if (d.Point(2, at)) {
        d.Sprite(kTexFlare01, at, 1.5f, warm);
        d.Sprite(kTexShiny02, at, 0.5f * p, warm);
    }
    const float r = Rnd(360);
    static const float cold[3] = {0.6f, 0.8f, 1.0f};
    if (!d.Point(1, -10.0f * p, 0, 0, at)) return;
    d.Sprite(kTexFlare01, at, 0.7f, cold);
    d.Sprite(kTexShiny02, at, 0.5f, cold, r);
    d.Sprite(kTexShiny02, at, 0.4f, cold, 360.0f - r);
}

void Model2172(const PartEffectDraw& d) {
    static const float c[3] = {1.0f, 0.6f, 0.3f};
    d.BoneSprite(kTexFlare01, 1, 1.3f, c);
    for (int k = 0; k < 3; ++k) {
        float p[3];
        // The three glows sit at x = -10, 5 and 20 on the same bone 2, so they appear or fail
        // together.
        if (!d.Point(2, 15.0f * k - 10.0f, 0, 0, p)) continue;
        d.Sprite(kTexFlare01, p, 1.3f, c);
        d.Sprite(kTexShiny02, p, 0.4f, c, Rnd(360));
    }
}

void Model2173(const PartEffectDraw& d) {
    // One angle is drawn for both glints, which get r and 360 - r and so stay mirrored while they
    // jump about.
    const float r = Rnd(360);
    const float v = Sin(0.002f) * 0.3f + 0.7f;
    const float blue[3] = {0.0f, 0.5f * v, v};
    static const float grey[3] = {0.5f, 0.5f, 0.5f};
    float p[3];
    if (!d.Point(1, p)) return;
    d.Sprite(kTexFlare01, p, 2.0f, blue);
    d.Sprite(kTexShiny02, p, 1.0f, grey, r);
    d.Sprite(kTexShiny02, p, 1.0f, grey, 360.0f - r);
}

void Model2174(const PartEffectDraw& d) {
    // A single fire glow at the origin of bone 0.
    float p[3];
    if (d.Point(0, p)) FireGlint(d, p);
}

void Model2175(const PartEffectDraw& d) {
    static const float c[3] = {1.0f, 0.3f, 0.0f};
    float p[3];
    // j and s are drawn anew for each group of sprites, so glints and flare shake apart from each
    // other. Here y falls between -101.5 and -98.55, near one end of the weapon; the last group
    // sits around +100 with a smaller jitter and size.
    float j = Rnd(60) / 20.0f - 1.5f;
    float s = Rnd(10) / 20.0f + 1.4f;
    if (d.Point(0, 0, j - 100.0f, j, p)) {
        d.Sprite(kTexShiny02, p, s, c);
        d.Sprite(kTexShiny02, p, s - 0.3f, c, 20.0f);
    }
    j = Rnd(60) / 20.0f - 1.5f;
    s = Rnd(10) / 20.0f + 1.0f;
    if (d.Point(0, 0, j - 100.0f, j, p)) d.Sprite(kTexFlare01, p, s + 0.3f, c);
    j = Rnd(40) / 20.0f - 1.0f;
    s = Rnd(8) / 20.0f + 0.4f;
    if (d.Point(0, 0, 100.0f + j, j, p)) {
        d.Sprite(kTexShiny02, p, s, c);
        d.Sprite(kTexShiny02, p, s - 0.2f, c, 90.0f);
    }
}

void Model2176(const PartEffectDraw& d) {
    // v runs from -0.2 to 0.4 and is added to all three channels, so the glint brightens and fades
    // as a whole.
    const float v = Sin(0.002f) * 0.3f + 0.1f;
    const float glint[3] = {0.8f + v, 0.5f + v, 0.1f + v};
    static const float amber[3] = {0.7f, 0.5f, 0.3f}, pale[3] = {0.8f, 0.6f, 0.4f};
    float p[3];
    if (d.Point(1, p)) {
        d.Sprite(kTexShiny02, p, Rnd(10) / 30.0f + 1.7f, glint);
        d.Sprite(kTexFlare01, p, 3.0f, amber);
    }
    d.BoneSprite(kTexFlare01, 2, 1.5f, pale);
    d.BoneSprite(kTexFlare01, 3, 1.2f, pale);
}

void Model2177(const PartEffectDraw& d) {
    static const float leaf[3] = {0.5f, 0.8f, 0.5f}, rose[3] = {0.9f, 0.1f, 0.3f}, mint[3] = {0.5f, 0.8f, 0.6f},
                       mist[3] = {0.5f, 0.8f, 0.8f};
    d.BoneSprite(kTexShiny05, 11, 0.2f, leaf);
    d.BoneSprite(kTexShiny05, 10, 0.2f, leaf);
    for (int b : {9, 8, 1}) d.BoneSprite(kTexShiny05, b, 0.2f, rose);
    d.BoneSprite(kTexFlare01, 1, 0.8f, rose);
    float p[3];
    if (d.Point(24, p)) {
        // Three turns at different speeds, the middle one negated so that it goes against the
        // others. At time 10010 the angles are 40, -300 and 200 degrees.
        const int t = static_cast<int>(g_fWorldTime * 0.04f) % 360;
        const int u = static_cast<int>(g_fWorldTime * 0.03f) % 360;
        const int w = static_cast<int>(g_fWorldTime * 0.02f) % 360;
        d.Sprite(kTexShiny05, p, 0.3f, mint);
        d.Sprite(kTexFlare01, p, 2.0f, mint);
        d.Sprite(kTexPinLights, p, 0.5f, mint, static_cast<float>(t));
        d.Sprite(kTexPinLights, p, 0.7f, mint, -static_cast<float>(u));
        d.Sprite(kTexPinLights, p, 0.9f, mint, static_cast<float>(w));
        // The mist appears on about two draws in three, 15 units below the bone in world space.
        if (Random() % 3 != 0) {
            const float low[3] = {p[0], p[1], p[2] - 15.0f};
            d.Particle(kTexClud64, 9, low, 0.4f, mist);
        }
        if (Random() % 10 == 0) {
            float at[3];
            // Scatters the effect by -30 to 27 units on each axis around the bone.
            for (int i = 0; i < 3; ++i) at[i] = p[i] + (Rnd(20) - 10.0f) * 3.0f;
            d.Effect(497, 0, at, 0.22f, mint, d.po);
        }
    }
    // The flares grow in steps, 0.2 to 0.3 to 0.4, over bones 12 to 23.
    d.BoneSprites(kTexFlare01, 12, 15, 0.2f, mint);
    d.BoneSprites(kTexFlare01, 16, 20, 0.3f, mint);
    d.BoneSprites(kTexFlare01, 21, 23, 0.4f, mint);
}

// The bolt's state is kept in the part object between draws, in UserInt1 and bone points 1 and 3,
// so wearers who share that object show the same bolt.
void Model2178(const PartEffectDraw& d) {
    const float p = std::fabs(Sin(0.0008f)) * 0.8f + 0.2f;
    static const float e[3] = {0.6f, 0.5f, 0.8f}, g[3] = {0.8f, 0.8f, 0.8f};
    const float f[3] = {0.6f * p, 0.5f * p, 0.8f * p};
    OBJECT* po = d.po;
    // The bolt's texture and offsets are picked anew in the first tenth of each second.
    if (WorldTimeInt() / 100 % 10 == 0) {
        // Each draw inside the window picks again, and the last pick holds for the other nine
        // tenths. Time 12034 gives 120 % 10 = 0 and picks; 12150 gives 1 and keeps.
        po->UserInt1 = Random() % 100;
        for (int i = 0; i < 3; ++i) po->BonePoints[1][i] = Rnd(10) - 5.0f;
        for (int i = 0; i < 3; ++i) po->BonePoints[3][i] = (Rnd(10) - 5.0f) * 1.2f;
    }
    // The tens digit modulo 3 chooses one of three consecutive textures: 57 gives 5 % 3 = 2, the
    // third. The digits 0, 3, 6 and 9 all lead to the first, so it comes up four times in ten.
    const int bolt = kTexLightningMega + po->UserInt1 / 10 % 3;
    // The two step and divisor columns divide a random number, so a smaller value means a wider
    // spread. The flare at bone 3 runs from 1.0 to 1.9, the one at bone 4 from 1.5 to 3.3.
    const struct {
        int bone;
        float flareBase, flareStep, shiny, boltDivisor, boltBase;
        const float* offset;
    } ends[] = {{3, 1.0f, 10.0f, 0.5f, 100.0f, 0.5f, po->BonePoints[1]},
                {4, 1.5f, 5.0f, 1.0f, 50.0f, 0.8f, po->BonePoints[3]}};
    for (const auto& end : ends) {
        float at[3];
        if (!d.Point(end.bone, at)) continue;
        d.Sprite(kTexFlare01, at, Rnd(10) / end.flareStep + end.flareBase, e);
        d.Sprite(kTexShiny02, at, end.shiny, f);
        const float moved[3] = {at[0] + end.offset[0], at[1] + end.offset[1], at[2] + end.offset[2]};
        // The random part is negative, -20 to -10, so the bolt is smaller than its base: 0.3 to
        // 0.4 at bone 3 and 0.4 to 0.6 at bone 4.
        const float s = (Rnd(11) - 20.0f) / end.boltDivisor + end.boltBase;
        d.Sprite(bolt, moved, s, g, Rnd(380));
    }
}

void Model2179(const PartEffectDraw& d) {
    static const float ice[3] = {0.5f, 0.8f, 0.9f}, mark[3] = {0.4f, 0.7f, 0.9f}, mote[3] = {0.4f, 0.6f, 0.9f},
                       sky[3] = {0.5f, 0.6f, 0.9f}, bronze[3] = {0.8f, 0.5f, 0.2f}, white[3] = {1.0f, 1.0f, 1.0f};
    float p[3];
    if (d.Point(5, p)) {
        d.Sprite(kTexShiny02, p, 0.5f, ice);
        d.Sprite(kTexLightmarks, p, 1.0f, mark);
        // Spawns only when the whole world time is a multiple of 14: 2800 does, 2801 does not. The
        // rate therefore depends on which times the draws happen to fall on.
        if (WorldTimeInt() % 14 == 0) d.Particle(kTexShiny05, 1, p, 1.0f, mote);
    }
    d.BoneSprite(kTexShiny02, 6, 1.1f, sky);
    d.BoneSprite(kTexShiny02, 2, 0.5f, bronze);
    d.BoneSprite(kTexShiny02, 3, 0.5f, bronze);
    // The flare swells to 0.5 and shrinks to nothing at each zero of the sine.
    d.BoneSprite(kTexFlare, 4, std::fabs(Sin(0.0015f)) * 0.5f, white);
}

void Model2683(const PartEffectDraw& d) {
    // L scales the three channels alike, so the flicker changes the brightness and leaves the blue
    // tint.
    const float c[3] = {0.2f * d.L, 0.1f * d.L, 0.8f * d.L};
    d.BoneSprites(kTexFlare01, 1, 8, 1.3f, c);
}

void Model2684(const PartEffectDraw& d) {
    static const float pink[3] = {0.9f, 0.2f, 0.7f}, green[3] = {0.2f, 0.9f, 0.1f};
    // Each bone gets a large and a small sprite of the same pink, the small one inside the large.
    for (int b : {3, 4}) {
        d.BoneSprite(kTexShiny05, b, 0.8f, pink);
        d.BoneSprite(kTexShiny05, b, 0.3f, pink);
    }
    d.BoneSprite(kTexFlare01, 5, 1.5f, green);
}

}  // namespace

// Maps a model number to its recipe. 1168 borrows the recipe of 1158, and 2684 is the one entry
// here whose sprites belong to the part object. The search stops at the first match, so a second
// entry for a model would have no effect.
const PartEffectEntry kPartEffectsGroups0To3[] = {
    {1156, Model1156, false}, {1157, Model1157, false}, {1158, Model1158, false}, {1159, Model1159, false},
    {1160, Model1160, false}, {1161, Model1161, false}, {1162, Model1162, false}, {1163, Model1163, false},
    {1164, Model1164, false}, {1165, Model1165, false}, {1168, Model1158, false}, {2168, Model2168, false},
    {2169, Model2169, false}, {2170, Model2170, false}, {2171, Model2171, false}, {2172, Model2172, false},
    {2173, Model2173, false}, {2174, Model2174, false}, {2175, Model2175, false}, {2176, Model2176, false},
    {2177, Model2177, false}, {2178, Model2178, false}, {2179, Model2179, false}, {2683, Model2683, false},
    {2684, Model2684, true},
};
// Taken here because the header declares the array without a size. The header must stay included:
// without its extern declarations these constants would be local to this unit and the lookup would
// not link.
const int kPartEffectsGroups0To3Count = sizeof(kPartEffectsGroups0To3) / sizeof(kPartEffectsGroups0To3[0]);
