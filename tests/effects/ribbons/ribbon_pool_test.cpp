// The ribbon creator and pool queries: slot choice, the head's values, targets, the first segment, reuse.
#include <cmath>

#include "data/object_records.h"
#include "effects/ribbon_fixture.h"

namespace {

// Checks what SpawnRibbon writes into a pool slot, which slot it takes, and how HasRibbon and
// RemoveRibbons select ribbons. Spawns fill the lowest free slot, so after a clear the tests know
// each ribbon's index from the order of the calls. Later tests register creation functions per
// type; these run during the spawn and override values such as life, width and tail length.
// Registrations outlast a single spawn, so the derived fixture drops them at teardown.
class RibbonPoolTest : public fx::RibbonTest {
protected:
    const float pos[3] = {1000.0f, 2000.0f, 150.0f};
    const float aim[3] = {1500.0f, 2500.0f, 100.0f};
    const float angle[3] = {0.0f, 0.0f, 90.0f};
};

TEST_F(RibbonPoolTest, HeadValuesAndWhiteWithoutLight) {
    // After the width come the target key 77, skill index 12, serial 9, link -1, no light and the
    // extra value 321.
    SpawnRibbon(32135, pos, aim, angle, 4, nullptr, 30.0f, 77, 12, 9, -1, nullptr, 321);
    const RibbonTrail& r = g_RibbonPool[0];
    ASSERT_TRUE(r.Live);
    EXPECT_EQ(r.Type, 32135);
    EXPECT_EQ(r.TexType, 32135);
    EXPECT_EQ(r.SubType, 4);
    EXPECT_EQ(r.BlendMode, 1);
    EXPECT_EQ(r.FaceMask, 3);
    EXPECT_EQ(r.TailEnabled, 1);
    EXPECT_EQ(r.TargetKey, 77);
    EXPECT_EQ(r.SkillIndex, 12);
    EXPECT_EQ(r.Serial, 9);
    EXPECT_EQ(r.Extra, 321);
    EXPECT_FLOAT_EQ(r.Width, 30.0f);
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(r.Light[c], 1.0f);
        EXPECT_FLOAT_EQ(r.Position[c], pos[c]);
        EXPECT_FLOAT_EQ(r.TargetPosition[c], aim[c]);
        EXPECT_FLOAT_EQ(r.Angle[c], angle[c]);
    }
    EXPECT_EQ(r.Target, nullptr);
    EXPECT_LE(r.MaxTails, 50);

    // A light is copied, not referenced.
    float light[3] = {0.2f, 0.4f, 0.6f};
    SpawnRibbon(32135, pos, aim, angle, 4, nullptr, 30.0f, -1, 0, 0, -1, light, -1);
    // The caller's array changes after the spawn; slot 1 must still hold 0.2.
    light[0] = 9.0f;
    EXPECT_FLOAT_EQ(g_RibbonPool[1].Light[0], 0.2f);
    EXPECT_FLOAT_EQ(g_RibbonPool[1].Light[2], 0.6f);
}

TEST_F(RibbonPoolTest, FullPoolCreatesNothingThenLowestFreeSlot) {
    for (int i = 0; i < MAX_RIBBONS; ++i) SpawnRibbon(32135, pos, aim, angle, 0, nullptr, 10.0f);
    for (const RibbonTrail& r : g_RibbonPool) ASSERT_TRUE(r.Live);
    const RibbonTrail before = g_RibbonPool[499];
    // A different type is used on the full pool, so an overwritten slot would show up as 32134.
    SpawnRibbon(32134, pos, aim, angle, 3, nullptr, 10.0f);
    for (const RibbonTrail& r : g_RibbonPool) EXPECT_EQ(r.Type, 32135);
    EXPECT_EQ(before.Type, g_RibbonPool[499].Type);
    g_RibbonPool[200].Live = 0;
    g_RibbonPool[300].Live = 0;
    // Slots 200 and 300 are both free; the lower one must be taken.
    SpawnRibbon(32134, pos, aim, angle, 3, nullptr, 10.0f);
    EXPECT_EQ(g_RibbonPool[200].Type, 32134);
    EXPECT_FALSE(g_RibbonPool[300].Live);
}

TEST_F(RibbonPoolTest, ReusedSlotStartsClear) {
    // Everything a type or the update may have written into the slot's last ribbon.
    OBJECT target;
    RibbonTrail& old = Put(0, 32223, 3);
    old.Target = &target;
    old.StartPosition[0] = 5.0f;
    old.TurningForce[1] = 6.0f;
    old.Counter = 7;
    old.Params[4] = 8;
    old.TargetIndex = 9;
    old.TargetPosition[2] = 10.0f;
    old.Velocity = 11.0f;
    old.Arrived = 1;
    old.RenderBand = 2;
    old.TexScroll = 1;
    old.TexMapping = 3;
    old.SkillCounter = 12;
    old.Tails[7][2][1] = 13.0f;
    old.MaxTails = 40;
    old.LifeTime = 50;
    old.Direction[0] = 1.0f;
    // Only the live flag is dropped. The stale values stay in the record, so the spawn has to
    // clear them.
    old.Live = 0;

    SpawnRibbon(32135, pos, aim, angle, 0, &target, 25.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    ASSERT_TRUE(r.Live);
    EXPECT_EQ(r.Target, &target);
    EXPECT_FLOAT_EQ(r.StartPosition[0], 0.0f);
    EXPECT_FLOAT_EQ(r.TurningForce[1], 0.0f);
    EXPECT_EQ(r.Counter, 0);
    EXPECT_EQ(r.Params[4], 0);
    // Zero would not do as the cleared value, since 0 is a valid character index.
    EXPECT_EQ(r.TargetIndex, -1);  // names no character
    // With a target the target position is the type's to set; the old one does not linger.
    EXPECT_FLOAT_EQ(r.TargetPosition[2], 0.0f);
    EXPECT_FLOAT_EQ(r.Velocity, 0.0f);
    EXPECT_EQ(r.Arrived, 0);
    EXPECT_EQ(r.RenderBand, 0);
    EXPECT_EQ(r.TexScroll, 0);
    EXPECT_EQ(r.TexMapping, 0);
    EXPECT_EQ(r.SkillCounter, 0);
    // The tail is cleared beyond the segments in use: segment 7 is reset although the new ribbon
    // has none yet.
    EXPECT_FLOAT_EQ(r.Tails[7][2][1], 0.0f);
    EXPECT_FLOAT_EQ(r.Direction[0], 0.0f);
    EXPECT_EQ(r.NumTails, 0);
}

TEST_F(RibbonPoolTest, TargetRulesOfType322) {
    OBJECT target;
    CHARACTER& c = g_Characters[37];
    c.Object.Live = 1;
    c.Key = 1234;
    // Sub-type 4 takes the link as an index, so 17 stays 17. Sub-types 10 and 11 look it up as a
    // character key: 1234 finds slot 37, while 999 finds nobody and gives MAX_CHARACTERS, which
    // keeps a failed search apart from the -1 of no link. Sub-type 0 ignores the link. Only
    // sub-type 2 keeps the aim position despite having a target.
    struct Case {
        int subType, link;
        bool targetPosition;
        int targetIndex;
    } cases[] = {{2, -1, true, -1},  {4, 17, false, 17}, {9, -1, false, -1},
                 {10, 1234, false, 37}, {11, 999, false, MAX_CHARACTERS}, {11, -1, false, -1}, {0, 17, false, -1}};
    for (const Case& k : cases) {
        fx::ClearRibbons();
        SpawnRibbon(322, pos, aim, angle, k.subType, &target, 10.0f, -1, 0, 0, k.link, nullptr, -1);
        const RibbonTrail& r = g_RibbonPool[0];
        EXPECT_FLOAT_EQ(r.TargetPosition[0], k.targetPosition ? aim[0] : 0.0f) << k.subType;
        EXPECT_EQ(r.TargetIndex, k.targetIndex) << k.subType << " " << k.link;
    }
    // g_Characters is global, so the record is emptied again, or key 1234 could still be found by
    // a later lookup.
    c.Object.Live = 0;
    c.Key = 0;
}

TEST_F(RibbonPoolTest, FirstSegmentAroundTheHead) {
    SpawnRibbon(32135, pos, aim, angle, 0, nullptr, 40.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    // NumTails counts the stretches between crosses, not the crosses, so it is 0 although segment
    // 0 is filled. With width 40 each arm reaches 20 to either side: y runs from 1980 to 2020 and
    // z from 130 to 170.
    EXPECT_EQ(r.NumTails, 0);
    // Turned 90 degrees about z: the local x arm runs along y, the z arm stays upright.
    const float expected[4][3] = {{pos[0], pos[1] - 20, pos[2]}, {pos[0], pos[1] + 20, pos[2]},
                                  {pos[0], pos[1], pos[2] - 20}, {pos[0], pos[1], pos[2] + 20}};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(r.Tails[0][c][k], expected[c][k], 1e-3) << c << " " << k;

    // Three starts are told apart: a count of -1 with no segment, a count of 0 with no segment,
    // and a count of 0 with segment 0 built.
    struct Case {
        int type, subType, numTails;
        bool segment0;
    } cases[] = {{32256, 3, -1, false}, {32490, 0, -1, false}, {32223, 57, -1, false}, {32132, 8, -1, false},
                 {32230, 6, 0, false},  {322, 5, 0, false},    {32236, 6, 0, false},   {32223, 54, 0, true},
                 {32132, 7, 0, true}};
    for (const Case& k : cases) {
        fx::ClearRibbons();
        SpawnRibbon(k.type, pos, aim, angle, k.subType, nullptr, 40.0f);
        EXPECT_EQ(g_RibbonPool[0].NumTails, k.numTails) << k.type << "/" << k.subType;
        // The z of corner 3 is 150 + 20 = 170 once the segment is built and 0 otherwise, so a
        // non-zero test is enough.
        EXPECT_EQ(g_RibbonPool[0].Tails[0][3][2] != 0.0f, k.segment0) << k.type << "/" << k.subType;
    }
}

TEST_F(RibbonPoolTest, RemoveAndHasByTypeTargetAndSubType) {
    OBJECT a, b;
    SpawnRibbon(322, pos, aim, angle, 3, &a, 10.0f);    // 0
    SpawnRibbon(322, pos, aim, angle, 4, &a, 10.0f);    // 1
    SpawnRibbon(322, pos, aim, angle, 3, &b, 10.0f);    // 2
    SpawnRibbon(322, pos, aim, angle, 3, nullptr, 10.0f);  // 3
    SpawnRibbon(32135, pos, aim, angle, 3, &a, 10.0f);  // 4

    EXPECT_TRUE(HasRibbon(322, &a, 4));
    // A sub-type of -1 matches every sub-type.
    EXPECT_TRUE(HasRibbon(322, &b, -1));
    EXPECT_TRUE(HasRibbon(322, nullptr, 3));
    EXPECT_FALSE(HasRibbon(322, nullptr, 4));  // null matches only a ribbon without a target
    EXPECT_FALSE(HasRibbon(32134, &a, -1));

    // Only slot 0 fits all three values: slot 1 differs in sub-type, slot 2 in target, slot 3 has
    // no target and slot 4 is of another type.
    RemoveRibbons(322, &a, 3);
    EXPECT_FALSE(g_RibbonPool[0].Live);
    EXPECT_TRUE(g_RibbonPool[1].Live);
    EXPECT_TRUE(g_RibbonPool[2].Live);
    EXPECT_TRUE(g_RibbonPool[3].Live);
    // Here null stands for any target, unlike in HasRibbon, so the ribbons of a and b go as well
    // as the one without a target.
    RemoveRibbons(322, nullptr, -1);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(g_RibbonPool[i].Live) << i;
    EXPECT_TRUE(g_RibbonPool[4].Live);
    EXPECT_FALSE(HasRibbon(322, &a, -1));
}

}  // namespace

namespace {

// Asks for more segments than a record can hold, to show that the limit is applied after the
// creation function has run.
void AskForTwoHundredSegments(RibbonTrail* r, const RibbonSpawnArgs& args) {
    const float width = args.Width;
    r->LifeTime = 30;
    r->MaxTails = 200;
    r->Width = width * 2.0f;
}

// Sets the tail length alone; life and width keep what the spawn gave them.
void AskForTwelve(RibbonTrail* r, const RibbonSpawnArgs&) { r->MaxTails = 12; }

class RibbonCreationTest : public RibbonPoolTest {
protected:
    void TearDown() override {
        // Without this, later spawns of types 32140 and 32220 would still run the functions
        // registered here.
        ClearRibbonCreations();
        RibbonPoolTest::TearDown();
    }
};

TEST_F(RibbonCreationTest, ATypesValuesLandAndItsTailIsBoundedToTheRecord) {
    ASSERT_TRUE(RegisterRibbonCreation(32140, AskForTwoHundredSegments));
    ASSERT_TRUE(RegisterRibbonCreation(32220, AskForTwelve));
    // Registration reports failure for a type it does not accept, here one number above and one
    // below the accepted ones.
    EXPECT_FALSE(RegisterRibbonCreation(32500, AskForTwelve));
    EXPECT_FALSE(RegisterRibbonCreation(100, AskForTwelve));

    SpawnRibbon(32140, pos, aim, angle, 0, nullptr, 8.0f);
    EXPECT_EQ(g_RibbonPool[0].MaxTails, MAX_RIBBON_TAILS);
    EXPECT_EQ(g_RibbonPool[0].LifeTime, 30);
    // The function doubles the requested 8 to 16, and its result wins over the plain argument.
    EXPECT_FLOAT_EQ(g_RibbonPool[0].Width, 16.0f);

    // 32284 is made with the values of 32220; a type without values of its own lives no tick.
    SpawnRibbon(32284, pos, aim, angle, 0, nullptr, 8.0f);
    EXPECT_EQ(g_RibbonPool[1].MaxTails, 12);
    SpawnRibbon(32141, pos, aim, angle, 0, nullptr, 8.0f);
    EXPECT_EQ(g_RibbonPool[2].MaxTails, 0);
    EXPECT_EQ(g_RibbonPool[2].LifeTime, 0);
    // The width comes from the argument, so it is present even when no creation function ran.
    EXPECT_FLOAT_EQ(g_RibbonPool[2].Width, 8.0f);
}

}  // namespace
