// Afterimages, ghost copies, the guild mark quad and the aura effect, through recorded GL calls,
// recorded spawns and the world-object renderer's passes.
#include <gtest/gtest.h>

#include <vector>

#include "characters/effects/afterimage_effects.h"
#include "part_fixture.h"
#include "world/world_objects.h"

namespace {

using namespace parttest;

// Each test sets up a small model, runs one draw or spawn function and compares what the recorders
// caught: Passes() for drawn vertices and their state, glrec::Calls() for the GL calls, Spawns()
// for created effects. These lists are shared, so a test that runs several cases clears them right
// before each measured call and must read or copy the results before clearing again. MeanX and
// Alphas reduce a recording to plain numbers in draw order, which is how the copies of one body
// are told apart. The tests also check the object's own fields afterwards, since the drawing
// functions take it by pointer.
constexpr int kPartModel = 5200;
constexpr int kMarkBody = 5300;

// A box body whose first action has `frames` keys and whose second has none; each key stands `walk`
// further along x than the one before (0: still keys), so a draw's frame shows in where it stands.
void LoadBody(int type, int frames, float walk = 0.0f) {
    const float centre[3] = {0, 0, 40}, half[3] = {20, 10, 40};
    ModelSource m = MakeStillBoxModel("Body", centre, half, "part.jpg");
    m.Actions.assign(2, ModelSource::Action{});
    m.Actions[0].KeyCount = static_cast<int16_t>(frames);
    for (ModelSource::Bone& b : m.Bones) {
        // Repeats the bone's first key once per frame, then shifts x by walk times the key index:
        // with walk 100, keys 0 to 3 stand 0, 100, 200 and 300 further along.
        std::vector<std::array<float, 3>> keys(frames, b.Positions[0][0]);
        for (int k = 0; k < frames; ++k) keys[k][0] += walk * static_cast<float>(k);
        // One key list per action: the second stays empty, to match the second action's zero key
        // count.
        b.Positions = {keys, {}};
        b.Rotations = {std::vector<std::array<float, 3>>(frames, b.Rotations[0][0]), {}};
    }
    const std::vector<uint8_t> file = WriteModelFile(m, 10);
    // The slot may still hold the model of an earlier load, so it is released before the new one
    // is read in.
    g_ModelTable[type].Release();
    // A fatal assertion needs a function returning void, and a failure here leaves only LoadBody,
    // not the test that called it.
    ASSERT_TRUE(g_ModelTable[type].LoadFromMemory("body.bmd", file.data(), file.size()));
}

// Gives one mean x per recorded pass, in draw order. A pass without vertices counts as 0 instead
// of dividing by zero, so the list stays as long as Passes().
std::vector<double> MeanX() {
    std::vector<double> xs;
    for (const Pass& p : Passes()) {
        double x = 0;
        for (const auto& v : p.vertices) x += v[0];
        xs.push_back(p.vertices.empty() ? 0.0 : x / static_cast<double>(p.vertices.size()));
    }
    return xs;
}

// The alphas the passes set: not a corner's colour, nor the colour a draw sets again right after its
// corners (its last corner's).
std::vector<double> Alphas() {
    std::vector<double> a;
    const std::vector<glrec::Call>& calls = glrec::Calls();
    // The look back at the previous call is what drops a colour set again after End; the test for
    // i == 0 keeps that look inside the list. The fourth argument of Color4f is the alpha.
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].name == "Color4f" && !calls[i].array && (i == 0 || calls[i - 1].name != "End"))
            a.push_back(calls[i].args[3]);
    return a;
}

using AfterimageTest = PartTest;

// A copy stands at start + (position - start) * (frame - lag) / frames. Along x the start is 0,
// the position 1000 and the action has 8 frames, so at frame 4 lag 2.5 gives 1.5 / 8 = 187.5 and
// lag 1 gives 3 / 8 = 375. At frame 2 the lag of 2.5 would fall before the action's start, so only
// the copy at 125 is drawn.
TEST_F(AfterimageTest, GhostCopiesLieOnTheLineFromTheActionStart) {
    LoadBody(MODEL_PLAYER, 8);
    // LoadBody is a free function and can't reach the fixture's list of loaded models, so the test
    // enters the model itself.
    m_Loaded.push_back(MODEL_PLAYER);
    Load(kPartModel, 1, 1, 31501);
    const struct {
        float frame;
        int action;
        std::vector<double> x;  // of each draw: the copies by lag 2.5 and 1, then the part itself
        std::vector<double> alphas;
    } cases[] = {
        {0.5f, 0, {1000}, {}},
        {2.0f, 0, {125, 1000}, {0.5}},
        {4.0f, 0, {187.5, 375, 1000}, {0.3, 0.5}},
        // An action without frames: no line to lay copies on, and no division by its zero frames.
        {4.0f, 1, {1000}, {}},
    };
    for (const auto& k : cases) {
        CHARACTER c;
        c.Reset();
        c.Object = Object(MODEL_PLAYER);
        // The start point of the ghost line; its x of 0 against the object's 1000 spreads the
        // copies along x.
        c.Object.UserVector3[0] = 0.0f, c.Object.UserVector3[1] = 1000.0f;
        c.Object.AnimationFrame = k.frame;
        c.Object.CurrentAction = static_cast<uint16_t>(k.action);
        c.Object.Alpha = 0.8f;
        c.LightColour[0] = c.LightColour[1] = c.LightColour[2] = 1.0f;
        CharacterPart part{};
        part.Type = kPartModel;
        Passes().clear();
        glrec::Calls().clear();
        RenderCharacterGhosts(&c, &part, true, false, 2.5f, 1.0f);
        EXPECT_EQ(MeanX(), k.x) << k.frame << " " << k.action;
        EXPECT_EQ(Alphas().size(), k.alphas.size());
        // The size check above doesn't stop the test, so the loop is bounded by both lists.
        for (size_t i = 0; i < k.alphas.size() && i < Alphas().size(); ++i) EXPECT_NEAR(Alphas()[i], k.alphas[i], 1e-6);
        EXPECT_FLOAT_EQ(c.Object.Position[0], 1000.0f);
        // The alpha ends at 1, not at the 0.8 it had before the call, while position and frame
        // come back unchanged.
        EXPECT_FLOAT_EQ(c.Object.Alpha, 1.0f);
        EXPECT_FLOAT_EQ(c.Object.AnimationFrame, k.frame);
    }
}

// Copies trail by 0.7 and 1.4 frames with alphas 0.6 and 0.2, the older one first and the object
// itself last. A copy needs a frame above 0: at 1.4 the older one would land on exactly 0 and is
// left out, while at 2.0 both appear, at 0.6 and 1.3.
TEST_F(AfterimageTest, AfterimageCopiesFollowTheFrame) {
    LoadBody(kPartModel, 4, 100.0f);
    m_Loaded.push_back(kPartModel);
    const struct {
        float frame;
        std::vector<std::pair<float, float>> draws;  // alpha, frame
    } cases[] = {
        {0.5f, {{1.0f, 0.5f}}},
        {1.0f, {{0.6f, 0.3f}, {1.0f, 1.0f}}},
        {1.4f, {{0.6f, 0.7f}, {1.0f, 1.4f}}},
        {2.0f, {{0.2f, 0.6f}, {0.6f, 1.3f}, {1.0f, 2.0f}}},
    };
    for (const auto& k : cases) {
        OBJECT o = Object(kPartModel);
        o.Alpha = 0.4f;
        o.AnimationFrame = k.frame;
        Passes().clear();
        glrec::Calls().clear();
        RenderObjectAfterimage(&o, true, false);
        // Both lists are taken now because the reference draws below clear the recordings they are
        // computed from.
        const std::vector<double> x = MeanX();
        const std::vector<double> alphas = Alphas();
        // Each draw is the object's own draw at its alpha and frame.
        std::vector<double> wantX, wantAlphas;
        for (const auto& d : k.draws) {
            // A fresh object drawn alone gives the expected place and alpha, so the test needn't
            // know how the renderer blends between keys or turns alpha into GL calls.
            OBJECT r = Object(kPartModel);
            r.Alpha = d.first;
            r.AnimationFrame = d.second;
            Passes().clear();
            glrec::Calls().clear();
            RenderWorldObject(&r, true, false, 0);
            for (double v : MeanX()) wantX.push_back(v);
            for (double a : Alphas()) wantAlphas.push_back(a);
        }
        ASSERT_EQ(x.size(), k.draws.size()) << k.frame;
        for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], wantX[i], 1e-4) << k.frame << " draw " << i;
        EXPECT_EQ(alphas, wantAlphas) << k.frame;
        EXPECT_FLOAT_EQ(o.Alpha, 1.0f);
        EXPECT_FLOAT_EQ(o.AnimationFrame, k.frame);
    }
}

// Only the last switch of face culling counts. With none recorded the result is false, so a caller
// that clears the calls first also demands that the draw itself turned culling off.
bool CullFaceLeftOff() {
    int last = -1;
    for (const glrec::Call& call : glrec::Calls())
        if ((call.name == "Enable" || call.name == "Disable") && call.args[0] == GL_CULL_FACE)
            last = call.name == "Enable";
    return last == 0;
}

TEST_F(AfterimageTest, GuildMarkQuadOnBone26) {
    // 27 bones make 26 the last valid index.
    Load(kMarkBody, 1, 27);
    const struct {
        int armour;
        // When no offset is given, t holds the one the function must pick from the armour: 5253
        // lowers the mark by 8 more than 5000 does. Otherwise t is passed in and must be used as
        // it is.
        bool offsetGiven;
        float t[3];
        bool cullBefore;
    } cases[] = {
        {5000, false, {20, -5, -10}, false},
        {5253, false, {20, -5, -18}, true},
        {5292, true, {5, 0, -35}, false},
    };
    for (const auto& k : cases) {
        OBJECT o = Object(kMarkBody);
        // With the bone and the turned angles both plain, the quad is the corners moved by the offset.
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 4; ++col) g_SharedBoneMatrices[26][r][col] = r == col ? 1.0f : 0.0f;
        o.Angle[0] = -80.0f, o.Angle[1] = -45.0f, o.Angle[2] = -135.0f;
        o.Position[0] = 300.0f, o.Position[1] = 400.0f, o.Position[2] = 50.0f;
        ResetRenderStateCache();
        // Done before the recordings are cleared, so this Enable isn't seen by CullFaceLeftOff.
        if (k.cullBefore) EnableCullFace();
        Passes().clear();
        glrec::Calls().clear();
        RenderGuildMarkQuad(&o, k.armour, k.offsetGiven ? k.t : nullptr);
        ASSERT_EQ(Passes().size(), 1u);
        EXPECT_EQ(Passes()[0].texture, 31766);
        EXPECT_EQ(Passes()[0].blend, 2);
        // Corners before the offset: in the first case (-5, -5, -7) moves by (20, -5, -10) to (15,
        // -10, -17). The object's position isn't in the vertices; it is checked through the
        // translation below.
        const float corners[4][3] = {{-5, -5, -7}, {5, 5, -7}, {5, 5, 7}, {-5, -5, 7}};
        ASSERT_EQ(Passes()[0].vertices.size(), 4u);
        for (int v = 0; v < 4; ++v)
            for (int a = 0; a < 3; ++a) EXPECT_NEAR(Passes()[0].vertices[v][a], corners[v][a] + k.t[a], 1e-4);
        std::vector<double> translate;
        for (const glrec::Call& call : glrec::Calls())
            if (call.name == "Translatef") translate = call.args;
        EXPECT_EQ(translate, (std::vector<double>{300, 400, 50}));
        EXPECT_TRUE(CullFaceLeftOff()) << k.armour;
    }
    // A body without bone 26 has nowhere to carry the mark.
    Load(kPartModel, 1, 1);
    OBJECT o = Object(kPartModel);
    Passes().clear();
    RenderGuildMarkQuad(&o, 5000, nullptr);
    EXPECT_TRUE(Passes().empty());
}

TEST_F(AfterimageTest, BonePairGlowKeepsItsSecondPoint) {
    Load(kPartModel, 1, 4);
    OBJECT o = Object(kPartModel);
    BmdModel* m = GetModel(kPartModel);
    // Scale and origin both differ from their neutral values so that the order shows: the point is
    // scaled first and then moved by the origin.
    m->Scale = 2.0f;
    m->Origin[0] = 100.0f, m->Origin[1] = m->Origin[2] = 0.0f;
    // Each bone gets an unturned matrix lying 10 * b along y, so bone 3 stands at y = 30.
    for (int b = 0; b < 4; ++b)
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 4; ++col)
                g_SharedBoneMatrices[b][r][col] = (r == col ? 1.0f : 0.0f) + (r == 1 && col == 3 ? 10.0f * b : 0.0f);
    RenderBonePairGlow(&o, 1, 3, 0.5f);
    ASSERT_EQ(Spawns().size(), 2u);
    EXPECT_EQ(Spawns()[0].type, 32116);
    EXPECT_EQ(Spawns()[1].owner, nullptr);
    // Bone 3 at offset (-5, 0, 0), scaled by 2 and moved to the origin.
    EXPECT_FLOAT_EQ(o.BonePoints[0][0], 90.0f);
    // Along with the x above: (-5, 30, 0) times 2 plus (100, 0, 0) gives (90, 60, 0).
    EXPECT_FLOAT_EQ(o.BonePoints[0][1], 60.0f);
    // A bone the model lacks makes no glow and keeps the point.
    Spawns().clear();
    RenderBonePairGlow(&o, 1, 9, 0.5f);
    // Bone 1 exists and still makes its glow; only the second of the pair is missing.
    EXPECT_EQ(Spawns().size(), 1u);
    EXPECT_FLOAT_EQ(o.BonePoints[0][1], 60.0f);
}

// Renewal needs more than 5000 ms since the last one: from 100, time 5100 is too early and 5101 is
// enough. A last time of 0 spawns at once, although only 100 ms have passed. Of the aura values
// tried, only 1 spawns anything.
TEST_F(AfterimageTest, AuraRenewedEveryFiveSeconds) {
    const struct {
        int aura;
        float last, now;
        bool spawned;
    } cases[] = {
        {1, 0.0f, 100.0f, true},     {1, 100.0f, 5100.0f, false}, {1, 100.0f, 5101.0f, true},
        {0, 0.0f, 100.0f, false},    {2, 0.0f, 100.0f, false},
    };
    for (const auto& k : cases) {
        CHARACTER c;
        c.Reset();
        c.AuraEffect = static_cast<uint8_t>(k.aura);
        c.LastAuraTime = k.last;
        g_fWorldTime = k.now;
        Spawns().clear();
        RenewAuraEffect(&c);
        ASSERT_EQ(Spawns().size(), k.spawned ? 1u : 0u) << k.aura << " " << k.now;
        if (k.spawned) {
            EXPECT_EQ(Spawns()[0].type, 371);
            EXPECT_EQ(Spawns()[0].owner, &c.Object);
        }
        // The time moves on only with a spawn; otherwise repeated calls would keep pushing the
        // next renewal away.
        EXPECT_FLOAT_EQ(c.LastAuraTime, k.spawned ? k.now : k.last);
    }
}

// With two bones the valid indices are 0 and 1, so 2 and -1 test just past each end. A refused
// bone returns -1 and spawns nothing.
TEST_F(AfterimageTest, BoneSpriteOnlyAtABoneTheModelHas) {
    Load(kPartModel, 1, 2);
    const float white[3] = {1, 1, 1};
    EXPECT_EQ(CreateBoneSprite(GetModel(kPartModel), 32114, 2, 1.0f, white, nullptr), -1);
    EXPECT_EQ(CreateBoneSprite(GetModel(kPartModel), 32114, -1, 1.0f, white, nullptr), -1);
    EXPECT_TRUE(Spawns().empty());
    EXPECT_EQ(CreateBoneSprite(GetModel(kPartModel), 32114, 1, 1.0f, white, nullptr), 1);
    ASSERT_EQ(Spawns().size(), 1u);
    EXPECT_EQ(Spawns()[0].type, 32114);
}

}  // namespace
