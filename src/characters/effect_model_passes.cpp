// The object mesh passes of skill and effect models: fixed lights, glowing and scrolling layers,
// drawn before the world hooks for some types and after them for the others.
#include "characters/effect_model_passes.h"

#include "assets/mesh_render.h"
#include "characters/model_pass_draw.h"
#include "data/world_number.h"

using namespace modelpass;

namespace {

// Draws chosen effect models by type number, each with its own fixed recipe of lights, flags and
// textures. Both render functions answer true when they have taken charge of the object, even if
// nothing was drawn, and false when the type or its skin is not theirs. No type appears in both
// switches, so each listed type belongs to one side of the hooks. A light holds for the draws that
// follow it, so the order of light and draw calls is part of each look.
constexpr int TEX_CHROME01 = 32042;
constexpr int WORLD_ZEDIVEZ_THIRD = 39;
constexpr int WORLD_ROBE_FADE = 65;

void ObjectLight(const ModelPassDraw& d, float k = 1.0f) {
    d.Light(d.o->Light[0] * k, d.o->Light[1] * k, d.o->Light[2] * k);
}

// The fixed -1 ahead of the texture ignores the object's HiddenMesh, which several Body calls
// below do pass.
void NoHide(const ModelPassDraw& d, int flags, float alpha, int blend, float u, float v, int texture = -1) {
    d.m->RenderBody(flags, alpha, blend, d.o->BlendMeshLight, u, v, -1, texture);
}

}  // namespace

bool RenderEffectPassesBeforeHooks(OBJECT* o, BmdModel* m) {
    const ModelPassDraw d{o, m};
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
            d.Light(0.3f, 0.4f, 1.0f);
            d.Mesh(1, 0x42);
            return true;
        // Alpha counts twice, as the draw's alpha and as a factor on the light: a light of 0.8 at
        // alpha 0.5 becomes 0.4.
        case 221:
        case 222:
        case 499: ObjectLight(d, o->Alpha), NoHide(d, 0x42, o->Alpha, o->BlendMesh, u, v); return true;
        case 500:
        case 501:
            ObjectLight(d, o->Alpha);
            // Only V is replaced; it runs from 0 down to -0.1999 and starts over every 2000 units
            // of world time, so time 1500 gives -0.15. The cast is needed because % works on
            // integers.
            NoHide(d, 0x42, o->Alpha, 1, u, -static_cast<float>(static_cast<int>(g_fWorldTime) % 2000) * 0.0001f);
            return true;
        case 218:
        case 219: NoHide(d, o->Skin == 1 ? 0x82 : 0x42, o->Alpha, 0, u, v); return true;
        case 489: d.Body(MESH_FLAT_COLOR); return true;
        case 323: d.Body(MESH_TEXTURED); return true;
        case 362:
            // Skins other than 0 and 1 draw nothing here and still count as handled.
            if (o->Skin == 0) {
                ObjectLight(d);
                d.Body(MESH_TEXTURED, TEX_CHROME01);
            } else if (o->Skin == 1) {
                d.Light(0.1f, 0.5f, 1.0f);
                d.Body(0x42, TEX_CHROME01);
            }
            return true;
        case 361:
            d.Body(MESH_TEXTURED);
            d.Light(1, 1, 1);
            // A second layer at half alpha over the textured one, with the object's scroll
            // multiplied by 5 in U and by 2 in V.
            NoHide(d, 0x4, 0.5f, o->BlendMesh, u * 5.0f, v * 2.0f, TEX_CHROME01);
            return true;
        case 226:
            if (o->Skin != 1) return false;
            if (g_MapManager.WorldActive == WORLD_ROBE_FADE) {
                // Written to the object itself, so the 0.7 remains after this draw.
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
            d.Light(4.8f, 4.8f, 4.8f);
            d.Body(MESH_TEXTURED);
            // White is put back so that the strong 4.8 light does not carry over into later draws.
            d.Light(1, 1, 1);
            return true;
        case 330:
            ObjectLight(d);
            d.Body(MESH_TEXTURED);
            d.Light(1, 1, 1);
            return true;
        default: return false;
    }
}

bool RenderEffectPassesAfterHooks(OBJECT* o, BmdModel* m) {
    const ModelPassDraw d{o, m};
    switch (o->Type) {
        case 212:
        case 213:
        case 214:
        case 321:
        case 351:
        case 354:
        case 355: d.Body(MESH_TEXTURED); return true;
        case 215:
        case 550: d.Body(0x42); return true;
        case 317:
        case 318:
            // Skins 2 and 3 get a single tinted chrome layer. Other skins build up three, and the
            // first of those uses the light already set on entry.
            if (o->Skin == 2 || o->Skin == 3) {
                if (o->Skin == 2)
                    d.Light(0.1f, 0.3f, 0.6f);
                else
                    d.Light(0.1f, 0.6f, 0.3f);
                d.Body(0x44, TEX_CHROME01);
            } else {
                d.Body(MESH_TEXTURED);
                d.Light(1, 1, 1);
                d.Body(0x44, TEX_CHROME01);
                d.Light(0.3f, 0.3f, 1.0f);
                d.Body(0x48, TEX_CHROME01);
            }
            return true;
        // The fixed 1.0 stands where type 364 passes BlendMeshLight, so that field is not handed
        // over here or for types 416 and 296.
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
            // The last argument is fixed at 1, where types 415, 416 and 296 pass the object's
            // HiddenMesh.
            d.Body(0x44, o->Alpha, o->BlendMesh, o->BlendMeshLight, 1);
            return true;
        case 209:
            d.Body(MESH_TEXTURED);
            d.Light(1, 0.4f, 0.2f);
            d.Body(0x840);
            d.Light(1, 1, 1);
            return true;
        case 549: d.Body(MESH_TEXTURED), d.Mesh(0, 0x44); return true;
        case 582:
        case 588:
        case 589:
        case 597: d.Body(0x42); return true;
        // Lays the same layer down twice under the object's own light; the group above draws it
        // once and sets no light.
        case 591: ObjectLight(d), d.Body(0x42), d.Body(0x42); return true;
        case 602: ObjectLight(d), d.Body(MESH_TEXTURED); return true;
        default: return false;
    }
}
