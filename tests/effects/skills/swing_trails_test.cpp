// The swing trails: appending, the pair cap, ageing and retracting, textures, blends and jump gaps.
#include <vector>

#include "characters/monster_creation.h"
#include "core/render_state.h"
#include "effects/effect_fixture.h"
#include "support/gl_recorder.h"

namespace {

// The fixture feeds trails through one owner, slot 9 of the shared character table, so its PK
// level and dark flag are zeroed both before and after a test. Tests append pairs, age them with
// the update functions and then look either at the trail slots or at the recorded GL calls. The
// render-state cache is reset at both ends, because a texture or blend left cached by one test
// would otherwise show up in the next.
class SwingTrailTest : public fx::EffectTest {
protected:
    void SetUp() override {
        fx::EffectTest::SetUp();
        glrec::Install();
        ResetRenderStateCache();
        owner = &g_Characters[9];
        owner->PKLevel = 0;
        owner->Level = 0;
    }
    void TearDown() override {
        owner->PKLevel = 0;
        owner->Level = 0;
        ResetRenderStateCache();
        fx::EffectTest::TearDown();
    }
    // The running index is stored as the x of both points, so a pair can be recognised later by
    // its value. The index carries on between calls: after Append(2), the next pair has x 2. The
    // two points lie 10 apart in y, which tells CurveA from CurveB.
    void Append(int n, int kind = 0, bool isShort = false, int key = 1) {
        for (int i = 0; i < n; ++i) {
            const float a[3] = {float(appended), 0.0f, 0.0f};
            const float b[3] = {float(appended), 10.0f, 0.0f};
            AddWeaponSwingPoint(owner, a, b, white, kind, isShort, key);
            ++appended;
        }
    }
    // A quad spans two neighbouring pairs and is drawn as one triangle fan, so n pairs give n - 1
    // quads.
    static int Quads() { return glrec::Count("Begin", GL_TRIANGLE_FAN); }
    CHARACTER* owner = nullptr;
    int appended = 0;
};

TEST_F(SwingTrailTest, KeepsTheNewest29Pairs) {
    Append(40);
    const WeaponSwingTrail& t = g_WeaponSwingTrails[0];
    EXPECT_EQ(t.Count, 29);
    EXPECT_EQ(t.Life, 30);
    // Index 0 holds the newest pair. Of the pairs 0 to 39, entry 0 is pair 39 and entry 28 is pair
    // 11; pairs 0 to 10 have been pushed out.
    for (int j = 0; j < 29; ++j) EXPECT_FLOAT_EQ(t.CurveA[j][0], float(39 - j)) << j;
    EXPECT_FLOAT_EQ(t.CurveB[0][1], 10.0f);
    RenderSwingTrails();
    EXPECT_EQ(Quads(), 28);
}

TEST_F(SwingTrailTest, KeyZeroJoinsAnyTrailOfTheOwner) {
    Append(2, 0, false, 3);
    // Key 0 matches the trail that was started with key 3, so the count goes from 2 to 3 and no
    // second slot is taken.
    Append(1, 0, false, 0);
    EXPECT_EQ(g_WeaponSwingTrails[0].Count, 3);
    EXPECT_EQ(g_WeaponSwingTrails[1].Live, 0);
    Append(1, 0, false, 5);
    EXPECT_EQ(g_WeaponSwingTrails[1].Live, 1);
    EXPECT_EQ(g_WeaponSwingTrails[1].Key, 5);
    // Another character starts its own.
    const float p[3] = {0.0f, 0.0f, 0.0f};
    // The key is the same 3 that slot 0 carries, but the owner has to match as well, so slot 2 is
    // opened.
    AddWeaponSwingPoint(&g_Characters[10], p, p, white, 0, false, 3);
    EXPECT_EQ(g_WeaponSwingTrails[2].Owner, &g_Characters[10]);
}

TEST_F(SwingTrailTest, AShortTrailRetractsAndIsFreedAtTick15) {
    Append(10, 0, true);
    const WeaponSwingTrail& t = g_WeaponSwingTrails[0];
    EXPECT_EQ(t.Life, 15);
    std::vector<int> counts, quads;
    // The bound of 40 ends the loop even if the trail is never freed; the comparison below then
    // fails on the length.
    while (t.Live && counts.size() < 40) {
        UpdateSwingTrails();
        counts.push_back(t.Count);
        glrec::Clear();
        RenderSwingTrails();
        quads.push_back(Quads());
    }
    // Each of the first 14 ticks takes one pair off, from 10 down to -4, and the count passes
    // through zero without stopping. The tick that frees the trail takes off two, hence -6.
    EXPECT_EQ(counts, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -6}));
    EXPECT_EQ(quads[7], 1);  // two pairs after tick 8
    EXPECT_EQ(quads[8], 0);  // one after tick 9
    // The pair kept at the front is the newest, duplicated back as the trail shrinks.
    EXPECT_FLOAT_EQ(t.CurveA[0][0], 9.0f);
}

TEST_F(SwingTrailTest, AppendsAfterRetractingCountUpFromBelowZero) {
    Append(2);
    for (int i = 0; i < 5; ++i) UpdateSwingTrails();
    // Two pairs less five ticks. The next append adds one to this negative count instead of
    // starting again from zero.
    EXPECT_EQ(g_WeaponSwingTrails[0].Count, -3);
    Append(1);
    EXPECT_EQ(g_WeaponSwingTrails[0].Count, -2);
    EXPECT_EQ(g_WeaponSwingTrails[0].Life, 25);  // appends do not renew it
}

TEST_F(SwingTrailTest, TextureAndBlendByKindAndOwner) {
    // Kind 7 is listed four times to pin down the owner's part: PK level 5 still gives the
    // additive, fading trail, while level 6 or the dark flag alone turns it darkening and unfaded.
    // Kinds 4 and 12 darken for an ordinary owner and still fade, so the fade does not follow from
    // the blend.
    const struct {
        int kind, pk, dark;  // the owner's PK level and dark flag
        int texture;
        int blend;  // 3 additive, 4 darkening
        bool faded;
    } cases[] = {{0, 0, 0, 32018, 3, true},  {3, 0, 0, 32243, 3, true},  {4, 0, 0, 32018, 4, true},
                 {5, 0, 0, 32021, 3, true},  {7, 0, 0, 32025, 3, true},  {12, 0, 0, 32030, 4, true},
                 {7, 6, 0, 32025, 4, false}, {7, 5, 0, 32025, 3, true},  {7, 0, 1, 32025, 4, false}};
    for (const auto& c : cases) {
        fx::ClearEffectState();
        owner->PKLevel = static_cast<uint8_t>(c.pk);
        owner->Level = static_cast<uint16_t>(c.dark);
        Append(4, c.kind);
        // With the cache cleared, the bound texture and blend checked below have to come from this
        // case's drawing and not from the case before.
        ResetRenderStateCache();
        glrec::Clear();
        RenderSwingTrails();
        EXPECT_EQ(g_iBoundTexture, c.texture) << c.kind;
        EXPECT_EQ(g_iBlendState, c.blend) << c.kind << " " << c.pk << " " << c.dark;
        // Colours of the first quad's newest and next pair: full, then 3/4 when faded.
        const auto colours = glrec::Named("Color3f");
        ASSERT_GE(colours.size(), 2u);
        EXPECT_FLOAT_EQ(colours[0].args[0], 1.0f);
        EXPECT_FLOAT_EQ(colours[1].args[0], c.faded ? 0.75f : 1.0f) << c.kind << " " << c.pk << " " << c.dark;
    }
}

// The dark flag as the monster creation sets it: a captain's swing is dark, a plain lich's is not.
TEST_F(SwingTrailTest, AMonsterCreatedDarkSwingsADarkTrail) {
    const struct {
        int type;
        int blend;  // 3 additive, 4 darkening
    } cases[] = {{4, 4}, {9, 4}, {6, 3}};
    for (const auto& c : cases) {
        fx::ClearEffectState();
        owner = CreateMonsterByType(c.type, 40, 50, 7);
        ASSERT_NE(owner, nullptr);
        owner->PKLevel = 0;  // as a monster's viewport entry gives it
        // Kind 7 is additive for an ordinary owner, as the table in the previous test shows, so a
        // darkening blend here can only come from what the creation set on the monster.
        Append(4, 7);
        ResetRenderStateCache();
        RenderSwingTrails();
        EXPECT_EQ(g_iBlendState, c.blend) << c.type;
        owner->Object.Live = 0;
    }
    // TearDown writes through owner, so it must point at the fixture's own character again and not
    // at the last monster.
    owner = &g_Characters[9];
}

TEST_F(SwingTrailTest, ObjectTrails) {
    OBJECT thing;
    const float p[3] = {0.0f, 0.0f, 0.0f};
    // The last argument is the life. Zero is taken literally, while -1 asks for the default, which
    // is 15 for the short trail below.
    AddObjectSwingPoint(&thing, p, p, white, 0, false, 1, 0);
    EXPECT_EQ(g_ObjectSwingTrails[0].StartLife, 0);
    UpdateObjectSwingTrails();
    EXPECT_EQ(g_ObjectSwingTrails[0].Live, 0);  // life 0: gone on the next tick

    AddObjectSwingPoint(&thing, p, p, white, 5, true, 2, -1);
    EXPECT_EQ(g_ObjectSwingTrails[0].Life, 15);
    // With the pair already there this makes 701 appends, far past the object trails' cap of 599
    // pairs.
    for (int i = 0; i < 700; ++i) AddObjectSwingPoint(&thing, p, p, white, 5, true, 2, -1);
    EXPECT_EQ(g_ObjectSwingTrails[0].Count, 599);
    ResetRenderStateCache();
    RenderObjectSwingTrails();
    EXPECT_EQ(g_iBoundTexture, 32238);
    EXPECT_EQ(g_iBlendState, 3);
    // Key 3 opens a second trail in slot 1, and two pairs are the least that draw a quad. A kind
    // of 32300 is used as the texture number itself, whereas kind 5 was translated to 32238.
    for (int i = 0; i < 2; ++i) AddObjectSwingPoint(&thing, p, p, white, 32300, false, 3, -1);
    RenderObjectSwingTrails();
    EXPECT_EQ(g_iBoundTexture, 32300);
    RemoveObjectSwingTrailsOf(&thing);
    EXPECT_EQ(g_ObjectSwingTrails[0].Live, 0);
    EXPECT_EQ(g_ObjectSwingTrails[1].Live, 0);
}

TEST_F(SwingTrailTest, JumpingOwnerLeavesAGapOnKeys113And114) {
    OBJECT thing;
    // The steps are 10, 500 and 10. Four pairs would make three quads; for key 113 the one across
    // the 500 jump is left out, which leaves two.
    const float xs[] = {0.0f, 10.0f, 510.0f, 520.0f};
    for (int key : {113, 7}) {
        // Key 113's trail must be gone before key 7 is drawn, or its two quads would be counted
        // again.
        ClearObjectSwingTrails();
        for (float x : xs) {
            const float a[3] = {x, 0.0f, 0.0f};
            const float b[3] = {x, 20.0f, 0.0f};
            AddObjectSwingPoint(&thing, a, b, white, 0, false, key, 30);
        }
        glrec::Clear();
        RenderObjectSwingTrails();
        EXPECT_EQ(Quads(), key == 113 ? 2 : 3) << key;
    }
}

}  // namespace
