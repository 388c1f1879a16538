// Transformed character bodies by skin on the recording GL table: glow layers, cloth, buff sparkles,
// and the skin-248 burst whose action change only the hero reports, from the logic tick.
#include "assets/mesh_render.h"
#include "characters/character_cloth.h"
#include "characters/cloth/physics_cloth.h"
#include "characters/passes/item_pass_dispatch.h"
#include "characters/passes/transformed_body_passes.h"
#include "core/random.h"
#include "net/request_wire.h"
#include "part_fixture.h"

namespace parttest {
namespace {

// Draws one loaded model through RenderItemModelEffects for objects that differ in skin, kind,
// buffs, action and frame, then checks the recorded passes, spawns and the fields the draw leaves
// on the object. DrawBody empties the pass and spawn records first, so a check sees the latest
// draw alone, while the object keeps its counters and cloth from one draw to the next. BodyBurst
// adds a wire to read sent packets from and makes character 0 the hero, so a burst can be followed
// from the draw to SendPendingBodyBurstRequest.
constexpr int kBodyModel = 9399;  // a model no earlier rule names for a character body

class TransformedBodies : public PartTest {
protected:
    void SetUp() override {
        PartTest::SetUp();
        // Three meshes set the base for the counts below: three draws in kTexture are the whole
        // body, two mean that a mesh was held back.
        Load(kBodyModel, 3, 30);
        // The wearer's skeleton, whose bone 19 or 20 the cloth hangs from.
        Load(MODEL_PLAYER, 1, 30);
        // A fixed seed repeats the same random rolls on every run, which keeps the spark count of
        // the skin 537 test stable.
        SeedRandom(3);
    }
    static OBJECT Body(int skin) {
        OBJECT o = Object(1129);
        o.Kind = 1;
        o.Skin = skin;
        return o;
    }
    // Clears passes and spawns but not Removals(), so a test that counts removals must clear them
    // itself before the call.
    void DrawBody(OBJECT& o) {
        Passes().clear();
        Spawns().clear();
        ResetRenderStateCache();
        // The character's own draw has just placed its skeleton and posed it on the shared bones.
        BmdModel& skeleton = g_ModelTable[MODEL_PLAYER];
        skeleton.Scale = o.Scale;
        for (int i = 0; i < 3; ++i) skeleton.Origin[i] = o.Position[i];
        const float angle[3] = {0, 0, 0}, head[2] = {0, 0};
        skeleton.AnimateBones(g_SharedBoneMatrices, 0, 0, 0, angle, head, false, false);
        RenderItemModelEffects(GetModel(kBodyModel), &o, kBodyModel, o.Alpha, 0x2);
    }
    int Sprites() const {
        int n = 0;
        for (const Spawn& s : Spawns()) n += s.kind == "sprite" ? 1 : 0;
        return n;
    }
    // Counts by texture, not by mesh: a glow that reuses kTexture is counted with the body, and a
    // layer with a picture of its own is not.
    static size_t BodyDraws() {
        size_t n = 0;
        for (const Pass& p : Passes()) n += p.texture == kTexture ? 1 : 0;
        return n;
    }
};

TEST_F(TransformedBodies, EachSkinDrawsItsOwnPasses) {
    struct Case {
        int skin, kind;
        std::vector<int> textures;
    };
    // The lists are compared whole, so order and repeats matter. Skin 247 gives nine passes for
    // kind 1, three of the body and six in 32250, but just the three body passes for kind 2.
    const Case cases[] = {
        {247, 1, {kTexture, kTexture, kTexture, 32250, 32250, 32250, 32250, 32250, 32250}},
        {197, 2, {kTexture, kTexture, kTexture, 32084, 32084, 32084}},  // any object
        {247, 2, {kTexture, kTexture, kTexture}},                       // not a player: the class piece rule
        {537, 1, {kTexture, kTexture, 32422, kTexture}},                // a glow over mesh 1 (no mesh 3 here)
    };
    for (const Case& c : cases) {
        OBJECT o = Body(c.skin);
        o.Kind = static_cast<uint8_t>(c.kind);
        DrawBody(o);
        EXPECT_EQ(Textures(), c.textures) << c.skin << " kind " << c.kind;
    }
}

TEST_F(TransformedBodies, Skin537ThrowsItsSparksInPairsNowAndThen) {
    OBJECT o = Body(537);
    int draws = 0;
    // At about one in a hundred, 1000 draws should give near ten hits, so the limits of more than
    // 0 and under 50 leave wide room. A pair adds one to draws, not two.
    for (int i = 0; i < 1000; ++i) {
        DrawBody(o);
        int n = 0;
        for (const Spawn& s : Spawns()) {
            if (s.type != 504) continue;
            ++n;
            EXPECT_EQ(s.subType, 2);
            EXPECT_EQ(s.owner, &o);
        }
        EXPECT_TRUE(n == 0 || n == 2) << "draw " << i;
        draws += n ? 1 : 0;
    }
    EXPECT_GT(draws, 0);
    EXPECT_LT(draws, 50) << "about one draw in a hundred";
}

TEST_F(TransformedBodies, ClothBodiesHideAMeshAndSparkleOnlyWhenBuffed) {
    struct Case {
        int skin;
        int buff;
        size_t bodyDraws;
        int sprites;
        int clothTexture;
    };
    // With three meshes loaded, skin 256 without a buff draws two and no sprite. Buff 34 adds 15
    // sprites, and buff 65 adds the sprites and a third draw in the body texture. A buff of 0
    // means that none is registered.
    const Case cases[] = {
        {256, 0, 2, 0, 31757}, {256, 34, 2, 15, 31757}, {256, 65, 3, 15, 31757}, {257, 0, 2, 0, 31758},
    };
    for (const Case& c : cases) {
        OBJECT o = Body(c.skin);
        if (c.buff) o.Buffs.RegisterBuff(c.buff);
        DrawBody(o);
        ASSERT_NE(o.Cloths, nullptr) << c.skin;
        EXPECT_EQ(o.ClothCount, 1);
        EXPECT_EQ(o.Cloths[0].GetFrontTexture(), c.clothTexture);
        EXPECT_EQ(BodyDraws(), c.bodyDraws) << c.skin << " buff " << c.buff;
        EXPECT_EQ(Sprites(), c.sprites) << c.skin << " buff " << c.buff;
        // The draw made this cloth and hung it on a local object, so it is released before the
        // object goes out of scope.
        DeleteCharacterCloth(nullptr, &o, nullptr);
    }
}

TEST_F(TransformedBodies, Skin198CountsNewWholeFramesNotDraws) {
    OBJECT o = Body(198);
    o.CurrentAction = 244;
    // The last frame seen is a global shared by all bodies, so it is set to a known value before
    // the first step.
    g_LastBodyFrame = 0;
    struct Step {
        float frame;
        int counter;
        size_t removals;
    };
    // Frames 14.0, 14.5 and 14.9 are all whole frame 14, so the counter rises to 1 on the first of
    // them and stays there until 15.0 makes it 2. Frame 13.0 is new as well, yet it counts
    // nothing.
    for (const Step s : {Step{13.0f, 0, 0}, Step{14.0f, 1, 1}, Step{14.5f, 1, 0}, Step{14.9f, 1, 0}, Step{15.0f, 2, 1}}) {
        o.AnimationFrame = s.frame;
        Removals().clear();
        DrawBody(o);
        EXPECT_EQ(o.StepCounter, s.counter) << s.frame;
        EXPECT_EQ(Removals().size(), s.removals) << s.frame;
        EXPECT_EQ(BodyDraws(), 3u);
    }
    EXPECT_EQ(g_LastBodyFrame, 15);
}

TEST_F(TransformedBodies, Skin194HidesMeshTwoAndLightsFourPoints) {
    OBJECT o = Body(194);
    DrawBody(o);
    EXPECT_EQ(o.HiddenMesh, 2);
    EXPECT_EQ(BodyDraws(), 3u) << "two meshes, then mesh 2 glowing";
    EXPECT_EQ(Sprites(), 8);
}

class BodyBurst : public TransformedBodies {
protected:
    void SetUp() override {
        TransformedBodies::SetUp();
        ASSERT_TRUE(wire.Open(72));
        m_SavedHero = g_pHero;
        // From here on index 0 is the hero and index 5 stands for another character. The old
        // pointer is put back in TearDown.
        g_pHero = &g_Characters[0];
    }
    void TearDown() override {
        // The characters are globals that outlive the test. Their cloth is released while the
        // objects still hold it, and the objects are reset after that.
        DeleteCharacterCloth(nullptr, &g_Characters[0].Object, nullptr);
        DeleteCharacterCloth(nullptr, &g_Characters[5].Object, nullptr);
        g_Characters[0].Object.Reset();
        g_Characters[5].Object.Reset();
        g_pHero = m_SavedHero;
        TransformedBodies::TearDown();
    }
    // Leaves the body one count short of its burst: a draw at action 241 and frame 9.0 adds one to
    // 39, and at 40 the burst fires and the counter returns to 0.
    static OBJECT& Ready(int index) {
        OBJECT& o = g_Characters[index].Object;
        o = Body(248);
        o.CurrentAction = 241;
        o.AnimationFrame = 9.0f;
        o.StepCounter = 39;
        o.Angle[2] = 90.0f;
        return o;
    }
    nettest::RequestWire wire;
    CHARACTER* m_SavedHero = nullptr;
};

TEST_F(BodyBurst, OnlyTheHerosBurstIsReportedAndFromTheLogicTick) {
    OBJECT& other = Ready(5);
    DrawBody(other);
    EXPECT_EQ(other.StepCounter, 0) << "the burst fired";
    int bursts = 0;
    for (const Spawn& s : Spawns()) bursts += s.kind == "effect" && s.type == 249 ? 1 : 0;
    EXPECT_EQ(bursts, 1);
    SendPendingBodyBurstRequest();
    EXPECT_TRUE(wire.Quiet()) << "another character's burst is not ours to report";

    OBJECT& hero = Ready(0);
    DrawBody(hero);
    // The first draw put the counter back to 0, so this one just starts a new count. The report
    // waiting from the first draw has to survive it.
    DrawBody(hero);  // frame rate: a second frame before the tick
    EXPECT_TRUE(wire.Quiet()) << "nothing from the render pass";
    SendPendingBodyBurstRequest();
    EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0x18, 3, 230}));
    // The first call must also clear the waiting report, or the same packet would go out on every
    // tick.
    SendPendingBodyBurstRequest();
    EXPECT_TRUE(wire.Quiet()) << "once";
}

TEST_F(BodyBurst, TheCounterRisesOnlyOnTheBurstFramesAndTheTintFollowsIt) {
    OBJECT& o = Ready(5);
    o.StepCounter = 0;
    struct Step {
        float frame;
        int counter;
    };
    // Frames 2.0 and 2.5 both count although they share a whole frame, so this counter goes by
    // draws, unlike that of skin 198. Frame 5.0 adds nothing. Starting from 0 keeps it far from
    // the burst, which would reset it.
    for (const Step s : {Step{2.0f, 1}, Step{2.5f, 2}, Step{5.0f, 2}, Step{9.0f, 3}}) {
        o.AnimationFrame = s.frame;
        DrawBody(o);
        EXPECT_EQ(o.StepCounter, s.counter) << s.frame;
        // The three body meshes, then mesh 1 tinted, then the cloth.
        EXPECT_EQ(BodyDraws(), 4u) << s.frame;
        EXPECT_EQ(Passes().back().texture, 30546);
    }
    o.CurrentAction = 1;
    DrawBody(o);
    EXPECT_EQ(BodyDraws(), 3u) << "no tinted pass in other actions";
    EXPECT_EQ(Passes().back().texture, 30546);
}

}  // namespace
}  // namespace parttest
