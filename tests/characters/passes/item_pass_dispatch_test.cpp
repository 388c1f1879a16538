// The item model rule lists: list A before list B before the default pass, rules on the object
// before or after rules on the model as the lists order them, and the flag conditions.
#include "assets/mesh_render.h"
#include "characters/passes/item_pass_dispatch.h"
#include "characters/part_fixture.h"

namespace parttest {
namespace {

class ItemPassDispatch : public PartTest {};

TEST_F(ItemPassDispatch, RulesOfListAThenListBThenTheDefault) {
    BmdModel meshed;
    meshed.MeshCount = 1;
    BmdModel empty;
    empty.MeshCount = 0;
    struct Case {
        int model, type, kind, skin, flags;
        const BmdModel* record;
        char list;
        int number;
    };
    const Case cases[] = {
        {8396, 8396, 2, 0, 0x2, &meshed, 'A', 81},   // also in A118: the first wins
        {1156, 7842, 2, 0, 0x2, &meshed, 'A', 16},   // the model rule stands before the type rule
        {7842, 7842, 2, 0, 0x2, &meshed, 'A', 43},
        {5000, 7886, 2, 0, 0x2, &meshed, 'A', 61},   // in A61 and B42
        {5000, 8840, 2, 0, 0x2, &meshed, 'A', 22},   {8850, 0, 2, 0, 0x2, &meshed, 'A', 22},
        {1168, 1168, 2, 0, 0x2, &meshed, 'A', 23},   {1168, 1168, 2, 0, 0x40002, &meshed, 0, 0},
        {2171, 2171, 2, 0, 0x40002, &meshed, 0, 0},  {4224, 4224, 2, 0, 0x40002, &meshed, 0, 0},
        {4762, 4762, 2, 0, 0x40002, &meshed, 0, 0},  {5275, 5275, 2, 0, 0x40002, &meshed, 0, 0},
        {5786, 5786, 2, 0, 0x40002, &meshed, 0, 0},  {4762, 4762, 2, 0, 0x2, &meshed, 'A', 114},
        {3188, 3188, 2, 0, 0x2, &meshed, 0, 0},      {3188, 3188, 2, 0, 0x102, &meshed, 'B', 17},
        {1055, 1129, 1, 0, 0x2, &meshed, 'B', 18},   {1055, 1129, 1, 0, 0x2, &empty, 0, 0},
        {9399, 1129, 1, 247, 0x2, &meshed, 'B', 28}, {9399, 1129, 2, 247, 0x2, &meshed, 'B', 73},
        {5000, 1129, 1, 198, 0x2, &meshed, 'B', 33}, {5000, 620, 2, 197, 0x2, &meshed, 'B', 34},
        {575, 575, 2, 0, 0x2, &meshed, 'B', 70},     {581, 581, 2, 0, 0x2, &meshed, 'B', 72},
        {1171, 1171, 2, 0, 0x2, &meshed, 'B', 70},   {7330, 7330, 2, 0, 0x2, &meshed, 'B', 66},
        {5000, 5000, 2, 0, 0x2, &meshed, 0, 0},
    };
    for (const Case& c : cases) {
        OBJECT o = Object(c.type);
        o.Kind = static_cast<uint8_t>(c.kind);
        o.Skin = c.skin;
        const ItemModelRule r = FindItemModelRule(c.record, &o, c.model, c.flags);
        EXPECT_EQ(r.list, c.list) << c.model << " type " << c.type;
        EXPECT_EQ(r.number, c.number) << c.model << " type " << c.type;
    }
}

TEST_F(ItemPassDispatch, TheDefaultPassDrawsTheWholeBodyOnceWithTheCallersFlags) {
    Load(5000, 2);
    OBJECT o = Object(5000);
    o.HiddenMesh = 0;  // the default pass hides no mesh
    Passes().clear();
    RenderItemModelEffects(GetModel(5000), &o, 5000, 1.0f, MESH_TEXTURED | MESH_ADDITIVE);
    ASSERT_EQ(Passes().size(), 2u);
    for (const Pass& p : Passes()) {
        EXPECT_EQ(p.texture, kTexture);  // no override texture
        EXPECT_EQ(p.blend, 3);
    }
}

// Every model number up to 10000 against objects of the same and of other types, skins, kinds and flags:
// the rule found for each is folded into one figure, taken from the plain walk of both lists.
TEST_F(ItemPassDispatch, TheRuleOfEveryModelAndObjectStaysTheSame) {
    BmdModel meshed;
    meshed.MeshCount = 1;
    struct Variant {
        int type, kind, skin, flags, dressed;  // type -1: the model's own number
        bool object;
    } variants[] = {
        {-1, 2, 0, 0x2, 0, true}, {-1, 2, 0, 0x40002, 0, true}, {-1, 2, 0, 0x102, 1, true},
        {1129, 1, 247, 0x2, 0, true}, {7886, 2, 197, 0x2, 0, true}, {8840, 2, 0, 0x2, 0, true},
        {-1, 2, 0, 0x2, 0, false},
    };
    uint64_t h = 1469598103934665603ull;
    int found = 0;
    for (const Variant& v : variants)
        for (int m = 0; m <= 10000; ++m) {
            OBJECT o = Object(v.type < 0 ? m : v.type);
            o.Kind = static_cast<uint8_t>(v.kind);
            o.Skin = v.skin;
            o.DressedFlag = v.dressed;
            const ItemModelRule r = FindItemModelRule(&meshed, v.object ? &o : nullptr, m, v.flags);
            found += r.list != 0;
            h = (h ^ static_cast<uint64_t>(r.list * 1000 + r.number)) * 1099511628211ull;
        }
    EXPECT_EQ(found, 31257);
    EXPECT_EQ(h, 0xD6EF06DC1BDA1018ull);
}

}  // namespace
}  // namespace parttest
