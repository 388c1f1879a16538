// The helper's settings windows: the detail pages into and out of the helper, and the pick-up names.
#include <gtest/gtest.h>

#include <string>

#include "core/language_helper.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/skill_table.h"
#include "data/text_table.h"
#include "helper/new_ui_macro.h"
#include "helper_fixture.h"
#include "support/scoped_texts.h"
#include "support/test_files.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_manager.h"

namespace {

// Drives the helper's settings windows without drawing them: CNewUIMacro with its pick-up list,
// and CNewUIMacroSub with the detail pages. Opening a window copies the helper's values into its
// controls, the tests change those controls, and a save writes them back, while a reset or a plain
// close leaves the helper as it was. Helper fields and the hero's class therefore have to be set
// before a window is opened. HelperWindows points g_pHero at a hero of its own, and
// HelperSettingsWindow adds skills and message boxes; both put the globals back in TearDown.
class HelperWindows : public HelperFixture {
protected:
    void SetUp() override {
        HelperFixture::SetUp();
        // The list's scroll bar loads its pictures from the sample run folder; the boxes need a language.
        ASSERT_TRUE(m_RunFolder.Enter(VASK_BINARY_DIR "/run"));
        // Made only when there is none yet; otherwise m_pLanguage stays null and the delete in
        // TearDown does nothing.
        if (!GetLanguageHelper()) m_pLanguage = new CLanguageHelper("Eng");
        m_pSavedHero = g_pHero;
        g_pHero = &hero;
        // The text behind refusal 3570, which AddPickName gives for a full list.
        g_TextTable.AddText(3570, "at most %d names");
    }
    void TearDown() override {
        // The hero is a member of the fixture, so the global must let go of it before the fixture
        // is destroyed.
        g_pHero = m_pSavedHero;
        delete m_pLanguage;
        HelperFixture::TearDown();
    }
    std::string BoxText(CUITextInputBox& box) {
        // Room for 15 characters and the closing zero, enough for the numbers and names read back
        // here.
        char text[16] = {};
        box.GetText(text, sizeof text);
        return text;
    }
    CHARACTER hero{};
    CHARACTER* m_pSavedHero = nullptr;
    CLanguageHelper* m_pLanguage = nullptr;
    test_support::WorkingFolder m_RunFolder;
};

TEST_F(HelperWindows, EveryDetailControlComesBackFromTheHelperAndGoesBackIntoIt) {
    // Base class 0 keeps the party buff on page 7's box and interval, every other class on page 6's.
    const struct {
        uint8_t classByte;
        int page;
        int buffBox;
        int otherBox;
    } cases[] = {{0, 7, 1, 0}, {2, 6, 0, 1}, {1, 6, 0, 1}, {0x10 | 2, 6, 0, 1}, {0x20, 7, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "class byte " << int(c.classByte));
        // The base class is what counts: 0x12 behaves as 2 and 0x20 as 0. Class 1 uses page 6's
        // box as well, although PartyBuffPage gives it no page of its own.
        hero.Class = c.classByte;
        helper.m_bPartyHeal = 1;
        helper.m_bPartyBuff = 1;
        helper.m_iPartyBuffInterval = 23;
        helper.m_byPartyHealPercent = 30;
        helper.m_byPotionPercent = 60;
        helper.m_byHealPercent = 80;
        helper.m_byDrainLifePercent = 90;
        helper.m_ActivationSkill[0].conditionSource = 1;
        helper.m_ActivationSkill[0].conditionCount = 3;
        helper.m_ActivationSkill[1].conditionSource = 0;
        helper.m_ActivationSkill[1].conditionCount = 2;
        CNewUIMacroSub sub;
        sub.SetPos(260, 0);
        // Reads the hero's class and the helper's fields, so it has to follow the assignments
        // above.
        sub.OpenPage(c.page);
        EXPECT_EQ(sub.GetTitleText(), 3554);
        EXPECT_TRUE(sub.GetCheck(0));
        EXPECT_TRUE(sub.GetCheck(1));
        EXPECT_EQ(BoxText(sub.GetNumberBox(c.buffBox)), "23");
        // Empty rather than a second copy, so the 12 typed below can reach the helper only through
        // the class's own box.
        EXPECT_EQ(BoxText(sub.GetNumberBox(c.otherBox)), "");
        // GetCheck goes by setting, GetCheckBox by box on the window: the party buff has box 2 on
        // page 7 and box 1 on page 6, and the unused one stays clear.
        EXPECT_TRUE(sub.GetCheckBox(c.page == 7 ? 2 : 1).IsChecked());
        EXPECT_FALSE(sub.GetCheckBox(c.page == 7 ? 1 : 2).IsChecked());
        // Sliders count in tenths, in the order party heal, potion, self-heal, drain life: 30
        // percent is 3.
        const int percents[] = {3, 6, 8, 9};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(sub.GetPercent(i), percents[i]) << "slider " << i;
        // Groups 0 and 1 are the first activation skill's condition source and count, groups 2 and
        // 3 the second's.
        const int options[] = {1, 3, 0, 2};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(sub.GetOption(i), options[i]) << "group " << i;

        sub.SetCheck(0, false);
        sub.SetCheck(1, false);
        sub.GetNumberBox(c.buffBox).SetText("12");
        for (int i = 0; i < 4; ++i) sub.SetPercent(i, i + 1);
        // Gives 3, 2, 1, 0, which differs from the loaded 1, 3, 0, 2 in every group, so an option
        // that isn't saved is noticed.
        for (int i = 0; i < 4; ++i) sub.SetOption(i, 3 - i);
        // Saves more than the open page: the potion percentage and the skills' conditions reach
        // the helper although a party page is showing.
        sub.SaveAndClose();
        EXPECT_FALSE(sub.IsVisible());
        EXPECT_EQ(helper.m_bPartyHeal, 0);
        EXPECT_EQ(helper.m_bPartyBuff, 0);
        EXPECT_EQ(helper.m_iPartyBuffInterval, 12);
        EXPECT_EQ(helper.m_byPartyHealPercent, 10);
        EXPECT_EQ(helper.m_byPotionPercent, 20);
        EXPECT_EQ(helper.m_byHealPercent, 30);
        EXPECT_EQ(helper.m_byDrainLifePercent, 40);
        EXPECT_EQ(helper.m_ActivationSkill[0].conditionSource, 3);
        EXPECT_EQ(helper.m_ActivationSkill[0].conditionCount, 2);
        EXPECT_EQ(helper.m_ActivationSkill[1].conditionSource, 1);
        EXPECT_EQ(helper.m_ActivationSkill[1].conditionCount, 0);
    }
}

TEST_F(HelperWindows, ResetAndCloseLeaveTheHelperAloneAndANonNumberSavesZero) {
    hero.Class = 2;
    helper.m_bPartyHeal = helper.m_bPartyBuff = 1;
    helper.m_iPartyBuffInterval = 40;
    helper.m_byPartyHealPercent = 90;
    CNewUIMacroSub sub;
    sub.OpenPage(6);
    // Puts 7, 50 percent and two cleared checks into the controls alone. Close then drops them,
    // and the helper keeps 40 and 90.
    sub.ResetPage();
    EXPECT_EQ(sub.GetNumber(0), 7);
    EXPECT_EQ(sub.GetPercent(0), 5);
    EXPECT_FALSE(sub.GetCheck(0));
    EXPECT_FALSE(sub.GetCheck(1));
    sub.Close();
    EXPECT_EQ(helper.m_iPartyBuffInterval, 40);
    EXPECT_EQ(helper.m_byPartyHealPercent, 90);
    EXPECT_EQ(helper.m_bPartyBuff, 1);

    sub.OpenPage(6);
    EXPECT_EQ(sub.GetNumber(0), 40);
    // Text that is no number counts as 0, and the save stores that 0 over the 40 instead of
    // refusing.
    sub.GetNumberBox(0).SetText("x");
    sub.SaveAndClose();
    EXPECT_EQ(helper.m_iPartyBuffInterval, 0);

    const struct {
        int page;
        int title;
    } titles[] = {{1, 3552}, {2, 3552}, {3, 3553}, {4, 3553}, {5, 3553}, {6, 3554}, {7, 3554}};
    // Pages 1 and 2 share a title, as do 3 to 5 and 6 to 7. The same window serves all rows, so
    // OpenPage has to renew the title.
    for (const auto& t : titles) {
        sub.OpenPage(t.page);
        EXPECT_EQ(sub.GetTitleText(), t.title) << "page " << t.page;
    }
}

TEST_F(HelperWindows, OnlyClassZeroAndTwoHaveAPartyBuffPage) {
    // 0 means that the class has no such page; 7 and 6 are page numbers.
    const int pages[8] = {7, 0, 6, 0, 0, 0, 0, 0};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(CNewUIMacro::PartyBuffPage(c), pages[c]) << "class " << c;
}

TEST_F(HelperWindows, TypedNamesAreTrimmedAndRefusedWhenBlankDoubledOrOverTwelve) {
    CNewUIMacro macro;
    macro.GetPickList().Create(468, 230, 154, 78, 5, HELPER_PICK_NAMES);
    CUITextInputBox& box = macro.GetNameBox();
    // The rows work on one list, so their order matters. "jewel dust" goes in beside "Jewel Dust"
    // because names are compared with their case; the second "Jewel Dust" is a double. A blank
    // entry stays in the box, a doubled one is cleared from it.
    const struct {
        const char* typed;
        int refusal;
        const char* stored;  // the last name afterwards
        const char* boxAfter;
    } steps[] = {
        {"   ", 3567, "", "   "},         {"  Jewel Dust ", 0, "Jewel Dust", ""},
        {"jewel dust", 0, "jewel dust", ""}, {"Jewel Dust", 3568, "jewel dust", ""},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.typed);
        box.SetText(s.typed);
        // 0 means the name was added; another value is the number of the text that says why not.
        EXPECT_EQ(macro.AddPickName(), s.refusal);
        const CMacroPickList& list = macro.GetPickList();
        // In the first row the list is still empty, so this asks for index -1, which must give an
        // empty name.
        EXPECT_EQ(list.GetName(list.GetCount() - 1), s.stored);
        EXPECT_EQ(BoxText(box), s.boxAfter);
    }
    // Two names are in by now, so index 2 gets "name 2" and index 11 gets "name 11": number and
    // position agree for the checks below.
    for (int i = macro.GetPickList().GetCount(); i < HELPER_PICK_NAMES; ++i) {
        box.SetText(("name " + std::to_string(i)).c_str());
        ASSERT_EQ(macro.AddPickName(), 0);
    }
    box.SetText("thirteenth");
    EXPECT_EQ(macro.AddPickName(), 3570);
    EXPECT_EQ(macro.GetPickList().GetCount(), HELPER_PICK_NAMES);
    // One past the last row gives an empty name, like the index before the first.
    EXPECT_EQ(macro.GetPickList().GetName(HELPER_PICK_NAMES), "");
    EXPECT_EQ(BoxText(box), "");

    // Saving writes the twelve back; opening again reads them in their order.
    macro.SaveSettings();
    EXPECT_EQ(helper.m_strPickName[0], "Jewel Dust");
    EXPECT_EQ(helper.m_strPickName[11], "name 11");
    // A gap among the helper's names closes on opening: with entry 1 blank, eleven names remain
    // and "name 2" moves up from index 2 to 1.
    helper.m_strPickName[1] = "";
    macro.OpeningProcess();
    EXPECT_EQ(macro.GetPickList().GetCount(), HELPER_PICK_NAMES - 1);
    EXPECT_EQ(macro.GetPickList().GetName(1), "name 2");
}

TEST_F(HelperWindows, DeletingMovesTheSelectionToTheRowBefore) {
    CMacroPickList list;
    list.Create(0, 0, 154, 78, 5, HELPER_PICK_NAMES);
    // Two different refusals: 3571 for a list without names, 3572 for one with names but no
    // selected row. Adding a name selects nothing.
    EXPECT_EQ(list.DeleteSelected(), 3571);
    for (const char* n : {"a", "b", "c", "d"}) list.AddName(n);
    EXPECT_EQ(list.DeleteSelected(), 3572);
    // Row 2 is "c". Once it is gone the selection drops to row 1 and "d" moves up into row 2.
    list.Select(2);
    EXPECT_EQ(list.DeleteSelected(), 0);
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(list.GetName(2), "d");
    // Row 0 has no row before it, so the selection becomes -1 although "b" and "d" remain.
    list.Select(0);
    EXPECT_EQ(list.DeleteSelected(), 0);
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    EXPECT_EQ(list.GetName(0), "b");
}

// The settings window over a hero whose skill list holds attack skills 10, 11, 12 and buffs 30, 31.
class HelperSettingsWindow : public HelperWindows {
protected:
    void SetUp() override {
        HelperWindows::SetUp();
        m_pSavedAttributes = g_HeroAttributes;
        m_pSavedSkills = g_SkillInfo;
        InitHeroAttributes(&attributes);
        g_HeroAttributes = &attributes;
        g_SkillInfo = skills.data();
        // Slots hold a position in this list, or -1 when empty, not a skill number: skill 11 is 1
        // and skill 31 is 4. The 68, 41 and 42 are there to be kept out of the choosers; 40 stays
        // at type 0 and counts as an attack skill.
        const int list[] = {10, 11, 12, 30, 31, 68, 40, 41, 42};
        for (int i = 0; i < 9; ++i) attributes.skills[i] = static_cast<uint16_t>(list[i]);
        attributes.skillCount = 9;
        for (int n : {30, 31}) skills[n].skillType = 1;
        skills[41].useKind = 3;   // kept out of both lists
        skills[42].skillType = 5;  // neither kind
        skills[12].skillType = 2;
        hero.Class = 1;
        // Refusals are shown as boxes through this manager, so it has to exist before a window
        // applies its rules.
        ASSERT_TRUE(VORN3B::CNewUIMessageBoxMng::GetInstance()->Create(&m_Manager));
        // Each text is its own number, so what Said returns tells which message was shown.
        for (int n : {3564, 3565, 3566, 3569}) texts.Set(n, std::to_string(n));
    }
    void TearDown() override {
        // Both globals point at members of the fixture and must be put back before those are
        // destroyed.
        g_HeroAttributes = m_pSavedAttributes;
        g_SkillInfo = m_pSavedSkills;
        // Boxes still open are deleted before the manager is released, and while the base
        // fixture's language is still there.
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        VORN3B::CNewUIMessageBoxMng::GetInstance()->Release();
        HelperWindows::TearDown();
    }
    // The texts of the boxes opened since the last call.
    std::vector<std::string> Said() {
        std::vector<std::string> said;
        VORN3B::CNewUIMessageBoxMng* boxes = VORN3B::CNewUIMessageBoxMng::GetInstance();
        // The cast takes for granted that the open boxes are common message boxes; a test that
        // opens another kind can't use this.
        for (VORN3B::CNewUIMessageBoxBase* box : boxes->GetMsgBoxes()) {
            std::string text;
            for (const VORN3B::MsgBoxTextLine* l : static_cast<VORN3B::CNewUICommonMessageBox*>(box)->GetLines())
                text += l->text;
            said.push_back(text);
        }
        // Emptied after the reading, so the next call reports new boxes only. The strings are
        // copies and outlive the boxes.
        boxes->DeleteAllMsgBoxes();
        return said;
    }
    HeroAttributes attributes{};
    std::vector<SkillInfo> skills = std::vector<SkillInfo>(MAX_SKILLS);
    HeroAttributes* m_pSavedAttributes = nullptr;
    SkillInfo* m_pSavedSkills = nullptr;
    VORN3B::CNewUIManager m_Manager;
    test_support::ScopedTexts texts;
};

TEST_F(HelperSettingsWindow, EveryControlOfAClassComesBackFromTheHelperAndGoesBackIntoIt) {
    helper.m_iHuntingRange = 3;
    helper.m_iPickRange = 5;
    helper.m_iBasicSkill = 11;
    helper.m_ActivationSkill[0] = {12, 1, 15, 0, 0, 0};
    helper.m_ActivationSkill[1] = {99, 0, 33, 1, 0, 0};  // no longer the hero's: an empty slot
    helper.m_iBuffSkill[0] = 31;
    helper.m_iMaxSecondsAway = 9;
    // The combo is on together with the first skill's delay, a pair that ApplyCheckRules turns
    // down on a click. Opening applies no such rule and must show both.
    helper.m_bLongRangeCounter = helper.m_bCombo = helper.m_bAutoRepair = helper.m_bPickAll = 1;
    helper.m_bUsePet = 1;  // its box is class page 4's only
    helper.m_iPetCommand = 2;
    helper.m_bPartyAutoAccept = helper.m_bSpareOption = 1;
    helper.m_strPickName[0] = "Gem";
    CNewUIMacro macro;
    macro.GetPickList().Create(468, 230, 154, 78, 5, HELPER_PICK_NAMES);
    macro.OpeningProcess();
    EXPECT_EQ(macro.GetClassPage(), 1);
    // The slots are the basic skill, the two activation skills and the two buffs. Skill 11 is at
    // position 1, 12 at 2 and 31 at 4; 99 isn't in the list, and the second buff was never set.
    EXPECT_EQ(macro.GetSlot(0), 1);
    EXPECT_EQ(macro.GetSlot(1), 2);
    EXPECT_EQ(macro.GetSlot(2), -1);
    EXPECT_EQ(macro.GetSlot(3), 4);
    EXPECT_EQ(macro.GetSlot(4), -1);
    EXPECT_TRUE(macro.IsChecked(1));
    EXPECT_TRUE(macro.IsChecked(7));
    EXPECT_TRUE(macro.IsChecked(3));
    EXPECT_FALSE(macro.IsChecked(9));  // hidden on this class page: left as it was
    EXPECT_EQ(BoxText(macro.GetNumberBox(0)), "9");
    // The delay loads even though skill 99 is gone, and goes back below beside the new skill 10.
    EXPECT_EQ(BoxText(macro.GetNumberBox(2)), "33");
    EXPECT_EQ(macro.GetPetCommand(), 2);

    // Position 0 is skill 10, so the save has to turn the position back into the skill's number.
    macro.SetSlot(2, 0);
    macro.SetChecked(1, false);
    // An empty field saves as a delay of 0, where the helper had 15.
    macro.GetNumberBox(1).SetText("");
    macro.SaveSettings();
    EXPECT_EQ(helper.m_iHuntingRange, 3);
    EXPECT_EQ(helper.m_iPickRange, 5);
    EXPECT_EQ(helper.m_iBasicSkill, 11);
    EXPECT_EQ(helper.m_ActivationSkill[1].skill, 10);
    EXPECT_EQ(helper.m_iBuffSkill[0], 31);
    // An empty slot is stored as skill 0.
    EXPECT_EQ(helper.m_iBuffSkill[1], 0);
    EXPECT_EQ(helper.m_bLongRangeCounter, 0);
    EXPECT_EQ(helper.m_bCombo, 1);
    EXPECT_EQ(helper.m_bUsePet, 0);  // saved as off where its box is hidden
    EXPECT_EQ(helper.m_ActivationSkill[0].delay, 0);
    EXPECT_EQ(helper.m_ActivationSkill[1].delay, 33);
    EXPECT_EQ(helper.m_iMaxSecondsAway, 9);
    EXPECT_EQ(helper.m_iPetCommand, 2);
    EXPECT_EQ(helper.m_bPartyAutoAccept, 1);  // no control: written back as loaded
    EXPECT_EQ(helper.m_bSpareOption, 1);
    EXPECT_EQ(helper.m_strPickName[0], "Gem");
}

TEST_F(HelperSettingsWindow, ClassPageFourHidesTheSecondSkillsBoxesAndShowsThePet) {
    hero.Class = 4;
    // Both use flags are on, so their 0 after the save shows that a hidden box is written as off,
    // as with the pet on other class pages.
    helper.m_ActivationSkill[1] = {10, 1, 21, 1, 1, 2};
    helper.m_bUsePet = 1;
    CNewUIMacro macro;
    macro.OpeningProcess();
    ASSERT_EQ(macro.GetClassPage(), 4);
    for (int id : {5, 6}) EXPECT_FALSE(macro.IsCheckShown(id)) << id;
    EXPECT_TRUE(macro.IsCheckShown(9));
    EXPECT_TRUE(macro.IsChecked(9));
    macro.SaveSettings();
    EXPECT_EQ(helper.m_ActivationSkill[1].skill, 10);  // the hidden slot keeps what it loaded
    EXPECT_EQ(helper.m_ActivationSkill[1].delay, 21);
    EXPECT_EQ(helper.m_ActivationSkill[1].useByDelay, 0);
    EXPECT_EQ(helper.m_ActivationSkill[1].useByCondition, 0);
    EXPECT_EQ(helper.m_bUsePet, 1);
}

TEST_F(HelperSettingsWindow, ResetChangesOnlyTheWindowUntilASave) {
    helper.m_iHuntingRange = 2;
    helper.m_bAutoPotion = 0;
    helper.m_bPickAll = 0;
    // No box shows this setting, so it tells whether a reset's value for it waits for the save
    // too.
    helper.m_bPartyAutoAccept = 1;
    helper.m_iBasicSkill = 10;
    CNewUIMacro macro;
    macro.OpeningProcess();
    macro.ResetSettings();
    EXPECT_EQ(macro.GetHuntingRange(), 6);
    EXPECT_EQ(macro.GetPickRange(), 8);
    EXPECT_EQ(macro.GetSlot(0), -1);
    // Box 14, pick all, was loaded as off, so its tick comes from the reset.
    for (int id = 0; id <= 20; ++id) EXPECT_EQ(macro.IsChecked(id), id == 0 || id == 2 || id == 14) << id;
    EXPECT_EQ(BoxText(macro.GetNumberBox(1)), "4");
    EXPECT_EQ(helper.m_iHuntingRange, 2);
    EXPECT_EQ(helper.m_iBasicSkill, 10);
    macro.OpeningProcess();  // closing without a save lost the reset
    EXPECT_EQ(macro.GetHuntingRange(), 2);
    macro.ResetSettings();
    macro.SaveSettings();
    EXPECT_EQ(helper.m_iHuntingRange, 6);
    EXPECT_EQ(helper.m_bAutoPotion, 1);
    EXPECT_EQ(helper.m_bPickAll, 1);
    // Loaded as 1, yet saved as 0: a reset also replaces the values that have no control and that
    // a save otherwise passes through.
    EXPECT_EQ(helper.m_bPartyAutoAccept, 0);
    EXPECT_EQ(helper.m_iBasicSkill, 0);
    EXPECT_EQ(helper.m_iMaxSecondsAway, 4);
}

TEST_F(HelperSettingsWindow, CheckBoxRulesKeepTheDelayConditionAndComboApart) {
    CNewUIMacro macro;
    macro.OpeningProcess();
    const struct {
        const char* what;
        // Boxes 3 and 4 are the first activation skill's delay and condition, 5 and 6 the
        // second's, 7 is the combo, 14 and 15 are pick all and pick selected.
        std::vector<int> checked;  // before the click
        std::vector<int> slots;    // slots 0..2
        int clicked;
        bool refused;
        std::vector<int> after;  // checked afterwards among 3..7, 14, 15
        std::vector<std::string> said;
    } cases[] = {
        {"delay takes over from condition", {4}, {0, 1, 2}, 3, false, {3}, {}},
        {"condition takes over from delay", {5}, {0, 1, 2}, 6, false, {6}, {}},
        {"no delay under the combo", {7}, {0, 1, 2}, 3, true, {7}, {"3566"}},
        {"combo with its three skills", {}, {0, 1, 2}, 7, false, {7}, {}},
        {"combo with an empty slot", {}, {0, 1, -1}, 7, false, {}, {"3565"}},
        {"combo with an empty slot and a delay box", {3}, {0, -1, 2}, 7, false, {3}, {"3565", "3566"}},
        {"pick all drops pick selected", {15}, {0, 1, 2}, 14, false, {14}, {}},
        {"pick selected drops pick all", {14}, {0, 1, 2}, 15, false, {15}, {}},
    };
    // In the sixth row slot 1 is empty and delay box 3 is on: the combo is dropped, box 3 stays,
    // and both reasons are given, 3565 before 3566.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One window serves all the rows, so the boxes of the row before have to be cleared.
        for (int id : {3, 4, 5, 6, 7, 14, 15}) macro.SetChecked(id, false);
        for (int id : c.checked) macro.SetChecked(id, true);
        for (int i = 0; i < 3; ++i) macro.SetSlot(i, c.slots[i]);
        // The box is ticked first and the rules correct it afterwards. SetChecked applies no rule
        // itself, so a row can set up whatever state it needs.
        macro.SetChecked(c.clicked, true);
        Said();
        // True comes back only for a delay under the combo. A combo turned down is unticked and
        // explained, yet the answer is false.
        EXPECT_EQ(macro.ApplyCheckRules(c.clicked), c.refused);
        std::vector<int> after;
        for (int id : {3, 4, 5, 6, 7, 14, 15})
            if (macro.IsChecked(id)) after.push_back(id);
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(Said(), c.said);
    }
}

TEST_F(HelperSettingsWindow, SlotsChooseFromTheirListsAndASkillStandsInOneSlotOnly) {
    CNewUIMacro macro;
    macro.OpeningProcess();
    // Attack and area skills to the attack list, buffs to the buff list; 68, use kind 3 and type 5 to neither.
    ASSERT_EQ(macro.GetCandidates(1).size(), 4u);
    // Position 6 is skill 40. Candidates keep the order of the hero's list, and 68 at position 5
    // is passed over.
    EXPECT_EQ(macro.GetCandidates(1)[3].index, 6);
    ASSERT_EQ(macro.GetCandidates(2).size(), 2u);
    EXPECT_EQ(macro.GetCandidates(2)[0].index, 3);
    // The first column grows down and up from 200 in turn.
    const int ys[] = {200, 162, 238, 124};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(macro.GetCandidates(1)[k].x, 418);
        EXPECT_EQ(macro.GetCandidates(1)[k].y, ys[k]) << k;
    }
    macro.PressSlot(1);
    EXPECT_TRUE(macro.IsChooserOpen(1));
    // Pressing another slot moves the chooser there, and pressing the same slot again closes it.
    // OpenChooser gives the slot, or -1 when none is open.
    macro.PressSlot(4);
    EXPECT_FALSE(macro.IsChooserOpen(1));
    EXPECT_TRUE(macro.IsChooserOpen(4));
    macro.PressSlot(4);
    EXPECT_EQ(macro.OpenChooser(), -1);

    macro.PressSlot(0);
    macro.ChooseCandidate(2);
    EXPECT_EQ(macro.GetSlot(0), 2);
    EXPECT_EQ(macro.OpenChooser(), -1);
    macro.PressSlot(0);
    macro.ChooseCandidate(2);  // its own skill again: kept, nothing said
    EXPECT_TRUE(Said().empty());
    macro.PressSlot(1);
    // Slot 0 already has this skill, so slot 1 stays empty and 3569 is said.
    macro.ChooseCandidate(2);
    EXPECT_EQ(macro.GetSlot(1), -1);
    EXPECT_EQ(Said(), std::vector<std::string>{"3569"});
    // Emptying an attack slot under the combo also drops the combo.
    macro.SetChecked(7, true);
    macro.ClearSlot(0);
    EXPECT_EQ(macro.GetSlot(0), -1);
    EXPECT_FALSE(macro.IsChecked(7));
    EXPECT_EQ(Said(), std::vector<std::string>{"3564"});
}

TEST_F(HelperSettingsWindow, RangesStayWithinOneToEight) {
    CNewUIMacro macro;
    helper.m_iHuntingRange = 8;
    helper.m_iPickRange = 1;
    macro.OpeningProcess();
    // A step past either end is refused with false and changes nothing. The record depends on
    // these bounds: a range of 9 would be read back as the default, 6 for hunting or 8 for
    // pick-up.
    EXPECT_FALSE(macro.ChangeHuntingRange(1));
    EXPECT_TRUE(macro.ChangeHuntingRange(-1));
    EXPECT_EQ(macro.GetHuntingRange(), 7);
    EXPECT_FALSE(macro.ChangePickRange(-1));
    EXPECT_TRUE(macro.ChangePickRange(1));
    EXPECT_EQ(macro.GetPickRange(), 2);
}

}  // namespace
