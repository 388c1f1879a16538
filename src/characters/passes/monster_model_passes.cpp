// The object mesh passes of monster models: glowing and scrolling layers, looks by the caller's extra
// value, death bursts, and the cloth cape of type 778.
#include "characters/passes/monster_model_passes.h"

#include "assets/effect_textures.h"
#include "assets/mesh_render.h"
#include "assets/shadow_volume.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/character_cloth.h"
#include "characters/cloth/physics_cloth.h"
#include "characters/model_pass_draw.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/ribbon_type_numbers.h"

using namespace modelpass;

namespace {

// Chooses by object type how a monster's body is drawn, mostly as stacks of mesh passes over one
// shared model. The two switch functions wrap object and model in a ModelPassDraw and give the
// larger looks to helpers; true tells the caller the body is dealt with, false lets it go on.
// State outlives a call: ScrollMesh and the light stay on the model, while position, alpha, cloth,
// anchor, flag and burst counter stay with the object. So ScrollMesh goes back to -1 after a
// scrolled pass, and the statue's death relies on what its earlier draws stored.
constexpr int TEX_CAPE = 32428;
constexpr int TEX_HORN_GLOW = 32433;
constexpr int TEX_DARK_SHADE = 32225;
constexpr int ACTION_DIE = 6;
constexpr int SPAWN_TICKS = 25;
constexpr int SOUND_BURST = 135;
constexpr int TEX_SPARK03 = 32049;
constexpr int TEX_SHINY01 = 32113;
constexpr int TEX_STONE_FACE = 32411;
constexpr int TEX_STONE_BODY = 32412;
constexpr int RIBBON_FLARE = 32131;
constexpr int FX_FIRST_STONE = 201;
constexpr int ARMED_FOR_RIBBONS = 4;

// The character record the object is the body of, or none.
CHARACTER* CharacterOf(OBJECT* o) {
    // The match is by address, since the body object is embedded in its character record. An
    // object outside the table gives null, which the cape code hands on as it is.
    for (int i = 0; i < MAX_CHARACTERS; ++i)
        if (&g_Characters[i].Object == o) return &g_Characters[i];
    return nullptr;
}

// Two layers over the same meshes: first the override texture with mesh 0 scrolling, in the first
// colour, then the second pass with scrolling off, in the second colour.
void StreamingBody(const ModelPassDraw& d, float r, float g, float b, int texture, float r2, float g2, float b2,
                   int secondFlags) {
    d.m->ScrollMesh = 0;
    d.Light(r, g, b);
    d.Body(MESH_TEXTURED, texture);
    d.Light(r2, g2, b2);
    // The model is looked up by type and so shared; a ScrollMesh left at 0 would make later draws
    // of the same model scroll too.
    d.m->ScrollMesh = -1;
    d.Body(secondFlags);
}

void CapedMonster(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    static const int kPoints[6] = {14, 15, 71, 72, 73, 74};
    static const float zero[3] = {0, 0, 0};
    // The points are taken again at each draw, so BonePoints follows the current pose.
    for (int i = 0; i < 6; ++i) d.OwnBone(kPoints[i], zero, o->BonePoints[i]);
    // The cape is made on the first draw that finds no cloth. The array has room for
    // CLOTH_ARRAY_ROOM pieces, but one is created, and ClothCount has to agree with that.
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
    // Meshes 3 and 4 disappear in action 4 once the frame reaches 2.5: at 2.4 they are still
    // drawn, at 2.5 they are not. In other actions they are drawn at any frame.
    if (!(o->CurrentAction == 4 && o->AnimationFrame >= 2.5f)) {
        d.Mesh(3, MESH_TEXTURED);
        d.Light(0.4f, 0.5f, 1.0f);
        d.Mesh(4, 0x42);
    }
}

// While it rises and when it dies the body is only a spray of mesh effects.
bool Bursting(const ModelPassDraw& d, int kind, bool rising) {
    OBJECT* o = d.o;
    if (o->CurrentAction != ACTION_DIE && !rising) return false;
    // Live is cleared for death alone; a body that is still rising has to stay live.
    if (o->CurrentAction == ACTION_DIE) o->Live = 0;
    PlaySoundEffect(SOUND_BURST, nullptr, 0);
    d.m->CreateMeshEffects(0, kind, 0, nullptr, nullptr);
    return true;
}

void ChromeLayers(const ModelPassDraw& d) {
    d.Body(MESH_TEXTURED);
    d.Light(1, 1, 1);
    d.Body(0x44, TEXTURE_ENV_CHROME01);
    d.Light(0.3f, 0.3f, 1.0f);
    d.Body(0x48, TEXTURE_ENV_CHROME01);
}

// Gives tenths from base to base + span - 1, for a non-negative Random(): (20, 20) yields 2.0 to
// 3.9 and (40, 40) yields 4.0 to 7.9.
float RandomIn(int span, int base) { return static_cast<float>(Random() % span + base) * 0.1f; }

// The dying statue shudders about where it stood: one way on one frame, the other way on the next.
void Shake(OBJECT* o, int span, int base) {
    const float* anchor = ObjectAnchor(o);
    const float sign = ObjectScratchFlag(o) ? -1.0f : 1.0f;
    ObjectScratchFlag(o) = ObjectScratchFlag(o) ? 0 : 1;
    // The offset is added to the stored anchor and not to the current position, so repeated shakes
    // cannot drift away. Both axes share the sign but roll their own size.
    o->Position[0] = anchor[0] + sign * RandomIn(span, base);
    o->Position[1] = anchor[1] + sign * RandomIn(span, base);
}

void StatueBurst(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    float b[3] = {o->Position[0], o->Position[1], o->Position[2] + 250.0f};
    const float ember[3] = {0.7f, 0.3f, 0.0f};
    for (int i = 0; i < 30; ++i) SpawnParticle(TEX_SPARK03, b, o->Angle, ember, 27, 1.0f, nullptr);
    for (int i = 0; i < 20; ++i) SpawnParticle(TEX_SPARK03, b, o->Angle, ember, 28, 1.0f, nullptr);
    // The shockwave lands up to 50 units off the centre on X and Y, with a scale from 1.5 to 2.4.
    const float wave[3] = {b[0] + static_cast<float>(Random() % 100 - 50), b[1] + static_cast<float>(Random() % 100 - 50),
                           b[2]};
    CreateBillboardSprite(TEXTURE_SHOCKWAVE, wave, static_cast<float>(Random() % 10) * 0.1f + 1.5f, o->Light, o, 0.0f,
                          0);
    float light[3] = {1, 1, 1};
    for (int i = 0; i < 60; ++i) {
        // Each channel is rolled between 0.3 and 0.999 for each particle. The last colour rolled
        // stays in the array and also lights the rocks and stones below.
        for (float& c : light) c = static_cast<float>(Random() % 700) * 0.001f + 0.3f;
        SpawnParticle(TEX_SHINY01, b, o->Angle, light, 9, 1.0f, nullptr);
    }
    b[2] += 50.0f;
    // Three rounds give three rock bursts and six stones, each stone one of the four types 201 to
    // 204.
    for (int i = 0; i < 3; ++i) {
        SpawnEffect(EFFECT_ROCK_BURST, b, o->Angle, light, 1, nullptr, -1, 0, 0, 0, 0.0f, -1);
        for (int k = 0; k < 2; ++k)
            SpawnEffect(FX_FIRST_STONE + Random() % 4, b, o->Angle, light, 0, o, -1, 0, 0, 0, 0.0f, -1);
    }
}

// The statue's death: it trembles, throws ribbons, turns, and bursts into stones a few times.
void CrumblingStatue(const ModelPassDraw& d) {
    OBJECT* o = d.o;
    uint8_t& counter = ObjectBurstCounter(o);
    // Every draw outside the death action stores the standing place and rearms the counter. The
    // death stages below need both: Shake moves about this anchor, and the ribbons wait for the
    // armed value 4.
    if (o->CurrentAction != ACTION_DIE) {
        for (int k = 0; k < 3; ++k) ObjectAnchor(o)[k] = o->Position[k];
        ObjectScratchFlag(o) = 0;
        counter = ARMED_FOR_RIBBONS;
        d.Mesh(0, MESH_TEXTURED);
        d.Mesh(1, MESH_TEXTURED);
        return;
    }
    const float l[3] = {o->Alpha, o->Alpha * 0.8f, o->Alpha * 0.5f};
    const float g[3] = {o->Position[0], o->Position[1], o->Position[2] + 200.0f};
    const float frame = o->AnimationFrame;
    if (frame >= 13.0f) {
        o->Angle[2] = 45.0f;
        // The counter is 3 after the stage before, so the first three draws from frame 13 on
        // burst, one each, and later draws show the stone meshes without a burst.
        if (counter > 0) {
            --counter;
            StatueBurst(d);
        }
        d.Mesh(0, MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, TEX_STONE_FACE);
        d.Mesh(1, MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, TEX_STONE_BODY);
        d.Mesh(2, MESH_TEXTURED);
        CreateBillboardSprite(TEXTURE_FLARE01, g, 5.5f, l, o, 0.0f, 0);
    } else if (frame >= 9.0f) {
        // Set again at each draw of this stage, so the bursts are still unspent when frame 13
        // comes.
        counter = 3;
        o->Alpha = 1.0f;
        o->Angle[2] += 40.0f;
        // The fade runs from 1 at frame 9 down to 0 at frame 13. At frame 10 it is 0.75: the old
        // skin is drawn at 0.75 over the full stone meshes, and mesh 2 comes in at 0.25.
        const float f = (13.0f - frame) / 4.0f;
        d.Mesh(0, MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, TEX_STONE_FACE);
        d.Mesh(1, MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, TEX_STONE_BODY);
        d.Mesh(2, MESH_TEXTURED, 1.0f - f, o->BlendMesh, o->BlendMeshLight);
        d.Mesh(0, MESH_TEXTURED, f, o->BlendMesh, o->BlendMeshLight);
        d.Mesh(1, MESH_TEXTURED, f, o->BlendMesh, o->BlendMeshLight);
        CreateBillboardSprite(TEXTURE_FLARE01, g, 5.5f, l, o, 0.0f, 0);
        Shake(o, 20, 20);
    } else {
        // The ribbons fly once per death, on the first draw from frame 3 on, because the counter
        // leaves its armed value right after them.
        if (counter == ARMED_FOR_RIBBONS && frame >= 3.0f) {
            for (int i = 0; i < 36; ++i) {
                const float r[3] = {o->Position[0] + static_cast<float>(Random() % 200 - 100),
                                    o->Position[1] + static_cast<float>(Random() % 200 - 100), o->Position[2]};
                const float angle[3] = {0, 0, static_cast<float>(Random() % 360)};
                SpawnRibbon(RIBBON_FLARE, r, r, angle, 2, nullptr, 40.0f, -1, 0, 0, -1, nullptr, -1);
            }
            counter = 3;
        }
        d.Mesh(0, MESH_TEXTURED);
        d.Mesh(1, MESH_TEXTURED);
        Shake(o, 40, 40);
    }
}

// A silhouette of hair strips along the outline, made and dropped within one draw.
void SideHairMonster(const ModelPassDraw& d) {
    d.Mesh(0, MESH_TEXTURED);
    // Mesh 0 is already drawn by now, so without a hero the body still shows and just the strips
    // are missing.
    if (!g_pHero) return;  // the strips face the camera from the hero
    CSideHair hair;
    hair.Build(g_TransformedVertices, d.m, d.o, true);
    hair.Render(g_TransformedVertices, g_TransformedNormals);
    hair.Release();
}

}  // namespace

bool RenderMonsterPassesBeforeHooks(OBJECT* o, BmdModel* m) {
    const ModelPassDraw d{o, m};
    switch (o->Type) {
        case 636: StreamingBody(d, 0.4f, 0.6f, 1.0f, TEXTURE_ENV_CHROME01, 1, 1, 1, MESH_TEXTURED); return true;
        case 778: CapedMonster(d); return true;
        case 786: {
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
            // Other skins leave the switch and return false, so the caller can fall back to its
            // default pass.
            if (o->Skin != 1) break;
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
            if (!extra) {
                d.Body(MESH_TEXTURED);
                return true;
            }
            // Mesh 1 is hidden in the dark body pass and then drawn by itself in red, so it does
            // not get both lights.
            if (o->Type == 664) {
                d.Light(0.1f, 0.1f, 0.1f);
                d.Body(MESH_TEXTURED, o->Alpha, o->BlendMesh, o->BlendMeshLight, 1);
                d.Light(1, 0.1f, 0.1f);
                d.Mesh(1, MESH_TEXTURED);
                return true;
            }
            d.Light(1, 1, 1);
            if (o->Type == 656) {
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
            // Mesh 1 is left out here because the two passes below draw it, first at alpha 0.5 and
            // then with the standard arguments.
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
            for (int n = 0; n < 3; ++n) {
                d.Mesh(n, MESH_TEXTURED);
                d.Mesh(n, 0x44, o->Alpha, o->BlendMesh, o->BlendMeshLight, TEXTURE_ENV_CHROME01);
            }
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
            d.Body(0x4, TEXTURE_BAB2);
            d.Light(1, 1, 1);
            d.Body(MESH_TEXTURED);
            return true;
        case 666:
            d.m->ScrollMesh = 0;
            d.Light(1, 1, 1);
            d.Body(0x42, TEXTURE_ENV_CHROME01);
            d.m->ScrollMesh = -1;
            d.Light(0.6f, 0.6f, 0.6f);
            d.Body(MESH_TEXTURED);
            return true;
        case 670:
            // The mesh effects replace the body for the first 25 ticks after creation (differences
            // 0 to 24) and in death; between the two the chrome layers are drawn.
            if (!Bursting(d, 317, g_iLogicTickCount - o->CreationTick < SPAWN_TICKS)) ChromeLayers(d);
            return true;
        case 671:
            // Alive, this returns false, and the ordinary body pass is left to the caller.
            return Bursting(d, 319, false);
        case 672:
            d.Body(MESH_TEXTURED);
            d.Mesh(2, MESH_TEXTURED, o->Alpha, 2, 1.0f);
            return true;
        case 680:
        case 681:
        case 737: d.Body(MESH_TEXTURED); return true;
        case 659: SideHairMonster(d); return true;
        case 765: CrumblingStatue(d); return true;
        case 764:
            if (o->CurrentAction == ACTION_DIE) {
                d.Light(1, 0.6f, 0.9f);
                o->CastShadow = 0;
                d.Body(MESH_TEXTURED, o->Alpha, -2, o->BlendMeshLight, o->HiddenMesh);
                d.Mesh(2, 0x42);
            } else {
                d.Body(MESH_TEXTURED);
                // The light is put back after the tinted mesh because later passes on this model,
                // such as the closing ones, draw in whatever light it holds.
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

void RenderMonsterClosingPasses(OBJECT* o, BmdModel* m) {
    if (o->Type != 647) return;
    const ModelPassDraw d{o, m};
    const float l = S(0.002f) * 0.3f + 0.5f;
    // The texture of slot 6 is read only if the model has more than six meshes and a texture
    // table; otherwise -1 is passed, which names no texture.
    const int ownTexture = m->MeshCount > 6 && m->TextureIds ? m->TextureIds[6] : -1;
    d.Mesh(0, MESH_TEXTURED, o->Alpha, 0, l, ownTexture);
    // The V offset steps from 0 down to -0.99 and starts over every 100 units of world time: a
    // time of 250 gives -0.5.
    m->RenderMesh(3, 0x44, o->Alpha, 3, l, o->BlendMeshScrollU,
                  -static_cast<float>(WorldTimeInt() % 100) * 0.01f);
}
