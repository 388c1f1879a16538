// The passes of one part draw: the ground shadow, the body with its level glow and buff tints, and
// the excellent and ancient shine.
#include "characters/passes/part_body_passes.h"

#include <cmath>
#include <initializer_list>

#include "assets/bmd_model.h"
#include "assets/effect_textures.h"
#include "assets/upcalls.h"
#include "assets/mesh_render.h"
#include "characters/passes/item_pass_dispatch.h"
#include "characters/passes/part_glow.h"
#include "characters/passes/part_model_passes.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/one_of.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/gl_api.h"

namespace {

// Draws one part model on an object. RenderPartObjectBody draws just the ground shadow, or works
// out the glow level, offers the draw to the model's own passes and, if they decline, draws the
// body and then the shine. The passes share model->Light: helpers here set it before a draw, and
// the renderers of part_glow.cpp replace or scale it. The caller's light array is never written,
// so a step can start from it afresh.
constexpr int VARIANT_FLAG = 0x100;

// Results may leave 0 to 15: with l = 0 model 9486 gives -1, and with l = 12 model 9489 gives 19.
// In RenderBodyByLevel a negative level takes the low-level passes, and one above 15 finds no band
// and keeps the plain part light.
int LevelOfModel(int m, int l) {
    // Every model the rules below name lies in 3192..3200 or 7281..9491.
    if (m < 3192 || (m > 3200 && m < 7281) || m > 9491) return l;
    if (m == 3192 || m == 3200) return l == 0 ? 0 : 2 * l + 1;
    if (m == 7281 || InRange(m, 7282, 7287) || m == 7292 || InRange(m, 7317, 7324) || m == 7330 || m == 7331 ||
        IsOneOf(m, {7420, 7421, 7423, 7424}) || InRange(m, 7493, 7499) || IsOneOf(m, {7823, 7843, 7845, 7846}) ||
        InRange(m, 8346, 8349) || IsOneOf(m, {8369, 9479, 9480, 9482, 9483, 9487, 9488, 9491}))
        return 0;
    if (m == 7288 || InRange(m, 7293, 7295) || InRange(m, 7297, 7300) || InRange(m, 7325, 7328) || m == 8325) return 9;
    if (IsOneOf(m, {7296, 7311, 7312, 7417, 7418, 7419, 7422, 7796, 7803, 8317, 8318, 8319, 8321, 8327, 8330, 8331,
                  8336, 8515, 8517, 9475, 9476, 9484, 9490}) ||
        InRange(m, 8506, 8511))
        return 8;
    if (InRange(m, 7832, 7835) || m == 8356) return 13;
    if (InRange(m, 8322, 8324)) return l < 7 ? 2 * l : 13;
    if (m == 9481) return l == 13 ? 13 : 9;
    // Levels 0 to 8 come out below 3 and so count as low, 9 gives 3 and 14 gives 13.
    if (m == 9485) return 2 * l - 15;
    if (m == 9486) return l - 1;
    if (m == 9489) return l + 7;
    return l;
}

void RenderShadowPass(OBJECT* o, BmdModel* model) {
    const int world = g_MapManager.WorldActive;
    // Blending and colour are set before the tests that can end the pass, so they change even when
    // no shadow is drawn.
    if (world == 7) {
        EnableAlphaBlend(true);
        gl.Color4f(0.0f, 0.0f, 0.0f, 0.2f);
    } else {
        DisableAlphaBlend();
        gl.Color3f(0.0f, 0.0f, 0.0f);
    }
    if (CMapManager::IsWorld25Group(world) || world == 10 || o->PowerLevel == 3 || ZedivezEarly() ||
        o->Buffs.IsBuffed(18) || o->CastShadow == 0)
        return;
    int hidden = o->HiddenMesh;
    if (o->Type == 726) hidden = 2;
    if (o->Type == 774) hidden = 0;
    model->RenderShadow(o->BlendMesh, hidden, -1, -1);
}

void SetLight(BmdModel* m, float r, float g, float b) {
    m->Light[0] = r, m->Light[1] = g, m->Light[2] = b;
}

void ScaleLight(BmdModel* m, const float light[3], float k) { SetLight(m, light[0] * k, light[1] * k, light[2] * k); }

// The two chrome passes over the low levels of a few wing and cape types.
void RenderLowLevelPasses(BmdModel* model, OBJECT* o, int number, const float light[3], float alpha, int v,
                          int flags) {
    const int t = o->Type;
    const bool strong = IsOneOf(t, {7843, 7831, 8347});
    const bool dimmed = IsOneOf(t, {7836, 7886, 7837, 7887, 7909, 7838});
    if (t == 8369) {
        RenderItemModelEffects(model, o, number, alpha, flags);
        RenderArmorBody(model, o, number, 0.5f, v | 0x42, 0.5f, -1);
        RenderArmorBody(model, o, number, 1.0f, v | 0x1040, 1.0f, -1);
        return;
    }
    if (dimmed)
        ScaleLight(model, light, 0.9f);
    else
        VectorCopy(light, model->Light);
    RenderItemModelEffects(model, o, number, alpha, flags);
    if (strong || dimmed) {
        // Unless the flags select a fixed colour, RenderArmorBody scales model->Light in place by
        // alpha × strength, here 1.5 × 1.5 = 2.25, and the second pass goes on from that result.
        RenderArmorBody(model, o, number, 1.5f, v | 0x240, 1.5f, -1);
        RenderArmorBody(model, o, number, 1.0f, v | 0x1040, 1.0f, -1);
    }
}

// The glow of the higher levels: from its lowest band up, each band is drawn only from a render
// level on; the light scaled, the item passes, then a chrome pass and the level passes.
struct LevelBand {
    // top is inclusive, and a band begins just above the row before it. The first begins at 7,
    // since RenderBodyByLevel handles lower levels itself.
    int top, renderLevel;
    float light;
    int chrome;       // the chrome pass's flags, or 0
    int passes[2];    // the level passes' flags, 0 for none
    bool variant;     // the passes keep the variant bit
};
constexpr LevelBand kLevelBands[] = {
    {8, 1, 0.8f, 0, {0x44, 0}, false},
    {10, 2, 0.9f, 0, {0x44, 0x48}, true},
    {12, 3, 0.9f, 0x240, {0x48, 0x44}, true},
    {15, 4, 0.9f, 0x1040, {0x48, 0x44}, true},
};

// Rows must stay sorted by top, because the first match wins. The cap in GetPartGlowLevel (7, 9
// and 11 at render levels 1 to 3) keeps levels within the bands allowed there, so nullptr is left
// for levels above 15.
const LevelBand* BandOf(int level, int renderLevel) {
    for (const LevelBand& b : kLevelBands)
        if (level <= b.top && renderLevel >= b.renderLevel) return &b;
    return nullptr;
}

void RenderLevelBand(const LevelBand& b, BmdModel* model, OBJECT* o, int number, const float light[3], float alpha,
                     int v, int flags) {
    const int bits = b.variant ? v : 0;
    // This light serves the item passes and the chrome pass. RenderPartBody then replaces it with
    // its own colour, so the chrome pass has to come before the level passes.
    ScaleLight(model, light, b.light);
    RenderItemModelEffects(model, o, number, alpha, flags);
    if (b.chrome) RenderArmorBody(model, o, number, 1.0f, bits | b.chrome, 1.0f, -1);
    for (int pass : b.passes)
        if (pass) RenderPartBody(model, o, number, alpha, bits | pass, 1.0f, -1);
}

// Picks one look, in the order buff 18, buff tints, level. A buff tint replaces the part light and
// suppresses the level glow. Branches that return have done their own drawing; the others only set
// model->Light and share the item passes at the end.
void RenderBodyByLevel(BmdModel* model, OBJECT* o, int number, const float light[3], float& alpha, int level,
                       int renderLevel, int flags) {
    const int v = flags & VARIANT_FLAG;
    const Buff& buffs = o->Buffs;
    if (buffs.IsBuffed(18)) {
        SetLight(model, 1, 1, 1);
        alpha = 0.5f;
        model->RenderBody(MESH_ENV_SWIRL_STRONG | MESH_ADDITIVE, 0.5f, o->BlendMesh, o->BlendMeshLight,
                          o->BlendMeshScrollU * 8.0f, o->BlendMeshScrollV * 2.0f, -1, TEXTURE_ENV_CHROME02);
        return;
    }
    const bool b55 = buffs.IsBuffed(55), b56 = buffs.IsBuffed(56);
    // The pair is tested before buff 55 alone, which would otherwise take the case and hide the
    // combined tint.
    if ((b55 && b56) || buffs.IsBuffed(86)) {
        SetLight(model, 0.3f, 1, 1);
    } else if (b55) {
        SetLight(model, 0.3f, 1, 0.5f);
    } else if (buffs.IsBuffed(61)) {
        SetLight(model, 0, 0, 1);
        RemoveEffectsOf(EFFECT_SKULLS, o, 5);
        SpawnEffect(EFFECT_SKULLS, o->Position, o->Angle, light, 5, o, -1, 0, 0, 0, 0.0f, -1);
    } else if (b56 || buffs.IsBuffed(57)) {
        SetLight(model, 0.3f, 0.5f, 1);
    } else if (level < 3 || o->Type == 8320) {
        RenderLowLevelPasses(model, o, number, light, alpha, v, flags);
        return;
    } else {
        // g swings between 0.45 and 0.75. At its peak levels 3 and 4 scale the light by 0.75,
        // 0.45, 0.45 (reddish), and levels 5 and 6 by 0.375, 0.525, 0.75 (bluish).
        const float g = 0.6f + 0.15f * std::sin(g_fWorldTime * 0.004f);
        if (level <= 4) {
            const float k[3] = {g, 0.6f * g, 0.6f * g};
            VectorMultiply(light, k, model->Light);
        } else if (level <= 6) {
            const float k[3] = {0.5f * g, 0.7f * g, g};
            VectorMultiply(light, k, model->Light);
        } else if (const LevelBand* band = BandOf(level, renderLevel)) {
            RenderLevelBand(*band, model, o, number, light, alpha, v, flags);
            return;
        } else {
            VectorCopy(light, model->Light);
        }
    }
    RenderItemModelEffects(model, o, number, alpha, flags);
}

bool HasNoExcellentShine(int t) {
    return InRange(t, 7281, 7287) || InRange(t, 7317, 7324) || t == 7330 || t == 7331 || InRange(t, 7411, 7416) ||
           InRange(t, 7493, 7499) || t == 7823;
}

// The excellent shine ends the call, so a part that is also ancient shows only that one. A type
// barred from it can still get the ancient shine.
void RenderShine(BmdModel* model, OBJECT* o, int number, int excellent, int ancient, int renderLevel) {
    if (renderLevel == 0 || o->Buffs.IsBuffed(57) || o->Buffs.IsBuffed(18) || o->Buffs.IsBuffed(65)) return;
    if ((excellent & 63) && !HasNoExcellentShine(o->Type)) {
        const float p = 0.5f + 0.5f * std::sin(g_fWorldTime * 0.002f);
        SetLight(model, p, 0.3f * p, 1.0f - p);
        constexpr int kFlags = MESH_TEXTURED | MESH_ADDITIVE;
        auto mesh = [&](int n) {
            model->RenderMesh(n, kFlags, 1.0f, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                              o->BlendMeshScrollV, -1);
        };
        // The range test keeps the index within the six entries: type 4763 gives index 3 and draws
        // mesh 2.
        if (model->HideSkin && InRange(o->Type, 4760, 4765)) {
            static const int kMesh[6] = {2, 1, 0, 2, 1, 2};
            mesh(kMesh[o->Type - 4760]);
        } else if (IsOneOf(number, {4780, 4781, 5292, 5293})) {
            mesh(1);
        } else if (number == 4782 || number == 5294) {
            mesh(0);
        } else {
            model->RenderBody(kFlags, 1.0f, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                              -1, -1);
        }
        return;
    }
    const int kind = ancient % 4;
    if (kind == 1 || kind == 2) {
        const float a = 0.4f + 0.5f * std::sin(g_fWorldTime * 0.001f);
        RenderArmorBody(model, o, number, a, MESH_ENV_LIGHT | MESH_ADDITIVE, 1.0f, -1);
    }
}

}  // namespace

bool ZedivezEarly() {
    if (g_MapManager.WorldActive != 39) return false;
    const int s = GetZedivezEventState();
    return s != 3 && s != 4 && s != 5;
}

// The cap comes last, so it also limits levels fixed by the model rule: level bits of 104 give 13,
// which is drawn as 9 at render level 2.
int GetPartGlowLevel(int model, int levelBits, int flags, int renderLevel) {
    int level = (flags & MESH_WAVE) ? 0 : (levelBits >> 3) & 15;
    level = LevelOfModel(model, level);
    if (renderLevel < 4) {
        const int cap = 2 * renderLevel + 5;
        if (level > cap) level = cap;
    }
    return level;
}

void RenderPartObjectBody(OBJECT* o, int number, const float light[3], float alpha, int levelBits, int excellent,
                          int ancient, int, int flags) {
    BmdModel* model = GetModel(number);
    if (!o || !model) return;
    if (o->ShadowPass == 1) {
        RenderShadowPass(o, model);
        return;
    }
    const int renderLevel = GetRenderLevel();
    // The raw level skips the MESH_WAVE reset, the model rule and the cap, so the model's own
    // passes also get the level as stored.
    const int rawLevel = (levelBits >> 3) & 15;
    int level = GetPartGlowLevel(number, levelBits, flags, renderLevel);
    // True ends the draw here: neither the body nor the shine follows.
    if (RenderModelSpecificPasses(o, model, number, level, rawLevel, alpha)) return;
    RenderBodyByLevel(model, o, number, light, alpha, level, renderLevel, flags);
    RenderShine(model, o, number, excellent, ancient, renderLevel);
}
