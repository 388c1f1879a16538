// The object mesh passes of skill and effect models: fixed lights, glowing and scrolling layers,
// drawn before the world hooks for some types and after them for the others.
#include "characters/passes/effect_model_passes.h"

#include "assets/effect_textures.h"
#include "assets/mesh_render.h"
#include "assets/skill_models.h"
#include "assets/upcalls.h"
#include "characters/model_pass_draw.h"
#include "characters/passes/object_mesh_passes.h"
#include "characters/passes/part_body_passes.h"
#include "core/one_of.h"
#include "core/render_state.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/particle_type_numbers.h"
#include "data/world_number.h"
#include "world/terrain_queries.h"

using namespace modelpass;

namespace {

constexpr int WORLD_ZEDIVEZ_THIRD = 39;
constexpr int WORLD_ROBE_FADE = 65;
constexpr int TEX_LIGHTNING_GLOW = 32174;
constexpr int TEX_BLUE_FLAME = 32472;

// The factor may exceed 1 to overdrive the colour: a light of 0.5 with k 6 becomes 3.0. Callers
// also pass the object's alpha, so that the light fades along with it.
void ObjectLight(const ModelPassDraw& d, float k = 1.0f) {
    d.Light(d.o->Light[0] * k, d.o->Light[1] * k, d.o->Light[2] * k);
}

// Gives RenderBody -1 in the place where other passes give the object's HiddenMesh, so that
// setting has no effect here. The scroll values come from the caller, and a texture of -1 names no
// replacement.
void NoHide(const ModelPassDraw& d, int flags, float alpha, int blend, float u, float v, int texture = -1) {
    d.m->RenderBody(flags, alpha, blend, d.o->BlendMeshLight, u, v, -1, texture);
}

// The ground shadow of some effect models, left out where the world draws none.
void GroundShadow(const ModelPassDraw& d, int first, int end) {
    const int world = g_MapManager.WorldActive;
    if (world == 10 || CMapManager::IsWorld25Group(world) || ZedivezEarly()) return;
    EnableAlphaBlend(true);
    d.m->RenderShadow(-1, -1, first, end);
}

// Draws types 384 to 387 in a fixed order: meshes, shadow, glowing sprites, then spawned effects.
// The type also picks the colour and glint variant, so a further type would need new entries in
// both tables.
void Golem(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    const float s = S(0.002f) * 0.2f;
    d.Light(1, 1, 1);
    // ScrollMesh belongs to the model and not to this object. It has to go back to -1 after the
    // meshes, or later draws of the same model would inherit it.
    d.m->ScrollMesh = 0;
    d.Mesh(0, MESH_TEXTURED);
    // Type 387 has its extra 0x46 pass on mesh 0 in every action. The other three get theirs on
    // mesh 1, and only during action 4.
    if (o->Type == 387) d.Mesh(0, 0x46);
    d.Mesh(1, MESH_TEXTURED);
    if (o->CurrentAction == 4) {
        if (o->Type != 387) d.Light(1, 1, 1), d.Mesh(1, 0x46);
        // The spark is scattered around bone 14, with x between -5 and -0.5 and z between -10 and
        // 9.5.
        const float offset[3] = {static_cast<float>(Random() % 10 - 10) * 0.5f, 0,
                                 static_cast<float>(Random() % 40 - 20) * 0.5f};
        const float red[3] = {1, 0, 0};
        float p[3];
        if (d.Bone(14, offset, p)) SpawnParticle(PARTICLE_SPARK03, p, o->Angle, red, 15, s * 0.05f + 0.7f, nullptr);
    }
    d.m->ScrollMesh = -1;
    GroundShadow(d, -1, -1);
    const float glow[3] = {0.9f + s, 0.5f * s + 0.2f, 0.5f * s + 0.1f};
    for (float z : {11.0f, -11.0f}) {
        const float offset[3] = {50, 2, z};
        // Each side gets the same sprite twice at the same point, so the two layers stack into a
        // stronger glow.
        for (int i = 0; i < 2; ++i) d.Sprite(32002, 11, offset, s * 0.1f + 0.5f, glow);
    }
    const float ember[3] = {1, 0.3f, 0.2f}, mouth[3] = {40, 15, 0};
    d.Sprite(32002, 13, mouth, 1.5f, ember);
    d.Sprite(32002, 13, mouth, 1.0f, ember);
    static const float kColours[4][3] = {{1, 1, 0.2f}, {0.8f, 0, 0}, {0.1f, 0.1f, 0.8f}, {0.8f, 0.8f, 0.1f}};
    static const int kIndex[4] = {3, 1, 2, 4};
    // Only valid for types 384 to 387, which give 0 to 3 and index both tables without a check.
    // Type 386 gives 2: the blue colour and glint variant 2.
    const int k = o->Type - 384;
    for (int i = 0; i < 2; ++i)
        SpawnEffect(EFFECT_LIGHTNING, o->Position, o->Angle, kColours[k], 0, o, -1, 0, 0, 0, 0.0f, -1);
    static const float white[3] = {1, 1, 1}, zero[3] = {0, 0, 0};
    d.Light(1, 1, 1);
    // Spawns one glint on each listed bone in the variant of this type, passing over bones that
    // cannot be found.
    auto burst = [&](std::initializer_list<int> bones) {
        for (int b : bones) {
            float p[3];
            if (d.Bone(b, zero, p)) SpawnEffect(EFFECT_GLINT, p, o->Angle, white, kIndex[k], o, -1, 0, 0, 0, 0.0f, -1);
        }
    };
    const float f = o->AnimationFrame;
    // The windows are tested on every draw, so a burst repeats for as long as the frame stays
    // inside. In action 2 the first pair of bones fires around frame 1.2 and the second around
    // frame 5.
    if (o->CurrentAction == 1 && f >= 0.0f && f <= 1.5f) burst({22, 28, 36, 44});
    if (o->CurrentAction == 2 && f > 1.0f && f <= 1.4f) burst({22, 28});
    if (o->CurrentAction == 2 && f > 4.8f && f <= 5.2f) burst({36, 44});
}

// The tower grows mesh by mesh with its stage and glows when it stands whole.
void StagedTower(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    // Mesh 3 is drawn at every stage and one other mesh is swapped beside it. Stage 12 shows mesh
    // 2, stage 30 shows mesh 1, and from 40 on mesh 0 appears with the glow passes.
    const int stage = ObjectStage(o);
    gl.Color3f(1, 1, 1);
    d.Mesh(3, MESH_TEXTURED);
    if (stage < 20)
        d.Mesh(2, MESH_TEXTURED);
    else if (stage < 40)
        d.Mesh(1, MESH_TEXTURED);
    else {
        d.Mesh(0, MESH_TEXTURED);
        d.Light(0.3f, 0.6f, 1);
        d.Mesh(0, 0x44);
        d.Light(1, 1, 1);
        d.Mesh(3, 0x42, o->Alpha, 3, S(0.001f), TEX_LIGHTNING_GLOW);
    }
    // Its shadow lies on the ground under it.
    d.m->Origin[0] = o->Position[0], d.m->Origin[1] = o->Position[1];
    // The height comes from the terrain and not from the tower's own z, so the shadow stays on the
    // ground even when the tower is above it. The origin must be set before GroundShadow draws.
    d.m->Origin[2] = GetTerrainHeight(o->Position[0], o->Position[1]);
    GroundShadow(d, -1, -1);
}

}  // namespace

// True tells the caller that the type is dealt with, even where a world or skin leads to nothing
// being drawn. A light set by one call holds for the passes after it, which is why tinted cases
// often end by setting white again.
bool RenderEffectPassesBeforeHooks(OBJECT* o, BmdModel* m) {
    const ModelPassDraw d{o, m, false};  // posed in place: bone points are world points
    const float u = o->BlendMeshScrollU, v = o->BlendMeshScrollV;
    switch (o->Type) {
        case 423:
            if (o->Skin == 0 || o->Skin == 1)
                d.Light(0.1f, 0.4f, 0.6f);
            else
                d.Light(0.1f, 0.2f, 0.9f);
            NoHide(d, MESH_TEXTURED, o->Alpha, o->BlendMesh, u, v);
            return true;
        case 424: d.Light(0.5f, 0.5f, 0.9f), NoHide(d, MESH_TEXTURED, o->Alpha, o->BlendMesh, u, v); return true;
        case 425: d.Light(0.4f, 0.5f, 1.0f), NoHide(d, MESH_TEXTURED, o->Alpha, o->BlendMesh, u, v); return true;
        case 405:
            // The third Zedivez world shows none of it.
            if (g_MapManager.WorldActive == WORLD_ZEDIVEZ_THIRD) return true;
            ObjectLight(d);
            d.Mesh(0, MESH_TEXTURED);
            d.Mesh(1, 0x42);
            d.Mesh(2, 0x42);
            d.Light(1, 1, 1);
            return true;
        case 552:
            d.Mesh(0, MESH_TEXTURED);
            // The tint is set between the two meshes, so it colours mesh 1 only; mesh 0 is drawn
            // with the light in force on entry.
            d.Light(0.3f, 0.4f, 1.0f);
            d.Mesh(1, 0x42);
            return true;
        case 221:
        case 222:
        case 499: ObjectLight(d, o->Alpha), NoHide(d, 0x42, o->Alpha, o->BlendMesh, u, v); return true;
        case 500:
        case 501:
            ObjectLight(d, o->Alpha);
            // Only v is replaced; u still comes from the object. At world time 3500 the remainder
            // is 1500 and v is -0.15; it runs from 0 to almost -0.2 and then starts over.
            NoHide(d, 0x42, o->Alpha, 1, u, -static_cast<float>(WorldTimeInt() % 2000) * 0.0001f);
            return true;
        case 218:
        case 219: NoHide(d, o->Skin == 1 ? 0x82 : 0x42, o->Alpha, 0, u, v); return true;
        case 489: d.Body(MESH_FLAT_COLOR); return true;
        case 323: d.Body(MESH_TEXTURED); return true;
        case 362:
            // Skins other than 0 and 1 draw nothing, yet still count as handled.
            if (o->Skin == 0) {
                ObjectLight(d);
                d.Body(MESH_TEXTURED, TEXTURE_ENV_CHROME01);
            } else if (o->Skin == 1) {
                d.Light(0.1f, 0.5f, 1.0f);
                d.Body(0x42, TEXTURE_ENV_CHROME01);
            }
            return true;
        case 361:
            d.Body(MESH_TEXTURED);
            d.Light(1, 1, 1);
            // A chrome layer at half strength goes over the textured body, with the object's
            // scroll sped up five times in u and twice in v.
            NoHide(d, 0x4, 0.5f, o->BlendMesh, u * 5.0f, v * 2.0f, TEXTURE_ENV_CHROME01);
            return true;
        case 384:
        case 385:
        case 386:
        case 387: Golem(d); return true;
        case 417: {
            const float t = g_fWorldTime;
            const float red[3] = {0.9f, 0.4f, 0.4f}, pale[3] = {0.9f, 0.6f, 0.6f};
            CreateBillboardSprite(32002, o->Position, 3.0f, red, o, 0.0f, 0);
            const float s = S(0.0002f) * 0.002f;
            CreateBillboardSprite(32265, o->Position, 0.9f + s, pale, o, t / 10.0f, 0);
            SpawnParticle(PARTICLE_POUNDING_BALL, o->Position, o->Angle, pale, 2, 0.1f, o);
            d.Body(MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, 0);
            // Mesh 0 is drawn a second time over the body with three times the blend light, and
            // its v runs with world time. This layer keeps alpha 0.7 whatever the object's alpha
            // is.
            d.m->RenderMesh(0, MESH_TEXTURED, 0.7f, 0, o->BlendMeshLight * 3.0f, u, -t * 0.004f);
            return true;
        }
        case 418:
            d.Light(0.3f, 0.3f, 1);
            d.m->RenderMesh(0, MESH_TEXTURED, o->Alpha, 0, o->BlendMeshLight, u, -g_fWorldTime * 0.0004f);
            return true;
        case 419: {
            const float t = g_fWorldTime;
            const float s = S(0.0002f) * 0.002f;
            d.m->RenderMesh(0, MESH_TEXTURED, 0.7f, 0, 0.35f + s, -t * 0.0004f, t * 0.0004f);
            return true;
        }
        case 226:
            // Every skin but 1 gets the full look: a textured body, a warm layer on meshes 12 to
            // 15, and a shadow limited by the range 8 to 9.
            if (o->Skin != 1) {
                d.Light(1, 1, 1);
                d.Body(MESH_TEXTURED);
                d.Light(1, 0.8f, 0.3f);
                for (int n = 12; n <= 15; ++n) d.Mesh(n, 0x44);
                GroundShadow(d, 8, 9);
                return true;
            }
            if (g_MapManager.WorldActive == WORLD_ROBE_FADE) {
                // The alpha is stored in the object as well as passed on, so it stays at 0.7 after
                // this draw.
                o->Alpha = 0.7f;
                d.Body(MESH_TEXTURED, 0.7f, o->BlendMesh, o->BlendMeshLight, o->HiddenMesh);
            } else {
                d.Light(0.2f, 0.2f, 0.2f);
                d.Body(0x42);
            }
            return true;
        case 168:
        case 169:
        case 170:
        case 171:
        case 172:
        case 173:
        case 174:
            // The light is driven far above full for the body and then set back to white, so later
            // passes are not overlit.
            d.Light(4.8f, 4.8f, 4.8f);
            d.Body(MESH_TEXTURED);
            d.Light(1, 1, 1);
            return true;
        case 330:
            ObjectLight(d);
            d.Body(MESH_TEXTURED);
            d.Light(1, 1, 1);
            return true;
        case 227: StagedTower(d); return true;
        default: return false;
    }
}

namespace {

// The bursting types: a marker of 99 turns the model into a spray of mesh effects once.
bool MeshBurst(const ModelPassDraw& d, int kind) {
    // An object that is not visible keeps its marker of 99 and bursts once it is seen. Writing -2
    // uses the marker up, so the next draw takes the normal path.
    if (d.o->HiddenMesh != 99 || !d.o->Visible) return false;
    d.o->HiddenMesh = -2;
    d.m->CreateMeshEffects(0, kind, 0, nullptr, nullptr);
    return true;
}

// The first half of the passes after the hooks. Some types return false for certain skins; the
// second switch, in RenderEffectPassesAfterHooks, does not list those types, so the false reaches
// the caller.
bool MoreAfterHooks(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    const float t = g_fWorldTime;
    const float u = o->BlendMeshScrollU, v = o->BlendMeshScrollV;
    switch (o->Type) {
        case 350:
            // In the draw that bursts, the body is skipped and the spray takes its place. The kind
            // passed, 352, is itself a type drawn further down in this switch.
            if (MeshBurst(d, 352)) return true;
            d.Light(1, 1, 1);
            d.Body(MESH_TEXTURED);
            if (o->Skin <= 1) {
                d.Light(1, 0.2f, 0.1f);
                d.Body(0x44, o->Alpha, o->BlendMesh, 1.0f, o->HiddenMesh);
            }
            return true;
        case 351:
            if (!MeshBurst(d, 353)) d.Body(MESH_TEXTURED);
            return true;
        case 352:
        case 353:
            // Skin 1 has the textured body and the same red layer as type 350, skins 2 and 3 a
            // green tint, and any other skin the body in the light already set.
            if (o->Skin == 1) {
                d.Light(1, 1, 1);
                d.Body(MESH_TEXTURED);
                d.Light(1, 0.2f, 0.1f);
                d.Body(0x44, o->Alpha, o->BlendMesh, 1.0f, o->HiddenMesh);
                d.Light(1, 1, 1);
            } else if (o->Skin == 2 || o->Skin == 3) {
                d.Light(0.5f, 1, 0.3f);
                d.Body(MESH_TEXTURED);
                d.Light(1, 1, 1);
            } else {
                d.Body(MESH_TEXTURED);
            }
            return true;
        case 238:
            if (o->Skin != 2 && o->Skin != 3) return false;
            d.Light(0.5f, 0.5f, 1);
            d.Body(MESH_TEXTURED, 32276);
            d.Light(1, 1, 1);
            return true;
        case 9511:
        case 9512:
        case 9513:
        case 396:
        case 397:
        case 398:
        case 399:
        case 400:
        case 401: ObjectLight(d), d.Body(0x42); return true;
        // Three identical passes stack on each other, where the types above make do with one.
        case 402: ObjectLight(d), d.Body(0x42), d.Body(0x42), d.Body(0x42); return true;
        case 393:
        case 394: ObjectLight(d), d.Body(MESH_TEXTURED); return true;
        case 495:
            o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
            d.Light(1, 1, 1);
            d.Body(0x82);
            return true;
        case 327:
            if (o->Skin >= 3 && o->Skin <= 5)
                d.Body(MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, -1, 32285);
            else
                d.Body(MESH_TEXTURED);
            return true;
        case 363:
            if (o->Skin != 0) return false;
            d.Light(0.3f, 0.6f, 1);
            d.Body(MESH_TEXTURED);
            d.Body(0x44);
            return true;
        case 316:
            if (o->Skin != 1) return false;
            // The last argument hides mesh 1 from this first pass only; the textured pass after it
            // is not given that restriction.
            d.Body(0x1040, o->Alpha, o->BlendMesh, o->BlendMeshLight, 1);
            d.Body(MESH_TEXTURED);
            return true;
        case 200:
            // Scrolling is switched on for this one RenderBody call and off again, because the
            // setting stays on the model. At world time 3500 u is -0.75; it nears a whole texture
            // before it starts over, so the jump back hardly shows.
            d.m->ScrollMesh = 0;
            d.Light(1, 0.4f, 0.4f);
            d.m->RenderBody(0x42, o->Alpha, o->BlendMesh, o->BlendMeshLight,
                            -static_cast<float>(WorldTimeInt() % 2000) * 0.0005f, v, o->HiddenMesh);
            d.m->ScrollMesh = -1;
            return true;
        case 388:
            if (o->Skin == 1) {
                ObjectLight(d);
                d.Body(MESH_TEXTURED);
                d.Light(1, 1, 1);
            } else {
                d.Body(MESH_TEXTURED);
            }
            return true;
        case 193: NoHide(d, MESH_TEXTURED, o->Alpha, o->BlendMesh, u, v); return true;
        case 436:
        case 437:
        case 438:
        case 439:
        case 440:
        case 441:
        case 442: NoHide(d, 0x42, o->Alpha, o->BlendMesh, u, v); return true;
        case 443:
            NoHide(d, MESH_TEXTURED, o->Alpha, o->BlendMesh, u, v);
            // The second layer takes the object's alpha as its blend light too, so it dims as the
            // object fades.
            d.m->RenderBody(0x20040, o->Alpha, o->BlendMesh, o->Alpha, u, v, -1);
            return true;
        case 445:
            // Each mesh is named twice, as the mesh to draw and as the blend mesh, and alpha also
            // serves as the blend light. Both therefore fade together.
            d.Mesh(0, 0x42, o->Alpha, 0, o->Alpha);
            d.Mesh(1, 0x42, o->Alpha, 1, o->Alpha);
            return true;
        case 446:
        case 447:
        case 448:
            d.Mesh(0, MESH_TEXTURED);
            d.Mesh(2, MESH_TEXTURED);
            d.Light(1, 0, 0);
            d.Mesh(1, 0x42, o->Alpha, 1, o->Alpha);
            return true;
        case 449:
        case 450:
        case 451:
            d.Mesh(0, 0x42, o->Alpha, 0, o->Alpha);
            // Mesh 1 is drawn through RenderMesh directly so that its u can run with world time,
            // while mesh 0 needs no scroll of its own.
            d.m->RenderMesh(1, 0x42, o->Alpha, 1, o->Alpha, -t * 0.001f, v);
            return true;
        case 490:
        case 491:
        case 492:
        case 493: ObjectLight(d), d.Body(0x42, o->Alpha, 0, o->BlendMeshLight, o->HiddenMesh); return true;
        case 224: d.Light(1, 0.7f, 0.3f), d.m->RenderMesh(0, 0x42, o->Alpha, o->BlendMesh, o->BlendMeshLight, 0, 0); return true;
        case 298:
            d.Light(0.7f, 0.7f, 0.9f);
            d.Mesh(0, MESH_TEXTURED, o->Alpha, 0, 1.0f);
            d.Light(0.3f, 0.4f, 0.9f);
            d.Mesh(1, MESH_TEXTURED, o->Alpha, 1, 1.0f);
            d.Light(1, 1, 1);
            return true;
        case 299:
        case 300:
            if (o->Skin == 2 || o->Skin == 3)
                d.Body(0x82);
            else
                d.Mesh(0, MESH_TEXTURED, o->Alpha, 0, o->Alpha);
            return true;
        case 509: d.Mesh(0, 0x42, o->Alpha, 0, o->Alpha); return true;
        case 502:
        case 504: {
            const bool ember = o->Type == 502;
            // BlendMesh and BlendMeshLight are changed in the object before the Body call, which
            // receives neither as an argument.
            o->BlendMesh = 0;
            if (ember)
                d.Light(0.7f, 0.4f, 0.9f);
            else
                ObjectLight(d);
            // The fade multiplies the stored value on every draw, so it compounds. For type 504, a
            // light of 1.0 is down to about 0.33 after five draws; type 502 starts at a life time
            // of 20 and fades more slowly.
            if (ObjectLifeTime(o) <= (ember ? 20 : 10)) o->BlendMeshLight *= ember ? 0.86f : 0.8f;
            d.Body(MESH_TEXTURED);
            return true;
        }
        case 554: d.m->RenderBody(0x42, o->Alpha, 0, o->BlendMeshLight, u, t * 0.0006f, -1); return true;
        case 595:
            // The fixed colour replaces the object's own light and is then used at 0.3, so the
            // body is lit with 0.12, 0.12, 0.18.
            o->Light[0] = 0.4f, o->Light[1] = 0.4f, o->Light[2] = 0.6f;
            ObjectLight(d, 0.3f);
            d.Body(0x42, o->Alpha, o->BlendMesh, o->BlendMeshLight * 0.5f, o->HiddenMesh);
            return true;
        case 592: ObjectLight(d), d.Body(0x42, 32469); return true;
        case 593:
        case 594: ObjectLight(d, 6.0f), d.Body(0x42); return true;
        case 596:
            ObjectLight(d, 6.0f);
            // Skin 1 swaps in another texture; -1 leaves the mesh with its own.
            d.Mesh(0, 0x42, o->Alpha, 0, o->BlendMeshLight, o->Skin == 1 ? 32471 : -1);
            return true;
        case 598: {
            const float sv = -static_cast<float>(WorldTimeInt() % 2000) * 0.0001f;
            // Meshes 0 and 2 are drawn in gold and mesh 1 in red, each colour scaled by alpha: at
            // 0.5 the gold becomes 0.5, 0.4, 0.1. The object's Light is overwritten both times and
            // ends up red.
            o->Light[0] = 1, o->Light[1] = 0.8f, o->Light[2] = 0.2f;
            ObjectLight(d, o->Alpha);
            d.m->RenderMesh(0, 0x42, o->Alpha, 0, o->BlendMeshLight, u, sv);
            d.m->RenderMesh(2, 0x42, o->Alpha, 2, o->BlendMeshLight, u, sv);
            o->Light[0] = 1, o->Light[1] = 0.2f, o->Light[2] = 0.1f;
            ObjectLight(d, o->Alpha);
            d.m->RenderMesh(1, 0x42, o->Alpha, 1, o->BlendMeshLight, u, sv);
            return true;
        }
        case 325:
            if (o->Skin != 1) return false;
            d.Body(ObjectExtraRenderFlags(o) | MESH_TEXTURED);
            return true;
        case 239:
            if (o->Skin != 3 && o->Skin != 4) return false;
            // Blue is pushed to 10 while red and green stay at 0.1, so the body turns almost
            // purely blue. White is set again afterwards.
            d.Light(0.1f, 0.1f, 10.0f);
            d.Body(ObjectExtraRenderFlags(o) | MESH_TEXTURED);
            d.Light(1, 1, 1);
            return true;
        case 590: {
            // The flame's strength and look by sub-type: light factor, texture, passes.
            const int sub = o->Skin;
            // Sub-type 1 gets factor 5, the replacement texture and one pass. Sub-type 2 gets
            // factor 15, its own texture and two passes. Sub-type 0 falls through to factor 1, its
            // own texture and two passes.
            const float k = sub == 1 ? 5.0f : sub == 2 ? 15.0f : 1.0f;
            const int texture = sub == 1 || InRange(sub, 3, 5) ? TEX_BLUE_FLAME : -1;
            const int passes = sub == 1 || sub == 4 || sub == 5 ? 1 : 2;
            ObjectLight(d, k);
            for (int i = 0; i < passes; ++i) d.Mesh(0, 0x42, o->Alpha, 0, o->BlendMeshLight, texture);
            return true;
        }
        case 601:
            // Only skin 1 is drawn; the others return true all the same, so the caller treats them
            // as finished.
            if (o->Skin == 1) {
                ObjectLight(d);
                d.Body(MESH_TEXTURED);
                d.Mesh(0, 0x42, o->Alpha, 0, o->BlendMeshLight, 32473);
            }
            return true;
        default: return false;
    }
}

}  // namespace

bool RenderEffectPassesAfterHooks(OBJECT* o, BmdModel* m) {
    const ModelPassDraw d{o, m, false};  // posed in place: bone points are world points
    // MoreAfterHooks goes first and ends the function when it has drawn the type. The switch below
    // handles the types it does not list.
    if (MoreAfterHooks(d)) return true;
    switch (o->Type) {
        case 212:
        case 213:
        case 214:
        case 321:
        case 354:
        case 355: d.Body(MESH_TEXTURED); return true;
        case 215:
        case 550: d.Body(0x42); return true;
        case 317:
        case 318:
            // Skins 2 and 3 are drawn as a chrome layer alone, bluish or greenish. The others get
            // the textured body, a white chrome layer and then a blue one with flags 0x48.
            if (o->Skin == 2 || o->Skin == 3) {
                if (o->Skin == 2)
                    d.Light(0.1f, 0.3f, 0.6f);
                else
                    d.Light(0.1f, 0.6f, 0.3f);
                d.Body(0x44, TEXTURE_ENV_CHROME01);
            } else {
                d.Body(MESH_TEXTURED);
                d.Light(1, 1, 1);
                d.Body(0x44, TEXTURE_ENV_CHROME01);
                d.Light(0.3f, 0.3f, 1.0f);
                d.Body(0x48, TEXTURE_ENV_CHROME01);
            }
            return true;
        // A fixed 1.0 stands where other passes give BlendMeshLight, so changes to that field do
        // not affect this type. The next two cases do the same with other flags.
        case 415: d.Body(MESH_TEXTURED, o->Alpha, o->BlendMesh, 1.0f, o->HiddenMesh); return true;
        case 416: d.Body(0x42, o->Alpha, o->BlendMesh, 1.0f, o->HiddenMesh); return true;
        case 296: d.Body(0x4042, o->Alpha, o->BlendMesh, 1.0f, o->HiddenMesh); return true;
        case 371: d.Light(0.4f, 0.6f, 1.0f), d.Body(0x44), d.Body(0x44); return true;
        case 349:
            d.Light(1, 1, 1);
            d.Body(MESH_TEXTURED);
            d.Light(1, 0.5f, 0.0f);
            d.Body(0x44);
            return true;
        case 364:
            d.Light(1, 0.6f, 0.3f);
            d.Body(MESH_TEXTURED);
            // The closing 1 hides mesh 1 from the second layer, so only the other meshes get it.
            d.Body(0x44, o->Alpha, o->BlendMesh, o->BlendMeshLight, 1);
            return true;
        case 209:
            d.Body(MESH_TEXTURED);
            d.Light(1, 0.4f, 0.2f);
            d.Body(0x840);
            d.Light(1, 1, 1);
            return true;
        // The whole body is textured, but the second layer goes on mesh 0 alone.
        case 549: d.Body(MESH_TEXTURED), d.Mesh(0, 0x44); return true;
        case 582:
        case 588:
        case 589:
        case 597: d.Body(0x42); return true;
        case 591: ObjectLight(d), d.Body(0x42), d.Body(0x42); return true;
        case 602: ObjectLight(d), d.Body(MESH_TEXTURED); return true;
        default: return false;
    }
}
