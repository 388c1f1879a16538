// The classic switchboard: old type 14 opens once with its sounds, a pending log-out refuses it, the
// reset keeps it open, and when the keyboard belongs to a text field.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <unistd.h>

#include "data/items/harmony_options.h"
#include "data/items/item_add_options.h"
#include "fakes/fake_calls.h"
#include "platform/edit_field.h"
#include "platform/window.h"
#include "support/test_wave.h"
#include "ui/framework/logout_requests.h"
#include "ui/login/ui_manager.h"
#include "ui/login/ui_popup.h"

namespace {

bool s_bFocused = true;
bool Focused() { return s_bFocused; }

class Switchboard : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = {g_bOldType14Open, g_bLogOutRequested, g_bOldWinTextInput, g_bGuildMakeDialog, g_pUIPopup};
        g_bOldType14Open = false;
        g_bLogOutRequested = 0;
        g_bOldWinTextInput = g_bGuildMakeDialog = false;
        g_pUIPopup = &m_popup;
        s_bFocused = true;
        platform::SetFocusSource(Focused);
        m_savedField = platform::GetFocusEditField();
        platform::SetFocusEditField(nullptr);
        char tmpl[] = "/tmp/vask_switchboard_XXXXXX";
        ASSERT_TRUE(mkdtemp(tmpl));
        m_dir = tmpl;
        ASSERT_TRUE(testwave::StartWithSlots(m_dir + "/click.wav", {25, 28}));
    }
    void TearDown() override {
        ShutdownDirectSound();
        std::remove((m_dir + "/click.wav").c_str());
        rmdir(m_dir.c_str());
        platform::SetFocusEditField(m_savedField);
        platform::SetFocusSource(nullptr);
        g_bOldType14Open = m_saved.open;
        g_bLogOutRequested = m_saved.logout;
        g_bOldWinTextInput = m_saved.oldWin;
        g_bGuildMakeDialog = m_saved.guild;
        g_pUIPopup = m_saved.popup;
    }
    static bool HeardBoth() { return testwave::Heard(25) && testwave::Heard(28); }
    static bool HeardAny() { return testwave::Heard(25) || testwave::Heard(28); }

    struct Saved {
        bool open;
        uint8_t logout;
        bool oldWin, guild;
        CUIPopup* popup;
    } m_saved{};
    CUIPopup m_popup;
    platform::EditField* m_savedField = nullptr;
    std::string m_dir;
};

TEST_F(Switchboard, OldType14OpensOnceWithItsTwoSoundsAndStaysOpen) {
    EXPECT_FALSE(CUIManager::IsOpen(0));
    EXPECT_TRUE(CUIManager::Open(14));
    EXPECT_TRUE(HeardBoth());
    for (int type : {0, 14}) EXPECT_TRUE(CUIManager::IsOpen(type)) << type;
    for (int type : {1, 12, 13, 18, 31}) EXPECT_FALSE(CUIManager::IsOpen(type)) << type;
    StopAllSoundEffects();
    // Open already: refused without a sound. Nothing ever clears the flag, which is plainly wrong, but
    // no window of this client reads it.
    EXPECT_FALSE(CUIManager::Open(14));
    EXPECT_FALSE(HeardAny());
    CUIManager::Reset();
    EXPECT_TRUE(CUIManager::IsOpen(14));
    // The one query nothing calls reserves no value, open type or not.
    for (uint32_t value : {0u, 1u, 14u, 0x80000000u, 0xFFFFFFFFu}) EXPECT_FALSE(CUIManager::IsReserved(value)) << value;
}

// The manager's own objects, each made in its place and freed in its turn, their pointers cleared.
class ManagerLife : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = {g_pUIPopup, g_pJewelHarmonyInfo, g_pItemAddOptioninfo};
        g_pUIPopup = nullptr;
        g_pJewelHarmonyInfo = nullptr;
        g_pItemAddOptioninfo = nullptr;
    }
    void TearDown() override {
        g_pUIPopup = m_saved.popup;
        g_pJewelHarmonyInfo = m_saved.harmony;
        g_pItemAddOptioninfo = m_saved.addOptions;
    }
    struct {
        CUIPopup* popup;
        JewelHarmonyInfo* harmony;
        ItemAddOptioninfo* addOptions;
    } m_saved{};
};

TEST_F(ManagerLife, TheGatemanComesFirstAndGoesAfterTheTablesBeforeThePopup) {
    auto* manager = new CUIManager();
    ASSERT_EQ(fakes::Count("CreateGateKeeper"), 1);
    EXPECT_EQ(fakes::Calls().front(), "CreateGateKeeper") << "made before the popup and the tables";
    EXPECT_NE(g_pUIPopup, nullptr);
    EXPECT_NE(g_pJewelHarmonyInfo, nullptr);
    EXPECT_NE(g_pItemAddOptioninfo, nullptr);
    EXPECT_EQ(fakes::Count("DeleteGateKeeper"), 0);
    delete manager;
    ASSERT_EQ(fakes::Count("DeleteGateKeeper"), 1);
    EXPECT_EQ(fakes::Calls().back(), "DeleteGateKeeper popup") << "after both tables, before the popup";
    EXPECT_EQ(g_pUIPopup, nullptr);
    EXPECT_EQ(g_pJewelHarmonyInfo, nullptr);
    EXPECT_EQ(g_pItemAddOptioninfo, nullptr);
}

TEST_F(Switchboard, APendingLogOutRefusesTheOpeningUntilItsAnswer) {
    g_bLogOutRequested = 1;
    EXPECT_FALSE(CUIManager::Open(14));
    EXPECT_FALSE(HeardAny());
    EXPECT_FALSE(CUIManager::IsOpen(14));
    g_bLogOutRequested = 0;
    EXPECT_TRUE(CUIManager::Open(14));
    EXPECT_TRUE(CUIManager::IsOpen(14));
}

TEST_F(Switchboard, ClosingSoundsButLeavesTheTypeOpenAndATypeNotOpenIsRefused) {
    EXPECT_FALSE(CUIManager::Close(14, 0));
    EXPECT_FALSE(HeardAny());
    ASSERT_TRUE(CUIManager::Open(14));
    StopAllSoundEffects();
    EXPECT_FALSE(CUIManager::Close(12, 0));
    EXPECT_FALSE(HeardAny());
    EXPECT_TRUE(CUIManager::Close(14, 0));
    EXPECT_TRUE(HeardBoth());
    EXPECT_TRUE(CUIManager::IsOpen(14));
}

TEST_F(Switchboard, TheResetClosesThePopupAndResetsThePetAndItemState) {
    const char line[] = "gate";
    ASSERT_NE(m_popup.SetPopup(line, 1, 50, POPUP_ONE_BUTTON, nullptr, 0), 0u);
    CUIManager::Reset();
    EXPECT_FALSE(m_popup.IsOpen());
    EXPECT_EQ(m_popup.GetLineCount(), 0);
    EXPECT_EQ(fakes::Count("ResetPetInfo"), 1);
    EXPECT_EQ(fakes::Count("ResetItemUiState"), 1);
}

TEST_F(Switchboard, TheKeyboardIsBlockedByTheTextFlagsAnInputPopupOrAnotherFocus) {
    const struct {
        bool focused, editField, oldWin, guild;
        int popupFlags;  // -1 no popup open
        bool blocked;
    } cases[] = {
        {true, false, false, false, -1, false},
        {false, false, false, false, -1, true},  // another window, or none, has the keyboard
        {true, true, false, false, -1, true},    // a text box inside the window has it
        {true, false, true, false, -1, true},
        {true, false, false, true, -1, true},
        {true, false, false, false, POPUP_INPUT_LINE | POPUP_ONE_BUTTON, true},
        {true, false, false, false, POPUP_ONE_BUTTON, false},
    };
    platform::EditField* field = platform::CreateEditField(0, 0, 0, 100, 20);
    ASSERT_NE(field, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.focused << c.editField << c.oldWin << c.guild << " " << c.popupFlags);
        s_bFocused = c.focused;
        platform::SetFocusEditField(c.editField ? field : nullptr);
        g_bOldWinTextInput = c.oldWin;
        g_bGuildMakeDialog = c.guild;
        m_popup.Hide();
        const char line[] = "code";
        if (c.popupFlags >= 0) { ASSERT_NE(m_popup.SetPopup(line, 1, 50, c.popupFlags, nullptr, 0), 0u); }
        EXPECT_EQ(CUIManager::IsInputBlocked(), c.blocked);
    }
    platform::SetFocusEditField(nullptr);
    platform::DestroyEditField(field);
}

}  // namespace
