// The command window: which players a command reaches, each command's rules and its request on the
// wire, and the right click that applies the chosen command.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "characters/character_table.h"
#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/party_list.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "fakes/hero/characters_calls.h"
#include "fakes/hero/ui_windows_calls.h"
#include "ui/windows/hud_fixture.h"
#include "net/request_wire.h"
#include "ui/windows/social/command_window.h"
#include "world_behaviours/world_hooks.h"

namespace {

using nettest::EncryptedSize;
using Bytes = std::vector<uint8_t>;
// Slot of `g_Characters` that holds the other player. The right-click test also passes it to
// `fakes::g_iSelectedCharacter` as the character under the cursor.
constexpr int kTarget = 7;

// Puts the hero at (100, 100) and another player at (102, 98), exactly two tiles off on both axes
// and so just within reach. Neither is in a guild or a party, and the level of 50 is high enough
// for trade and duel. Tests start from this allowed state and change only what their rule needs.
class CommandWindowTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        // A failed ASSERT in the base `SetUp` only leaves that function, so the failure has to be
        // checked here before the hero and the window system are used.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(wire.Open(232));
        // The globals are saved before the lines below overwrite them. `TearDown` puts them back,
        // since they outlive the fixture and later tests would see the changes.
        m_SavedTarget = g_Characters[kTarget];
        m_bSavedSceneReady = g_bSceneReady;
        m_iSavedWorld = g_MapManager.WorldActive;
        m_iSavedPartyCount = g_iPartyCount;
        g_bSceneReady = true;
        g_MapManager.WorldActive = 0;
        g_iPartyCount = 0;
        g_HeroAttributes->level = 50;
        g_pHero->GuildStatus = 0xFF;
        std::strcpy(g_pHero->Name, "Hero");
        g_pHero->PositionX = g_pHero->PositionY = 100;
        CHARACTER& t = g_Characters[kTarget];
        // Clears the whole slot first, so that no field left by earlier use can decide a rule. The
        // fields set below are then the only ones that differ from a fresh character.
        t = CHARACTER();
        t.Object.Kind = 1;
        t.Object.Type = 1129;
        // The two bytes differ on purpose for the frame checks: a request with the key's bytes
        // swapped would not match `KeyFrame`.
        t.Key = 0x1234;
        std::strcpy(t.Name, "Brann");
        t.PositionX = 102;
        t.PositionY = 98;
        t.GuildStatus = 0xFF;
        t.GuildIndex = -1;
        CNewUISystem::GetInstance()->Show(10);
    }
    void TearDown() override {
        g_Characters[kTarget] = m_SavedTarget;
        g_bSceneReady = m_bSavedSceneReady;
        g_MapManager.WorldActive = m_iSavedWorld;
        g_iPartyCount = m_iSavedPartyCount;
        // The right-click test sets these by hand. Clearing them here keeps a click from reaching
        // the next test even when an expectation failed.
        g_bMouseRightPressed = g_bMouseRightHeld = false;
        hud_test::HudTest::TearDown();
    }
    static CNewUICommandWindow* Window() {
        // The cast is not checked at run time, so the id must stay that of the command window, the
        // same 10 that `SetUp` shows.
        return static_cast<CNewUICommandWindow*>(CNewUISystem::GetInstance()->GetNewUIWindow(10));
    }
    static CHARACTER& Target() { return g_Characters[kTarget]; }
    // A command chosen by its button: down in one tick, up in the next.
    static void PressCommand(CNewUICommandWindow* w, int command) {
        const VORN3B::CNewUIButton& b = w->GetCommandButton(command);
        // Five units in from the button's corner, so the press lands inside it wherever the window
        // stands.
        g_iMouseX = b.GetX() + 5;
        g_iMouseY = b.GetY() + 5;
        CKeyStateTable::GetInstance().StepKey(1, true);
        // The window has to see the held state before the release; without this call the two key
        // steps would pass between updates and no press would be noticed.
        w->UpdateMouseEvent();
        CKeyStateTable::GetInstance().StepKey(1, false);
        w->UpdateMouseEvent();
    }
    // The key high byte first, then the name's ten bytes when asked.
    static Bytes KeyFrame(std::initializer_list<uint8_t> head, bool withName) {
        // `head` carries a 0 as its second byte, a placeholder for the length. For a trade, {0xC1,
        // 0, 0x36} plus the two key bytes gives C1 05 36 12 34.
        Bytes f(head);
        f.push_back(0x12);
        f.push_back(0x34);
        if (withName) {
            // The array's remaining five elements are zero, so the name always fills ten bytes: a
            // head of four, the key and the name make a frame of 16.
            const char name[10] = {'B', 'r', 'a', 'n', 'n'};
            f.insert(f.end(), name, name + 10);
        }
        // Written last, because the length counts the whole frame, including the key and the name.
        f[1] = static_cast<uint8_t>(f.size());
        return f;
    }
    nettest::RequestWire wire;
    CHARACTER m_SavedTarget;
    bool m_bSavedSceneReady = false;
    int m_iSavedWorld = 0;
    int32_t m_iSavedPartyCount = 0;
};

TEST(CommandTarget, OnlyAPlayerShapeWithinTwoTilesOnEachAxis) {
    CHARACTER hero, c;
    CHARACTER* saved = g_pHero;
    // The hero is a local here, so the saved pointer must be restored before the test returns. The
    // checks are EXPECTs, which do not leave the function early and skip that.
    g_pHero = &hero;
    hero.PositionX = hero.PositionY = 50;
    struct Case {
        const char* what;
        int kind, type, transformed, dx, dy, skin;
        bool target;
    };
    // Each refused row differs from an accepted one in little. Offsets of 2 and -2 pass although
    // the diagonal is longer than two tiles, as each axis is measured alone. Type 300 passes only
    // with kind 1 and the transformed mark, and skin 196 refuses a figure that otherwise looks
    // like a player.
    const Case cases[] = {
        {"player two tiles off", 1, 1129, 0, 2, -2, 0, true},
        {"three tiles on x", 1, 1129, 0, 3, 0, 0, false},
        {"three tiles on y", 1, 1129, 0, 0, -3, 0, false},
        {"transformed player", 1, 300, 1, 1, 1, 0, true},
        {"monster", 2, 300, 0, 1, 0, 0, false},
        {"npc in player shape", 4, 1129, 0, 1, 0, 0, false},
        {"event figure", 1, 1129, 0, 1, 0, 196, false},
    };
    for (const Case& k : cases) {
        c = CHARACTER();
        c.Object.Kind = static_cast<uint8_t>(k.kind);
        c.Object.Type = static_cast<int16_t>(k.type);
        c.Transformed = static_cast<uint8_t>(k.transformed);
        c.PositionX = 50 + k.dx;
        c.PositionY = 50 + k.dy;
        c.Object.Skin = k.skin;
        EXPECT_EQ(IsCommandTarget(&c), k.target) << k.what;
    }
    EXPECT_FALSE(IsCommandTarget(&hero));
    g_pHero = saved;
}

TEST_F(CommandWindowTest, EachCommandKeepsItsRulesAndSendsItsFrame) {
    CNewUICommandWindow* w = Window();
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<int()> act;
        Bytes frame;  // empty: nothing is sent
        // Bytes to read from the wire, not the frame's own length: trade, party and duel requests
        // travel encrypted and take `EncryptedSize`, while guild join, alliance and hostility go
        // out plain with 5 or 7 bytes.
        size_t wireSize;
        // 0 or 1 for the commands that answer yes or no. A duel has its own codes: 1 when the
        // request went out, 2 when the end of a running duel was sent, 3 when it was refused.
        int result;
    };
    auto trade = [w] { return static_cast<int>(w->RequestTrade(&Target())); };
    auto party = [w] { return static_cast<int>(w->RequestParty(0x1234)); };
    auto join = [w] { return static_cast<int>(w->RequestGuildJoin(&Target())); };
    auto alliance = [w] { return static_cast<int>(w->RequestAlliance(&Target())); };
    auto hostility = [w] { return static_cast<int>(w->RequestHostility(&Target())); };
    auto duel = [w] { return w->RequestDuel(&Target()); };
    auto master = [] { g_pHero->GuildStatus = 0x80; };
    // Limits are tested from both sides: trade passes at level 6 and fails at 5, and a duel is
    // refused in world 68 but sent in 69. In the 0xE5 frames the fourth byte tells alliance (1)
    // from hostility (2). The duel's end carries neither key nor name, hence its four bytes.
    const Case cases[] = {
        {"trade at level 6", [] { g_HeroAttributes->level = 6; }, trade, KeyFrame({0xC1, 0, 0x36}, false), EncryptedSize(5), 1},
        {"trade at level 5", [] { g_HeroAttributes->level = 5; }, trade, {}, 0, 0},
        {"party", [] {}, party, KeyFrame({0xC1, 0, 0x40}, false), EncryptedSize(5), 1},
        {"party led by another", [] { g_iPartyCount = 2; std::strcpy(g_PartyList[0].name, "Other"); }, party, {}, 0, 0},
        {"party led by the hero", [] { g_iPartyCount = 2; std::strcpy(g_PartyList[0].name, "Hero"); }, party,
         KeyFrame({0xC1, 0, 0x40}, false), EncryptedSize(5), 1},
        {"guild join to a second rank", [] { Target().GuildIndex = 3; Target().GuildStatus = 0x40; }, join,
         KeyFrame({0xC1, 0, 0x50}, false), 5, 1},
        {"guild join while in a guild", [] { g_pHero->GuildStatus = 0x20; Target().GuildIndex = 3; Target().GuildStatus = 0x80; },
         join, {}, 0, 0},
        {"guild join to no guild", [] { Target().GuildStatus = 0x80; }, join, {}, 0, 0},
        {"alliance", [master] { master(); Target().GuildStatus = 0x80; }, alliance, KeyFrame({0xC1, 0, 0xE5, 1, 1}, false), 7, 1},
        {"alliance by no master", [] { Target().GuildStatus = 0x80; }, alliance, {}, 0, 0},
        {"alliance to a second rank", [master] { master(); Target().GuildStatus = 0x40; }, alliance, {}, 0, 0},
        {"alliance to no guild", master, alliance, {}, 0, 0},
        {"hostility", [master] { master(); Target().GuildStatus = 0x80; }, hostility, KeyFrame({0xC1, 0, 0xE5, 2, 1}, false), 7, 1},
        {"hostility to no guild", master, hostility, {}, 0, 0},
        {"duel", [] {}, duel, KeyFrame({0xC1, 0, 0xAA, 1}, true), EncryptedSize(16), 1},
        {"duel at level 29", [] { g_HeroAttributes->level = 29; }, duel, {}, 0, 3},
        {"duel in world 65", [] { g_MapManager.WorldActive = 65; }, duel, {}, 0, 3},
        {"duel in world 68", [] { g_MapManager.WorldActive = 68; }, duel, {}, 0, 3},
        {"duel in world 79", [] { g_MapManager.WorldActive = 79; }, duel, {}, 0, 3},
        {"duel in world 69", [] { g_MapManager.WorldActive = 69; }, duel, KeyFrame({0xC1, 0, 0xAA, 1}, true), EncryptedSize(16), 1},
        {"duel end with the opponent", [] { fakes::g_bHeroInDuel = true; fakes::g_pDuelOpponent = &Target(); }, duel,
         {0xC1, 0x04, 0xAA, 0x03}, EncryptedSize(4), 2},
        {"duel with another during a duel", [] { fakes::g_bHeroInDuel = true; }, duel, {}, 0, 3},
    };
    for (const Case& c : cases) {
        // Everything an `arrange` may change is reset before each row, so a row states only its
        // own difference and the order of rows does not matter. A new row that touches another
        // global needs a reset here too.
        g_HeroAttributes->level = 50;
        g_pHero->GuildStatus = 0xFF;
        Target().GuildStatus = 0xFF;
        Target().GuildIndex = -1;
        g_iPartyCount = 0;
        g_MapManager.WorldActive = 0;
        fakes::g_bHeroInDuel = false;
        fakes::g_pDuelOpponent = nullptr;
        c.arrange();
        EXPECT_EQ(c.act(), c.result) << c.what;
        if (c.frame.empty()) EXPECT_TRUE(wire.Quiet()) << c.what;
        else EXPECT_EQ(wire.Next(c.wireSize), c.frame) << c.what;
    }
}

TEST_F(CommandWindowTest, HostilityEndGesturesThenSendsTheCancel) {
    g_pHero->GuildStatus = 0x80;
    Target().GuildStatus = 0x80;
    g_pHero->Object.Angle[2] = 90.0f;  // (90 + 22.5) / 360 * 8 + 1 = 3.5
    EXPECT_TRUE(Window()->RequestHostilityEnd(&Target()));
    EXPECT_EQ(fakes::Count("SendRequestAction"), 1);
    // The fake records a call as text with its arguments. The 3 is the 3.5 worked out above,
    // truncated.
    EXPECT_NE(std::find(fakes::Calls().begin(), fakes::Calls().end(), "SendRequestAction 3 146"), fakes::Calls().end());
    // Same command bytes as the hostility request except the fifth, which is 2 here instead of 1.
    EXPECT_EQ(wire.Next(7), KeyFrame({0xC1, 0, 0xE5, 2, 2}, false));
}

TEST_F(CommandWindowTest, ARightClickAppliesTheChosenCommandOnlyToANearPlayerAndEndsTheChoice) {
    struct Case {
        const char* what;
        int selected, dx;
        bool sent;
    };
    // Only x varies; y stays at 98, two tiles off. The last row has the player near enough, so it
    // is the missing selection alone that stops the request.
    const Case cases[] = {
        {"near player", kTarget, 2, true},
        {"three tiles away", kTarget, 3, false},
        {"nothing under the cursor", -1, 0, false},
    };
    CNewUICommandWindow* w = Window();
    for (const Case& c : cases) {
        w->OpeningProcess();
        PressCommand(w, CNewUICommandWindow::TRADE);
        ASSERT_EQ(w->GetSelectedCommand(), CNewUICommandWindow::TRADE) << c.what;
        // The cursor mode changes only once the cursor has left the window, so this move and the
        // update after it must come before the check.
        g_iMouseX = 100;  // out over the world
        w->UpdateMouseEvent();
        EXPECT_EQ(w->GetCursorMode(), 9) << c.what;
        Target().PositionX = 100 + c.dx;
        fakes::g_iSelectedCharacter = c.selected;
        // An update with the player already under the cursor but no right click must neither send
        // nor drop the choice.
        w->Update();
        EXPECT_EQ(w->GetSelectedCommand(), CNewUICommandWindow::TRADE) << "kept without a right click: " << c.what;
        g_bMouseRightPressed = g_bMouseRightHeld = true;
        w->Update();
        // The click is used up and the choice ended in all three rows, whether or not a request
        // was sent.
        EXPECT_FALSE(g_bMouseRightPressed || g_bMouseRightHeld) << c.what;
        EXPECT_EQ(w->GetSelectedCommand(), -1) << c.what;
        EXPECT_EQ(w->GetCursorMode(), 0) << c.what;
        if (c.sent) EXPECT_EQ(wire.Next(EncryptedSize(5)), KeyFrame({0xC1, 0, 0x36}, false)) << c.what;
        else EXPECT_TRUE(wire.Quiet()) << c.what;
    }
}

}  // namespace

// In the Durizi Ridazi worlds a pressed command is chosen only when the event allows it; the press
// clears the choice before.
TEST_F(CommandWindowTest, TheEventWorldsRefuseSomeCommands) {
    struct Case {
        int world, command;
        bool chosen;
    };
    const Case cases[] = {{47, 0, false}, {47, 1, false}, {47, 2, false}, {47, 9, false},
                          {47, 3, true},  {47, 8, true},  {44, 2, true},  {0, 9, true}};
    CNewUICommandWindow* w = Window();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + " " + std::to_string(c.command));
        g_MapManager.WorldActive = c.world;
        w->OpeningProcess();
        // Command 5 is allowed in each of these worlds, so a choice is in place first. A refused
        // command must then leave -1, not 5, which shows that the press itself cleared the old
        // choice.
        PressCommand(w, 5);
        PressCommand(w, c.command);
        EXPECT_EQ(w->GetSelectedCommand(), c.chosen ? c.command : -1);
    }
}

namespace {

TEST(CommandWorldRule, DuriziRidaziRefusesPartyAndLetsTradeShopAndDuelOnlyDuringTheEvent) {
    // This test runs without the fixture, so it saves and restores the world and the event flag
    // itself.
    const int savedWorld = g_MapManager.WorldActive;
    const uint8_t savedFlag = CursedTemple::GetInstance()->m_byEventFlag;
    struct Case {
        int world, flag;
        const char* allowed;  // one mark per command 0 to 9
    };
    // An 'x' means allowed, anything else refused: '.' marks the commands that depend on the flag,
    // '-' the one refused either way. Command 9 is refused in world 45 with flag 0 and allowed in
    // world 50 with flag 1. Worlds 44 and 51, just outside, allow all ten whatever the flag.
    const Case cases[] = {{45, 0, "..-xxxxxx."}, {50, 1, "xx-xxxxxxx"}, {44, 0, "xxxxxxxxxx"}, {51, 1, "xxxxxxxxxx"}};
    for (const Case& c : cases) {
        g_MapManager.WorldActive = c.world;
        CursedTemple::GetInstance()->m_byEventFlag = static_cast<uint8_t>(c.flag);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(CursedTemple::GetInstance()->IsCommandAllowed(10, i), c.allowed[i] == 'x') << "world " << c.world << " flag " << c.flag << " command " << i;
    }
    CursedTemple::GetInstance()->m_byEventFlag = savedFlag;
    g_MapManager.WorldActive = savedWorld;
}

}  // namespace
