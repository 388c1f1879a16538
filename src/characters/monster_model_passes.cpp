// The object mesh passes of monster models: glowing and scrolling layers, looks by the caller's extra
// value, death bursts, and the cloth cape of type 778.
#include "characters/monster_model_passes.h"

#include "assets/mesh_render.h"
#include "assets/sound_effects.h"
#include "characters/character_cloth.h"
#include "characters/cloth/physics_cloth.h"
#include "characters/model_pass_draw.h"

using namespace modelpass;

namespace {

// Draws monsters whose look takes special mesh passes, by setting light, texture and scroll state
// and then drawing the whole body or single meshes. The two entry points switch on the object's
// type and answer true when the type was handled here, false when it is left to the caller. Light
// and ScrollMesh live on the model and stay set until something changes them, so the order of
// calls inside a case decides how it looks. Drawing also changes the object: the cape's cloth is
// built on demand, and some death poses clear flags on it.
constexpr int TEX_CHROME01 = 32042;
constexpr int TEX_BAB2 = 32043;
constexpr int TEX_CAPE = 32428;
constexpr int TEX_HORN_GLOW = 32433;
constexpr int TEX_DARK_SHADE = 32225;
constexpr int ACTION_DIE = 6;
constexpr int SPAWN_TICKS = 25;
constexpr int SOUND_BURST = 135;

// The character record the object is the body of, or none.
CHARACTER* CharacterOf(OBJECT* o) {
    // The match is by address, so only an object embedded in a g_Characters slot is found; a copy
    // of it or a separately allocated object gives nullptr.
    for (int i = 0; i < MAX_CHARACTERS; ++i)
        if (&g_Characters[i].Object == o) return &g_Characters[i];
    return nullptr;
}

void StreamingBody(const ModelPassDraw& d, float r, float g, float b, int texture, float r2, float g2, float b2,
                   int secondFlags) {
    // Mesh 0 scrolls during the first pass only.
    d.m->ScrollMesh = 0;
    d.Light(r, g, b);
    d.Body(MESH_TEXTURED, texture);
    d.Light(r2, g2, b2);
    // ScrollMesh belongs to the model, so without this reset the second pass, and later draws of
    // the same model, would scroll as well.
    d.m->ScrollMesh = -1;
    d.Body(secondFlags);
}

void CapedMonster(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    static const int kPoints[6] = {14, 15, 71, 72, 73, 74};
    static const float zero[3] = {0, 0, 0};
    // The six bone positions are refreshed on every draw, before the cloth is created or rendered,
    // so both steps find this frame's pose in BonePoints.
    for (int i = 0; i < 6; ++i) d.OwnBone(kPoints[i], zero, o->BonePoints[i]);
    // Built on the first draw that finds no cloth. The array has room for CLOTH_ARRAY_ROOM pieces
    // but only slot 0 is set up, which is why ClothCount is 1.
    if (!o->Cloths) {
        o->Cloths = new CPhysicsCloth[CLOTH_ARRAY_ROOM];
        o->Cloths[0].Create(o, 10, 0.0f, -10.0f, 0.0f, 5, 12, 150.0f, 190.0f, TEX_CAPE, TEX_CAPE, 0x1406);
        o->Cloths[0].AddCollisionSphere(50.0f, -140.0f, -20.0f, 30.0f, 2);
        o->ClothCount = 1;
    }
    // A torn cape is released here and made again on the next draw.
    RenderObjectCloth(CharacterOf(o), o, nullptr, 0, CLOTH_FRAME_STEP);
    d.Light(1, 1, 1);
    for (int n = 0; n < 3; ++n) d.Mesh(n, MESH_TEXTURED);
    // Meshes 3 and 4 vanish late in action 4: frame 2.4 still draws them, frame 2.5 and later do
    // not. In every other action they are drawn at any frame.
    if (!(o->CurrentAction == 4 && o->AnimationFrame >= 2.5f)) {
        d.Mesh(3, MESH_TEXTURED);
        d.Light(0.4f, 0.5f, 1.0f);
        d.Mesh(4, 0x42);
    }
}

// While it rises and when it dies the body is only a spray of mesh effects.
bool Bursting(const ModelPassDraw& d, int kind, bool rising) {
    // True tells the caller that the burst replaces the body, so no normal passes should follow;
    // false means nothing was done.
    OBJECT* o = d.o;
    if (o->CurrentAction != ACTION_DIE && !rising) return false;
    // Only death clears Live. A rising monster takes the same path but has to stay alive once the
    // spray ends.
    if (o->CurrentAction == ACTION_DIE) o->Live = 0;
    PlaySoundEffect(SOUND_BURST, nullptr, 0);
    d.m->CreateMeshEffects(0, kind, 0, nullptr, nullptr);
    return true;
}

// The first pass uses whatever light the caller left on the model; only the two chrome passes over
// it set their own, white and then blue.
void ChromeLayers(const ModelPassDraw& d) {
    d.Body(MESH_TEXTURED);
    d.Light(1, 1, 1);
    d.Body(0x44, TEX_CHROME01);
    d.Light(0.3f, 0.3f, 1.0f);
    d.Body(0x48, TEX_CHROME01);
}

}  // namespace

bool RenderMonsterPassesBeforeHooks(OBJECT* o, BmdModel* m) {
    const ModelPassDraw d{o, m};
    switch (o->Type) {
        case 636: StreamingBody(d, 0.4f, 0.6f, 1.0f, TEX_CHROME01, 1, 1, 1, MESH_TEXTURED); return true;
        case 778: CapedMonster(d); return true;
        case 786: {
            // With S swinging between -1 and 1, l runs from 0 to 0.7, so the extra layer on mesh 0
            // fades out completely and returns.
            const float l = (S(0.0015f) + 1.0f) * 0.35f;
            d.Light(1, 1, 1);
            for (int n = 0; n < 3; ++n) d.Mesh(n, MESH_TEXTURED);
            d.Light(l, l, l);
            d.Mesh(0, 0x42, o->Alpha, o->BlendMesh, o->BlendMeshLight, TEX_HORN_GLOW);
            return true;
        }
        default: return false;
    }
}

bool RenderMonsterPassesAfterHooks(OBJECT* o, BmdModel* m, int extra) {
    const ModelPassDraw d{o, m};
    switch (o->Type) {
        case 652: {
            // Any other skin leaves the switch and ends in the false at the bottom, so only skin 1
            // gets these layers.
            if (o->Skin != 1) break;
            // A swing of S between -1 and 1 gives 0.99 to 1.01, a barely visible flicker.
            const float l = S(0.002f) * 0.01f + 1.0f;
            d.Mesh(0, 0x42, o->Alpha, 0, l, 32173);
            d.Mesh(1, 0x42, o->Alpha, 1, l, 32172);
            d.Mesh(2, 0x42, o->Alpha, 1, l);
            d.Mesh(2, 0x42, o->Alpha, 1, l);
            return true;
        }
        case 656:
        case 657:
        case 658:
        case 664:
            // Zero extra gives the plain body; any other value selects the special look of the
            // type.
            if (!extra) {
                d.Body(MESH_TEXTURED);
                return true;
            }
            if (o->Type == 664) {
                d.Light(0.1f, 0.1f, 0.1f);
                // The fifth argument is the hidden mesh. Mesh 1 is left out of the nearly black
                // body so that it can be drawn alone in red below.
                d.Body(MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, 1);
                d.Light(1, 0.1f, 0.1f);
                d.Mesh(1, MESH_TEXTURED);
                return true;
            }
            d.Light(1, 1, 1);
            if (o->Type == 656) {
                // Only the listed meshes are drawn for types 656 and 657, each with a replacement
                // texture; type 658 instead draws the whole body without mesh 1.
                d.Mesh(0, MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, 32233);
                d.Mesh(2, MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, 32235);
            } else if (o->Type == 657) {
                d.Mesh(0, MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, 32234);
                d.Mesh(1, MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, 32233);
            } else {
                d.Body(MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, 1, 32232);
            }
            return true;
        case 661:
            // Mesh 1 is hidden here because the next two calls draw it separately, first at alpha
            // 0.5.
            d.Body(MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, 1);
            d.Mesh(1, 0x402, 0.5f, o->BlendMesh, o->BlendMeshLight);
            d.Mesh(1, 0x402);
            return true;
        case 655:
            if (!extra) {
                d.Body(MESH_TEXTURED);
                return true;
            }
            d.Light(1, 1, 1);
            // The comma keeps both calls inside the loop, so each mesh gets its chrome layer right
            // after its textured pass, before the next mesh starts.
            for (int n = 0; n < 3; ++n) d.Mesh(n, MESH_TEXTURED), d.Mesh(n, 0x44, o->Alpha, o->BlendMesh, o->BlendMeshLight, TEX_CHROME01);
            return true;
        case 662:
            if (extra) {
                d.Light(0.1f, 1.0f, 0.8f);
                d.Body(MESH_TEXTURED);
            } else {
                StreamingBody(d, 0.4f, 0.3f, 0.5f, TEX_DARK_SHADE, 0.5f, 0.5f, 0.5f, MESH_TEXTURED);
            }
            return true;
        case 663:
            d.Light(0.9f, 0.8f, 1.0f);
            d.Body(0x4, TEX_BAB2);
            d.Light(1, 1, 1);
            d.Body(MESH_TEXTURED);
            return true;
        case 666:
            // Same set and reset of ScrollMesh as in StreamingBody, which can't be used here
            // because it fixes the first pass to MESH_TEXTURED.
            d.m->ScrollMesh = 0;
            d.Light(1, 1, 1);
            d.Body(0x42, TEX_CHROME01);
            d.m->ScrollMesh = -1;
            d.Light(0.6f, 0.6f, 0.6f);
            d.Body(MESH_TEXTURED);
            return true;
        case 670:
            // With CreationTick 1000, ticks 1000 to 1024 show the spray and 1025 is the first with
            // chrome layers. The case answers true either way, since one of the two has handled
            // the type.
            if (!Bursting(d, 317, g_iLogicTickCount - o->CreationTick < SPAWN_TICKS)) ChromeLayers(d);
            return true;
        case 671:
            // This type has no rising phase; while it isn't dying the answer is false and the body
            // is left to the caller.
            return Bursting(d, 319, false);
        case 672:
            d.Body(MESH_TEXTURED);
            d.Mesh(2, MESH_TEXTURED, o->Alpha, 2, 1.0f);
            return true;
        case 680:
        case 681:
        case 737: d.Body(MESH_TEXTURED); return true;
        case 764:
            if (o->CurrentAction == ACTION_DIE) {
                d.Light(1, 0.6f, 0.9f);
                o->CastShadow = 0;
                d.Body(MESH_TEXTURED, o->Alpha, -2, o->BlendMeshLight, o->HiddenMesh);
                d.Mesh(2, 0x42);
            } else {
                d.Body(MESH_TEXTURED);
                // d.Light overwrites the model's light, so the caller's values are kept and put
                // back after the tinted pass on mesh 2.
                const float saved[3] = {m->Light[0], m->Light[1], m->Light[2]};
                d.Light(1, 0.6f, 0.5f);
                d.Mesh(2, 0x42);
                d.Light(saved[0], saved[1], saved[2]);
            }
            return true;
        default: break;
    }
    return false;
}
