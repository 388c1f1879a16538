// The warp-gate walk-in: which gate holds the hero, its entry rules with their texts and waits, and the
// one spaced request per walk-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/started_window_system.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "hero/gate_walk_in.h"
#include "hero/hero_control.h"
#include "hero/mouse_picking.h"
#include "net/map_server_change.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "receive/world_handlers.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "support/test_files.h"

namespace {

using nettest::EncryptedSize;
// The tests' gate table has this many records, so index 511 is the last valid one and 512 is the
// first target outside it.
constexpr int kGates = 512;
// The clock starts far beyond 3000 ms, so a g_GateRequestTime of 0 lies long enough in the past to
// hold no request back.
constexpr uint32_t kNow = 500000;

// The gate table, hero, attributes and world are globals, so SetUp points them at records of the
// fixture and TearDown puts the saved values back. A test starts with an empty gate table and a
// level 100 hero at (20, 40) in world 3. It adds gates with Gate(), calls CheckGateWalkIn() and
// reads the outcome from Sent(), Chat() and the warp globals.
class GateWalkIn : public ::testing::Test {
protected:
    test_support::StartedWindowSystem m_Windows;
    void SetUp() override {
        ASSERT_TRUE(wire.Open(185));
        m_SavedGates = g_GateInfo;
        m_Gates.assign(kGates, GateInfo{});
        // The global borrows the vector's storage, so m_Gates must not be reallocated while a test
        // runs.
        g_GateInfo = m_Gates.data();
        m_SavedAttributes = g_HeroAttributes;
        m_Attributes.reset(new HeroAttributes());
        InitHeroAttributes(m_Attributes.get());
        g_HeroAttributes = m_Attributes.get();
        g_HeroAttributes->level = 100;
        m_SavedHero = g_pHero;
        g_Characters[0].Reset();
        g_pHero = &g_Characters[0];
        g_pHero->PositionX = 20;
        g_pHero->PositionY = 40;
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 3;
        ResetWarp();
        platform::UseManualClock(kNow);
        // Each text carries its own number, so a chat line shows which text a refusal chose.
        for (int t : {261, 263, 569}) g_TextTable.AddText(t, ("text " + std::to_string(t)).c_str());
        g_TextTable.AddText(350, "level %d first");
        ASSERT_TRUE(m_Windows.Start());
        // The windows exist only between Start() and Stop(), so this comes last here and first in
        // TearDown.
        ResetWindows();
    }
    void TearDown() override {
        ResetWindows();
        m_Windows.Stop();
        for (int t : {261, 263, 350, 569}) g_TextTable.RemoveText(t);
        platform::ResetClockHooks();
        ResetWarp();
        g_MapManager.WorldActive = m_SavedWorld;
        g_Characters[0].Reset();
        g_pHero = m_SavedHero;
        g_HeroAttributes = m_SavedAttributes;
        g_GateInfo = m_SavedGates;
        g_SelectedItem = g_SelectedNpc = g_SelectedCharacter = g_SelectedOperate = -1;
        g_HeldAttackMode = -1;
    }
    // Restores the state in which a request may go out. A sent request leaves the wait at 9999999,
    // so the loops over cases call this before each one; otherwise the first success would silence
    // the rest.
    static void ResetWarp() {
        g_WarpWaitTicks = 0;
        g_bTeleportPending = 0;
        g_GateRequestPending = 0;
        g_GateRequestTime = 0;
    }
    static void ResetWindows() {
        CNewUIInventoryCtrl::DeletePickedItem();
        CNewUISystem::GetInstance()->GetNewUIMyInventory()->RemoveAllItems();
        CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->ClearAllLines();
    }
    // Fills record n as a walk-in gate, kind 1, with both corners belonging to the rectangle.
    // World and coordinates are stored in 8 bits, so they must stay within 0 to 255. The returned
    // reference lets a test change a field afterwards, as the kind cases do.
    GateInfo& Gate(int n, int world, int x1, int y1, int x2, int y2, int minLevel = 0, int target = 1) {
        GateInfo& g = m_Gates[n];
        g.kind = 1;
        g.world = static_cast<uint8_t>(world);
        g.x1 = static_cast<uint8_t>(x1), g.y1 = static_cast<uint8_t>(y1);
        g.x2 = static_cast<uint8_t>(x2), g.y2 = static_cast<uint8_t>(y2);
        g.minLevel = static_cast<uint16_t>(minLevel);
        g.target = static_cast<uint16_t>(target);
        return g;
    }
    // The gate of the next walk-in request, -1 when none went.
    int Sent() {
        // Takes the frame off the wire, so a later call reports only what was sent after it.
        const std::vector<uint8_t> f = wire.Next(EncryptedSize(8), 300);
        if (f.empty()) return -1;
        // A separate value keeps a frame of the wrong length apart from silence, and the return
        // stops the reads below from running past its end.
        if (f.size() != 8u) return -2;
        EXPECT_EQ(f[0], 0xC1);
        EXPECT_EQ(f[2], 0x1C);
        EXPECT_EQ(f[3], 0);
        EXPECT_EQ(f[6], 0);
        EXPECT_EQ(f[7], 0);
        // The gate number travels low byte first: 300 is 0x012C, sent as 0x2C then 0x01, and 44 +
        // 1 * 256 gives 300 again.
        return f[4] | (f[5] << 8);
    }
    // Returns the lines in order, so comparing the whole list also catches an extra message or a
    // changed order.
    static std::vector<std::string> Chat() {
        const CNewUIChatLogWindow* chat = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
        std::vector<std::string> lines;
        for (int i = 0; i < chat->GetLineCount(4); ++i) lines.push_back(chat->GetLine(4, i)->text);
        return lines;
    }
    static void Pet(int type) { g_HeroAttributes->equipment[8].type = static_cast<int16_t>(type); }
    static void Wings(int type) { g_HeroAttributes->equipment[7].type = static_cast<int16_t>(type); }

    nettest::RequestWire wire;
    std::vector<GateInfo> m_Gates;
    GateInfo* m_SavedGates = nullptr;
    HeroAttributes* m_SavedAttributes = nullptr;
    std::unique_ptr<HeroAttributes> m_Attributes;
    CHARACTER* m_SavedHero = nullptr;
    int m_SavedWorld = 0;
};

TEST_F(GateWalkIn, OneRequestPerWalkInOnTheRectanglesBorderToo) {
    // The hero at (20, 40) stands on the lowest x and the highest y, so both borders must count as
    // inside. An index above 255 also needs the second byte of the gate number.
    Gate(300, 3, 20, 38, 22, 40);
    g_SelectedCharacter = g_SelectedNpc = g_SelectedItem = g_SelectedOperate = 4;
    g_HeldAttackMode = 1;
    g_TurnRequestFrames = 17;
    CheckGateWalkIn();
    EXPECT_EQ(Sent(), 300);
    EXPECT_EQ(g_WarpWaitTicks, 9999999);
    EXPECT_EQ(g_GateRequestPending, 1);
    EXPECT_EQ(g_bTeleportPending, 0);
    EXPECT_EQ(g_SelectedCharacter, -1);
    EXPECT_EQ(g_SelectedNpc, -1);
    EXPECT_EQ(g_SelectedItem, -1);
    EXPECT_EQ(g_SelectedOperate, -1);
    EXPECT_EQ(g_HeldAttackMode, -1);
    EXPECT_EQ(g_TurnRequestFrames, 0);
    // The hero has not moved and still stands in the gate; the wait and the pending flag left by
    // the first call keep this one quiet.
    CheckGateWalkIn();
    EXPECT_EQ(Sent(), -1);
}

TEST_F(GateWalkIn, OnlyAWalkInGateOfThisWorldHoldingTheHeroIsTried) {
    // The first three rows hold the hero in one cell, at the far x border and at the near corner.
    // The next three miss by one cell: x from 21, x up to 19, y from 41. The last three cover the
    // cell but have another world or a kind other than 1.
    const struct {
        int kind, world, x1, y1, x2, y2;
        bool sent;
    } cases[] = {{1, 3, 20, 40, 20, 40, true}, {1, 3, 18, 35, 20, 45, true},  {1, 3, 20, 40, 25, 50, true},
                 {1, 3, 21, 40, 25, 50, false}, {1, 3, 10, 10, 19, 40, false}, {1, 3, 20, 41, 20, 45, false},
                 {1, 4, 20, 40, 20, 40, false}, {0, 3, 20, 40, 20, 40, false}, {2, 3, 20, 40, 20, 40, false}};
    for (const auto& c : cases) {
        GateInfo& g = Gate(7, c.world, c.x1, c.y1, c.x2, c.y2);
        g.kind = static_cast<uint8_t>(c.kind);
        ResetWarp();
        CheckGateWalkIn();
        EXPECT_EQ(Sent(), c.sent ? 7 : -1) << c.kind << " " << c.world << " " << c.x1 << "," << c.y1 << " " << c.x2
                                           << "," << c.y2;
    }
}

TEST_F(GateWalkIn, RequestsWaitForTheAnswerATeleportAndThreeSeconds) {
    // The rectangle covers every 8-bit coordinate, so only the timing rules can stop the request.
    Gate(9, 3, 0, 0, 255, 255);
    g_bTeleportPending = 1;
    CheckGateWalkIn();
    EXPECT_EQ(Sent(), -1);
    g_bTeleportPending = 0;
    g_GateRequestPending = 1;  // an answer cleared no pending request: this try clears it
    CheckGateWalkIn();
    EXPECT_EQ(Sent(), -1);
    EXPECT_EQ(g_GateRequestPending, 0);
    g_GateRequestTime = platform::GetTickCount() - 2999;
    CheckGateWalkIn();
    EXPECT_EQ(Sent(), -1);
    g_GateRequestTime = platform::GetTickCount() - 3000;
    CheckGateWalkIn();
    EXPECT_EQ(Sent(), 9);
    // A tick count that wrapped since the answer still counts its milliseconds.
    ResetWarp();
    // The stored time is 101 below the wrap at 2^32, so by clock value 3000 the unsigned
    // difference is 3101 ms, just over the limit.
    g_GateRequestTime = 0xFFFFFFFFu - 100;
    platform::UseManualClock(3000);  // the tick count wrapped since the answer
    CheckGateWalkIn();
    EXPECT_EQ(Sent(), 9);
}

TEST_F(GateWalkIn, GateZeroMarksATeleportAndWorldsZeroAndThirtySpaceFromTheRequest) {
    Gate(0, 3, 20, 40, 20, 40);
    CheckGateWalkIn();
    // Zero is a real gate number here; silence would read as -1.
    EXPECT_EQ(Sent(), 0);
    EXPECT_EQ(g_bTeleportPending, 1);
    // The time column only says whether a time is recorded: nonzero is compared with the current
    // tick, zero with 0. Going between worlds 0 and 30 in either direction records the tick and
    // leaves nothing pending; 0 to 31 and 30 to 30 wait for the answer instead.
    const struct {
        int from, to;
        int pending;
        uint32_t time;
    } cases[] = {{0, 30, 0, kNow}, {30, 0, 0, kNow}, {0, 31, 1, 0}, {30, 30, 1, 0}};
    for (const auto& c : cases) {
        ResetWarp();
        g_MapManager.WorldActive = c.from;
        m_Gates[0] = GateInfo{};
        Gate(5, c.from, 20, 40, 20, 40, 0, 6);
        // The target lies away from the hero, so it only supplies the destination world, even in
        // the 30 to 30 case where it shares the hero's world.
        Gate(6, c.to, 200, 200, 200, 200);
        const uint32_t before = platform::GetTickCount();
        CheckGateWalkIn();
        EXPECT_EQ(g_GateRequestTime, c.time ? before : 0u) << c.from << " -> " << c.to;
        EXPECT_EQ(g_GateRequestPending, c.pending) << c.from << " -> " << c.to;
        EXPECT_EQ(Sent(), 5) << c.from << " -> " << c.to;
    }
}

TEST_F(GateWalkIn, ATargetOutsideTheTableWaitsForTheAnswer) {
    // 512 is one past the last record and 65535 is the largest value the field holds.
    for (int target : {512, 9000, 65535}) {
        ResetWarp();
        Gate(3, 3, 20, 40, 20, 40, 0, target);
        CheckGateWalkIn();
        EXPECT_EQ(Sent(), 3) << target;
        EXPECT_EQ(g_GateRequestPending, 1) << target;
    }
}

TEST_F(GateWalkIn, ALevelRefusalWaitsFiftyTicksAndNamesTheLevel) {
    Gate(12, 3, 20, 40, 20, 40, 150);
    Gate(13, 3, 20, 40, 20, 40);  // would take the hero, but the wait passes it over
    CheckGateWalkIn();
    EXPECT_EQ(Sent(), -1);
    // The refusal at gate 12 sets the wait at once, which is why gate 13 is not tried in the same
    // call.
    EXPECT_EQ(g_WarpWaitTicks, 50);
    EXPECT_EQ(Chat(), (std::vector<std::string>{"level 150 first"}));
    g_HeroAttributes->level = 150;
    g_WarpWaitTicks = 0;
    CheckGateWalkIn();
    // A level equal to the minimum is enough, and the lower index wins over gate 13, which holds
    // the hero too.
    EXPECT_EQ(Sent(), 12);
}

TEST_F(GateWalkIn, GateTwentyEightPassesALowHeroOverSilently) {
    // Level 100 is below 150, yet this gate sets no wait, so the search goes on to gate 29.
    Gate(28, 3, 20, 40, 20, 40, 150);
    Gate(29, 3, 20, 40, 20, 40);
    CheckGateWalkIn();
    EXPECT_EQ(Sent(), 29);
    EXPECT_TRUE(Chat().empty());
}

TEST_F(GateWalkIn, PetsAndFlightRulesRefuseWithTheirTexts) {
    // Gates here ask for level 50. At gate 64 a level 10 hero without wings or pet gets both
    // texts, and still no wait. At gate 65 wings 6200 alone are refused, while adding pet 6660
    // lets the hero through.
    const struct {
        int gate, wings, pet, level;
        std::vector<std::string> chat;
        bool sent;
    } cases[] = {
        {45, -1, 6658, 100, {"text 261"}, false},
        {56, -1, 6659, 100, {"text 261"}, false},
        {47, -1, 6660, 100, {}, true},
        {62, -1, -1, 100, {"text 263"}, false},
        {64, -1, -1, 10, {"text 263", "level 50 first"}, false},
        {63, 6144, -1, 100, {}, true},
        {65, 6686, 6658, 100, {"text 569"}, false},
        {62, -1, 6693, 100, {}, true},
        {65, 6200, 6660, 100, {}, true},
        {65, 6200, -1, 100, {"text 263"}, false},
    };
    for (const auto& c : cases) {
        ResetWarp();
        ResetWindows();
        // Clears the gate of the previous row, which would still hold the hero. The size stays the
        // same, so the storage does not move and g_GateInfo remains valid.
        m_Gates.assign(kGates, GateInfo{});
        Gate(c.gate, 3, 20, 40, 20, 40, 50);
        Wings(c.wings);
        Pet(c.pet);
        g_HeroAttributes->level = static_cast<uint16_t>(c.level);
        CheckGateWalkIn();
        EXPECT_EQ(Sent(), c.sent ? c.gate : -1) << c.gate;
        EXPECT_EQ(Chat(), c.chat) << c.gate;
        // The message-only refusals set no wait: they come again on the next tick.
        EXPECT_EQ(g_WarpWaitTicks, c.sent ? 9999999 : 0) << c.gate;
    }
}

TEST_F(GateWalkIn, TheHolyItemAndAPushBackKeepTheHeroOut) {
    Gate(8, 3, 20, 40, 20, 40);
    std::vector<uint8_t> holy(12, 0);
    // Type 7232 is 14 * 512 + 64: the 64 goes in byte 0 and the 14 in the high half of byte 5. The
    // item held below has the same type.
    holy[0] = 64;
    holy[5] = 14 << 4;
    holy[6] = 0xFF;
    ASSERT_TRUE(CNewUISystem::GetInstance()->GetNewUIMyInventory()->InsertItem(30, holy.data()));
    CheckGateWalkIn();
    EXPECT_EQ(Sent(), -1);
    // The bag is emptied first, so the next refusal can come only from the item in the hand.
    CNewUISystem::GetInstance()->GetNewUIMyInventory()->RemoveAllItems();
    ITEM held{};
    held.type = 7232;
    ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, &held));
    CheckGateWalkIn();
    EXPECT_EQ(Sent(), -1);
    CNewUIInventoryCtrl::DeletePickedItem();
    g_pHero->PushCounter = 3;
    CheckGateWalkIn();
    EXPECT_EQ(Sent(), -1);
    g_pHero->PushCounter = 0;
    // With each obstacle gone the same gate sends without a ResetWarp(), which shows that the
    // refusals above left no wait or pending request behind.
    CheckGateWalkIn();
    EXPECT_EQ(Sent(), 8);
}

}  // namespace
