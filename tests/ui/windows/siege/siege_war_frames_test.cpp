// The siege battle frames and their host window as a player in the siege world meets them: the map
// around the hero, the opacity and zoom controls, the timer, the battle skills and the Shift switch,
// the commander's orders on the wire, the frame chosen by the hero's place and the countdown.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/guild_mark_cache.h"
#include "data/skill_table.h"
#include "data/world_number.h"
#include "fakes/hero/characters_calls.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/siege/siege_battle_skill.h"
#include "ui/windows/siege/siege_war_frames.h"
#include "ui/windows/siege/siege_warfare.h"
#include "fakes/world_modules/world_calls.h"

namespace {

using Bytes = std::vector<uint8_t>;
using VORN3B::CNewUISiegeWarBase;
using VORN3B::CNewUISiegeWarCommander;
using VORN3B::CNewUISiegeWarSoldier;
using W = CNewUISiegeWarfare;

// Exercises the siege frames through their host window, which picks a panel from the hero's mark,
// guild status and guild names. A test sets those fields first and then calls Frame(), which
// rebuilds the panel; later input arrives through the global mouse, wheel, world and siege flags.
// Time moves only when a test advances the manual clock, and this flag stands for the Shift key
// through ShiftSource. SiegeOrders adds an open wire to read the commander's orders byte by byte.
bool s_bShiftHeld = false;
// Every key but Shift reads as released, so the real keyboard cannot influence a test.
bool ShiftSource(int key) { return key == platform::VK_SHIFT && s_bShiftHeld; }

// Starts each test with a hero who belongs to a side: mark 7, status 0x20, on tile 128,128 of
// world 30, with no siege running. A test that needs another rank changes the hero and calls
// Frame() afterwards, since the panel is chosen at that moment.
class SiegeFrames : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        m_SavedSkills = g_SkillInfo;
        // The empty parentheses zero the whole table, so a skill has no kill requirement until a
        // test writes one.
        m_Skills.reset(new SkillInfo[MAX_SKILLS]());
        g_SkillInfo = m_Skills.get();
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 30;
        fakes::g_bCastleSiegeInProgress = false;
        g_pHero->MarkKind = 7;
        g_pHero->GuildStatus = 0x20;
        g_pHero->PositionX = g_pHero->PositionY = 128;
        platform::UseManualClock(100000);
        s_bShiftHeld = false;
        platform::SetKeyHeldSource(ShiftSource);
    }
    void TearDown() override {
        // The key source is global and would otherwise go on answering from this file's flag in
        // later tests.
        platform::SetKeyHeldSource(nullptr);
        platform::ResetClockHooks();
        // The host window outlives the test, so its panel is dropped here; GetPanel() is null
        // after a reset.
        if (W* w = GetNewUISiegeWarfare()) w->ResetState();
        g_bMouseLeftPressed = false;
        g_iMouseWheel = 0;
        CKeyStateTable::GetInstance().Clear();
        for (int i = 0; i < 4; ++i) g_Characters[i].Object.Live = 0;
        g_GuildCache.Reset();
        
        g_MapManager.WorldActive = m_SavedWorld;
        // The global has to leave the test's table before the fixture is destroyed, because
        // m_Skills frees the array then.
        g_SkillInfo = m_SavedSkills;
        hud_test::HudTest::TearDown();
    }
    // The window's frame for the hero as he stands now.
    static CNewUISiegeWarBase* Frame() {
        W* w = GetNewUISiegeWarfare();
        // The order counts: the reset drops the previous panel, the hero's guild data is read
        // next, and InitState chooses the new panel from it. Do not use a frame pointer from an
        // earlier call after this one.
        w->ResetState();
        w->SetHeroGuildInfo(g_pHero);
        w->InitState();
        return w->GetPanel();
    }
    // Shows the frame a held left button for exactly one mouse update, not a press and release
    // pair, then lets go so that later updates see no button.
    static void PressAt(CNewUISiegeWarBase* frame, int x, int y) {
        g_iMouseX = x, g_iMouseY = y;
        g_bMouseLeftPressed = true;
        frame->UpdateMouseEvent();
        g_bMouseLeftPressed = false;
    }
    // Aims three pixels in from the button's top left corner, so the point does not sit on the
    // border.
    static void ClickButton(CNewUISiegeWarBase* frame, VORN3B::CNewUIButton& b) { Click(frame, b.GetX() + 3, b.GetY() + 3); }

    std::unique_ptr<SkillInfo[]> m_Skills;
    SkillInfo* m_SavedSkills = nullptr;
    int m_SavedWorld = -1;
};

TEST_F(SiegeFrames, TheMapFollowsTheHeroNorthUpAndScrollsOnlyWithinItsRows) {
    // The map's rows run from north to south, so a tile's row is 256 - y. At scale 1 the view
    // spans 128 tiles and tries to keep the hero at 64: tile 30 is row 226, the centred scroll
    // would be 162, it is held at 128 and the dot lands on 226 - 128 = 98. Tile x 200 scrolls to
    // 200 - 64 = 136 with no stop on the right. At scale 2 the distances halve: x 200 becomes 100
    // and row 56 becomes 28.
    const struct {
        int tileX, tileY, scale, viewX, viewY, dotX, dotY;
    } cases[] = {
        {200, 200, 1, 136, 0, 64, 56},  // the right half: the view runs past the image's edge
        {30, 30, 1, 0, 128, 30, 98},    // the south end: the vertical scroll stops at 128
        {100, 150, 1, 36, 42, 64, 64},  // in the middle the hero stays in the map's centre
        {200, 200, 2, 0, 0, 100, 28},   // the whole world: no scroll at all
        {255, 0, 2, 0, 0, 127, 128},
    };
    CNewUISiegeWarBase* frame = Frame();
    ASSERT_NE(frame, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tileX * 1000 + c.tileY * 10 + c.scale);
        // The corner is a toggle, so it is pressed only when the scale differs; pressing it for
        // each row would flip the scale between rows that share one.
        if (frame->GetScale() != c.scale) PressAt(frame, frame->GetX() + 140, frame->GetY() + 10);
        ASSERT_EQ(frame->GetScale(), c.scale) << "the zoom corner toggles the scale";
        g_pHero->PositionX = c.tileX, g_pHero->PositionY = c.tileY;
        // The scroll and the dot are worked out from the hero's position in Update, so the new
        // tile must be set before it.
        frame->Update();
        EXPECT_EQ(frame->GetViewX(), c.viewX);
        EXPECT_EQ(frame->GetViewY(), c.viewY);
        EXPECT_EQ(frame->GetHeroDotX() - frame->GetMapX(), c.dotX);
        EXPECT_EQ(frame->GetHeroDotY() - frame->GetMapY(), c.dotY);
        // The texture coordinate is a fraction of the map image, which is 256 wide at scale 1 and
        // 128 at scale 2: a scroll of 136 gives 0.53125.
        EXPECT_FLOAT_EQ(frame->GetTextureU(), c.viewX / static_cast<float>(256 / c.scale));
        int px = 0, py = 0;
        // TileToMap answers in screen coordinates with the map's corner included, so it is
        // compared with the dot without subtracting GetMapX().
        frame->TileToMap(c.tileX, c.tileY, &px, &py);
        EXPECT_EQ(px, frame->GetHeroDotX()) << "a tile and the hero on it meet";
        EXPECT_EQ(py, frame->GetHeroDotY());
    }
}

TEST_F(SiegeFrames, OpacityClicksStepTheCaptionDownToFiftyAndBackAndTheWheelWalksTheSkills) {
    CNewUISiegeWarBase* frame = Frame();
    ASSERT_NE(frame, nullptr);
    // The frame starts at 100, so the first click shows 90; the click after 50 wraps to 100 rather
    // than going lower.
    const std::vector<int> expected = {90, 80, 70, 60, 50, 100, 90};
    for (int caption : expected) {
        ClickButton(frame, frame->GetOpacityButton());
        // The extra half per cent absorbs float error before the cast cuts the fraction off: a
        // stored 0.7 could come out just under 70, while 0.7 * 100.5 is 70.35 and gives 70. Full
        // opacity gives 100.5 and still reads 100.
        EXPECT_EQ(static_cast<int>(frame->GetOpacity() * 100.5f), caption);
    }
    // The skill panel only while the battle gives skills: a sergeant (0x20) walks 67, 68, 69.
    EXPECT_FALSE(frame->IsSkillPanelShown());
    // This call makes the panel appear and selects the first skill of the rank, so it has to come
    // before the wheel is tried.
    ASSERT_TRUE(frame->InitBattleSkills());
    EXPECT_EQ(g_pHero->KillSkill, 67);
    g_iMouseX = g_iMouseY = 0;
    // Three steps down from 67 reach 68 and 69 and then run into the end of the list.
    for (int wheel : {-1, -1, -1}) {
        g_iMouseWheel = wheel;
        frame->UpdateMouseEvent();
        EXPECT_EQ(g_iMouseWheel, 0) << "the wheel is taken";
    }
    EXPECT_EQ(g_pHero->KillSkill, 69) << "the last skill stays the last";
    ClickButton(frame, frame->GetSkillUpButton());
    EXPECT_EQ(g_pHero->KillSkill, 68);
}

TEST_F(SiegeFrames, TheTimerBlinksItsColonAndPadsTheMinutes) {
    CNewUISiegeWarBase* frame = Frame();
    ASSERT_NE(frame, nullptr);
    char line[16];
    frame->SetTime(1, 5);
    EXPECT_STREQ(frame->FormatTime(line, sizeof line), "1:05");
    fakes::g_bCastleSiegeInProgress = true;
    g_fWorldTime = 10000.0f;
    frame->Render();  // more than half a second since the last blink: the colon goes
    EXPECT_STREQ(frame->FormatTime(line, sizeof line), "1 05");
    // The half second counts from the last change of the colon, not from the last draw. At 10400
    // only 400 have passed since 10000, so the gap stays; at 10600 it is 600 and the colon
    // returns, although the last draw was just 200 earlier.
    g_fWorldTime = 10400.0f;
    frame->Render();
    EXPECT_STREQ(frame->FormatTime(line, sizeof line), "1 05");
    g_fWorldTime = 10600.0f;
    frame->Render();
    frame->SetTime(0, 42);
    EXPECT_STREQ(frame->FormatTime(line, sizeof line), "0:42");
    // TearDown above does not touch the world time, so it is put back here.
    g_fWorldTime = 0.0f;
}

TEST_F(SiegeFrames, BattleSkillsFollowTheGuildRankAndTheMarkOfASide) {
    // The result and the panel are separate answers. Status 0x10 with a side's mark gives true but
    // no skills and so no panel; status 0, or mark 9 with a good status, gives false. Status 0x80
    // earns skill 72 on top of 70 and 71 for class byte 4, but not for class byte 1.
    const struct {
        uint8_t mark, status, classByte;
        bool result, panel;
        std::vector<uint8_t> skills;
    } cases[] = {
        {7, 0x20, 0, true, true, {67, 68, 69}},  {12, 0x40, 0, true, true, {70, 71}},
        {6, 0x80, 4, true, true, {70, 71, 72}},  {8, 0x80, 1, true, true, {70, 71}},
        {7, 0x10, 0, true, false, {}},           {7, 0, 0, false, false, {}},
        {9, 0x20, 0, false, false, {}},
    };
    CNewUISiegeWarBase* frame = Frame();
    ASSERT_NE(frame, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark * 1000 + c.status);
        g_pHero->MarkKind = c.mark, g_pHero->GuildStatus = c.status, g_pHero->Class = c.classByte;
        // 99 is in none of the lists, so a row without skills shows whether InitBattleSkills or
        // the stepping wrote to KillSkill when it should have left it alone.
        g_pHero->KillSkill = 99;
        EXPECT_EQ(frame->InitBattleSkills(), c.result);
        EXPECT_EQ(frame->IsSkillPanelShown(), c.panel);
        EXPECT_EQ(frame->GetBattleSkills(), c.skills);
        EXPECT_EQ(g_pHero->KillSkill, c.skills.empty() ? 99 : c.skills[0]);
        frame->SelectPrevSkill();
        EXPECT_EQ(g_pHero->KillSkill, c.skills.empty() ? 99 : c.skills[0]) << "nothing before the first";
        // One step more than the list is long: with three skills, two steps reach the last one and
        // the other two must stay there. An empty list still gets one step.
        for (size_t k = 0; k < c.skills.size() + 1; ++k) frame->SelectNextSkill();
        EXPECT_EQ(g_pHero->KillSkill, c.skills.empty() ? 99 : c.skills.back()) << "nothing after the last";
    }
    g_pHero->Class = 0;
}

TEST_F(SiegeFrames, ShiftUsesTheBattleSkillOnceTheKillsReachItAndGivesTheEarlierSkillBack) {
    // Each pair gives a skill and the slot the hero holds it in: skill 70 sits in slot 12, skill
    // 71 in slot 13.
    fakes::g_HeroSkillSlots = {{70, 12}, {71, 13}};
    g_SkillInfo[70].requiredCount = 3;
    g_SkillInfo[71].requiredCount = 0;
    g_pHero->MarkKind = 12, g_pHero->GuildStatus = 0x40;
    g_pHero->KillSkill = 70;
    g_pHero->SkillSlot = 4;
    // 255 stands for no saved slot. The function returns to it once the earlier skill has been
    // given back.
    g_pHero->SavedSkillSlot = 255;
    g_pHero->KillCount = 2;
    s_bShiftHeld = true;
    UpdateBattleSkillShiftKey();
    EXPECT_EQ(g_pHero->SkillSlot, 4) << "one kill short";
    EXPECT_EQ(g_pHero->SavedSkillSlot, 255);
    // The requirement is inclusive: skill 70 needs 3 kills, and the third one is enough.
    g_pHero->KillCount = 3;
    // Shift stays down for several calls, and only the first may save the slot. If each call saved
    // the current one, the second would store 12 and releasing Shift would bring back the battle
    // skill instead of slot 4.
    for (int frame = 0; frame < 3; ++frame) UpdateBattleSkillShiftKey();
    EXPECT_EQ(g_pHero->SkillSlot, 12);
    EXPECT_EQ(g_pHero->SavedSkillSlot, 4) << "the skill before the first frame, never the battle skill";
    g_pHero->KillSkill = 71;  // chosen in the frame meanwhile
    // A change of skill while Shift is held moves straight from slot 12 to 13; the saved slot must
    // stay 4, or the release below would give back 12.
    UpdateBattleSkillShiftKey();
    EXPECT_EQ(g_pHero->SkillSlot, 13);
    s_bShiftHeld = false;
    UpdateBattleSkillShiftKey();
    EXPECT_EQ(g_pHero->SkillSlot, 4);
    EXPECT_EQ(g_pHero->SavedSkillSlot, 255);
    // Nothing for a hero without a side's mark or a guild.
    for (uint8_t mark : {0, 9}) {
        g_pHero->MarkKind = mark;
        s_bShiftHeld = true;
        UpdateBattleSkillShiftKey();
        EXPECT_EQ(g_pHero->SkillSlot, 4);
    }
    // The fake's slot table is global and is not cleared in TearDown, so the test empties it.
    fakes::g_HeroSkillSlots.clear();
}

// Gives the hero status 0x80 and opens the wire. The status is written after the base SetUp, which
// sets 0x20, and takes effect when the test calls Frame().
class SiegeOrders : public SiegeFrames {
protected:
    void SetUp() override {
        SiegeFrames::SetUp();
        if (HasFatalFailure()) return;
        g_pHero->GuildStatus = 0x80;
        ASSERT_TRUE(wire.Open(149));
    }
    nettest::RequestWire wire;
};

TEST_F(SiegeOrders, ACommanderPicksAGroupAndACommandAndClicksTheMapForItsTile) {
    // The cast gives null for a panel of another kind, so the assertion below also proves that
    // this hero received the commander's frame.
    auto* commander = dynamic_cast<CNewUISiegeWarCommander*>(Frame());
    ASSERT_NE(commander, nullptr);
    g_pHero->PositionX = 200, g_pHero->PositionY = 200;
    // With the hero on 200,200 at scale 1 the scroll becomes 136 across and 0 down, which the
    // expected tiles below count on.
    commander->Update();
    const int mapX = commander->GetMapX(), mapY = commander->GetMapY();
    PressAt(commander, mapX + 10, mapY + 10);
    // The press hits the map, but with neither a group nor a command chosen it must not become an
    // order.
    EXPECT_TRUE(wire.Quiet()) << "no group, no order";

    ClickButton(commander, commander->GetGroupButton(2));
    ASSERT_EQ(commander->GetSelectedGroup(), 2);
    EXPECT_EQ(commander->GetCommandButton(0).GetY(), commander->GetGroupButton(2).GetY()) << "beside its group";
    EXPECT_EQ(commander->GetGroupButton(2).GetRow(), 2) << "the chosen group's look";
    ClickButton(commander, commander->GetCommandButton(1));
    ASSERT_EQ(commander->GetSelectedCommand(), 1);
    // Tile x = pixel + scroll (136), y = 256 - pixel row.
    PressAt(commander, mapX + 10, mapY + 40);
    // The last four bytes are group, x, y and command: x is 10 + 136 = 146, y is 256 - 40 = 216.
    EXPECT_EQ(wire.Next(8), (Bytes{0xC1, 8, 0xB2, 0x1D, 2, 146, 216, 1}));
    // An order uses up the command but not the group, so a second press on the map sends nothing
    // until a command is chosen again.
    EXPECT_EQ(commander->GetSelectedCommand(), -1);
    EXPECT_EQ(commander->GetSelectedGroup(), 2) << "the group stays for the next order";

    // The top row would be tile 256, and x past the image's edge beyond 255: both the last tile.
    ClickButton(commander, commander->GetCommandButton(0));
    PressAt(commander, mapX + 127, mapY);
    // Here x is 127 + 136 = 263 and y is 256 - 0 = 256. Each has to fit one byte, and without the
    // limit they would wrap to 7 and 0, at the other side of the map.
    EXPECT_EQ(wire.Next(8), (Bytes{0xC1, 8, 0xB2, 0x1D, 2, 255, 255, 0}));

    // The whole world: every order lands on an even tile.
    PressAt(commander, commander->GetX() + 140, commander->GetY() + 10);
    ASSERT_EQ(commander->GetScale(), 2);
    // The scroll has to be worked out again for the new scale; at scale 2 it is 0, as the whole
    // world fits.
    commander->Update();
    ClickButton(commander, commander->GetCommandButton(2));
    PressAt(commander, mapX + 33, mapY + 50);
    // One pixel now covers two tiles: x is 33 * 2 = 66 and y is 256 - 50 * 2 = 156.
    EXPECT_EQ(wire.Next(8), (Bytes{0xC1, 8, 0xB2, 0x1D, 2, 66, 156, 2}));

    // Groups 6 and 7 take the column beside groups 5 to 7; the chosen group's button again lets it go.
    ClickButton(commander, commander->GetGroupButton(6));
    EXPECT_EQ(commander->GetCommandButton(0).GetY(), commander->GetGroupButton(4).GetY());
    EXPECT_EQ(commander->GetGroupButton(2).GetRow(), 0);
    ClickButton(commander, commander->GetGroupButton(6));
    EXPECT_EQ(commander->GetSelectedGroup(), -1);
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(SiegeFrames, TheHeroesPlaceInTheSiegeChoosesTheFrame) {
    const int slot = g_GuildCache.AddGuildKey(77);
    ASSERT_GE(slot, 0);
    // Status 0x80 alone does not make a commander: the union name must be empty or equal to the
    // hero's own guild name. With another name he fights as a soldier. Status 0 or 255, or a mark
    // outside the sides such as 3, leaves him an observer who is no fighter.
    const struct {
        uint8_t mark, status;
        const char *unionName, *guildName;
        int panel;
        bool fighter;
    } cases[] = {
        {7, 0x80, "", "Oakhold", W::PANEL_COMMANDER, true},
        {7, 0x80, "Oakhold", "Oakhold", W::PANEL_COMMANDER, true},  // he leads the union
        {7, 0x80, "Pinerow", "Oakhold", W::PANEL_SOLDIER, true},    // another guild leads it
        {6, 0x40, "", "Oakhold", W::PANEL_SOLDIER, true},
        {8, 255, "", "Oakhold", W::PANEL_OBSERVER, false},
        {7, 0, "", "Oakhold", W::PANEL_OBSERVER, false},
        {3, 0x80, "", "Oakhold", W::PANEL_OBSERVER, false},
    };
    W* w = GetNewUISiegeWarfare();
    ASSERT_NE(w, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mark) + " " + std::to_string(c.status) + " " + c.unionName);
        // The names go into the cache entry that GuildIndex points to, and must be there before
        // Frame() since it chooses the panel from them.
        std::strcpy(g_GuildMarks[slot].unionName, c.unionName);
        std::strcpy(g_GuildMarks[slot].guildName, c.guildName);
        g_pHero->GuildIndex = static_cast<int16_t>(slot);
        g_pHero->MarkKind = c.mark, g_pHero->GuildStatus = c.status;
        ASSERT_NE(Frame(), nullptr);
        EXPECT_EQ(w->GetPanelKind(), c.panel);
        EXPECT_EQ(w->IsFighter(), c.fighter);
        const bool commander = dynamic_cast<CNewUISiegeWarCommander*>(w->GetPanel()) != nullptr;
        const bool soldier = dynamic_cast<CNewUISiegeWarSoldier*>(w->GetPanel()) != nullptr;
        EXPECT_EQ(commander, c.panel == W::PANEL_COMMANDER);
        EXPECT_EQ(soldier, c.panel == W::PANEL_SOLDIER);
        // Positions reach the commander only.
        w->ClearMarkers();
        w->AddMarker(1, 40, 50);
        if (commander) {
            const auto& members = static_cast<CNewUISiegeWarCommander*>(w->GetPanel())->GetMembers();
            ASSERT_EQ(members.size(), 1u);
            EXPECT_EQ(members[0].kind, 1);
            EXPECT_EQ(members[0].x, 40);
        }
    }
    // The index refers to the entry this test added, which TearDown removes along with the whole
    // cache.
    g_pHero->GuildIndex = -1;
    w->ResetState();
    EXPECT_EQ(w->GetPanel(), nullptr);
    EXPECT_EQ(w->GetPanelKind(), W::PANEL_NONE);
}

// Member positions beyond the commander's room push the oldest member out, so the newest always
// show; the NPC positions of the last NPC list stay.
TEST_F(SiegeFrames, AFullMemberListKeepsTheNewestPositions) {
    g_pHero->GuildStatus = 0x80;
    auto* commander = dynamic_cast<CNewUISiegeWarCommander*>(Frame());
    ASSERT_NE(commander, nullptr);
    W* w = GetNewUISiegeWarfare();
    w->ClearMarkers();
    w->AddMarker(0, 10, 20);
    const int room = static_cast<int>(CNewUISiegeWarCommander::MEMBERS_RESERVED);
    // The kind 0 marker holds the first place, so counting from 1 to room - 1 fills the list
    // exactly. Splitting the number into i % 256 and i / 256 gives the entries distinct positions
    // within byte range: 300 becomes 44,1.
    for (int i = 1; i < room; ++i) w->AddMarker(1, i % 256, i / 256);
    ASSERT_EQ(commander->GetMembers().size(), CNewUISiegeWarCommander::MEMBERS_RESERVED);
    w->AddMarker(2, 77, 88);
    const std::vector<VORN3B::SiegeMember>& m = commander->GetMembers();
    ASSERT_EQ(m.size(), CNewUISiegeWarCommander::MEMBERS_RESERVED);
    EXPECT_EQ(m.front().kind, 0);
    EXPECT_EQ(m.front().x, 10);
    // Index 0 holds the kept kind 0 marker, so the entry pushed out is the one with x 1, and the
    // one with x 2 moves into its place.
    EXPECT_EQ(m[1].x, 2) << "the oldest member gave way";
    EXPECT_EQ(m.back().kind, 2);
    EXPECT_EQ(m.back().x, 77);
    EXPECT_EQ(m.back().y, 88);
}

TEST_F(SiegeFrames, TheTimeLeftCountsDownByTheMinuteOnlyInTheRunningSiegeOfTheSiegeWorld) {
    W* w = GetNewUISiegeWarfare();
    ASSERT_NE(Frame(), nullptr);
    w->SetTimeLeft(1, 0);
    fakes::g_bCastleSiegeInProgress = true;
    // One millisecond short of a minute: nothing may change yet.
    platform::ManualClockAdvance(59999);
    w->Update();
    EXPECT_EQ(w->GetMinutes(), 0);
    EXPECT_EQ(w->GetHours(), 1);
    platform::ManualClockAdvance(1);
    w->Update();  // the minute ran out: the hour is borrowed
    EXPECT_EQ(w->GetHours(), 0);
    // The borrow is finished on the next update: the hour has already gone from 1 to 0, and the
    // minutes are read as 59 after this further short step.
    platform::ManualClockAdvance(40);
    w->Update();
    EXPECT_EQ(w->GetMinutes(), 59) << "one tick after the minute ran out";
    char line[16];
    EXPECT_STREQ(w->GetPanel()->FormatTime(line, sizeof line), "0:59");
    platform::ManualClockAdvance(60000);
    w->Update();
    EXPECT_EQ(w->GetMinutes(), 58);
    // Elsewhere, or with the siege over, the timer stands.
    g_MapManager.WorldActive = 0;
    // Two minutes pass in each half, enough to bring 58 down to 56 if the timer ran. First the
    // siege runs but the world is wrong, then the world is right but the siege is over, so each
    // condition is shown to stop the clock alone.
    platform::ManualClockAdvance(120000);
    w->Update();
    g_MapManager.WorldActive = 30;
    fakes::g_bCastleSiegeInProgress = false;
    platform::ManualClockAdvance(120000);
    w->Update();
    EXPECT_EQ(w->GetMinutes(), 58);
}

TEST_F(SiegeFrames, AnOrderMovesItsGroupsMarkerAndMakesItBlinkAndAGroupBeyondSevenIsIgnored) {
    W* w = GetNewUISiegeWarfare();
    CNewUISiegeWarBase* frame = Frame();
    ASSERT_NE(frame, nullptr);
    // Real commands are 0 to 2 in these tests, so 3 marks a group that has not been given one.
    for (int g = 0; g < VORN3B::SIEGE_GROUPS; ++g) EXPECT_EQ(frame->GetMarker(g).command, 3) << "no command yet";
    // The bytes are group, x, y and command. Groups count from 0 to 6, so 7 is the first number
    // past the end and must not write to a marker.
    const uint8_t order[4] = {3, 120, 130, 1}, beyond[4] = {7, 1, 1, 0};
    w->SetCastleState(order);
    w->SetCastleState(beyond);
    EXPECT_EQ(frame->GetMarker(3).x, 120);
    EXPECT_EQ(frame->GetMarker(3).y, 130);
    EXPECT_EQ(frame->GetMarker(3).command, 1);
    EXPECT_EQ(frame->GetMarker(3).blink, 100);
    // The other markers must still be untouched, which shows that neither the valid order nor the
    // one for group 7 reached a wrong entry.
    for (int g = 0; g < VORN3B::SIEGE_GROUPS; ++g)
        if (g != 3) { EXPECT_EQ(frame->GetMarker(g).command, 3); }
    frame->Update();
    frame->Render();  // a soldier's frame draws the markers: the blink runs down by one a frame
    EXPECT_EQ(frame->GetMarker(3).blink, 99);
}

}  // namespace
