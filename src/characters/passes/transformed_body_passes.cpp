// The passes of transformed character bodies by skin: glow layers, hanging cloth, buff sparkles and
// the burst of the skin-248 body whose action change goes to the server.
#include "characters/passes/transformed_body_passes.h"

#include <algorithm>

#include "assets/effect_textures.h"
#include "assets/mesh_render.h"
#include "assets/upcalls.h"
#include "characters/character_actions.h"
#include "characters/character_cloth.h"
#include "characters/cloth/physics_cloth.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/particle_type_numbers.h"

using namespace modelpass;

namespace {

// Draws character bodies for the rules numbered 28 to 35 of list 'B'. RenderTransformedBodyPasses
// picks the passes by that number, and the helpers above it add texture layers, billboard sprites,
// particles and cloth to the object of the draw context. OBJECT::StepCounter carries progress from
// one draw to the next, and g_LastBodyFrame lets Skin198 notice a new whole animation frame.
// Drawing sends nothing itself: Skin248 leaves a flag and a heading, and
// SendPendingBodyBurstRequest later turns them into one action request.
constexpr int TEX_LIGHTNING = 32250;
constexpr int TEX_BLOOD = 32084;
constexpr int TEX_FANTA = 32282;
constexpr int TEX_SHINY01 = 32113;
constexpr int TEX_SPARK = 32050;
constexpr int BURST_ACTION = 230;
constexpr int BURST_STEPS = 40;

// The hero's burst waiting for the logic tick: its heading when it fired.
bool g_bBurstPending = false;
float g_fBurstHeading = 0.0f;

// The creation arguments of one hanging cloth. The texture also serves as its identity: ClothStep
// compares it with the front texture of an existing cloth to tell whether that cloth is its own.
struct ClothSetup {
    int bone;
    float offset[3];
    int columns, rows;
    float width, height;
    int texture, flags;
};

float Rand01() { return static_cast<float>(Random() % 100) * 0.01f; }

// Makes the body's cloth on first need, then steps and draws it; a torn cloth is released and
// made again on the next draw.
void ClothStep(OBJECT* o, const ClothSetup& s, float step) {
    // A cape set made by the character's cape pass owns the list; it is stepped and drawn there.
    if (o->Cloths) {
        const CPhysicsCloth* first = GetObjectCloth(o, 0);
        // A list with another front texture, or without a first cloth, is not this body's. Without
        // this return a foreign cloth would be stepped a second time.
        if (!first || first->GetFrontTexture() != s.texture) return;
    }
    if (!o->Cloths) {
        // The array has CLOTH_ARRAY_ROOM entries but only entry 0 is set up, which ClothCount = 1
        // records. It comes from new[], so its release needs delete[].
        o->Cloths = new CPhysicsCloth[CLOTH_ARRAY_ROOM];
        o->Cloths[0].Create(o, s.bone, s.offset[0], s.offset[1], s.offset[2], s.columns, s.rows, s.width, s.height,
                            s.texture, s.texture, s.flags);
        o->ClothCount = 1;
    }
    RenderObjectCloth(nullptr, o, nullptr, 0, step);
}

// Either buff gives 15 flares at the listed bones, while the extra scrolling pass over the mesh
// belongs to buff 65 alone. Its u and v run in opposite directions, half a texture per 1000 units
// of world time.
void BuffSparkles(const ModelPassDraw& d, int mesh) {
    if (!d.o->Buffs.IsBuffed(65) && !d.o->Buffs.IsBuffed(34)) return;
    const float t = g_fWorldTime;
    if (d.o->Buffs.IsBuffed(65)) {
        const float p = S(0.002f) * 0.3f + 0.5f;
        d.m->RenderMesh(mesh, MESH_TEXTURED, 0.4f + p, 0, d.o->BlendMeshLight * p, -t * 0.0005f, t * 0.0005f);
    }
    static const float zero[3] = {0, 0, 0};
    const float light[3] = {0.4f, 0.4f, 0.8f};
    for (int bone : {1, 2, 17, 18, 19, 20, 44, 25, 27, 34, 37, 3, 5, 10, 12}) {
        float p[3];
        d.BonePointOrFeet(bone, zero, p);
        CreateBillboardSprite(TEXTURE_FLARE01, p, 1.3f, light, d.o, 0.0f, 0);
    }
}

// The || binds tighter than ?:, so either buff alone gives a step of 0. The cloth is still passed
// on for drawing, just with no time to advance by.
float FrozenStep(const OBJECT* o) {
    return o->Buffs.IsBuffed(61) || o->Buffs.IsBuffed(72) ? 0.0f : CLOTH_FRAME_STEP;
}

void SparkBurst(const float p[3], const float angle[3]) {
    const float white[3] = {1, 1, 1};
    SpawnParticle(TEX_SPARK, p, angle, white, 0, 0.6f, nullptr);
    SpawnParticle(TEX_SPARK, p, angle, white, 0, 0.6f, nullptr);
    for (int i = 0; i < 20; ++i) {
        const float c[3] = {Rand01(), Rand01(), Rand01()};
        SpawnParticle(TEX_SHINY01, p, angle, c, 4, 0.8f, nullptr);
    }
}

// Builds up to a burst over many draws. In actions 241 and 242 StepCounter grows on chosen frames,
// mesh 1 is tinted more strongly as it grows, and at BURST_STEPS the body changes to BURST_ACTION
// and the count starts again.
void Skin248(const ModelPassDraw& d, float alpha, int flags) {
    OBJECT* o = d.o;
    d.Body(flags, alpha, o->BlendMesh, o->BlendMeshLight, -1);
    float c[3] = {1, 1, 1};
    for (int i = 0; i < 3; ++i) d.m->Origin[i] = o->Position[i];
    static const float offset[3] = {6, 6, 0};
    float p[3];
    d.BonePointOrFeet(20, offset, p);
    p[2] += 36.0f;
    if (Random() % 2 == 0) SpawnParticle(TEX_FANTA, p, o->Angle, c, 8, 0.5f, o);
    SpawnParticle(TEX_FANTA, p, o->Angle, c, 9, 0.5f, o);
    p[2] -= 5.0f;
    const float r = static_cast<float>(Random() % 5 + 10) * 0.1f;
    c[0] = r + 0.5f, c[1] = r * 0.3f + 0.1f, c[2] = 0.0f;
    CreateBillboardSprite(TEXTURE_FLARE01, p, r * 0.1f + 1.0f, c, o, 0.0f, 0);
    if (Random() % 8 == 0) {
        p[2] -= 10.0f;
        c[0] = Rand01(), c[1] = Rand01(), c[2] = Rand01();
        SpawnParticle(TEX_SHINY01, p, o->Angle, c, 4, 0.8f, nullptr);
    }
    if (o->CurrentAction == 241 || o->CurrentAction == 242) {
        // The early frame a and the closing frame b of the running action: 2 and 9 for 241, 10 and
        // 19 for 242. The animation frame is cut to a whole number, so several draws can match the
        // same frame, and each of them adds to StepCounter.
        const int a = o->CurrentAction == 241 ? 2 : 10, b = o->CurrentAction == 241 ? 9 : 19;
        const int f = static_cast<int>(o->AnimationFrame);
        if (f == a || f == b) {
            p[2] -= 20.0f;
            SparkBurst(p, o->Angle);
            ++o->StepCounter;
        }
        // The burst waits for the closing frame: a count that reaches 40 on frame a goes off only
        // on b.
        if (o->StepCounter >= BURST_STEPS && f == b) {
            const float white[3] = {1, 1, 1};
            SpawnEffect(EFFECT_CANDY_SCATTER, p, o->Angle, white, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
            p[2] -= 40.0f;
            SpawnParticle(TEX_SPARK, p, o->Angle, white, 1, 1.0f, nullptr);
            SetAction(o, BURST_ACTION, true);
            // The render pass runs every frame for every character; only the hero's own change is
            // the client's to report, and it goes out from the logic tick.
            if (g_pHero && o == &g_pHero->Object) {
                g_bBurstPending = true;
                g_fBurstHeading = o->Angle[2];
            }
            o->StepCounter = 0;
        }
        const float counter = static_cast<float>(o->StepCounter);
        // Green and blue fall with the count while red stays 1. At 20 of 40, g is 0.8 - 0.4 = 0.4
        // and h is 0.8 - 0.45 = 0.35; at 40 the floors of 0.2 and 0.1 hold. After a burst the
        // count is 0 and both are 0.8 again.
        const float g = std::max(0.2f, 0.8f - counter / BURST_STEPS * 0.8f);
        const float h = std::max(0.1f, 0.8f - counter / BURST_STEPS * 0.9f);
        const float saved[3] = {d.m->Light[0], d.m->Light[1], d.m->Light[2]};
        d.Light(1, g, h);
        d.Mesh(1, MESH_TEXTURED);
        d.Light(saved[0], saved[1], saved[2]);
    }
    ClothStep(o, {19, {0, 10, 0}, 10, 20, 30, 200, 30546, 0x5010}, CLOTH_FRAME_STEP);
}

void Skin537(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    const float light[3] = {1, 0.6f, 0.2f};
    if (Random() % 100 == 0) {
        // The sparks start at the body; the effect keeps that start as its own position.
        for (int second = 0; second < 2; ++second)
            SpawnEffect(EFFECT_BONE_GLOW, o->Position, o->Angle, light, 2, o, second, 0, 0, 0, 1.0f, -1);
    }
    const float l = (S(0.002f) + 1.0f) * 0.5f;
    d.Mesh(0, MESH_TEXTURED);
    d.Mesh(1, MESH_TEXTURED);
    d.Mesh(1, 0x42, o->Alpha, 1, l, 32422);
    d.Mesh(2, MESH_TEXTURED);
    d.Mesh(3, MESH_TEXTURED);
}

void Skin198(const ModelPassDraw& d, float alpha, int flags) {
    OBJECT* o = d.o;
    d.Body(flags, alpha, o->BlendMesh, o->BlendMeshLight, -1);
    const int f = static_cast<int>(o->AnimationFrame);
    const float p[3] = {o->Position[0], o->Position[1], o->Position[2] + 230.0f};
    const float white[3] = {1, 1, 1};
    if (o->CurrentAction == 243) {
        if (f == 4 || f == 8 || f == 12) {
            const int e = 201 + Random() % 4;
            for (int i = 0; i < 2; ++i) {
                SpawnEffect(e, p, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
                SpawnParticle(PARTICLE_SPARK03, p, o->Angle, o->Light, 20, 1.0f, nullptr);
            }
            for (int i = 0; i < 5; ++i) SpawnParticle(PARTICLE_SPARK03, p, o->Angle, white, 20, 1.0f, nullptr);
        }
        // Counts a whole frame once however many draws it lasts: frames 18, 19, 19, 20 add two
        // steps.
        if (f >= 19 && f != g_LastBodyFrame) ++o->StepCounter;
    } else if (o->CurrentAction == 244) {
        SpawnParticle(PARTICLE_SPARK03, p, o->Angle, white, 20, 1.0f, nullptr);
        SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, white, 4, 2.0f, nullptr);
        if (Random() % 6 == 0) SpawnParticle(32308, p, o->Angle, white, 0, 0.3f, nullptr);
        if (Random() % 3 == 0) SpawnParticle(32309, p, o->Angle, white, 0, 0.5f, nullptr);
        if (f >= 14 && f != g_LastBodyFrame) {
            ++o->StepCounter;
            RemoveEffectsOf(EFFECT_FESTIVE_FIGURE, nullptr, -1);
            RemoveParticleOfType(32257);
            RemoveParticleOfType(PARTICLE_FLARE01);
        }
    }
    // Stored after both tests, which need the frame of the previous draw.
    g_LastBodyFrame = f;
}

void Skin194(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    const float t = g_fWorldTime;
    o->HiddenMesh = 2;
    d.Body(MESH_TEXTURED);
    d.Mesh(2, 0x42);
    const float s = S(0.08f) * 0.2f + 0.2f;
    const float k1[3] = {0, 0.3f, 1.2f}, k2[3] = {0.3f + s, s, 0.1f + s};
    struct Point {
        int bone;
        float offset[3];
        float shiny, flash;  // rotation factors of the two sprites
    };
    // Bones 26 and 35 mirror each other in offset and spin. At each point the two sprites turn in
    // opposite directions, the second 3.75 times as fast.
    const Point points[] = {{26, {0, 0, -7.5f}, -0.08f, 0.3f},
                            {35, {0, 0, 7.5f}, 0.08f, -0.3f},
                            {5, {-5, 2.5f, 0}, -0.08f, 0.3f},
                            {12, {-5, 2.5f, 0}, -0.08f, 0.3f}};
    for (const Point& pt : points) {
        float p[3];
        d.BonePointOrFeet(pt.bone, pt.offset, p);
        CreateBillboardSprite(32114, p, 0.9f, k1, o, t * pt.shiny, 0);
        CreateBillboardSprite(32005, p, 0.8f, k2, o, t * pt.flash, 0);
    }
}

}  // namespace

// Defined outside the unnamed namespace because the header declares it extern; that declaration
// also lets Skin198 use it above this line.
int g_LastBodyFrame = 0;

void SendPendingBodyBurstRequest() {
    if (!g_bBurstPending) return;
    // Cleared before sending, so a later tick with no new burst sends nothing.
    g_bBurstPending = false;
    SendActionRequest(g_fBurstHeading, BURST_ACTION);
}

// Rules of another list or with an unknown number return false before anything is drawn or
// changed. The model number stays unused, since the rule alone chooses the passes.
bool RenderTransformedBodyPasses(const ModelPassDraw& d, ItemModelRule rule, int, float alpha, int flags) {
    if (rule.list != 'B') return false;
    OBJECT* o = d.o;
    switch (rule.number) {
        case 28: {
            d.Body(flags, alpha, o->BlendMesh, o->BlendMeshLight, -1);
            const float saved[3] = {d.m->Light[0], d.m->Light[1], d.m->Light[2]};
            d.Light(0.9f, 0.8f, 1.0f);
            d.Body(0x44, alpha, o->BlendMesh, o->BlendMeshLight, -1, TEX_LIGHTNING);
            d.Body(0x48, alpha, o->BlendMesh, o->BlendMeshLight, -1, TEX_LIGHTNING);
            d.Light(saved[0], saved[1], saved[2]);
            return true;
        }
        case 29:
            // Mesh 1 is left out of the body draw, so it appears only through the buff 65 pass of
            // BuffSparkles. Rule 30 treats mesh 2 likewise.
            d.Body(flags, alpha, o->BlendMesh, o->BlendMeshLight, 1);
            BuffSparkles(d, 1);
            ClothStep(o, {19, {0, 8, 0}, 10, 10, 140, 140, 31757, 0x1005}, FrozenStep(o));
            return true;
        case 30:
            d.Body(flags, alpha, o->BlendMesh, o->BlendMeshLight, 2);
            BuffSparkles(d, 2);
            ClothStep(o, {20, {-4, 5, 0}, 10, 20, 17, 100, 31758, 0x5010}, FrozenStep(o));
            return true;
        case 31: Skin248(d, alpha, flags); return true;
        case 32: Skin537(d); return true;
        case 33: Skin198(d, alpha, flags); return true;
        case 35: Skin194(d); return true;
        case 34: {
            d.Body(MESH_TEXTURED);
            const float l = (S(0.002f) + 1.0f) * 0.5f;
            // The same overlay goes over the body three times, each time with light l.
            for (int i = 0; i < 3; ++i) d.Mesh(1, MESH_TEXTURED, o->Alpha, 1, l, TEX_BLOOD);
            return true;
        }
        default: return false;
    }
}
