// The effect models that decorate bones of their pose while drawn: glowing points, ribbons, a sword's
// swing trail, and the closing passes of the flame and spark types.
#include "assets/effect_textures.h"
#include "assets/mesh_render.h"
#include "assets/upcalls.h"
#include "characters/passes/effect_model_passes.h"
#include "characters/model_pass_draw.h"
#include "characters/upcalls.h"
#include "core/random.h"

using namespace modelpass;

namespace {

constexpr int TEX_SPARK01 = 32003;
constexpr int TEX_SPARK_FLOW = 32048;
constexpr int TEX_FIRE_PUFF = 32072;
constexpr int TEX_SMOKE = 32101;
constexpr int TEX_SHINY01 = 32113;
constexpr int RIBBON_THIN_LIGHTNING = 32132;

const float kWhite[3] = {1, 1, 1};
const float kRed[3] = {1, 0, 0};
const float kZero[3] = {0, 0, 0};

void SpriteAt(const ModelPassDraw& d, int texture, const float p[3], float scale, const float light[3],
              float rotation = 0.0f) {
    CreateBillboardSprite(texture, p, scale, light, d.o, rotation, 0);
}

// Two glowing eyes, each sparking now and then. The head is worn on a character and posed in model
// space, so its points are moved to the model's place.
void GlowingEyes(const ModelPassDraw& worn) {
    const ModelPassDraw d{worn.o, worn.m, true};
    OBJECT* o = d.o;
    const float s = (S(0.004f) + 1.0f) * 0.05f;
    // The tint is written into the object itself, so it is still there after the draw.
    o->Light[0] = 0.8f + s, o->Light[1] = 0.8f + s, o->Light[2] = 0.3f + s;
    struct Eye {
        float x;
        int sparkRoll;
    };
    // The eyes mirror each other at x 18 and -18. Each makes its own roll out of 15 against its
    // own number, so they spark independently, each in about one draw of fifteen.
    for (const Eye e : {Eye{18.0f, 8}, Eye{-18.0f, 11}}) {
        const float offset[3] = {e.x, 0.0f, 6.0f};
        float x[3];
        if (!d.Bone(0, offset, x)) continue;
        SpriteAt(d, TEXTURE_FLARE01, x, 0.4f, o->Light, 0.5f);
        if (Random() % 15 == e.sparkRoll) SpawnParticle(TEX_SHINY01, x, o->Angle, kWhite, 5, 0.5f, nullptr);
    }
}

// Bones 2 and 3 are stored in BonePoints as well as drawn, so the object keeps their latest
// places. A point whose bone fails keeps its old value and gets no sprites.
void MarkedPoints(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    const float grey[3] = {0.5f, 0.5f, 0.5f};
    for (int i = 0; i < 2; ++i) {
        if (!d.Bone(2 + i, kZero, o->BonePoints[i])) continue;
        SpriteAt(d, TEXTURE_FLARE01, o->BonePoints[i], 1.0f, kRed);
        SpriteAt(d, TEXTURE_SHINY02, o->BonePoints[i], 0.5f, grey, static_cast<float>(Random() % 360));
    }
}

// The sword's trail: ten poses between the last frame and this one, each adding a pair of points.
void SwingTrail(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    // With an animation step of 0.5 and the frame at 4.0, the poses run from 3.5 to 3.95 in steps
    // of 0.05. Frame 4.0 itself is left for the next draw, which starts there.
    const float step = ObjectAnimationStep(o) / 10.0f;
    float f = o->AnimationFrame - ObjectAnimationStep(o);
    const float head[2] = {o->HeadAngle[0], o->HeadAngle[1]};
    for (int i = 0; i < 10; ++i, f += step) {
        // Each pass overwrites the shared bone matrices with an in-between pose. Blade therefore
        // calls this last, after its meshes and bone sprites have used the current one.
        d.m->AnimateBones(g_SharedBoneMatrices, f, o->PriorAnimationFrame, o->PriorAction, o->Angle, head, false,
                          true);
        float a[3], b[3];
        if (d.Bone(51, kZero, a) && d.Bone(59, kZero, b))
            AddObjectSwingPoint(o, a, b, kRed, 2, false, 0, -1);
    }
}

// From alpha 0.7 upwards meshes 0 and 2 are drawn plainly; below that they switch to flags 0x42
// and fade with the object. Mesh 1 stays red and follows alpha in both cases. The trail is added
// only in action 0 between frames 0 and 10.
void Blade(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    if (o->Alpha >= 0.7f) {
        d.Mesh(0, MESH_TEXTURED);
        d.Mesh(2, MESH_TEXTURED);
    } else {
        d.Mesh(0, 0x42, o->Alpha, 0, o->Alpha);
        d.Mesh(2, 0x42, o->Alpha, 2, o->Alpha);
    }
    d.Light(1, 0, 0);
    d.Mesh(1, MESH_TEXTURED, o->Alpha, 1, o->Alpha);
    for (int b = 51; b <= 59; ++b) d.Sprites(TEXTURE_FLARE01, {b}, 1.0f, kRed);
    if (o->CurrentAction == 0 && o->AnimationFrame >= 0.0f && o->AnimationFrame <= 10.0f) SwingTrail(d);
}

// The object's Light serves as scratch colour for the particles and sprites, so its earlier value
// is lost. After the call it holds the colour of the last loop step, 0.1, 0.04, 0.
void FlameClosing(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    d.Light(1, 1, 1);
    d.Body(0x42, o->Alpha, -2, 1.0f, o->HiddenMesh);
    o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
    SpawnParticle(TEX_FIRE_PUFF, o->Position, o->Angle, o->Light, 8, o->Scale - 0.4f, o);
    SpawnParticle(TEX_FIRE_PUFF, o->Position, o->Angle, o->Light, 8, o->Scale - 0.4f, o);
    SpawnParticle(TEX_SMOKE, o->Position, o->Angle, o->Light, 38, o->Scale, o);
    o->Light[0] = 1, o->Light[1] = 0.4f, o->Light[2] = 0;
    SpawnParticle(TEX_FIRE_PUFF, o->Position, o->Angle, o->Light, 9, o->Scale - 0.4f, o);
    // Ten sprites run out along bone 1, from offset 0 to 135. They grow from scale 3.0 to 11.1
    // while their colour falls from full orange to a tenth of it.
    for (int i = 0; i < 10; ++i) {
        o->Light[0] = 1.0f - 0.1f * i, o->Light[1] = 0.4f - 0.04f * i, o->Light[2] = 0;
        const float offset[3] = {15.0f * i, 1.5f, 0};
        float p[3];
        if (d.Bone(1, offset, p)) SpriteAt(d, TEXTURE_SPARK03, p, 0.9f * i + 3.0f, o->Light);
    }
}

// Everything hangs on bone 1, so without it nothing is drawn. The same shiny sprite is drawn twice
// with separate random rotations, which makes the glow flicker from draw to draw.
void SparkClosing(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    const float l[3] = {1, 0.6f, 0.4f};
    float x[3];
    if (!d.Bone(1, kZero, x)) return;
    const float scale = S(0.002f) * 0.3f + 1.3f;
    SpriteAt(d, TEXTURE_SHINY02, x, scale, l, static_cast<float>(Random() % 360));
    SpriteAt(d, TEXTURE_FLARE01, x, 1.5f, l, 90.0f);
    SpriteAt(d, TEXTURE_SHINY02, x, scale, l, static_cast<float>(Random() % 360));
    SpawnParticle(TEX_SPARK_FLOW, x, o->Angle, l, 0, 1.0f, nullptr);
}

}  // namespace

// True means the type was handled here, false leaves it to the caller. The types of
// RenderEffectClosingPasses are not in this switch, so no type is drawn by both.
bool RenderEffectBonePasses(OBJECT* o, BmdModel* m) {
    const ModelPassDraw d{o, m, false};  // posed in place: bone points are world points
    switch (o->Type) {
        case 199:
            d.Body(MESH_TEXTURED);
            // The chrome layer slides with world time, by one whole texture for every 5000 units.
            m->RenderBody(0x44, o->Alpha, o->BlendMesh, o->BlendMeshLight, -g_fWorldTime * 0.0002f,
                          o->BlendMeshScrollV, -1, TEXTURE_ENV_CHROME01);
            GlowingEyes(d);
            return true;
        case 334:
            d.Light(1, 0.6f, 0.3f);
            d.Body(MESH_TEXTURED);
            MarkedPoints(d);
            return true;
        case 392: {
            d.Light(o->Light[0], o->Light[1], o->Light[2]);
            d.Body(0x42);
            // The body is already drawn at this point; at a life time of 15 or less only the
            // particles stop.
            if (ObjectLifeTime(o) <= 15) return true;
            const float gold[3] = {1, 0.8f, 0.3f};
            float p[3];
            if (d.Bone(1, kZero, p)) SpawnParticle(TEX_SPARK01, p, o->Angle, gold, 5, 0.6f, nullptr);
            if (d.Bone(3, kZero, p)) SpawnParticle(TEX_SPARK01, p, o->Angle, gold, 5, 0.8f, nullptr);
            return true;
        }
        case 395:
            // Only lightning between the bones and the effect's centre.
            for (int b = 1; b <= 9; ++b) {
                float p[3];
                // Bone 5 is left out on purpose of the range, and a bone that cannot be found is
                // passed over, so at most eight ribbons are spawned per draw.
                if (b == 5 || !d.Bone(b, kZero, p)) continue;
                SpawnRibbon(RIBBON_THIN_LIGHTNING, p, o->Position, o->Angle, 16, o, 20.0f, -1, 0, 0,
                                                -1, nullptr, -1);
            }
            return true;
        case 444: Blade(d); return true;
        default: return false;
    }
}

void RenderEffectClosingPasses(OBJECT* o, BmdModel* m) {
    const ModelPassDraw d{o, m, false};  // posed in place: bone points are world points
    if (o->Type == 324) SparkClosing(d);
    if (o->Type == 284 || o->Type == 285) FlameClosing(d);
}
