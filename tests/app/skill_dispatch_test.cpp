// The hero's skill dispatcher in the game tick: what stops it (a click off the play area, the blocking
// buffs, safe zones), the charge of skill 40, the hour limit of a held trigger, the automatic
// repetition, the routing by class code and the event skill of the Durizi Ridazi, read back off the wire.
#include "skill_cast_fixture.h"

#include "hero/mouse_picking.h"
#include "hero/skills/skill_dispatch.h"
#include "receive/event_handlers.h"
#include "ui/framework/key_state_table.h"
#include "ui/windows/events/cursed_temple_system.h"
#include "ui/windows/hud/option_window.h"

namespace {

using namespace cast_test;

class SkillDispatchTest : public SkillCastTest {
protected:
    void SetUp() override {
        SkillCastTest::SetUp();
        m_SavedMouse[0] = g_iMouseX, m_SavedMouse[1] = g_iMouseY;
        m_SavedAutoAttack = GetNewUIOptionWindow()->IsAutoAttack();
        g_iMouseX = 320, g_iMouseY = 200;
        g_HeldAttackMode = -1;
        Hero().Class = 1;
        m_Attributes->equipment[0].type = 3;  // a sword
        Hero().Weapon[0].Type = 3 + 1137;
        m_Attributes->ability = 100;
        ReleaseButtons();
    }
    void TearDown() override {
        ReleaseButtons();
        CancelSkillTrigger();
        g_SkillTriggerStart = g_SkillTriggerSeconds = 0.0f;
        g_bMouseOverInterface = false;
        GetNewUIOptionWindow()->SetAutoAttack(m_SavedAutoAttack);
        g_iMouseX = m_SavedMouse[0], g_iMouseY = m_SavedMouse[1];
        Hero().Object.Buffs.ClearBuffs();
        SkillCastTest::TearDown();
    }
    static void ReleaseButtons() {
        g_bMouseLeftPressed = g_bMouseLeftHeld = false;
        g_bMouseRightPressed = g_bMouseRightHeld = g_bMouseRightReleased = false;
    }
    // One tick with the right button pressed on the skill of the slot, the target on the tile east.
    void PressRight() {
        g_bMouseRightPressed = g_bMouseRightHeld = true;
        UseHeroSkill(&Hero());
    }
    void AimEast() {
        Target(101, 100, 0x0456).Object.Kind = 2;
        g_SelectedCharacter = 3;
    }
    int m_SavedMouse[2] = {};
    bool m_SavedAutoAttack = true;
};

TEST_F(SkillDispatchTest, ALeftClickOffThePlayAreaCancelsTheTriggerAndTheCharge) {
    const struct {
        const char* what;
        bool overInterface;
        int x, y;
    } cases[] = {{"over a window", true, 320, 200}, {"on the bottom frame", false, 320, 440}};
    Learn(2, 41);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_bMouseOverInterface = c.overInterface;
        g_iMouseX = c.x, g_iMouseY = c.y;
        g_SkillChargeTicks = 5;
        g_bMouseRightHeld = g_bMouseRightPressed = g_bMouseRightReleased = true;
        g_bMouseLeftPressed = true;
        UseHeroSkill(&Hero());
        EXPECT_FALSE(g_bMouseRightHeld || g_bMouseRightPressed || g_bMouseRightReleased);
        EXPECT_EQ(g_SkillChargeTicks, 0);
        EXPECT_TRUE(Requests().empty());
    }
    g_bMouseOverInterface = false;
    g_iMouseX = 320, g_iMouseY = 200;
    g_bMouseLeftPressed = false;
    PressRight();
    EXPECT_EQ(Requests().size(), 1u) << "on the play area the right button strikes";
}

TEST_F(SkillDispatchTest, BuffsSixtyOneSeventyTwoAndNinetyEightStopEverything) {
    Learn(2, 41);
    for (int buff : {61, 72, 98}) {
        SCOPED_TRACE(buff);
        Hero().Object.Buffs.ClearBuffs();
        Hero().Object.Buffs.RegisterBuff(buff);
        Hero().Object.TeleportState = 1;
        Hero().Object.Alpha = 0.5f;
        PressRight();
        EXPECT_TRUE(Requests().empty());
        EXPECT_FLOAT_EQ(Hero().Object.Alpha, 0.5f) << "not even the teleport fade";
    }
    Hero().Object.Buffs.ClearBuffs();
    Hero().Object.TeleportState = 0;
    PressRight();
    EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(SkillDispatchTest, SkillFortyChargesAsFiftyEightAndIsReleasedAsForty) {
    Hero().Class = 0;
    Learn(2, 40);
    m_Skills[40].coolDown = 500;
    m_Skills[40].abilityCost = 50;
    // AG short: 58 pays skill 40's AG, so the start of the charge is cancelled at once.
    m_Attributes->ability = 10;
    PressRight();
    EXPECT_EQ(g_SkillChargeTicks, 0);
    EXPECT_FALSE(g_bMouseRightHeld);
    EXPECT_EQ(m_Attributes->coolDowns[2], 0);

    m_Attributes->ability = 100;
    PressRight();
    EXPECT_EQ(g_SkillChargeTicks, 1);
    EXPECT_EQ(m_Attributes->coolDowns[2], 500) << "58 passed its gates";
    m_Attributes->coolDowns[2] = 0;
    g_bMouseRightPressed = false;
    for (int tick = 2; tick <= 4; ++tick) {
        UseHeroSkill(&Hero());
        EXPECT_EQ(g_SkillChargeTicks, tick);
    }
    EXPECT_EQ(m_Attributes->coolDowns[2], 0) << "no skill while the charge runs";
    // The release costs no AG: it goes through with too little of it.
    m_Attributes->ability = 10;
    g_bMouseRightHeld = false;
    g_bMouseRightReleased = true;
    UseHeroSkill(&Hero());
    EXPECT_EQ(g_SkillChargeTicks, 0);
    EXPECT_FALSE(g_bMouseRightReleased);
    EXPECT_EQ(m_Attributes->coolDowns[2], 500) << "40 passed its gates";
}

TEST_F(SkillDispatchTest, AHeldTriggerEndsAfterAnHour) {
    Learn(2, 41);
    UseHeroSkill(&Hero());  // a tick without a trigger starts the clock
    platform::ManualClockAdvance(3599 * 1000);
    g_bMouseRightHeld = true;
    UseHeroSkill(&Hero());
    EXPECT_EQ(Requests().size(), 1u);
    platform::ManualClockAdvance(1000);
    UseHeroSkill(&Hero());
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(g_bMouseRightHeld) << "the button is let go for the hero";
    UseHeroSkill(&Hero());
    g_bMouseRightHeld = true;
    Hero().Object.CurrentAction = 1;  // the strike's action is over
    UseHeroSkill(&Hero());
    EXPECT_EQ(Requests().size(), 1u) << "a tick without a trigger restarts the hour";
}

TEST_F(SkillDispatchTest, SafeZonesLetOnlyTheirSkillsThroughInTheEventWorlds) {
    const struct {
        const char* what;
        int world, skill;
        bool sends;
    } cases[] = {
        {"48 in a town", 0, 48, false},
        {"48 in a Vivar Urazid safe zone", 11, 48, true},
        {"41 in a Vivar Urazid safe zone", 11, 41, false},
        {"48 in a Zivad Ivodov safe zone", 19, 48, true},
    };
    Hero().SafeZone = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ManualClockAdvance(1000);
        g_MapManager.WorldActive = c.world;
        Learn(2, c.skill);
        Hero().Object.CurrentAction = 1;
        PressRight();
        EXPECT_EQ(!Requests().empty(), c.sends);
    }
}

TEST_F(SkillDispatchTest, TheAutomaticAttackRepeatsAllButItsExceptions) {
    GetNewUIOptionWindow()->SetAutoAttack(true);
    AimEast();
    const struct {
        int code, skill, mode;
    } cases[] = {{1, 41, 2}, {1, 48, -1}, {4, 64, -1}, {1, 64, 2}, {1, 69, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code << ", skill " << c.skill);
        platform::ManualClockAdvance(1000);
        Hero().Class = static_cast<uint8_t>(c.code);
        Hero().Object.CurrentAction = 1;
        Learn(2, c.skill);
        g_HeldAttackMode = 0;
        PressRight();
        EXPECT_EQ(g_HeldAttackMode, c.mode);
        Requests();
    }
    // Mode 2 with a character under the cursor triggers without a click.
    Learn(2, 41);
    g_HeldAttackMode = 2;
    Hero().Object.CurrentAction = 1;
    ReleaseButtons();
    UseHeroSkill(&Hero());
    EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(SkillDispatchTest, TheClassCodeRoutesToItsSkillFunctions) {
    GetNewUIOptionWindow()->SetAutoAttack(false);
    AimEast();
    const struct {
        const char* what;
        int code, skill, coolDown;
        size_t requests;
    } cases[] = {
        {"code 1: 1/3/4 alone", 1, 76, 0, 1},
        {"code 3: 1/3/4 then 0/3/5", 3, 76, 0, 2},
        {"code 3: the first's cool-down holds the second", 3, 76, 500, 1},
        {"code 5: 0/3/5 alone", 5, 76, 0, 1},
        {"code 7: 41 reaches nothing", 7, 41, 0, 0},
        {"code 7: the skills of every class", 7, 69, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ManualClockAdvance(1000);
        Hero().Class = static_cast<uint8_t>(c.code);
        Hero().Object.CurrentAction = 1;
        m_Skills[c.skill].coolDown = c.coolDown;
        m_Attributes->coolDowns[2] = 0;
        Learn(2, c.skill);
        PressRight();
        EXPECT_EQ(Requests().size(), c.requests);
    }
}

TEST_F(SkillDispatchTest, TheRightButtonInTheGameTickStrikesWithTheSkillOfTheMoment) {
    GetNewUIOptionWindow()->SetAutoAttack(false);
    AimEast();
    Learn(2, 41);
    g_bMouseRightPressed = true;
    ControlHero();
    g_bMouseRightPressed = false;
    std::vector<Frame> strikes;
    for (const Frame& f : Requests())
        if (f[2] == 0x1E) strikes.push_back(f);
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_EQ(Frame(strikes[0].begin(), strikes[0].begin() + 7), (Frame{0xC1, 13, 0x1E, 0, 41, 100, 100}));
    EXPECT_EQ(Hero().Object.CurrentAction, 65);
}

TEST_F(SkillDispatchTest, TheSummonsWantTheirTargetPointInReachFirst) {
    GetNewUIOptionWindow()->SetAutoAttack(false);
    Hero().Class = 5;
    m_Skills[223].coolDown = 500;
    Learn(2, 223);
    const struct {
        int x;
        bool reaches;
    } cases[] = {{103, true}, {104, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Target(c.x, 100, 0x0456).Object.Kind = 2;
        g_SelectedCharacter = 3;
        m_Attributes->coolDowns[2] = 0;
        PressRight();
        // The class 0/3/5 entry starts the cool-down once the dispatcher lets the skill through.
        EXPECT_EQ(m_Attributes->coolDowns[2] != 0, c.reaches);
    }
}

TEST_F(SkillDispatchTest, ShiftInTheDuriziRidaziUsesTheEventSkillUntilItsAnswerCame) {
    GetNewUIOptionWindow()->SetAutoAttack(false);
    g_MapManager.WorldActive = 45;
    Hero().SafeZone = 0;
    Learn(2, 41);
    AimEast();
    m_Skills[210].requiredCount = 2;
    m_Skills[210].distance = 4;
    CNewUICursedTempleSystem::ResetGame();
    const uint8_t points[] = {0xC1, 5, 0xBF, 0x06, 3};
    ReceiveCursedTempleRank(points);
    Hero().EventSkill = 210;
    Hero().Key = 0x0777;
    const bool active = g_bWindowActive;
    g_bWindowActive = true;  // the key table answers only for the focused window
    CKeyStateTable::GetInstance().StepKey(0x10, true);
    CKeyStateTable::GetInstance().StepKey(0x10, true);
    const Frame shield = {0xC1, 9, 0xBF, 0x02, 0, 210, 0x07, 0x77, 4};
    PressRight();
    EXPECT_EQ(Requests(), std::vector<Frame>{shield});
    EXPECT_EQ(Hero().EventSkillPending, 1);
    // While the answer is awaited, Shift is no longer the event skill's: the hero's own skill goes.
    platform::ManualClockAdvance(1000);
    PressRight();
    for (const Frame& f : Requests()) EXPECT_NE(f[2], 0xBF);
    // The answer, whatever its result, lets the next one go.
    const uint8_t answer[] = {0xC1, 12, 0xBF, 0x02, 1, 0, 210, 0, 0x77, 0x07, 0x77, 0x07};
    ReceiveCursedTempleSkillUse(answer);
    EXPECT_EQ(Hero().EventSkillPending, 0);
    platform::ManualClockAdvance(1000);
    PressRight();
    EXPECT_EQ(Requests(), std::vector<Frame>{shield});
    CKeyStateTable::GetInstance().Clear();
    g_bWindowActive = active;
    CNewUICursedTempleSystem::ResetGame();
    Hero().EventSkillPending = 0;
}

}  // namespace


// The summoner's skills at a monster a tile east, from the right button through the class chain to the
// wire: the tether and the spark orb at the monster's tile with its key and the heading east, the
// others by its key; the tile casts take their pose by the mount, the others leave the hero's action
// to the server's answer.
TEST_F(SkillDispatchTest, TheSummonersTargetedSkillsGoOutAtTheirTarget) {
    GetNewUIOptionWindow()->SetAutoAttack(false);
    const struct {
        int skill;
        int mount;  // the helper part's model, -1 none
        Frame sent;
        int action;  // -1: left as it was
    } cases[] = {
        {214, -1, AreaRequest(214, 101, 100, 64, 0x0456, 0), 168},
        {458, 7795, AreaRequest(458, 101, 100, 64, 0x0456, 0), 169},
        {462, 7830, AreaRequest(462, 101, 100, 64, 0x0456, 0), 171},
        {216, 7796, AreaRequest(216, 101, 100, 64, 0x0456, 0), 166},
        {216, -1, AreaRequest(216, 101, 100, 64, 0x0456, 0), 164},
        {215, -1, Magic(215, 0x0456), -1},
        {455, 7830, Magic(455, 0x0456), -1},
        {219, -1, Magic(219, 0x0456), -1},
        {220, -1, Magic(220, 0x0456), -1},
        {454, -1, Magic(454, 0x0456), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        platform::ManualClockAdvance(1000);
        Hero().Class = 5;
        Hero().Helper.Type = static_cast<int16_t>(c.mount);
        Hero().Object.Angle[2] = 0.0f;
        Hero().Object.CurrentAction = 1;
        AimEast();
        m_Attributes->coolDowns[2] = 0;
        Learn(2, c.skill);
        PressRight();
        ReleaseButtons();
        const std::vector<Frame> sent = Requests();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), c.sent);
        EXPECT_EQ(Hero().Object.CurrentAction, c.action == -1 ? 1 : c.action);
        EXPECT_EQ(Hero().Object.Angle[2], 90.0f) << "turned to the monster";
    }
    Hero().Helper.Type = -1;
}
