// The object mesh passes of NPC models and two item models: glowing layers, sprites on their own
// bones, the death burst of type 1107 and the fading death of types 1115 and 1116.
#include "characters/passes/npc_item_model_passes.h"

#include "assets/effect_textures.h"
#include "assets/mesh_render.h"
#include "assets/upcalls.h"
#include "characters/model_pass_draw.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"

using namespace modelpass;

namespace {

// Draws NPC bodies and adds the sprites, particles and ground lights that belong to them. The
// switch on the object type either draws a few passes in place or calls a helper, and true stops
// the caller from adding its default body. Helpers ask ModelPassDraw for a bone position and skip
// the sprite or particle when the lookup fails, since the position is then not filled in. One-time
// events are remembered on the object: the knight's death in its life time, the fire lord's throw
// in its scratch flag. Other effects are rolled anew at each draw, so their number follows the
// draw rate.
constexpr int TEX_FLARE01 = 32002;
constexpr int TEX_SHINY01 = 32113;
constexpr int TEX_SMOKE = 32101;
constexpr int TEX_BOW_E = 32257;
constexpr int TEX_SPARK_BLUE = 32374;
constexpr int TEX_GHOST_BODY = 32427;
constexpr int TEX_GHOST_ROBE = 32426;
constexpr int TEX_LIGHT_MARKS = 32400;
constexpr int TEX_SPARK_SMALL = 32005;
constexpr int PULSE_ADDITIVE = 64;
constexpr int ACTION_DIE = 6;
constexpr int BURST_LIFE = 100;
constexpr int AFTER_BURST_LIFE = 90;

const float kWhite[3] = {1, 1, 1};
const float kZero[3] = {0, 0, 0};

void SpriteAt(const ModelPassDraw& d, int texture, const float p[3], float scale, const float light[3],
              float rotation = 0.0f) {
    CreateBillboardSprite(texture, p, scale, light, d.o, rotation, 0);
}

void SpriteAtOwnBone(const ModelPassDraw& d, int bone, float scale, const float light[3]) {
    float p[3];
    // The point is not initialised, so it may be used only after a successful lookup; a bone that
    // is not found gives no sprite.
    if (d.OwnBone(bone, kZero, p)) SpriteAt(d, TEXTURE_FLARE01, p, scale, light);
}

// Shared by types 1107, 1109 and 1110, so a change here shows on all three. Mesh 1 comes last, as
// its own blend mesh at light 0.5.
void FallenKnightMeshes(const ModelPassDraw& d) {
    for (int n : {0, 2, 3}) d.Mesh(n, MESH_TEXTURED);
    d.Mesh(1, MESH_TEXTURED, d.o->Alpha, 1, 0.5f);
}

void KnightSparks(const ModelPassDraw& d) {
    const float q[3] = {0.8f, 0.8f, 0.9f};
    // Two sprites on the same bone, sizes 6 and 4, overlap, so the middle gets both layers.
    SpriteAtOwnBone(d, 7, 6.0f, q);
    SpriteAtOwnBone(d, 7, 4.0f, q);
    float p[3];
    if (d.OwnBone(34, kZero, p)) {
        SpawnParticle(TEX_SHINY01, p, d.o->Angle, q, 7, 1.0f, nullptr);
        const float gold[3] = {1, 0.8f, 0.2f};
        SpriteAt(d, TEXTURE_FLARE01, p, 2.0f, gold);
    }
}

// The knight's death: its body and head fall away as two effects, once.
void FallenKnight(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    if (o->CurrentAction == ACTION_DIE) {
        // The life time serves as a one-time latch. The draw that finds 100 sets 90 and spawns the
        // two parts; the next one finds 90 and leaves. No mesh is drawn in the death action, as
        // the two effects take the body's place.
        if (ObjectLifeTime(o) != BURST_LIFE) return;
        ObjectLifeTime(o) = AFTER_BURST_LIFE;
        o->CastShadow = 0;
        float p[3];
        // If bone 7 cannot be found, the head starts from the object's own position, so the effect
        // still gets a valid point.
        if (!d.OwnBone(7, kZero, p)) p[0] = o->Position[0], p[1] = o->Position[1], p[2] = o->Position[2];
        SpawnEffect(EFFECT_SNOWMAN_HEAD, p, o->Angle, kWhite, 0, o, 0, 0, 0, 0, 0.0f, -1);
        SpawnEffect(EFFECT_SNOWMAN_BODY, o->Position, o->Angle, kWhite, 0, o, 0, 0, 0, 0, 0.0f, -1);
        return;
    }
    KnightSparks(d);
    if (o->CurrentAction == 2) {
        // The sine of a random number times 40 puts the smoke at most 40 units from the object on
        // each axis.
        const float x = std::sin(static_cast<float>(Random() % 360) * 6.12f) * 40.0f;
        const float y = std::sin(static_cast<float>(Random() % 360) * 6.12f) * 40.0f;
        const float p[3] = {o->Position[0] + x, o->Position[1] + y, o->Position[2]};
        SpawnParticle(TEX_SMOKE, p, o->Angle, o->Light, 0, 1.0f, nullptr);
    }
    FallenKnightMeshes(d);
}

void DeathSparks(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    const float grey[3] = {0.3f, 0.3f, 0.3f};
    // The point is reused through the whole function. The smoke rises from ground level, up to 60
    // units away on each axis.
    float r[3] = {o->Position[0] + static_cast<float>(Random() % 120 - 60),
                  o->Position[1] + static_cast<float>(Random() % 120 - 60), o->Position[2]};
    SpawnParticle(TEX_SMOKE, r, o->Angle, grey, 54, 2.0f, o);
    SpawnParticle(TEX_SMOKE, r, o->Angle, grey, 66, 2.0f, o);
    // About half of the calls move the point closer and 10 to 59 units up. The gold sparks at the
    // end use whatever is left in it, so they start on the ground in one half of the calls and in
    // the air in the other.
    if (Random() % 2 == 0) {
        r[0] = o->Position[0] + static_cast<float>(Random() % 80 - 40);
        r[1] = o->Position[1] + static_cast<float>(Random() % 80 - 40);
        r[2] = o->Position[2] + static_cast<float>(Random() % 50 + 10);
        const float blue[3] = {0.2f, 0.5f, 1.0f}, pale[3] = {1, 0.8f, 0.5f};
        SpawnParticle(TEX_SPARK_BLUE, r, o->Angle, blue, 2, 1.0f, o);
        r[2] = o->Position[2] + static_cast<float>(Random() % 50 + 10);
        SpawnParticle(TEX_SPARK_BLUE, r, o->Angle, pale, 3, 0.2f, o);
    }
    const float gold[3] = {0.9f, 0.7f, 0.0f};
    SpawnParticle(TEX_SHINY01, r, o->Angle, gold, 3, 0.5f, o);
    SpawnParticle(TEX_SHINY01, r, o->Angle, gold, 3, 0.5f, o);
}

// The spirits fade over their death frames and hold at frame 9.
void FadingSpirit(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    const bool dying = o->CurrentAction == ACTION_DIE;
    if (dying) {
        // Alpha is taken from the frame before the clamp: frame 4 gives 0.6, frame 9 gives 0.1,
        // and 9.5 gives 0.05 before the frame is set back to 9.
        o->Alpha = (10.0f - o->AnimationFrame) * 0.1f;
        if (o->AnimationFrame > 9.0f) o->AnimationFrame = 9.0f;
    }
    // Type 1115 keeps its own textures at standard arguments; 1116 gets the two replacement
    // textures and two more layers on the same meshes.
    if (o->Type == 1115) {
        d.Mesh(0, MESH_TEXTURED);
        d.Mesh(1, MESH_TEXTURED);
    } else {
        d.Mesh(0, MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, TEX_GHOST_BODY);
        d.Mesh(1, MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, TEX_GHOST_ROBE);
        d.Mesh(0, 0x44);
        d.Mesh(1, 0x20040, 0.5f, 1, 0.3f);
    }
    // Both bounds are strict, so the sparks end once the clamp above holds the frame at 9.
    if (dying && o->AnimationFrame > 1.0f && o->AnimationFrame < 9.0f) DeathSparks(d);
    const float g[3] = {o->Position[0], o->Position[1], o->Position[2] + (o->Type == 1116 ? 80.0f : 50.0f)};
    // Grows by 360 in about 1667 units of world time (1 / 0.0006). The second sprite takes the
    // negative value and so turns against the first.
    const float r = g_fWorldTime * 0.0006f * 360.0f;
    SpriteAt(d, TEX_BOW_E, g, 2.5f, kWhite, r);
    const float gold[3] = {0.9f, 0.7f, 0.0f};
    SpriteAt(d, TEXTURE_SHINY04, g, 0.8f, gold, -r);
    const float b = (S(0.01f) + 1.0f) * 0.5f * 0.9f + 0.1f;
    const float grey[3] = {b, b, b};
    SpriteAt(d, TEXTURE_FLARE, g, 1.5f, grey);
}

void SpriteAtOwnOffset(const ModelPassDraw& d, int bone, const float offset[3], float scale, const float light[3],
                       float rotation) {
    float p[3];
    // With false the point comes back without the object's position, which is added below; leaving
    // out either half would put the sprite in the wrong place.
    if (!d.OwnBone(bone, offset, p, false)) return;
    for (int k = 0; k < 3; ++k) p[k] += d.o->Position[k];
    SpriteAt(d, TEXTURE_FLARE01, p, scale, light, rotation);
}

void LanternKeeper(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    d.Light(1, 1, 1);
    const float l = S(0.002f) * 0.3f + 0.6f;
    for (int n : {4, 3, 2, 1, 0}) d.Mesh(n, MESH_TEXTURED);
    const float violet[3] = {0.4f, 0.2f, 0.4f}, lantern[3] = {30, 40, 0};
    SpriteAtOwnOffset(d, 3, lantern, l + 3.5f, violet, 50.0f);
    SpriteAtOwnOffset(d, 21, kZero, l + 3.5f, violet, 50.0f);
    // The two signs give two smoke points on opposite sides, (40, 30) and (-40, -30) from the
    // object, both 90 units below its position.
    for (float side : {1.0f, -1.0f}) {
        const float p[3] = {o->Position[0] + 40.0f * side, o->Position[1] + 30.0f * side, o->Position[2] - 90.0f};
        SpawnParticle(TEX_SMOKE, p, kZero, kWhite, 11, 0.4f, nullptr);
    }
}

// The glowing NPCs of one family differ by their colour only.
void GlowingNpc(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    static const float kColours[8][3] = {{0.5f, 0.5f, 0},    {0.3f, 0.8f, 0.4f}, {0.8f, 0.1f, 0.1f},
                                         {0.3f, 0.3f, 0.8f}, {0.9f, 0.9f, 0.9f}, {0.9f, 0.9f, 0.9f},
                                         {0.8f, 0.4f, 0},    {0.9f, 0.5f, 0.7f}};
    // The row is the type minus 1099, so 1102 takes row 3, the blue one. The table has eight rows
    // for 1099 to 1106; a further type sent here needs a row of its own, or the read runs past the
    // end.
    const float* c = kColours[o->Type - 1099];
    float q[3] = {c[0], c[1], c[2]};
    const float l = (S(0.004f) + 1.2f) * 0.5f + 0.1f;
    // Whole steps from 0 to 359: a world time of 7250 gives 725, and then 5.
    const float r = static_cast<float>(static_cast<int>(g_fWorldTime * 0.1f) % 360);
    for (int bone : {17, 20}) {
        float p[3];
        if (!d.ObjectBone(bone, nullptr, p)) continue;
        SpriteAt(d, TEX_LIGHT_MARKS, p, 0.7f, q, r);
        SpriteAt(d, TEX_LIGHT_MARKS, p, 1.3f, q, r);
    }
    CastleSiegeWorld::RenderPulsingLight(TEX_LIGHT_MARKS, PULSE_ADDITIVE, o->Position[0], o->Position[1], 2 + l, 2 + l, q);
    CastleSiegeWorld::RenderPulsingLight(TEX_LIGHT_MARKS, PULSE_ADDITIVE, o->Position[0], o->Position[1], 0.5f + l, 0.5f + l, q);
    // Six of the fifty values, 0 to 5, pass, so about 12 draws in 100 throw a spark.
    if (Random() % 50 <= 5) SpawnParticle(TEX_SPARK_SMALL, o->Position, o->Angle, q, 0, 1.0f, nullptr);
    d.Body(MESH_TEXTURED, 0.9f, o->BlendMesh, o->BlendMeshLight, -1);
    // Red is halved first, and green and blue are then set to half of the new red, whatever they
    // were before. A red of 0.8 gives 0.4, 0.2, 0.2. Swapping the two lines would change the tint,
    // and it stays on the model after this call.
    d.m->Light[0] *= 0.5f;
    d.m->Light[1] = d.m->Light[2] = d.m->Light[0] * 0.5f;
    d.Body(0x42, 0.9f, o->BlendMesh, o->BlendMeshLight, -1);
}

void FireLordSparks(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    // The offset runs from -5 to 44.9 along the bone's X and from -15 to 14.9 along its Y, so the
    // sparks lean to one side of the bone.
    const float x = static_cast<float>(Random() % 500 - 250) * 0.1f + 20.0f;
    const float offset[3] = {x, static_cast<float>(Random() % 300 - 150) * 0.1f, 0};
    float light[3];
    for (float& c : light) c = static_cast<float>(Random() % 90 + 10) * 0.01f;
    const float scale = static_cast<float>(Random() % 5 + 5) * 0.1f;
    float p[3];
    if (d.OwnBone(16, offset, p)) {
        for (int i = 0; i < 3; ++i) SpawnParticle(TEX_FLARE01, p, o->Angle, light, 13, scale, o);
        SpawnParticle(TEX_SHINY01, p, o->Angle, light, 7, 1.0f, nullptr);
    }
    const float gold[3] = {1, 0.8f, 0.2f};
    SpriteAtOwnBone(d, 16, 2.5f, gold);
}

// Its summoning throw comes once per swing: armed while the frame is below 1, thrown past it.
void FireLordThrow(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    const float offset[3] = {150, 0, 0}, light[3] = {0.8f, 0.8f, 0.9f};
    // At frames 0.4, 1.3 and 2.0 the first draw clears the flag, the second throws and sets it,
    // and the third leaves early. A swing whose draws all miss the frames below 1 is not rearmed.
    if (o->AnimationFrame < 1.0f) ObjectScratchFlag(o) = 0;
    if (ObjectScratchFlag(o) || o->AnimationFrame <= 1.0f) return;
    // Set before the bone lookup, so a failed lookup also uses up this swing's throw.
    ObjectScratchFlag(o) = 1;
    float x[3];
    if (!d.OwnBone(6, offset, x)) return;
    SpriteAt(d, TEXTURE_FLARE01, x, 0.5f, light);
    SpriteAt(d, TEXTURE_SHOCKWAVE, x, 0.15f, light);
    SpawnEffect(EFFECT_FIREWORK_BURST, x, o->Angle, light, ObjectSkillValue(o), nullptr, -1, 0, 0, 0,
                                    0.0f, -1);
}

void FireLord(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    const float gold[3] = {1, 0.8f, 0.2f}, orange[3] = {1, 0.4f, 0};
    SpriteAtOwnBone(d, 4, 8.0f, gold);
    SpriteAtOwnBone(d, 13, 5.0f, orange);
    SpriteAtOwnBone(d, 38, 2.0f, gold);
    const float foot[3] = {0, 17, 0};
    for (int bone : {53, 58}) {
        float p[3];
        if (!d.OwnBone(bone, foot, p)) continue;
        float light[3] = {1, 0.4f, 0};
        // The ground light takes just the X and Y of the foot point; its height plays no part.
        CastleSiegeWorld::RenderPulsingLight(TEX_LIGHT_MARKS, PULSE_ADDITIVE, p[0], p[1], 2, 2, light);
    }
    const float c = std::cos(g_fWorldTime * 0.002f), s = S(0.002f);
    const float warm[3] = {1, 0.9f, 0.3f}, pink[3] = {1, 0.5f, 0.5f};
    for (int bone : {39, 41, 43, 44, 46, 49}) SpriteAtOwnBone(d, bone, 0.7f * c, warm);
    for (int bone : {40, 42, 45, 47, 48}) SpriteAtOwnBone(d, bone, 0.7f * s, pink);
    if (o->CurrentAction == 1) FireLordSparks(d);
    if (o->CurrentAction == 2) FireLordThrow(d);
    d.Body(MESH_TEXTURED);
}

void EmberNpc(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    for (int n : {1, 2, 3, 4}) d.Mesh(n, MESH_TEXTURED);
    // Calls the model directly because the V offset comes from world time here and not from the
    // object's own scroll value.
    d.m->RenderMesh(0, 0x42, o->Alpha, 0, o->BlendMeshLight, o->BlendMeshScrollU, g_fWorldTime * 0.0001f);
    const float fire[3] = {1, 0.2f, 0};
    static const int kBones[4] = {9, 45, 23, 11};
    // Pairs of a particle type and its variant; one pair is picked at random for each bone at each
    // draw.
    static const int kParticles[3][2] = {{32390, 3}, {32369, 7}, {32391, 3}};
    for (int i = 0; i < 4; ++i) {
        float p[3];
        if (!d.ObjectBone(kBones[i], nullptr, p)) continue;
        // The first bone of the list gets the larger flare and the larger particle.
        SpriteAt(d, TEXTURE_FLARE01, p, i == 0 ? 3.0f : 2.0f, fire);
        const float offset[3] = {static_cast<float>(Random() % 10 - 5), static_cast<float>(Random() % 10 - 5),
                                 static_cast<float>(Random() % 10 - 5)};
        // The same bone is asked again with a shift of -5 to 4 per axis, so the flare stays fixed
        // while the particles scatter around it.
        d.ObjectBone(kBones[i], offset, p);
        const int* kind = kParticles[Random() % 3];
        SpawnParticle(kind[0], p, o->Angle, kWhite, kind[1], i == 0 ? 0.8f : 0.6f, nullptr);
    }
}

}  // namespace

bool RenderNpcItemModelPasses(OBJECT* o, BmdModel* m) {
    const ModelPassDraw d{o, m};
    switch (o->Type) {
        case 1084:
            d.Light(0.5f, 0.5f, 0.8f);
            for (int k = 0; k < m->MeshCount; ++k) {
                d.Mesh(k, MESH_TEXTURED);
                d.Mesh(k, 0x44, o->Alpha, o->BlendMesh, o->BlendMeshLight, TEXTURE_ENV_CHROME01);
            }
            return true;
        case 1095:
            // Mesh 0 gets its two passes here, and the body pass after them hides it by index 0,
            // so it is not drawn a third time.
            d.Mesh(0, MESH_TEXTURED, o->Alpha, o->BlendMesh, 2.0f);
            d.Mesh(0, 0x20002, 0.25f, o->BlendMesh, 1.0f);
            d.Body(MESH_TEXTURED, 0.8f, o->BlendMesh, 2.0f, 0);
            return true;
        case 1096:
        case 1119:
        case 7857:
        case 7858: d.Body(MESH_TEXTURED); return true;
        case 1097: {
            d.Body(MESH_TEXTURED);
            const float l = (S(0.001f) + 1.0f) * 0.2f;
            // The same value goes in as alpha and as blend light, so the layer's strength and
            // brightness pulse together.
            d.Mesh(1, 0x42, l, 1, l);
            return true;
        }
        case 1056: LanternKeeper(d); return true;
        case 1099:
        case 1100:
        case 1101:
        case 1102:
        case 1103:
        case 1104:
        case 1105:
        case 1106: GlowingNpc(d); return true;
        case 1111: FireLord(d); return true;
        case 1112: EmberNpc(d); return true;
        case 1107: FallenKnight(d); return true;
        case 1109: FallenKnightMeshes(d); return true;
        case 1110:
            KnightSparks(d);
            FallenKnightMeshes(d);
            return true;
        case 1114:
            for (int n = 0; n < 5; ++n) d.Mesh(n, MESH_TEXTURED);
            // The first five meshes use the light the model came in with; white applies from mesh
            // 5 on, so this line has to stay below the loop.
            d.Light(1, 1, 1);
            d.Mesh(5, MESH_TEXTURED);
            d.Mesh(5, 0x42, o->Alpha, 5, 0.1f);
            return true;
        case 1115:
        case 1116: FadingSpirit(d); return true;
        case 1120:
            for (int n = 0; n < 15; ++n) d.Mesh(n, n == 4 || n == 14 ? 0x42 : MESH_TEXTURED);
            return true;
        case 1113:
        case 1124: {
            const float q[3] = {0.8f, 0.8f, 0.8f};
            float p[3];
            if (d.OwnBone(41, kZero, p)) {
                // Picks one of three neighbouring types, 32384 to 32386.
                SpawnParticle(32384 + Random() % 3, p, o->Angle, q, 1, 0.6f, o);
                SpawnParticle(32260, p, o->Angle, q, 6, 0.6f, o);
            }
            const float half[3] = {0.5f, 0.5f, 0.5f};
            SpriteAtOwnBone(d, 55, 2.0f, half);
            d.Body(MESH_TEXTURED);
            return true;
        }
        case 1121: {
            // In action 0 about one draw in five throws a pair of sparks, the second at a tenth of
            // the first one's size.
            if (o->CurrentAction == 0 && Random() % 5 == 0) {
                float q[3];
                for (float& c : q) c = static_cast<float>(Random() % 90 + 10) * 0.01f;
                const float s = static_cast<float>(Random() % 5 + 5) * 0.1f;
                const float offset[3] = {static_cast<float>(Random() % 1000 - 500) * 0.01f - 5.0f,
                                         static_cast<float>(Random() % 300 - 150) * 0.01f, 0.0f};
                float x[3];
                if (d.OwnBone(127, offset, x)) {
                    SpawnParticle(TEX_FLARE01, x, o->Angle, q, 13, s, o);
                    SpawnParticle(TEX_FLARE01, x, o->Angle, q, 12, s * 0.1f, o);
                }
            }
            float x[3];
            if (d.OwnBone(71, kZero, x)) {
                SpriteAt(d, TEXTURE_FLARE01, x, 3.0f, kWhite);
                const float b = (S(0.001f) + 1.0f) * 0.5f * 0.9f + 0.4f;
                const float grey[3] = {b, b, b};
                SpriteAt(d, TEXTURE_FLARE, x, 1.5f, grey);
            }
            d.Body(MESH_TEXTURED);
            return true;
        }
        case 1122:
            d.Body(MESH_TEXTURED);
            // A second layer on mesh 0 at 40 percent of the object's alpha, so it fades with the
            // body: an alpha of 0.5 gives 0.2.
            d.Mesh(0, 0x44, o->Alpha * 0.4f, o->BlendMesh, o->BlendMeshLight);
            return true;
        default: return false;
    }
}

void RenderNpcClosingPasses(OBJECT* o, BmdModel* m) {
    // Both scroll offsets are passed as 0, so this layer stands still whatever scroll values the
    // object holds.
    if (o->Type == 1051 || o->Type == 1052)
        m->RenderMesh(0, 0x42, o->Alpha, o->BlendMesh, o->BlendMeshLight, 0.0f, 0.0f);
}
