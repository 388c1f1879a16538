// The item model passes of weapons and shields: chrome and glow passes on chosen meshes, scrolling
// textures, the dark bow variant and the arrows of a buffed archer.
#include "characters/weapon_model_passes.h"

#include "assets/mesh_render.h"

using namespace modelpass;

namespace {

// Draws an item model as a fixed sequence of body and mesh passes picked by the rule's list letter
// and number. RenderWeaponModelPasses is the entry point; it draws simple rules inline and hands
// the others to the helpers above it. Passes run in written order, and a light set through the
// draw context applies to the passes after it. Scrolling and stepped textures take their offsets
// from g_fWorldTime, so no animation state is kept here.
constexpr int TEX_CHROME01 = 32042;
constexpr int VARIANT_FLAG = 0x100;
constexpr int BUFF_ARCHER_A = 6;
constexpr int BUFF_ARCHER_B = 143;

// Mesh n with every argument given, as the chrome and scroll passes need.
void MeshUV(const ModelPassDraw& d, int n, int flags, float alpha, int blend, float u, float v, int texture = -1) {
    d.m->RenderMesh(n, flags, alpha, blend, d.o->BlendMeshLight, u, v, texture);
}

void ChromeStaff(const ModelPassDraw& d, float alpha) {
    const float t = g_fWorldTime;
    d.Mesh(0, 0xA, alpha, 0, d.o->BlendMeshLight);
    // The second pass over mesh 0 lays the chrome texture on top, its v offset falling by one
    // whole texture per 10000 time units.
    MeshUV(d, 0, 0x12, 1.0f, 0, d.o->BlendMeshScrollU, -t * 0.0001f, TEX_CHROME01);
    d.Mesh(1, MESH_TEXTURED, alpha, -1, d.o->BlendMeshLight);
}

// Mesh 5 steps through four rows of its texture, each held for four steps of 20 ms.
void BladeOfRows(const ModelPassDraw& d) {
    d.Mesh(0, MESH_TEXTURED);
    d.Mesh(2, MESH_TEXTURED);
    // This is written to the object itself and is not put back, so it still holds after the call.
    d.o->BlendMesh = 1;
    // Mesh 1 is drawn twice, first under this tint and then under white, which also stays in force
    // for meshes 3, 4 and 5.
    d.Light(1, 0, 0.2f);
    d.Mesh(1, 0x42);
    d.Light(1, 1, 1);
    d.Mesh(1, 0x46);
    d.Mesh(3, 0x42);
    d.Mesh(4, 0x42);
    // The integer division picks the row: at time 250 the product 12.5 becomes step 12, row 3, and
    // a v offset of 0.75. The cycle repeats after 320 ms.
    const int step = static_cast<int>(g_fWorldTime * 0.05f) % 16;
    MeshUV(d, 5, 0x42, d.o->Alpha, 5, d.o->BlendMeshScrollU, static_cast<float>(step / 4) * 0.25f);
}

void BodyThenMeshes(const ModelPassDraw& d, int bodyFlags, float alpha, int hidden, std::initializer_list<int> meshes,
                    int meshFlags) {
    d.Body(bodyFlags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, hidden);
    // The listed meshes come after the body, in list order, and are not given the alpha passed in
    // here.
    for (int n : meshes) d.Mesh(n, meshFlags);
}

void Arrows(const ModelPassDraw& d, float alpha, int flags) {
    // Either buff is enough. The tint must be set before both body passes, and the second pass
    // draws the body again with its own flags.
    if (d.o->Buffs.IsBuffed(BUFF_ARCHER_A) || d.o->Buffs.IsBuffed(BUFF_ARCHER_B)) {
        d.Light(1, 0.8f, 0.2f);
        d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
        d.Body(0x44, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
    } else {
        d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
    }
}

}  // namespace

// True means the rule was drawn here; false means nothing was drawn, so the caller can tell that
// the model is still to do. The unnamed argument is not used.
bool RenderWeaponModelPasses(const ModelPassDraw& d, ItemModelRule rule, int, float alpha, int flags) {
    const float t = g_fWorldTime;
    if (rule.list == 'A') {
        switch (rule.number) {
            case 16:
                d.Mesh(0, 0xA, alpha, 0, d.o->BlendMeshLight);
                // Here v rises with time, so the chrome runs opposite to that of rules 17, 18 and
                // 19.
                MeshUV(d, 0, 0x12, alpha, 0, d.o->BlendMeshScrollU, t * 0.0001f, TEX_CHROME01);
                d.Mesh(1, MESH_TEXTURED, alpha, 0, d.o->BlendMeshLight);
                return true;
            case 17:
            case 18: ChromeStaff(d, alpha); return true;
            case 19:
                d.Mesh(0, MESH_TEXTURED, alpha, -1, d.o->BlendMeshLight);
                MeshUV(d, 0, 0x12, alpha, 0, d.o->BlendMeshScrollU, -t * 0.0001f, TEX_CHROME01);
                return true;
            case 30: BladeOfRows(d); return true;
            case 31: BodyThenMeshes(d, flags, alpha, -1, {1}, 0x46); return true;
            case 33: BodyThenMeshes(d, flags, alpha, 1, {1, 3, 2}, 0x42); return true;
            case 36:
                // This rule, like 37, 38, 40 and B 70, draws its body with fixed flags and ignores
                // the caller's.
                d.Body(MESH_TEXTURED, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
                d.Mesh(0, 0x46);
                for (int n : {2, 3, 3}) d.Mesh(n, 0x42);
                return true;
            case 37:
                BodyThenMeshes(d, MESH_TEXTURED, alpha, -1, {1}, 0x42);
                // Mesh 2 needs different flags from mesh 1, and the helper takes one set for its
                // whole list, hence the separate call.
                d.Mesh(2, 0x46);
                return true;
            case 38: BodyThenMeshes(d, MESH_TEXTURED, alpha, 1, {1}, 0x42); return true;
            case 40: BodyThenMeshes(d, MESH_TEXTURED, alpha, -1, {1}, 0x42); return true;
            case 108: d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1); return true;
            default: return false;
        }
    }
    if (rule.list != 'B') return false;
    switch (rule.number) {
        case 12:
            d.Body(flags, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
            // The mesh's own number is also passed as the blend mesh, here and for mesh 3 in rule
            // 14.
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
            // For example, flags 0x142 reach the body pass as 0x42.
            d.Body(flags & ~VARIANT_FLAG, alpha, d.o->BlendMesh, d.o->BlendMeshLight, -1);
            return true;
        case 22: Arrows(d, alpha, flags); return true;
        case 70: d.Body(MESH_TEXTURED); return true;
        default: return false;
    }
}
