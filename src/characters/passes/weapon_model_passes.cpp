// The item model passes of weapons and shields: chrome and glow passes on chosen meshes, scrolling
// textures, the dark bow variant and the arrows of a buffed archer.
#include "characters/passes/weapon_model_passes.h"

#include <cmath>

#include "assets/effect_textures.h"
#include "assets/mesh_render.h"
#include "core/picking.h"
#include "core/random.h"

using namespace modelpass;

namespace {

// Draws weapon, shield and arrow models as a sequence of mesh passes chosen by an item rule.
// RenderWeaponModelPasses splits first on the rule's list and then on its number, because 'A' and
// 'B' use some of the same numbers for different looks. Short looks are written out in the switch
// and longer ones live in the helpers above it. The passes share the model's light and scroll
// mesh, the object's blend, hidden-mesh and alpha fields, and the current GL colour, so a draw
// depends on what was set before it. An unmatched rule returns false with nothing drawn.
constexpr int VARIANT_FLAG = 0x100;
constexpr int BUFF_ARCHER_A = 6;
constexpr int BUFF_ARCHER_B = 143;

// Mesh n with every argument given, as the chrome and scroll passes need.
void MeshUV(const ModelPassDraw& d, int n, int flags, float alpha, int blend, float u, float v, int texture = -1) {
    d.m->RenderMesh(n, flags, alpha, blend, d.o->BlendMeshLight, u, v, texture);
}

// Three layers: mesh 0 as a base, mesh 0 again with the chrome texture scrolling backwards in v,
// then mesh 1. Only the chrome layer ignores the given alpha and is drawn at 1.
void ChromeStaff(const ModelPassDraw& d, float alpha) {
    const float t = g_fWorldTime;
    d.Mesh(0, 0xA, alpha, 0, d.o->BlendMeshLight);
    MeshUV(d, 0, 0x12, 1.0f, 0, d.o->BlendMeshScrollU, -t * 0.0001f, TEXTURE_ENV_CHROME01);
    d.Mesh(1, MESH_TEXTURED, alpha, -1, d.o->BlendMeshLight);
}

// Mesh 5 steps through four rows of its texture, each held for four steps of 20 ms.
void BladeOfRows(const ModelPassDraw& d) {
    d.Mesh(0, MESH_TEXTURED);
    d.Mesh(2, MESH_TEXTURED);
    d.o->BlendMesh = 1;
    d.Light(1, 0, 0.2f);
    d.Mesh(1, 0x42);
    d.Light(1, 1, 1);
    d.Mesh(1, 0x46);
    d.Mesh(3, 0x42);
    d.Mesh(4, 0x42);
    // The step runs from 0 to 15, and the integer division by 4 turns it into row 0 to 3. At a
    // world time of 1100 the product is 55, 55 % 16 is 7 and 7 / 4 is 1, so v is 0.25. One round
    // of the four rows takes 320 ms.
    const int step = static_cast<int>(g_fWorldTime * 0.05f) % 16;
    MeshUV(d, 5, 0x42, d.o->Alpha, 5, d.o->BlendMeshScrollU, static_cast<float>(step / 4) * 0.25f);
}


// Keeps a copy of the model's light for passes that tint it. No destructor does the work: Restore
// has to be called, and it writes the model's values only, so a caller that needs the GL colour to
// follow calls ColourFromLight afterwards. The model pointer is borrowed and must stay valid until
// then.
struct Saved {
    BmdModel* m;
    float l[3];
    explicit Saved(BmdModel* model) : m(model), l{model->Light[0], model->Light[1], model->Light[2]} {}
    void Restore() const { m->Light[0] = l[0], m->Light[1] = l[1], m->Light[2] = l[2]; }
};

// One channel is used for all three, so a tinted light turns grey: red 0.8 with pulse 0.5 gives
// 0.4 everywhere. Callers read the red before this overwrites it.
void GreyPulse(const ModelPassDraw& d, float red, float pulse) { d.Light(red * pulse, red * pulse, red * pulse); }

// Two draws of the random source give v, then u, in tenths.
void RandomOffsetMesh(const ModelPassDraw& d, int n, int blend) {
    // Separate statements fix which draw goes to v; as call arguments their order would be
    // unspecified. The offsets are new on every draw, so the texture jumps about instead of
    // scrolling.
    const float v = static_cast<float>(Random() % 10) * 0.1f;
    const float u = static_cast<float>(Random() % 10) * 0.1f;
    d.m->RenderMesh(n, MESH_TEXTURED, 1.0f, blend, d.o->BlendMeshLight, u, v);
}

// Lays one moving texture over mesh 0, with texture, speed and path picked by model: 1159 moves in
// u alone under an orange light, while 3709 and the rest move along the diagonal.
void Hdk(const ModelPassDraw& d, int model) {
    const int t = WorldTimeInt();
    PushModelMatrix();
    d.m->ScrollMesh = 0;
    d.Mesh(0, MESH_TEXTURED);
    if (model == 1159) {
        d.Light(1, 0.7f, 0.4f);
        // Here u climbs from -0.7 to just under 0.9 in 4000 ms and starts again: at t = 1000 it is
        // 0.4 - 0.7 = -0.3. Taking the remainder first keeps the float small however long the
        // program runs.
        MeshUV(d, 0, 0x42, d.o->Alpha, d.o->BlendMesh, static_cast<float>(t % 4000) * 0.0004f - 0.7f,
               d.o->BlendMeshScrollV, 32269);
        d.Light(0.7f, 0.7f, 0.7f);
    } else if (model == 3709) {
        // Runs from -0.3 to just under 0.1 every 2000 ms; the branch below moves at the same speed
        // but goes on to 0.5 in 4000 ms.
        const float w = static_cast<float>(t % 2000) * 0.0002f - 0.3f;
        MeshUV(d, 0, 0x42, d.o->Alpha, d.o->BlendMesh, w, w, 32270);
    } else {
        const float w = static_cast<float>(t % 4000) * 0.0002f - 0.3f;
        MeshUV(d, 0, 0x42, d.o->Alpha, d.o->BlendMesh, w, w, 32268);
    }
    // The scroll mesh is stored on the model, not passed with the draw, so it is put back;
    // otherwise the model would keep mesh 0 chosen after these passes.
    d.m->ScrollMesh = -1;
    PopModelMatrix();
}

void LongSword(const ModelPassDraw& d) {
    const float t = g_fWorldTime;
    const float red = d.m->Light[0];
    PushModelMatrix();
    d.ColourFromLight();
    d.Mesh(3, MESH_TEXTURED, 1.0f, -1, d.o->BlendMeshLight);
    d.Mesh(1, MESH_TEXTURED, 1.0f, -1, d.o->BlendMeshLight);
    d.Mesh(1, MESH_TEXTURED, std::sin(t * 0.01f), 1, d.o->BlendMeshLight);
    MeshUV(d, 0, 0x6, 1.0f, 0, d.o->BlendMeshScrollU, t * 0.001f, TEXTURE_ENV_CHROME01);
    GreyPulse(d, red, S(0.001f) * 0.5f + 0.5f);
    MeshUV(d, 2, 0x42, 1.0f, 2, t * 0.0001f, -t * 0.0005f);
    PopModelMatrix();
}

// Builds mesh 2 from three layers: a flat base at 30 percent of the light, a chrome layer at the
// full light, and last a grey pulsing layer with a scrolling texture. Meshes 0 and 1 are drawn
// between the second and the third, so the order of calls is part of the look.
void DarkShield(const ModelPassDraw& d) {
    const float t = g_fWorldTime;
    PushModelMatrix();
    const Saved saved(d.m);
    d.Light(0.3f * saved.l[0], 0.3f * saved.l[1], 0.3f * saved.l[2]);
    d.ColourFromLight();
    d.Mesh(2, MESH_FLAT_COLOR, 1.0f, -1, d.o->BlendMeshLight);
    saved.Restore();
    // Restore changed the model's light alone; the GL colour still holds the 30 percent values
    // until this call.
    d.ColourFromLight();
    MeshUV(d, 2, 0x44, 1.0f, 2, d.o->BlendMeshScrollU, t * 0.01f, TEXTURE_ENV_CHROME01);
    d.Mesh(0, MESH_TEXTURED, 1.0f, -1, d.o->BlendMeshLight);
    RandomOffsetMesh(d, 1, 1);
    GreyPulse(d, saved.l[0], S(0.001f) * 0.4f + 0.6f);
    d.ColourFromLight();
    MeshUV(d, 2, 0x42, 1.0f, 2, t * 0.0001f, t * 0.0005f);
    PopModelMatrix();
}

void SheenWeapon(const ModelPassDraw& d) {
    const int deg = static_cast<int>(d.m->Angle[1]) % 360;
    // The remainder keeps the sign of the angle, so negative angles take the fixed 0.2. From 1 to
    // 180 degrees the light dips along a sine: 30 gives 0.2 - 0.1 = 0.1, 90 gives 0, and 180 is
    // back at 0.2.
    const float l = deg > 0 && deg <= 180 ? 0.2f - std::sin(static_cast<float>(deg) * 3.1415927f / 180.0f) * 0.2f : 0.2f;
    d.Mesh(0, 0x42, d.o->Alpha, 0, 0.35f);
    d.Mesh(1, 0x42, d.o->Alpha, 1, l);
    d.Mesh(2, MESH_TEXTURED, d.o->Alpha, 2, l);
}

// The hidden argument names the mesh the body draw leaves out, -1 for none. With -1 a listed mesh
// is drawn a second time over the body; with its own number it shows only in its separate pass.
// The list is drawn in the order given.
void BodyThenMeshes(const ModelPassDraw& d, int bodyFlags, float alpha, int hidden, std::initializer_list<int> meshes,
                    int meshFlags) {
    d.Body(bodyFlags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, hidden);
    for (int n : meshes) d.Mesh(n, meshFlags);
}

// Either buff is enough. The tint is set before the first draw so that both layers take it, and
// the second draw lays 0x44 over the same body.
void Arrows(const ModelPassDraw& d, float alpha, int flags) {
    if (d.o->Buffs.IsBuffed(BUFF_ARCHER_A) || d.o->Buffs.IsBuffed(BUFF_ARCHER_B)) {
        d.Light(1, 0.8f, 0.2f);
        d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
        d.Body(0x44, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
    } else {
        d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
    }
}

}  // namespace

bool RenderWeaponModelPasses(const ModelPassDraw& d, ItemModelRule rule, int model, float alpha, int flags) {
    const float t = g_fWorldTime;
    if (rule.list == 'A') {
        switch (rule.number) {
            case 16:
                d.Mesh(0, 0xA, alpha, 0, d.o->BlendMeshLight);
                MeshUV(d, 0, 0x12, alpha, 0, d.o->BlendMeshScrollU, t * 0.0001f, TEXTURE_ENV_CHROME01);
                d.Mesh(1, MESH_TEXTURED, alpha, 0, d.o->BlendMeshLight);
                return true;
            case 17:
            case 18: ChromeStaff(d, alpha); return true;
            case 19:
                d.Mesh(0, MESH_TEXTURED, alpha, -1, d.o->BlendMeshLight);
                MeshUV(d, 0, 0x12, alpha, 0, d.o->BlendMeshScrollU, -t * 0.0001f, TEXTURE_ENV_CHROME01);
                return true;
            case 20: {
                const Saved saved(d.m);
                // Green is dropped for the chrome layer only. The light has to be back before the
                // next two draws, which use the incoming colour.
                d.Light(0.8f * saved.l[0], 0.0f, 0.8f * saved.l[2]);
                MeshUV(d, 0, 0x12, 1.0f, 0, -t * 0.0002f, d.o->BlendMeshScrollV, TEXTURE_ENV_CHROME01);
                saved.Restore();
                d.Mesh(0, 0x44, 1.0f, 0, d.o->BlendMeshLight, 32043);
                d.Body(MESH_TEXTURED);
                return true;
            }
            case 23: LongSword(d); return true;
            case 24:
                d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, d.o->HiddenMesh);
                MeshUV(d, 1, MESH_TEXTURED, 1.0f, 1, t * 0.0001f, t * 0.0005f);
                return true;
            case 25: {
                const float red = d.m->Light[0];
                d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, d.o->HiddenMesh);
                GreyPulse(d, red, S(0.001f) * 0.5f + 0.3f);
                MeshUV(d, 2, MESH_TEXTURED, 1.0f, 2, t * 0.001f, -t * 0.0005f);
                return true;
            }
            case 28:
                // Written before both draws because each reads it at the call. Rule 29 does the
                // reverse: its body draw uses the incoming blend values, which are changed only
                // afterwards.
                d.o->BlendMeshLight = S(0.001f) * 0.6f + 0.4f;
                PushModelMatrix();
                d.Body(MESH_TEXTURED, alpha, d.o->BlendMesh, d.o->BlendMeshLight, d.o->HiddenMesh);
                d.Mesh(0, MESH_TEXTURED, alpha, 0, d.o->BlendMeshLight);
                PopModelMatrix();
                return true;
            case 29:
                d.Body(MESH_TEXTURED, alpha, d.o->BlendMesh, d.o->BlendMeshLight, d.o->HiddenMesh);
                d.Light(0.1f, 0.3f, 1.0f);
                d.o->BlendMesh = 0;
                d.o->BlendMeshLight = S(0.001f) * 0.6f + 0.4f;
                d.Mesh(0, MESH_TEXTURED, alpha, d.o->BlendMesh, d.o->BlendMeshLight);
                d.Light(0.6f, 0.8f, 1.0f);
                d.o->BlendMesh = 1;
                d.o->BlendMeshLight = 1.0f;
                MeshUV(d, 1, MESH_TEXTURED, alpha, 1, d.o->BlendMeshScrollU, t * 0.0003f, TEXTURE_ENV_CHROME01);
                return true;
            case 32:
                BodyThenMeshes(d, flags, alpha, -1, {2}, 0x42);
                d.o->BlendMesh = 1;
                d.o->BlendMeshLight = S(0.001f) * 0.6f + 0.4f;
                d.Mesh(1, 0x42);
                return true;
            case 34:
                d.Body(MESH_TEXTURED, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
                d.o->BlendMesh = 1;
                d.o->BlendMeshLight = 1.0f;
                d.Light(1, 0.5f, 0.5f);
                d.Mesh(1, 0x42);
                return true;
            case 35:
                BodyThenMeshes(d, MESH_TEXTURED, alpha, -1, {1}, 0x42);
                d.o->BlendMesh = 0;
                // The absolute value plus 0.1 keeps the light above zero, so the three overlays
                // have some light at every moment.
                d.o->BlendMeshLight = FloatAbs(S(0.001f)) + 0.1f;
                for (int i = 0; i < 3; ++i) d.Mesh(0, MESH_TEXTURED, d.o->Alpha, 0, d.o->BlendMeshLight, 32399);
                return true;
            case 39:
                d.Mesh(0, MESH_TEXTURED);
                d.Mesh(1, 0x42);
                d.o->BlendMesh = 2;
                d.o->BlendMeshLight = FloatAbs(S(0.001f));
                d.Mesh(2, 0x42);
                return true;
            case 41:
                gl.Color3f(1, 1, 1);
                d.Mesh(0, MESH_TEXTURED);
                d.m->ScrollMesh = 1;
                // The minus applies before the remainder, so (-t) % 2000 lies between -1999 and 0.
                // At t = 500 v is -0.25, and one full texture height passes every 2000 ms, so the
                // restart does not show on a repeating texture.
                MeshUV(d, 1, 0x46, d.o->Alpha, d.o->BlendMesh, d.o->BlendMeshScrollU,
                       static_cast<float>(-WorldTimeInt() % 2000) * 0.0005f);
                d.Mesh(2, 0x42);
                return true;
            case 98: {
                const float l = t * 0.0005f;
                // Mesh 2 is kept out of the body draw and then drawn alone, its texture sliding
                // equally in u and v.
                d.o->HiddenMesh = 2, d.o->BlendMesh = 2, d.o->BlendMeshLight = 1.0f;
                PushModelMatrix();
                d.Body(MESH_TEXTURED, alpha, d.o->BlendMesh, d.o->BlendMeshLight, d.o->HiddenMesh);
                MeshUV(d, 2, MESH_TEXTURED, alpha, 2, l, l);
                PopModelMatrix();
                return true;
            }
            case 99:
                d.o->BlendMeshLight = 1.0f;
                d.o->BlendMeshScrollU = t * 0.0008f;
                d.Body(MESH_TEXTURED, alpha, d.o->BlendMesh, d.o->BlendMeshLight, d.o->HiddenMesh);
                // The body has already been drawn at a light of 1; only the mesh 1 layer below
                // takes this pulse.
                d.o->BlendMeshLight = S(0.001f) * 0.3f + 0.7f;
                MeshUV(d, 1, 0x44, alpha, 0, 0.0f, d.o->BlendMeshScrollV);
                return true;
            case 100:
                d.Body(MESH_TEXTURED, alpha, d.o->BlendMesh, d.o->BlendMeshLight, d.o->HiddenMesh);
                d.Mesh(2, MESH_TEXTURED, alpha, 2, S(0.0008f) * 0.7f + 0.5f);
                d.Mesh(1, MESH_TEXTURED, alpha, 1, d.o->BlendMeshLight);
                gl.Color3f(0.43f, 0.14f, 0.6f);
                MeshUV(d, 3, 0x44, alpha, 3, t * 0.0001f, t * 0.0005f);
                // The GL colour lasts until it is changed, so white is set again; otherwise the
                // next draw that sets no colour would inherit the purple.
                gl.Color3f(1, 1, 1);
                return true;
            case 101:
                d.Body(MESH_TEXTURED, alpha, d.o->BlendMesh, d.o->BlendMeshLight, d.o->HiddenMesh);
                MeshUV(d, 0, MESH_TEXTURED, 1.0f, 0, t * 0.0005f, t * 0.0005f);
                d.o->HiddenMesh = 0;
                d.m->ScrollMesh = 1;
                MeshUV(d, 1, MESH_TEXTURED, 1.0f, -1, d.o->BlendMeshScrollU, t * 0.0005f);
                return true;
            case 103: Hdk(d, model); return true;
            case 104: {
                d.Body(MESH_TEXTURED, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
                const float su = d.o->BlendMeshScrollU;
                MeshUV(d, 0, MESH_TEXTURED, d.o->Alpha, 0, su, su);
                const float l = S(0.0015f) * 0.03f + 0.3f;
                d.Light(l, l, l + 0.1f);
                MeshUV(d, 2, MESH_TEXTURED, d.o->Alpha, -2, su, su);
                // Lowered after meshes 0 and 2 were drawn with the incoming alpha, so in this draw
                // only mesh 1 is half transparent.
                d.o->Alpha = 0.5f;
                d.Light(0.4f, 0.4f, 0.8f);
                MeshUV(d, 1, MESH_TEXTURED, d.o->Alpha, -2, su, su);
                return true;
            }
            case 107:
                // Mesh 1 is marked hidden for the body and built from two passes instead: texture
                // 32238 at alpha 0.5, then the default texture at 0.7, scrolling in v.
                d.o->HiddenMesh = 1;
                d.Body(MESH_TEXTURED);
                d.Mesh(1, MESH_TEXTURED, 0.5f, 0, d.o->BlendMeshLight, 32238);
                MeshUV(d, 1, MESH_TEXTURED, 0.7f, 1, d.o->BlendMeshScrollU, t * 0.0009f);
                return true;
            case 109:
                d.o->HiddenMesh = 1;
                d.Body(MESH_TEXTURED);
                d.Mesh(1, MESH_TEXTURED, 1.0f, 1, d.o->BlendMeshLight);
                d.Mesh(2, 0x42, 1.0f, -1, d.o->BlendMeshLight);
                d.Mesh(2, 0x4042, 0.5f, -1, d.o->BlendMeshLight);
                return true;
            case 110:
                d.o->HiddenMesh = 1;
                d.Body(MESH_TEXTURED);
                MeshUV(d, 1, 0x42, 1.0f, 1, t * 0.0009f, t * 0.0009f);
                return true;
            case 30: BladeOfRows(d); return true;
            case 31: BodyThenMeshes(d, flags, alpha, -1, {1}, 0x46); return true;
            case 33: BodyThenMeshes(d, flags, alpha, 1, {1, 3, 2}, 0x42); return true;
            case 36:
                d.Body(MESH_TEXTURED, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
                d.Mesh(0, 0x46);
                // Mesh 3 is listed twice and so gets two layers.
                for (int n : {2, 3, 3}) d.Mesh(n, 0x42);
                return true;
            case 37:
                BodyThenMeshes(d, MESH_TEXTURED, alpha, -1, {1}, 0x42);
                d.Mesh(2, 0x46);
                return true;
            // Mesh 1 shows only in its 0x42 pass here; rule 40 leaves it in the body as well and
            // lays that pass over it.
            case 38: BodyThenMeshes(d, MESH_TEXTURED, alpha, 1, {1}, 0x42); return true;
            case 40: BodyThenMeshes(d, MESH_TEXTURED, alpha, -1, {1}, 0x42); return true;
            case 108: d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1); return true;
            default: return false;
        }
    }
    if (rule.list != 'B') return false;
    switch (rule.number) {
        case 6:
            d.ColourFromLight();
            for (int n : {2, 3, 4, 5}) d.Mesh(n, MESH_TEXTURED);
            d.Mesh(0, 0x42, d.o->Alpha, 0, 0.4f);
            d.Mesh(1, 0x42, d.o->Alpha, 1, 0.8f);
            return true;
        case 7:
            d.ColourFromLight();
            for (int n : {0, 2, 3, 4, 5, 6}) d.Mesh(n, MESH_TEXTURED);
            d.Mesh(1, 0x42, d.o->Alpha, 1, 0.5f);
            return true;
        case 8: {
            const float l = S(0.002f) * 0.3f + 0.5f;
            PushModelMatrix();
            d.ColourFromLight();
            for (int n : {0, 1, 2, 6}) d.Mesh(n, MESH_TEXTURED, 1.0f, -1, d.o->BlendMeshLight);
            d.Mesh(3, MESH_TEXTURED, 1.0f, 3, l);
            d.Mesh(4, MESH_TEXTURED, 1.0f, 4, l);
            // Up to here the GL colour comes from the light; mesh 5 gets white instead.
            gl.Color3f(1, 1, 1);
            d.Mesh(5, MESH_TEXTURED, 1.0f, -1, d.o->BlendMeshLight);
            PopModelMatrix();
            return true;
        }
        case 11:
            d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
            d.Mesh(1, 0x44, alpha, 1, 0.2f);
            gl.Color3f(1, 1, 1);
            d.Mesh(0, 0x42, alpha, 0, S(0.005f));
            d.Mesh(0, 0x1040, alpha, 0, d.o->BlendMeshLight);
            return true;
        case 13:
            d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
            d.Mesh(1, 0x42, alpha, 1, (S(0.002f) + 0.5f) * 0.5f);
            return true;
        case 15: DarkShield(d); return true;
        case 16: {
            const float t = g_fWorldTime;
            const float* l = d.m->Light;
            PushModelMatrix();
            // The fourth colour value matches the alpha handed to the mesh, 0.8 for mesh 1 and 0.5
            // for mesh 3. Mesh 3 is drawn again at the end, with a random texture offset.
            gl.Color4f(l[0], l[1], l[2], 0.8f);
            d.Mesh(1, MESH_TEXTURED, 0.8f, -1, d.o->BlendMeshLight);
            gl.Color4f(l[0], l[1], l[2], 0.5f);
            d.Mesh(3, MESH_TEXTURED, 0.5f, -1, d.o->BlendMeshLight);
            d.ColourFromLight();
            d.Mesh(0, MESH_TEXTURED, 1.0f, -1, d.o->BlendMeshLight);
            MeshUV(d, 2, MESH_TEXTURED, 1.0f, 2, t * 0.0005f, d.o->BlendMeshScrollV);
            RandomOffsetMesh(d, 3, 3);
            PopModelMatrix();
            return true;
        }
        case 27: SheenWeapon(d); return true;
        case 71:
            d.Light(1, 1, 1);
            d.Mesh(0, MESH_TEXTURED);
            d.Light(1, 0.1f, 0.1f);
            // Taken before the scaling: the GL colour comes from (1, 0.1, 0.1), while the model's
            // light is raised tenfold for the overlay.
            d.ColourFromLight();
            d.ScaleLight(10, 10, 10);
            d.Mesh(0, 0x40, d.o->Alpha, 0, d.o->BlendMeshLight, 32491);
            d.Light(1, 1, 1);
            d.Mesh(1, 0x46);
            return true;
        case 72: {
            // The same p scales alpha and light of the overlay on mesh 0: where S is 0 it is 0.3 +
            // 0.4 = 0.7.
            const float p = (S(0.003f) + 1.0f) * 0.3f + 0.4f;
            d.Body(MESH_TEXTURED);
            d.Mesh(0, MESH_TEXTURED);
            d.Mesh(0, 0x40, d.o->Alpha * p, 0, d.o->BlendMeshLight * p, 32482);
            d.Light(0.15f, 1.0f, 0.25f);
            d.ColourFromLight();
            d.Mesh(1, 0x42);
            d.Light(1, 1, 1);
            d.Mesh(1, 0x840, d.o->Alpha, 1, d.o->BlendMeshLight);
            d.Light(1, 1, 1);
            return true;
        }
        case 12:
            d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
            d.Mesh(1, 0x42, alpha, 1, 1.0f);
            return true;
        case 14:
            d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
            d.Mesh(1, 0x42, alpha, 1, 1.0f);
            d.Mesh(3, 0x42, alpha, 3, 1.0f);
            return true;
        case 17:
            // The variant bit only chose this rule; the mesh renderer must not see it.
            d.Light(0.1f, 0.1f, 0.1f);
            // Only that one bit is cleared: 0x102 becomes 0x002, and the other flags pass through.
            d.Body(flags & ~VARIANT_FLAG, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
            return true;
        case 22: Arrows(d, alpha, flags); return true;
        case 70: d.Body(MESH_TEXTURED); return true;
        default: return false;
    }
}
