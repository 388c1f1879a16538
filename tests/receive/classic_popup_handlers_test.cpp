// The classic interface's handlers: the castle option result opens the popup (replacing an open one),
// the crown-defence state closes it, and the NPC talk's function 5 opens old type 14.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/text_table.h"
#include "receive/item_handlers.h"
#include "receive/siege_handlers.h"
#include "ui/login/ui_manager.h"
#include "ui/login/ui_popup.h"

namespace {

// Feeds hand-built frames to the receive handlers and checks what they leave in the popup and in
// old type 14. The fixture puts its own CUIPopup behind g_pUIPopup, starts with old type 14 closed
// and loads the two texts the option results show. TearDown takes the texts out and puts both
// globals back, because m_popup dies with the fixture and the pointer must not outlive it.
class ClassicPopupHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedPopup = g_pUIPopup;
        m_savedOpen = g_bOldType14Open;
        g_pUIPopup = &m_popup;
        g_bOldType14Open = false;
        for (int n : {860, 1386}) g_TextTable.RemoveText(n);
        g_TextTable.AddText(860, "Gate option set");
        g_TextTable.AddText(1386, "Not the gatekeeper");
    }
    void TearDown() override {
        for (int n : {860, 1386}) g_TextTable.RemoveText(n);
        g_pUIPopup = m_savedPopup;
        g_bOldType14Open = m_savedOpen;
    }
    static void OptionResult(uint8_t result) {
        // The second byte is the frame's whole length, 6, and the result sits at index 4.
        const std::vector<uint8_t> frame = {0xC1, 6, 0xB2, 0x1F, result, 1};
        ReceiveBCOptionResult(frame.data());
    }
    CUIPopup m_popup;
    CUIPopup* m_savedPopup = nullptr;
    bool m_savedOpen = false;
};

TEST_F(ClassicPopupHandlers, TheCastleOptionResultShowsItsTextInAOneButtonPopup) {
    const struct {
        uint8_t result;
        const char* line;  // null: no popup
    } cases[] = {{0, "Gate option set"}, {2, "Not the gatekeeper"}, {1, nullptr}, {3, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.result));
        // Result 1 follows result 2 here, so without this the popup of the case before would still
        // be open where none is expected.
        m_popup.Hide();
        OptionResult(c.result);
        ASSERT_EQ(m_popup.IsOpen(), c.line != nullptr);
        if (!c.line) continue;
        EXPECT_STREQ(m_popup.GetLine(0), c.line);
        EXPECT_EQ(m_popup.GetLineCount(), 1);
        EXPECT_EQ(m_popup.GetFlags(), POPUP_ONE_BUTTON);
    }
    // A second answer replaces the open popup rather than being refused by it.
    m_popup.Hide();
    OptionResult(0);
    OptionResult(2);
    EXPECT_STREQ(m_popup.GetLine(0), "Not the gatekeeper");
}

TEST_F(ClassicPopupHandlers, TheCrownDefenceStateClosesThePopup) {
    OptionResult(0);
    // A popup that never opened would also pass the last check, so it has to be open first.
    ASSERT_TRUE(m_popup.IsOpen());
    const std::vector<uint8_t> frame = {0xC1, 5, 0xB2, 0x16, 9};
    ReceiveCrownDefenseState(frame.data());
    EXPECT_FALSE(m_popup.IsOpen());
}

TEST_F(ClassicPopupHandlers, OnlyTheTalkFunctionFiveOpensOldType14) {
    // These come before function 5, since nothing in the test closes old type 14 again.
    // ReceiveTalk returns true for them too, so only the window's state tells them apart.
    for (uint8_t function : {4, 6, 0}) {
        const std::vector<uint8_t> frame = {0xC1, 4, 0x30, function};
        EXPECT_TRUE(ReceiveTalk(frame.data(), false));
        EXPECT_FALSE(CUIManager::IsOpen(14)) << int(function);
    }
    const std::vector<uint8_t> frame = {0xC1, 4, 0x30, 5};
    EXPECT_TRUE(ReceiveTalk(frame.data(), false));
    EXPECT_TRUE(CUIManager::IsOpen(14));
}

}  // namespace
