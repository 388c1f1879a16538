// The base pass of every part draw: the item model rules of lists A and B tried in order, else the
// default whole-body pass.
#include "characters/passes/item_pass_dispatch.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/mesh_render.h"
#include "characters/passes/armour_model_passes.h"
#include "characters/passes/charm_model_passes.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/model_pass_draw.h"
#include "characters/passes/transformed_body_passes.h"
#include "characters/passes/weapon_model_passes.h"
#include "characters/passes/wing_model_passes.h"
#include "data/object_records.h"

namespace {

enum Key : unsigned char {
    MODEL,         // the model number lies in lo..hi
    TYPE,          // the object's type lies in lo..hi
    MODEL_NO_CULL,  // the model number, while the flags lack MESH_CULL
    MODEL_VARIANT,  // the model number, while the flags carry the variant bit
    MODEL_MESHED,   // the model number, when the model has a mesh
    PLAYER_SKIN,   // a player-kind body on the player skeleton with skin lo
    ANY_SKIN,      // any object with skin lo
    DUAL_BASE,     // the dual sword the model is a half of lies in lo..hi
    DRESSED,       // the model lies in lo..hi on the dressed NPC
};

struct Rule {
    short number;
    Key key;
    int lo, hi;
};

constexpr int VARIANT_FLAG = 0x100;

#define M(n, a) {n, MODEL, a, a}
#define MR(n, a, b) {n, MODEL, a, b}
#define T(n, a) {n, TYPE, a, a}
#define TR(n, a, b) {n, TYPE, a, b}

const Rule kListA[] = {
    M(1, 5248), M(1, 5760), M(1, 6272), M(1, 6784), M(2, 5253), M(2, 5765), M(2, 6277), M(2, 6789),
    M(3, 7287), M(4, 7317), M(5, 7320), M(6, 7321), M(7, 7323), M(8, 7324), M(9, 7493), M(10, 7494),
    M(11, 7495), M(12, 7496), M(13, 7497), M(14, 7498), M(15, 7499),
    M(16, 1156), M(17, 3707), M(18, 3203), M(19, 2174), M(20, 3204),
    M(21, 8350), TR(22, 8836, 8844), MR(22, 8847, 8853),
    {23, MODEL_NO_CULL, 1168, 1168}, M(24, 2683), M(25, 2168), M(26, 7797), M(27, 7798),
    M(28, 2169), M(29, 2170), M(30, 1163), M(31, 1164), M(32, 1165), M(33, 2177), M(34, 3727), M(35, 3728),
    M(36, 3729), M(37, 4226), M(38, 4227), M(39, 4228), M(40, 4229), M(41, 4230),
    MR(42, 8360, 8362), T(43, 7842), T(44, 7843), T(45, 7844), M(46, 8369), T(47, 7845), T(48, 7846),
    T(49, 8370), T(50, 8371), T(51, 8372), T(52, 8373), MR(53, 7839, 7841), M(54, 8359), M(55, 8363),
    M(56, 8364), M(57, 8365), M(58, 8366), M(59, 8367), T(60, 8358), T(61, 7836), T(61, 7886), T(62, 7837),
    T(62, 7887), T(62, 7909), T(63, 7838), TR(64, 8375, 8376), TR(65, 8377, 8382), T(66, 7852),
    TR(67, 7847, 7851), TR(68, 8383, 8387), T(69, 7853), T(70, 7854), T(71, 8388), T(72, 8450), T(73, 8451),
    T(74, 8452), T(75, 8453), T(76, 8454), T(77, 8455), M(78, 7918), M(79, 7919), M(80, 7920), M(81, 8396),
    M(82, 8397), M(83, 8398), M(84, 8400), M(85, 8399), M(86, 8389), M(87, 8390), M(88, 8391), M(89, 8392),
    M(90, 8393), M(91, 8394), M(92, 8395), MR(93, 7855, 7856), MR(94, 8402, 8403), M(95, 8401), M(96, 7857),
    M(97, 7858),
    {98, MODEL_NO_CULL, 2171, 2171}, M(99, 2172), M(100, 1157), M(101, 1158),
    M(102, 5256), M(102, 5768), M(102, 6280), M(102, 6792),
    M(103, 3206), M(103, 3709), M(103, 2175), M(103, 1159), M(104, 1160), M(105, 5264), M(106, 5776),
    M(107, 1162), M(108, 2176), M(109, 3207), M(110, 3710),
    M(111, 5269), M(112, 5781), M(113, 6293), {114, MODEL_NO_CULL, 4760, 4765}, {115, MODEL_NO_CULL, 5272, 5277},
    {116, MODEL_NO_CULL, 5784, 5789}, M(117, 6301),
    M(118, 7890), M(118, 7891), M(118, 8396),
};

const Rule kListB[] = {
    M(1, 5283), M(1, 5795), M(1, 5286), M(1, 5798), M(2, 4770), M(3, 5282), M(4, 4771), M(5, 4774),
    M(6, 2684), M(7, 2179), M(8, 3205), M(9, 8333), M(10, 8334),
    M(11, 3708), M(12, 3715), M(13, 3716), M(14, 2173), {15, MODEL_NO_CULL, 4224, 4224}, M(16, 4225),
    {17, MODEL_VARIANT, 3188, 3188},
    {18, MODEL_MESHED, 1055, 1055}, M(19, 8312), M(20, 7800), M(21, 7804), M(22, 3192), M(22, 3200),
    {23, DRESSED, 4730, 4730}, {23, DRESSED, 5242, 5242}, {23, DRESSED, 5754, 5754}, {23, DRESSED, 6266, 6266},
    {23, DRESSED, 6778, 6778},
    M(24, 8347), M(24, 8348), M(24, 8349), MR(25, 7341, 7346), MR(26, 7381, 7410), MR(27, 7864, 7868),
    {28, PLAYER_SKIN, 247, 247}, {29, PLAYER_SKIN, 256, 256}, {30, PLAYER_SKIN, 257, 257},
    {31, PLAYER_SKIN, 248, 248}, {32, PLAYER_SKIN, 537, 537}, {33, PLAYER_SKIN, 198, 198},
    {34, ANY_SKIN, 197, 197}, {35, PLAYER_SKIN, 194, 194},
    M(36, 7862), M(37, 7863), M(38, 7874), M(39, 7875), M(40, 7859), M(41, 8405), TR(42, 7876, 7886),
    M(43, 7900), M(44, 7897), M(45, 7898), TR(46, 7902, 7905), TR(47, 7906, 7908), TR(48, 8417, 8418),
    T(49, 8425), TR(50, 8426, 8427), TR(51, 8428, 8429), T(52, 7411),
    T(53, 8439), T(54, 8440), T(55, 8441), T(56, 8442), T(57, 8443), T(58, 8444), TR(59, 8419, 8424),
    TR(60, 8431, 8434), TR(61, 8435, 8437), T(62, 7914), MR(63, 8446, 8449), M(64, 7915),
    TR(65, 556, 564), M(66, 7330), M(66, 7416), M(67, 7331), M(68, 4780), M(68, 4781), M(69, 4782),
    {70, DUAL_BASE, 1169, 1171}, M(71, 3733), {72, DUAL_BASE, 1172, 1172},
    M(73, 9399), M(73, 9423), M(73, 9447), M(73, 9471),
};

#undef M
#undef MR
#undef T
#undef TR

bool Holds(const Rule& r, const BmdModel* model, const OBJECT* o, int m, int flags) {
    auto in = [&](int v) { return v >= r.lo && v <= r.hi; };
    switch (r.key) {
        case MODEL: return in(m);
        case TYPE: return o && in(o->Type);
        case MODEL_NO_CULL: return in(m) && !(flags & MESH_CULL);
        case MODEL_VARIANT: return in(m) && (flags & VARIANT_FLAG);
        case MODEL_MESHED: return in(m) && model && model->MeshCount >= 1;
        case PLAYER_SKIN: return o && o->Kind == 1 && o->Type == MODEL_PLAYER && in(o->Skin);
        case ANY_SKIN: return o && in(o->Skin);
        case DUAL_BASE: return in(g_MonkSystem.GetDualBaseModelCall(m));
        case DRESSED: return o && o->DressedFlag == 1 && in(m);
    }
    return false;
}

// The rules of one list by the value they test: the model number, the object's type, its skin or the
// dual sword the model is a half of, each rule under every value of its range. Each candidate run
// keeps the list's order, so the first rule that holds is the one a walk would find. A value's run is
// found by indexing a table of offsets (the ranges reach a few thousand values).
struct Runs {
    std::vector<uint16_t> first;  // value v's run is items[first[v], first[v + 1])
    std::vector<short> items;
    struct Run {
        const short *begin = nullptr, *end = nullptr;
    };
    bool Empty() const { return items.empty(); }
    Run Of(int value) const {
        if (value < 0 || static_cast<size_t>(value) + 1 >= first.size()) return {};
        return {items.data() + first[value], items.data() + first[value + 1]};
    }
};

enum Tested { BY_MODEL, BY_TYPE, BY_SKIN, BY_DUAL_BASE, TESTED_KINDS };

Tested TestedBy(Key key) {
    switch (key) {
        case TYPE: return BY_TYPE;
        case PLAYER_SKIN: case ANY_SKIN: return BY_SKIN;
        case DUAL_BASE: return BY_DUAL_BASE;
        default: return BY_MODEL;
    }
}

struct RuleIndex {
    Runs by[TESTED_KINDS];
};

template <size_t N>
RuleIndex IndexRules(const Rule (&list)[N]) {
    RuleIndex index;
    std::vector<std::vector<short>> lists[TESTED_KINDS];
    for (size_t i = 0; i < N; ++i) {
        const Rule& r = list[i];
        std::vector<std::vector<short>>& by = lists[TestedBy(r.key)];
        if (by.size() <= static_cast<size_t>(r.hi)) by.resize(static_cast<size_t>(r.hi) + 1);
        for (int v = r.lo; v <= r.hi; ++v) by[static_cast<size_t>(v)].push_back(static_cast<short>(i));
    }
    for (int k = 0; k < TESTED_KINDS; ++k) {
        Runs& out = index.by[k];
        out.first.assign(lists[k].size() + 1, 0);
        for (size_t v = 0; v < lists[k].size(); ++v) {
            out.items.insert(out.items.end(), lists[k][v].begin(), lists[k][v].end());
            out.first[v + 1] = static_cast<uint16_t>(out.items.size());
        }
    }
    return index;
}

template <size_t N>
int FirstRule(const Rule (&list)[N], const RuleIndex& index, const BmdModel* model, const OBJECT* o, int m,
              int flags) {
    Runs::Run runs[TESTED_KINDS] = {index.by[BY_MODEL].Of(m)};
    if (o) {
        runs[BY_TYPE] = index.by[BY_TYPE].Of(o->Type);
        runs[BY_SKIN] = index.by[BY_SKIN].Of(o->Skin);
    }
    if (!index.by[BY_DUAL_BASE].Empty()) runs[BY_DUAL_BASE] = index.by[BY_DUAL_BASE].Of(g_MonkSystem.GetDualBaseModelCall(m));
    // Merges the runs in rule order and stops at the first rule that holds.
    for (;;) {
        int pick = -1;
        for (int k = 0; k < TESTED_KINDS; ++k)
            if (runs[k].begin != runs[k].end && (pick < 0 || *runs[k].begin < *runs[pick].begin)) pick = k;
        if (pick < 0) return 0;
        const Rule& r = list[*runs[pick].begin++];
        if (Holds(r, model, o, m, flags)) return r.number;
    }
}

void DefaultPass(BmdModel* model, OBJECT* o, float alpha, int flags) {
    model->RenderBody(flags, alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, -1,
                      -1);
}

}  // namespace

ItemModelRule FindItemModelRule(const BmdModel* model, const OBJECT* o, int m, int flags) {
    static const RuleIndex kIndexA = IndexRules(kListA), kIndexB = IndexRules(kListB);
    if (const int a = FirstRule(kListA, kIndexA, model, o, m, flags)) return {'A', a};
    if (const int b = FirstRule(kListB, kIndexB, model, o, m, flags)) return {'B', b};
    return {0, 0};
}

void RenderItemModelEffects(BmdModel* model, OBJECT* o, int m, float alpha, int flags) {
    if (!model || !o) return;
    const ItemModelRule rule = FindItemModelRule(model, o, m, flags);
    const modelpass::ModelPassDraw d{o, model};
    if (rule.list && (RenderArmourModelPasses(d, rule, m, alpha, flags) || RenderWeaponModelPasses(d, rule, m, alpha, flags) ||
                      RenderWingModelPasses(d, rule, m, alpha, flags) || RenderCharmModelPasses(d, rule, m, alpha, flags) ||
                      RenderTransformedBodyPasses(d, rule, m, alpha, flags)))
        return;
    DefaultPass(model, o, alpha, flags);
}
