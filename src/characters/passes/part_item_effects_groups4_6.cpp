// The per-item part effects of the bows, staffs and group-6 items (item groups 4 to 6) and of the
// dual-weapon class's hand model.
#include <cmath>
#include <initializer_list>

#include "characters/passes/part_item_effects.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"

namespace {

using partfx::FireGlint;
using partfx::Rnd;
using partfx::Sin;
using partfx::Spin;

// Radians per degree, for the sine and cosine in MakeRing.
constexpr float kDegrees = 3.14159265f / 180.0f;

// A pulse that turns with time: its scale swells with the sine of the angle, its colour with the cosine.
struct Ring {
    float s;
    float c;
};
// The angle steps through whole degrees from start to start + period - 1, then jumps back. With
// (0.02, 90, 0, 0.3) at time 1510 it is 30 degrees: scale 0.15, colour 0.87. Over 0..89 degrees
// the ring grows from nothing while it fades, so the jump happens when it is nearly dark.
Ring MakeRing(float k, int period, int start, float most) {
    const float a = static_cast<float>(static_cast<int>(g_fWorldTime * k) % period + start) * kDegrees;
    return {std::fabs(std::sin(a)) * most, std::fabs(std::cos(a))};
}

// -(int(t × k) mod 360), the backward turn of the pin lights and shock waves.
float BackTurn(float k) { return -static_cast<float>(static_cast<int>(g_fWorldTime * k) % 360); }

// The shared recipe of several bows: one glint of size 1 on each listed bone, its colour scaled by
// the flicker. For (1, 0.6, 0.2) and L of 0.4 that is {0.4, 0.24, 0.08}.
void BowGlow(const PartEffectDraw& d, std::initializer_list<int> bones, float r, float g, float b) {
    const float c[3] = {r * d.L, g * d.L, b * d.L};
    for (int bone : bones) d.BoneSprite(kTexShiny02, bone, 1.0f, c);
}

void Model3189(const PartEffectDraw& d) { BowGlow(d, {2, 6}, 1.0f, 0.6f, 0.2f); }
void Model3191(const PartEffectDraw& d) { BowGlow(d, {13, 14, 15, 16, 17, 18}, 0.6f, 1.0f, 0.8f); }
// Two runs of bones, 13 to 18 and 5 to 8, share one colour. The order of the list only sets the
// order of submission.
void Model3202(const PartEffectDraw& d) { BowGlow(d, {13, 14, 15, 16, 17, 18, 5, 6, 7, 8}, 0.5f, 0.5f, 0.8f); }

void Model3204(const PartEffectDraw& d) {
    const float c[3] = {0.5f * d.L, 0.5f * d.L, 0.8f * d.L};
    static const float white[3] = {1.0f, 1.0f, 1.0f};
    for (int b = 1; b <= 5; ++b) {
        float p[3];
        // The glows sit 10 units along each bone's own z axis.
        if (!d.Point(b, 0, 0, 10, p)) continue;
        d.Sprite(kTexShiny02, p, 1.0f, c);
        // Bone 5 gets a steady white flare; on the other four the flare flickers with L like the
        // glint.
        d.Sprite(kTexFlare01, p, 2.0f, b == 5 ? white : c);
    }
}

// The flares at bones 6 and 2 are drawn everywhere, the tip at bone 9 only outside a safe zone.
// The early return splits the two, so anything meant to show in a safe zone has to come before it.
void Model3205(const PartEffectDraw& d) {
    const float s = Sin(0.001f) + 1.0f;
    const float c[3] = {3.0f * d.L, d.L, d.L};
    d.BoneSprite(kTexFlare01, 6, 0.8f * s, c);
    d.BoneSprite(kTexFlare01, 2, 0.8f * s, c);
    // As in Model2169, the angle swings with a sine, so the paired glints turn against each other
    // and reverse instead of spinning on.
    const float a = Sin(0.01f) * 360.0f;
    const float v = Sin(0.001f) * 0.3f + 0.3f;
    // The glints at the tip are put away in a safe zone.
    if (d.c->SafeZone) return;
    float p[3];
    if (!d.Point(9, 10, 0, 0, p)) return;
    // v runs from 0 to 0.6, so the tip fades out completely at the bottom of the pulse. Red is
    // three times as strong and reaches 1.8.
    const float grey[3] = {v, v, v}, red[3] = {3.0f * v, v, v};
    d.Sprite(kTexFlare01, p, 0.8f * s, grey);
    d.Sprite(kTexShiny02, p, 0.8f, red, 360.0f - a);
    d.Sprite(kTexShiny02, p, 0.8f, red, a);
}

void Model3206(const PartEffectDraw& d) {
    static const float spark[3] = {0.8f, 0.8f, 0.2f}, olive[3] = {0.5f, 0.5f, 0.1f}, light[3] = {1.0f, 1.0f, 0.4f};
    // One roll covers both bones, so bones 4 and 12 spark together on about half the draws.
    if (Random() % 2 == 1) {
        float p[3];
        for (int b : {4, 12})
            if (d.Point(b, p)) d.Particle(kTexSpark03, 11, p, 0.8f, spark);
    }
    d.BoneSprite(kTexFlare01, 7, 2.0f, olive);
    d.BoneSprite(kTexFlare01, 15, 2.0f, olive);
    // Three flares of growing size on one point, 20 units along bone 0, build a glow that is
    // brightest in the middle.
    for (float s : {0.8f, 1.3f, 2.0f}) d.BoneSprite(kTexFlare01, 0, 20, 0, 0, s, light);
}

void Model3207(const PartEffectDraw& d) {
    static const float green[3] = {0.0f, 0.7f, 0.0f}, spark[3] = {0.3f, 0.9f, 0.2f};
    const int bones[] = {10, 28, 34, 16};
    for (int b : bones) d.BoneSprite(kTexFlare01, b, 1.2f, green);
    // One roll decides for all four bones; the flares above are drawn either way.
    if (Random() % 2 != 1) return;
    for (int b : bones) {
        float p[3];
        if (d.Point(b, p)) d.Particle(kTexSpark03, 14, p, 0.05f, spark);
    }
}

void Model3208(const PartEffectDraw& d) {
    static const float c[3] = {0.2f, 0.25f, 0.3f};
    const float frame = d.co->AnimationFrame;
    // Shots are rolled only while the animation frame is within 4.5..5.0, both ends included, and
    // each draw in that window rolls 0 to 2 again. The total per attack therefore depends on how
    // many draws fall inside it.
    const int shots = frame >= 4.5f && frame <= 5.0f ? Random() % 3 : 0;
    d.BoneSprite(kTexFlare01, 0, 0.8f, c);
    // Together with bone 0 above, this lights 43 bones and leaves out bone 1.
    d.BoneSprites(kTexFlare01, 2, 43, 0.8f, c);
    // The bolts leave from both ends of the bow.
    float ends[2][3];
    // Both ends are needed: if either lookup fails no bolts leave, but the flares have already
    // been drawn.
    if (!d.Point(2, ends[0]) || !d.Point(43, ends[1])) return;
    // Each shot makes four effects, two subtypes at each of two ends, so a draw with two shots
    // spawns eight.
    for (int n = 0; n < shots; ++n)
        for (const float* p : ends)
            for (int sub : {0, 1}) d.Effect(299, sub, p, 0.6f, c);
}

void Model3209(const PartEffectDraw& d) {
    static const float c[3] = {0.2f, 0.8f, 0.5f};
    for (int b : {7, 11}) {
        float p[3];
        if (!d.Point(b, p)) continue;
        // The flare is submitted twice on purpose of brightness and count alike: two overlapping
        // sprites per bone.
        d.Sprite(kTexFlare01, p, 0.8f, c);
        d.Sprite(kTexFlare01, p, 0.8f, c);
        // Two rings run at different speeds. The first grows from nothing, the second starts at 30
        // degrees and so at half its full size of 0.3. At time 1510 they stand at 30 and 45
        // degrees, with scales 0.15 and 0.21.
        for (const Ring r : {MakeRing(0.02f, 90, 0, 0.3f), MakeRing(0.05f, 60, 30, 0.3f)}) {
            const float rc[3] = {0.2f * r.c, 0.8f * r.c, 0.5f * r.c};
            d.Sprite(kTexShockWave, p, r.s, rc);
        }
    }
    // Bones 22 to 29 light up only during actions 38 to 155, both included.
    const int action = d.co->CurrentAction;
    if (action >= 38 && action <= 155) d.BoneSprites(kTexFlare, 22, 29, 0.4f, c);
}

void Model3707(const PartEffectDraw& d) {
    for (int k = 0; k < 10; ++k) {
        float p[3];
        // Ten fires in a row along bone 0, from x = -180 to 90 in steps of 30, each with its own
        // roll for a glint.
        if (d.Point(0, 30.0f * k - 180.0f, -40, 0, p)) FireGlint(d, p);
    }
}

void Model3708(const PartEffectDraw& d) {
    const float v = Sin(0.002f) * 0.3f + 0.7f;
    // Drawn once for the whole model, so the glint pairs at all three points jump to the same
    // angle on each draw.
    const float r = Rnd(360);
    const float blue[3] = {0.0f, 0.5f * v, v};
    static const float grey[3] = {0.5f, 0.5f, 0.5f};
    // Bone 8 carries the same glow as bones 5 and 6 at twice the size.
    const struct {
        int bone;
        float flare, shiny;
    } points[] = {{5, 1.0f, 0.5f}, {6, 1.0f, 0.5f}, {8, 2.0f, 1.0f}};
    for (const auto& at : points) {
        float p[3];
        if (!d.Point(at.bone, p)) continue;
        d.Sprite(kTexFlare01, p, at.flare, blue);
        d.Sprite(kTexShiny02, p, at.shiny, grey, r);
        d.Sprite(kTexShiny02, p, at.shiny, grey, 360.0f - r);
    }
}

void Model3709(const PartEffectDraw& d) {
    const float j = Rnd(60) / 20.0f - 1.5f;
    float a[3];
    // The point shakes slightly around y = -170 on bone 0, and everything in this block, the
    // ribbon's anchor included, uses that one shaken point and moves with it.
    if (d.Point(0, 0, j - 170.0f, j, a)) {
        static const float grey[3] = {0.4f, 0.4f, 0.4f}, pink[3] = {1.0f, 0.4f, 1.0f};
        d.Sprite(kTexSpark03, a, Rnd(15) / 20.0f + 1.8f, grey);
        d.AnchorRibbon(17, 30.0f, a);
        // s runs from 1.0 to 1.7. The crossed glint is 0.3 smaller and turned by 90 degrees.
        const float s = Rnd(15) / 20.0f + 1.0f;
        d.Sprite(kTexFlare01, a, s, pink);
        d.Sprite(kTexShiny02, a, s, pink);
        d.Sprite(kTexShiny02, a, s - 0.3f, pink, 90.0f);
        d.Particle(kTexSpark03, 11, a, 2.0f, pink);
    }
    // q stays in 0.3..0.7, so red and blue pulse between 0.2 and 0.6 and do not drop below zero
    // after the 0.1 is taken off.
    const float q = Sin(0.7f) * 0.2f + 0.5f;
    const float c[3] = {q - 0.1f, 0.1f, q - 0.1f};
    const float spin = Spin();
    const struct {
        int bone;
        float x, y, big, small;
    } glints[] = {{2, 0, 10, 1.5f, 1.2f}, {1, -40, -10, 1.0f, 0.7f}, {1, -160, -5, 1.2f, 1.0f}};
    // Each point gets a large and a small glint a quarter turn apart, and all of them share one
    // spin.
    for (const auto& g : glints) {
        float p[3];
        if (!d.Point(g.bone, g.x, g.y, 0, p)) continue;
        d.Sprite(kTexShiny02, p, g.big, c, spin);
        d.Sprite(kTexShiny02, p, g.small, c, spin + 90.0f);
    }
}

// A tremble of 0 to 0.018, small enough to shimmer without a visible change of size.
float Jitter() { return Rnd(10) / 500.0f; }

void Model3710(const PartEffectDraw& d) {
    const float q = Sin(0.7f) * 0.2f + 0.3f;
    static const float pale[3] = {0.7f, 0.7f, 0.7f}, ground[3] = {0.6f, 1.0f, 0.6f}, leaf[3] = {0.1f, 0.8f, 0.1f},
                       grey[3] = {0.5f, 0.5f, 0.5f}, white[3] = {0.8f, 0.8f, 0.8f}, bright[3] = {0.1f, 1.0f, 0.1f};
    const float glow[3] = {0.2f, 0.6f + q, 0.2f}, shine[3] = {0.4f, 0.5f + q, 0.4f};
    const float a = Spin();
    // Keeps the tremble of the ground ring at bone 9 for the glint at bone 4 further down. It
    // stays 0 when bone 9 is missing, so that glint is still drawn at its plain size.
    float r4 = 0.0f;
    float p[3];
    if (d.Point(9, p)) {
        d.Sprite(kTexFlare01, p, 0.3f + Jitter(), pale);
        d.Sprite(kTexFlare01, p, 4.0f + Jitter(), glow);
        // Turns the other way from the ground ring and slower, 0.144 degrees per time unit against
        // 0.216.
        d.Sprite(kTexShiny02, p, 1.2f + Rnd(30) / 60.0f, shine, -(g_fWorldTime * 0.0004f * 360.0f));
        r4 = Jitter();
        d.Sprite(kTexMagicGround1, p, 0.25f + r4, ground, a);
    }
    for (int k = 0; k < 4; ++k) {
        // Pairs bones 5..8 in green with bones 10..13 in grey.
        d.BoneSprite(kTexFlare01, 5 + k, 0.2f, leaf);
        d.BoneSprite(kTexFlare01, 10 + k, 0.3f, grey);
    }
    d.BoneSprite(kTexShiny02, 4, 0.6f + r4, leaf, a);
    if (!d.Point(2, p)) return;
    // One tremble for all four sprites at bone 2, so they swell together as a single glow.
    const float r = Jitter();
    d.Sprite(kTexMagicGround1, p, 0.15f + r, ground, a);
    d.Sprite(kTexFlare01, p, 0.7f + r, white, -a);
    d.Sprite(kTexShiny02, p, 0.5f + r, bright, a);
    d.Sprite(kTexFlare01, p, 2.0f + r, glow);
}

void Model3727(const PartEffectDraw& d) {
    static const float ember[3] = {0.8f, 0.3f, 0.1f}, rose[3] = {0.8f, 0.2f, 0.4f};
    const struct {
        int bone;
        float s;
    } flares[] = {{4, 0.8f}, {5, 0.4f}, {6, 0.8f}, {7, 0.8f}, {8, 2.0f}, {9, 0.8f}};
    for (const auto& f : flares) d.BoneSprite(kTexFlare01, f.bone, f.s, ember);
    // The pulse stays within 0.2..1.0, so the dim flares at bones 2 and 3 do not go out.
    const float p = std::fabs(Sin(0.001f)) * 0.8f + 0.2f;
    const float dim[3] = {0.8f * p, 0.1f * p, 0.3f * p};
    // Drawn once, between 0.8 and 1.25, so both bones flicker at the same size.
    const float s = Rnd(10) / 20.0f + 0.8f;
    for (int b : {2, 3}) {
        d.BoneSprite(kTexFlare01, b, 2.0f, dim);
        d.BoneSprite(kTexShiny05, b, s, rose);
    }
    float at[3];
    // Kind 47 uses entry 1 of the wearer's bone points, so it does not disturb a ribbon of kind
    // 17, which other recipes anchor in entry 0.
    if (d.Point(3, at)) d.AnchorRibbon(47, 25.0f, at);
}

void Model3728(const PartEffectDraw& d) {
    static const float blue[3] = {0.3f, 0.3f, 0.9f}, red[3] = {0.7f, 0.1f, 0.2f}, pink[3] = {0.9f, 0.3f, 0.5f},
                       grey[3] = {0.7f, 0.7f, 0.7f};
    // Bones 2 and 3 are listed twice and get two overlapping flares each.
    const struct {
        int bone;
        float s;
    } flares[] = {{2, 2.0f}, {2, 2.0f}, {3, 2.5f}, {3, 2.5f}, {4, 3.0f}};
    for (const auto& f : flares) d.BoneSprite(kTexFlare01, f.bone, f.s, blue);
    d.BoneSprite(kTexFlare01, 5, 2.0f, red);
    float p[3];
    // Everything below belongs to bone 5, so the recipe can end here without losing another bone's
    // glow.
    if (!d.Point(5, p)) return;
    const float s = Rnd(15) / 20.0f + 1.0f;
    d.Sprite(kTexShiny05, p, 0.8f, pink);
    d.Sprite(kTexShiny02, p, s, pink);
    d.Sprite(kTexShiny02, p, s - 0.3f, pink, 90.0f);
    d.Particle(kTexSpark03, 11, p, 2.0f, pink);
    d.AnchorRibbon(17, 30.0f, p);
    d.Sprite(kTexShiny03, p, 2.0f, grey);
}

void Model3729(const PartEffectDraw& d) {
    static const float red[3] = {1.0f, 0.1f, 0.2f}, wave[3] = {0.7f, 0.1f, 0.6f}, amber[3] = {0.9f, 0.5f, 0.2f},
                       gold[3] = {0.9f, 0.7f, 0.4f}, rose[3] = {0.9f, 0.1f, 0.3f};
    OBJECT* po = d.po;
    // The ring lives in the part object: every wearer's draw grows it.
    po->Timer += 0.01f;
    // Bone point 1 of the part object holds the ring's colour here, not a position.
    float* ring = po->BonePoints[1];
    // A timer that starts at 0 also lands here, which fills in the colour before its first use.
    // After a reset the timer climbs from 0.15 to 0.9 in about 75 draws.
    if (po->Timer <= 0.1f || po->Timer > 0.9f) {
        po->Timer = 0.15f;
        for (int i = 0; i < 3; ++i) ring[i] = wave[i];
    }
    // Past 0.5 the colour loses 5% a draw and is down to about an eighth after 40 draws, so the
    // ring has almost faded when it restarts. The reset comes first and sets the timer below 0.5,
    // so a new ring is not dimmed.
    if (po->Timer > 0.5f)
        for (int i = 0; i < 3; ++i) ring[i] *= 0.95f;
    float p[3];
    if (d.Point(1, p)) {
        d.Sprite(kTexShiny05, p, 0.7f, red);
        d.Sprite(kTexLightmarks, p, 0.6f, red);
        d.Sprite(kTexFlare01, p, 2.0f, red);
        // This wave keeps its size and turns backward; the next one uses the timer as its scale
        // and does the growing.
        d.Sprite(kTexShockWave, p, 0.65f, wave, BackTurn(0.05f));
        d.Sprite(kTexShockWave, p, po->Timer, ring);
        d.Sprite(kTexLightmarks, p, Rnd(5) / 25.0f + 0.3f, amber);
    }
    d.BoneSprite(kTexShiny05, 2, 0.3f, gold);
    d.BoneSprite(kTexLightmarks, 2, 0.4f, rose);
    d.BoneSprite(kTexShiny05, 3, 0.2f, gold);
    d.BoneSprite(kTexLightmarks, 3, 0.3f, rose);
}

void Model3730(const PartEffectDraw& d) {
    static const float magenta[3] = {0.9f, 0.1f, 0.4f}, wine[3] = {0.8f, 0.1f, 0.4f}, yellow[3] = {0.8f, 0.8f, 0.2f};
    float p[3];
    if (d.Point(8, p)) {
        d.Sprite(kTexFlare01, p, 3.5f, magenta);
        const float v = std::fabs(Sin(0.0008f));
        // The added 0.1 keeps red and blue from reaching zero: red pulses in 0.1..0.9 and blue in
        // 0.1..0.5.
        const float c[3] = {0.8f * v + 0.1f, 0.1f * v, 0.4f * v + 0.1f};
        d.Sprite(kTexMagicGround1, p, 0.3f, c);
        // Spawned on each draw and without an owner, although the sprites around it belong to the
        // part object.
        d.Effect(215, 2, p, 0.12f, c);
        d.Sprite(kTexShiny02, p, 1.0f, yellow);
    }
    for (int b = 1; b <= 7; ++b) {
        // p is reused from the block above, so it must be refilled for each bone before it is
        // drawn at.
        if (!d.Point(b, p)) continue;
        d.Sprite(kTexFlare01, p, 0.6f, wine);
        d.Sprite(kTexMagicGround1, p, 0.12f, wine);
        d.Sprite(kTexShiny02, p, 0.3f, yellow);
    }
}

void Model3731(const PartEffectDraw& d) {
    static const float violet[3] = {0.4f, 0.2f, 1.0f}, purple[3] = {0.7f, 0.1f, 0.9f}, blue[3] = {0.0f, 0.0f, 1.0f},
                       pins[3] = {0.4f, 0.4f, 1.0f}, red[3] = {0.9f, 0.0f, 0.1f}, pink[3] = {0.9f, 0.4f, 0.7f};
    float p[3];
    if (d.Point(1, p)) {
        d.Sprite(kTexShiny05, p, 1.4f, violet);
        d.Sprite(kTexFlare01, p, 1.5f, purple);
        d.Sprite(kTexShiny03, p, 1.5f, blue);
        // Both pins turn backward, at different speeds, so they drift apart. At time 10010 they
        // stand at -40 and -300 degrees.
        d.Sprite(kTexPinLights, p, 0.7f, pins, BackTurn(0.04f));
        d.Sprite(kTexPinLights, p, 0.8f, pins, BackTurn(0.03f));
        // Both rings grow to at most 0.5. The first goes nearly dark before it restarts, while the
        // second keeps 0.1 of red and blue.
        const Ring a = MakeRing(0.02f, 90, 0, 0.5f), b = MakeRing(0.05f, 60, 30, 0.5f);
        const float ca[3] = {0.7f * a.c, 0.1f * a.c, 0.9f * a.c};
        const float cb[3] = {0.7f * b.c + 0.1f, 0.1f * b.c, 0.3f * b.c + 0.1f};
        d.Sprite(kTexMagicGround1, p, a.s, ca);
        d.Sprite(kTexMagicGround1, p, b.s, cb);
    }
    d.BoneSprite(kTexShiny05, 2, 0.8f, red);
    d.BoneSprite(kTexShiny05, 3, 0.6f, pink);
}

void Model3733(const PartEffectDraw& d) {
    // Gives 0.35 to 0.495, the same range as the flicker L, but rolled here, so this model does
    // not flicker in step with L.
    const float g = (Random() % 30 + 70) * 0.005f;
    const float e1[3] = {g, 0.3f * g, 0.1f * g}, e2[3] = {g, 0.8f * g, 0.05f * g}, e3[3] = {g, 0.2f * g, 0.7f * g};
    // The runs overlap: bones 31 to 33 carry both a small mark from the first run and a flare from
    // the third.
    const struct {
        int texture, first, last;
        float s;
        const float* c;
    } runs[] = {{kTexLightmarksSmall, 16, 41, 0.57f, e1}, {kTexFlare01, 47, 52, 1.5f, e2}, {kTexFlare01, 31, 33, 1.5f, e3}};
    // Loops by hand because each sprite needs its own random angle, which BoneSprites does not
    // offer.
    for (const auto& run : runs)
        for (int b = run.first; b <= run.last; ++b) d.BoneSprite(run.texture, b, run.s, run.c, Rnd(360));
    // A star glints at the first gold bone now and then.
    float p[3];
    if (Random() % 2 == 0 && d.Point(47, p)) d.Particle(kTexPinStar, 0, p, 0.1f, e2, nullptr, d.po);
}

void Model4224(const PartEffectDraw& d) {
    float p[3];
    if (!d.Point(1, 15, -15, 0, p)) return;
    const float c[3] = {0.6f * d.L, 0.6f * d.L, 2.0f * d.L};
    d.Sprite(kTexShiny02, p, 1.5f, c);
    // The flicker moves the size as well as the colour, from 1.85 to about 2.0.
    d.Sprite(kTexFlare01, p, d.L + 1.5f, c);
}

void Model4226(const PartEffectDraw& d) {
    static const float gold[3] = {0.8f, 0.6f, 0.2f};
    d.BoneSprites(kTexFlare01, 4, 10, 1.5f, gold);
    // The grey factor runs from 0 to 1, so the three red flares fade out fully and return, while
    // the gold ones above stay steady.
    const float a = std::fabs(Sin(0.0005f));
    const float c[3] = {a, a, a};
    d.BoneSprite(kTexFlareRed, 1, 0.5f, c);
    d.BoneSprite(kTexFlareRed, 2, 0.3f, c);
    d.BoneSprite(kTexFlareRed, 3, 0.3f, c);
}

void Model4227(const PartEffectDraw& d) {
    static const float red[3] = {0.9f, 0.0f, 0.2f}, white[3] = {1.0f, 1.0f, 1.0f};
    float p[3];
    if (!d.Point(1, p)) return;
    d.Sprite(kTexFlare01, p, 2.0f, red);
    // Texture and subtype belong together: the second flame needs subtype 4. One of the three is
    // picked per draw and leaves along the part object's angle.
    const struct {
        int texture, subType;
    } flames[] = {{kTexFirehik01, 0}, {kTexFirehik02, 4}, {kTexFirehik03, 0}};
    const auto& f = flames[Random() % 3];
    d.Particle(f.texture, f.subType, p, 0.7f, white, d.po->Angle);
}

// The pulse runs from 0.1 to 1.1, so the run of flares dims but does not go dark.
void PulseRun(const PartEffectDraw& d, int first, int last, float s, float r, float g, float b) {
    const float p = std::fabs(Sin(0.001f)) + 0.1f;
    const float c[3] = {r * p, g * p, b * p};
    d.BoneSprites(kTexFlare01, first, last, s, c);
}

void Model4229(const PartEffectDraw& d) { PulseRun(d, 1, 9, 1.5f, 0.8f, 0.3f, 0.8f); }

void Model4230(const PartEffectDraw& d) {
    // The two runs meet between bones 7 and 8 and pulse in step, since both read the same sine.
    PulseRun(d, 4, 7, 1.2f, 0.2f, 0.2f, 0.8f);
    PulseRun(d, 8, 13, 1.4f, 0.2f, 0.6f, 0.6f);
}

void Model587(const PartEffectDraw& d) {
    // One size for the whole draw, 0.3 to about 0.4, while each mark gets its own angle.
    const float s = Rnd(30) / 300.0f + 0.3f;
    static const float c[3] = {0.18f, 0.45f, 0.22f};
    // Bones 11 and 12 are left out, which leaves 16 marks.
    for (int b = 3; b <= 20; ++b)
        if (b < 11 || b > 12) d.BoneSprite(kTexLightmarksSmall, b, s, c, Rnd(360));
}

}  // namespace

// 3190 shares the recipe of 3189. The sprites of 3208, 3209, 3730, 3731 and 4230 belong to the
// part object, the others to the wearer.
const PartEffectEntry kPartEffectsGroups4To6[] = {
    {587, Model587, false},   {3189, Model3189, false}, {3190, Model3189, false}, {3191, Model3191, false},
    {3202, Model3202, false}, {3204, Model3204, false}, {3205, Model3205, false}, {3206, Model3206, false},
    {3207, Model3207, false}, {3208, Model3208, true},  {3209, Model3209, true},  {3707, Model3707, false},
    {3708, Model3708, false}, {3709, Model3709, false}, {3710, Model3710, false}, {3727, Model3727, false},
    {3728, Model3728, false}, {3729, Model3729, false}, {3730, Model3730, true},  {3731, Model3731, true},
    {3733, Model3733, false}, {4224, Model4224, false}, {4226, Model4226, false}, {4227, Model4227, false},
    {4229, Model4229, false}, {4230, Model4230, true},
};
// Follows the table's length by itself, so a new entry needs no other change here.
const int kPartEffectsGroups4To6Count = sizeof(kPartEffectsGroups4To6) / sizeof(kPartEffectsGroups4To6[0]);
