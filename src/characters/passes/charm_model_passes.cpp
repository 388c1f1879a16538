// The item model passes of helpers, rings, charms, jewels, tickets and scrolls: pulsing glow
// textures, second additive passes, meshes chosen by the item level, and a bouncing light.
#include "characters/passes/charm_model_passes.h"

#include "assets/effect_textures.h"
#include "assets/mesh_render.h"

using namespace modelpass;

// Draws the passes of helpers, rings, charms, jewels, tickets and scrolls. RenderCharmModelPasses
// looks the rule up in the glow table first; a match is drawn by DrawGlow with a light that pulses
// over world time. Other rules go to ListA or ListB, where each case is a fixed sequence of body
// and mesh passes. The order within a case matters, because light, colour and scroll mesh are set
// on shared state just before the pass that needs them. A rule found nowhere returns false with
// nothing drawn.
float g_PulseValue = 0.5f;
// Added to the pulse value after each drawing of the bouncing scroll; its sign is the direction of
// the bounce.
float g_PulseStep = 0.01f;

namespace {

// L = (sin(T x k) + c) x m, then the passes of the glow rules.
float Pulse(float k, float c, float m) { return (S(k) + c) * m; }

// In the notes below B is the whole body, M0 and M1 are single meshes, and the first number is the
// render flags. Then a is alpha, bm the blend mesh, bl its light, h the hidden mesh, t the glow
// texture and L the pulse. What is not named keeps the draw call's usual value.
enum GlowForm : unsigned char {
    GLOW_MESH0,        // B(0x2); M0(0x42; bm 0; bl L; t)
    GLOW_MESH0_MESH1,  // ... then M1(0x42)
    GLOW_SEAL,         // B(0x2); M1(0x42; bm 0; bl L; t); M1(0x42)
    GLOW_CHARM,        // B(0x2); B(0x42; a 1; bm 0; h 1); M0(0x42; bm 0; bl L; t)
    GLOW_SCROLL,       // B(0x2); B(0x42; bm 0; bl L; t)
    GLOW_EYE,          // B(0x2); M1(0x42; bm 1; bl L; t); M1(0x44; a 0.2)
};

// k is the speed of the pulse, c lifts the sine and m scales it. With c 1.5 and m 0.4 the light
// runs from 0.2 to 1.0. Keep c at 1 or more, as in all the rows, or the light turns negative for
// part of the wave.
struct Glow {
    char list;
    short rule;
    float k, c, m;
    GlowForm form;
};

// Searched from the top, and the first match wins. A rule listed here never reaches ListA or
// ListB, so a case added there for the same letter and number would have no effect.
const Glow kGlows[] = {
    {'A', 22, 0.0015f, 1.0f, 0.5f, GLOW_SCROLL},    {'A', 49, 0.0015f, 1.5f, 0.4f, GLOW_MESH0},
    {'A', 50, 0.0015f, 1.5f, 0.4f, GLOW_MESH0},     {'A', 51, 0.0015f, 1.5f, 0.4f, GLOW_MESH0},
    {'A', 52, 0.0015f, 1.5f, 0.4f, GLOW_EYE},       {'A', 53, 0.0015f, 1.2f, 0.3f, GLOW_MESH0},
    {'A', 54, 0.0015f, 1.2f, 0.4f, GLOW_CHARM},     {'A', 55, 0.0015f, 1.0f, 0.5f, GLOW_MESH0_MESH1},
    {'A', 56, 0.0015f, 1.0f, 0.5f, GLOW_MESH0_MESH1}, {'A', 57, 0.0015f, 1.0f, 0.5f, GLOW_MESH0_MESH1},
    {'A', 58, 0.0015f, 1.0f, 0.5f, GLOW_MESH0},     {'A', 59, 0.0015f, 1.0f, 0.5f, GLOW_MESH0},
    {'A', 60, 0.0015f, 1.5f, 0.5f, GLOW_MESH0},     {'A', 61, 0.001f, 1.5f, 0.25f, GLOW_SEAL},
    {'A', 62, 0.001f, 1.5f, 0.25f, GLOW_SEAL},      {'A', 63, 0.001f, 1.5f, 0.25f, GLOW_SEAL},
    {'A', 70, 0.0015f, 1.2f, 0.3f, GLOW_MESH0},     {'A', 71, 0.0015f, 1.0f, 0.5f, GLOW_MESH0},
    {'A', 72, 0.0015f, 1.0f, 0.5f, GLOW_MESH0},     {'A', 73, 0.0015f, 1.0f, 0.5f, GLOW_MESH0},
    {'A', 74, 0.0015f, 1.0f, 0.5f, GLOW_MESH0},     {'A', 75, 0.0015f, 1.0f, 0.5f, GLOW_MESH0},
    {'A', 76, 0.0015f, 1.0f, 0.5f, GLOW_MESH0},     {'A', 77, 0.0015f, 1.0f, 0.5f, GLOW_MESH0},
    {'A', 78, 0.0015f, 1.2f, 0.3f, GLOW_MESH0},     {'A', 79, 0.0015f, 1.2f, 0.3f, GLOW_MESH0},
    {'A', 80, 0.0015f, 1.2f, 0.3f, GLOW_MESH0},     {'A', 81, 0.0015f, 1.2f, 0.4f, GLOW_CHARM},
    {'A', 82, 0.0015f, 1.2f, 0.4f, GLOW_CHARM},     {'A', 83, 0.0015f, 1.2f, 0.4f, GLOW_CHARM},
    {'A', 84, 0.0015f, 1.2f, 0.4f, GLOW_CHARM},     {'A', 118, 0.0015f, 1.2f, 0.4f, GLOW_MESH0},
    {'B', 62, 0.0015f, 1.2f, 0.3f, GLOW_MESH0},
};

// The glow texture of a glow rule.
int GlowTexture(const Glow& g, int model, int type) {
    switch (g.rule) {
        case 22: return 32373;
        // Consecutive rules take consecutive textures: rule 50 gives 32363 + 1 = 32364. The other
        // sums of this kind work the same way.
        case 49: case 50: case 51: return 32363 + g.rule - 49;
        case 52: return 32366;
        case 53: case 70: return 32313;
        case 54: return 32314;
        case 55: case 56: case 57: return 32315 + g.rule - 55;
        case 58: case 59: return 32318 + g.rule - 58;
        case 60: return 32320;
        case 61: case 62: case 63: return 32321 + g.rule - 61;
        // The same picture as rule 59, which comes to 32318 + 1.
        case 71: return 32319;
        // These six rules go by the object's type instead of the rule number: type 8452 gives
        // 32457 + 2 = 32459.
        case 72: case 73: case 74: case 75: case 76: case 77: return 32457 + type - 8450;
        case 78: case 79: case 80: return 32463 + g.rule - 78;
        case 81: return 32325;
        case 82: case 83: case 84: return 32350 + g.rule - 82;
        case 118: return model == 7891 ? 32327 : 32326;
        default: return 32313;  // B62
    }
}

void DrawGlow(const ModelPassDraw& d, const Glow& g, int model) {
    OBJECT* o = d.o;
    const float l = Pulse(g.k, g.c, g.m);
    const int t = GlowTexture(g, model, o->Type);
    // The plain body comes first because the glow passes are laid over it.
    d.Body(MESH_TEXTURED);
    switch (g.form) {
        case GLOW_MESH0: d.Mesh(0, 0x42, o->Alpha, 0, l, t); break;
        case GLOW_MESH0_MESH1: d.Mesh(0, 0x42, o->Alpha, 0, l, t), d.Mesh(1, 0x42); break;
        // Mesh 1 is drawn twice, first with the glow texture and the pulse, then with its usual
        // texture and light.
        case GLOW_SEAL: d.Mesh(1, 0x42, o->Alpha, 0, l, t), d.Mesh(1, 0x42); break;
        case GLOW_CHARM:
            // Hides mesh 1 in this pass, whatever the object's own hidden mesh is; the pulse then
            // goes on mesh 0 alone.
            d.Body(0x42, 1.0f, 0, o->BlendMeshLight, 1);
            d.Mesh(0, 0x42, o->Alpha, 0, l, t);
            break;
        case GLOW_SCROLL: d.Body(0x42, o->Alpha, 0, l, o->HiddenMesh, t); break;
        case GLOW_EYE:
            d.Mesh(1, 0x42, o->Alpha, 1, l, t);
            d.Mesh(1, 0x44, 0.2f, -1, o->BlendMeshLight);
            break;
    }
}

// The mesh the item level chose for the potion and the covenant: hidden mesh 1 shows mesh 0, 0 shows
// mesh 1; -1 for anything else.
int LevelMesh(const OBJECT* o) { return o->HiddenMesh == 1 ? 0 : o->HiddenMesh == 0 ? 1 : -1; }

// The tickets share mesh 0 and differ only in the texture laid on it. A blend mesh of -1 matches
// no mesh.
void TicketPicture(const ModelPassDraw& d, int texture) {
    d.Mesh(0, MESH_TEXTURED, d.o->Alpha, -1, d.o->BlendMeshLight, texture);
}

void BouncingScroll(const ModelPassDraw& d) {
    const float t = g_fWorldTime;
    d.Light(1, 1, 1);
    // Set just for the next draw and reset to -1 after it, so that later draws of this model do
    // not scroll mesh 1.
    d.m->ScrollMesh = 1;
    // The offset grows by one whole texture length every 2000 units of world time.
    d.m->RenderMesh(1, MESH_TEXTURED, 1.0f, -1, d.o->BlendMeshLight, d.o->BlendMeshScrollU, t * 0.0005f);
    d.m->ScrollMesh = -1;
    d.Light(1, 0.5f, 0);
    // The limits are applied before the value is used, so the light passed on stays within 0.01 to
    // 1. Once a step goes past 1.0 the value is set to 1.0 and the step turns negative, giving
    // about 0.99 on the next draw. It moves once per call, so its speed follows how often the
    // scroll is drawn.
    if (g_PulseValue > 1.0f) {
        g_PulseValue = 1.0f;
        g_PulseStep = -0.01f;
    } else if (g_PulseValue < 0.01f) {
        g_PulseValue = 0.01f;
        g_PulseStep = 0.01f;
    }
    d.Mesh(2, MESH_TEXTURED, 1.0f, 2, g_PulseValue);
    g_PulseValue += g_PulseStep;
    // Back to white, or mesh 0 would take on the orange light set for mesh 2.
    gl.Color3f(1, 1, 1);
    d.Light(1, 1, 1);
    d.Mesh(0, MESH_TEXTURED, 1.0f, -1, d.o->BlendMeshLight);
    d.Mesh(0, 0x44, 0.3f, -1, d.o->BlendMeshLight);
}

// Some cases use the caller's alpha and flags, others the object's own alpha or a fixed one; check
// which before changing what is passed in.
bool ListA(const ModelPassDraw& d, int rule, float alpha, int flags) {
    OBJECT* o = d.o;
    switch (rule) {
        case 21: {
            d.Body(MESH_TEXTURED);
            // The chrome on mesh 1 slides steadily, because its horizontal offset is taken from
            // world time.
            d.m->RenderMesh(1, 0x84, o->Alpha, o->BlendMesh, o->BlendMeshLight, -g_fWorldTime * 0.0002f,
                            o->BlendMeshScrollV, TEXTURE_ENV_CHROME01);
            // Runs from 0 to 0.1, so the flares shift between (0.8, 0.8, 0.3) and (0.9, 0.9, 0.4).
            // The colour is written into the object's light and stays there.
            const float p = (S(0.004f) + 1.0f) * 0.05f;
            o->Light[0] = 0.8f + p, o->Light[1] = 0.8f + p, o->Light[2] = 0.3f + p;
            static const float zero[3] = {0, 0, 0};
            d.Sprite(TEXTURE_FLARE01, 8, zero, 1.5f, o->Light, 0.5f);
            d.Sprite(TEXTURE_FLARE01, 10, zero, 0.5f, o->Light, 0.5f);
            d.Sprite(TEXTURE_FLARE01, 11, zero, 0.5f, o->Light, 0.5f);
            return true;
        }
        case 26:
            // The -1 replaces the object's hidden mesh, so no single mesh is left out of either
            // pass.
            d.Body(flags, alpha, o->BlendMesh, o->BlendMeshLight, -1);
            d.Light(0.8f, 0.4f, 0.1f);
            d.Body(0x44, alpha, o->BlendMesh, o->BlendMeshLight, -1);
            return true;
        case 27:
            d.Body(flags, alpha, o->BlendMesh, o->BlendMeshLight, -1);
            d.Light(0.3f, 0.8f, 1.0f);
            d.Mesh(0, 0x44, alpha, o->BlendMesh, o->BlendMeshLight);
            return true;
        case 42: d.Body(MESH_TEXTURED), d.Body(0x240); return true;
        case 43: {
            const float l = S(0.002f) * 0.3f + 0.7f;
            // The two passes split the model: this one leaves out mesh 1, and the next leaves out
            // mesh 0 and carries the pulse of 0.4 to 1.0.
            d.Body(flags, 0.7f, o->BlendMesh, o->BlendMeshLight, 1);
            d.Body(0x42, 1.0f, 4, l, 0);
            return true;
        }
        case 44: {
            // A very slow wave between 0.35 and 0.65: one cycle takes about 157,000 units of world
            // time, against about 3,100 for rules 43 and 45.
            const float l = S(0.00004f) * 0.15f + 0.5f;
            d.Body(flags, 1.0f, o->BlendMesh, o->BlendMeshLight, 0);
            d.Body(flags, 1.0f, 0, l, 1);
            return true;
        }
        case 45: {
            const float l = S(0.002f) * 0.3f + 0.7f;
            // Split the other way round from rule 43: mesh 0 is left out here and mesh 1 in the
            // pulsing pass.
            d.Body(flags, 0.7f, o->BlendMesh, o->BlendMeshLight, 0);
            d.Body(0x42, 1.0f, 0, l, 1);
            return true;
        }
        case 46: {
            // The lantern runs its own animation wherever it is drawn, in a window too.
            d.m->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, 2.0f / 7.0f);
            const float t = g_fWorldTime;
            d.Body(flags, alpha, o->BlendMesh, 1.5f * o->BlendMeshLight, -1);
            // A second pass at a quarter of the blend light, without mesh 0, with its texture
            // sliding in opposite directions on the two axes.
            d.m->RenderBody(0x42, alpha, o->BlendMesh, o->BlendMeshLight / 4.0f, t * 0.005f, -t * 0.005f, 0);
            static const float zero[3] = {0, 0, 0};
            static const float red[3] = {1, 0, 0};
            d.Sprite(TEXTURE_FLARE01, 1, zero, 3.0f, red);
            return true;
        }
        case 47:
            d.Body(MESH_TEXTURED, 0.9f, o->BlendMesh, o->BlendMeshLight, -1);
            d.Body(0x44, alpha, o->BlendMesh, o->BlendMeshLight, -1);
            return true;
        case 48: d.Body(MESH_TEXTURED, 0.9f, o->BlendMesh, o->BlendMeshLight, -1); return true;
        case 64:
            d.Body(MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, -1);
            d.Mesh(0, 0x1000);
            return true;
        case 65: case 66: case 67: case 68: case 69:
        case 93: case 94: case 95: case 96: case 97: d.Body(MESH_TEXTURED); return true;
        case 85: case 86: case 87: case 88: case 89: case 90: case 91: case 92:
            d.Body(MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, -1);
            return true;
        default: return false;
    }
}

bool ListB(const ModelPassDraw& d, int rule, float alpha, int flags) {
    OBJECT* o = d.o;
    switch (rule) {
        case 9: {
            gl.Color3f(1, 1, 1);
            BmdModel* own = GetModel(o->Type);
            if (own) own->ScrollMesh = 1;
            d.m->RenderMesh(1, MESH_TEXTURED, 1.0f, -1, o->BlendMeshLight, o->BlendMeshScrollU, g_fWorldTime * 0.0005f);
            if (own) own->ScrollMesh = -1;
            d.Mesh(0, MESH_TEXTURED, 1.0f, -1, o->BlendMeshLight);
            return true;
        }
        case 10: BouncingScroll(d); return true;
        case 18:
            d.Body(MESH_TEXTURED, alpha, o->BlendMesh, o->BlendMeshLight, -1);
            // The tinted passes are added only when the caller's flags include chrome; the plain
            // body above is drawn in any case.
            if (flags & MESH_ENV_CHROME01) {
                d.Light(0.75f, 0.55f, 0.5f);
                d.Mesh(0, 0x1040, alpha, o->BlendMesh, o->BlendMeshLight);
                d.Light(1, 1, 1);
                d.Mesh(0, 0x46, alpha, o->BlendMesh, o->BlendMeshLight);
            }
            return true;
        case 19:
        case 20: {
            const int n = LevelMesh(o);
            // Neither mesh was chosen, so nothing is drawn, but the rule still counts as handled.
            // Leaving before the push keeps the matrix stack balanced.
            if (n < 0) return true;
            PushModelMatrix();
            gl.Color3f(1, 1, 1);
            d.Light(1, 1, 1);
            d.Mesh(n, MESH_TEXTURED, 1.0f, o->BlendMesh, o->BlendMeshLight);
            // Rule 20 stops at the plain mesh; rule 19 lays two blue passes over the same mesh.
            if (rule == 19) {
                d.Light(0.1f, 0.5f, 1.0f);
                d.Mesh(n, 0x48, 1.0f, o->BlendMesh, o->BlendMeshLight);
                d.Mesh(n, 0x44, 1.0f, o->BlendMesh, o->BlendMeshLight);
            }
            PopModelMatrix();
            return true;
        }
        case 21:
            PushModelMatrix();
            gl.Color3f(1, 1, 1);
            d.Light(1, 1, 1);
            d.Mesh(0, MESH_TEXTURED, 1.0f, o->BlendMesh, o->BlendMeshLight);
            d.Light(0, 0.5f, 1.0f);
            // Mesh 1 has no plain pass here and shows only through this blue one.
            d.Mesh(1, 0x44, 1.0f, o->BlendMesh, o->BlendMeshLight);
            PopModelMatrix();
            return true;
        case 24: d.Body(flags, alpha, o->BlendMesh, o->BlendMeshLight, -1); return true;
        // The blend light of mesh 0 runs from 0.3 to 0.9.
        case 36: d.Mesh(1, MESH_TEXTURED), d.Mesh(0, 0x42, o->Alpha, 0, (S(0.003f) + 1.0f) * 0.3f + 0.3f); return true;
        case 37: d.Mesh(0, MESH_TEXTURED), d.Mesh(1, MESH_TEXTURED), d.Mesh(1, 0x44); return true;
        case 38: d.Body(MESH_TEXTURED), d.Mesh(0, 0x44), d.Mesh(1, 0x42); return true;
        case 39: d.Mesh(0, 0x42), d.Mesh(1, MESH_TEXTURED), d.Mesh(1, 0x42); return true;
        case 40:
            d.Mesh(0, MESH_TEXTURED);
            d.Mesh(0, 0x1040, o->Alpha, 0, o->BlendMeshLight);
            // The same wave as in rule 36 but brighter, from 0.6 to 1.2.
            d.Mesh(1, 0x42, o->Alpha, 1, (S(0.003f) + 1.0f) * 0.3f + 0.6f);
            return true;
        case 41: d.Mesh(0, MESH_TEXTURED); return true;
        case 42: d.Body(MESH_TEXTURED); return true;
        case 43:
        case 46:
        case 47: d.Body(MESH_TEXTURED), d.Mesh(1, 0x44, o->Alpha, 0, o->BlendMeshLight); return true;
        case 44:
        // The second pass is held at alpha 0.2 rather than the object's own, which keeps it
        // fainter than in rules 48 and 49.
        case 45: d.Body(MESH_TEXTURED), d.Mesh(0, 0x44, 0.2f, 0, o->BlendMeshLight); return true;
        case 48:
        case 49: d.Body(MESH_TEXTURED), d.Mesh(0, 0x44, o->Alpha, 0, o->BlendMeshLight); return true;
        case 50: d.Body(MESH_TEXTURED), d.Mesh(1, 0x44, o->Alpha, 1, o->BlendMeshLight); return true;
        case 51:
            // Mesh 0 is not drawn by this rule.
            d.Mesh(1, MESH_TEXTURED);
            d.Mesh(1, 0x44, o->Alpha, 1, o->BlendMeshLight);
            d.Mesh(2, MESH_TEXTURED);
            return true;
        // The texture numbers do not simply follow the rules: 54 to 57 take 32435 to 32438, 53
        // takes 32439, and 58 to 61 go on from 32440.
        case 53: TicketPicture(d, 32439); return true;
        case 54: TicketPicture(d, 32435); return true;
        case 55: TicketPicture(d, 32436); return true;
        case 56: TicketPicture(d, 32437); return true;
        case 57: TicketPicture(d, 32438); return true;
        case 58: TicketPicture(d, 32440); return true;
        case 59: TicketPicture(d, 32441); return true;
        case 60: TicketPicture(d, 32442); return true;
        case 61: TicketPicture(d, 32443); return true;
        case 63:
            d.Mesh(0, MESH_TEXTURED);
            d.Mesh(0, 0x44, o->Alpha, 0, o->BlendMeshLight);
            d.Mesh(1, MESH_TEXTURED);
            return true;
        // Passes the object's hidden mesh on, so a mesh hidden by the object stays hidden in the
        // half-strength pass too.
        case 64: d.Body(MESH_TEXTURED), d.Body(0x44, 0.5f, 0, o->BlendMeshLight, o->HiddenMesh); return true;
        default: return false;
    }
}

}  // namespace

// True means the rule was handled, which for rules 19 and 20 of list B can also mean that nothing
// was drawn. The model number matters only to the glow table; the two lists work from the object
// and the model in d.
bool RenderCharmModelPasses(const ModelPassDraw& d, ItemModelRule rule, int model, float alpha, int flags) {
    for (const Glow& g : kGlows)
        if (g.list == rule.list && g.rule == rule.number) {
            DrawGlow(d, g, model);
            return true;
        }
    if (rule.list == 'A') return ListA(d, rule.number, alpha, flags);
    if (rule.list == 'B') return ListB(d, rule.number, alpha, flags);
    return false;
}
