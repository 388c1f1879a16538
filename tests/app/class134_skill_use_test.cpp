// The skill use of class codes 1, 3 and 4 read back off the wire: the gates in their order, the bytes of
// the strike requests, skills 55, 238 and 76, and the per-hand targeted skill's busy gate.
#include "skill_cast_fixture.h"

#include <cstring>

#include "characters/character_update.h"
#include "core/scene_state.h"
#include "data/party_list.h"
#include "effects/effect_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/skill_effect_mgr.h"
#include "hero/skills/class134_skill_use.h"
#include "hero/skills/targeted_skill_use.h"
#include "receive/chat_handlers.h"
#include "receive/combat_handlers.h"
#include "world/upcalls.h"
#include "world_behaviours/duel_manager.h"

namespace {

using namespace cast_test;

// The fixture's hero starts here as class code 1 with a weapon and 100 AG, so that a test which
// changes nothing else gets past the hand and AG gates. The party count and the duel manager are
// globals that outlive a test, so TearDown puts both back before the base fixture does its own
// clean-up.
class Class134SkillUseTest : public SkillCastTest {
protected:
    void SetUp() override {
        SkillCastTest::SetUp();
        m_SavedParty = g_iPartyCount;
        Hero().Class = 1;
        // A sword in the right hand: no bare-hand rule.
        m_Attributes->equipment[0].type = 3;
        // The weapon is set twice because it is held twice: as an item type in the equipment and
        // as a model on the character, where the model is the item type plus 1137.
        Hero().Weapon[0].Type = 3 + 1137;
        // The AG gate compares with this figure, which is why a cost of 101 stands for one short
        // in the tests below.
        m_Attributes->ability = 100;
    }
    void TearDown() override {
        g_iPartyCount = m_SavedParty;
        g_DuelMgr.Reset();
        SkillCastTest::TearDown();
    }
    // The target point on the tile (x, y), at the tile's centre.
    void Aim(int x, int y) {
        // The aim is kept both as a tile and as a point in world units, and both must agree. A
        // tile is 100 units wide, so tile 101 gives 10100 + 50 = 10150, half a tile away from
        // either edge.
        g_TargetX = x, g_TargetY = y;
        Hero().SkillTargetPosition[0] = x * 100.0f + 50.0f;
        Hero().SkillTargetPosition[1] = y * 100.0f + 50.0f;
    }
    // Builds the 13-byte strike request the tests compare with. The skill and the target key go
    // high byte first; b6 and b7 differ in meaning from one skill family to the next, so the
    // caller supplies them. A key of 0xFFFF is the request that names no target.
    static Frame Area(int skill, int x, int y, uint8_t heading, uint8_t b6, uint8_t b7, int key, uint8_t serial) {
        return {0xC1, 13, 0x1E, static_cast<uint8_t>(skill >> 8), static_cast<uint8_t>(skill),
                static_cast<uint8_t>(x), static_cast<uint8_t>(y), heading, b6, b7,
                static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), serial};
    }
    static CNewUIMyInventory* Inventory() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }
    // A mana potion of the largest kind (group 14, index 6) as the wire carries it.
    static const uint8_t* PotionBytes() {
        static const uint8_t bytes[12] = {6, 0, 1, 0, 0, 14 << 4, 0xFF, 0, 0, 0, 0, 0};
        return bytes;
    }
    // What one row of a gate table may have changed, back to the fixture's hero.
    void ResetGates() {
        HeroAttributes& a = *m_Attributes;
        a.equipment[0].type = 3;
        // A default ITEM clears the options and the durability, but the empty slot is marked by
        // type -1, so the type is set afterwards in the same loop step.
        for (int s : {1, 8}) a.equipment[s] = ITEM{}, a.equipment[s].type = -1;
        a.energy = a.addedEnergy = 0;
        a.command = 0;
        a.coolDowns[4] = 0;
        m_Skills[41] = SkillInfo{};
        // The fresh record above has lost its reach along with its costs, so the reach is given
        // back.
        m_Skills[41].distance = 3;
        Hero().Class = 1;
        Hero().Helper.Type = -1;
        g_iPartyCount = 0;
        g_DuelMgr.Reset();
        g_MapManager.WorldActive = 0;
        // Moves the clock on a second, so that the time of one row's request has no bearing on the
        // next row.
        platform::ManualClockAdvance(1000);
    }
    int m_SavedParty = 0;
};

TEST_F(Class134SkillUseTest, RequestBytesFromTheHeadingAndTheTargetOffset) {
    // The reverse byte is the heading plus 180 degrees on the 255 scale, cut to a whole number and
    // then to eight bits without first being brought back under 360. For 200 degrees: 380 / 360 x
    // 255 = 269.2, and 269 - 256 = 13. Wrapping the angle first would give 20 / 360 x 255 = 14.
    const struct {
        float heading;
        uint8_t by256, by255, reverse;
    } headings[] = {{200.0f, 142, 141, 13}, {0.0f, 0, 0, 127}, {180.0f, 128, 127, 255}, {359.9f, 255, 254, 126},
                    {270.0f, 192, 191, 62}};
    for (const auto& h : headings) {
        SCOPED_TRACE(h.heading);
        EXPECT_EQ(HeadingByte(h.heading, 256.0f), h.by256);
        EXPECT_EQ(HeadingByte(h.heading, 255.0f), h.by255);
        EXPECT_EQ(BackHeadingByte(h.heading), h.reverse);
    }
    // Both bytes add 8 to each offset, but they differ in the order of the halves and in the
    // limits. The clamped one holds x in the high half and limits offsets to -8..7: (12, 3)
    // becomes 15 and 11, 0xFB. The cell one holds y in the high half and ORs x in unlimited: 12 +
    // 8 = 0x14, and 0xB0 | 0x14 = 0xB4. A sum instead of the OR would give 0xC4.
    const struct {
        int dx, dy;
        uint8_t clamped, cell;
    } offsets[] = {{12, 3, 0xFB, 0xB4}, {-2, 1, 0x69, 0x96}, {20, -20, 0xF0, 0x5C}, {0, 0, 0x88, 0x88}};
    for (const auto& o : offsets) {
        SCOPED_TRACE(::testing::Message() << o.dx << "," << o.dy);
        Aim(100 + o.dx, 100 + o.dy);
        EXPECT_EQ(TargetOffsetByte(&Hero()), o.clamped);
        EXPECT_EQ(TargetPointOffsetByte(&Hero()), o.clamped);
        // Not held to a range: an x offset past 7 spills into the y half, as the server reads it.
        EXPECT_EQ(TargetPointCellByte(&Hero()), o.cell);
    }
}

TEST_F(Class134SkillUseTest, TheGatesInTheirOrder) {
    // Each row changes as little as it can from the state ResetGates leaves, often beside a
    // neighbour that differs in one value, so a failure points at one gate. The prepare steps are
    // plain function pointers: their lambdas capture nothing and get the attributes and the skill
    // records as arguments.
    const struct {
        const char* what;
        int skill;
        void (*prepare)(HeroAttributes&, SkillInfo*);
        bool used;
    } cases[] = {
        {"41 with a sword", 41, [](HeroAttributes&, SkillInfo*) {}, true},
        {"41 bare-handed", 41, [](HeroAttributes& a, SkillInfo*) { a.equipment[0].type = -1; }, true},
        {"42 bare-handed", 42, [](HeroAttributes& a, SkillInfo*) { a.equipment[0].type = -1; }, false},
        {"42 with a staff-group item left", 42, [](HeroAttributes& a, SkillInfo*) { a.equipment[1].type = 2600; },
         false},
        {"63 without a party", 63, [](HeroAttributes&, SkillInfo*) { g_iPartyCount = 0; }, false},
        {"63 with a party", 63, [](HeroAttributes&, SkillInfo*) { g_iPartyCount = 2; }, true},
        {"63 in a duel", 63, [](HeroAttributes&, SkillInfo*) { g_iPartyCount = 2, g_DuelMgr.m_bDuelOn = true; }, false},
        {"63 in world 66", 63, [](HeroAttributes&, SkillInfo*) { g_iPartyCount = 2, g_MapManager.WorldActive = 66; }, false},
        {"56 without option 56", 56, [](HeroAttributes&, SkillInfo*) {}, false},
        {"56 with option 56", 56,
         [](HeroAttributes& a, SkillInfo*) {
             // The option sits on the left-hand item here, while the mount test further down puts
             // it on the right-hand one; skill 56 is let through with either.
             a.equipment[1].type = 10;
             a.equipment[1].specialCount = 1;
             a.equipment[1].specialId[0] = 56;
         },
         true},
        {"62 on a worn-out mount", 62,
         [](HeroAttributes& a, SkillInfo*) {
             // This row and the next differ only in the durability, 0 against 5, so it is the
             // mount item's wear that decides and not the mount being worn.
             Hero().Helper.Type = 7797;
             a.equipment[8].type = 6660;
             a.equipment[8].durability = 0;
         },
         false},
        {"62 on a mount with durability", 62,
         [](HeroAttributes& a, SkillInfo*) {
             Hero().Helper.Type = 7797;
             a.equipment[8].type = 6660;
             a.equipment[8].durability = 5;
         },
         true},
        {"62 in Zivad Ivodov", 62,
         [](HeroAttributes& a, SkillInfo*) {
             Hero().Helper.Type = 7797;
             a.equipment[8].durability = 5;
             g_MapManager.WorldActive = 19;
         },
         false},
        {"mana short", 41, [](HeroAttributes&, SkillInfo* skills) { skills[41].manaCost = 1001; }, false},
        {"mana exactly the cost", 41, [](HeroAttributes&, SkillInfo* skills) { skills[41].manaCost = 1000; }, true},
        {"AG short", 41, [](HeroAttributes&, SkillInfo* skills) { skills[41].abilityCost = 101; }, false},
        {"cooling down", 41,
         [](HeroAttributes& a, SkillInfo* skills) {
             // The skill record holds the full length of the cool-down, while the attributes hold
             // what is left of it, indexed by the slot the skill was learned in. Slot 4 matches
             // the Learn call in the loop below.
             skills[41].coolDown = 500;
             a.coolDowns[4] = 10;
         },
         false},
        {"energy short", 41,
         [](HeroAttributes& a, SkillInfo* skills) {
             // One point under the 60 needed, to pin the edge of the comparison together with the
             // next row.
             skills[41].requiredLevel = 100;
             skills[41].energyFactor = 10;  // 100 x 10 x 4 / 100 + 20 = 60
             a.energy = 59;
         },
         false},
        {"energy enough", 41,
         [](HeroAttributes& a, SkillInfo* skills) {
             // Base and added energy count together: 50 + 10 reaches 60 exactly, and exactly
             // enough passes.
             skills[41].requiredLevel = 100;
             skills[41].energyFactor = 10;
             a.energy = 50, a.addedEnergy = 10;
         },
         true},
        {"command short, class code 4", 41,
         [](HeroAttributes& a, SkillInfo* skills) {
             // The same shortfall, 29 against 30, is refused for class code 4 and ignored for
             // class code 1 in the next row, so the command gate depends on the class.
             Hero().Class = 4;
             skills[41].requiredCommand = 30;
             a.command = 29;
         },
         false},
        {"command short, class code 1", 41,
         [](HeroAttributes& a, SkillInfo* skills) {
             skills[41].requiredCommand = 30;
             a.command = 29;
         },
         true},
    };
    // Whether a skill was used is judged by any request having gone out. A drink would be such a
    // request too, so the row that is short of mana relies on an inventory without a potion. The
    // Requests call also empties the record, which keeps the rows apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGates();
        c.prepare(*m_Attributes, m_Skills.get());
        Learn(4, c.skill);
        Aim(101, 100);
        UseClass134Skill(&Hero(), c.skill, 3.0f);
        EXPECT_EQ(!Requests().empty(), c.used);
    }
}

TEST_F(Class134SkillUseTest, IdsPastTheSkillTableAreNeverLookedUp) {
    // 5465 passes the bare-hand rule by name, but no skill lies past the 650 records: not even the mana
    // gate, which would drink for a mana below any cost, is reached.
    m_Attributes->equipment[0].type = -1;
    // Below even a cost of zero, so reaching the mana gate would set off a drink and show up in
    // the potion delay checked below.
    m_Attributes->mana = -1;
    ASSERT_TRUE(Inventory()->InsertItem(3, PotionBytes()));
    // 650 is the first id past the end, since the records run from 0 to 649; the other two lie far
    // beyond it.
    for (int skill : {5465, 5469, 650}) {
        SCOPED_TRACE(skill);
        Learn(4, skill);
        UseClass134Skill(&Hero(), skill, 3.0f);
        EXPECT_TRUE(Requests().empty());
        EXPECT_EQ(g_PotionUseDelay, 0);
    }
}

// The order pinned here is mana, then AG, then the cool-down, then energy. Moving the cool-down
// start behind the energy gate, or the drink behind the party gate, changes what a refused skill
// leaves behind.
TEST_F(Class134SkillUseTest, ARefusedSkillStillDrinksAndTheCoolDownStartsBeforeTheEnergyGate) {
    ASSERT_TRUE(Inventory()->InsertItem(3, PotionBytes()));
    g_iPartyCount = 0;
    // More than the 1000 mana the hero has, so the mana gate looks for a potion even though the
    // missing party would refuse skill 63 anyway.
    m_Skills[63].manaCost = 2000;
    Learn(4, 63);
    UseClass134Skill(&Hero(), 63, 3.0f);
    // The potion was put in at inventory place 3 and the request names it as 15, so the wire
    // counts 12 places before the first one of the inventory.
    EXPECT_EQ(Requests(), (std::vector<Frame>{{0xC1, 6, 0x26, 15, 0, 0}})) << "the party gate does not stop the drink";

    m_Skills[41].coolDown = 700;
    m_Skills[41].abilityCost = 101;
    // A second slot, so that the cool-down is seen to be kept under the slot number, 5, and not
    // under the skill's id.
    Learn(5, 41);
    UseClass134Skill(&Hero(), 41, 3.0f);
    EXPECT_EQ(m_Attributes->coolDowns[5], 0) << "AG short: no cool-down";

    // Takes the AG shortfall away again, so that energy is the only gate left to refuse: it needs
    // 100 x 10 x 4 / 100 + 20 = 60 and the hero has none of the base kind.
    m_Skills[41].abilityCost = 0;
    m_Skills[41].requiredLevel = 100;
    m_Skills[41].energyFactor = 10;
    m_Attributes->energy = 0;
    UseClass134Skill(&Hero(), 41, 3.0f);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(m_Attributes->coolDowns[5], 700) << "energy short: the cool-down has started";
}

// The drink waits for an answer to the last item use; a server notice of kind 1 is such an answer.
TEST_F(Class134SkillUseTest, ANoticeAnswersTheDrinkAndTheNextShortfallDrinksAgain) {
    ASSERT_TRUE(Inventory()->InsertItem(3, PotionBytes()));
    // Saved only after the assertion above, which may leave the test early. The checks from here
    // on carry on after a failure, so the scene state is restored at the end in any case.
    const int savedScene = g_iSceneState;
    g_iSceneState = 5;
    m_Skills[41].manaCost = 2000;
    Learn(4, 41);
    const Frame drink = {0xC1, 6, 0x26, 15, 0, 0};
    UseClass134Skill(&Hero(), 41, 3.0f);
    EXPECT_EQ(Requests(), (std::vector<Frame>{drink}));
    UseClass134Skill(&Hero(), 41, 3.0f);
    EXPECT_TRUE(Requests().empty()) << "the first drink is not answered yet";
    // The kind stands at byte 3 and the text starts at byte 13. The copy of five bytes takes the
    // closing zero of the four-letter word with it.
    uint8_t notice[20] = {0xC1, 20, 0x0D, 1};
    std::memcpy(notice + 13, "busy", 5);
    ReceiveNotice(notice);
    UseClass134Skill(&Hero(), 41, 3.0f);
    EXPECT_EQ(Requests(), (std::vector<Frame>{drink}));
    g_iSceneState = savedScene;
}

TEST_F(Class134SkillUseTest, StrikeFamiliesTurnThenSend) {
    // In these rows b6 is the clamped offset byte for 55, 236 and 237, and zero for 41 and 330.
    // For 236 aimed two east and two north, x gives 2 + 8 = 10 and y gives -2 + 8 = 6, so 0xA6.
    // The action column is not looked at in the row that sends nothing.
    const struct {
        const char* what;
        int skill, tx, ty;
        bool sends;
        uint8_t b6, b7;  // b7 == 1: the reverse heading byte
        bool scale255;
        int action;
    } cases[] = {
        {"41 far beyond reach still strikes", 41, 120, 100, true, 0, 0, false, 65},
        {"330 runs the case of 41", 330, 101, 100, true, 0, 0, false, 65},
        {"55 in reach", 55, 102, 102, true, 0xAA, 0, false, 65},
        {"55 out of reach only turns", 55, 110, 100, false, 0, 0, false, 0},
        {"236 in reach", 236, 102, 98, true, 0xA6, 1, true, 184},
        {"237 in reach", 237, 101, 100, true, 0x98, 1, true, 183},
    };
    // Skill 55 has a strength gate of its own; without this its two rows would say nothing about
    // reach.
    m_Attributes->strength = 596;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Learn(4, c.skill);
        Hero().Object.CurrentAction = 1;
        // None of the aims in the table gives a heading of 3 degrees, so any turn shows as a
        // change from this value.
        Hero().Object.Angle[2] = 3.0f;
        Hero().Moving = 1;
        Aim(c.tx, c.ty);
        UseClass134Skill(&Hero(), c.skill, 3.0f);
        // Read after the use, because the request carries the heading the hero has turned to, not
        // the one he had before.
        const float heading = Hero().Object.Angle[2];
        EXPECT_NE(heading, 3.0f) << "the hero has turned";
        const std::vector<Frame> sent = Requests();
        if (!c.sends) {
            EXPECT_TRUE(sent.empty());
            // The walk goes on when skill 55 is out of reach; only a strike that is sent stops it.
            EXPECT_EQ(Hero().Moving, 1);
            continue;
        }
        const uint8_t h = HeadingByte(heading, c.scale255 ? 255.0f : 256.0f);
        const uint8_t b7 = c.b7 == 1 ? BackHeadingByte(heading) : 0;
        EXPECT_EQ(sent, (std::vector<Frame>{Area(c.skill, 100, 100, h, c.b6, b7, 0xFFFF, 0)}));
        EXPECT_EQ(Hero().Object.CurrentAction, c.action);
        EXPECT_EQ(Hero().Moving, 0);
    }
}

TEST_F(Class134SkillUseTest, SkillFiftyFiveWantsStrength596CountedInSixteenBits) {
    const struct {
        int32_t base;
        uint16_t added;
        bool sends;
    } cases[] = {{500, 96, true}, {500, 95, false}, {596, 0, true}, {65536 + 500, 95, false}};
    Learn(4, 55);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.base << "+" << c.added);
        m_Attributes->strength = c.base, m_Attributes->addedStrength = c.added;
        Aim(101, 100);
        UseClass134Skill(&Hero(), 55, 3.0f);
        EXPECT_EQ(!Requests().empty(), c.sends);
    }
}

TEST_F(Class134SkillUseTest, SkillFiftySixStaysHomeOnAMount) {
    // Grants the option that skill 56 asks for, so the refusal below can only come from the mount.
    // Once the mount is taken off, the same call goes through with nothing else changed.
    m_Attributes->equipment[0].specialCount = 1;
    m_Attributes->equipment[0].specialId[0] = 56;
    Learn(4, 56);
    Aim(101, 100);
    Hero().Helper.Type = 7830;
    Hero().Object.Angle[2] = 3.0f;
    UseClass134Skill(&Hero(), 56, 3.0f);
    EXPECT_TRUE(Requests().empty());
    EXPECT_FLOAT_EQ(Hero().Object.Angle[2], 3.0f) << "not even the turn";
    Hero().Helper.Type = -1;
    UseClass134Skill(&Hero(), 56, 3.0f);
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Hero().Object.CurrentAction, 145);
}

TEST_F(Class134SkillUseTest, PointAimedGroupsCarryTheCellOffsetAndTheirTile) {
    // The action depends on the skill, the mount and the safe zone together: 65 gives 152 on a
    // mount inside a safe zone and 95 on another mount outside. The request carries the hero's
    // tile except for 232, which carries the target's. In the row that sends nothing, action 1 is
    // simply the one set beforehand.
    const struct {
        const char* what;
        int skill, tx, ty, helper;
        uint8_t safeZone;
        float range;
        bool sends;
        int reqX, reqY;
        uint8_t extra1;
        int action;
    } cases[] = {
        {"78 ten east, twelve north", 78, 110, 88, -1, 0, 20.0f, true, 100, 100, 0xF0, 80},
        {"518 on a mount outside", 518, 101, 100, 7796, 0, 3.0f, true, 100, 100, 0x98, 82},
        {"520 on 7830 inside a safe zone", 520, 101, 100, 7830, 1, 3.0f, true, 100, 100, 0x98, 80},
        {"65 on 7797 inside a safe zone", 65, 101, 100, 7797, 1, 3.0f, true, 100, 100, 0x98, 152},
        {"65 on 7830 outside", 65, 101, 100, 7830, 0, 3.0f, true, 100, 100, 0x98, 95},
        {"62 on 7797 outside", 62, 101, 100, 7797, 0, 3.0f, true, 100, 100, 0x98, 87},
        {"62 on 7796: nothing at all", 62, 101, 100, 7796, 0, 3.0f, false, 0, 0, 0, 1},
        {"42 from the hero's tile", 42, 102, 101, 3, 0, 3.0f, true, 100, 100, 0, 66},
        {"232 at the target's tile", 232, 102, 101, 3, 0, 3.0f, true, 102, 101, 0, 176},
    };
    // Skill 62 also asks for a mount item with durability left, so one is worn through the whole
    // table; the row on 7796 is then refused for the mount model alone.
    m_Attributes->equipment[8].type = 6660;
    m_Attributes->equipment[8].durability = 9;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hero().Helper.Type = static_cast<int16_t>(c.helper);
        Hero().SafeZone = c.safeZone;
        Hero().Object.CurrentAction = 1;
        Hero().Moving = 1;
        // A value other than -1, so that a cleared repetition would be noticed; a skill in reach,
        // or one refused for its mount, must leave it alone.
        g_HeldAttackMode = 2;
        Learn(4, c.skill);
        Aim(c.tx, c.ty);
        UseClass134Skill(&Hero(), c.skill, c.range);
        EXPECT_EQ(Hero().Object.CurrentAction, c.action);
        EXPECT_EQ(g_HeldAttackMode, 2);
        const std::vector<Frame> sent = Requests();
        if (!c.sends) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        // Taken from the function under test, since the first test already pins its values against
        // fixed numbers; here only its place in the frame matters.
        const uint8_t cell = TargetPointCellByte(&Hero());
        EXPECT_EQ(sent, (std::vector<Frame>{Area(c.skill, c.reqX, c.reqY, HeadingByte(Hero().Object.Angle[2], 256.0f),
                                                 c.extra1, cell, 0xFFFF, 0)}));
        EXPECT_EQ(Hero().Moving, 0);
    }
    // Rests on the aim of the last row, (102, 101) seen from (100, 100): y gives 1 + 8 = 9 in the
    // high half, x gives 2 + 8 = 10 in the low half.
    EXPECT_EQ(TargetPointCellByte(&Hero()), 0x9A) << "two east, one south";
}

// Skill 78 hands the hero's own body to the effects' hit step: a monster beside the hero must not end it.
TEST_F(Class134SkillUseTest, SkillSeventyEightBesideAMonsterLeavesTheHeroStanding) {
    CHARACTER& monster = Target(101, 100);
    monster.Object.Kind = 2;
    monster.Object.Visible = 1;
    Hero().Object.Visible = 1;
    g_QueuedSkillTarget = 3;
    Learn(4, 78);
    Aim(101, 100);
    UseClass134Skill(&Hero(), 78, 3.0f);
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Hero().Object.Live, 1);
    EXPECT_EQ(Hero().Object.CurrentAction, 80);
    EXPECT_EQ(monster.Object.Live, 1);
}

TEST_F(Class134SkillUseTest, PointAimedSkillsOutOfReachEndTheRepetition) {
    // The target is ten tiles off with a reach of three. Skills 42 and 232 turn the hero before
    // they test the reach, 78 and 65 test it first, so only the former leave a new heading. All
    // four set the held attack mode to -1 and let the walk go on.
    const struct {
        int skill;
        bool turned;
    } cases[] = {{78, false}, {65, false}, {42, true}, {232, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        Hero().Object.Angle[2] = 3.0f;
        Hero().Moving = 1;
        g_HeldAttackMode = 2;
        Learn(4, c.skill);
        Aim(110, 100);
        UseClass134Skill(&Hero(), c.skill, 3.0f);
        EXPECT_TRUE(Requests().empty());
        EXPECT_EQ(g_HeldAttackMode, -1);
        EXPECT_EQ(Hero().Moving, 1);
        EXPECT_EQ(Hero().Object.Angle[2] != 3.0f, c.turned);
    }
}

TEST_F(Class134SkillUseTest, TheMakersWordKeepsOnlyTheRequestBack) {
    std::strcpy(Hero().Name, "Xhalvornz");
    g_iPartyCount = 2;
    Target(102, 100, 0x0456).Object.Kind = 2;
    g_QueuedSkillTarget = 3;
    // An action of 0 means that it is not checked for that skill. The hero still stops and plays
    // the action in the other rows, so only the sending is held back and not the skill use as a
    // whole.
    const struct {
        int skill, action;
    } cases[] = {{41, 65}, {48, 67}, {76, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        platform::ManualClockAdvance(1000);
        Hero().Object.CurrentAction = 1;
        Hero().Moving = 1;
        Learn(4, c.skill);
        Aim(102, 100);
        UseClass134Skill(&Hero(), c.skill, 3.0f);
        EXPECT_TRUE(Requests().empty());
        EXPECT_EQ(Hero().Moving, 0);
        if (c.action != 0) { EXPECT_EQ(Hero().Object.CurrentAction, c.action); }
    }
    EXPECT_EQ(Hero().SkillTargetIndex, 3) << "skill 76 still names its target";
    // Elsewhere skill 76 takes the next serial with each request, so a serial still at 0 shows
    // that the hold-back comes before the number is drawn.
    EXPECT_EQ(g_MagicSerial, 0) << "and draws no serial";
    EXPECT_EQ(g_SkillRequestTick, 0u) << "the self-cast stamps nothing";
    // Differs from the first name only in the case of the second letter, so the comparison must
    // respect case.
    std::strcpy(Hero().Name, "XHalvornz");
    Learn(4, 48);
    UseClass134Skill(&Hero(), 48, 3.0f);
    EXPECT_EQ(Requests(), (std::vector<Frame>{Magic(48, 0x0777)})) << "the capital spelling is another word";
}

// Counts the live ribbons of one type in the shared pool. Ribbons of earlier uses may still be
// alive, so callers that want the yield of one use take the difference of two counts.
int LiveRibbons(int type) {
    int n = 0;
    for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type;
    return n;
}

TEST_F(Class134SkillUseTest, SkillTwoThirtyEightNamesEveryQueuedTargetAndSpreadsItsEffects) {
    ClearEffectPools();
    // A player the hero may not hit: 236 sends no key, 238 its own.
    Target(101, 100, 0x0456).Object.Kind = 1;
    g_SelectedCharacter = 3;
    g_QueuedSkillTarget = 3;
    Aim(101, 100);
    Learn(4, 236);
    UseClass134Skill(&Hero(), 236, 3.0f);
    Frame sent = NextRequest();
    ASSERT_EQ(sent.size(), 13u);
    // Bytes 10 to 12 are the key, high byte first, and the serial. The target is queued and
    // selected, yet 236 sends 0xFFFF for it, where 238 below sends 0x0456 for the same one.
    EXPECT_EQ(Frame(sent.begin() + 10, sent.end()), (Frame{0xFF, 0xFF, 0}));

    const struct {
        int helper, action;
    } mounts[] = {{-1, 80}, {7796, 82}, {7830, 92}};
    for (const auto& m : mounts) {
        SCOPED_TRACE(m.helper);
        Hero().Helper.Type = static_cast<int16_t>(m.helper);
        // Taken before the use, so that the eight ribbons of each mount are counted apart from
        // those already in the pool.
        const int ribbons = LiveRibbons(32403);
        Learn(4, 238);
        UseClass134Skill(&Hero(), 238, 3.0f);
        sent = NextRequest();
        ASSERT_EQ(sent.size(), 13u);
        EXPECT_EQ(Frame(sent.begin() + 10, sent.end()), (Frame{0x04, 0x56, 0}));
        EXPECT_EQ(Hero().Object.CurrentAction, m.action);
        EXPECT_EQ(LiveRibbons(32403) - ribbons, 8);
    }
    // Effects of this type may lie in the general pool or with the skill effect manager, so both
    // are searched and only the total is held to a number.
    int effects = 0;
    for (const OBJECT& o : g_EffectPool) effects += o.Live && o.Type == 32119;
    for (int i = 0; i < MAX_SKILL_EFFECTS; ++i) {
        const OBJECT* o = g_SkillEffectMgr.GetEffect(i);
        effects += o->Live && o->Type == 32119;
    }
    EXPECT_EQ(effects, 15) << "five for each of the three uses";
    ClearEffectPools();
}

TEST_F(Class134SkillUseTest, SkillTwoThirtyEightOutOfReachWalksTowardTheTarget) {
    Learn(4, 238);
    Aim(110, 100);
    Hero().Moving = 0;
    UseClass134Skill(&Hero(), 238, 3.0f);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(Hero().Moving, 1);
    // Guards the index of the last step below, which an empty path would turn into -1.
    ASSERT_GE(Hero().Path.StepCount, 2);
    // With a reach of 3 the walk toward tile 110 may end at 110 - 3 = 107.
    EXPECT_EQ(Hero().Path.X[Hero().Path.StepCount - 1], 107) << "the path ends in reach of the target";
    EXPECT_EQ(Hero().PendingAction, 0);
}

TEST_F(Class134SkillUseTest, SkillSeventySixApproachesAtATimesOnePointTwoTheReach) {
    Learn(4, 76);
    Target(108, 100, 0x0456).Object.Kind = 2;
    g_SelectedCharacter = 3;
    g_QueuedSkillTarget = 3;
    Aim(108, 100);
    Hero().Moving = 0;
    UseClass134Skill(&Hero(), 76, 5.0f);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(Hero().Moving, 1);
    ASSERT_GE(Hero().Path.StepCount, 2);
    // The approach uses the reach times 1.2: 5 x 1.2 = 6, and 108 - 6 = 102. That is still outside
    // the plain reach of 5.
    EXPECT_EQ(Hero().Path.X[Hero().Path.StepCount - 1], 102) << "six tiles short of the target, not five";
    EXPECT_EQ(Hero().PendingAction, 0) << "nothing queued for the arrival";

    // Puts the hero four tiles from the target, inside the plain reach, so the next use strikes
    // instead of walking. The offset byte is then 0x8C: y 0 + 8 in the high half, x 4 + 8 in the
    // low half.
    Place(Hero(), 104, 100);
    UseClass134Skill(&Hero(), 76, 5.0f);
    const float heading = Hero().Object.Angle[2];
    // A target the skill rules refuse is still named in the hero, the request carries no key.
    EXPECT_EQ(Requests(), (std::vector<Frame>{Area(76, 104, 100, HeadingByte(heading, 256.0f), 0, 0x8C, 0xFFFF, 1)}));
    EXPECT_EQ(Hero().SkillTargetIndex, 3);
    UseClass134Skill(&Hero(), 76, 5.0f);
    EXPECT_EQ(NextRequest().back(), 2) << "the serial rolls on";
}

// The chain of 76 strikes the target the skill use named, once the server's echo has started the
// hero's attack and the attack reaches its release.
TEST_F(Class134SkillUseTest, SkillSeventySixsChainStrikesTheTargetTheUseNamed) {
    ClearEffectPools();
    Learn(4, 76);
    CHARACTER& t = Target(102, 100, 0x0456);
    t.Object.Kind = 2;
    t.Object.Visible = 1;
    g_SelectedCharacter = 3;
    g_QueuedSkillTarget = 3;
    Aim(102, 100);
    UseClass134Skill(&Hero(), 76, 5.0f);
    ASSERT_EQ(Requests().size(), 1u);
    // The echo names its caster by key, so the hero must carry the key that is written into it for
    // the attack to be started on him.
    Hero().Key = static_cast<int16_t>(g_HeroKey);
    const uint8_t echo[] = {0xC1, 10, 0x1E, 0, 76, static_cast<uint8_t>(g_HeroKey >> 8),
                            static_cast<uint8_t>(g_HeroKey), 100, 100, 0};
    ASSERT_TRUE(ReceiveMagicContinue(echo, sizeof echo, false));
    // Steps the hero until the release clears his attack time. The limit of 50 ticks keeps a stuck
    // attack from hanging the test, and the assertion below tells the two endings apart.
    for (int tick = 0; tick < 50 && Hero().AttackTime != 0; ++tick) UpdateCharacterActions(&Hero(), &Hero().Object);
    ASSERT_EQ(Hero().AttackTime, 0) << "the attack reached its release";
    // Sub-type 4 (variant 1 plus 3) is drawn for the skill's own target alone, twice.
    int ownTarget = 0;
    for (const RibbonTrail& r : g_RibbonPool) ownTarget += r.Live && r.Type == 390 && r.SubType == 4;
    EXPECT_EQ(ownTarget, 2);
    ClearEffectPools();
}

TEST_F(Class134SkillUseTest, TheTargetedWeaponSkillWaitsOutTheStrokeOfASkill) {
    m_Attributes->equipment[0].specialCount = 1;
    m_Attributes->equipment[0].specialId[0] = 18;
    Learn(4, 18);
    // The queue holds a slot number rather than a skill id: slot 4, where skill 18 was learned
    // just above.
    g_QueuedSkillIsSlot = 1;
    g_QueuedSkill = 4;
    // What counts as busy depends on the body: action 61 holds back the player body 1129 but not
    // body 500, which is held back in action 3 instead.
    const struct {
        const char* what;
        int body, action;
        bool used;
    } cases[] = {
        {"player body in 186", 1129, 186, false}, {"player body in 61", 1129, 61, false},
        {"player body in 145", 1129, 145, false}, {"player body standing", 1129, 1, true},
        {"another body in 3", 500, 3, false},     {"another body in 61", 500, 61, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ManualClockAdvance(1000);
        Hero().Object.Type = c.body;
        Hero().Object.CurrentAction = static_cast<uint16_t>(c.action);
        EXPECT_EQ(UseTargetedSkill(&Hero(), &m_Attributes->equipment[0]), c.used);
        // A busy hero must send nothing at all, so the refused rows compare with an empty list and
        // do not rely on the return value alone.
        EXPECT_EQ(Requests(), c.used ? std::vector<Frame>{Magic(18, 0x0777)} : std::vector<Frame>{});
    }
    // The loop ends on the other body, so the player body is put back.
    Hero().Object.Type = 1129;
}

}  // namespace

namespace {

using namespace cast_test;
using Class134ArrivalTest = SkillCastTest;

TEST_F(Class134ArrivalTest, AQueuedFiftyFiveIsStruckOnArrival) {
    // This suite runs on the plain fixture, without the class, weapon and aim helpers of the one
    // above, so each test sets what the gates need by hand.
    Hero().Class = 1;
    m_Attributes->equipment[0].type = 3;
    m_Attributes->strength = 596;
    Learn(4, 55);
    Target(102, 100, 0x0456);
    // The centre of tile (102, 100): 102 x 100 + 50 = 10250 and 100 x 100 + 50 = 10050. It has to
    // match the tile set further down.
    Hero().SkillTargetPosition[0] = 10250.0f, Hero().SkillTargetPosition[1] = 10050.0f;
    g_QueuedSkillIsSlot = 1;
    g_QueuedSkill = 4;
    // No character is queued, although one stands on the tile, so the strike has to go by the
    // aimed point.
    g_QueuedSkillTarget = -1;
    g_TargetX = 102, g_TargetY = 100;
    Run(5);
    const Frame f = NextRequest();
    ASSERT_EQ(f.size(), 13u);
    // The comparison stops before byte 7, the heading. Byte 8 is then checked by itself: x 2 + 8 =
    // 10 and y 0 + 8 = 8 give 0xA8.
    EXPECT_EQ(Frame(f.begin(), f.begin() + 7), (Frame{0xC1, 13, 0x1E, 0, 55, 100, 100}));
    EXPECT_EQ(f[8], 0xA8) << "two tiles east";
    EXPECT_EQ(Hero().Object.CurrentAction, 65);
}

TEST_F(Class134ArrivalTest, TheFixedHandSkillsLookAtTheRightHandWeapon) {
    Hero().Class = 1;
    Target(101, 100, 0x0456).Object.Kind = 2;
    g_SelectedCharacter = 3;
    Learn(4, 43);
    // The weapon is given as a model, so 1137 is added to the item type; 2600 is the item type the
    // gate table uses for the staff group.
    const struct {
        const char* what;
        int rightWeapon;  // model, -1 none
        bool used;
    } cases[] = {{"a sword", 3 + 1137, true}, {"no weapon", -1, false}, {"a staff", 2600 + 1137, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ManualClockAdvance(1000);
        Hero().Weapon[0].Type = static_cast<int16_t>(c.rightWeapon);
        Hero().Object.CurrentAction = 1;
        // The queue is filled anew for each row, so that no row depends on what the use before it
        // left there.
        g_QueuedSkillIsSlot = 1;
        g_QueuedSkill = 4;
        g_QueuedSkillTarget = 3;
        // Offered for the left hand: the right hand's weapon decides all the same.
        EXPECT_EQ(UseTargetedSkill(&Hero(), &m_Attributes->equipment[1]), c.used);
        // Throws away what the row sent, so that the frames do not pile up for the next one; only
        // the return value is judged here.
        Requests();
    }
}

}  // namespace

