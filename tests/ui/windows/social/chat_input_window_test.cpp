// The chat input window: Enter opens it and sends the typed line as a command, a whisper or chat by
// kind; the histories; the repeat guard and the rules of the chat sender.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "fakes/app/ui_windows_calls.h"
#include "fakes/fake_calls.h"
#include "fakes/hero/ui_windows_calls.h"
#include "core/language_helper.h"
#include "core/screen_size.h"
#include "net/request_wire.h"
#include "platform/fonts.h"
#include "platform/text_dc.h"
#include "platform/window.h"
#include "support/text_recorder.h"
#include "ui/framework/framework_fixture.h"
#include "ui/windows/social/chat_input_window.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud/hero_position_info.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

using framework_test::FrameworkTest;

// Runs the chat box through whole window ticks, from the Enter key to the chat request recorded by
// the fakes. Type() opens the box when it is closed, fills the name and message fields and sends
// with another Enter; Sent() reads the recorded chat lines back, while whispers are read as bytes
// from the wire. The repeat guard lives in g_ChatRepeatCounter and g_LastChatText and carries over
// from line to line, so loops zero the counter before each line they expect to pass. The hero, his
// name and the replaced texts are saved on the way in and restored in TearDown.
class ChatInputTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
        savedHero_ = g_pHero;
        // The hero pointer is about to move to the first character, whose name and dying flag the
        // tests overwrite, so both are copied first.
        std::memcpy(savedName_, g_Characters[0].Name, sizeof savedName_);
        savedDying_ = g_Characters[0].Dying;
        g_pHero = &g_Characters[0];
        SetHeroName("Orla");
        g_pHero->Dying = 0;
        // A counter of 0 and an empty last line let the first line of a test through the repeat
        // guard.
        g_ChatRepeatCounter = 0;
        g_LastChatText[0] = 0;
        std::memset(g_WhisperTargetName, 0, sizeof g_WhisperTargetName);
        SetText(570, "(filtered)");
        SetText(260, "/move");
        SetText(264, "/wblock");
        SetText(265, "/wopen");
        SetText(267, "whispers blocked");
        SetText(268, "whispers open");
    }
    void TearDown() override {
        // A number that had no text before the test is removed and not added again, so the table
        // ends with the entries it began with.
        for (auto& [number, saved] : savedTexts_) {
            g_TextTable.RemoveText(number);
            if (saved.first) g_TextTable.AddText(number, saved.second.c_str());
        }
        std::memcpy(g_Characters[0].Name, savedName_, sizeof savedName_);
        g_Characters[0].Dying = savedDying_;
        g_pHero = savedHero_;
        g_ChatRepeatCounter = 0;
        g_LastChatText[0] = 0;
        FrameworkTest::TearDown();
    }
    void SetText(int number, const char* text) {
        // Only the first call for a number saves the old text; a later one would save the test's
        // own text and TearDown would restore that.
        if (!savedTexts_.count(number)) {
            const bool had = g_TextTable.Entries().count(number) != 0;
            savedTexts_[number] = {had, had ? g_TextTable.Get(number) : std::string()};
        }
        g_TextTable.RemoveText(number);
        g_TextTable.AddText(number, text);
    }
    static void SetHeroName(const char* name) {
        std::memset(g_pHero->Name, 0, sizeof g_pHero->Name);
        // The field is zeroed first and one byte is held back, so a name that is too long is cut
        // and still ends in a zero.
        std::strncpy(g_pHero->Name, name, sizeof g_pHero->Name - 1);
    }
    static CNewUIChatInputBox* Box() { return CNewUISystem::GetInstance()->GetNewUIChatInputBox(); }
    static bool Open() { return CNewUISystem::GetInstance()->IsVisible(33); }
    // One tick with these keys down, then one with none (the window takes its focus handle).
    static void Press(std::initializer_list<int> keys) {
        PressKeys(keys);
        Tick();
        // Letting go for the second tick also makes the same key count as a new press next time,
        // which Type() relies on for its two Enters.
        ReleaseKeys();
        Tick();
    }
    // Enter opens the box, the line is typed, Enter sends it.
    static void Type(const char* line, const char* whisper = "") {
        if (!Open()) Press({platform::VK_RETURN});
        ASSERT_TRUE(Open());
        // The name is written on every call, empty by default, so one left from an earlier whisper
        // cannot turn a chat line into a whisper.
        Box()->GetWhisperBox().SetText(whisper);
        Box()->GetMessageBox().SetText(line);
        Press({platform::VK_RETURN});
    }
    static std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        // The recorded call is the function's name, a space and the text; that prefix is 16
        // characters long, so the rest from there is the line itself.
        for (const std::string& call : fakes::Calls())
            if (call.rfind("SendRequestChat ", 0) == 0) sent.push_back(call.substr(16));
        return sent;
    }
    std::map<int, std::pair<bool, std::string>> savedTexts_;
    CHARACTER* savedHero_ = nullptr;
    char savedName_[sizeof(CHARACTER::Name)] = {};
    uint8_t savedDying_ = 0;
};

TEST_F(ChatInputTest, EnterOpensTheBoxAndSendsTheLineByItsKindThenCloses) {
    // Kind 1 puts ~ before the line and kind 2 puts @, unless it starts with a slash. The emote
    // column is separate from the sent one: a blank line or a bare /post sends nothing but still
    // reaches the emote call, and a used command reaches neither.
    const struct {
        int kind;
        const char* typed;
        bool command;     // the slash commands use the line
        const char* sent;  // the chat request's text, or null
        bool emote;
    } cases[] = {
        {0, "hello all", false, "hello all", true},
        {1, "to the party", false, "~to the party", true},
        {2, "to the guild", false, "@to the guild", true},
        {1, "/party stays", false, "/party stays", true},  // no prefix before a slash
        {0, "/1 macro", true, nullptr, false},             // a command goes no further
        {0, "/post", false, nullptr, true},                 // the post word alone is not sent
        {0, "/post   ", false, nullptr, true},
        {0, "/post hi", false, "/post hi", true},
        {0, "   ", false, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The fake's answer decides whether the line counts as a used command, so the text "/1
        // macro" has no effect of its own here.
        fakes::g_bChatCommandUsed = c.command;
        g_ChatRepeatCounter = 0;
        Box()->SetChatKind(c.kind);
        ASSERT_FALSE(Open());
        // The fakes count over the whole test, so each row compares the difference and not the
        // total.
        const int before = fakes::Count("PlayChatEmote");
        Type(c.typed);
        EXPECT_FALSE(Open());
        const std::vector<std::string> sent = Sent();
        // Sent() still holds the lines of earlier rows, so a row that must send nothing has no
        // check of its own here. The total of five after the loop catches an extra line.
        if (c.sent) {
            ASSERT_FALSE(sent.empty());
            EXPECT_EQ(sent.back(), c.sent);
            // The history keeps the line as it was sent, with its prefix.
            EXPECT_EQ(Box()->GetMessageHistory().back(), c.sent);
        }
        EXPECT_EQ(fakes::Count("PlayChatEmote") - before, c.emote ? 1 : 0);
        char left[64] = {};
        Box()->GetMessageBox().GetText(left, sizeof left);
        EXPECT_STREQ(left, "");
    }
    // Each line went out once, and the commands and unsendable lines never.
    EXPECT_EQ(Sent().size(), 5u);
}

TEST_F(ChatInputTest, AWhisperGoesToTheNamedCharacterOnlyWhileItsBoxIsShown) {
    // Its pings would share the wire: it leaves the window manager.
    GetNewUIHeroPositionInfo()->Release();
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(221));
    Type("psst", "Tamsin");
    // The length 18 is 3 header bytes, a name field of 10 padded with zeros, 4 letters of text and
    // the closing zero.
    std::vector<uint8_t> frame = {0xC1, 18, 0x02, 'T', 'a', 'm', 's', 'i', 'n', 0, 0, 0, 0, 'p', 's', 's', 't', 0};
    EXPECT_EQ(wire.Next(frame.size()), frame);
    EXPECT_STREQ(g_WhisperTargetName, "Tamsin");
    // A whisper takes its own way out: it must not appear as a chat request as well, and it plays
    // no emote.
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(fakes::Count("PlayChatEmote"), 0);
    EXPECT_TRUE(CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->FindText("psst", 1));
    ASSERT_EQ(Box()->GetWhisperHistory().size(), 1u);

    // F3 hides the name box: the same name now leaves the line to normal chat.
    Press({platform::VK_F1 + 2});
    EXPECT_FALSE(Box()->IsWhisperBoxShown());
    Type("out loud", "Tamsin");
    EXPECT_EQ(Sent(), std::vector<std::string>{"out loud"});
    EXPECT_TRUE(wire.Quiet());

    // A staff hero's whisper shows in the log but is not sent.
    Press({platform::VK_F1 + 2});
    // This name contains the word that marks staff, the same one the sender's test below uses. F3
    // was pressed again just before, as with the box hidden the line would go to normal chat.
    SetHeroName("halvornix");
    Type("quiet", "Brin");
    EXPECT_TRUE(CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->FindText("quiet", 1));
    EXPECT_TRUE(wire.Quiet());
    // The whisper to Brin was not sent, so the remembered target is still the last one that was.
    EXPECT_STREQ(g_WhisperTargetName, "Tamsin");
}

TEST_F(ChatInputTest, TheHistoriesKeepTheNewestLinesAndUpDownWalkThem) {
    for (int i = 0; i < 14; ++i) {
        g_ChatRepeatCounter = 0;
        Type(("line " + std::to_string(i)).c_str());
    }
    const std::vector<std::string>& history = Box()->GetMessageHistory();
    ASSERT_EQ(history.size(), 13u);
    EXPECT_EQ(history.front(), "line 1");
    // Re-sending an old line moves it to the newest place.
    g_ChatRepeatCounter = 0;
    Type("line 5");
    ASSERT_EQ(history.size(), 13u);
    EXPECT_EQ(history.back(), "line 5");
    EXPECT_EQ(history[4], "line 6");

    Press({platform::VK_RETURN});
    char shown[64] = {};
    const struct {
        int key;
        const char* shown;
    } steps[] = {{platform::VK_UP, "line 5"},  {platform::VK_UP, "line 13"},  {platform::VK_DOWN, "line 5"},
                 {platform::VK_DOWN, "line 1"}, {platform::VK_DOWN, "line 2"}, {platform::VK_UP, "line 1"}};
    for (const auto& s : steps) {
        Press({s.key});
        Box()->GetMessageBox().GetText(shown, sizeof shown);
        EXPECT_STREQ(shown, s.shown);
    }
    // Escape closes it unsent.
    const size_t sent = Sent().size();
    Press({platform::VK_ESCAPE});
    EXPECT_FALSE(Open());
    EXPECT_EQ(Sent().size(), sent);

    // Eight names go in and six are kept, so "name0" and "name1" are gone. The text is the same
    // each time, so the counter is cleared to keep the repeat guard out of it.
    for (int i = 0; i < 8; ++i) {
        g_ChatRepeatCounter = 0;
        Type("w", ("name" + std::to_string(i)).c_str());
    }
    ASSERT_EQ(Box()->GetWhisperHistory().size(), 6u);
    EXPECT_EQ(Box()->GetWhisperHistory().front(), "name2");
}

TEST_F(ChatInputTest, ItsButtonsSwitchTheKindTheWhisperBlockTheLogsAndTheFrame) {
    Press({platform::VK_RETURN});
    ASSERT_TRUE(Open());
    CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
    CNewUISystemLogWindow* system = GetNewUISystemLogWindow();
    // The frame is hidden and the size set to 6 rows first, because the steps below compare
    // against this state.
    log->HideFrame();
    log->SetRows(6);
    const int y = Box()->GetY() + 13;
    // The steps build on each other: each row lists the full state after its click, which is the
    // state of the row before with at most one thing changed. The size button shows why: it does
    // nothing at first, and takes the log from 6 to 9 rows once the button at 201 has shown the
    // frame.
    const struct {
        int x;
        bool released;
        bool used;  // the event ends the mouse pass
        int kind;
        bool whisperBlocked, systemShown, chatShown, frameShown;
        int rows;
    } steps[] = {
        {27 + 5, true, true, 1, false, true, true, false, 6},
        {54 + 5, false, true, 1, false, true, true, false, 6},   // over a tab, not released: inside the window
        {54 + 5, true, true, 2, false, true, true, false, 6},
        {81 + 5, true, true, 2, false, true, true, false, 6},    // the sworn tab takes no click
        {114 + 5, true, true, 2, true, true, true, false, 6},
        {141 + 5, true, true, 2, true, false, true, false, 6},
        {168 + 5, true, true, 2, true, false, false, false, 6},
        {227 + 5, true, true, 2, true, false, false, false, 6},  // the size button only with the frame
        {201 + 5, true, true, 2, true, false, false, true, 6},
        {227 + 5, true, true, 2, true, false, false, true, 9},
        {300, true, false, 2, true, false, false, true, 9},      // outside the window
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.x);
        // The table's x is used as a screen position as it stands, so it counts on the window
        // starting at the left edge.
        g_iMouseX = s.x;
        g_iMouseY = s.x == 300 ? 300 : y;
        g_bMouseLeftReleased = s.released;
        // The method returns false when the mouse was used. A tab under an unreleased button
        // therefore returns false too, though the kind does not change.
        EXPECT_EQ(Box()->UpdateMouseEvent(), !s.used);
        EXPECT_EQ(Box()->GetChatKind(), s.kind);
        EXPECT_EQ(Box()->IsWhisperBlocked(), s.whisperBlocked);
        EXPECT_EQ(system->IsLogShown(), s.systemShown);
        EXPECT_EQ(log->AreMessagesShown(), s.chatShown);
        EXPECT_EQ(log->IsFrameShown(), s.frameShown);
        EXPECT_EQ(log->GetRows(), s.rows);
    }
    g_bMouseLeftReleased = false;
    // The two log windows were switched by the clicks, so their lines are shown again and the
    // frame hidden before the test ends.
    system->ShowLog();
    log->ShowMessages();
    log->HideFrame();
}

TEST_F(ChatInputTest, TheRepeatGuardHoldsAnyLineTwentyTicksAndTheSameSeventy) {
    const struct {
        int ticksBetween;
        bool same;
        bool second;
    } cases[] = {{19, false, false}, {20, false, true}, {69, true, false}, {70, true, true}};
    for (const auto& c : cases) {
        g_ChatRepeatCounter = 0;
        g_LastChatText[0] = 0;
        EXPECT_TRUE(PassChatRepeatGuard("first"));
        // Time is played by lowering the counter, which a passed line sets to 70. Another text
        // passes once it is down to 50, so 20 ticks are enough and 19 leave 51. The same text has
        // to wait for 0, so after 69 ticks the 1 that remains still holds it.
        g_ChatRepeatCounter -= c.ticksBetween;
        EXPECT_EQ(PassChatRepeatGuard(c.same ? "first" : "second"), c.second) << c.ticksBetween;
        // A refused line must not replace the remembered one, or the same refused text would then
        // face the longer wait.
        EXPECT_STREQ(g_LastChatText, c.second && !c.same ? "second" : "first");
    }
}

TEST_F(ChatInputTest, TheSenderDropsStaffDeadAndFilteredLinesAndSwitchesTheWhisperBlock) {
    // A name containing the staff word drops plain lines, but a leading ! lets them through. The
    // block commands work on the spot for a living hero: they flip the switch, log a confirmation
    // and send nothing. From a dying hero /wblock goes out as ordinary text and leaves the switch
    // alone. /move is the other way round: sent while alive, dropped while dying.
    const struct {
        const char* hero;
        int dying;
        const char* line;
        const char* sent;      // null: nothing
        int blocked;           // the whisper block afterwards
        const char* systemLog;  // the confirmation, or null
    } cases[] = {
        {"Orla", 0, "hi", "hi", 0, nullptr},
        {"Orla", 0, "/wblock", nullptr, 1, "whispers blocked"},
        {"Orla", 0, "/wopen", nullptr, 0, "whispers open"},
        {"Orla", 1, "/wblock", "/wblock", 0, nullptr},  // recognised only while alive
        {"Orla", 1, "/move town", nullptr, 0, nullptr},
        {"Orla", 0, "/move town", "/move town", 0, nullptr},
        {"xhalvorn", 0, "hi", nullptr, 0, nullptr},
        {"xhalvorn", 0, "!hi", "!hi", 0, nullptr},
        {"xHalvorn", 0, "hi", "hi", 0, nullptr},  // a byte comparison: the capital is another word
        {"\xB0halvorn", 0, "hi", nullptr, 0, nullptr},  // found past a lead byte: the bytes, not the characters
        {"\xB0halvorn", 0, "!hi", "!hi", 0, nullptr},
    };
    CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hero) + " " + c.line);
        // Emptied for each row, because the check below expects exactly one confirmation or none.
        log->ClearAllLines();
        g_ChatRepeatCounter = 0;
        SetHeroName(c.hero);
        g_pHero->Dying = static_cast<uint8_t>(c.dying);
        const size_t before = Sent().size();
        SendChatMessage(c.line);
        const std::vector<std::string> sent = Sent();
        EXPECT_EQ(sent.size() - before, c.sent ? 1u : 0u);
        if (c.sent && sent.size() > before) { EXPECT_EQ(sent.back(), c.sent); }
        EXPECT_EQ(Box()->IsWhisperBlocked(), c.blocked != 0);
        EXPECT_EQ(log->GetLineCount(), c.systemLog ? 1 : 0);
        if (c.systemLog) { EXPECT_TRUE(log->FindText(c.systemLog)); }
        // Every line armed the guard, sent or not.
        EXPECT_EQ(g_ChatRepeatCounter, 70);
    }

    // A filtered line goes out as text 570; a slash line never is.
    fakes::g_FilteredChatWord = "curse";
    for (auto [typed, sent] : {std::pair{"you curse", "(filtered)"}, {"/curse", "/curse"}}) {
        g_ChatRepeatCounter = 0;
        // The table above ends on a hero whose name drops plain lines, so the name is set back
        // before a line is expected to go out.
        SetHeroName("Orla");
        g_pHero->Dying = 0;
        Type(typed);
        EXPECT_EQ(Sent().back(), sent);
    }
}

// A recording text renderer that measures in a real font, so the tooltip's place follows its text.
class MeasuringRecorder : public textrec::Recorder {
public:
    explicit MeasuringRecorder(platform::TextDC* dc) : m_DC(dc) {}
    // The tooltip code measures its text through this context, so handing out a real one gives it
    // real widths.
    platform::TextDC* GetFontDC() const override { return m_DC; }

private:
    // Not owned: the test that creates the context deletes it, after the recorder has been
    // released.
    platform::TextDC* m_DC;
};

TEST_F(ChatInputTest, AButtonUnderTheMouseShowsItsTooltipAboveIt) {
    platform::TextDC* dc = platform::CreateTextDC();
    platform::SelectTextFont(dc, g_hFontNormal);
    textrec::Texts().clear();
    CUIRenderText::GetInstance()->Adopt(new MeasuringRecorder(dc));
    SetText(1681, "Normal chat for everyone near");
    SetText(3321, "Sworn");
    SetText(1684, "Block whispers");
    SetText(752, "Background");
    Press({platform::VK_RETURN});
    ASSERT_TRUE(Open());
    const int x = Box()->GetX(), y = Box()->GetY();
    // Zone -1 means no button. The tabs are 27 wide and the fourth starts at 81, so it ends at
    // 108; 110 falls into the gap before the button at 114.
    const struct {
        int mouseX;  // from the window's left edge
        int zone;
        const char* text;
        int zoneLeft;  // where the zone starts
    } cases[] = {
        {5, 0, "Normal chat for everyone near", 0},  // wider than 20: held at the screen's edge
        {81 + 5, 3, "Sworn", 81},
        {110, -1, nullptr, 0},                       // the gap before the whisper button
        {114 + 5, 4, "Block whispers", 114},
        {255 + 5, 9, "Background", 255},
        {300, -1, nullptr, 0},
    };
    // The layout works in 640 by 480 units while the font is measured in pixels. A text 100 pixels
    // wide takes 100 units at width 640 but 50 at 1280, so the second size shows whether the
    // tooltip converts between them.
    for (unsigned width : {640u, 1280u}) {
        SetWindowSize(width, width * 3 / 4);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(width) + " " + std::to_string(c.mouseX));
            g_iMouseX = x + c.mouseX;
            g_iMouseY = y + 10;
            // The hovered button is found in the mouse update and drawn in Render, so this call
            // has to come first.
            Box()->UpdateMouseEvent();
            EXPECT_EQ(Box()->GetHoveredTab(), c.zone);
            // The list is emptied just before drawing, so a tooltip from an earlier case cannot be
            // taken for this one.
            textrec::Texts().clear();
            Box()->Render();
            const textrec::Text* tip = nullptr;
            // The tooltip is told from the box's other texts by its alignment of 3.
            for (const textrec::Text& t : textrec::Texts())
                if (t.alignment == 3) tip = &t;
            if (!c.text) {
                EXPECT_EQ(tip, nullptr);
                continue;
            }
            ASSERT_NE(tip, nullptr);
            EXPECT_EQ(tip->text, c.text);
            platform::TextSize size{0, 0};
            ASSERT_TRUE(GetLanguageHelper()->GetTextExtent(dc, c.text, static_cast<int>(std::strlen(c.text)), &size));
            const float w = static_cast<float>(size.cx) * 640.0f / static_cast<float>(width);
            const float h = static_cast<float>(size.cy) * 480.0f / static_cast<float>(width * 3 / 4);
            // The text is centred on a point 10 units into the zone. A tooltip 60 wide over the
            // first tab would start at 0 - 30 + 10 = -20 and is held at 0; one 40 wide over the
            // zone at 114 starts at 104. The hold applies to zones below 4.
            float left = static_cast<float>(x + c.zoneLeft) - w / 2 + 10;
            if (c.zone < 4 && left < 0) left = 0;
            EXPECT_EQ(tip->x, static_cast<int>(left));
            // The tooltip ends one unit above the window. The sum is done in floats and cut to a
            // whole number last; cutting the height first could shift the result by one.
            EXPECT_EQ(tip->y, static_cast<int>(static_cast<float>(y) - h - 1));
            EXPECT_EQ(tip->boxWidth, static_cast<int>(w) + 6);
            EXPECT_EQ(tip->alignment, 3);
            EXPECT_EQ(tip->colour, textrec::Rgba(255, 255, 255));
        }
    }
    SetWindowSize(640, 480);
    // The recorder goes before the context it points to is deleted, and a normal renderer is
    // created again for the tests that follow.
    CUIRenderText::GetInstance()->Release();
    ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
    platform::DeleteTextDC(dc);
}

}  // namespace
