// The models whose part draw has passes of its own: pulsing and scrolling items, coloured lights by
// level, and wings with sparks, flares, ribbons and particles on their bones.
#include "characters/passes/part_model_passes.h"

#include <cmath>
#include <initializer_list>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/effect_textures.h"
#include "assets/upcalls.h"
#include "assets/mesh_render.h"
#include "assets/skill_models.h"
#include "characters/model_pass_draw.h"
#include "core/one_of.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/gl_api.h"

namespace {

using namespace modelpass;

constexpr int TEX_JOINT_THUNDER = 32134;
constexpr int TEX_JOINT_SPIRIT = 32220;

// ---- cases that draw the model completely ----

void DrawLightningBox(const ModelPassDraw& d, int level) {
    d.Light(1, 1, 1);
    // ScrollMesh is set on the model, not on the object, so it has to go back to -1 once the
    // meshes are drawn; left at 0 it would still be set when this model is next drawn.
    d.m->ScrollMesh = 0;
    d.Mesh(0, MESH_TEXTURED, d.o->Alpha, -1, d.o->BlendMeshLight);
    // Level 2 adds mesh 1, level 3 adds meshes 1 and 2, and other levels stop at mesh 0. The added
    // meshes are drawn twice: textured in white, then with the chrome texture under a dimmer,
    // warmer light.
    if (level == 2 || level == 3) {
        const int last = level == 2 ? 1 : 2;
        for (int n = 1; n <= last; ++n) d.Mesh(n, MESH_TEXTURED, d.o->Alpha, -1, d.o->BlendMeshLight);
        d.Light(0.75f, 0.65f, 0.5f);
        for (int n = 1; n <= last; ++n) d.Mesh(n, 0x44, d.o->Alpha, -1, d.o->BlendMeshLight, TEXTURE_ENV_CHROME01);
    }
    d.m->ScrollMesh = -1;
}

void DrawRedCore(const ModelPassDraw& d) {
    d.m->ScrollMesh = 0;
    d.o->BlendMeshLight = 1.0f;
    d.Light(1, 1, 1);
    d.Mesh(0, MESH_TEXTURED);
    // Red is set only after mesh 0 is drawn, so mesh 0 stays white and both passes of mesh 1 are
    // tinted.
    d.Light(1, 0, 0);
    d.m->VertexLighting = 1;
    d.Mesh(1, MESH_TEXTURED, d.o->Alpha, -1, d.o->BlendMeshLight);
    d.Mesh(1, 0x44, d.o->Alpha, -1, d.o->BlendMeshLight);
    d.m->ScrollMesh = -1;
}

void DrawGreenVeil(const ModelPassDraw& d) {
    d.Light(1, 1, 1);
    d.Body(MESH_TEXTURED, d.o->Alpha, -1, d.o->BlendMeshLight, -1);
    d.m->VertexLighting = 1;
    d.Light(0.1f, 0.6f, 0.4f);
    // Alpha changes after the body pass, which therefore still uses the value the object came in
    // with; the object keeps 0.5 on return.
    d.o->Alpha = 0.5f;
    d.Mesh(0, 0x44, 0.5f, -1, d.o->BlendMeshLight);
}

// The first colour lights the textured pass; the second lights the 0x44 pass and, when shiny is
// set, the 0x48 pass too. All passes give -1 where other cases give the object's HiddenMesh, so
// that field has no say here.
void DrawTwoColours(const ModelPassDraw& d, const float first[3], const float second[3], bool shiny) {
    d.Light(first[0], first[1], first[2]);
    d.Body(MESH_TEXTURED, d.o->Alpha, -1, d.o->BlendMeshLight, -1);
    d.Light(second[0], second[1], second[2]);
    d.Body(0x44, d.o->Alpha, -1, d.o->BlendMeshLight, -1);
    if (shiny) d.Body(0x48, d.o->Alpha, -1, d.o->BlendMeshLight, -1);
}

// Mesh 0 is the steady base and the one mesh that takes the alpha argument; meshes 1 and 2 use the
// object's own Alpha.
void DrawCrossFade(const ModelPassDraw& d, float alpha) {
    PushModelMatrix();
    gl.Color3f(1, 1, 1);
    d.o->BlendMeshLight = 1.0f;
    d.Mesh(0, MESH_TEXTURED, alpha, -1, d.o->BlendMeshLight);
    // The two overlays share one weight, so their strengths add up to 1 and one fades in as the
    // other fades out: b = 0.3 draws mesh 1 at 0.3 and mesh 2 at 0.7.
    const float b = 0.5f + 0.5f * S(0.001f);
    d.o->BlendMeshLight = b;
    d.Mesh(1, 0x42, d.o->Alpha, 1, b);
    d.Mesh(2, 0x42, d.o->Alpha, 2, 1.0f - b);
    PopModelMatrix();
}

void DrawBlueAtLevelOne(const ModelPassDraw& d, int level, float alpha) {
    d.Body(MESH_TEXTURED, alpha, d.o->BlendMesh, d.o->BlendMeshLight, d.o->HiddenMesh);
    // Only level 1 sets the blue light. Level 0 draws the same extra pass under the light already
    // in force, and higher levels get the body pass alone.
    if (level == 1) d.Light(0.3f, 0.8f, 1);
    if (level == 0 || level == 1) d.Mesh(0, 0x42, d.o->Alpha, 0, d.o->BlendMeshLight);
}

void DrawColouredByLevel(const ModelPassDraw& d, int level) {
    static const float kLight[4][3] = {{0, 0.5f, 1}, {1, 0.2f, 0}, {1, 0.8f, 0}, {0.6f, 0.8f, 0.4f}};
    // The level is the row index, so level 2 gives (1, 0.8, 0). The range check keeps the read
    // inside the four rows; at other levels the current light stays.
    if (level >= 0 && level <= 3) d.Light(kLight[level][0], kLight[level][1], kLight[level][2]);
    d.Body(MESH_ENV_SHINY01, TEXTURE_BAB2);
    d.Body(0x44, TEXTURE_BAB2);
}

void DrawScrolledRed(const ModelPassDraw& d) {
    d.Light(0.9f, 0.1f, 0.1f);
    d.o->BlendMeshScrollU = std::sin(0.0001f * static_cast<float>(g_MapManager.WorldActive));
    d.o->BlendMeshScrollV = -g_fWorldTime * 0.0005f;
    // The scroll is set on the model of the object's Type, which need not be d.m: RenderPartObject
    // picks its model by number. The lookup can give null, hence the check before each write.
    BmdModel* own = GetModel(d.o->Type);
    if (own) own->ScrollMesh = 0;
    d.Body(MESH_TEXTURED, TEXTURE_ENV_CHROME01);
    if (own) own->ScrollMesh = -1;
    d.Light(0.9f, 0.9f, 0.9f);
    d.Body(MESH_TEXTURED);
}

// The draw functions return nothing, so each row uses the comma operator to draw first and then
// yield true. A type whose level does not match, such as 9489 at level 5, falls through to false.
bool RenderEndingCase(const ModelPassDraw& d, int level, float alpha) {
    const int t = d.o->Type;
    if (t == 8332) return DrawLightningBox(d, level), true;
    if (t == 8368) return DrawRedCore(d), true;
    if (t == 8357) return DrawGreenVeil(d), true;
    if (t == 9489 && level == 9) {
        const float a[3] = {0.3f, 0.8f, 1}, b[3] = {1, 0.8f, 0.3f};
        return DrawTwoColours(d, a, b, false), true;
    }
    if (InRange(t, 7302, 7305) || t == 7316 || t == 7329) return DrawCrossFade(d, alpha), true;
    if (t == 7824) return DrawBlueAtLevelOne(d, level, alpha), true;
    return false;
}

bool RenderLaterEndingCase(const ModelPassDraw& d, int number, int level, int rawLevel) {
    const int t = d.o->Type;
    if (t == 7808) return DrawColouredByLevel(d, level), true;
    if (t == 9486) {
        d.Light(0.9f, 0.9f, 0.9f);
        d.Body(MESH_TEXTURED);
        d.Body(0x44, 0.5f, d.o->BlendMesh, d.o->BlendMeshLight, -1, TEXTURE_BAB2);
        return true;
    }
    // These rows test rawLevel because level is the value that the caller's earlier rows may
    // rewrite.
    if (number == 9480 && rawLevel == 14) {
        const float a[3] = {0.2f, 0.3f, 0.5f}, b[3] = {0.1f, 0.3f, 1};
        return DrawTwoColours(d, a, b, true), true;
    }
    if (number == 9480 && rawLevel == 15) {
        const float a[3] = {0.5f, 0.3f, 0.2f}, b[3] = {1, 0.3f, 0.1f};
        return DrawTwoColours(d, a, b, true), true;
    }
    if (t == 7810) return DrawScrolledRed(d), true;
    if (t == 7811) {
        d.Light(0.8f, 0.8f, 0.8f);
        d.Body(0x42, 1.0f, 0, 0.7f + 0.3f * S(0.002f), d.o->HiddenMesh);
        return true;
    }
    return false;
}

// ---- decorations before the generic passes ----

void DecorateTwinChains(const ModelPassDraw& d) {
    // An S value of 1 gives a width of 26 and 0 gives 23. The same w sizes the flare below, so
    // ribbons and flares swell together.
    const float w = (0.3f + 0.3f * S(0.004f)) * 10.0f + 20.0f;
    static const int kPairs[10][2] = {{22, 30}, {21, 29}, {20, 28}, {19, 27}, {18, 26},
                                      {7, 11},  {6, 12},  {5, 13},  {4, 14},  {3, 15}};
    static const float zero[3] = {0, 0, 0};
    const float colour[3] = {0.6f, 0.3f, 0.8f};
    for (const auto& pair : kPairs) {
        float a[3], b[3];
        // If either bone cannot be found, the whole pair is skipped, since a or b would hold no
        // valid point.
        if (!d.Bone(pair[0], zero, a) || !d.Bone(pair[1], zero, b)) continue;
        // Two ribbons join the same bones with their ends swapped, the second one 5 wider.
        SpawnRibbon(TEX_JOINT_THUNDER, b, a, d.o->Angle, 14, d.o, w, -1, 0, 0, -1, nullptr, -1);
        SpawnRibbon(TEX_JOINT_SPIRIT, a, b, d.o->Angle, 4, d.o, w + 5.0f, -1, 0, 0, -1, nullptr, -1);
        CreateBillboardSprite(TEXTURE_FLARE_BLUE, a, w / 28.0f, colour, d.o, 0.0f, 0);
    }
}

void DecorateCloudWing(const ModelPassDraw& d) {
    // fabs keeps the grey from dropping below 0.5, and the pulse only brightens it.
    const float c = 0.5f + 0.4f * std::fabs(S(0.0004f));
    const float grey[3] = {c, c, c};
    d.Sprites(TEXTURE_CLUD64,
              {9, 20, 19, 10, 18, 28, 27, 36, 35, 38, 37, 53, 48, 62, 70, 72, 71, 78, 79, 80, 87, 90, 91, 106, 102}, 0.5f, grey, g_fWorldTime * 0.01f, 1);
    // Two draws gate the lightning: about half the calls enter, then a bone passes about once in
    // 20, so it fires in roughly one call of 40. The rate follows how often the part is drawn.
    if (Random() % 2 == 0) {
        static const float zero[3] = {0, 0, 0};
        const float light[3] = {0.6f, 0.6f, 0.9f};
        for (int b : {11, 21, 29, 63, 81, 89}) {
            float p[3];
            if (Random() % 20 == 0 && d.Bone(b, zero, p))
                SpawnEffect(EFFECT_LIGHTNING, p, d.o->Angle, light, 1, d.o, -1, 0, 0, 0, 0.0f, -1);
        }
    }
    const float a = 0.2f * std::fabs(S(0.003f));
    const float red[3] = {0.9f, 0, 0}, amber[3] = {0.8f, 0.5f, 0.2f};
    // Bones go one at a time because size and colour depend on the bone: 12, 64, 98 and 52 get
    // large red flares, the rest small amber ones.
    for (int b : {64, 61, 69, 77, 86, 98, 97, 99, 104, 103, 105, 12, 8, 17, 26, 34, 52, 44, 51, 50, 49, 45}) {
        const bool big = b == 12 || b == 64 || b == 98 || b == 52;
        d.Sprites(TEXTURE_FLARE01, {b}, big ? a + 1.4f : a + 0.3f, big ? red : amber);
    }
}

void DecorateBlueWing(const ModelPassDraw& d) {
    // Both values come from the same wave, so the pale flares grow and brighten together; the blue
    // ones change only in size.
    const float a = 0.2f * std::fabs(S(0.003f)), h = 0.3f * std::fabs(S(0.003f));
    const float pale[3] = {0.5f + h, 0.5f + h, 0.6f + h}, blue[3] = {0.1f, 0.1f, 0.9f};
    d.Sprites(TEXTURE_FLARE01, {24, 31, 15, 8, 53, 35}, a + 1.3f, pale);
    d.Sprites(TEXTURE_FLARE01, {22, 23, 25, 29, 30, 28, 32, 13, 16, 14, 12, 9, 7, 6, 57, 58, 40, 39}, a + 1.5f, blue);
    d.Sprites(TEXTURE_FLARE01, {56, 38, 51, 45}, a + 0.5f, blue);
}

void DecorateEmberWing(const ModelPassDraw& d) {
    const float a = 0.2f * std::fabs(S(0.002f)), k = 0.4f * std::fabs(S(0.002f));
    const float red[3] = {0.5f + k, k, k}, green[3] = {k, 0.5f + k, k};
    d.Sprites(TEXTURE_FLARE, {5, 6, 7, 8, 18, 19, 23, 24, 25, 27, 37, 38}, a + 0.6f, red);
    d.Sprites(TEXTURE_FLARE01, {4, 9, 13, 14, 26, 32, 31, 33}, 1.3f, green);
    const float i = (S(0.004f) + 1.0f) * 0.05f;
    const float last[3] = {0.8f + i, 0.8f + i, 0.3f + i};
    // Bone 33 already has a green flare from the list above; this smaller one goes on top of it.
    d.Sprites(TEXTURE_FLARE01, {33}, 0.4f, last, 0.5f);
    // Seven of the 15 remainders (8 to 14) pass, so particles appear in a little under half the
    // calls.
    if (Random() % 15 >= 8) d.Particles(TEXTURE_ENV_SHINY01, {13, 31}, 5, 0.5f, last);
}

void DecorateEnergyWing(const ModelPassDraw& d) {
    const float a = 0.2f * std::fabs(S(0.003f)), l = 0.3f * std::fabs(S(0.003f));
    const float violet[3] = {0.7f + l, 0.5f + l, 0.8f + l};
    d.Sprites(TEXTURE_FLARE01, {6, 15, 24, 56, 47, 38}, a + 1.5f, violet);
    const float energy[3] = {0.6f, 0.4f, 0.7f};
    // The four rows differ in their bones and in the number before the colour, which rises by 0.2
    // a row, from 0.1 to 0.7.
    d.Particles(TEXTURE_ENERGY02, {7, 16, 25, 57, 48, 39}, 0, 0.1f, energy);
    d.Particles(TEXTURE_ENERGY02, {11, 22, 31, 63, 54, 40, 10, 21, 30, 62, 53, 41}, 0, 0.3f, energy);
    d.Particles(TEXTURE_ENERGY02, {9, 20, 29, 61, 52, 42, 8, 19, 28, 60, 51, 43}, 0, 0.5f, energy);
    d.Particles(TEXTURE_ENERGY02, {18, 27, 59, 50, 17, 26, 58, 49}, 0, 0.7f, energy);
}

void DecorateGoldWing(const ModelPassDraw& d) {
    const float a = 0.2f * std::fabs(S(0.002f)), k = 0.4f * std::fabs(S(0.002f));
    // The dim colour is half the bright one in each channel: k = 0.4 gives (0.7, 0.55, 0.3) and
    // (0.35, 0.275, 0.15).
    const float bright[3] = {(1 + k) / 2, (0.7f + k) / 2, (0.2f + k) / 2};
    const float dim[3] = {(1 + k) / 4, (0.7f + k) / 4, (0.2f + k) / 4};
    const float plum[3] = {(0.5f + k) / 2, (0.1f + k) / 2, (0.4f + k) / 2};
    d.Sprites(TEXTURE_FLARE, {7, 30}, a + 2.0f, bright);
    d.Sprites(TEXTURE_FLARE, {31, 43, 8, 20}, a + 0.5f, dim);
    d.Sprites(TEXTURE_FLARE, {29, 38, 42, 19, 15, 6}, a + 2.0f, plum);
}

void SpriteGlow(const ModelPassDraw& d, std::initializer_list<int> bones, const float offset[3], float scale,
                const float colour[3]) {
    for (int b : bones) d.Sprite(TEXTURE_SPARK03, b, offset, scale, colour);
}

// True when a row matched (its work is done and the generic passes follow).
bool RenderDecoratingCase(const ModelPassDraw& d, int number, int& level) {
    OBJECT* o = d.o;
    const int t = o->Type;
    const int ms = WorldTimeInt();
    // One pulse drives both size and colour of the glows below: for type 9487, g = 1 gives scale
    // 2.8 and g = 0.5 gives 2.4 with half the colour.
    const float g = 0.65f + 0.35f * S(0.002f);
    static const float zero[3] = {0, 0, 0};
    if (t == 9487) {
        const float off[3] = {0, 0, 15}, c[3] = {0.32f * g, 0.32f * g, 2 * g};
        return SpriteGlow(d, {0}, off, 0.8f * g + 2.0f, c), true;
    }
    if (t == 9488) {
        // ScrollMesh stays 0 on return here, because the body itself is drawn afterwards by the
        // generic passes.
        d.m->ScrollMesh = 0;
        // The remainder keeps the sign of -ms, so the scroll runs from 0 down towards -1 and
        // starts again every 4000: ms = 5000 gives -1000, hence -0.25.
        o->BlendMeshScrollV = static_cast<float>((-ms) % 4000) * 0.00025f;
        const float off[3] = {0, -5, -15}, c[3] = {2 * g, 0.32f * g, 0.32f * g};
        return SpriteGlow(d, {0}, off, 0.8f * g + 2.5f, c), true;
    }
    if (t == 8322) {
        // The object's light is a fifth of the blend light, so both pulse in step: an S value of 0
        // gives 15.65 and 3.13.
        const float v = 10.0f * S(0.002f) + 15.65f;
        o->BlendMesh = 1;
        o->BlendMeshLight = v;
        o->BlendMeshScrollV = static_cast<float>(ms % 2000) * 0.0005f;
        o->Alpha = 2.0f;
        o->Light[0] = o->Light[1] = o->Light[2] = v / 5.0f;
        return true;
    }
    if (t == 8323 || t == 8324) {
        const float c[3] = {2 * g, 0.32f * g, 0.32f * g};
        if (t == 8323) SpriteGlow(d, {1, 2}, zero, 0.8f * g, c);
        else SpriteGlow(d, {9, 10}, zero, 0.8f * g, c);
        return true;
    }
    if (t == 8326) {
        const float k = 0.75f + 0.25f * S(0.002f);
        const float c[3] = {k, 0.5f * k, 0};
        CreateBillboardSprite(TEXTURE_SPARK03, o->Position, 2.5f, c, o, 0.0f, 0);
        return true;
    }
    if (t == 7286) return o->BlendMeshLight = (S(0.001f) + 1.0f) / 4.0f, true;
    if (t == 7285) return o->BlendMeshLight = S(0.001f) + 1.1f, true;
    // Some rows test the model number and others the object's Type. The two can differ when a part
    // is drawn on another object, so swapping one for the other changes which draws match.
    if (number == 5769 || number == 4745) return o->BlendMeshLight = 0.6f + 0.4f * S(0.001f), true;
    if (t == 3708) return o->BlendMeshLight = 0.7f + 0.3f * S(0.004f), true;
    if (IsOneOf(number, {4740, 6276, 6788})) return o->BlendMeshLight = 1.0f, true;
    if (number == 8312 || number == 7800) {
        // The level doubles as the HiddenMesh value, 0 or 1; at other levels the field keeps what
        // it had, and the row still counts as matched.
        if (level == 0 || level == 1) o->HiddenMesh = level;
        return true;
    }
    if (number == 7804) return o->HiddenMesh = 1, true;
    if (number == 9493) return o->BlendMesh = 1, true;
    if (t == 7287) return DecorateTwinChains(d), true;
    if (number == 7317) return DecorateCloudWing(d), true;
    if (number == 7318) return DecorateBlueWing(d), true;
    if (number == 7319) return DecorateEmberWing(d), true;
    if (number == 7320) return DecorateEnergyWing(d), true;
    if (number == 7324) return DecorateGoldWing(d), true;
    return false;
}

}  // namespace

// Row order matters. RenderEndingCase sees the level as passed in; the range rows then rewrite it
// for the caller and return at once, so those types never reach the later cases or the
// decorations. A null object or model gives false.
bool RenderModelSpecificPasses(OBJECT* o, BmdModel* model, int number, int& level, int rawLevel, float alpha) {
    if (!o || !model) return false;
    const ModelPassDraw d{o, model};
    const int t = o->Type;
    // This type gets an extra scrolled chrome pass but still returns false, so the generic passes
    // draw over it; ScrollMesh is therefore put back first.
    if (t == 2682) {
        d.Light(0.5f, 0.5f, 1.5f);
        model->ScrollMesh = 0;
        d.Body(MESH_TEXTURED, TEXTURE_ENV_CHROME01);
        model->ScrollMesh = -1;
        return false;
    }
    if (RenderEndingCase(d, level, alpha)) return true;
    // Any level above 0 becomes 7, so 3 and 12 look alike from here on, while level 0 goes on to
    // the cases below.
    if (InRange(t, 8305, 8311) && level > 0) {
        level = 7;
        return false;
    }
    if (InRange(t, 7341, 7346) || InRange(t, 7351, 7355) || InRange(t, 7381, 7410)) {
        level = 0;
        return false;
    }
    if (RenderLaterEndingCase(d, number, level, rawLevel)) return true;
    // Both passes use fixed alpha and blend values instead of the object's; only HiddenMesh is
    // taken from it.
    if (t == 9481 && level == 13) {
        d.Light(0.4f, 0.6f, 1);
        d.Body(MESH_FLAT_COLOR, 1.0f, 0, 1.0f, d.o->HiddenMesh);
        d.Body(0x44, 1.0f, 0, 1.0f, d.o->HiddenMesh);
        return true;
    }
    // The result is ignored because the generic passes follow whether or not a decoration matched.
    RenderDecoratingCase(d, number, level);
    return false;
}
