// The helper's settings windows: the detail pages into and out of the helper, and the pick-up names.
#include <gtest/gtest.h>

#include <string>

#include "core/language_helper.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "helper/new_ui_helper.h"
#include "helper/new_ui_macro.h"
#include "support/test_files.h"

namespace {

class HelperWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // The list's scroll bar loads its pictures from the sample run folder; the boxes need a language.
        ASSERT_TRUE(m_RunFolder.Enter(VASK_BINARY_DIR "/run"));
        if (!GetLanguageHelper()) m_pLanguage = new CLanguageHelper("Eng");
        m_pSavedHelper = g_pHelper;
        m_pSavedHero = g_pHero;
        g_pHelper = &helper;
        g_pHero = &hero;
        g_TextTable.AddText(3570, "at most %d names");
    }
    void TearDown() override {
        g_pHelper = m_pSavedHelper;
        g_pHero = m_pSavedHero;
        delete m_pLanguage;
    }
    std::string BoxText(CUITextInputBox& box) {
        char text[16] = {};
        box.GetText(text, sizeof text);
        return text;
    }
    CNewUIHelper helper{nullptr};
    CHARACTER hero{};
    CNewUIHelper* m_pSavedHelper = nullptr;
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
        sub.OpenPage(c.page);
        EXPECT_EQ(sub.GetTitleText(), 3554);
        EXPECT_TRUE(sub.GetCheck(0));
        EXPECT_TRUE(sub.GetCheck(1));
        EXPECT_EQ(BoxText(sub.GetNumberBox(c.buffBox)), "23");
        EXPECT_EQ(BoxText(sub.GetNumberBox(c.otherBox)), "");
        EXPECT_TRUE(sub.GetCheckBox(c.page == 7 ? 2 : 1).IsChecked());
        EXPECT_FALSE(sub.GetCheckBox(c.page == 7 ? 1 : 2).IsChecked());
        const int percents[] = {3, 6, 8, 9};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(sub.GetPercent(i), percents[i]) << "slider " << i;
        const int options[] = {1, 3, 0, 2};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(sub.GetOption(i), options[i]) << "group " << i;

        sub.SetCheck(0, false);
        sub.SetCheck(1, false);
        sub.GetNumberBox(c.buffBox).SetText("12");
        for (int i = 0; i < 4; ++i) sub.SetPercent(i, i + 1);
        for (int i = 0; i < 4; ++i) sub.SetOption(i, 3 - i);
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
    sub.GetNumberBox(0).SetText("x");
    sub.SaveAndClose();
    EXPECT_EQ(helper.m_iPartyBuffInterval, 0);

    const struct {
        int page;
        int title;
    } titles[] = {{1, 3552}, {2, 3552}, {3, 3553}, {4, 3553}, {5, 3553}, {6, 3554}, {7, 3554}};
    for (const auto& t : titles) {
        sub.OpenPage(t.page);
        EXPECT_EQ(sub.GetTitleText(), t.title) << "page " << t.page;
    }
}

TEST_F(HelperWindows, OnlyClassZeroAndTwoHaveAPartyBuffPage) {
    const int pages[8] = {7, 0, 6, 0, 0, 0, 0, 0};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(CNewUIMacro::PartyBuffPage(c), pages[c]) << "class " << c;
}

TEST_F(HelperWindows, TypedNamesAreTrimmedAndRefusedWhenBlankDoubledOrOverTwelve) {
    CNewUIMacro macro;
    macro.GetPickList().Create(468, 230, 154, 78, 5, HELPER_PICK_NAMES);
    CUITextInputBox& box = macro.GetNameBox();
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
        EXPECT_EQ(macro.AddPickName(), s.refusal);
        const CMacroPickList& list = macro.GetPickList();
        EXPECT_EQ(list.GetName(list.GetCount() - 1), s.stored);
        EXPECT_EQ(BoxText(box), s.boxAfter);
    }
    for (int i = macro.GetPickList().GetCount(); i < HELPER_PICK_NAMES; ++i) {
        box.SetText(("name " + std::to_string(i)).c_str());
        ASSERT_EQ(macro.AddPickName(), 0);
    }
    box.SetText("thirteenth");
    EXPECT_EQ(macro.AddPickName(), 3570);
    EXPECT_EQ(macro.GetPickList().GetCount(), HELPER_PICK_NAMES);
    EXPECT_EQ(macro.GetPickList().GetName(HELPER_PICK_NAMES), "");
    EXPECT_EQ(BoxText(box), "");

    // Saving writes the twelve back; opening again reads them in their order.
    macro.SaveSettings();
    EXPECT_EQ(helper.m_strPickName[0], "Jewel Dust");
    EXPECT_EQ(helper.m_strPickName[11], "name 11");
    helper.m_strPickName[1] = "";
    macro.OpeningProcess();
    EXPECT_EQ(macro.GetPickList().GetCount(), HELPER_PICK_NAMES - 1);
    EXPECT_EQ(macro.GetPickList().GetName(1), "name 2");
}

TEST_F(HelperWindows, DeletingMovesTheSelectionToTheRowBefore) {
    CMacroPickList list;
    list.Create(0, 0, 154, 78, 5, HELPER_PICK_NAMES);
    EXPECT_EQ(list.DeleteSelected(), 3571);
    for (const char* n : {"a", "b", "c", "d"}) list.AddName(n);
    EXPECT_EQ(list.DeleteSelected(), 3572);
    list.Select(2);
    EXPECT_EQ(list.DeleteSelected(), 0);
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(list.GetName(2), "d");
    list.Select(0);
    EXPECT_EQ(list.DeleteSelected(), 0);
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    EXPECT_EQ(list.GetName(0), "b");
}

}  // namespace
