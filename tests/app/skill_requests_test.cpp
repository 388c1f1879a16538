// The common rules of the hero's skill requests: the three request layouts, the 300 ms gap and its
// exempt skills, the serial, the maker's word, the skill costs and the automatic mana potion.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/started_window_system.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/skill_table.h"
#include "data/text_table.h"
#include "effects/magic_serial.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "hero/hero_control.h"
#include "hero/requests/hero_requests.h"
#include "hero/requests/skill_costs.h"
#include "hero/requests/skill_requests.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "ui/framework/item_msgbox.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/items/my_inventory.h"
#include "support/test_files.h"

namespace {

using nettest::EncryptedSize;

// A wire item of group and index (index below 256).
std::vector<uint8_t> WireItem(int group, int index) {
    // The group goes into the high nibble of byte 5, so 14 becomes 0xE0 and a group above 15 would
    // lose its top bits in the cast. The item types noted in the potion test match group * 512 +
    // index: 14 * 512 + 4 = 7172.
    std::vector<uint8_t> b(12, 0);
    b[0] = static_cast<uint8_t>(index);
    b[2] = 1;
    b[5] = static_cast<uint8_t>(group << 4);
    b[6] = 0xFF;
    return b;
}

// Runs the real request code against a hero, an attribute block and a skill table owned by the
// fixture. The global pointers are swapped in SetUp and put back in TearDown, before the members
// they point to are destroyed.
class SkillRequestRules : public ::testing::Test {
protected:
    test_support::StartedWindowSystem m_Windows;
    void SetUp() override {
        ASSERT_TRUE(wire.Open(183));
        m_SavedHero = g_pHero;
        m_SavedAttributes = g_HeroAttributes;
        m_SavedSkills = g_SkillInfo;
        m_Skills.assign(MAX_SKILLS, SkillInfo{});
        // The global points into the vector's storage, so tests may edit entries of m_Skills but
        // must not resize it.
        g_SkillInfo = m_Skills.data();
        m_Attributes.reset(new HeroAttributes());
        InitHeroAttributes(m_Attributes.get());
        g_HeroAttributes = m_Attributes.get();
        g_Characters[0].Reset();
        g_pHero = &g_Characters[0];
        std::strcpy(g_pHero->Name, "Brannoc");
        // A zero stamp against a clock at 100000 leaves the first gap check of a test free to
        // pass.
        g_SkillRequestTick = 0;
        g_LastSkill = 0;
        g_MagicSerial = 0;
        g_PotionUseDelay = 0;
        g_byUseItemOption = 0;
        platform::UseManualClock(100000);
        // A text of its own under 474 lets ChatLines count this refusal by exact match.
        g_TextTable.AddText(474, "close the windows first");
        ASSERT_TRUE(m_Windows.Start());
        ResetWindows();
    }
    void TearDown() override {
        // The windows are emptied while the window system still runs, hence before Stop.
        ResetWindows();
        m_Windows.Stop();
        g_TextTable.RemoveText(474);
        platform::ResetClockHooks();
        g_SkillRequestTick = 0;
        g_LastSkill = 0;
        g_MagicSerial = 0;
        g_PotionUseDelay = 0;
        g_byUseItemOption = 0;
        g_Characters[0].Reset();
        g_pHero = m_SavedHero;
        g_HeroAttributes = m_SavedAttributes;
        g_SkillInfo = m_SavedSkills;
    }
    // Takes the size of the request before encryption. Clearing lastSerial first makes the check
    // below prove that this read delivered a serial, not an earlier one.
    std::vector<uint8_t> Next(size_t plainSize) {
        wire.lastSerial = -1;
        std::vector<uint8_t> frame = wire.Next(EncryptedSize(plainSize));
        EXPECT_GE(wire.lastSerial, 0);
        return frame;
    }
    static void ResetWindows() {
        CNewUISystem::GetInstance()->HideAll();
        CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->ClearAllLines();
        Inventory()->RemoveAllItems();
    }
    static CNewUIMyInventory* Inventory() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }
    static int ChatLines(const char* text) {
        const CNewUIChatLogWindow* chat = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
        int n = 0;
        // The comparison counts as 0 or 1, so n ends as the number of equal lines in chat list 4.
        for (int i = 0; i < chat->GetLineCount(4); ++i) n += chat->GetLine(4, i)->text == text;
        return n;
    }

    nettest::RequestWire wire;
    CHARACTER* m_SavedHero = nullptr;
    HeroAttributes* m_SavedAttributes = nullptr;
    SkillInfo* m_SavedSkills = nullptr;
    std::vector<SkillInfo> m_Skills;
    std::unique_ptr<HeroAttributes> m_Attributes;
};

TEST_F(SkillRequestRules, TheThreeRequestsCarryTheirFieldsHighByteFirst) {
    SendRequestMagic(0x0129, 0x0A0B);
    EXPECT_EQ(Next(7), (std::vector<uint8_t>{0xC1, 7, 0x19, 0x01, 0x29, 0x0A, 0x0B}));
    // The request takes the next serial, so 32 here shows up as 33 in the last byte of the frame,
    // and the target -1 as FF FF.
    g_MagicSerial = 32;
    uint8_t slot = 0;
    EXPECT_TRUE(SendRequestAreaSkill(0x0143, 17, 200, 0x40, 0x97, 0x2C, -1, &slot));
    EXPECT_EQ(Next(13), (std::vector<uint8_t>{0xC1, 13, 0x1E, 0x01, 0x43, 17, 200, 0x40, 0x97, 0x2C, 0xFF, 0xFF, 33}));
    EXPECT_EQ(g_LastSkill, 0x0143);
    g_byUseItemOption = 1;
    EXPECT_TRUE(SendRequestUseItem(63));
    // Inventory slots are sent with 12 added, so 63 goes out as 75. The last byte is
    // g_byUseItemOption, set to 1 above.
    EXPECT_EQ(Next(6), (std::vector<uint8_t>{0xC1, 6, 0x26, 75, 0, 1}));
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(SkillRequestRules, MagicRequestsKeepMoreThan300MsApartWhileExemptSkillsStillStamp) {
    EXPECT_TRUE(CheckSkillRequestGap(1));
    EXPECT_EQ(g_SkillRequestTick, 100000u);
    platform::ManualClockAdvance(300);
    // Exactly 300 ms is still too soon, and the refusal leaves the stamp alone, so repeated tries
    // do not prolong the wait: 1 ms later the request passes.
    EXPECT_FALSE(CheckSkillRequestGap(1));
    EXPECT_EQ(g_SkillRequestTick, 100000u);
    platform::ManualClockAdvance(1);
    EXPECT_TRUE(CheckSkillRequestGap(1));
    EXPECT_EQ(g_SkillRequestTick, 100301u);
    // Each of these passes only 10 ms after the previous stamp, yet sets the stamp itself, so an
    // ordinary skill right behind it has to wait.
    for (int skill : {40, 43, 261, 263, 336, 339, 342, 392, 552, 555, 559}) {
        platform::ManualClockAdvance(10);
        EXPECT_TRUE(CheckSkillRequestGap(skill)) << skill;
        EXPECT_EQ(g_SkillRequestTick, platform::GetTickCount()) << skill;
        EXPECT_FALSE(CheckSkillRequestGap(1)) << "right after " << skill;
    }
    // Mostly close neighbours of the exempt numbers, to catch a list that was widened into ranges.
    for (int skill : {0, 39, 41, 42, 44, 262, 340, 553, 560, 649}) EXPECT_FALSE(IsSkillWithoutRequestDelay(skill)) << skill;
}

// Across the wrap the 32-bit difference still holds: 201 - 0xFFFFFF9C is 301. For the clock that
// went back, 200 - 500 would come out as 4294966996 unsigned, so a plain unsigned comparison would
// wrongly let that case pass.
TEST_F(SkillRequestRules, TheGapIsCountedAcrossTheWrapOfTheTickCount) {
    const struct {
        uint32_t stamp, now;
        bool passes;
    } cases[] = {
        {0xFFFFFF9Cu, 100, false},  // 100 ms before the wrap, 100 ms after it: 200 ms
        {0xFFFFFF9Cu, 201, true},   // 301 ms
        {0xFFFFFFFFu, 299, false},  // 1 ms before the wrap, 299 ms after it: 300 ms
        {500, 200, false},          // a clock 300 ms back holds as well
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stamp << " -> " << c.now);
        platform::UseManualClock(c.now);
        g_SkillRequestTick = c.stamp;
        EXPECT_EQ(CheckSkillRequestGap(1), c.passes);
        EXPECT_EQ(g_SkillRequestTick, c.passes ? c.now : c.stamp);
    }
}

TEST_F(SkillRequestRules, AnAreaSkillRequestNeitherWaitsNorStamps) {
    EXPECT_TRUE(CheckSkillRequestGap(1));
    platform::ManualClockAdvance(5);
    EXPECT_TRUE(SendRequestAreaSkill(9, 1, 2, 3, 0, 0, -1, nullptr));
    Next(13);
    EXPECT_EQ(g_SkillRequestTick, 100000u);
    // 5 + 296 = 301 ms since the stamp at 100000. Had the area skill stamped at 100005, only 296
    // ms would have passed and the next check would fail.
    platform::ManualClockAdvance(296);
    EXPECT_TRUE(CheckSkillRequestGap(1));
}

TEST_F(SkillRequestRules, TheSerialRunsOneToFiftyAndANullOutTakesNone) {
    uint8_t out = 0;
    for (int i = 1; i <= 50; ++i) EXPECT_EQ(GetNextMagicSerial(&out), i);
    EXPECT_EQ(out, 50);
    // 0 is the answer for "no serial taken" and lies outside the range 1 to 50; the counter must
    // stay at 50, and the next real call wraps to 1, not 0.
    EXPECT_EQ(GetNextMagicSerial(nullptr), 0);
    EXPECT_EQ(g_MagicSerial, 50);
    EXPECT_EQ(GetNextMagicSerial(&out), 1);
    EXPECT_EQ(out, 1);
}

// The word is found anywhere in the name, at its start, middle or end, and the match is
// case-sensitive; one letter missing or a capital inside it lets the request go.
TEST_F(SkillRequestRules, TheMakersWordInSmallLettersKeepsTheAreaSkillHome) {
    const struct {
        const char* name;
        bool sent;
    } cases[] = {{"halvornX", false}, {"xhalvorny", false}, {"Xhalvorn", false}, {"Halvorn", true},
                 {"halvor", true},    {"HALVORN", true}};
    for (const auto& c : cases) {
        std::memset(g_pHero->Name, 0, sizeof g_pHero->Name);
        std::strcpy(g_pHero->Name, c.name);
        g_LastSkill = 77;
        EXPECT_EQ(SendRequestAreaSkill(12, 1, 2, 3, 0, 0, -1, nullptr), c.sent) << c.name;
        // A request held back must not become the last skill either, so the marker 77 survives.
        EXPECT_EQ(g_LastSkill, c.sent ? 12 : 77) << c.name;
        // Sent frames are read off here, otherwise the Quiet check at the end would trip over
        // them.
        if (c.sent) Next(13);
    }
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(SkillRequestRules, ShortManaDrinksTheLargestPotionOnceUntilTheServerAnswers) {
    m_Skills[20].manaCost = 50;
    g_HeroAttributes->mana = 49;
    // The largest potion is neither in the lowest slot nor inserted last, so taking the first
    // found or the newest would fail the test.
    ASSERT_TRUE(Inventory()->InsertItem(3, WireItem(14, 4).data()));   // 7172
    ASSERT_TRUE(Inventory()->InsertItem(40, WireItem(14, 6).data()));  // 7174, the largest
    ASSERT_TRUE(Inventory()->InsertItem(9, WireItem(14, 5).data()));   // 7173
    EXPECT_FALSE(CheckSkillCost(20));
    // The delay doubles as the mark of an outstanding request: while it is not zero, the second
    // check still fails for lack of mana but sends nothing.
    EXPECT_EQ(g_PotionUseDelay, 10);
    EXPECT_EQ(Next(6), (std::vector<uint8_t>{0xC1, 6, 0x26, 40 + 12, 0, 0}));
    EXPECT_FALSE(CheckSkillCost(20));
    EXPECT_TRUE(wire.Quiet());
    g_PotionUseDelay = 0;  // the server's answer
    Inventory()->DeleteItem(40);
    UseManaPotionForSkill();
    // With slot 40 emptied, the next largest is 7173 in slot 9, sent as 21.
    EXPECT_EQ(Next(6)[3], 9 + 12);
    EXPECT_EQ(ChatLines("close the windows first"), 0);
}

TEST_F(SkillRequestRules, AnOpenTradeOrStorageWindowIsToldEveryTryAndNoPotionGoes) {
    ASSERT_TRUE(Inventory()->InsertItem(0, WireItem(14, 4).data()));
    for (int window : {7, 8}) {
        CNewUISystem::GetInstance()->Show(window);
        ASSERT_TRUE(CNewUISystem::GetInstance()->IsVisible(window)) << window;
        UseManaPotionForSkill();
        UseManaPotionForSkill();
        CNewUISystem::GetInstance()->Hide(window);
    }
    // Two windows with two tries each give four lines: the text is not limited to once per
    // opening. The delay stays 0 because no request went out.
    EXPECT_EQ(ChatLines("close the windows first"), 4);
    EXPECT_EQ(g_PotionUseDelay, 0);
    // Closing the warehouse leaves it; no potion request goes.
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x82}));
    EXPECT_TRUE(wire.Quiet());
    // No potion at all: nothing, not even the text.
    Inventory()->DeleteItem(0);
    CNewUISystem::GetInstance()->Show(7);
    UseManaPotionForSkill();
    // The count stays at 4 although window 7 is open, so the lack of a potion must be settled
    // before the window is complained about.
    EXPECT_EQ(ChatLines("close the windows first"), 4);
}

TEST_F(SkillRequestRules, TheCostStepsStopAtTheFirstThatFails) {
    m_Skills[20].manaCost = 10;
    m_Skills[20].abilityCost = 5;
    m_Skills[20].coolDown = 900;
    g_HeroAttributes->skills[3] = 20;
    // The cool-down is kept per skill slot, not per skill number, so the hero's selected slot has
    // to be the one that holds skill 20.
    g_pHero->SkillSlot = 3;
    // Mana equal to the cost is enough; with 10 of 10 the check moves on and fails at the AG, 4 of
    // 5.
    g_HeroAttributes->mana = 10;
    g_HeroAttributes->ability = 4;
    EXPECT_FALSE(CheckSkillCost(20));  // AG short: the cool-down does not start
    EXPECT_EQ(g_HeroAttributes->coolDowns[3], 0);
    g_HeroAttributes->ability = 5;
    EXPECT_TRUE(CheckSkillCost(20));
    EXPECT_EQ(g_HeroAttributes->coolDowns[3], 900);
    EXPECT_FALSE(CheckSkillCost(20));  // still cooling down
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(SkillRequestRules, AUseKindTwoSkillWantsBuff19OnTheObjectAndSiegeSkillsTheSiege) {
    m_Skills[30].useKind = 2;
    m_Skills[31].useKind = 1;
    OBJECT& body = g_pHero->Object;
    body.Buffs.ClearBuffs();
    EXPECT_FALSE(IsSkillUsable(&body, 30));
    // A null object counts as one without the buff: it fails a skill of use kind 2 but does not
    // hinder one of kind 1.
    EXPECT_FALSE(IsSkillUsable(nullptr, 30));
    EXPECT_TRUE(IsSkillUsable(&body, 31));
    EXPECT_TRUE(IsSkillUsable(nullptr, 31));
    body.Buffs.RegisterBuff(19);
    EXPECT_TRUE(IsSkillUsable(&body, 30));
    // Buff 19 is still on here, so the refusal comes from the siege rule alone.
    EXPECT_FALSE(IsSkillUsable(&body, 44));  // no siege runs
    body.Buffs.ClearBuffs();
}

}  // namespace
