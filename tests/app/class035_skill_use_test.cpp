// The entry of the class 0/3/5 skill use: the costs of the charge of skill 40, energy before mana, the
// cool-down of skills that then end, and skill 76 aimed only at a character the hero may attack.
#include "skill_cast_fixture.h"

#include <functional>

#include "hero/skills/class035_skill_use.h"
#include "data/party_list.h"
#include "effects/magic_serial.h"
#include "hero/hero_control.h"
#include "hero/skills/skill_dispatch.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "net/map_server_change.h"
#include "pets/summon_system.h"
#include "receive/world_handlers.h"
#include "ui/windows/hud/skill_list_window.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

using namespace cast_test;

// Slot 2 runs through these tests: the skill under test is learned there, its cool-down is read
// from coolDowns[2], and a queued use shows as g_QueuedSkillIsSlot 1 with g_QueuedSkill 2, the
// slot and not the skill number. Selection, queue, charge and request stamps are globals that
// UseClass035Skill reads or writes, so a table row must set the ones it depends on before its
// call.
class Class035EntryTest : public SkillCastTest {
protected:
    // The base goes first because the hero and the attributes are used right after it. An ability
    // of 100 is what the AG costs of 150 exceed. The inserted item gives a mana shortage something
    // to drink, which the tests see as a non-zero g_PotionUseDelay. A failed insert is a fatal
    // failure, so the test body is then skipped.
    void SetUp() override {
        SkillCastTest::SetUp();
        Hero().Class = 0;
        m_Attributes->ability = 100;
        ASSERT_TRUE(CNewUISystem::GetInstance()->GetNewUIMyInventory()->InsertItem(3, kPotion));
    }
    // The charge ticks and the held right button are globals that outlast a test, so the trigger
    // is cancelled first, while the base fixture is still up.
    void TearDown() override {
        CancelSkillTrigger();
        SkillCastTest::TearDown();
    }
    static constexpr uint8_t kPotion[12] = {6, 0, 1, 0, 0, 14 << 4, 0xFF, 0, 0, 0, 0, 0};
    // The skill used on character 3, three tiles straight south of the hero at (100, 100), who faces east
    // and walks: the turn gives 180. What went out.
    std::vector<Frame> UseSouthward(int skill, uint8_t kind, uint8_t pkLevel = 0) {
        Learn(2, skill);
        CHARACTER& t = Target(100, 103, 0x0456);
        t.Object.Kind = kind;
        t.PKLevel = pkLevel;
        g_SelectedCharacter = 3;
        // East is 90 and south 180, so a frame carrying the first heading was built without the
        // turn and one carrying the second after it. Moving starts at 1 so that a stop can be
        // seen.
        Hero().Object.Angle[2] = 90.0f;
        Hero().Moving = 1;
        UseClass035Skill(&Hero(), skill, 3.0f);
        return Requests();
    }
};

// Three outcomes tell which gate ended the call. An AG cost of 150 against 100 refuses the skill
// and cancels the charge. A mana cost of 1500 drinks and leaves the charge alone. With energy and
// mana both short nothing is drunk, which shows that energy is checked first. A started cool-down
// means that the call got past the gates.
TEST_F(Class035EntryTest, TheGatesInTheirOrder) {
    const struct {
        const char* what;
        int skill;
        int manaCost40, agCost40, agCost58, energyFactor;  // costs of skills 40 and 58
        bool coolDownStarts, drinks, chargeCancelled;
    } cases[] = {
        {"58 pays the AG of 40", 58, 0, 150, 0, 0, false, false, true},
        {"40 pays no AG", 40, 0, 150, 0, 0, true, false, false},
        {"58 pays the mana of 40", 58, 1500, 0, 0, 0, false, true, false},
        {"58 needs its own energy: short before the mana, no drink", 58, 1500, 0, 0, 10, false, false, false},
        {"58 with everything", 58, 0, 0, 150, 0, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both values are compared with 0 after the call, so what an earlier row left would pass
        // for this row's drink or cool-down.
        g_PotionUseDelay = 0;
        m_Attributes->coolDowns[2] = 0;
        // Fresh records keep one row's costs out of the next. Both skills then get the same
        // cool-down of 500, so the check below works whichever of the two records it is taken
        // from.
        m_Skills[40] = m_Skills[58] = SkillInfo{};
        m_Skills[40].coolDown = m_Skills[58].coolDown = 500;
        m_Skills[40].manaCost = static_cast<uint16_t>(c.manaCost40);
        m_Skills[40].abilityCost = static_cast<uint16_t>(c.agCost40);
        m_Skills[58].abilityCost = static_cast<uint16_t>(c.agCost58);
        // The level stays 100 in all rows and only the factor changes, so the row with factor 10
        // differs from the mana row before it by the energy requirement alone.
        m_Skills[58].requiredLevel = 100;
        m_Skills[58].energyFactor = c.energyFactor;
        // Skill 40 is the one learned even where 58 is used: 58 has no slot of its own here, and
        // its cool-down lands in the slot of 40.
        Learn(2, 40);
        g_SkillChargeTicks = 1;
        g_bMouseRightHeld = true;
        UseClass035Skill(&Hero(), c.skill, 3.0f);
        EXPECT_EQ(m_Attributes->coolDowns[2] != 0, c.coolDownStarts);
        EXPECT_EQ(g_PotionUseDelay != 0, c.drinks);
        // Cancelled means both the ticks at 0 and the button released. An expected false therefore
        // only says that at least one of the two was left standing.
        EXPECT_EQ(g_SkillChargeTicks == 0 && !g_bMouseRightHeld, c.chargeCancelled);
        // The result is dropped on purpose: this empties the record of sent frames before the next
        // row.
        Requests();
    }
}

// The target stands one tile from the hero, well within the reach of 3, so distance is not what
// keeps the request back. The slot still pays its full 500 and the target point is still set: both
// happen before the skill ends.
TEST_F(Class035EntryTest, SkillNineteenStartsItsCoolDownAndEnds) {
    m_Skills[19].coolDown = 500;
    Learn(2, 19);
    Target(101, 100, 0x0456).Object.Kind = 2;
    g_SelectedCharacter = 3;
    UseClass035Skill(&Hero(), 19, 3.0f);
    EXPECT_EQ(m_Attributes->coolDowns[2], 500);
    EXPECT_EQ(g_TargetX, 101) << "the target point is fetched";
    EXPECT_TRUE(Requests().empty());
}

TEST_F(Class035EntryTest, SkillSeventySixAimsOnlyAtACharacterTheHeroMayAttack) {
    Learn(2, 76);
    // Reach is 3 tiles from the hero at x 100, so x 102 is inside and x 110 outside. In the target
    // index, 7 is the value set before the call and means untouched, 3 is the selected character
    // and -1 no target. For held, 2 means that the repetition goes on and -1 that it was ended.
    const struct {
        const char* what;
        uint8_t kind;  // 2 a monster, 1 a player the hero may not attack
        int x;
        int queued, targetIndex, held;
        bool sends, walks;
    } cases[] = {
        {"a monster in reach", 2, 102, 3, 3, 2, true, false},
        {"a player in reach: nothing but the target index", 1, 102, -1, -1, 2, false, false},
        {"a player beyond reach: the repetition ends", 1, 110, -1, 7, -1, false, false},
        {"a monster beyond reach: the walk", 2, 110, 3, 7, 2, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Target(c.x, 100, 0x0456).Object.Kind = c.kind;
        g_SelectedCharacter = 3;
        // A value that the call would not write by itself, so the rows beyond reach can prove that
        // the index is set only on the path within reach.
        Hero().SkillTargetIndex = 7;
        Hero().Moving = 0;
        g_HeldAttackMode = 2;
        UseClass035Skill(&Hero(), 76, 3.0f);
        EXPECT_EQ(g_QueuedSkillTarget, c.queued);
        EXPECT_EQ(Hero().SkillTargetIndex, c.targetIndex);
        EXPECT_EQ(g_HeldAttackMode, c.held);
        EXPECT_EQ(!Requests().empty(), c.sends);
        EXPECT_EQ(Hero().Moving, c.walks ? 1 : 0);
    }
}

// The slot is queued in all four rows, even when nothing is cast. What varies is the queued
// target, -1 for a player the hero may not attack, and whether the call casts at once, walks or
// does neither.
TEST_F(Class035EntryTest, TheDefaultPathQueuesWalksAndCasts) {
    const struct {
        const char* what;
        uint8_t kind;  // 2 a monster, 1 a player the hero may not attack
        int x;
        int queued;
        bool casts, walks;
    } cases[] = {
        {"a monster in reach and sight: the magic cast", 2, 102, 3, true, false},
        {"a monster beyond reach: the walk that casts on arrival", 2, 110, 3, false, true},
        {"a player the hero may not attack: queued without a target", 1, 102, -1, false, false},
        {"the same player beyond reach: no walk", 1, 110, -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Learn(2, 1);
        Target(c.x, 100, 0x0456).Object.Kind = c.kind;
        g_SelectedCharacter = 3;
        // Zeros that differ from the expected 1 and 2, so the checks below show that this very
        // call wrote the queue and not the row before.
        g_QueuedSkillIsSlot = 0;
        g_QueuedSkill = 0;
        Hero().Moving = 0;
        Hero().PendingAction = 0;
        UseClass035Skill(&Hero(), 1, 3.0f);
        EXPECT_EQ(g_QueuedSkillIsSlot, 1);
        EXPECT_EQ(g_QueuedSkill, 2);
        EXPECT_EQ(g_QueuedSkillTarget, c.queued);
        EXPECT_EQ(Hero().Moving, c.walks ? 1 : 0);
        // The walk carries its purpose with it: 5 is the pending action that makes the arrival
        // cast the queued skill. Without a walk it must stay 0, or a later arrival would cast.
        EXPECT_EQ(Hero().PendingAction, c.walks ? 5 : 0);
        const std::vector<Frame> sent = Requests();
        if (c.casts) {
            // The size check is fatal so that sent[0] is not read from an empty list.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], Magic(1, 0x0456));
        } else {
            EXPECT_TRUE(sent.empty());
        }
    }
}

TEST_F(Class035EntryTest, NoSelectionKeepsTheFormerQueue) {
    Learn(2, 1);
    // Values that a write for slot 2 could not produce. With no character selected the call must
    // return before it touches the queue, so 7 and 9 survive.
    Queue(7, 9);
    UseClass035Skill(&Hero(), 1, 3.0f);
    EXPECT_EQ(g_QueuedSkill, 7);
    EXPECT_EQ(g_QueuedSkillTarget, 9);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(Class035EntryTest, PointRequestsAfterTheTurn) {
    const struct {
        const char* what;
        int skill;
        uint8_t pkLevel;  // 6: a killer the hero may hit
        Frame sent;
        int action;
    } cases[] = {
        {"5 at the tile of the target point", 5, 6, AreaRequest(5, 0x7B, 0x43, 103, 0xFFFF, 0), -1},
        {"38 names a character the hero may hit", 38, 6, AreaRequest(38, 0x7B, 0x43, 103, 0x0456, 0), -1},
        {"38 on a player the hero may not hit", 38, 0, AreaRequest(38, 0x7B, 0x43, 103, 0xFFFF, 0), -1},
        {"12 at the hero's own tile", 12, 6, AreaRequest(12, 122, 66, 103, 0xFFFF, 0), 152},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Learn(2, c.skill);
        Place(Hero(), 122, 66);
        CHARACTER& t = Target(123, 67, 0x0456);
        t.Object.Kind = 1;
        t.PKLevel = c.pkLevel;
        t.Object.Position[0] = 12345.6f;
        t.Object.Position[1] = 6789.9f;
        g_SelectedCharacter = 3;
        Hero().Moving = 1;
        // Starts above 0 so that the 0 expected with the pose of skill 12 can only come from this
        // call.
        g_TurnRequestFrames = 30;
        UseClass035Skill(&Hero(), c.skill, 3.0f);
        const std::vector<Frame> sent = Requests();
        ASSERT_FALSE(sent.empty());
        // Only the last frame is compared, so one sent before it, as for the turn, does not
        // disturb the row.
        EXPECT_EQ(sent.back(), c.sent);
        EXPECT_EQ(g_MagicSerial, 0) << "no serial drawn";
        if (c.action > 0) {
            EXPECT_EQ(Hero().Object.CurrentAction, c.action);
            EXPECT_EQ(g_TurnRequestFrames, 0);
        }
        // For skill 5 the movement is left unchecked; the other skills of the table must have
        // stopped the hero.
        if (c.skill != 5) { EXPECT_EQ(Hero().Moving, 0); }
    }
}

TEST_F(Class035EntryTest, RequestsAtTheHerosTile) {
    const struct {
        const char* what;
        int skill;
        int serial, action;
    } cases[] = {
        {"10 at once with the current facing", 10, 0, 154},
        {"486 at once", 486, 0, 153},
        {"8 after the turn draws a serial", 8, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_MagicSerial = 0;
        const std::vector<Frame> sent = UseSouthward(c.skill, 2);
        ASSERT_FALSE(sent.empty());
        // The frame holds the hero's own tile although the target is three tiles away. The serial
        // column also tells whether the hero turned: skill 8 turns first, and 180 * 256 / 360 is
        // 128, while 10 and 486 keep the old heading, and 90 * 256 / 360 is 64.
        EXPECT_EQ(sent.back(), AreaRequest(c.skill, 100, 100, c.serial ? 128 : 64, 0xFFFF, c.serial));
        if (c.action > 0) {
            EXPECT_EQ(Hero().Object.CurrentAction, c.action);
            EXPECT_EQ(Hero().Moving, 0);
        }
    }
}

// The order under test is: first decide whether the request may go, then draw the serial. Drawn
// the other way round, a request held back would use up a number and the next one sent would carry
// 2 instead of 1.
TEST_F(Class035EntryTest, AHeldBackRequestLeavesTheSerialForTheNextOneThatGoes) {
    const struct {
        const char* what;
        const char* blockingName;
        // A callable, because the same use is made twice in a row, once under the blocking name
        // and once under an ordinary one, and must set up its own target both times.
        std::function<std::vector<Frame>()> use;  // what went out
    } cases[] = {
        {"8 after the turn", "xhalvorn", [this] { return UseSouthward(8, 2); }},
        {"76 at a monster in reach", "xhalvorn",
         [this] {
             Learn(2, 76);
             Target(102, 100, 0x0456).Object.Kind = 2;
             g_SelectedCharacter = 3;
             UseClass035Skill(&Hero(), 76, 3.0f);
             return Requests();
         }},
        {"the summoner's 224", "Auemzbyd",
         [this] {
             Target(102, 100, 0x0456).Object.Kind = 2;
             g_SelectedCharacter = 3;
             // This path goes straight to the summon system and not through UseClass035Skill, yet
             // it has to keep the same rule for serials.
             g_SummonSystem.CastSummonSkill(224, &Hero(), &Hero().Object);
             return Requests();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_MagicSerial = 0;
        g_HeroAreaSerial = 0;
        std::strcpy(Hero().Name, c.blockingName);
        EXPECT_TRUE(c.use().empty());
        EXPECT_EQ(g_MagicSerial, 0) << "no serial for a request that stayed home";
        std::strcpy(Hero().Name, "Brannoc");
        const std::vector<Frame> sent = c.use();
        ASSERT_FALSE(sent.empty());
        // The serial is the last byte of these frames.
        EXPECT_EQ(sent.back().back(), 1) << "the next request takes the first serial";
        EXPECT_EQ(g_MagicSerial, 1);
    }
}

// The target stands ten tiles off with a reach of 3, so a default path would walk; the checks for
// no movement and no pending action show that the pair ends before it. The pose is struck even
// when the gap holds the request back: 72 for skill 58, 73 for skill 40.
TEST_F(Class035EntryTest, TheChargePair) {
    const struct {
        const char* what;
        int skill;
        uint8_t pkLevel;  // 6: a killer the hero may hit
        bool inGap, sends;
        int key, action;
    } cases[] = {
        {"58 names the hero", 58, 6, false, true, 0x0777, 72},
        {"58 inside the gap: only the action", 58, 6, true, false, 0, 72},
        {"40 names the character the hero may hit, gap or not", 40, 6, true, true, 0x0456, 73},
        {"40 on a player the hero may not hit names the hero", 40, 0, false, true, 0x0777, 73},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Learn(2, 40);
        CHARACTER& t = Target(110, 100, 0x0456);
        t.Object.Kind = 1;
        t.PKLevel = c.pkLevel;
        g_SelectedCharacter = 3;
        // Taken before the call, so a new stamp can only be equal or later. In the row inside the
        // gap that still sends, the old stamp is 100 below this, so the check proves that it was
        // renewed.
        const uint32_t now = platform::GetTickCount();
        g_SkillRequestTick = c.inGap ? now - 100 : 0;
        Hero().Moving = 1;
        UseClass035Skill(&Hero(), c.skill, 3.0f);
        const std::vector<Frame> sent = Requests();
        if (c.sends) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], Magic(c.skill, c.key));
            EXPECT_GE(g_SkillRequestTick, now) << "stamped";
        } else {
            EXPECT_TRUE(sent.empty());
        }
        EXPECT_EQ(Hero().Object.CurrentAction, c.action);
        EXPECT_EQ(Hero().Moving, 0);
        EXPECT_EQ(Hero().PendingAction, 0) << "no walk";
    }
}

// A member takes the skill or, beyond reach, draws the hero into a walk, and the repetition goes
// on. With a monster selected the skill falls to the hero, the repetition ends, and the default
// path still runs and walks towards the monster ten tiles away.
TEST_F(Class035EntryTest, PartyOrSelfSkills) {
    const struct {
        const char* what;
        bool member;
        int x;
        Frame sent;  // empty: nothing
        bool walks;
        int held;
    } cases[] = {
        {"a member in reach gets it", true, 102, Magic(16, 0x0456), false, 2},
        {"a member beyond reach: the walk and nothing sent", true, 110, {}, true, 2},
        {"a monster: the hero's own, at any distance", false, 110, Magic(16, 0x0777), true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPartyList();
        Learn(2, 16);
        CHARACTER& t = Target(c.x, 100, 0x0456);
        t.Object.Kind = c.member ? 1 : 2;
        std::strcpy(t.Name, "Ewyra");
        // Membership goes by name: the target is called the same in both kinds of row, and only
        // the list entry together with a count of 1 makes it a member.
        if (c.member) {
            std::strcpy(g_PartyList[0].name, "Ewyra");
            g_iPartyCount = 1;
        }
        g_SelectedCharacter = 3;
        g_SkillRequestTick = 0;
        g_HeldAttackMode = 2;
        Hero().TargetIndex = -1;
        Hero().Moving = 0;
        Hero().PendingAction = 0;
        UseClass035Skill(&Hero(), 16, 3.0f);
        const std::vector<Frame> sent = Requests();
        if (c.sent.empty()) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], c.sent);
        }
        EXPECT_EQ(Hero().Moving, c.walks ? 1 : 0);
        EXPECT_EQ(Hero().PendingAction, c.walks ? 5 : 0);
        EXPECT_EQ(g_HeldAttackMode, c.held);
        EXPECT_EQ(Hero().TargetIndex, c.member ? 3 : -1);
    }
    // The party list is global, so the member is taken out again before other tests run.
    ClearPartyList();
}

// A standing buff skips both the request and the stop, while the gap skips only the request. In
// all four rows the call goes on to the default path afterwards, so a blocked self-cast does not
// end it.
TEST_F(Class035EntryTest, SelfCastSkillsWaitForTheirBuffs) {
    const struct {
        const char* what;
        int buff;  // 0 none
        bool inGap, sends, stops;
    } cases[] = {
        {"no buff: the hero's own key", 0, false, true, true},
        {"buff 138 stands: nothing, still moving", 138, false, false, false},
        {"buff 82 stands", 82, false, false, false},
        {"inside the gap: no request but the stop", 0, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Learn(2, 233);
        Target(102, 100, 0x0456).Object.Kind = 1;  // a player the hero may not attack: no walk, no cast
        g_SelectedCharacter = 3;
        // Buffs stay on the hero from row to row; without this, buff 138 would still block the row
        // for 82 and the one after it.
        Hero().Object.Buffs.ClearBuffs();
        if (c.buff) Hero().Object.Buffs.RegisterBuff(c.buff);
        g_SkillRequestTick = c.inGap ? platform::GetTickCount() - 100 : 0;
        Hero().Moving = 1;
        // The default path replaces 9 with -1 for a target the hero may not attack, which is how
        // the last check knows that it ran.
        g_QueuedSkillTarget = 9;
        UseClass035Skill(&Hero(), 233, 3.0f);
        const std::vector<Frame> sent = Requests();
        if (c.sends) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], Magic(233, 0x0777));
        } else {
            EXPECT_TRUE(sent.empty());
        }
        EXPECT_EQ(Hero().Moving, c.stops ? 0 : 1);
        EXPECT_EQ(g_QueuedSkillTarget, -1) << "the default path ran";
    }
    Hero().Object.Buffs.ClearBuffs();
}

// The pose follows the mount and not the skill: 156 on foot or riding 7797, 157 on 7795, 158 on
// 7796, 159 on 7830. The row aimed at a player rides 7830 too but keeps its action, so the pose
// belongs to casts on the hero itself.
TEST_F(Class035EntryTest, ClassFiveCastsAndPoses) {
    const struct {
        const char* what;
        int skill;
        int mount;  // the helper part's model, -1 none
        bool selectPlayer;
        Frame sent;  // empty: nothing
        int action;  // -1: left as it was
    } cases[] = {
        {"217 on the hero itself, no mount", 217, -1, false, Magic(217, 0x0777), 156},
        {"217 on the hero itself riding 7796", 217, 7796, false, Magic(217, 0x0777), 158},
        {"217 at a player in reach: no pose", 217, 7830, true, Magic(217, 0x0456), -1},
        {"218 on the hero, riding 7830", 218, 7830, false, Magic(218, 0x0777), 159},
        {"470 on the hero, riding 7797", 470, 7797, false, Magic(470, 0x0777), 156},
        {"221 around the hero, riding 7795", 221, 7795, false, AreaRequest(221, 255, 3, 64, 0xFFFF, 0), 157},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hero().Class = 5;
        Learn(2, c.skill);
        Place(Hero(), 255, 3);
        Hero().Helper.Type = static_cast<int16_t>(c.mount);
        Hero().Object.Angle[2] = 90.0f;
        Hero().Object.CurrentAction = 1;
        // On the hero's own tile, a little east: the turn to it faces 90.
        CHARACTER& t = Target(255, 3, 0x0456);
        t.Object.Position[0] += 40.0f;
        t.Object.Kind = c.selectPlayer ? 1 : 2;
        g_SelectedCharacter = 3;
        g_SkillRequestTick = 0;
        UseClass035Skill(&Hero(), c.skill, 3.0f);
        const std::vector<Frame> sent = Requests();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), c.sent);
        // The action was set to 1 before the call, so 1 here means that no pose was struck.
        EXPECT_EQ(Hero().Object.CurrentAction, c.action == -1 ? 1 : c.action);
        EXPECT_EQ(g_QueuedSkillIsSlot, 1);
        EXPECT_EQ(g_QueuedSkill, 2);
    }
}

// In the row names, A skills write the target index before anything else is decided, so it becomes
// 3 even when the monster is dying. B skills leave it at 7, whether they walk or are refused.
TEST_F(Class035EntryTest, ClassFiveTargetedCastsAimThenCastOrWalk) {
    const struct {
        const char* what;
        int skill;
        uint8_t kind, pkLevel;  // kind 1 a player (pk level 6: one the hero may hit), 2 a monster
        uint8_t safeZone, dying;
        int world;
        int16_t targetIndex;  // the skill target index after the call (7 untouched)
        bool walks;
        // The default lets the rows without an area request leave out the last column.
        int area = 0;  // the skill whose area request went out last (a summons, a tile cast), 0 for none
    } cases[] = {
        {"223 is the summons' own: its request, then the queue", 223, 2, 0, 0, 0, 0, 7, false, 223},
        {"A at a monster in reach: aimed, cast at its tile, no walk", 214, 2, 0, 0, 0, 0, 3, false, 214},
        {"A from a safe zone: aimed and walks", 462, 2, 0, 1, 0, 0, 3, true},
        {"A at a dying monster: aimed all the same, no walk", 455, 2, 0, 1, 9, 0, 3, false},
        {"B at a monster from a safe zone: walks, not aimed", 219, 2, 0, 1, 0, 0, 7, true},
        {"B at a killer in an ordinary world: refused", 220, 1, 6, 1, 0, 0, 7, false},
        {"B at a killer in the collapsing castle: walks", 454, 1, 6, 1, 0, 18, 7, true},
        {"B at a killer on the siege world out of a siege: refused", 219, 1, 6, 1, 0, 30, 7, false},
    };
    // Without this the first row would depend on whatever reach the table holds for 223, since the
    // 5.0 passed to the call is not what the summons measure by.
    g_SkillInfo[223].distance = 5;  // the summons measure their own reach (this fixture's table)
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hero().Class = 5;
        Learn(2, c.skill);
        Place(Hero(), 100, 100);
        g_MapManager.WorldActive = c.world;
        // Five tiles off, exactly the reach but off the axes: in reach, yet outside the walk's goal area,
        // so a walk finds steps to take.
        CHARACTER& t = Target(103, 104, 0x0456);
        t.Object.Kind = c.kind;
        t.PKLevel = c.pkLevel;
        t.Dying = c.dying;
        g_SelectedCharacter = 3;
        Hero().SafeZone = c.safeZone;
        Hero().TargetIndex = 7;
        Hero().Moving = 0;
        UseClass035Skill(&Hero(), c.skill, 5.0f);
        const std::vector<Frame> sent = Requests();
        // An area request has 0x1E at byte 2 and the skill in bytes 3 and 4, high byte first: 223
        // arrives as 0 and 0xDF, and 0 << 8 | 0xDF is 223 again. The size test comes first so that
        // both bytes exist before they are read.
        const bool area = !sent.empty() && sent.back().size() > 4 && sent.back()[2] == 0x1E;
        EXPECT_EQ(area ? sent.back()[3] << 8 | sent.back()[4] : 0, c.area);
        EXPECT_EQ(Hero().TargetIndex, c.targetIndex);
        EXPECT_EQ(Hero().Moving, c.walks ? 1 : 0);
        // The queue is filled with the target even in the refused rows, so a queued skill is no
        // sign that it was cast or that a walk began.
        EXPECT_EQ(g_QueuedSkillIsSlot, 1);
        EXPECT_EQ(g_QueuedSkill, 2);
        EXPECT_EQ(g_QueuedSkillTarget, 3);
        t.Dying = 0;
        Hero().SafeZone = 0;
    }
}

TEST_F(Class035EntryTest, ClassFivePointRequestsCarryTheOffsetAndBothHeadingsOnThe255Scale) {
    const struct {
        const char* what;
        int skill;
        uint8_t kind, pkLevel;
        int key;
    } cases[] = {
        {"230 at a monster: no key", 230, 2, 0, 0xFFFF},
        {"456 at a killer the hero may hit: its key", 456, 1, 6, 0x0456},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hero().Class = 5;
        Place(Hero(), 100, 100);
        // 180 is 127 on the 255 scale and 255 turned round; the target tile is (0, +3) off.
        const std::vector<Frame> sent = UseSouthward(c.skill, c.kind, c.pkLevel);
        ASSERT_FALSE(sent.empty());
        // The offset holds x in the high half and y in the low half, 8 added to both: (0, +3)
        // gives 8 and 11, hence 0x8B. The headings are 180 * 255 / 360 = 127.5, cut to 127, and
        // the opposite one, 360 * 255 / 360 = 255.
        EXPECT_EQ(sent.back(), AreaRequest(c.skill, 100, 100, 127, c.key, 0, 0x8B, 255));
        EXPECT_EQ(Hero().Object.CurrentAction, 185);
        EXPECT_EQ(Hero().Moving, 0);
    }
}

// The teleport bookkeeping the class-0 skills 6 and 15 read, saved and cleared around each test.
class Class0TeleportTest : public Class035EntryTest {
protected:
    void SetUp() override {
        Class035EntryTest::SetUp();
        // The list must follow the order in which m_Saved declares its fields. The gate time and
        // the arrival tick are neighbours of the same type, so swapping them would still compile
        // and restore the wrong values.
        m_Saved = {g_bTeleportPending, g_GateRequestPending, g_GateRequestTime, g_HeroTeleportInTick,
                   GetNewUISkillList()->GetHeroPriorSkill()};
        g_bTeleportPending = 0;
        g_GateRequestPending = 0;
        g_GateRequestTime = 0;
        g_HeroTeleportInTick = 0;
        GetNewUISkillList()->SetHeroPriorSkill(0);
        ClearPartyList();
    }
    // Runs in the reverse order of SetUp: the saved values go back first, and the base fixtures
    // come down last.
    void TearDown() override {
        ClearPartyList();
        g_bTeleportPending = m_Saved.pending;
        g_GateRequestPending = m_Saved.gatePending;
        g_GateRequestTime = m_Saved.gateTime;
        g_HeroTeleportInTick = m_Saved.arrival;
        GetNewUISkillList()->SetHeroPriorSkill(static_cast<uint8_t>(m_Saved.prior));
        Class035EntryTest::TearDown();
    }
    // Character 3, a party member in reach of the hero.
    CHARACTER& Member(int x, int y) {
        // The two bytes of this key differ, so a frame can show in which order they were written.
        CHARACTER& t = Target(x, y, 0x1234);
        t.Object.Kind = 1;
        t.Object.Alpha = 1.0f;
        t.Object.Type = 1129;
        std::strcpy(t.Name, "Ewyra");
        std::strcpy(g_PartyList[0].name, "Ewyra");
        g_iPartyCount = 1;
        g_SelectedCharacter = 3;
        return t;
    }
    struct {
        uint8_t pending;
        int32_t gatePending;
        uint32_t gateTime, arrival;
        uint16_t prior;
    } m_Saved{};
};

// The pending flag works as a switch. The first use finds it 0, sends and sets it to 1; the second
// finds 1, only clears it and sends nothing; the third sends again.
TEST_F(Class0TeleportTest, MemberTeleportAlternatesWithThePendingFlag) {
    Learn(2, 15);
    Member(101, 100);
    const bool sends[] = {true, false, true};
    for (bool expected : sends) {
        UseClass035Skill(&Hero(), 15, 3.0f);
        const std::vector<Frame> sent = Requests();
        EXPECT_EQ(g_bTeleportPending, expected ? 1 : 0);
        if (!expected) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        const Frame& f = sent[0];
        ASSERT_EQ(f.size(), 7u);
        EXPECT_EQ(Frame(f.begin(), f.begin() + 5), (Frame{0xC1, 7, 0xB0, 0x34, 0x12})) << "key low byte first";
        // The bytes are widened to int before the subtraction, so tile 99 gives -1 and not a large
        // unsigned number. The arrival tile must be one of the eight around the hero at (100,
        // 100).
        EXPECT_LE(std::abs(f[5] - 100), 1);
        EXPECT_LE(std::abs(f[6] - 100), 1);
        EXPECT_FALSE(f[5] == 100 && f[6] == 100) << "never the hero's own tile";
        EXPECT_EQ(g_Characters[3].Object.CurrentAction, 151);
        // Put back so that the third use has to set the member's action anew and cannot pass on
        // what the first one left.
        g_Characters[3].Object.CurrentAction = 1;
    }
}

TEST_F(Class0TeleportTest, MemberTeleportFromTheGridsCornerCountsTilesOffTheGridBlocked) {
    Learn(2, 15);
    Place(Hero(), 0, 0);
    Member(1, 1);
    // Of the eight tiles around (0, 0) only these three lie on the grid, and the attribute blocks
    // them. The other five have a coordinate of -1; if one of them counted as free, a request
    // would go out and the pending flag would be set.
    for (int i : {GetTerrainIndex(1, 0), GetTerrainIndex(0, 1), GetTerrainIndex(1, 1)}) g_TerrainAttribute[i] = 0x04;
    UseClass035Skill(&Hero(), 15, 3.0f);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(g_bTeleportPending, 0);
}

// Both sides of the arrival wait are pinned: 549 ms is too early and 550 is enough. The teleport
// frame ends with the target's tile, 102 and 100. An action of 1 means that the hero did not move
// from its former pose.
TEST_F(Class0TeleportTest, PointTeleportAndItsWaits) {
    const struct {
        const char* what;
        uint32_t sinceArrival, sinceGateMove;
        int prior;
        Frame sent;
        int action;
    } cases[] = {
        {"free: the teleport", 100000, 100000, 0, {0xC1, 8, 0x1C, 0, 0, 0, 102, 100}, 151},
        {"549 ms after an arrival: nothing", 549, 100000, 0, {}, 1},
        {"550 ms after an arrival: the teleport", 550, 100000, 0, {0xC1, 8, 0x1C, 0, 0, 0, 102, 100}, 151},
        {"within 3000 ms of a gate move: nothing", 100000, 2999, 0, {}, 1},
        {"the first use after skill 40 sends 40", 100000, 100000, 40, Magic(40, 0x0777), 72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Learn(2, 6);
        Target(102, 100, 0x0456).Object.Kind = 2;
        g_SelectedCharacter = 3;
        // A teleport sent in an earlier row may leave the flag set, and this row would then be
        // held back by it and not by the wait it is about.
        g_bTeleportPending = 0;
        Hero().Object.CurrentAction = 1;
        const uint32_t now = platform::GetTickCount();
        // Unsigned arithmetic: even if the clock is still below 100000 and the stamp wraps, now
        // minus the stamp gives 100000 again.
        g_HeroTeleportInTick = now - c.sinceArrival;
        g_GateRequestTime = now - c.sinceGateMove;
        GetNewUISkillList()->SetHeroPriorSkill(static_cast<uint8_t>(c.prior));
        UseClass035Skill(&Hero(), 6, 3.0f);
        const std::vector<Frame> sent = Requests();
        if (c.sent.empty()) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], c.sent);
        }
        EXPECT_EQ(Hero().Object.CurrentAction, c.action);
        // Sending 40 in place of the teleport also records 6 as the prior skill, so the exchange
        // holds for the first use only.
        if (c.prior == 40) { EXPECT_EQ(GetNewUISkillList()->GetHeroPriorSkill(), 6); }
    }
}

}  // namespace
