// The buff window: its icon file, the timer slots, the countdown thread on a fast clock, the tooltip's
// time text and description, and the row's place.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "assets/texture_registry.h"
#include "data/mem_script.h"
#include "support/text_recorder.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/windows/hud/buff_window.h"
#include "ui/windows/hud_fixture.h"

namespace {

using hud_test::HudTest;

// The text starts at the largest unit above zero, and the units below it stay even at zero: 90000
// is 86400 + 3600, so one day and one hour are followed by 0 minutes and 0 seconds. Numbers fill
// two places with a blank, which gives "Days: 1" but "Minutes:59", and a wider number such as 365
// is kept whole. Zero and negative times give an empty text.
TEST(BuffTimeText, EachFormatTakesTheLargestUnitThatIsNotZero) {
    struct Case {
        int32_t seconds;
        const char* text;
    } const cases[] = {
        {90000, "Days: 1 Hours: 1 Minutes: 0 Seconds: 0"},
        {31536000, "Days:365 Hours: 0 Minutes: 0 Seconds: 0"},
        {3600, "Hours: 1 Minutes: 0 Seconds: 0"},
        {3599, "Minutes:59 Seconds:59"},
        {61, "Minutes: 1 Seconds: 1"},
        {7, "Seconds: 7"},
        {0, ""},
        {-3, ""},
    };
    // The seconds are streamed so that a failing row can be told from the others.
    for (const Case& c : cases) EXPECT_EQ(FormatBuffTimeLeft(c.seconds), c.text) << c.seconds;
}

// The first three results fit (width - 200) / 2: 640 gives 220, 450 gives 125 and 260 gives 30.
// For 70 that would be -65, left of the screen, and the expected place is 220 again.
TEST(BuffRow, TheRowStandsOverTheFreePartOfTheScreen) {
    EXPECT_EQ(GetBuffRowX(640), 220);
    EXPECT_EQ(GetBuffRowX(450), 125);
    EXPECT_EQ(GetBuffRowX(260), 30);
    EXPECT_EQ(GetBuffRowX(70), 220);
}

// Parses records straight from memory, so the parser can be tested without a window. A failed read
// is reported by a check that does not stop the test, and whatever was read so far is still
// returned.
std::map<int, BuffIconInfo> ReadIcons(const std::string& text) {
    CMemScript script;
    script.OpenBuffer("BuffIcon.bmd", reinterpret_cast<const uint8_t*>(text.data()), text.size());
    std::map<int, BuffIconInfo> table;
    EXPECT_TRUE(ReadBuffIcons(script, table));
    return table;
}

// A record is an id, a quoted name, five value indices and a quoted description. Of the four
// records here the second 4 is dropped in favour of the first, and 12 stands behind the end line,
// which leaves ids 4 and 9.
TEST(BuffIconFile, RecordsAreReadUpToEndAndAnIdMetAgainKeepsItsFirst) {
    const auto table = ReadIcons(
        "// comment\n"
        "4 \"Poisoned\" 0 255 255 255 255 \"Loses %d life/a second\"\n"
        "4 \"Again\" 1 1 1 1 1 \"no\"\n"
        "9 \"Quick\" 2 0 255 255 255 \"Speed +%d/for %d s\"\n"
        "end\n"
        "12 \"After\" 0 0 0 0 0 \"never\"\n");
    // This has to stop the test on failure, because at() throws for a missing id.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_STREQ(table.at(4).name, "Poisoned");
    EXPECT_EQ(table.at(4).valueIndices[1], 255);
    EXPECT_STREQ(table.at(9).description, "Speed +%d/for %d s");
    // The first number behind the name is index 0, so the 2 of the record for id 9 lands here.
    EXPECT_EQ(table.at(9).valueIndices[0], 2);
}

// Of 80 letters the name keeps 49. The text has no end line, so the reader must also accept the
// plain end of the buffer as the end of the records.
TEST(BuffIconFile, ANameOrDescriptionLongerThanItsFieldIsCut) {
    const std::string longName(80, 'n');
    const auto table = ReadIcons("5 \"" + longName + "\" 0 0 0 0 0 \"" + std::string(250, 'd') + "\"\n");
    ASSERT_EQ(table.count(5), 1u);
    EXPECT_EQ(std::string(table.at(5).name), longName.substr(0, 49));
}

// Runs on the window that the HUD already owns, so m_pWindow is a borrowed pointer and must not be
// deleted. Tests that need their own icon records build a separate window with WindowWithIcons
// instead.
class BuffWindowTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before the window is touched.
        if (HasFatalFailure()) return;
        m_pWindow = GetNewUIBuffWindow();
        ASSERT_NE(m_pWindow, nullptr);
        // The tests count on the first SetTimer landing in slot 0, which holds only while the row
        // is empty.
        m_pWindow->ClearTimers();
    }
    void TearDown() override {
        // The speed is static and shared by all buff windows; left at 1000 it would carry over
        // into the tests that follow.
        CNewUIBuffWindow::SetCountdownSpeed(1);
        HudTest::TearDown();
    }
    // A window of its own over an icon file written for the test.
    static std::unique_ptr<CNewUIBuffWindow> WindowWithIcons(const std::string& text) {
        // The process id keeps test processes that run at the same time from writing to one
        // another's file.
        const std::string path = "/tmp/vask_buff_icons_" + std::to_string(::getpid()) + ".bmd";
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before it is loaded.
        std::ofstream(path) << text;
        std::unique_ptr<CNewUIBuffWindow> window(new CNewUIBuffWindow());
        window->LoadBuffIcons(path.c_str());
        // The file can go at once, since the window works from the records it has read.
        std::remove(path.c_str());
        return window;
    }
    CNewUIBuffWindow* m_pWindow = nullptr;
};

// SetTimer takes the first slot that is either free or already holds the id. With 7 in slot 0 and
// 8 in slot 1, setting 8 again reaches its own slot; once slot 0 is empty the search stops there,
// and the same buff then stands in two slots.
TEST_F(BuffWindowTest, SettingAnExistingBuffRefreshesItUnlessAFreeSlotComesFirst) {
    m_pWindow->SetTimer(7, 100);
    m_pWindow->SetTimer(8, 50);
    m_pWindow->SetTimer(8, 70);
    EXPECT_EQ(m_pWindow->GetSlot(1).timeLeft, 70);
    // The total is replaced along with the time left, so a refreshed buff starts again as a full
    // one.
    EXPECT_EQ(m_pWindow->GetSlot(1).total, 70);
    m_pWindow->RemoveTimer(7);
    m_pWindow->SetTimer(8, 30);  // slot 0 is free now and comes first
    EXPECT_EQ(m_pWindow->GetSlot(0).buffId, 8);
    EXPECT_EQ(m_pWindow->GetSlot(1).buffId, 8);
    m_pWindow->RemoveTimer(8);  // only the first
    // An id of 0 marks a free slot.
    EXPECT_EQ(m_pWindow->GetSlot(0).buffId, 0);
    EXPECT_EQ(m_pWindow->GetSlot(1).buffId, 8);
}

TEST_F(BuffWindowTest, AThirtyThirdBuffFindsNoSlotAndTheCharacterListEmptiesTheRow) {
    for (int id = 1; id <= BUFF_TIMER_SLOTS; ++id) m_pWindow->SetTimer(id, 100);
    // With each slot taken by another id there is neither a free slot nor a match, so the call has
    // to leave the row as it is.
    m_pWindow->SetTimer(99, 100);
    // The second argument may be null when only the presence of the buff matters.
    EXPECT_FALSE(m_pWindow->FindTimer(99, nullptr));
    m_pWindow->ClearTimers();
    for (int i = 0; i < BUFF_TIMER_SLOTS; ++i) EXPECT_EQ(m_pWindow->GetSlot(i).buffId, 0) << i;
}

// The five numbers of a record pick, conversion by conversion, which carried value is printed. For
// buff 3 they are 0, 1, 7, 255 and 255: the first two give 40 and 25, while 7 and 255 lie past the
// two values sent and print 0.
TEST_F(BuffWindowTest, TheDescriptionTakesOnlyTheValuesTheMessageCarried) {
    auto window = WindowWithIcons(
        "3 \"Life boost\" 0 1 7 255 255 \"Life +%d/Mana +%d/Extra %d/None %d\"\n"
        "6 \"Odd\" 0 255 255 255 255 \"%s and %n and %d %d %d %d %d %d\"\n");
    window->SetTimer(3, 60);
    window->SetTimer(6, 60);
    const int32_t values[2] = {40, 25};
    window->SetTimerText(3, values, 2);  // index 7 lies past what was sent
    BuffTimerSlot slot;
    ASSERT_TRUE(window->FindTimer(3, &slot));
    EXPECT_STREQ(slot.name, "Life boost");
    EXPECT_STREQ(slot.description, "Life +40/Mana +25/Extra 0/None 0");
    // Conversions that take no integer stay text, and a sixth number finds no value.
    window->SetTimerText(6, values, 2);
    ASSERT_TRUE(window->FindTimer(6, &slot));
    // The %s and %n use up no index: the first %d still takes index 0 and prints 40, and the next
    // four have index 255 and print 0.
    EXPECT_STREQ(slot.description, "%s and %n and 40 0 0 0 0 %d");
    // A buff without a record or without a slot changes nothing.
    window->SetTimerText(4, values, 2);
    window->SetTimerText(9, values, 2);
    EXPECT_FALSE(window->FindTimer(9, nullptr));
}

// The three timers cover a buff that runs out, one without a limit and one that outlasts the test.
// They fill slots 0, 1 and 2 in this order, which is why slot 2 is watched after the release.
TEST_F(BuffWindowTest, TheCountdownRunsOnItsThreadAndStopsCleanly) {
    CNewUIBuffWindow::SetCountdownSpeed(1000);
    ASSERT_TRUE(m_pWindow->IsCountdownRunning());
    m_pWindow->SetTimer(5, 3);
    m_pWindow->SetTimer(6, 0);  // set with 0 seconds: stays until removed
    m_pWindow->SetTimer(9, 100000);
    // The loop normally ends as soon as buff 5 is gone; the 20 seconds only keep a stopped
    // countdown from hanging the test.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (m_pWindow->FindTimer(5, nullptr) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(m_pWindow->FindTimer(5, nullptr));
    EXPECT_TRUE(m_pWindow->FindTimer(6, nullptr));
    BuffTimerSlot slot;
    ASSERT_TRUE(m_pWindow->FindTimer(9, &slot));
    EXPECT_LT(slot.timeLeft, 100000);
    // Only the time left is counted down; the total keeps the value that was set.
    EXPECT_EQ(slot.total, 100000);
    // Release ends the thread; no slot moves after it.
    m_pWindow->Release();
    EXPECT_FALSE(m_pWindow->IsCountdownRunning());
    const int32_t left = m_pWindow->GetSlot(2).timeLeft;
    // At the raised speed a thread that was still counting would change the slot within this
    // pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(m_pWindow->GetSlot(2).timeLeft, left);
}

// The countdown thread waits between its passes, and Release has to cut that wait short. The limit
// of 500 ms is below one counted second, so sleeping out a full wait would break it.
TEST_F(BuffWindowTest, TheReleaseOfAWindowAtTheRealPaceDoesNotWaitForThePass) {
    auto window = WindowWithIcons("end\n");
    // Declared after the window and therefore destroyed before it; the window has been released by
    // then.
    VORN3B::CNewUIManager manager;
    // Without a manager Create fails, and it must not leave a thread running behind it.
    EXPECT_FALSE(window->Create(nullptr, 220, 15));
    EXPECT_FALSE(window->IsCountdownRunning());
    ASSERT_TRUE(window->Create(&manager, 220, 15));
    ASSERT_TRUE(window->IsCountdownRunning());
    const auto start = std::chrono::steady_clock::now();
    window->Release();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(window->IsCountdownRunning());
}

// Columns are handed out while drawing, not by slot number. Buff 80 is in slot 0 and 81 in slot 2
// with a gap between them, yet 81 is drawn in the second column, 14.2 to the right.
TEST_F(BuffWindowTest, IconsTakeColumnsOnlyForSlotsInUseAndTheirSheetCell) {
    m_pWindow->SetPos(220, 15);
    m_pWindow->SetTimer(80, 10);
    m_pWindow->SetTimer(3, 0);
    m_pWindow->SetTimer(81, 10);
    m_pWindow->RemoveTimer(3);
    glrec::Clear();
    m_pWindow->Render();
    std::vector<framework_test::Quad> icons;
    // Icons are 8 wide and 11.2 high, and this size tells them from the other quads of the window.
    for (const framework_test::Quad& q : framework_test::RecordedQuads())
        if (q.w > 7.9 && q.w < 8.1 && q.h > 11) icons.push_back(q);
    // Has to stop the test on failure, as both entries are indexed below.
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_NEAR(icons[0].x, 220, 0.01);
    EXPECT_NEAR(icons[1].x, 220 + 14.2, 0.01);
    EXPECT_EQ(icons[0].texture, framework_test::TextureName(31751));
    // A sheet holds 80 icons, ten to a row, counted from id 1. Buff 80 is cell 79, so column 9 and
    // row 7 of the first sheet; buff 81 is cell 0 of the next one.
    EXPECT_NEAR(icons[0].u, 9 * 8.0 / 102, 1e-4);
    EXPECT_NEAR(icons[0].v, 7 * 11.2 / 102, 1e-4);
    EXPECT_EQ(icons[1].texture, framework_test::TextureName(31752));
    EXPECT_NEAR(icons[1].u, 0, 1e-4);
}

// Buff ids 241 and above are drawn from the fourth sheet, which the window loads with the other three.
TEST_F(BuffWindowTest, TheFourthSheetIsLoadedAndDrawsBuffsFromTwoHundredFortyOne) {
    ASSERT_NE(g_GlobalBitmap.FindTexture(31754), nullptr) << "the fourth sheet is not loaded";
    m_pWindow->SetPos(220, 15);
    // 242 - 1 = 241 = 3 * 80 + 1, which is cell 1 of the fourth sheet.
    m_pWindow->SetTimer(242, 10);
    glrec::Clear();
    m_pWindow->Render();
    std::vector<framework_test::Quad> icons;
    for (const framework_test::Quad& q : framework_test::RecordedQuads())
        if (q.w > 7.9 && q.w < 8.1 && q.h > 11) icons.push_back(q);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].texture, framework_test::TextureName(31754));
    EXPECT_NEAR(icons[0].u, 1 * 8.0 / 102, 1e-4);  // cell 1 of the sheet
}

// The tooltip under the cursor: the name in its blue, opaque so that the blended pass shows it, over the
// description in white and the time left in violet.
TEST_F(BuffWindowTest, TheTooltipShowsTheNameOpaqueAboveTheDescriptionAndTheTimeLeft) {
    auto window = WindowWithIcons("3 \"Life boost\" 0 255 255 255 255 \"Life +%d\"\n");
    window->SetPos(220, 15);
    // 90 seconds make the last line "Minutes: 1 Seconds:30".
    window->SetTimer(3, 90);
    const int32_t values[1] = {40};
    window->SetTimerText(3, values, 1);
    // The cursor is 2 right and 5 below the corner of the row, within the first icon.
    g_iMouseX = 222;
    g_iMouseY = 20;
    // The recorder has to be in place before Render, and the texts are copied out before the text
    // renderer is released.
    textrec::Install();
    window->Render();
    const std::vector<textrec::Text> texts = textrec::Texts();
    CUIRenderText::GetInstance()->Release();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Life boost");
    EXPECT_EQ(texts[0].colour, textrec::Rgba(50, 40, 255, 255));
    EXPECT_EQ(texts[0].y, 15 + 33 + 1);
    EXPECT_EQ(texts[1].text, "Life +40");
    EXPECT_EQ(texts[1].colour, textrec::Rgba(255, 255, 255, 255));
    EXPECT_EQ(texts[2].text, "Minutes: 1 Seconds:30");
    EXPECT_EQ(texts[2].colour, textrec::Rgba(153, 102, 204, 255));
}

}  // namespace
