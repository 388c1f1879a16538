// The game tick's shortcuts: Alt with digits sends the chat macros in digit order, the fixed button
// swallows its click while a classic box holds the input, and the event panel's close button.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "assets/macro_file.h"
#include "core/mouse_state.h"
#include "data/event_records.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "hero/chat/chat_send.h"
#include "ui/windows/social/chat_input_window.h"
#include "hero/hero_shortcuts.h"
#include "effects/ribbons/ribbon_pool.h"
#include "receive/hero_handlers.h"
#include "net/request_wire.h"
#include "platform/edit_field.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/login/ui_manager.h"
#include "world_behaviours/direction.h"

namespace {

// Drives the per-tick input functions and the chat sender through shared globals. The fixture
// makes character 0 the hero under a known name, loads recognisable macro texts and clears
// whatever could hold the keyboard. A test then sets keys, mouse, world or request globals, calls
// the function once per case, and reads the outcome from a loopback wire, the same globals or the
// ribbon pool. As this state outlives a test, cases reset what they read, and TearDown or the end
// of a test puts shared values back.
class HeroShortcuts : public ::testing::Test {
protected:
    void SetUp() override {
        // strcpy writes a single zero after the name and leaves older bytes behind it; MacroFrame
        // expects five zeros after "Rowan", so the whole field is zeroed first.
        std::memset(g_Characters[0].Name, 0, sizeof(g_Characters[0].Name));
        std::strcpy(g_Characters[0].Name, "Rowan");
        savedHero_ = g_pHero;
        g_pHero = &g_Characters[0];
        // Macro i reads "m" and its index, so the text in a received frame tells which macro was
        // sent.
        for (int i = 0; i < MACRO_COUNT; ++i) std::snprintf(g_MacroText[i], sizeof(g_MacroText[i]), "m%d", i);
        g_bWindowActive = true;
        g_MapManager.WorldActive = 0;
        CKeyStateTable::GetInstance().Clear();
        platform::SetFocusSource([] { return true; });  // the game window holds the keyboard
        // ... and no box of an earlier test: a focused text field or the guild dialog would block the input.
        savedFocus_ = platform::SetFocusEditField(nullptr);
        savedGuildDialog_ = g_bGuildMakeDialog;
        g_bGuildMakeDialog = false;
    }
    void TearDown() override {
        CKeyStateTable::GetInstance().Clear();
        g_pHero = savedHero_;
        // The chat block and the repeat guard's state would carry over and could hold back the
        // lines of a later test.
        g_ChatBlockTime = 0;
        g_ChatRepeatCounter = 0;
        g_LastChatText[0] = 0;
        g_bOldWinTextInput = false;
        g_bMouseLeftPressed = false;
        platform::SetFocusSource(nullptr);
        *CDirection::GetInstance() = CDirection();
        g_bGuildMakeDialog = savedGuildDialog_;
        // The saved pointer may be null or its field gone by now, so focus goes back only if it
        // still names an edit field.
        if (platform::IsEditField(savedFocus_)) platform::SetFocusEditField(savedFocus_);
    }
    platform::EditField* savedFocus_ = nullptr;
    bool savedGuildDialog_ = false;
    // Steps every key as down twice, so the table sees it held over two steps rather than newly
    // pressed once.
    static void Hold(std::initializer_list<int> keys) {
        for (int pass = 0; pass < 2; ++pass)
            for (int key : keys) CKeyStateTable::GetInstance().StepKey(key, true);
    }
    // The frame of one macro text "mN" from the hero.
    static std::vector<uint8_t> MacroFrame(int n) {
        // Size 16 is 3 header bytes, 10 name bytes padded with zeros, and 3 text bytes with the
        // closing zero. n must be a single digit.
        return {0xC1, 16, 0x00, 'R', 'o', 'w', 'a', 'n', 0, 0, 0, 0, 0, 'm', static_cast<uint8_t>('0' + n), 0};
    }
    CHARACTER* savedHero_ = nullptr;
};

// Key '1' stands for macro 0 and '9' for macro 8, while '0' comes after '9'. With 2 pressed before
// 1, m0 still goes first; with 0 before 9, m8 does.
TEST_F(HeroShortcuts, AltWithDigitsSendsTheirMacrosInDigitOrder) {
    const struct {
        std::vector<int> keys;
        int world, block;
        bool directed;
        std::vector<int> sent;
    } cases[] = {
        // The second line of the tick falls to the repeat guard.
        {{platform::VK_MENU, '2', '1'}, 0, 0, false, {0}},
        {{platform::VK_MENU, '0', '9'}, 0, 0, false, {8}},
        {{'1'}, 0, 0, false, {}},                             // no Alt
        {{platform::VK_MENU, '1'}, 19, 0, false, {}},         // the Zivad Ivodov worlds
        {{platform::VK_MENU, '1'}, 0, 5, false, {}},          // chat blocked
        {{platform::VK_MENU, '1'}, 39, 0, true, {}},          // a cut-scene holds the camera
    };
    int host = 171;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world * 100 + c.block + (c.directed ? 1000 : 0) + static_cast<int>(c.keys.size()));
        nettest::RequestWire wire;
        ASSERT_TRUE(wire.Open(host++));
        CKeyStateTable::GetInstance().Clear();
        // One call per key, so Alt is already held when the digits follow in their listed order.
        for (int key : c.keys) Hold({key});
        g_MapManager.WorldActive = c.world;
        g_ChatBlockTime = c.block;
        // A line sent in the case before would otherwise leave the repeat guard up for this one.
        g_ChatRepeatCounter = 0;
        CDirection::GetInstance()->m_ZedivezDirection.m_bDirected = c.directed;
        HandleHeroShortcuts();
        for (int n : c.sent) EXPECT_EQ(wire.Next(16), MacroFrame(n));
        // Covers the cases that send nothing as well as the second digit held back in the first
        // two.
        EXPECT_TRUE(wire.Quiet());
    }
}

TEST_F(HeroShortcuts, ChatLinesFitTheirFrameAndEmptyOnesAreNotSent) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(178));
    // Nothing is read here: a frame sent for the empty text would come first on the wire and fail
    // the checks below.
    SendChatText("");
    std::vector<char> longText(400, 'x');
    longText.back() = '\0';
    SendChatText(longText.data());
    // 89 bytes of the line and its zero after the header and the name.
    const std::vector<uint8_t> frame = wire.Next(103);
    // Stops the test on a short read, since the checks below index up to byte 102.
    ASSERT_EQ(frame.size(), 103u);
    EXPECT_EQ(frame[1], 103);
    // Text starts at byte 13, after 3 header and 10 name bytes, so its 89th character is byte 101.
    EXPECT_EQ(frame[101], 'x');
    EXPECT_EQ(frame[102], 0);
    EXPECT_TRUE(wire.Quiet());
}

// Points on and just past the edges: x 434 and y 443 still hit, x 433 and y 444 miss. The last
// case is inside the button but has no box holding the input.
TEST_F(HeroShortcuts, TheFixedButtonSwallowsItsClickOnlyWhileAClassicBoxHoldsTheInput) {
    const struct {
        bool blocked;
        int x, y;
        bool swallowed;
    } cases[] = {{true, 434, 415, true}, {true, 453, 443, true}, {true, 433, 420, false},
                 {true, 440, 444, false}, {false, 440, 420, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blocked << " " << c.x << "," << c.y);
        g_bOldWinTextInput = c.blocked;
        g_iMouseX = c.x;
        g_iMouseY = c.y;
        g_bMouseLeftPressed = true;
        // Starting values differ from the 0 and 6 a swallowed click leaves, so an untouched
        // counter shows.
        g_iHeroClickRepeat = 40;
        g_iHeroClickDelay = 1;
        HandleHeroShortcuts();
        EXPECT_EQ(!g_bMouseLeftPressed, c.swallowed);
        EXPECT_EQ(g_iHeroClickDelay, c.swallowed ? 6 : 1);
        EXPECT_EQ(g_iHeroClickRepeat, c.swallowed ? 0 : 40);
    }
}

// The edges count as inside: x 285 to 355 and y up to 300 hit, while 284, 356 and 301 miss. The
// last case points inside without a press.
TEST_F(HeroShortcuts, TheEventPanelsCloseButtonEmptiesTheResult) {
    const struct {
        int x, y;
        bool pressed, cleared;
    } cases[] = {{285, 280, true, true},  {355, 300, true, true},   {284, 290, true, false},
                 {356, 290, true, false}, {320, 301, true, false},  {320, 290, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.pressed);
        g_EventResult.state = 2;
        g_EventResult.firstScore = 7;
        g_iEventTimerSeconds = 90;
        g_iMouseX = c.x;
        g_iMouseY = c.y;
        g_bMouseLeftPressed = c.pressed;
        UpdateEventPanelInput();
        EXPECT_EQ(g_EventResult.firstScore == 0, c.cleared);
        EXPECT_EQ(g_iEventTimerSeconds, c.cleared ? 0 : 90);
        EXPECT_EQ(g_bMouseLeftPressed, c.pressed);  // the press stays for hero control
    }
    // TearDown does not touch the event result or the timer, so they are emptied here.
    ClearEventResult(&g_EventResult);
    g_iEventTimerSeconds = 0;
}

TEST_F(HeroShortcuts, ARingRequestCirclesTheLiveCharactersOfItsMarkOnce) {
    struct Marked {
        int index;
        uint8_t live, mark;
        float x, y, z;
    };
    // Character 9 shares mark 1 but is not live, so request 1 must circle character 5 alone; 11 is
    // live without a mark.
    const Marked marked[] = {{5, 1, 1, 1000, 2000, 50}, {7, 1, 2, 3000, 1000, 80}, {9, 0, 1, 500, 500, 0},
                             {11, 1, 0, 700, 700, 0}};
    const struct {
        int request;
        int circled;  // the character the rings go around, -1 none
    } cases[] = {{1, 5}, {2, 7}, {3, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        // An empty pool makes the count and the order of the rings below those of this request.
        for (RibbonTrail& r : g_RibbonPool) r.Live = 0;
        for (const Marked& m : marked) {
            CHARACTER& ch = g_Characters[m.index];
            ch.Object.Live = m.live;
            ch.GuildWarState = m.mark;
            ch.Object.Position[0] = m.x, ch.Object.Position[1] = m.y, ch.Object.Position[2] = m.z;
        }
        g_GuildWarRingRequest = c.request;
        // Without a press the close button, handled by the same call, stays out of this test.
        g_bMouseLeftPressed = false;
        UpdateEventPanelInput();
        // The request is used up even when no character bears its mark, as with 3, so the next
        // tick does not repeat it.
        EXPECT_EQ(g_GuildWarRingRequest, 0);
        std::vector<const RibbonTrail*> rings;
        for (const RibbonTrail& r : g_RibbonPool)
            if (r.Live) rings.push_back(&r);
        if (c.circled < 0) {
            EXPECT_TRUE(rings.empty());
            continue;
        }
        // 36 ribbons at ten degrees close one full circle, for a single character.
        ASSERT_EQ(rings.size(), 36u);
        const OBJECT& centre = g_Characters[c.circled].Object;
        for (size_t i = 0; i < rings.size(); ++i) {
            const RibbonTrail& r = *rings[i];
            EXPECT_EQ(r.Type, 32131);
            EXPECT_EQ(r.SubType, 22);
            EXPECT_EQ(r.Target, &centre);
            // Ten degrees apart on a circle of one tile at the character's height.
            const double a = i * 10.0 * M_PI / 180.0;
            // The i-th live ribbon in pool order must have the i-th angle: around character 5 at
            // (1000, 2000), ribbon 0 lies at (1100, 2000) and ribbon 9 at (1000, 2100).
            EXPECT_NEAR(r.Position[0], centre.Position[0] + 100 * std::cos(a), 1e-3) << i;
            EXPECT_NEAR(r.Position[1], centre.Position[1] + 100 * std::sin(a), 1e-3) << i;
            EXPECT_FLOAT_EQ(r.Position[2], centre.Position[2]) << i;
        }
    }
    // The fixture resets neither the pool nor these characters; left alone, live rings and marks
    // would reach later tests.
    for (RibbonTrail& r : g_RibbonPool) r.Live = 0;
    for (const Marked& m : marked) {
        g_Characters[m.index].Object.Live = 0;
        g_Characters[m.index].GuildWarState = 0;
    }
}

}  // namespace
