// A text-table entry with more specifiers than its call site has values ("%s" where a number goes, "%n",
// a second "%d"): the line shows them as text and reads or writes no argument it was not given.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/language_helper.h"
#include "data/hero_attributes.h"
#include "helper/macro_pick_list.h"
#include "helper_fixture.h"
#include "hero/chat/chat_commands.h"
#include "receive/pet_handlers.h"
#include "support/scoped_texts.h"
#include "support/test_files.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

class TableTextFormats : public HelperFixture {
protected:
    void SetUp() override {
        HelperFixture::SetUp();
        // The boxes and the list's scroll bar load their pictures from the sample run folder and need a language.
        ASSERT_TRUE(m_RunFolder.Enter(VASK_BINARY_DIR "/run"));
        if (!GetLanguageHelper()) m_pLanguage = new CLanguageHelper("Eng");
        m_pSavedAttributes = g_HeroAttributes;
        g_HeroAttributes = &m_Attributes;
        m_Attributes.level = 20;
        ASSERT_TRUE(VORN3B::CNewUIMessageBoxMng::GetInstance()->Create(&m_Manager));
        GetNewUISystemLogWindow()->ClearAllLines();
    }
    void TearDown() override {
        GetNewUISystemLogWindow()->ClearAllLines();
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        VORN3B::CNewUIMessageBoxMng::GetInstance()->Release();
        g_HeroAttributes = m_pSavedAttributes;
        delete m_pLanguage;
        HelperFixture::TearDown();
    }
    // The last system log line, or the texts of the boxes opened, whichever the call site wrote.
    static std::string Shown() {
        std::string shown;
        const CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
        if (log->GetLineCount()) shown = log->GetLine(log->GetLineCount() - 1)->text;
        VORN3B::CNewUIMessageBoxMng* boxes = VORN3B::CNewUIMessageBoxMng::GetInstance();
        for (VORN3B::CNewUIMessageBoxBase* box : boxes->GetMsgBoxes())
            for (const VORN3B::MsgBoxTextLine* l : static_cast<VORN3B::CNewUICommonMessageBox*>(box)->GetLines())
                shown += l->text;
        return shown;
    }
    HeroAttributes m_Attributes{};
    HeroAttributes* m_pSavedAttributes = nullptr;
    VORN3B::CNewUIManager m_Manager;
    CLanguageHelper* m_pLanguage = nullptr;
    test_support::ScopedTexts m_Texts;
    test_support::WorkingFolder m_RunFolder;
};

TEST_F(TableTextFormats, AHostileTextKeepsItsExtraSpecifiersAsText) {
    const char* const hostile = "%d%s%s%n%d";
    CMacroPickList names;
    names.Create(0, 0, 154, 78, 5, 1);
    names.AddName("first");
    const struct {
        const char* site;
        int text;
        std::function<void()> show;
        const char* shown;
    } cases[] = {
        {"the helper refused by the server", 3586,
         [] {
             const std::vector<uint8_t> frame = {0xC1, 13, 0xBF, 0x51, 1, 0, 0, 0, 7, 0, 0, 0, 0};
             ReceiveHelperStartResult(frame.data());
         },
         "7%s%s%n%d"},
        {"the helper below its level", 3573, [this] { EXPECT_FALSE(helper.CanStart()); }, "80%s%s%n%d"},
        {"a duel below its level", 2704, [] { EXPECT_TRUE(ExecuteChatCommand("/duelstart", false)); },
         "30%s%s%n%d"},
        {"a full pick list", 3570, [&names] { names.AddName("second"); }, "1%s%s%n%d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site);
        m_Texts.Set(c.text, hostile);
        c.show();
        EXPECT_EQ(Shown(), c.shown);
        GetNewUISystemLogWindow()->ClearAllLines();
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    }
}

}  // namespace
