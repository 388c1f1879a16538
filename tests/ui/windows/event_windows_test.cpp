// The event entry windows, the timer panels and the score board: the stage by level and class, the
// ticket order and the enter requests, the time text and its colour, where the panels show, and the
// board's lines by war and battle soccer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "fakes/fake_calls.h"
#include "core/scene_state.h"
#include "data/guild_mark_cache.h"
#include "data/guild_war_state.h"
#include "data/world_number.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "support/text_recorder.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/events/battle_soccer_score.h"
#include "ui/windows/events/blood_castle.h"
#include "ui/windows/events/chaos_castle_time.h"
#include "ui/windows/events/enter_blood_castle.h"
#include "ui/windows/events/enter_devil_square.h"
#include "ui/windows/hud_fixture.h"
#include "world_behaviours/match_event.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr int kBloodEntry = 20, kDevilEntry = 19, kBloodTimer = 44, kChaosTimer = 45;
// The class code that gets the last stage at level 400 in the table below, where class code 0 does
// not.
constexpr uint8_t kThirdClass = 0x10;

using hud_test::ItemBytes;

class EventWindows : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        CKeyStateTable::GetInstance().Clear();
        // The world number and the frame clock are globals that several tests overwrite, so they
        // are kept here and given back in TearDown.
        m_iSavedWorld = g_MapManager.WorldActive;
        m_fSavedClock = g_fWorldTime;
        // The tests supply their own texts, so the expected strings follow from the formats given
        // here and not from the game's text table.
        SetText(847, "Castle %d (%d-%d)");
        SetText(1779, "Castle %d");
        SetText(645, "Square %d (%d-%d)");
        SetText(1778, "Square %d");
        SetText(854, "no ticket");
        SetText(677, "no invitation");
        // 864 and 866 are the castle panel's tally texts for its two stages, 1161 is the arena
        // panel's and 865 the caption above the time. The formats differ so that a mixed-up text
        // shows in the result.
        SetText(864, "%d of %d");
        SetText(866, "%d left of %d");
        SetText(1161, "%d / %d");
        SetText(865, "Time left");
    }
    void TearDown() override {
        CNewUISystem* ui = CNewUISystem::GetInstance();
        for (int id : {kBloodEntry, kDevilEntry, kBloodTimer, kChaosTimer, 46}) ui->Hide(id);
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        DestroyMatchEvent();
        // Two tests install the text recorder. The renderer is released and the recorded texts are
        // dropped here, so that neither reaches the next test.
        CUIRenderText::GetInstance()->Release();
        textrec::Texts().clear();
        g_MapManager.WorldActive = m_iSavedWorld;
        g_fWorldTime = m_fSavedClock;
        CKeyStateTable::GetInstance().Clear();
        hud_test::HudTest::TearDown();
    }
    // The cast gives null when the id holds no window or one of another type, as it does in Timer
    // below.
    static CNewUIEventEntryWindow* Entry(int id) {
        return dynamic_cast<CNewUIEventEntryWindow*>(CNewUISystem::GetInstance()->GetNewUIWindow(id));
    }
    static CNewUIEventTimerPanel* Timer(int id) {
        return dynamic_cast<CNewUIEventTimerPanel*>(CNewUISystem::GetInstance()->GetNewUIWindow(id));
    }
    void Hero(int level, uint8_t classCode) {
        m_Attributes->level = static_cast<uint16_t>(level);
        m_Attributes->classCode = classCode;
    }
    // A press and release over the enter button of the chosen stage.
    static void ClickChosen(CNewUIEventEntryWindow* window) {
        // The chosen button is known once the window has been shown for the hero's level, so Hero
        // and Show have to come before this helper.
        VORN3B::CNewUIButton& b = window->GetEnterButton(window->GetChosenButton());
        g_iMouseX = b.GetX() + 20;
        g_iMouseY = b.GetY() + 10;
        // Both steps are made before the one UpdateMouseEvent, which then sees a finished click.
        // The cursor has to be on the button by that time.
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        window->UpdateMouseEvent();
        // Without this the release would still stand in the table and could count as a click at
        // the next mouse pass.
        CKeyStateTable::GetInstance().Clear();
    }
    int m_iSavedWorld = 0;
    float m_fSavedClock = 0;
};

TEST_F(EventWindows, TheStageFollowsTheLevelAndOnlyAThirdClassAtFourHundredGetsTheLast) {
    // Each boundary is tried from both sides: the castle changes from button 0 to 1 between levels
    // 80 and 81, the square between 130 and 131. Level 400 with class code 0 falls back to button
    // 0 and does not stay on the stage of level 399.
    const struct {
        int window, level;
        uint8_t classCode;
        int button;
    } cases[] = {
        {kBloodEntry, 14, 0, 0},  {kBloodEntry, 80, 0, 0},  {kBloodEntry, 81, 0, 1},
        {kBloodEntry, 399, 0, 6}, {kBloodEntry, 400, kThirdClass, 7}, {kBloodEntry, 400, 0, 0},
        {kDevilEntry, 14, 0, 0},  {kDevilEntry, 130, 0, 0}, {kDevilEntry, 131, 0, 1},
        {kDevilEntry, 399, 0, 5}, {kDevilEntry, 400, kThirdClass, 6}, {kDevilEntry, 400, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.window) + " level " + std::to_string(c.level));
        Hero(c.level, c.classCode);
        EXPECT_EQ(Entry(c.window)->CheckLimitLevel(), c.button);
    }
}

TEST_F(EventWindows, OpeningEndsTheTalkAndUnlocksOnlyTheHerosStage) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(246));
    // Level 200 belongs to the castle's button 3, and that index is what the checks below rest on.
    Hero(200, 0);
    CNewUISystem::GetInstance()->Show(kBloodEntry);
    EXPECT_EQ(wire.Next(3), (Bytes{0xC1, 0x03, 0x31}));
    CNewUIEventEntryWindow* window = Entry(kBloodEntry);
    ASSERT_EQ(window->GetChosenButton(), 3);
    // Every button is checked, so a second unlocked stage fails as surely as a locked one of the
    // hero's own.
    for (int i = 0; i < window->GetButtonCount(); ++i)
        EXPECT_EQ(window->GetEnterButton(i).IsLocked(), i != 3) << i;
    // The open stage's caption is plain opaque white. Of the locked ones, the neighbour's is
    // compared to show that it differs.
    EXPECT_EQ(window->GetEnterButton(3).GetCaptionColor(), 0xFFFFFFFFu);
    EXPECT_NE(window->GetEnterButton(2).GetCaptionColor(), 0xFFFFFFFFu);
}

TEST_F(EventWindows, TheEnterClickSendsTheTicketsSlotAndTheWindowEndsTheTalk) {
    // The last byte of a request is the bag slot plus an offset, 12 for the castle and 24 for the
    // square: slot 9 is sent as 21, slot 64 as 76 and the square's slot 5 as 29. The byte before
    // it is the stage, 1 for level 50 in the castle and 2 for level 200 in the square, whose own
    // invitation has level 3. The bags are laid out so that the winner is decided by kind and not
    // by the lowest slot.
    const struct {
        const char* what;
        int window, level;
        std::vector<std::vector<int>> bag;  // slot, type, level
        Bytes request;
    } cases[] = {
        {"another castle's ticket is passed over for the pass", kBloodEntry, 50,
         {{3, ITEM_TYPE_BLOOD_CASTLE_TICKET, 2}, {9, ITEM_TYPE_BLOOD_CASTLE_PASS, 0}}, {0xC1, 5, 0x9A, 1, 21}},
        {"the castle's ticket wins over the pass", kBloodEntry, 50,
         {{3, ITEM_TYPE_BLOOD_CASTLE_PASS, 0}, {20, ITEM_TYPE_BLOOD_CASTLE_TICKET, 1}}, {0xC1, 5, 0x9A, 1, 32}},
        {"the first expansion page's first slot", kBloodEntry, 50,
         {{64, ITEM_TYPE_BLOOD_CASTLE_TICKET, 1}}, {0xC1, 5, 0x9A, 1, 76}},
        {"a level-0 invitation wins", kDevilEntry, 200,
         {{1, ITEM_TYPE_DEVIL_SQUARE_INVITATION, 3}, {2, ITEM_TYPE_DEVIL_SQUARE_PASS, 0},
          {5, ITEM_TYPE_DEVIL_SQUARE_INVITATION, 0}},
         {0xC1, 5, 0x90, 2, 29}},
        {"then the square's invitation", kDevilEntry, 200,
         {{2, ITEM_TYPE_DEVIL_SQUARE_PASS, 0}, {1, ITEM_TYPE_DEVIL_SQUARE_INVITATION, 3}}, {0xC1, 5, 0x90, 2, 25}},
        {"then the pass", kDevilEntry, 200, {{2, ITEM_TYPE_DEVIL_SQUARE_PASS, 0}}, {0xC1, 5, 0x90, 2, 26}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A wire of its own for each case keeps the unread bytes of a failed case out of the next
        // one.
        nettest::RequestWire wire;
        ASSERT_TRUE(wire.Open(246));
        Bag()->RemoveAllItems();
        // Slot 64 lies on the first expansion page, so inserting the ticket there needs one page
        // opened.
        Bag()->SetExpansionPageCount(1);
        for (const std::vector<int>& item : c.bag)
            ASSERT_TRUE(Bag()->InsertItem(item[0], ItemBytes(item[1], item[2]).data()));
        // Set before Show, because the window opens with the stage of the hero's level chosen.
        Hero(c.level, 0);
        CNewUISystem* ui = CNewUISystem::GetInstance();
        ui->Show(c.window);
        // Opening sends the end of the talk. It has to be read off first, or it would be taken for
        // the enter request.
        ASSERT_EQ(wire.Next(3), (Bytes{0xC1, 0x03, 0x31}));
        ClickChosen(Entry(c.window));
        EXPECT_EQ(wire.Next(5), c.request);
        EXPECT_EQ(wire.Next(3), (Bytes{0xC1, 0x03, 0x31})) << "the window closes after the request";
        EXPECT_FALSE(ui->IsVisible(c.window));
    }
    // The fixture's own TearDown does not reset the page count, so the test takes its page back.
    Bag()->SetExpansionPageCount(0);
}

TEST_F(EventWindows, WithoutATicketTheClickOnlyShowsTheBoxAndCloses) {
    const struct {
        int window;
        const char* text;
    } cases[] = {{kBloodEntry, "no ticket"}, {kDevilEntry, "no invitation"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        nettest::RequestWire wire;
        ASSERT_TRUE(wire.Open(246));
        // The bag holds an item that is no ticket, so the refusal comes from the search for a
        // ticket and not from a bag without items.
        Bag()->InsertItem(0, hud_test::PotionBytes(7169, 0, 1).data());
        CNewUISystem::GetInstance()->Show(c.window);
        ASSERT_EQ(wire.Next(3), (Bytes{0xC1, 0x03, 0x31}));
        ClickChosen(Entry(c.window));
        // The opening's message has been read already, so this one comes from the closing. An
        // enter request would have arrived in front of it.
        EXPECT_EQ(wire.Next(3), (Bytes{0xC1, 0x03, 0x31})) << "no enter request before the talk's end";
        EXPECT_TRUE(wire.Quiet());
        EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(c.window));
        EXPECT_FALSE(VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty());
        // The box of this case has to be gone before the next one, whose own check would otherwise
        // pass on it.
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    }
}

// The third pair counts down the hundredths of the current second on the frame clock; it counted
// nothing when it was the clock's milliseconds modulo 60.
TEST_F(EventWindows, TheTimeIsRedUnderFiveMinutesAndItsHundredthsRunDownEachSecond) {
    // The steps depend on each other. A new number of seconds restarts the hundredths at 99, and
    // the clock's advance since then is taken off: 250 ms are 25 hundredths, which leaves 74. At
    // 11500 the same second is 1500 ms old and the figure stays at 00. The change to 299 at 11510
    // starts again, and 495 ms later 49 hundredths are gone, which leaves 50.
    const struct {
        int seconds;
        float clock;
        const char* text;
        bool red;
    } steps[] = {
        {300, 10000, " 05:00:99", false}, {300, 10250, " 05:00:74", false}, {300, 10990, " 05:00:00", false},
        {300, 11500, " 05:00:00", false}, {299, 11510, " 04:59:99", true},  {299, 12005, " 04:59:50", true},
        {61, 13000, " 01:01:99", true},
    };
    for (int id : {kBloodTimer, kChaosTimer}) {
        CNewUIEventTimerPanel* panel = Timer(id);
        ASSERT_NE(panel, nullptr);
        for (const auto& s : steps) {
            // SetTime reads the frame clock when it is called, so the clock has to be set first.
            g_fWorldTime = s.clock;
            panel->SetTime(s.seconds);
            EXPECT_STREQ(panel->GetTimeText(), s.text) << id << " at " << s.clock;
            EXPECT_EQ(panel->IsWarningColour(), s.red) << id << " " << s.seconds;
        }
    }
}

TEST_F(EventWindows, ThePanelDrawsTheTimeRedUnderFiveMinutesAndNoTallyLineWithoutATally) {
    g_MapManager.WorldActive = 11;
    CreateMatchEvent(11);
    // State 2 selects the castle's first tally text, \"%d of %d\"; with state 5 the panel would
    // use the other one.
    g_pCurrentMatch->SetMatchInfo(2, 300, 0, 0);
    CNewUISystem::GetInstance()->Show(kBloodTimer);
    CNewUIEventTimerPanel* panel = Timer(kBloodTimer);
    textrec::Install();
    // Only the digits turn red, from 299 seconds down; the tally and the caption keep their
    // orange. A total of 65535 means that there is no tally, which drops its line and leaves the
    // caption and the time.
    const struct {
        int seconds, total;
        std::vector<std::string> lines;
        uint32_t timeColour;
    } cases[] = {{300, 20, {"3 of 20", "Time left"}, textrec::Rgba(255, 150, 0)},
                 {299, 20, {"3 of 20", "Time left"}, textrec::Rgba(255, 32, 32)},
                 {299, 65535, {"Time left"}, textrec::Rgba(255, 32, 32)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " of " + std::to_string(c.total));
        panel->SetTime(c.seconds);
        panel->SetKillMonsterStatus(3, c.total);
        // Cleared directly before Render, so that the list holds the texts of exactly one frame.
        textrec::Texts().clear();
        panel->Render();
        const std::vector<textrec::Text>& texts = textrec::Texts();
        // The one text beyond the listed lines is the time itself, which is drawn last.
        ASSERT_EQ(texts.size(), c.lines.size() + 1);
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.lines[i]);
            EXPECT_EQ(texts[i].colour, textrec::Rgba(255, 150, 0));
        }
        EXPECT_EQ(texts.back().text, panel->GetTimeText());
        EXPECT_EQ(texts.back().colour, c.timeColour);
    }
}

// The Zivad Ivodov panel draws without a match in its world, its time turning red below five minutes.
TEST_F(EventWindows, TheArenaPanelDrawsItsTimeRedFrom299Seconds) {
    g_MapManager.WorldActive = 19;
    CNewUISystem::GetInstance()->Show(kChaosTimer);
    CNewUIEventTimerPanel* panel = Timer(kChaosTimer);
    ASSERT_NE(panel, nullptr);
    textrec::Install();
    // 300 and 299 are the two sides of the five-minute limit, where the colour has to change.
    const struct {
        int seconds;
        uint32_t timeColour;
    } cases[] = {{300, textrec::Rgba(255, 150, 0)}, {299, textrec::Rgba(255, 32, 32)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        panel->SetTime(c.seconds);
        panel->SetKillMonsterStatus(4, 30);
        textrec::Texts().clear();
        panel->Render();
        const std::vector<textrec::Text>& texts = textrec::Texts();
        // The order is tally, caption, time, so the time is the third text.
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0].text, "4 / 30");
        EXPECT_EQ(texts[0].colour, textrec::Rgba(255, 150, 0));
        EXPECT_EQ(texts[2].text, panel->GetTimeText());
        EXPECT_EQ(texts[2].colour, c.timeColour);
    }
}

TEST_F(EventWindows, TheTallyLineHidesAtTheNoTallyTotalAndTheCastlesSecondStageHasItsOwnText) {
    CreateMatchEvent(11);
    ASSERT_NE(g_pCurrentMatch, nullptr);
    char line[256];
    // The castle's wording depends on the match state, 2 or 5, while the arena keeps its own \"4 /
    // 30\" in state 5. A total of 65535 gives no line on either panel, whatever the count.
    const struct {
        int id, state, count, total;
        const char* line;
    } cases[] = {{kBloodTimer, 2, 3, 20, "3 of 20"},  {kBloodTimer, 5, 3, 20, "3 left of 20"},
                 {kBloodTimer, 2, 3, 65535, ""},      {kChaosTimer, 5, 4, 30, "4 / 30"},
                 {kChaosTimer, 7, 4, 65535, ""}};
    for (const auto& c : cases) {
        // The state reaches the panel through the current match and not through a setter of its
        // own, so the match has to exist and be set before the line is formatted.
        g_pCurrentMatch->SetMatchInfo(c.state, 100, 0, 0);
        Timer(c.id)->SetKillMonsterStatus(c.count, c.total);
        EXPECT_STREQ(Timer(c.id)->FormatTally(line, sizeof line), c.line) << c.id << " state " << c.state;
    }
}

TEST_F(EventWindows, TheCastlePanelNeedsAMatchWhileTheArenaPanelNeedsOnlyItsWorld) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // The castle's panel stays only with both its world and a match. The arena's stays in world 18
    // with or without one, but goes in world 11 even though a match exists there.
    const struct {
        int id, world;
        bool match, stays;
    } cases[] = {{kBloodTimer, 11, true, true},   {kBloodTimer, 11, false, false}, {kBloodTimer, 0, true, false},
                 {kChaosTimer, 18, false, true},  {kChaosTimer, 18, true, true},   {kChaosTimer, 11, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " in world " + std::to_string(c.world));
        // The match of the previous case is removed first, so that a case without a match really
        // runs without one.
        DestroyMatchEvent();
        if (c.match) CreateMatchEvent(c.world);
        g_MapManager.WorldActive = c.world;
        ui->Show(c.id);
        // Show opens the panel unconditionally; it is this Update that hides it again when its
        // conditions are not met.
        Timer(c.id)->Update();
        EXPECT_EQ(ui->IsVisible(c.id), c.stays);
        ui->Hide(c.id);
    }
}

TEST_F(EventWindows, TheHuntingLogStepsAsideOnceWhenTheCastlesPanelOpensAndNotForTheArenas) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const struct {
        int world, type;
        int moves;
    } cases[] = {{11, 1, 1}, {18, 6, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        g_MapManager.WorldActive = c.world;
        CreateMatchEvent(c.world);
        // The fake's call list may already hold earlier calls, so the difference is compared and
        // not the total.
        const int before = fakes::Count("MoveHuntingLogAsideOfPanel");
        // Byte 3 is the state and the next two are the seconds left, low byte first: 0x2B, 0x01 is
        // 0x012B = 299.
        const uint8_t running[13] = {0xC1, 13, 0x9B, static_cast<uint8_t>(c.type), 0x2B, 0x01, 7, 0, 20, 0, 0xFF, 0xFF, 0};
        g_pCurrentMatch->ReceiveMatchState(running);
        // The panel stays open over three frames, so a move made in each frame and not just at the
        // opening would count 3.
        for (int frame = 0; frame < 3; ++frame) g_pCurrentMatch->Process();
        EXPECT_EQ(fakes::Count("MoveHuntingLogAsideOfPanel") - before, c.moves);
        if (c.moves) {
            const std::vector<std::string>& calls = fakes::Calls();
            EXPECT_NE(std::find(calls.begin(), calls.end(), "MoveHuntingLogAsideOfPanel 534,243"), calls.end());
        }
        ui->Hide(kBloodTimer);
        ui->Hide(kChaosTimer);
    }
}

TEST_F(EventWindows, TheMatchOpensAndFeedsItsPanelWhileItRunsInItsWorld) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    g_MapManager.WorldActive = 11;
    // A match is needed to receive the state packets below, and it has to be made for the world
    // that is active.
    CreateMatchEvent(11);
    // 0x9B: type 1 (running), 299 s left, counts 7 and 20.
    const uint8_t running[13] = {0xC1, 13, 0x9B, 1, 0x2B, 0x01, 7, 0, 20, 0, 0xFF, 0xFF, 0};
    g_pCurrentMatch->ReceiveMatchState(running);
    g_pCurrentMatch->Process();
    ASSERT_TRUE(ui->IsVisible(kBloodTimer));
    // The comparison stops before the hundredths, which depend on the frame clock.
    EXPECT_EQ(std::string(Timer(kBloodTimer)->GetTimeText()).substr(0, 6), " 04:59");
    char line[256];
    // The packet carries 7 first and 20 second, so the panel shows the packet's second figure as
    // the count and its first as the total.
    EXPECT_STREQ(Timer(kBloodTimer)->FormatTally(line, sizeof line), "20 of 7") << "the later count comes first";
    const uint8_t ended[13] = {0xC1, 13, 0x9B, 2, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0};
    // Receiving the state only stores it. The panel opens or closes at the Process that follows.
    g_pCurrentMatch->ReceiveMatchState(ended);
    g_pCurrentMatch->Process();
    EXPECT_FALSE(ui->IsVisible(kBloodTimer));

    g_MapManager.WorldActive = 18;
    CreateMatchEvent(18);
    ui->Show(8);  // the storage, which the arena closes
    // State 6 runs the arena with 90 seconds left. Opening its panel also closes the storage that
    // was shown above.
    const uint8_t arena[13] = {0xC1, 13, 0x9B, 6, 90, 0, 5, 0, 44, 0, 0xFF, 0xFF, 0};
    g_pCurrentMatch->ReceiveMatchState(arena);
    g_pCurrentMatch->Process();
    EXPECT_TRUE(ui->IsVisible(kChaosTimer));
    EXPECT_FALSE(ui->IsVisible(8));
}

// The war state and three cache slots, saved and given back around each test.
class ScoreBoard : public EventWindows {
protected:
    void SetUp() override {
        EventWindows::SetUp();
        if (HasFatalFailure()) return;
        // The test writes names into these cache slots, so whole entries are kept and not just the
        // names.
        for (int k = 0; k < 3; ++k) m_SavedSlots[k] = g_GuildMarks[kSlots[k]];
        m_SavedWar = g_bGuildWarActive;
        m_SavedSide = g_byGuildWarSide;
        m_SavedSoccer = g_bBattleSoccerActive;
        // The lengths come from the saved arrays, so those have to stay as large as the globals
        // they mirror.
        std::memcpy(m_SavedEnemy, g_GuildWarEnemyName, sizeof m_SavedEnemy);
        std::memcpy(m_SavedSoccerNames, g_BattleSoccerGuildNames, sizeof m_SavedSoccerNames);
        std::memcpy(m_SavedScores, g_iGuildWarScore, sizeof m_SavedScores);
    }
    void TearDown() override {
        for (int k = 0; k < 3; ++k) g_GuildMarks[kSlots[k]] = m_SavedSlots[k];
        g_bGuildWarActive = m_SavedWar;
        g_byGuildWarSide = m_SavedSide;
        g_bBattleSoccerActive = m_SavedSoccer;
        std::memcpy(g_GuildWarEnemyName, m_SavedEnemy, sizeof m_SavedEnemy);
        std::memcpy(g_BattleSoccerGuildNames, m_SavedSoccerNames, sizeof m_SavedSoccerNames);
        std::memcpy(g_iGuildWarScore, m_SavedScores, sizeof m_SavedScores);
        // The base TearDown comes last, after this class has given back its own globals, in the
        // reverse order of SetUp.
        EventWindows::TearDown();
    }
    // Slot 0 is the lowest index and 1999 the scratch entry, which a search by name has to pass
    // over.
    static constexpr int kSlots[3] = {0, 5, 1999};
    GuildMarkSlot m_SavedSlots[3];
    uint8_t m_SavedWar = 0, m_SavedSide = 0, m_SavedSoccer = 0;
    char m_SavedEnemy[9];
    char m_SavedSoccerNames[2][9];
    int32_t m_SavedScores[2];
};

TEST_F(ScoreBoard, TheWarShowsWhenTheHerosGuildFightsElseBattleSoccer) {
    std::strcpy(g_GuildMarks[0].guildName, "First");
    std::strcpy(g_GuildMarks[5].guildName, "Ours");
    std::strcpy(g_GuildMarks[1999].guildName, "Scratch");
    g_iGuildWarScore[0] = 4;
    g_iGuildWarScore[1] = 2;
    std::strcpy(g_BattleSoccerGuildNames[0], "Ours");
    std::strcpy(g_BattleSoccerGuildNames[1], "Nobody");
    // Both flags are on together, so the cases show which of the two views wins and not merely
    // which one is active.
    g_bBattleSoccerActive = 1;
    g_bGuildWarActive = 1;
    const uint32_t red = MakeColorRGBA(255, 60, 0, 255), blue = MakeColorRGBA(0, 150, 255, 255);
    // The hero's guild stands first in both war cases; the side only swaps the two colours. In the
    // last case the side is 1 as well, yet the colours are not swapped, since the battle-soccer
    // view does not use it. The mark is the slot that holds the name, or -1 when none does.
    const struct {
        const char* what;
        int heroGuild;
        uint8_t side;
        const char* enemy;
        const char* names[2];
        int marks[2];
        uint32_t colours[2];
    } cases[] = {
        {"war, first side", 5, 0, "First", {"Ours", "First"}, {5, 0}, {red, blue}},
        {"war, second side: colours swap, order stays", 5, 1, "First", {"Ours", "First"}, {5, 0}, {blue, red}},
        {"an enemy no slot holds has no mark", 5, 0, "Unknown", {"Ours", "Unknown"}, {5, -1}, {red, blue}},
        {"nor one only the scratch slot holds", 5, 0, "Scratch", {"Ours", "Scratch"}, {5, -1}, {red, blue}},
        {"no guild: the battle-soccer view", -1, 1, "First", {"Ours", "Nobody"}, {5, -1}, {red, blue}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_Hero->GuildIndex = static_cast<int16_t>(c.heroGuild);
        g_byGuildWarSide = c.side;
        std::strcpy(g_GuildWarEnemyName, c.enemy);
        CNewUIBattleSoccerScore::Line lines[2];
        ASSERT_TRUE(CNewUIBattleSoccerScore::GetLines(lines));
        for (int i = 0; i < 2; ++i) {
            EXPECT_STREQ(lines[i].name, c.names[i]) << i;
            EXPECT_EQ(lines[i].markSlot, c.marks[i]) << i;
            EXPECT_EQ(lines[i].colour, c.colours[i]) << i;
            // The scores are read from the same two globals in either view, and they keep their
            // order when the colours swap.
            EXPECT_EQ(lines[i].score, g_iGuildWarScore[i]) << i;
        }
    }
    // The war flag is still on here, but without a guild the hero takes no part in the war. With
    // battle soccer off too, nothing is left to show.
    g_bBattleSoccerActive = 0;
    m_Hero->GuildIndex = -1;
    CNewUIBattleSoccerScore::Line lines[2];
    EXPECT_FALSE(CNewUIBattleSoccerScore::GetLines(lines)) << "neither a war of the hero's guild nor a match";
}

}  // namespace
