// The dual-weapon class's casts read back off the wire: the class rules, the target list, the area
// bytes, the serial of skill 76, and the per-tick combo step.
#include "skill_cast_fixture.h"

#include "characters/effects/teleport_ranged_attacks.h"
#include "hero/requests/hero_special_action.h"
#include "hero/skills/skill_casts.h"

namespace {

using namespace cast_test;
using Class6CastTest = SkillCastTest;

// Each row sets both ring slots, the mount and the weapon, then tries one skill; -1 leaves a place
// empty. Ring 6724 blocks from either slot. Ring 6666 depends on its level word: 8 counts as level
// 1 and blocks, 16 as level 2 and does not, so the level starts at bit 3.
TEST_F(Class6CastTest, RingMountAndWeaponRulesRefuseTheCast) {
    const struct {
        const char* what;
        int ring10, ring11;
        uint32_t ringWord;
        int helper, weapon, skill;
        bool casts;
    } cases[] = {
        {"no ring, no mount, a class weapon", -1, -1, 0, -1, 32, 264, true},
        {"ring 6724 in slot 10", 6724, -1, 0, -1, 32, 264, false},
        {"ring 6724 in slot 11", -1, 6724, 0, -1, 32, 266, false},
        {"ring 6666 at level 1", 6666, -1, 8, -1, 32, 264, false},
        {"ring 6666 at level 2 does not block", 6666, -1, 16, -1, 32, 264, true},
        {"mount 7830 lets 264 through", -1, -1, 0, 7830, 32, 264, true},
        {"mount 7830 refuses 265", -1, -1, 0, 7830, 32, 265, false},
        {"without a class weapon 264 is refused", -1, -1, 0, -1, -1, 264, false},
        {"without a class weapon 265 is refused", -1, -1, 0, -1, -1, 265, false},
        {"without a class weapon 260 is cast", -1, -1, 0, -1, -1, 260, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A strike that follows the last request too closely is held back, as the dash test shows,
        // so time must pass between rows or a held strike would look like a refusal.
        platform::ManualClockAdvance(1000);
        m_Attributes->equipment[10].type = static_cast<int16_t>(c.ring10);
        m_Attributes->equipment[11].type = static_cast<int16_t>(c.ring11);
        m_Attributes->equipment[10].levelOption = c.ringWord;
        m_Attributes->equipment[11].levelOption = c.ringWord;
        m_Attributes->equipment[0].type = static_cast<int16_t>(c.weapon);
        Hero().Helper.Type = static_cast<int16_t>(c.helper);
        // The flag starts set because a cast clears it; a refusal has to return before touching
        // it.
        Hero().Moving = 1;
        Target(101, 100, 0x0456);
        Queue(c.skill);
        CastClass6Skill(&Hero(), &Hero().Object);
        EXPECT_EQ(Hero().Moving == 0, c.casts) << "a refusal leaves even the moving flag";
        const std::vector<Frame> sent = Requests();
        EXPECT_EQ(!sent.empty(), c.casts);
    }
}

// 263 is 0x0107, sent high byte first like the key 0x0456. The 0x4B frame asks for the targets and
// must come before the 0x4A strike, which has one more byte between skill and key.
TEST_F(Class6CastTest, TheTargetListAsksForTargetsThenStrikes) {
    Target(101, 100, 0x0456);
    Queue(263);
    CastClass6Skill(&Hero(), &Hero().Object);
    EXPECT_EQ(Requests(), (std::vector<Frame>{{0xC1, 7, 0x4B, 0x01, 0x07, 0x04, 0x56},
                                              {0xC1, 8, 0x4A, 0x01, 0x07, 0x00, 0x04, 0x56}}));
    EXPECT_EQ(Hero().Object.CurrentAction, 250);
    EXPECT_EQ(Hero().Object.SkillTarget, 3);
    // Under this name only the 0x4B request is expected; the 0x4A strike of the first cast does
    // not follow it.
    std::strcpy(Hero().Name, "xHalvorn");
    CastClass6Skill(&Hero(), &Hero().Object);
    EXPECT_EQ(Requests(), (std::vector<Frame>{{0xC1, 7, 0x4B, 0x01, 0x07, 0x04, 0x56}})) << "the list needs no name";
}

// The offset byte holds x in the high nibble and y in the low one, each plus 8: (7 + 8) << 4 | (-3
// + 8) is 0xF5. The byte after it is the back heading: 359 + 180 = 539 degrees gives 381 on the
// 255 scale, which a byte cuts to 125. Wrapping to 179 degrees first would give 126.
TEST_F(Class6CastTest, AreaBytesCarryTheBackHeadingAndTheClampedOffset) {
    m_Attributes->equipment[0].type = 32;
    const struct {
        const char* what;
        int skill, target;
        Frame frame;
    } cases[] = {
        {"264 without a target", 264, -1, {0xC1, 13, 0x1E, 0x01, 0x08, 100, 100, 254, 0xF5, 125, 0xFF, 0xFF, 0}},
        {"264 on a target", 264, 3, {0xC1, 13, 0x1E, 0x01, 0x08, 100, 100, 254, 0xF5, 125, 0x04, 0x56, 0}},
        {"270 without a target sends key 0", 270, -1, {0xC1, 13, 0x1E, 0x01, 0x0E, 100, 100, 254, 0xF5, 125, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Target(110, 97, 0x0456);
        g_TargetX = 110, g_TargetY = 97;  // dx 10 (held to 7), dy -3
        // The heading byte comes from this angle and not from the direction of the target: 359 /
        // 360 * 255 is 254.3, cut to 254.
        Hero().Object.Angle[2] = 359.0f;
        Queue(c.skill, c.target);
        // Any value the cast would change does here; the frames end in 0 and the counter must
        // still read 9 afterwards.
        g_MagicSerial = 9;
        CastClass6Skill(&Hero(), &Hero().Object);
        EXPECT_EQ(Requests(), std::vector<Frame>{c.frame});
        EXPECT_EQ(g_MagicSerial, 9) << "these draw no serial";
        EXPECT_EQ(g_LastSkill, c.skill);
    }
}

TEST_F(Class6CastTest, SkillSeventySixDrawsTheNextSerial) {
    CHARACTER& t = Target(100, 103, 0x0456);
    g_MapManager.WorldActive = 18;  // in a Zivad Ivodov world the hero may aim at anyone
    for (int c = 0; c < 3; ++c) Hero().SkillTargetPosition[c] = t.Object.Position[c];
    Queue(76);
    // The serial after 50 is 1, not 51. The same 1 has to show up in the last byte of the frame,
    // in the counter and in the hero's own area serial.
    g_MagicSerial = 50;
    CastClass6Skill(&Hero(), &Hero().Object);
    // Straight along +y: heading 180, so 128 on the 256 scale; the direction byte 8 | (3 + 8) << 4.
    EXPECT_EQ(Requests(), (std::vector<Frame>{{0xC1, 13, 0x1E, 0, 76, 100, 100, 128, 0, 0xB8, 0x04, 0x56, 1}}));
    EXPECT_EQ(g_MagicSerial, 1);
    EXPECT_EQ(g_HeroAreaSerial, 1);
    EXPECT_EQ(Hero().TargetIndex, 3);
}

// The hero stands at 100, 100 and the target four tiles east, so the tile asked for is 103, 100,
// one short of the target. For 260 the strike goes out before the tile request; the repeated dash
// of 261 sends them the other way round.
TEST_F(Class6CastTest, ADashStrikeAsksForTheTileShortOfTheTarget) {
    Target(104, 100, 0x0456);
    Queue(260);
    CastClass6Skill(&Hero(), &Hero().Object);
    EXPECT_EQ(Requests(), (std::vector<Frame>{Magic(260, 0x0456), {0xC1, 5, 0x15, 103, 100}}));
    EXPECT_EQ(Hero().Object.CurrentAction, 247);
    // Within 300 ms the strike is held back; the tile still goes.
    g_SkillRequestTick = platform::GetTickCount() - 300;
    CastClass6Skill(&Hero(), &Hero().Object);
    EXPECT_EQ(Requests(), (std::vector<Frame>{{0xC1, 5, 0x15, 103, 100}}));
}

using HeroSpecialActionTest = SkillCastTest;

// The limit is 2.5 / PlaySpeed cut to a whole tick: 2.5 / 0.5 is 5, and 2.5 / 0.3 is 8.33, so 8. A
// speed of 0 has no limit to reach, and with 250 actions the index 250 lies just past the end, so
// neither row ever hits.
TEST_F(HeroSpecialActionTest, TheComboHitsEveryTwoAndAHalfOverThePlaySpeedTicks) {
    BmdModel& body = g_ModelTable[1129];
    // The model table is global, so its action pointer and count are kept here and put back at the
    // end.
    BmdAction* savedActions = body.Actions;
    const int16_t savedCount = body.ActionCount;
    std::vector<BmdAction> actions(300);
    body.Actions = actions.data();
    constexpr int kNever = 0;  // no hit however long the attack runs
    const struct {
        int16_t actionCount;
        float speed;
        int limit;
    } cases[] = {{300, 0.5f, 5}, {300, 0.3f, 8}, {250, 0.5f, kNever}, {300, 0.0f, kNever}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.actionCount << " actions, speed " << c.speed);
        body.ActionCount = c.actionCount;
        actions[250].PlaySpeed = c.speed;
        Target(101, 100, 0x0456);
        g_MonkSystem.ClearTargets();
        const uint16_t keys[5] = {0x0456, DASH_NO_TARGET_KEY, DASH_NO_TARGET_KEY, DASH_NO_TARGET_KEY,
                                  DASH_NO_TARGET_KEY};
        g_MonkSystem.SetSkillTargets(keys);
        Hero().Object.CurrentAction = 250;
        // AttackTime is a byte, so 255 is the longest an attack can have run; the rows without a
        // hit are tried there.
        const int early = c.limit == kNever ? 255 : c.limit - 1;
        Hero().AttackTime = static_cast<uint8_t>(early);
        UpdateHeroSpecialAction(&Hero());
        EXPECT_TRUE(wire.Quiet()) << "one tick early";
        EXPECT_EQ(Hero().AttackTime, early);
        if (c.limit == kNever) continue;
        Hero().AttackTime = static_cast<uint8_t>(c.limit);
        UpdateHeroSpecialAction(&Hero());
        EXPECT_EQ(Requests(), (std::vector<Frame>{Magic(263, 0x0456)}));
        // A hit restarts the count at 1, not 0, while the early tick above leaves it as it was.
        EXPECT_EQ(Hero().AttackTime, 1);
    }
    // The table must stop pointing into the local vector before that vector is destroyed.
    body.ActionCount = savedCount;
    body.Actions = savedActions;
}

// The ticks are one sequence, not separate cases: the window remembers what it has already done.
// Frame 3 reaches the start and dashes, 5 lies inside and does nothing, 7 reaches the end and
// dashes again, and 8 finds the window used up.
TEST_F(HeroSpecialActionTest, TheDashRunsWhenTheFrameEntersTheWindowAndAgainAtItsEnd) {
    Target(104, 100, 0x0456);
    for (int c = 0; c < 3; ++c) Hero().SkillTargetPosition[c] = g_Characters[3].Object.Position[c];
    Queue(261);
    g_MonkSystem.SetEffectWindow(3.0f, 7.0f, 0);
    Hero().Object.CurrentAction = 248;
    const struct {
        float frame;
        bool dashes;
    } ticks[] = {{1.0f, false}, {3.0f, true}, {5.0f, false}, {7.0f, true}, {8.0f, false}};
    for (const auto& t : ticks) {
        SCOPED_TRACE(t.frame);
        Hero().Object.AnimationFrame = t.frame;
        UpdateHeroSpecialAction(&Hero());
        const std::vector<Frame> sent = Requests();
        // 261 is free of the request gap: each dash asks for the tile and strikes.
        const std::vector<Frame> dash = {{0xC1, 5, 0x15, 103, 100}, Magic(261, 0x0456)};
        EXPECT_EQ(sent, t.dashes ? dash : std::vector<Frame>{});
    }
    Hero().Object.CurrentAction = 1;
    UpdateHeroSpecialAction(&Hero());
    EXPECT_EQ(g_MonkSystem.GetWindowState(), 0) << "an ordinary action re-arms the window";
}

}  // namespace
