// The hero's pending actions on arrival, read back off a loopback wire: the attack's ranges and its
// request, the pick-up's reach and its guards, the object poses and the walk towards a queued skill.
#include "hero_arrival_fixture.h"
#include "support/scoped_texts.h"

namespace {

using namespace arrival_test;
using PendingActionTest = HeroArrivalTest;

// Each test places the hero's surroundings, fills the globals that describe one pending action and
// calls Run with its number: 1 picks up, 3 attacks, 4 takes an object's pose and 5 uses the queued
// skill. The outcome is read from the hero's fields and from the frames on the wire, where a
// closing Quiet shows that nothing more was sent. The hero stands on tile (100, 100) and the
// target is character 3. State carries over between the rows of a table, so each loop first resets
// what an earlier row may have changed.
TEST_F(PendingActionTest, TheAttackReachesByItsWeaponAndOnlyABowWalksAfterItsTarget) {
    // The offsets count from the hero's tile. Types 1536 to 2047 are 3 * 512 up to 4 * 512 - 1 and
    // reach two tiles, while 2048 in the left hand of class 2 reaches six. The diagonal neighbour,
    // about 1.41 tiles away, is within reach of bare hands.
    const struct {
        const char* what;
        int rightHand, leftHand, heroClass, dx, dy;
        bool sends, walks;
    } cases[] = {
        {"bare hands, next tile", -1, -1, 1, 1, 1, true, false},
        {"bare hands, two tiles", -1, -1, 1, 2, 0, false, false},
        {"group 3 in the right hand, two tiles", 1536, -1, 1, 2, 0, true, false},
        {"group 3 ends at 2047", 2047, -1, 1, 2, 0, true, false},
        {"2048 is no longer group 3", 2048, -1, 1, 2, 0, false, false},
        {"group 3, three tiles", 1536, -1, 1, 3, 0, false, false},
        {"a bow, six tiles", -1, 2048, 2, 6, 0, true, false},
        {"a bow beats group 3", 1536, 2048, 2, 6, 0, true, false},
        {"a bow, seven tiles: it walks", -1, 2048, 2, 7, 0, false, true},
        {"another class out of reach stands", -1, -1, 1, 7, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_Attributes->equipment[0].type = static_cast<int16_t>(c.rightHand);
        m_Attributes->equipment[1].type = static_cast<int16_t>(c.leftHand);
        Hero().Class = static_cast<uint8_t>(c.heroClass);
        // The bow row at seven tiles leaves the hero walking, which would make the row after it
        // look like a walk too.
        Hero().Moving = 0;
        Hero().AttackTime = 0;
        Target(100 + c.dx, 100 + c.dy, 0x0456);
        g_PendingTarget = 3;
        // Delay and repeat start apart, so that a sent attack visibly lifts the repeat from 0 to
        // the delay's 9.
        g_iHeroClickDelay = 9;
        g_iHeroClickRepeat = 0;
        Run(3);
        EXPECT_EQ(g_TargetX, 100 + c.dx);
        EXPECT_EQ(g_TargetY, 100 + c.dy);
        EXPECT_EQ(Hero().Moving != 0, c.walks);
        EXPECT_EQ(Hero().PendingAction, 3) << "the action stays";
        if (c.sends) {
            EXPECT_EQ(Hero().AttackTime, 1);
            EXPECT_EQ(Hero().TargetIndex, 3);
            EXPECT_EQ(g_iHeroClickRepeat, 9) << "the next click is taken at once";
            const std::vector<uint8_t> frame = wire.Next(kAttackWire);
            ASSERT_EQ(frame.size(), kAttackWire);
            // The target's key 0x0456 travels as 04 56, high byte first.
            EXPECT_EQ(std::vector<uint8_t>(frame.begin(), frame.begin() + 6),
                      (std::vector<uint8_t>{0xC1, 0x07, 0x11, 0x04, 0x56, 0x78}));
            // The direction depends on the row's offset, so it is worked out from the angle the
            // hero has after the run.
            EXPECT_EQ(frame[6], GetDirectionCode(Hero().Object.Angle[2]));
        }
        // Checked for every row: one attack sends one frame, and an attack out of reach sends
        // none, even when the hero walks.
        EXPECT_TRUE(wire.Quiet(20));
    }
}

TEST_F(PendingActionTest, TheAttackTurnsTheHeroToItsTarget) {
    Target(100, 101);  // straight up the y axis
    g_PendingTarget = 3;
    Hero().Object.Angle[2] = 90.0f;
    // Both values are set so that the attack has something to clear: it must stop the walk and
    // drop the skill.
    Hero().Moving = 1;
    Hero().Skill = 42;
    Run(3);
    // A tile is 100 units wide and the aim is its centre: 101 * 100 + 50 = 10150.
    EXPECT_FLOAT_EQ(Hero().SkillTargetPosition[1], 101 * 100.0f + 50.0f);
    EXPECT_EQ(Hero().Moving, 0);
    EXPECT_EQ(Hero().Skill, 0);
    const std::vector<uint8_t> frame = wire.Next(kAttackWire);
    ASSERT_EQ(frame.size(), kAttackWire);
    // The frame must carry the new direction, so the turn has to come before the send.
    EXPECT_EQ(frame[6], GetDirectionCode(Hero().Object.Angle[2]));
    EXPECT_NE(Hero().Object.Angle[2], 90.0f) << "turned";
}

TEST_F(PendingActionTest, NoAttackWithoutATargetInASafeZoneOrInATransformedSwing) {
    Target(101, 100);
    // The first three rows keep body 1129 and vary only the target or the zone. The last two use
    // body 500, for which actions 3 and 4 count as a swing still under way.
    const struct {
        const char* what;
        int target;
        uint8_t safeZone;
        int body, action;
    } cases[] = {
        {"no target", -1, 0, 1129, 1},       {"a negative target", -7, 0, 1129, 1},
        {"a safe zone", 3, 1, 1129, 1},      {"transformed, swinging (3)", 3, 0, 500, 3},
        {"transformed, swinging (4)", 3, 0, 500, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_PendingTarget = c.target;
        Hero().SafeZone = c.safeZone;
        Hero().Object.Type = static_cast<int16_t>(c.body);
        Hero().Object.CurrentAction = static_cast<uint16_t>(c.action);
        Run(3);
        EXPECT_EQ(Hero().AttackTime, 0);
        EXPECT_TRUE(wire.Quiet(20));
    }
    // A transformed body between its swings attacks.
    Hero().SafeZone = 0;
    // The body is still 500 from the last row, so only the action number differs from the refused
    // 3 and 4.
    Hero().Object.CurrentAction = 5;
    g_PendingTarget = 3;
    Run(3);
    EXPECT_EQ(wire.Next(kAttackWire).size(), kAttackWire);
}

TEST_F(PendingActionTest, TheMakersWordInTheNameAnimatesTheAttackButSendsNothing) {
    Target(101, 100);
    const struct {
        const char* name;
        bool sends;
    } cases[] = {{"x%sy", false}, {"%s", false}, {"Halvorn", true}, {"Plain", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's name serves as the format: %s puts the word inside or alone, and a name
        // without %s ignores the extra argument. The word counts with letters around it as well.
        std::snprintf(Hero().Name, sizeof Hero().Name, c.name, MAKER_WORD_LOWER);
        Hero().AttackTime = 0;
        g_PendingTarget = 3;
        Run(3);
        // The swing starts in all four rows; only the frame is held back.
        EXPECT_EQ(Hero().AttackTime, 1);
        if (c.sends) { EXPECT_EQ(wire.Next(kAttackWire).size(), kAttackWire); }
        EXPECT_TRUE(wire.Quiet(20));
    }
}

TEST_F(PendingActionTest, APickUpReachesOneAndAHalfTilesAndWaitsForItsAnswer) {
    // The diagonal tile is about 1.41 away and passes the limit of 1.5, two tiles do not, and a
    // direct pick-up skips the distance check.
    const struct {
        int dx, dy;
        uint8_t direct;
        bool sends;
    } cases[] = {{1, 1, 0, true}, {0, 0, 0, true}, {2, 0, 0, false}, {2, 0, 1, true}};
    for (const auto& c : cases) {
        // The trace number joins offset and flag, so the two rows with dx 2 show as 20 and 21.
        SCOPED_TRACE(c.dx * 10 + c.direct);
        GroundItem(7, 100, 100 + c.dx, 100 + c.dy);
        g_PickupItemIndex = 7;
        g_TargetX = 100 + c.dx;
        g_TargetY = 100 + c.dy;
        g_DirectPickup = c.direct;
        // With an earlier request still noted here the next row would send nothing, as the end of
        // this test shows.
        g_PickupRequest = -1;
        g_iHeroClickDelay = 1;
        Run(1);
        // A pick-up that is sent sets the click delay to 6, but a direct one leaves it at 1, as
        // does one out of reach.
        EXPECT_EQ(g_iHeroClickDelay, c.sends && !c.direct ? 6 : 1);
        if (c.sends) {
            EXPECT_EQ(g_PickupRequest, 7);
            EXPECT_EQ(wire.Next(kEncryptedWire), (std::vector<uint8_t>{0xC1, 0x05, 0x22, 0x00, 0x07}));
        } else {
            EXPECT_EQ(g_PickupRequest, -1);
        }
        EXPECT_TRUE(wire.Quiet(20));
    }
    // A second click before the answer: nothing.
    g_DirectPickup = 0;
    // The last row left request 7 unanswered. Item 300 lies under the hero, so reach cannot be
    // what stops it.
    g_TargetX = g_TargetY = 100;
    GroundItem(300, 100, 100, 100);
    g_PickupItemIndex = 300;
    Run(1);
    EXPECT_EQ(g_PickupRequest, 7);
    EXPECT_TRUE(wire.Quiet(20));
}

TEST_F(PendingActionTest, AFullBagTakesMoneyButMakesAnItemHopWithTheNotice) {
    test_support::ScopedTexts texts;  // another test may have left the sample's own text 375
    texts.Set(375, "No room in the bag.");
    FillBag();
    g_TargetX = g_TargetY = 100;
    GroundItem(9, 20, 100, 100);
    g_PickupItemIndex = 9;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // Zeroed on each attempt, so that the 50 found below comes from this hop and not the one
        // before.
        g_GroundItems[9].Object.FallSpeed = 0.0f;
        const int lines = GetNewUISystemLogWindow()->GetLineCount();
        Run(1);
        EXPECT_EQ(GetNewUISystemLogWindow()->GetLineCount(), lines + 1) << "one notice per attempt";
        EXPECT_EQ(LastSystemLine(), "No room in the bag.");
        EXPECT_FLOAT_EQ(g_GroundItems[9].Object.Position[2], 3.0f) << "3 above the flat ground";
        EXPECT_FLOAT_EQ(g_GroundItems[9].Object.FallSpeed, 50.0f);
        // A refused item leaves no request noted, which is why the second attempt gives its notice
        // again and the money below can be asked for.
        EXPECT_EQ(g_PickupRequest, -1);
        EXPECT_TRUE(wire.Quiet(20));
    }
    GroundItem(10, ITEM_TYPE_MONEY, 100, 100);
    g_PickupItemIndex = 10;
    Run(1);
    EXPECT_EQ(g_PickupRequest, 10);
    EXPECT_EQ(wire.Next(kEncryptedWire), (std::vector<uint8_t>{0xC1, 0x05, 0x22, 0x00, 0x0A}));
}

TEST_F(PendingActionTest, AnObjectPoseTakesTheTileBesideItAndItsWorldsPose) {
    // World and type decide together: type 6 is a bench in world 0 and nothing in world 1. Rows
    // with a sent code of -1 expect the hero to keep action 1.
    const struct {
        const char* what;
        int world, type, dx, dy;
        int sent;  // the pose code, -1 none
        bool faces;
        int action;
    } cases[] = {
        {"bench of world 0, diagonal tile", 0, 6, 1, 1, 0x80, false, 233},
        {"two tiles off", 0, 6, 2, 0, -1, false, 1},
        {"tree of world 0 faces", 0, 133, 0, 1, 0x81, true, 239},
        {"healing spring of world 3", 3, 38, 1, 0, 0x82, true, 237},
        {"an object no world lists", 0, 7, 0, 0, -1, false, 1},
        {"the bench type of world 0 in world 1", 1, 6, 0, 0, -1, false, 1},
        {"world 79", 79, 67, 0, 0, 0x81, true, 239},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_MapManager.WorldActive = c.world;
        g_TargetObjectType = c.type;
        // The object's 45 degrees and the hero's 180 differ, so the final angle tells whether the
        // pose took the object's facing.
        g_TargetObjectAngle = 45.0f;
        g_TargetX = 100 + c.dx;
        g_TargetY = 100 + c.dy;
        Hero().Object.Angle[2] = 180.0f;
        Hero().Object.CurrentAction = 1;
        Hero().Path.StepCount = 4;
        Run(4);
        EXPECT_EQ(Hero().Object.Angle[2], c.faces ? 45.0f : 180.0f);
        EXPECT_EQ(Hero().Object.CurrentAction, c.action);
        if (c.sent >= 0) {
            // The direction byte follows the final angle, so for a facing pose the hero must be
            // turned before the frame is built.
            EXPECT_EQ(wire.Next(kPoseWire),
                      (std::vector<uint8_t>{0xC1, 0x05, 0x18, GetDirectionCode(Hero().Object.Angle[2]),
                                            static_cast<uint8_t>(c.sent)}));
        }
        // The path keeps its 4 steps when the object is too far away or is the healing spring.
        // Otherwise it is emptied, even for an object in reach that gives no pose.
        EXPECT_EQ(Hero().Path.StepCount, c.dx > 1 || c.sent == 0x82 ? 4 : 0);
        EXPECT_TRUE(wire.Quiet(20));
    }
}

TEST_F(PendingActionTest, AnArcherSitsAndLeansInItsOwnPoses) {
    Hero().Class = 2;
    // The table above has 233 and 239 for the same two objects, so class 2 gets its own action for
    // each.
    for (const auto& c : {std::pair<int, int>{6, 235}, {133, 240}}) {
        g_TargetObjectType = c.first;
        g_TargetX = g_TargetY = 100;
        Run(4);
        EXPECT_EQ(Hero().Object.CurrentAction, c.second) << c.first;
        EXPECT_EQ(wire.Next(kPoseWire).size(), kPoseWire);
    }
    g_MapManager.WorldActive = 3;
    g_TargetObjectType = 38;
    Run(4);
    EXPECT_EQ(Hero().Object.CurrentAction, 238);
}

TEST_F(PendingActionTest, ARiderSitsOnlyInASafeZoneAndTheSiegeSeatWantsASiegeGuild) {
    g_TargetX = g_TargetY = 100;
    g_TargetObjectType = 6;
    // With this helper the hero counts as riding, and the bench is refused until the zone is safe.
    Hero().Helper.Type = 7830;
    Hero().SafeZone = 0;
    Hero().Path.StepCount = 3;
    Run(4);
    EXPECT_EQ(Hero().Path.StepCount, 0) << "the path is emptied all the same";
    EXPECT_EQ(Hero().Object.CurrentAction, 1);
    EXPECT_TRUE(wire.Quiet(20));
    Hero().SafeZone = 1;
    // Only the zone has changed since the refusal, so it alone lets the pose through.
    Run(4);
    EXPECT_EQ(wire.Next(kPoseWire).size(), kPoseWire);

    Hero().Helper.Type = -1;
    g_MapManager.WorldActive = 30;
    g_TargetObjectType = 77;
    Hero().GuildIndex = 5;
    // The slot is shared by the whole program, so it is copied here and written back at the end.
    GuildMarkSlot saved = g_GuildMarks[5];
    std::snprintf(g_GuildMarks[5].guildName, sizeof g_GuildMarks[5].guildName, "%s", "Keep");
    // GuildIndex 5 points at this slot. An empty union name refuses the seat, and filling it in
    // below is the only change before the pose is sent.
    g_GuildMarks[5].unionName[0] = '\0';
    Run(4);
    EXPECT_TRUE(wire.Quiet(20)) << "a guild without an alliance";
    std::snprintf(g_GuildMarks[5].unionName, sizeof g_GuildMarks[5].unionName, "%s", "Crown");
    Run(4);
    EXPECT_EQ(wire.Next(kPoseWire).size(), kPoseWire);
    g_GuildMarks[5] = saved;
    Hero().GuildIndex = -1;
}

TEST_F(PendingActionTest, AQueuedSkillOutOfReachOrInASafeZoneWalksTowardsItsTarget) {
    // At 20 tiles the target is out of reach, at 1 it is in reach. Skill 47 walks only on model
    // 7795, while skill 19 walks even on 7796, the model that stops 47.
    const struct {
        const char* what;
        int skill, helperModel, dx;
        uint8_t safeZone, dying;
        bool walks;
    } cases[] = {
        {"a magic skill out of reach", 1, -1, 20, 0, 0, true},
        {"a magic skill out of reach, in a safe zone", 1, -1, 20, 1, 0, true},
        {"in reach in a safe zone: no way to find, no cast", 1, -1, 1, 1, 0, false},
        {"a magic skill in reach casts", 1, -1, 1, 0, 0, false},
        {"a dying target", 1, -1, 20, 0, 1, false},
        {"skill 47 on foot", 47, -1, 20, 0, 0, false},
        {"skill 47 on model 7796", 47, 7796, 20, 0, 0, false},
        {"skill 47 on model 7795", 47, 7795, 20, 0, 0, true},
        {"skill 19 whatever the mount", 19, 7796, 20, 0, 0, true},
        {"a skill of no group", 5, -1, 20, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hero().Moving = 0;
        Hero().SafeZone = c.safeZone;
        Hero().Helper.Type = static_cast<int16_t>(c.helperModel);
        // Target places character 3 again and hands it back, so its dying flag is set after the
        // placing.
        Target(100 + c.dx, 100).Dying = c.dying;
        // Zero means that g_QueuedSkill holds the skill's own number and not a place in the hero's
        // list.
        g_QueuedSkillIsSlot = 0;
        g_QueuedSkill = c.skill;
        g_QueuedSkillTarget = 3;
        Run(5);
        EXPECT_EQ(Hero().Moving != 0, c.walks);
        // The action stays pending whether the hero walks, casts or does nothing.
        EXPECT_EQ(Hero().PendingAction, 5);
        g_Characters[3].Dying = 0;
    }
    // A slot names the skill in the hero's list.
    m_Attributes->skills[4] = 47;
    // The target is still 20 tiles off from the last row, so a skill that can walk would set the
    // hero moving.
    Hero().Moving = 0;
    Hero().Helper.Type = -1;
    g_QueuedSkillIsSlot = 1;
    g_QueuedSkill = 4;
    Run(5);
    EXPECT_EQ(Hero().Moving, 0) << "skill 47 on foot";
}

}  // namespace
