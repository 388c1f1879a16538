// The ZozAvuz monsters as they are drawn: each model's mesh passes with their blend, picture and light,
// and the two rings laid under an altar in the colour and turn of its buffs.
#include <gtest/gtest.h>

#include "world_modules/mesh_pass_fixture.h"

#include <cmath>
#include <vector>

#include "assets/bmd_model.h"
#include "characters/upcalls.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "support/mesh_passes.h"
#include "world_modules/world_modules.h"

namespace {

using meshpass::Pass;

// In an expected pass this value takes the texture's place when a mesh is drawn with its own
// picture.
constexpr int kOwn = ModuleMeshPassTest::kOwn;

class ZozAvuzMonsterPasses : public ModuleMeshPassTest {
protected:
    // The 7 agrees with the mesh count in the expected passes below, and 34 is the world whose
    // drawing is tested.
    ZozAvuzMonsterPasses() : ModuleMeshPassTest(7, 34, 9400) {}
};

// Every mesh plain and then in the second pass.
std::vector<Pass> TwoPasses(int meshes, int texture, std::array<float, 3> light) {
    // The order is mesh by mesh: two meshes give 0 plain, 0 blended, 1 plain, 1 blended. The lists
    // are compared in order, so drawing all plain meshes first would fail.
    std::vector<Pass> out;
    for (int i = 0; i < meshes; ++i) {
        out.push_back({i, kOwn, 0, light});
        out.push_back({i, texture, 3, light});
    }
    return out;
}

std::vector<Pass> BodyWithout(int hidden, int meshes, std::array<float, 3> light) {
    std::vector<Pass> out;
    // The other meshes keep their numbers: leaving 5 out of 7 gives 0, 1, 2, 3, 4 and 6.
    for (int i = 0; i < meshes; ++i)
        if (i != hidden) out.push_back({i, kOwn, 0, light});
    return out;
}

TEST_F(ZozAvuzMonsterPasses, EachModelDrawsItsPassesWithItsBlendPictureAndLight) {
    // The model is given the first of these lights before each draw. A row that expects it says
    // the draw left the light alone; green or white says the draw put in its own.
    const std::array<float, 3> own = {0.8f, 0.7f, 0.6f}, green = {0.6f, 0.8f, 0.6f}, white = {1, 1, 1};
    const struct {
        int world, model, renderMode;
        std::vector<Pass> passes;
        // The last two rows are not handled and must draw nothing: a model without a rule in world
        // 34, and a model with one asked in world 35. Models 705 and 708 appear twice because the
        // render mode changes their passes: mode 0 leaves out mesh 5, mode 1 draws all meshes
        // twice in a bluish light.
        bool handled;
    } cases[] = {
        {34, 641, 1, TwoPasses(7, 32042, green), true},
        {34, 654, 0, TwoPasses(7, 32042, green), true},
        {34, 699, 1, TwoPasses(7, 32267, white), true},
        {34, 701, 1, BodyWithout(5, 7, own), true},
        {34, 704, 1, BodyWithout(5, 7, white), true},
        {34, 705, 0, BodyWithout(5, 7, own), true},
        {34, 705, 1, TwoPasses(7, 32042, {0.5f, 0.5f, 0.8f}), true},
        {34, 708, 0, BodyWithout(5, 7, own), true},
        {34, 708, 1, TwoPasses(7, 32042, {0.5f, 0.5f, 0.6f}), true},
        {34, 700, 1, {}, false},
        {35, 641, 1, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " model " << c.model << " mode " << c.renderMode);
        g_MapManager.WorldActive = c.world;
        OBJECT o;
        o.Type = c.model;
        o.Alpha = 1.0f;
        o.BlendMesh = -1;
        o.BlendMeshLight = 1.0f;
        o.HiddenMesh = -1;
        // The light is set anew for each row, since a draw that changes it would otherwise colour
        // the next row.
        for (int k = 0; k < 3; ++k) m_Model.Light[k] = own[k];
        meshpass::Passes().clear();
        EXPECT_EQ(ZozAvuz34::DrawWorldObjectMesh(&o, &m_Model, c.renderMode), c.handled);
        glrec::Calls();
        EXPECT_EQ(meshpass::Passes(), c.passes);
    }
}

TEST_F(ZozAvuzMonsterPasses, TheCastersVeilIsFaintAndBlendedAndTheMeshesAfterItStayFaintTillTheEnd) {
    const std::array<float, 3> own = {0.8f, 0.7f, 0.6f};
    for (int k = 0; k < 3; ++k) m_Model.Light[k] = own[k];
    // The scroll mesh starts at none, so the 2 found at the end was set by the draw.
    m_Model.ScrollMesh = -1;
    g_fWorldTime = 12345.6f;
    OBJECT o;
    o.Type = 703;
    o.Alpha = 1.0f;
    o.BlendMesh = -1;
    o.BlendMeshLight = 1.0f;
    ASSERT_TRUE(ZozAvuz34::DrawWorldObjectMesh(&o, &m_Model, 1));
    glrec::Calls();
    // Meshes 0 and 1 are solid (blend 0), the veil is mesh 2 with blend 3, and meshes 3 to 6 take
    // blend 2 because the lowered alpha is still in force when they are drawn.
    const std::vector<Pass> expected = {{0, kOwn, 0, own}, {1, kOwn, 0, own}, {2, kOwn, 3, own},
                                        {3, kOwn, 2, own}, {4, kOwn, 2, own}, {5, kOwn, 2, own},
                                        {6, kOwn, 2, own}};
    EXPECT_EQ(meshpass::Passes(), expected);
    // Alpha and blend mesh are back at their starting values, so the next frame begins with a
    // solid body again.
    EXPECT_FLOAT_EQ(o.Alpha, 1.0f);
    EXPECT_EQ(o.BlendMesh, -1);
    EXPECT_EQ(m_Model.ScrollMesh, 2) << "the veil stays the unlit mesh";
    // The scroll uses whole milliseconds within a ten-second span: 12345.6 becomes 2345, and 2345
    // * 0.0005 is 1.1725.
    EXPECT_NEAR(o.BlendMeshScrollU, 2345 * 0.0005f, 1e-4f);
}

// The recorder gives one flat list of faces, so this fixture cuts it into rings again before the
// test looks at colour and turn.
class AltarRings : public ZozAvuzMonsterPasses {
protected:
    // One ring as drawn: its faces, their colour, blend and picture, and the first corner's picture point.
    struct Ring {
        int faces = 0;
        std::array<float, 3> colour{};
        int blend = -1, texture = -1;
        double u = 0, v = 0;
    };
    // The rings of one drawn frame of the altar, in order; a colour or face count between them splits them.
    static std::vector<Ring> Rings() {
        std::vector<Ring> rings;
        const std::vector<glrec::Call> uv = glrec::Named("TexCoord2f");
        size_t face = 0;
        for (const Pass& p : meshpass::Passes()) {
            // The cut goes by face count: the first ring is full at 49 faces and a later one at
            // 81. A draw of 130 faces gives two rings; one face more would open a third and fail
            // the caller's size check.
            const bool first = rings.empty() || rings.back().faces == (rings.size() == 1 ? 49 : 81);
            if (first) {
                rings.push_back({});
                rings.back().colour = p.colour;
                rings.back().blend = p.blend;
                rings.back().texture = p.texture;
                // A face has four picture points, so face number times four is its first corner.
                // If too few points were recorded, the ring keeps 0, 0.
                if (face * 4 < uv.size()) rings.back().u = uv[face * 4].args[0], rings.back().v = uv[face * 4].args[1];
            }
            Ring& r = rings.back();
            ++r.faces;
            // Faces are held against the first face of their ring, so a change of colour inside a
            // ring fails here and does not start a new ring.
            EXPECT_EQ(p.colour, r.colour);
            EXPECT_EQ(p.blend, r.blend);
            ++face;
        }
        return rings;
    }
};

TEST_F(AltarRings, TheRingsTakeTheColourAndTurnOfTheAltarsBuffs) {
    g_fWorldTime = 18000.0f;  // a turn of 180 degrees
    // The colours pulse with this sine. At time 18000 it is sin(36), about -0.992, so g is about
    // 0.160 and p about 0.181; the doubled parts in the table are then about 0.321 and 0.362.
    const float s = std::sin(18000.0f * 0.002f);
    const float g = s * 0.04f + 0.2f, p = s * 0.1f + 0.28f;
    const struct {
        std::vector<int> buffs;
        std::array<float, 3> colour;
        bool firstTurns, secondTurns;
        // The last row mixes two buffs: 25 decides the colour, while the turning and the two
        // sparks of 23 go on.
        int sparks;
    } cases[] = {
        {{}, {0.2f, 0.2f, 0.2f}, false, false, 0},
        {{23}, {2 * g, 2 * g, 0.1f}, true, true, 2},
        {{25}, {2 * p, 0.2f, 0.2f}, false, false, 0},
        {{22}, {2 * p, 0.2f, 0.2f}, false, false, 0},
        {{21}, {0.3f, 0.3f, 2 * p}, true, false, 0},
        {{24}, {0.3f, 0.3f, 2 * p}, true, false, 0},
        {{23, 25}, {2 * p, 0.2f, 0.2f}, true, true, 2},
    };
    // The row without buffs fills these, so it must stay first in the table; the other rows are
    // measured against it.
    double plainU[2] = {}, plainV[2] = {};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "buffs " << testing::PrintToString(c.buffs));
        CHARACTER altar;
        altar.Object.Type = 1074;
        altar.Object.Position[0] = 5050.0f, altar.Object.Position[1] = 5050.0f;
        for (int b : c.buffs) altar.Object.Buffs.RegisterBuff(b);
        fakes::EffectSpawns().clear();
        glrec::Calls().clear();
        meshpass::Passes().clear();
        // The rings are drawn although the call returns false, so the result must not be read as
        // nothing having been done.
        EXPECT_FALSE(ZozAvuz34::DrawMonsterSkill(&altar, &altar.Object, &m_Model));
        const std::vector<Ring> rings = Rings();
        ASSERT_EQ(rings.size(), 2u);
        EXPECT_EQ(rings[0].faces, 49);
        EXPECT_EQ(rings[1].faces, 81);
        for (const Ring& r : rings) {
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(r.colour[k], c.colour[k], 1e-4f) << k;
            EXPECT_EQ(r.blend, 3) << "added to the ground";
            EXPECT_EQ(r.texture, 32259);
        }
        EXPECT_EQ(g_iBlendState, 0) << "blending is off after the rings";
        for (int i = 0; i < 2; ++i) {
            if (c.buffs.empty()) {
                plainU[i] = rings[i].u, plainV[i] = rings[i].v;
                continue;
            }
            // Half a turn mirrors the picture point about the middle.
            const bool turns = i == 0 ? c.firstTurns : c.secondTurns;
            // A picture point at 0.2 moves to 0.8 after half a turn, while a ring that stands
            // still keeps the plain row's point.
            EXPECT_NEAR(rings[i].u, turns ? 1.0 - plainU[i] : plainU[i], 1e-3) << i;
            EXPECT_NEAR(rings[i].v, turns ? 1.0 - plainV[i] : plainV[i], 1e-3) << i;
        }
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32292).size(), static_cast<size_t>(c.sparks));
        if (c.sparks) { EXPECT_FLOAT_EQ(altar.Object.Light[2], 0.04f); }
    }
}

}  // namespace
