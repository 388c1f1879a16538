// The item model passes of armour pieces: the chrome gleam of some sets, the inventory form of a
// piece drawn alone, the dressed NPC's sparkle and lightning, and the class body pieces.
#include "characters/passes/armour_model_passes.h"

#include <strings.h>

#include "assets/effect_textures.h"
#include "assets/mesh_render.h"
#include "assets/upcalls.h"
#include "core/picking.h"

using namespace modelpass;

namespace {

// Draws the passes of an armour piece, chosen by the letter and number of its rule.
// RenderArmourModelPasses is the entry: it switches on list A or B and hands the work to small
// helpers that issue body and mesh draws through the ModelPassDraw. Many rules go through
// InventoryForm, which picks between a few chosen meshes and the whole body by the model's
// HideSkin. Helpers that tint the model's light put it back afterwards, since later passes read
// the same light. A rule without a case draws nothing and returns false.
constexpr int TEX_LIGHTNING = 32250;
constexpr int TEX_RGB_MIX = 32456;
constexpr int TEX_CLASS207 = 30515;
constexpr int TEX_INVEN_ARMOUR = 30561;
constexpr int TEX_INVEN_PANTS = 30570;

// Copies the model's light when constructed. Nothing is restored on destruction: Restore has to be
// called, and the model must still exist then.
struct SavedLight {
    BmdModel* m;
    float l[3];
    explicit SavedLight(BmdModel* model) : m(model), l{model->Light[0], model->Light[1], model->Light[2]} {}
    void Restore() const { m->Light[0] = l[0], m->Light[1] = l[1], m->Light[2] = l[2]; }
};

// A chrome pass in a tinted light, then the plain body.
void Gleam(const ModelPassDraw& d, float r, float g, float b) {
    const SavedLight saved(d.m);
    d.ScaleLight(r, g, b);
    d.Body(0x6, TEXTURE_BAB2);
    // The tint is meant for the chrome pass alone, so the light goes back before the plain body is
    // drawn.
    saved.Restore();
    d.Body(MESH_TEXTURED);
}

// Mesh 0 in the inventory texture, then every further mesh in its own.
void InventoryPieceWithTexture(const ModelPassDraw& d, int texture) {
    d.ColourFromLight();
    d.Mesh(0, MESH_TEXTURED, d.o->Alpha, d.o->BlendMesh, d.o->BlendMeshLight, texture);
    for (int k = 1; k < d.m->MeshCount; ++k) d.Mesh(k, MESH_TEXTURED);
}

// The piece drawn alone while the model hides skin and hair, else the whole body.
template <typename Piece>
void InventoryForm(const ModelPassDraw& d, Piece piece) {
    if (d.m->HideSkin)
        piece();
    else
        d.Body(MESH_TEXTURED);
}

void OneMesh(const ModelPassDraw& d, int mesh, bool colour) {
    if (colour) d.ColourFromLight();
    d.Mesh(mesh, MESH_TEXTURED);
}

void DressedNpc(const ModelPassDraw& d, int model) {
    if (model == 5242) {
        float p[3];
        static const float zero[3] = {0, 0, 0};
        d.BonePointOrFeet(0, zero, p);
        // The sprite colours are written into the object's own light, which keeps the last values;
        // the SavedLight below covers the model's light only.
        d.o->Light[0] = 0.4f, d.o->Light[1] = 0.6f, d.o->Light[2] = 0.8f;
        CreateBillboardSprite(TEXTURE_FLARE01, p, 6.0f, d.o->Light, d.o, 0.5f, 0);
        // Swings between 0.5 and 1.3, so the blue part of the small flare runs from 0.4 to 1.04.
        const float pulse = S(0.05f) * 0.4f + 0.9f;
        d.o->Light[0] = 0.3f * pulse, d.o->Light[1] = 0.5f * pulse, d.o->Light[2] = 0.8f * pulse;
        CreateBillboardSprite(TEXTURE_FLARE01, p, 2.0f, d.o->Light, d.o, 0.0f, 0);
    }
    const SavedLight saved(d.m);
    d.Light(0.9f, 0.7f, 1.0f);
    d.Mesh(0, MESH_TEXTURED);
    d.Mesh(0, 0x44, d.o->Alpha, 1, d.o->BlendMeshLight, TEX_LIGHTNING);
    d.Mesh(0, 0x48, d.o->Alpha, 1, d.o->BlendMeshLight, TEX_LIGHTNING);
    saved.Restore();
}

void ClassBodyPiece(const ModelPassDraw& d) {
    // Runs from 0.3 to 0.8. The first pass then gets a blend light of 0.2 to 0.7 and the second
    // about 0 to 0.5.
    const float p = 0.8f - FloatAbs(S(0.0018f) * 0.5f);
    d.Mesh(0, 0x42, d.o->Alpha, 0, p - 0.1f);
    // The absolute sine keeps the texture offset between 0 and 1, so the picture slides back and
    // forth rather than running on.
    const float q = FloatAbs(S(0.0005f));
    d.m->RenderMesh(0, 0x42, d.o->Alpha, 0, p - 0.3f, q, d.o->BlendMeshScrollV, TEX_RGB_MIX);
    d.Mesh(0, 0x1002, d.o->Alpha, 0, d.o->BlendMeshLight);
}

// Meshes whose texture is the class level skin take its shared picture.
void DefaultClassPiece(const ModelPassDraw& d) {
    static const char kPrefix[] = "LevelClass207_1";
    for (int k = 0; k < d.m->MeshCount; ++k) {
        const int slot = d.m->Meshes[k].TextureSlot;
        bool shared = false;
        // The slot is checked before it indexes the names; with no name table or a slot out of
        // range, the mesh is drawn without the shared picture. The comparison ignores case and
        // covers the first 15 characters, so longer names with that beginning match too.
        if (d.m->TextureNames && slot >= 0 && slot < d.m->MeshCount)
            shared = strncasecmp(d.m->TextureNames[slot], kPrefix, sizeof kPrefix - 1) == 0;
        d.Mesh(k, MESH_TEXTURED, d.o->Alpha, d.o->BlendMesh, d.o->BlendMeshLight, shared ? TEX_CLASS207 : -1);
    }
}

}  // namespace

// The last two parameters are not read: the passes take their alpha from the object or from the
// defaults of the draw calls.
bool RenderArmourModelPasses(const ModelPassDraw& d, ItemModelRule rule, int model, float, int) {
    if (rule.list == 'A') {
        switch (rule.number) {
            case 1: d.Body(0x6, TEXTURE_BAB2), d.Body(MESH_TEXTURED); return true;
            case 2: Gleam(d, 0.85f, 0.85f, 1.2f); return true;
            case 102: Gleam(d, 0.3f, 0.8f, 1.0f); return true;
            case 105:
            case 106: InventoryForm(d, [&] { d.Mesh(0, MESH_TEXTURED), d.Mesh(1, MESH_TEXTURED); }); return true;
            case 111: InventoryForm(d, [&] { OneMesh(d, 2, false); }); return true;
            case 112:
            case 113: InventoryForm(d, [&] { OneMesh(d, 0, false); }); return true;
            case 114: {
                // Indexed by model - 4760, so this rule may only be given to models 4760 to 4765.
                // Model 4762, for example, shows mesh 0.
                static const int kMesh[] = {2, 1, 0, 2, 1, 2};
                InventoryForm(d, [&] { OneMesh(d, kMesh[model - 4760], true); });
                return true;
            }
            // The textures follow the model numbers one by one: model 5274 takes 30561 + 2 =
            // 30563.
            case 115: InventoryForm(d, [&] { InventoryPieceWithTexture(d, TEX_INVEN_ARMOUR + model - 5272); }); return true;
            // Counted the same way from another base: model 5786 takes 30570 + 2 = 30572.
            case 116: InventoryForm(d, [&] { InventoryPieceWithTexture(d, TEX_INVEN_PANTS + model - 5784); }); return true;
            case 117: InventoryForm(d, [&] { OneMesh(d, 0, true); }); return true;
            default: return false;
        }
    }
    if (rule.list != 'B') return false;
    switch (rule.number) {
        case 1: {
            // These models are not consecutive, so each is matched by hand; any model not named
            // here takes 30581.
            const int texture = model == 5283 ? 30578 : model == 5795 ? 30579 : model == 5286 ? 30580 : 30581;
            InventoryForm(d, [&] { InventoryPieceWithTexture(d, texture); });
            return true;
        }
        case 2: InventoryForm(d, [&] { OneMesh(d, 0, true); }); return true;
        case 3: InventoryForm(d, [&] { OneMesh(d, 2, true); }); return true;
        case 4: InventoryForm(d, [&] { OneMesh(d, 1, true); }); return true;
        case 5: InventoryForm(d, [&] { OneMesh(d, 2, true); }); return true;
        case 23: DressedNpc(d, model); return true;
        case 65: ClassBodyPiece(d); return true;
        case 68: InventoryForm(d, [&] { OneMesh(d, 1, true); }); return true;
        case 69: InventoryForm(d, [&] { OneMesh(d, 0, true); }); return true;
        case 73: DefaultClassPiece(d); return true;
        default: return false;
    }
}
