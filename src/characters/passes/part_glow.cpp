// The level-glow colours of part and armour models and the two body renderers that draw with them.
#include "characters/passes/part_glow.h"

#include <cstdint>

#include "core/one_of.h"
#include "world/upcalls.h"

#include "assets/bmd_model.h"
#include "assets/mesh_render.h"
#include "characters/dualweapon/monk_system.h"
#include "core/math_3d.h"
#include "data/object_records.h"
#include "platform/gl_api.h"

namespace {

// Chooses the glow colour of a part or armour model, stores it in the model's Light and draws the
// whole body or single meshes. Part colours come from a table of kinds, indexed once by model
// number and armour index; armour colours come from short rules that scale or replace the light
// already there. Both renderers settle the model number first, then the light, then the meshes,
// because the later steps depend on that number.
constexpr int MODEL_SPIRIT_WEAPON = 664;
// Must stay the same bit as the constant of this name in part_body_passes.cpp, which hands it down
// in the flags.
constexpr int VARIANT_FLAG = 0x100;

// A row may fill all eight model places, as the white one does, so a reader must stop at the
// array's end as well as at 0.
struct GlowKind {
    float factor[3];
    int models[8];       // 0 ends the list
    int dualBase;        // the dual sword whose halves take the kind, 0 none
    // The -1 has to be written out: places left out of a row are filled with 0, which is a real
    // armour index. Without it, {9, 12} would also claim index 0.
    int armour[4];       // armour indexes of groups 7..11, -1 ends the list
};

// Kind 0 (orange) is every model and index not named here.
const GlowKind kGlowKinds[] = {
    {{1, 0.2f, 0}, {637, 2682, 3713, 3719, 3727}, 0, {1, 48, -1}},
    {{0, 0.5f, 1}, {1151, 3702, 7295, 8330, 8331}, 0, {9, 12, -1}},
    {{0, 0.5f, 1}, {3714}, 0, {3, -1}},
    {{0, 0.8f, 0.4f}, {}, 0, {13, -1}},
    {{1, 1, 1}, {645, 1158, 2179, 3190, 3198, 3706, 3717, 3731}, 0, {4, 14, 18, -1}},
    {{0.6f, 0.8f, 0.4f}, {4225}, 0, {6, -1}},
    {{0.9f, 0.8f, 1}, {}, 0, {15, -1}},
    {{0.8f, 0.8f, 1}, {1165}, 0, {-1}},
    {{0.5f, 0.5f, 0.8f}, {2169, 2683, 3202, 3204}, 0, {17, 19, 20, -1}},
    {{0.75f, 0.65f, 0.5f}, {1157, 1168, 2170, 3203}, 0, {16, 27, -1}},
    {{0.35f, 0.35f, 0.6f}, {}, 0, {23, 25, -1}},
    {{0.47f, 0.67f, 0.6f}, {2171}, 0, {26, -1}},
    {{0.2f, 0.3f, 0.6f}, {3712}, 0, {28, -1}},
    {{0.8f, 0.46f, 0.25f}, {2173, 3205, 583}, 1169, {21, 24, 59, -1}},
    {{0.65f, 0.45f, 0.3f}, {3708}, 0, {22, -1}},
    {{0.5f, 0.4f, 0.3f}, {1159, 585}, 1171, {29, 61, -1}},
    {{0.37f, 0.37f, 1}, {3709, 3728}, 0, {30, -1}},
    {{0.3f, 0.7f, 0.3f}, {2684, 3206}, 0, {31, -1}},
    {{0.5f, 0.4f, 1}, {3716}, 0, {32, -1}},
    {{0.45f, 0.45f, 0.23f}, {2175}, 0, {33, -1}},
    {{0.3f, 0.3f, 0.45f}, {1160}, 0, {-1}},
    {{0.6f, 0.5f, 0.2f}, {1161, 3711}, 0, {34, -1}},
    {{0.6f, 0.6f, 0.6f}, {3710}, 0, {35, -1}},
    {{0.3f, 0.7f, 0.3f}, {3207}, 0, {36, -1}},
    {{0.5f, 0.6f, 0.7f}, {1162}, 0, {37, -1}},
    {{0.45f, 0.45f, 0.23f}, {2176}, 0, {38, -1}},
    {{0.2f, 0.7f, 0.3f}, {4228}, 0, {39, -1}},
    {{0.7f, 0.3f, 0.3f}, {3715, 4230}, 0, {40, -1}},
    {{0.7f, 0.5f, 0.3f}, {}, 0, {41, -1}},
    {{0.5f, 0.2f, 0.7f}, {}, 0, {42, -1}},
    {{0.8f, 0.4f, 0.6f}, {}, 0, {43, -1}},
    {{0.6f, 0.4f, 0.8f}, {}, 0, {44, -1}},
    {{0.7f, 0.4f, 0.4f}, {3208}, 0, {49, -1}},
    {{0.5f, 0.5f, 0.7f}, {3209, 4229}, 0, {45, 52, -1}},
    {{0.7f, 0.5f, 0.7f}, {}, 0, {47, -1}},
    {{0.3f, 0.6f, 0.4f}, {}, 0, {50, -1}},
    {{0.7f, 0.2f, 0.2f}, {2178}, 0, {51, -1}},
    {{0.7f, 0.2f, 0.7f}, {}, 0, {53, -1}},
    {{0.8f, 0.4f, 0}, {584}, 1170, {46, 60, -1}},
    {{0.8f, 0.6f, 0.2f}, {3730}, 0, {-1}},
    {{0.5f, 0.8f, 0.9f}, {586}, 1172, {73, -1}},
};
constexpr float kDefaultGlow[3] = {1, 0.5f, 0};
constexpr float kVariantGlow[3] = {0.8f, 0.8f, 1};

constexpr int kKinds = static_cast<int>(sizeof kGlowKinds / sizeof kGlowKinds[0]);
constexpr int kArmourIndexes = 512;

// The first kind naming each model and each armour index, and the kinds of dual swords in table
// order, worked out once from the table above.
struct GlowIndex {
    // Kinds are held as int8_t with -1 for none, so the table can have at most 128 rows.
    int8_t byModel[MAX_MODELS];
    int8_t byArmour[kArmourIndexes];
    int dualKinds[kKinds];
    int dualCount = 0;
    GlowIndex() {
        for (int8_t& k : byModel) k = -1;
        for (int8_t& k : byArmour) k = -1;
        for (int kind = 0; kind < kKinds; ++kind)
            if (kGlowKinds[kind].dualBase != 0) dualKinds[dualCount++] = kind;
        // Walks the table backwards, so the earliest row is written last and wins where two rows
        // name the same model or index.
        for (int kind = kKinds - 1; kind >= 0; --kind) {
            const GlowKind& k = kGlowKinds[kind];
            for (int i = 0; i < 8 && k.models[i] != 0; ++i)
                if (k.models[i] > 0 && k.models[i] < MAX_MODELS) byModel[k.models[i]] = static_cast<int8_t>(kind);
            for (int i = 0; i < 4 && k.armour[i] != -1; ++i)
                if (k.armour[i] >= 0 && k.armour[i] < kArmourIndexes) byArmour[k.armour[i]] = static_cast<int8_t>(kind);
        }
    }
};

const GlowIndex& Index() {
    static const GlowIndex index;
    return index;
}

const float* GlowFactors(int model, bool variant) {
    if (variant && (model == 637 || model == 2682)) return kVariantGlow;
    // The model lists (which hold the inventory armour looks 583..586) and the dual swords before
    // the armour rule; the first kind that takes the model by either wins.
    const GlowIndex& index = Index();
    int kind = model > 0 && model < MAX_MODELS ? index.byModel[model] : -1;
    const int dual = g_MonkSystem.GetDualBaseModelCall(model);
    // Looks only at rows before the one found by model number, so the earlier row wins. Rows with
    // dualBase 0 are not in dualKinds, so a dual of 0 matches nothing.
    for (int i = 0; i < index.dualCount && (kind < 0 || index.dualKinds[i] < kind); ++i)
        if (kGlowKinds[index.dualKinds[i]].dualBase == dual) {
            kind = index.dualKinds[i];
            break;
        }
    if (kind >= 0) return kGlowKinds[kind].factor;
    // Reached only when no row names the model or its dual sword, so a named model keeps its
    // colour whatever its armour index.
    const int armour = ArmourIndexOfModel(model);
    if (armour >= 0 && armour < kArmourIndexes && index.byArmour[armour] >= 0)
        return kGlowKinds[index.byArmour[armour]].factor;
    return kDefaultGlow;
}

void Body(BmdModel* m, OBJECT* o, int flags, float alpha, int hidden, int texture) {
    m->RenderBody(flags, alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, hidden,
                  texture);
}

// Takes no alpha: a single mesh is drawn with the object's Alpha, so the alpha given to the
// renderers can affect it only through the colour.
void Mesh(BmdModel* m, OBJECT* o, int mesh, int flags) {
    m->RenderMesh(mesh, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                  -1);
}

// Call this after the light is settled, since it copies the values of that moment.
void ColourFromLight(const BmdModel* m) { gl.Color3f(m->Light[0], m->Light[1], m->Light[2]); }

}  // namespace

// Groups hold 512 items each. Offset 3605 is 7 × 512 + 21 and gives 21, as does 4117 in group 8,
// so the same index in these five groups shares its colour rules. Other groups and models below
// MODEL_ITEM give -1.
int ArmourIndexOfModel(int model) {
    const int item = model - MODEL_ITEM;
    if (item < 0 || !InRange(item / 512, 7, 11)) return -1;
    return item % 512;
}

// Overwrites colour whatever it held. Factors 0.8, 0.46, 0.25 with alpha 0.5 and strength 1 give
// 0.4, 0.23, 0.125.
void GetPartGlowColor(int model, float alpha, float strength, float colour[3], bool variant) {
    const float f = alpha * strength;
    const float* k = GlowFactors(model, variant);
    for (int i = 0; i < 3; ++i) colour[i] = k[i] * f;
}

// Unlike GetPartGlowColor this scales the colour passed in, except for kind 3, which sets white.
// The caller must fill it first, and repeated calls build up: with f = 0.5 two calls leave a
// quarter in the default kind.
void GetArmorGlowColor(int model, float alpha, float strength, float colour[3]) {
    const float f = alpha * strength;
    int kind = 0;
    const int index = ArmourIndexOfModel(model);
    if (model == 3190 || model == 3198 || model == 1151 || model == 3702) {
        kind = 2;
    } else if (model == 1155 || model == 3202 || model == 3706 || InRange(model, 583, 586)) {
        kind = 0;
    } else if (index >= 0) {
        static const int kOrange[] = {4, 14, 15, 17, 39, 40, 41, 42};
        for (int i : kOrange)
            if (index == i) kind = 1;
        if (index == 18 || index == 43) kind = 2;
        if (index == 21 || index == 44) kind = 3;
    }
    switch (kind) {
        case 1: colour[0] *= f, colour[1] *= 0.5f * f, colour[2] *= 0.0f; break;
        case 2: colour[0] *= 0.0f, colour[1] *= 0.5f * f, colour[2] *= f; break;
        case 3: colour[0] = colour[1] = colour[2] = 1.0f; break;
        default: colour[0] *= f, colour[1] *= f, colour[2] *= f; break;
    }
}

// Replaces the colour outright, so alpha and strength play no part in it. A model that is not
// armour has index -1 and gets the blue of the second branch.
void SetSpecialArmorGlow(int model, float colour[3]) {
    const int index = ArmourIndexOfModel(model);
    if (index == 3 || index == 9 || index == 17) {
        colour[0] = 1.0f, colour[1] = 0.7f, colour[2] = 0.2f;
    } else {
        colour[0] = 0.1f, colour[1] = 0.6f, colour[2] = 1.0f;
    }
}

void RenderPartBody(BmdModel* m, OBJECT* o, int n, float alpha, int flags, float strength, int texture) {
    if (!m || !o) return;
    if (InRange(n, 9339, 9355)) {
        // The converted number decides the colour and the meshes from here on. If GetModel finds
        // nothing for it, the model passed in is still the one drawn.
        n = g_MonkSystem.ConvertDefaultArmorModel(n);
        if (BmdModel* armour = GetModel(n)) m = armour;
    }
    if (flags & MESH_TINT) {
        m->Light[0] = m->Light[1] = m->Light[2] = 1.0f;
    } else if (n == MODEL_SPIRIT_WEAPON) {
        // The variant colour is the renderer's business only: the mesh renderer never sees the bit.
        if (flags & VARIANT_FLAG) {
            m->Light[0] = 1.0f, m->Light[1] = 0.1f, m->Light[2] = 0.1f;
            flags &= ~VARIANT_FLAG;
        } else {
            m->Light[0] = 0.2f, m->Light[1] = 0.2f, m->Light[2] = 0.8f;
        }
    } else {
        GetPartGlowColor(n, alpha, strength, m->Light, (flags & VARIANT_FLAG) != 0);
    }
    // The draw below reads HiddenMesh from the object. The last line of the method puts it to -1,
    // so a value from before the call is not kept.
    if (n == 2168) o->HiddenMesh = 2;
    switch (n) {
        case 1157: case 3702: Body(m, o, flags, alpha, 1, texture); break;
        case 1158: Body(m, o, flags, alpha, 0, texture); break;
        case 1168: case 2168: case 2169: case 2170: case 2171: case 2172: case 2173: case 2174: case 2683:
        case 4225:
            Body(m, o, flags, alpha, o->HiddenMesh, texture);
            break;
        case 1163: Body(m, o, flags, alpha, 5, -1); break;
        case 1169: case 1170: case 1171: case 1172: Body(m, o, flags, alpha, -1, -1); break;
        case 3727:
            // The body is drawn first in the glow colour, then mesh 1 again in white. BlendMesh
            // changes between the two, so the body still uses the old value; it stays 1 on the
            // object afterwards.
            Body(m, o, flags, alpha, -1, texture);
            o->BlendMesh = 1;
            m->Light[0] = m->Light[1] = m->Light[2] = 1.0f;
            Mesh(m, o, 1, flags);
            break;
        case 1164: case 2179: case 3209: case 3730: case 3731: case 4228: case 4229: case 4230: case 4770:
        case 5294:
            Mesh(m, o, 0, flags);
            break;
        case 1165: case 4774: Mesh(m, o, 2, flags); break;
        case 3729: case 4771: case 5292: case 5293: Mesh(m, o, 1, flags); break;
        case 2684: Mesh(m, o, 0, flags), Mesh(m, o, 1, flags); break;
        case 4780: case 4781: ColourFromLight(m), Mesh(m, o, 1, flags); break;
        case 4782: ColourFromLight(m), Mesh(m, o, 0, flags); break;
        default: Body(m, o, flags, alpha, -1, texture); break;
    }
    if (n == 2168) o->HiddenMesh = -1;
}

// Follows the steps of RenderPartBody, but without a tint or MESH_ENV_LIGHT the result depends on
// the Light already in the model, so callers set that first. VARIANT_FLAG has no effect on the
// colour here.
void RenderArmorBody(BmdModel* m, OBJECT* o, int n, float alpha, int flags, float strength, int texture) {
    if (!m || !o) return;
    if (InRange(n, 9339, 9355)) {
        n = g_MonkSystem.ConvertDefaultArmorModel(n);
        if (BmdModel* armour = GetModel(n)) m = armour;
    }
    if (flags & MESH_TINT) {
        m->Light[0] = m->Light[1] = m->Light[2] = 1.0f;
    } else if (flags & MESH_ENV_LIGHT) {
        SetSpecialArmorGlow(n, m->Light);
    } else {
        GetArmorGlowColor(n, alpha, strength, m->Light);
    }
    // This list is separate from the one in RenderPartBody and differs from it: model 3209 is
    // drawn here as a whole body, there as mesh 0 alone.
    switch (n) {
        case 1157: case 3702: case 7843: Body(m, o, flags, alpha, 1, texture); break;
        case 1158: case 8369: Body(m, o, flags, alpha, 0, texture); break;
        case 1163: Body(m, o, flags, alpha, 5, texture); break;
        case 1169: case 1170: case 1171: case 1172: Body(m, o, flags, alpha, -1, -1); break;
        case 4228: case 4770: case 5294: Mesh(m, o, 0, flags); break;
        case 4771: case 5292: case 5293: Mesh(m, o, 1, flags); break;
        case 4774: Mesh(m, o, 2, flags); break;
        case 4780: case 4781: ColourFromLight(m), Mesh(m, o, 1, flags); break;
        case 4782: ColourFromLight(m), Mesh(m, o, 0, flags); break;
        default: Body(m, o, flags, alpha, -1, texture); break;
    }
}
