// The part and armour glow colours and the body renderers' light rules.
#include "assets/mesh_render.h"
#include "characters/passes/part_glow.h"
#include "characters/part_fixture.h"

namespace parttest {
namespace {

// Each group spans 512 model numbers, so index must stay between 0 and 511; Armour(7, 512) would
// be the same number as Armour(8, 0).
constexpr int Armour(int group, int index) { return MODEL_ITEM + group * 512 + index; }

// The result is the model's colour times alpha times strength. With 0.5 * 2 = 1 the table can hold
// the plain colours. The variant flag can change the colour of one model, as 637 turns from
// orange-red to pale blue. An armour index without a rule falls back to the same orange as a plain
// model.
TEST(PartGlowColour, KindsByModelDualSwordAndArmourIndexTimesAlphaAndStrength) {
    const struct {
        int model;
        bool variant;
        float expected[3];
    } cases[] = {
        {1200, false, {1, 0.5f, 0}},         // no rule: orange
        {637, false, {1, 0.2f, 0}},          {637, true, {0.8f, 0.8f, 1}},
        {3714, false, {0, 0.5f, 1}},         {575, false, {0.8f, 0.46f, 0.25f}},  // a half of dual sword 1169
        {580, false, {0.5f, 0.8f, 0.9f}},    {584, false, {0.8f, 0.4f, 0}},
        {Armour(7, 13), false, {0, 0.8f, 0.4f}}, {Armour(11, 73), false, {0.5f, 0.8f, 0.9f}},
        {Armour(9, 200), false, {1, 0.5f, 0}},   {Armour(12, 13), false, {1, 0.5f, 0}},  // group 12 is no armour
    };
    for (const auto& c : cases) {
        float colour[3];
        GetPartGlowColor(c.model, 0.5f, 2.0f, colour, c.variant);  // F = 1
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(colour[i], c.expected[i]) << c.model << " " << i;
        GetPartGlowColor(c.model, 0.0f, 1.0f, colour, c.variant);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(colour[i], 0.0f) << c.model;  // alpha 0: black
    }
}

// Unlike the part glow, this one reads the colour passed in and writes back over it. Armour(8, 4)
// keeps red, halves green and drops blue: 0.4 * 0.5 = 0.2, 0.6 * 0.5 * 0.5 = 0.15, and 0. Index 21
// and 44 ignore the input altogether.
TEST(ArmourGlowColour, ScalesTheLightByKindAndIndex21And44TurnWhite) {
    const struct {
        int model;
        float expected[3];  // from (0.4, 0.6, 0.8) at F = 0.5
    } cases[] = {
        {1200, {0.2f, 0.3f, 0.4f}},         {Armour(8, 4), {0.2f, 0.15f, 0}},
        {Armour(10, 43), {0, 0.15f, 0.4f}}, {3190, {0, 0.15f, 0.4f}},
        {3202, {0.2f, 0.3f, 0.4f}},         {Armour(7, 21), {1, 1, 1}},
        {Armour(11, 44), {1, 1, 1}},
    };
    for (const auto& c : cases) {
        // The array is input as well as output, so it has to start from the same light for each
        // case.
        float colour[3] = {0.4f, 0.6f, 0.8f};
        GetArmorGlowColor(c.model, 0.25f, 2.0f, colour);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(colour[i], c.expected[i]) << c.model << " " << i;
    }
    float white[3] = {0.1f, 0.1f, 0.1f};
    GetArmorGlowColor(Armour(9, 21), 0.0f, 0.0f, white);  // regardless of alpha and strength
    // Zero alpha and strength would turn a scaled colour black; a sum of 3 shows that white was
    // written instead.
    EXPECT_FLOAT_EQ(white[0] + white[1] + white[2], 3.0f);
    float special[3];
    SetSpecialArmorGlow(Armour(8, 17), special);
    EXPECT_FLOAT_EQ(special[1], 0.7f);
    SetSpecialArmorGlow(Armour(8, 18), special);
    EXPECT_FLOAT_EQ(special[1], 0.6f);
}

class PartBodyRenderers : public PartTest {};

TEST_F(PartBodyRenderers, DarkenDrawsWhiteAndModel664TakesItsVariantRed) {
    Load(1200);
    Load(664);
    OBJECT o = Object(1200);
    BmdModel* m = GetModel(1200);
    RenderPartBody(m, &o, 1200, 0.3f, MESH_TEXTURED | MESH_TINT, 1.0f, -1);
    for (float c : m->Light) EXPECT_FLOAT_EQ(c, 1.0f);
    // The first renderer left the model's light at 1, so it is dimmed here; otherwise the next
    // check would pass even if RenderArmorBody set nothing.
    m->Light[0] = m->Light[1] = m->Light[2] = 0.2f;
    RenderArmorBody(m, &o, 1200, 0.3f, MESH_TEXTURED | MESH_TINT, 1.0f, -1);
    for (float c : m->Light) EXPECT_FLOAT_EQ(c, 1.0f);
    BmdModel* spirit = GetModel(664);
    OBJECT s = Object(664);
    // The two calls differ in bit 0x100 alone: with it the model's light turns red, without it
    // blue is 0.8.
    RenderPartBody(spirit, &s, 664, 1.0f, 0x102, 1.0f, -1);
    EXPECT_FLOAT_EQ(spirit->Light[0], 1.0f);
    EXPECT_FLOAT_EQ(spirit->Light[1], 0.1f);
    RenderPartBody(spirit, &s, 664, 1.0f, 0x2, 1.0f, -1);
    EXPECT_FLOAT_EQ(spirit->Light[2], 0.8f);
}

TEST_F(PartBodyRenderers, MeshRulesLeaveOutOrPickMeshes) {
    for (int m : {1158, 2684, 3729, 1165, 2168}) Load(m, 3);
    const struct {
        int model;
        size_t meshesDrawn;
    } cases[] = {{1158, 2}, {2684, 2}, {3729, 1}, {1165, 1}, {2168, 2}};
    // All models have three meshes, so a count of 2 means one was left out and a count of 1 means
    // a single one was picked. A rule that changes HiddenMesh must put it back to -1 after
    // drawing, or later draws of the object would lose that mesh too.
    for (const auto& c : cases) {
        OBJECT o = Object(c.model);
        Passes().clear();
        RenderPartBody(GetModel(c.model), &o, c.model, 1.0f, 0x2, 1.0f, -1);
        EXPECT_EQ(Passes().size(), c.meshesDrawn) << c.model;
        EXPECT_EQ(o.HiddenMesh, -1) << c.model;  // 2168 hides its mesh 2 for the draw only
    }
}

}  // namespace
}  // namespace parttest
