// The effects laid flat on the terrain: magic circles, rings, craters, glows and marks.
#include "effects/effect_decals.h"

#include <cmath>

#include "assets/effect_textures.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/effect_fields.h"
#include "effects/effect_model_render.h"
#include "effects/effect_pool.h"
#include "effects/procedural_meshes.h"
#include "world/terrain_render.h"
#include "world/upcalls.h"

namespace {

// Draws the live, visible effects that lie on the terrain, choosing by type and then by Skin what
// texture, size, colour and turn to use. The entry point walks the effect slots, the type switch
// handles simple marks itself and hands the three magic circle types to their own functions, and
// nearly all end in a terrain bitmap. Drawing is not free of side effects: some cases grow the
// scale, fade the light, move the effect or spawn another one, so an extra draw per frame would
// speed up those changes.
void Decal(int texture, const OBJECT* o, float width, float height, const float* colour, float rotation,
           float lift = 5.0f) {
    RenderTerrainAlphaBitmap(texture, o->Position[0], o->Position[1], width, height, colour, rotation, 1.0f, lift);
}

void Square(int texture, const OBJECT* o, float size, const float* colour, float rotation) {
    Decal(texture, o, size, size, colour, rotation);
}

void Scaled(const float* a, float k, float out[3]) {
    for (int c = 0; c < 3; ++c) out[c] = a[c] * k;
}

// Gives 0.8, 0.9, 1.0 or 1.1, rolled anew at each call.
float Flicker() { return static_cast<float>(8 + Random() % 4) * 0.1f; }

// Expects the additive blend set by the caller; skin 10 switches to subtracting for itself. Skins
// without a case draw nothing.
void RenderMagicGround1(OBJECT* o) {
    const float turn = -o->Angle[2];
    float c[3];
    switch (o->Skin) {
    case 1:
        Square(o->Type, o, o->Scale, o->Light, turn);
        for (float& l : o->Light) l /= 1.1f;
        o->Scale += 0.05f;
        break;
    case 8:
        // Three sizes over one another, at 0.8, 1 and 1.2 of the scale, give a layered ring.
        Square(o->Type, o, o->Scale, o->Light, turn);
        Square(o->Type, o, o->Scale * 0.8f, o->Light, turn);
        Square(o->Type, o, o->Scale * 1.2f, o->Light, turn);
        break;
    case 9:
    case 11:
        Scaled(o->Light, o->Alpha, c);
        // Two layers turn independently, as each takes its rotation from its own part of the
        // second angle.
        Square(32371, o, o->Scale, c, EffectSecondAngle(o)[1]);
        Square(32371, o, o->Scale * 1.2f, c, EffectSecondAngle(o)[2]);
        break;
    case 10: {
        EnableSubtractBlend();
        Scaled(o->Light, o->Alpha, c);
        const int life = EffectLifeTime(o);
        // The dark spot thins out as it ends: five layers from life 12 upwards, three at life 7
        // and one below 3.
        const int layers = life < 3 ? 1 : life < 6 ? 2 : life < 9 ? 3 : life < 12 ? 4 : 5;
        for (int i = 0; i < layers; ++i) Square(TEXTURE_FLARE01, o, o->Scale, c, turn);
        break;
    }
    case 12:
    case 13:
    case 14:
        // Drawn twice on purpose of brightness: with additive blending the second pass doubles
        // what the first one adds.
        Square(o->Type, o, o->Scale, o->Light, turn);
        Square(o->Type, o, o->Scale, o->Light, turn);
        break;
    default: break;
    }
}

// Works out a brightness k and a size from the remaining life, then tints and draws. Skins 5, 6
// and 8 draw nothing themselves; 6 and 8 serve as sources for other circles.
void RenderMagicGround2(OBJECT* o) {
    const int life = EffectLifeTime(o);
    const int sub = o->Skin;
    float k = 1.0f;
    // Fades over the last five counts of life: 3 left gives 0.6 and 0 gives 0. Skin 7 also fades
    // in, from 0 at life 40 to full at 30.
    if (life < 5)
        k = 1.0f - static_cast<float>(5 - life) * 0.2f;
    else if (sub == 7 && life > 30)
        k = static_cast<float>(40 - life) * 0.1f;
    float size;
    if (sub == 4 || sub == 10) {
        size = o->Scale;
        // An untouched k of 1 means the closing fade has not begun. The pulse then starts at 0.5
        // for life 60 and peaks near 1.5 around life 30.
        if (k == 1.0f) k = std::sin(static_cast<float>(60 - life) * 0.05f) + 0.5f;
    } else if (sub == 7) {
        // Skin 7 closes in as its life falls, from 2.8 at life 40, whereas the default below opens
        // out, from 0 at life 20 towards 3.
        size = static_cast<float>(life) * 0.07f;
    } else if (sub == 9) {
        size = o->Scale;
    } else if (sub == 13) {
        size = o->Scale;
        for (float& l : o->Light) l /= 1.05f;
    } else {
        size = static_cast<float>(20 - life) * 0.15f;
    }
    // Keeps the circle under its owner; without one it stays where it was spawned and does not
    // turn.
    if (sub == 7 && o->Owner) {
        for (int c = 0; c < 3; ++c) o->Position[c] = o->Owner->Position[c];
        o->Angle[2] += 10.0f;
    }
    if (sub != 5 && sub != 6 && sub != 8) {
        // All channels begin at k and a case changes just those that differ, so skin 0 ends as
        // 0.4, 0.6 and 1.0 times k.
        float c[3] = {k, k, k};
        switch (sub) {
        case 0: case 1: c[0] = 0.4f * k, c[1] = 0.6f * k; break;
        case 2: c[0] = 0.4f * k, c[2] = 0.6f * k; break;
        case 3: c[1] = 0.6f * k, c[2] = 0.4f * k; break;
        case 4: c[1] = 0.5f * k, c[2] = 0.1f * k; break;
        case 7: case 9: c[0] = 0.9f * k, c[1] = 0.4f * k, c[2] = 0.2f * k; break;
        case 10: c[0] = 0.1f * k, c[1] = 0.5f * k; break;
        case 11: Scaled(o->Light, k, c); break;
        case 12: Scaled(o->Light, k, c), EnableSubtractBlend(); break;
        case 13: c[0] = o->Light[0], c[1] = o->Light[1], c[2] = o->Light[2]; break;
        default: break;
        }
        Square(32141, o, size, c, -o->Angle[2]);
    }
    // Skin 6 releases a skin 7 circle when its life is a multiple of 25, and skin 8 a skin 9
    // circle on even counts. This hangs on the draw, so drawing twice at the same life spawns
    // twice.
    if ((sub == 6 && life % 25 == 0) || (sub == 8 && life % 2 == 0))
        SpawnEffect(EFFECT_MAGIC_GROUND2, o->Position, o->Angle, o->Light, sub == 6 ? 7 : 9, o->Owner, -1, 0, 0, 0,
                    0.0f, -1);
}

void RenderMagicCircle1(OBJECT* o) {
    EnableAdditiveBlend();
    // Turns the clock into degrees, 0 to 359.9, with one full turn per 3600 units of world time.
    const float t = static_cast<float>(WorldTimeInt() % 3600) / 10.0f;
    const int life = EffectLifeTime(o);
    float k = 1.0f;
    float size;
    if (o->Skin == 2) {
        // Once the life is down to 10 the circle keeps its last size and only fades.
        size = life > 10 ? static_cast<float>(20 - life) * 0.55f : 5.5f;
        if (life <= 10) k = 1.0f - static_cast<float>(10 - life) * 0.1f;
    } else {
        // The same band is drawn turning both ways, so the two patterns slide across each other.
        RenderCylinderRibbon(32142, o->Position, 90.0f, 130.0f, 200.0f, t, 0.0f, 0.0f);
        RenderCylinderRibbon(32142, o->Position, 90.0f, 130.0f, 200.0f, -t, 0.0f, 0.0f);
        if (life < 5) k = 1.0f - static_cast<float>(5 - life) * 0.2f;
        size = static_cast<float>(20 - life) * 0.15f;
    }
    const float c[3] = {k, 0.4f * k, 0.2f * k};
    Square(32141, o, size, c, -o->Angle[2]);
}

void RenderDecal(OBJECT* o) {
    const int sub = o->Skin;
    const float turn = -o->Angle[2];
    const float f = Flicker();
    // Set again for each decal, because some cases switch to subtracting or alpha blending and
    // would otherwise pass that on to the next effect.
    EnableAdditiveBlend();
    float c[3];
    switch (o->Type) {
    case 222:
        if (sub != 0) return;
        c[0] = c[1] = 0.4f * f, c[2] = f;
        Square(TEXTURE_FLARE01, o, 15.0f, c, turn);
        c[0] = c[1] = c[2] = f;
        Square(TEXTURE_FLARE01, o, 5.0f, c, turn);
        return;
    case 490: case 491: case 492: case 493:
        if (sub != 1) return;
        Scaled(o->Light, f, c);
        Square(TEXTURE_FLARE01, o, 5.0f, c, turn);
        return;
    case 498:
        // Stays unseen until its life has come down to 24.
        if (EffectLifeTime(o) > 24 || (sub != 0 && sub != 1)) return;
        Square(32229, o, sub == 0 ? 4.0f : 6.0f, o->Light, turn);
        return;
    case 32066:
        o->Scale += 0.2f;
        // Brightness follows the life, 1.0 at 10 and 0.3 at 3, while the mark grows by 0.2 with
        // each draw.
        c[0] = c[1] = c[2] = 0.1f * static_cast<float>(EffectLifeTime(o));
        Square(o->Type, o, o->Scale, c, turn);
        return;
    case 32077: {
        if (sub == 3 || sub == 6) return;
        const float g = Flicker();
        c[0] = c[1] = c[2] = g;
        Square(32077, o, 2.0f, c, turn);
        return;
    }
    case 32140: RenderMagicGround1(o); return;
    case 32141: RenderMagicGround2(o); return;
    case 32142: RenderMagicCircle1(o); return;
    case 32143: {
        if (sub != 0) return;
        const float base[3] = {0.6f, 0.9f, 1.0f};
        Scaled(base, o->Alpha, c);
        Square(32143, o, o->Scale, c, 45.0f);
        // The extra float is a second brightness, so the inner layers can fade apart from the
        // outer ring, which uses Alpha.
        Scaled(base, EffectExtraFloat(o), c);
        Square(32143, o, 0.8f, c, 45.0f);
        const float glow[3] = {0.2f, 0.8f, 1.0f};
        Scaled(glow, EffectExtraFloat(o), c);
        Square(TEXTURE_FLARE01, o, 2.0f, c, 0.0f);
        Square(TEXTURE_FLARE01, o, 2.0f, c, 0.0f);
        return;
    }
    case 32144: {
        if (sub != 0) return;
        const float base[3] = {1.0f, 0.3f, 0.2f};
        Scaled(base, o->Alpha, c);
        Square(32144, o, o->Scale * 1.6f, c, 0.0f);
        Scaled(base, EffectExtraFloat(o), c);
        Square(32144, o, 1.15f, c, 0.0f);
        c[0] = c[1] = c[2] = EffectExtraFloat(o);
        Square(32429, o, 1.8f, c, 0.0f);
        c[0] = EffectExtraFloat(o), c[1] = c[2] = 0.0f;
        Square(TEXTURE_FLARE01, o, 2.0f, c, 0.0f);
        return;
    }
    case 32146:
        if (sub != 0) return;
        Scaled(o->Light, f, c);
        Square(o->Type, o, o->Scale, c, turn);
        return;
    case 32240:
        EnableAlphaBlend(true);
        // The first two numbers of the start position are the width and height here, which allows
        // marks that are not square.
        Decal(o->Type, o, EffectStartPosition(o)[0], EffectStartPosition(o)[1], o->Light, 0.0f);
        return;
    case 32271: Decal(o->Type, o, EffectStartPosition(o)[0], EffectStartPosition(o)[1], o->Light, 0.0f); return;
    case 32278:
        // The Korvath worlds have water over their ground: the ring lies on the water there.
        if (CMapManager::IsWorld25Group(g_MapManager.WorldActive) && sub != 6) {
            DisableDepthMask();
            KorvathWorld::RenderWaterEffect(o->Type, o->Position[0], o->Position[1], o->Scale, o->Scale, o->Light,
                                            turn, 1.0f, 0.0f);
        } else {
            Square(o->Type, o, o->Scale, o->Light, turn);
        }
        return;
    case 32279:
        if (sub == 0 || sub == 1) Square(o->Type, o, o->Scale, o->Light, turn);
        return;
    case 32376: {
        if (sub < 0 || sub > 2) return;
        // An alpha of 0.5 gives 1.0 for skin 0, 0.2 for skin 1 and 0.5 for skin 2.
        const float k = sub == 0 ? o->Alpha * 2.0f : sub == 1 ? o->Alpha / 2.5f : o->Alpha;
        Scaled(o->Light, k, c);
        Square(o->Type, o, o->Scale, c, EffectSecondAngle(o)[1]);
        return;
    }
    case 32379: case 32380: case 32431:
        if (sub == 0) Square(o->Type, o, o->Scale, o->Light, 0.0f);
        return;
    case 32393:
        if (sub != 0) return;
        c[0] = c[1] = c[2] = f;
        Square(32066, o, 2.0f, c, turn);
        return;
    case 32402:
        // Skins 4 and 5 replace the usual lift of 5 with a value taken from their owner, so
        // without an owner they draw nothing. Other skins lie at the normal lift.
        if (sub == 4 && o->Owner)
            Decal(o->Type, o, o->Scale, o->Scale, o->Light, o->Angle[2], o->Position[2] + o->Owner->Position[2]);
        else if (sub == 5 && o->Owner)
            Decal(o->Type, o, o->Scale, o->Scale, o->Light, o->Angle[2], o->Owner->Angle[2]);
        else if (sub != 4 && sub != 5)
            Square(o->Type, o, o->Scale, o->Light, turn);
        return;
    default: return;
    }
}

}  // namespace

void RenderEffectDecals() {
    for (int slot = 0; slot < EFFECT_SLOTS; ++slot) {
        OBJECT* o = GetEffectSlot(slot);
        // Skipping a hidden effect also pauses the growth, fading and spawning that happen while
        // drawing.
        if (!o || !o->Live || !o->Visible) continue;
        RenderDecal(o);
    }
}
