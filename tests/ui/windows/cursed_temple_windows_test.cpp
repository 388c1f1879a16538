// The Durizi Ridazi windows as a player meets them: the entry window's temple, ticket and request, the
// result board's rows and its closing request, and the HUD's buttons, wheel, talk, skill answers and
// timed notices.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "characters/character_table.h"
#include "core/mouse_state.h"
#include "data/skill_table.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "hud_fixture.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "support/text_recorder.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/events/cursed_temple_enter.h"
#include "ui/windows/events/cursed_temple_result.h"
#include "ui/windows/events/cursed_temple_system.h"

namespace {

using Bytes = std::vector<uint8_t>;
// With this class code the level no longer counts: levels 1 and 401 both lead to temple 6.
constexpr uint8_t kThirdClass = 0x10;
// The ids under which the window owner shows, hides and finds the three windows.
constexpr int kEntry = 30, kHud = 31, kBoard = 32;

using hud_test::ItemBytes;

// Puts the two header bytes in front and counts them in the length: a body of BF 05 becomes C1 04
// BF 05.
Bytes C1(Bytes body) {
    body.insert(body.begin(), {0xC1, 0});
    body[1] = static_cast<uint8_t>(body.size());
    return body;
}

class CursedTempleWindows : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(wire.Open(246));
        // Key states are global; an Esc left down by another test would otherwise reach these
        // windows.
        CKeyStateTable::GetInstance().Clear();
        m_iSavedWorld = g_MapManager.WorldActive;
        // The first three characters are blanked for the tests to fill as carrier, caster or
        // target, and TearDown copies them back.
        m_SavedCharacters.assign(g_Characters, g_Characters + 3);
        for (int i = 0; i < 3; ++i) g_Characters[i] = CHARACTER();
        CNewUICursedTempleSystem::ResetGame();
        g_pHero->EventSkill = 210;
        // Each text number gets its own wording, so a recorded line shows which text was drawn.
        SetText(2367, "no ticket");
        SetText(2092, "no relic");
        SetText(2359, "carry the relic");
        SetText(2370, "Temple %d");
        SetText(2371, "%d-%d");
        SetText(737, "third");
        SetText(2412, "(you)");
        SetText(2413, "-");
        SetText(2373, "%d left");
        SetText(2366, "no temple");
        SetText(2387, "Allied");
        SetText(2388, "Illusion");
    }
    void TearDown() override {
        CNewUISystem* ui = CNewUISystem::GetInstance();
        // Hiding the board sends its closing request even when it was not showing; no test reads
        // the one sent here.
        for (int id : {kEntry, kBoard}) ui->Hide(id);
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        CUIRenderText::GetInstance()->Release();
        textrec::Texts().clear();
        CNewUICursedTempleSystem::ResetGame();
        for (int i = 0; i < 3; ++i) g_Characters[i] = m_SavedCharacters[i];
        g_MapManager.WorldActive = m_iSavedWorld;
        g_iMouseWheel = 0;
        // The banner test runs on a manual clock; without this the tests after it would find time
        // standing still.
        platform::ResetClockHooks();
        CKeyStateTable::GetInstance().Clear();
        hud_test::HudTest::TearDown();
    }
    void Hero(int level, uint8_t classCode) {
        m_Attributes->level = static_cast<uint16_t>(level);
        m_Attributes->classCode = classCode;
    }
    // Counts the same log lines as the notices use, so tests take the number before and after and
    // compare the difference.
    static int ChatLines() { return CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->GetLineCount(4); }
    static bool BoxOpen() { return !VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty(); }
    nettest::RequestWire wire;
    int m_iSavedWorld = 0;
    std::vector<CHARACTER> m_SavedCharacters;
};

TEST_F(CursedTempleWindows, TheTempleFollowsTheLevelBandsAndAnyThirdClassGetsTheLast) {
    // The rows sit on the edges of the bands: 270 is still temple 1 and 271 is temple 2, 350 is
    // temple 3 and 351 is temple 4. Below 220 and above 400 there is none, unless the class is the
    // third.
    const struct {
        int level;
        uint8_t classCode;
        int temple;  // 0: none
    } cases[] = {{219, 0, 0}, {220, 0, 1}, {270, 0, 1}, {271, 0, 2}, {350, 0, 3}, {351, 0, 4},
                 {400, 0, 5}, {401, 0, 0}, {1, kThirdClass, 6}, {401, kThirdClass, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " class " + std::to_string(c.classCode));
        Hero(c.level, c.classCode);
        int temple = 0;
        EXPECT_EQ(CNewUICursedTempleEnter::GetTempleLevel(&temple), c.temple != 0);
        // The number is compared only when a temple was found; on a false return the test expects
        // nothing of it.
        if (c.temple) { EXPECT_EQ(temple, c.temple); }
    }
}

// The ticket of the temple's level before a pass; its bag slot goes out as the item slot (+12).
TEST_F(CursedTempleWindows, TheEnterButtonSendsTheTemplesTicketOrSaysThereIsNone) {
    auto* entry = Window<CNewUICursedTempleEnter>(kEntry);
    ASSERT_NE(entry, nullptr);
    const struct {
        const char* what;
        int level;
        // Pairs of bag slot and item. Level 300 means temple 2, so the level 2 ticket in slot 3
        // wins over the pass in slot 0 and goes out as 3 + 12 = 15. With only a level 1 ticket
        // beside it, the pass in slot 9 goes out as 21.
        std::vector<std::pair<int, Bytes>> bag;
        Bytes sent;  // empty: the chat line instead
    } cases[] = {
        {"the temple's ticket before a pass", 300, {{0, ItemBytes(6717, 0)}, {3, ItemBytes(6707, 2)}},
         {0xC1, 6, 0xBF, 0x00, 2, 15}},
        {"another temple's ticket is passed over", 300, {{1, ItemBytes(6707, 1)}, {9, ItemBytes(6717, 5)}},
         {0xC1, 6, 0xBF, 0x00, 2, 21}},
        {"a ticket on the expansion page", 230, {{64, ItemBytes(6707, 1)}}, {0xC1, 6, 0xBF, 0x00, 1, 76}},
        {"no ticket", 300, {{2, ItemBytes(6707, 1)}}, {}},
        {"no temple for the level", 100, {{0, ItemBytes(6717, 0)}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bag()->RemoveAllItems();
        // Opens one expansion page so that slot 64 can be filled; that slot goes out as 64 + 12 =
        // 76.
        Bag()->SetExpansionPageCount(1);
        for (const auto& [slot, bytes] : c.bag) ASSERT_TRUE(Bag()->InsertItem(slot, bytes.data()));
        Hero(c.level, 0);
        CNewUISystem::GetInstance()->Show(kEntry);
        const int lines = ChatLines();
        // False means the window kept the mouse event for itself.
        EXPECT_FALSE(Click(entry, entry->GetEnterButton()));
        // Next gives back nothing when no request came, which equals the empty bytes of the cases
        // that expect none.
        EXPECT_EQ(wire.Next(6, c.sent.empty() ? 200 : 2000), c.sent);
        // Exactly one of the two happens: a request, or one chat line that says why not.
        EXPECT_EQ(ChatLines() - lines, c.sent.empty() ? 1 : 0);
        // The button does not hide the window, not even after a request was sent.
        EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(kEntry));
    }
    // Close and Esc hide it and send nothing.
    EXPECT_FALSE(Click(entry, entry->GetCloseButton()));
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(kEntry));
    CNewUISystem::GetInstance()->Show(kEntry);
    // 27 is the key code of Esc. The false below means the window used the key up.
    CKeyStateTable::GetInstance().StepKey(27, true);
    EXPECT_FALSE(entry->UpdateKeyEvent());
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(kEntry));
    EXPECT_TRUE(wire.Next(3, 200).empty());
}

TEST_F(CursedTempleWindows, TheEntryWindowMarksTheHerosBandAndSaysWhenThereIsNone) {
    auto* entry = Window<CNewUICursedTempleEnter>(kEntry);
    ASSERT_NE(entry, nullptr);
    textrec::Install();
    // The second number is the one that shows up in the list as \"4 left\".
    entry->SetEnterInfo(0, 4);
    // Level 300 lies in 271-320, so that row carries the hero's mark and the others a dash. At
    // level 100 one line takes the place of the whole list.
    const struct {
        int level;
        std::vector<std::string> lines;  // after the title
    } cases[] = {{300, {"Temple 2", "220-270 -", "271-320 (you)", "321-350 -", "351-380 -", "381-400 -", "third -",
                        "4 left"}},
                 {100, {"no temple"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Hero(c.level, 0);
        // The recorder gathers texts over all renders, so it is emptied before each one.
        textrec::Texts().clear();
        entry->Render();
        std::vector<std::string> drawn;
        for (const textrec::Text& t : textrec::Texts()) drawn.push_back(t.text);
        // The title is erased next, and erasing from an empty list is not allowed.
        ASSERT_FALSE(drawn.empty());
        drawn.erase(drawn.begin());
        // The buttons' captions come last.
        drawn.resize(c.lines.size());
        // The resize above also pads a list that is too short with empty strings, so a line that
        // was not drawn still shows up as a difference.
        EXPECT_EQ(drawn, c.lines);
    }
}

// Each row has 20 bytes: the name in the first ten, filled up with zeros or cut, and the team at
// 11. The length is one byte and the frame takes 7 + 20 per row, so twelve rows (247) are the most
// it can carry.
Bytes ResultFrame(uint8_t allied, uint8_t illusion, const std::vector<std::pair<std::string, uint8_t>>& rows) {
    Bytes body = {0xBF, 0x04, allied, illusion, static_cast<uint8_t>(rows.size())};
    for (const auto& [name, team] : rows) {
        Bytes row(20, 0);
        std::memcpy(row.data(), name.data(), name.size() < 10 ? name.size() : 10);
        row[11] = team;
        row[16] = 5;
        body.insert(body.end(), row.begin(), row.end());
    }
    return C1(body);
}

// However the board goes, the server hears of it, also when it was not showing; it comes back empty.
TEST_F(CursedTempleWindows, EveryCloseOfTheBoardTellsTheServerAndEmptiesIt) {
    auto* board = Window<CNewUICursedTempleResult>(kBoard);
    ASSERT_NE(board, nullptr);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const Bytes closed = {0xC1, 4, 0xBF, 0x05};
    const char* ways[] = {"close button", "Esc", "the window owner, shown", "the window owner, hidden"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        // Set to a side on purpose, so that the 2 found after closing proves the board was
        // emptied.
        board->m_iOwnTeam = 0;
        // The frame is a temporary that is gone after this statement, so the board must have
        // copied what it shows.
        board->SetResult(ResultFrame(2, 1, {{"Ann", 0}}).data());
        // The last way leaves the board hidden, to show that a Hide without a Show before it still
        // sends the request.
        if (std::strcmp(way, "the window owner, hidden") != 0) ui->Show(kBoard);
        if (std::strcmp(way, "close button") == 0) {
            EXPECT_FALSE(Click(board, board->GetCloseButton()));
        } else if (std::strcmp(way, "Esc") == 0) {
            CKeyStateTable::GetInstance().StepKey(27, true);
            EXPECT_FALSE(board->UpdateKeyEvent());
            // Esc must not stay down for the ways that follow.
            CKeyStateTable::GetInstance().Clear();
        } else {
            ui->Hide(kBoard);
        }
        EXPECT_EQ(wire.Next(4), closed);
        EXPECT_FALSE(ui->IsVisible(kBoard));
        EXPECT_EQ(board->m_iResult, 0);
        // 2 is neither side; the teams themselves are 0 and 1.
        EXPECT_EQ(board->m_iOwnTeam, 2);
        EXPECT_TRUE(board->m_Allied.empty());
    }
}

// Each side's part of the board holds five rows; the hero's own row lies on a bar; the picture fades in.
TEST_F(CursedTempleWindows, TheBoardDrawsTheRowsItHasRoomForAndFadesItsPictureIn) {
    auto* board = Window<CNewUICursedTempleResult>(kBoard);
    ASSERT_NE(board, nullptr);
    // The board finds the hero's own row by name, so this must equal the name in the eighth row.
    std::strcpy(g_pHero->Name, "Hero");
    std::vector<std::pair<std::string, uint8_t>> rows;
    for (int i = 0; i < 7; ++i) rows.push_back({"A" + std::to_string(i), 0});
    rows.push_back({"Hero", 1});
    // The hero is on side 1, which leads 3 to 1, and the board turns that into a result of 1.
    board->m_iOwnTeam = 1;
    board->SetResult(ResultFrame(1, 3, rows).data());
    // All seven rows are stored; the limit of five applies only when they are drawn.
    ASSERT_EQ(board->m_Allied.size(), 7u);
    EXPECT_EQ(board->m_iResult, 1);
    textrec::Install();
    board->Render();
    int allied = 0, illusion = 0, bars = 0;
    // Each drawn row writes its side's name once, and the bar under the hero's row is recorded as
    // a text of one space, so counting these texts counts rows and bars.
    for (const textrec::Text& t : textrec::Texts()) {
        allied += t.text == "Allied";
        illusion += t.text == "Illusion";
        bars += t.text == " ";
    }
    EXPECT_EQ(allied, 5);
    EXPECT_EQ(illusion, 1);
    EXPECT_EQ(bars, 1);
    // The fade grows by 0.015 an update: 66 of them give 0.99. The next would pass 1 and is held
    // at 1.
    for (int tick = 0; tick < 66; ++tick) board->Update();
    EXPECT_NEAR(board->m_fFade, 0.99f, 0.001f);
    board->Update();
    EXPECT_FLOAT_EQ(board->m_fFade, 1.0f);
    board->ClearResult();
    // With the result cleared, a single update takes the picture back to nothing; it does not fade
    // out in steps.
    board->Update();
    EXPECT_FLOAT_EQ(board->m_fFade, 0.0f);
}

TEST_F(CursedTempleWindows, TheOpacityButtonTogglesAndTheWheelStepsWithinTheFourSkills) {
    auto* hud = Window<CNewUICursedTempleSystem>(kHud);
    ASSERT_NE(hud, nullptr);
    CursedTempleMatch& m = CNewUICursedTempleSystem::Match();
    // Button 0 switches between full opacity and 0.51, and the second click leads back to 1.0.
    EXPECT_FALSE(Click(hud, hud->GetButton(0)));
    EXPECT_FLOAT_EQ(m.opacity, 0.51f);
    EXPECT_FALSE(Click(hud, hud->GetButton(0)));
    EXPECT_FLOAT_EQ(m.opacity, 1.0f);
    // A wheel turn up goes to the next skill and a turn down to the one before, stopping at 213
    // and 210 without wrapping round. Button 1 steps up like the wheel (210 to 211) and button 2
    // steps down (213 to 212).
    const struct {
        int skill, wheel, button;  // button -1: none
        int after;
    } cases[] = {{213, 1, -1, 213}, {212, 1, -1, 213}, {211, -1, -1, 210}, {210, -2, -1, 210},
                 {210, 0, 1, 211}, {213, 0, 2, 212}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.skill) + " wheel " + std::to_string(c.wheel));
        g_pHero->EventSkill = static_cast<uint16_t>(c.skill);
        g_iMouseWheel = c.wheel;
        if (c.button < 0) {
            // The cursor is far from the panel on the right, so the false below comes from the
            // wheel turn alone.
            g_iMouseX = g_iMouseY = 10;
            EXPECT_FALSE(hud->UpdateMouseEvent());
        } else {
            EXPECT_FALSE(Click(hud, hud->GetButton(c.button)));
        }
        EXPECT_EQ(g_pHero->EventSkill, c.after);
        // The turn is used up even when the skill is already at its end, so nothing after it can
        // act on the same turn.
        EXPECT_EQ(g_iMouseWheel, 0);
    }
    // Without a wheel turn only the right-hand panel keeps the mouse.
    g_iMouseX = 600, g_iMouseY = 300;
    EXPECT_FALSE(hud->UpdateMouseEvent());
    g_iMouseX = 300;
    // True passes the event on, so a click in the open field is not swallowed by the HUD.
    EXPECT_TRUE(hud->UpdateMouseEvent());
}

TEST_F(CursedTempleWindows, TheEventsNpcsAnswerBySideAndByWhatTheHeroCarries) {
    // Storage 383 belongs to team 0 and 384 to team 1. At the other side's storage nothing happens
    // at all, though the hero carries the relic. Only the NPC from outside the event leads to a
    // talk request.
    const struct {
        const char* what;
        int npc, team;
        bool relic, boxBefore;
        bool handled, box, notice, request;
    } cases[] = {
        {"the statue", 380, 1, false, false, true, true, false, false},
        {"the own storage with the relic", 383, 0, true, false, true, true, false, false},
        {"the own storage without it", 384, 1, false, false, true, false, true, false},
        {"the other side's storage", 383, 1, true, false, false, false, false, false},
        {"an event NPC", 381, 0, false, false, true, true, false, false},
        {"an event NPC while a box is open", 382, 0, false, true, true, true, false, false},
        {"any other NPC", 240, 0, false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        Bag()->RemoveAllItems();
        if (c.relic) { ASSERT_TRUE(Bag()->InsertItem(0, ItemBytes(ITEM_TYPE_HOLY_ITEM, 0).data())); }
        if (c.boxBefore) VORN3B::CreateOkMessageBox("before");
        // Counted after the earlier box is open, so a second box on top of it would show up as a
        // difference of 1.
        const size_t boxes = VORN3B::CNewUIMessageBoxMng::GetInstance()->GetMsgBoxes().size();
        CNewUICursedTempleSystem::Match().team = c.team;
        const int lines = ChatLines();
        EXPECT_EQ(CNewUICursedTempleSystem::TalkToNpc(c.npc, 0x0123), c.handled);
        EXPECT_EQ(VORN3B::CNewUIMessageBoxMng::GetInstance()->GetMsgBoxes().size() - boxes,
                  c.box && !c.boxBefore ? 1u : 0u);
        EXPECT_EQ(ChatLines() - lines, c.notice ? 1 : 0);
        // The talk request travels encrypted: it is awaited by its length on the wire and comes
        // back as five bytes.
        EXPECT_EQ(wire.Next(nettest::EncryptedSize(5), c.request ? 2000 : 200).size(), c.request ? 5u : 0u);
    }
}

// The carrier the server names holds the relic while he lives; the hero only by what he carries.
TEST_F(CursedTempleWindows, TheHolyItemIsHeldByTheNamedCarrierOrByTheHerosOwnBag) {
    CHARACTER& carrier = g_Characters[1];
    carrier.Key = 0x0456;
    carrier.Object.Live = 1;
    CursedTempleMatch& m = CNewUICursedTempleSystem::Match();
    m.holderKey = 0x0456;
    EXPECT_TRUE(CNewUICursedTempleSystem::IsHolyItemHolder(&carrier));
    // This character was blanked in SetUp, so its key is not the holder's.
    EXPECT_FALSE(CNewUICursedTempleSystem::IsHolyItemHolder(&g_Characters[2]));
    EXPECT_FALSE(CNewUICursedTempleSystem::IsHolyItemHolder(g_pHero));
    // The match still names his key; his death alone ends the holding.
    carrier.Object.Live = 0;
    EXPECT_FALSE(CNewUICursedTempleSystem::IsHolyItemHolder(&carrier));
    // holderKey stays 0x0456 here, so for the hero the bag alone decides.
    ASSERT_TRUE(Bag()->InsertItem(5, ItemBytes(ITEM_TYPE_HOLY_ITEM, 0).data()));
    EXPECT_TRUE(CNewUICursedTempleSystem::IsHolyItemHolder(g_pHero));
}

TEST_F(CursedTempleWindows, ASkillAnswerEndsTheWaitAndASuccessShowsTheSkill) {
    CHARACTER& caster = g_Characters[1];
    CHARACTER& target = g_Characters[2];
    // Both bytes of each key are equal, so this test says nothing about the byte order of the
    // keys.
    caster.Key = 0x0101, target.Key = 0x0202;
    caster.Object.Live = target.Object.Live = 1;
    caster.Object.Kind = target.Object.Kind = 1;
    // Set so that the check after the loop can show that a skill answer stopped the target.
    target.Moving = 1;
    const struct {
        uint8_t result;
        int skill;
        int buff;            // on the target, 0 none
        int effect, count;   // effects of the type created
        int casterSkill;     // the caster's attack skill after
    } cases[] = {{0, 210, 0, 418, 0, 0}, {1, 210, 34, 418, 1, 0}, {1, 211, 65, 393, 1, 211},
                 {1, 213, 0, 293, 2, 0}, {1, 212, 0, 393, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.result) + " " + std::to_string(c.skill));
        // Buffs, effects and the caster's skill are cleared each time, or a refusal could be
        // judged by what the case before left.
        caster.Skill = 0;
        target.Object.Buffs = Buff();
        fakes::EffectSpawns().clear();
        const Bytes frame = C1({0xBF, 0x02, c.result, 0, static_cast<uint8_t>(c.skill), 0, 0x01, 0x01, 0x02, 0x02});
        CNewUICursedTempleSystem::ReceiveSkillResult(frame.data());
        // Both buffs are looked at in every case, so a skill that sets the other one's buff fails
        // too.
        for (int buff : {34, 65}) EXPECT_EQ(target.Object.Buffs.IsBuffed(buff), buff == c.buff);
        EXPECT_EQ(fakes::EffectSpawnsOf('E', c.effect).size(), static_cast<size_t>(c.count));
        EXPECT_EQ(caster.Skill, c.casterSkill);
    }
    EXPECT_EQ(target.Moving, 0);
    // The answer names the target by key, and the caster ends up with its index in g_Characters.
    EXPECT_EQ(caster.TargetIndex, 2);
    // The hero's own answer, even a refusal or one whose target has left the view, lets the next
    // request go.
    CHARACTER* const savedHero = g_pHero;
    // The hero becomes an entry of the character table with the key 0x0303 that the answers below
    // name as caster.
    g_pHero = &g_Characters[0];
    g_pHero->Key = 0x0303;
    g_pHero->Object.Live = 1;
    // 0x0202 is the target from above, while 0x0909 belongs to nobody in this test. Both answers
    // are refusals and both must clear the flag.
    for (const uint8_t target : {uint8_t{0x02}, uint8_t{0x09}}) {
        SCOPED_TRACE(static_cast<int>(target));
        g_pHero->EventSkillPending = 1;
        CNewUICursedTempleSystem::ReceiveSkillResult(
            C1({0xBF, 0x02, 0, 0, 210, 0, 0x03, 0x03, target, target}).data());
        EXPECT_EQ(g_pHero->EventSkillPending, 0);
    }
    g_pHero = savedHero;
}

TEST_F(CursedTempleWindows, TheBannerFadesInHoldsAndFadesOutAndTheGuideTurnsThreePages) {
    auto* hud = Window<CNewUICursedTempleSystem>(kHud);
    ASSERT_NE(hud, nullptr);
    // Time now moves only by ManualClockAdvance, so the tests of the hold and the page turns are
    // exact to the millisecond.
    platform::UseManualClock(1000);
    CursedTempleMatch& m = CNewUICursedTempleSystem::Match();
    CNewUICursedTempleSystem::StartScoreEffect();
    CNewUICursedTempleSystem::StartTimer();
    int ticks = 0;
    while (m.scorePhase == 0 && ticks < 100) hud->Update(), ++ticks;
    // The clock stands still meanwhile, so the fade goes by the number of updates and not by time.
    EXPECT_EQ(ticks, 67);
    EXPECT_FLOAT_EQ(m.scoreAlpha, 1.0f);
    // The hold lasts 5000 ms: after 4999 the banner is still in phase 1, and one more millisecond
    // starts the fade-out.
    platform::ManualClockAdvance(4999);
    hud->Update();
    EXPECT_EQ(m.scorePhase, 1);
    platform::ManualClockAdvance(1);
    hud->Update();
    EXPECT_EQ(m.scorePhase, 2);
    ticks = 0;
    while (m.scoreEffect && ticks < 100) hud->Update(), ++ticks;
    EXPECT_EQ(ticks, 67);
    // 5000 ms went by since the guide began; its pages turn every ten seconds and it ends after three.
    EXPECT_EQ(m.guidePage, 0);
    // Brings the time since the guide began to 10000 ms, the first turn; the next advance makes it
    // 20000.
    platform::ManualClockAdvance(5000);
    hud->Update();
    EXPECT_EQ(m.guidePage, 1);
    platform::ManualClockAdvance(10000);
    hud->Update();
    EXPECT_EQ(m.guidePage, 2);
    CNewUICursedTempleSystem::StartTimer();  // a new match starts it over
    EXPECT_EQ(m.guidePage, 0);
    // An update is needed after each step, since it is the update that turns the page. The turns
    // at 10 and 20 seconds lead to the pages 1 and 2, and the third one ends the guide.
    for (int page = 0; page < 3; ++page) {
        platform::ManualClockAdvance(10000);
        hud->Update();
    }
    EXPECT_FALSE(m.guide);
}

}  // namespace
