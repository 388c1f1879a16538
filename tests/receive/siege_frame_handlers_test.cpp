// The siege messages that feed the battle frame: the guild answer choosing the hero's frame in the
// siege world, group orders, the time left, and the positions that reach only a commander.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "frame_and_pools.h"
#include "receive/guild_handlers.h"
#include "receive/siege_handlers.h"
#include "support/started_window_system.h"
#include "ui/windows/siege/siege_war_frames.h"
#include "ui/windows/siege/siege_warfare.h"

namespace {

using Bytes = std::vector<uint8_t>;
using handler_tests::C1;
using W = CNewUISiegeWarfare;

// The body starts at the message code. The length is taken once the three header bytes are in
// front, so it counts them too, high byte first: the 14 bytes HeroGuild builds become a 17-byte
// frame with length bytes 0 and 17.
Bytes C2(Bytes body) {
    body.insert(body.begin(), {0xC2, 0, 0});
    body[1] = static_cast<uint8_t>(body.size() >> 8);
    body[2] = static_cast<uint8_t>(body.size());
    return body;
}

class SiegeFrameHandlers : public ::testing::Test {
protected:
    // The hero sits in slot 0 under key 0x0042, the key that HeroGuild's entry names, and world 30
    // is the siege world. Record, pointer and world are saved before they are overwritten, because
    // these globals outlive the test.
    void SetUp() override {
        ASSERT_TRUE(windows.Start());
        m_SavedHero = g_pHero;
        m_Saved = g_Characters[kHero];
        g_pHero = &g_Characters[kHero];
        g_pHero->Key = 0x0042;
        g_pHero->Object.Live = 1;
        g_pHero->MarkKind = 7;
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 30;
    }
    // The frame is reset while the window system is still up, so Stop has to come last. The hero's
    // whole record is copied back, which also undoes the guild status the messages wrote.
    void TearDown() override {
        if (W* w = GetNewUISiegeWarfare()) w->ResetState();
        g_GuildCache.Reset();
        g_MapManager.WorldActive = m_SavedWorld;
        g_Characters[kHero] = m_Saved;
        g_pHero = m_SavedHero;
        windows.Stop();
    }
    // The guild answer 0x65 for the hero: guild key 9 at a status.
    static void HeroGuild(uint8_t status) {
        Bytes entry = {0x65, 1, 9, 0, 0, 0, status, 0, 0, 0x00, 0x42, 0, 0, 0};
        ReceiveGuildIDViewport(C2(entry).data());
    }
    // Null means that the panel is of another kind or that there is none, since the cast fails
    // either way. The window itself must exist.
    static const std::vector<VORN3B::SiegeMember>* Members() {
        auto* c = dynamic_cast<VORN3B::CNewUISiegeWarCommander*>(GetNewUISiegeWarfare()->GetPanel());
        return c ? &c->GetMembers() : nullptr;
    }
    static constexpr int kHero = 0;
    test_support::StartedWindowSystem windows;
    CHARACTER* m_SavedHero = nullptr;
    CHARACTER m_Saved;
    int m_SavedWorld = -1;
};

TEST_F(SiegeFrameHandlers, TheHerosGuildAnswerInTheSiegeWorldChoosesHisFrame) {
    W* w = GetNewUISiegeWarfare();
    ASSERT_NE(w, nullptr);
    const struct {
        int world;
        uint8_t status;
        int panel;
    } cases[] = {{30, 0x80, W::PANEL_COMMANDER}, {30, 0x20, W::PANEL_SOLDIER}, {30, 0xFF, W::PANEL_OBSERVER},
                 {0, 0x80, W::PANEL_NONE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world * 1000 + c.status);
        // A fighter's frame outlives the next guild answer, so each row has to start without one.
        // The last row repeats status 0x80 in world 0: the hero still gets the status, but no
        // frame is chosen.
        w->ResetState();
        g_MapManager.WorldActive = c.world;
        HeroGuild(c.status);
        EXPECT_EQ(g_pHero->GuildStatus, c.status);
        EXPECT_EQ(w->GetPanelKind(), c.panel);
    }
}

TEST_F(SiegeFrameHandlers, AFightersFrameOutlivesTheNextGuildAnswerAnObserversIsChosenAgain) {
    W* w = GetNewUISiegeWarfare();
    HeroGuild(0xFF);
    ASSERT_EQ(w->GetPanelKind(), W::PANEL_OBSERVER);
    HeroGuild(0x80);
    ASSERT_EQ(w->GetPanelKind(), W::PANEL_COMMANDER);
    // The address is kept because a rebuilt commander's frame would be of the same kind and yet
    // have lost the order for group 3 and the one member sent next.
    const VORN3B::CNewUISiegeWarBase* frame = w->GetPanel();
    ReceiveGuildCastleState(C1({0xB2, 0x1D, 3, 70, 80, 1}).data());
    ReceiveGuildPosition(C2({0xBB, 1, 0, 30, 40}).data());
    // The hero's guild answer comes again in the battle (another gate, another look at the hero).
    HeroGuild(0x80);
    EXPECT_EQ(w->GetPanel(), frame);
    EXPECT_EQ(w->GetPanel()->GetMarker(3).command, 1) << "the order on the map stays";
    ASSERT_NE(Members(), nullptr);
    EXPECT_EQ(Members()->size(), 1u);
}

TEST_F(SiegeFrameHandlers, PositionsReachOnlyACommanderAndTheNpcListStartsTheListAnew) {
    HeroGuild(0x20);
    ASSERT_EQ(GetNewUISiegeWarfare()->GetPanelKind(), W::PANEL_SOLDIER);
    ReceiveGuildNpcPosition(C2({0xB6, 1, 0, 0, 0, 10, 20}).data());
    ReceiveGuildPosition(C2({0xBB, 1, 0, 30, 40}).data());
    EXPECT_EQ(Members(), nullptr);

    // The frame is chosen once per stay: a new one only after a log-out or a map-server change.
    GetNewUISiegeWarfare()->ResetState();
    HeroGuild(0x80);
    ASSERT_NE(Members(), nullptr);
    // Three NPCs declared, two sent: only what the frame holds is read.
    ReceiveGuildNpcPosition(C2({0xB6, 3, 0, 0, 0, 10, 20, 11, 21}).data());
    // An entry is three bytes, and the list keeps its first byte plus one as the kind: 0 becomes 1
    // and 1 becomes 2, while NPCs stand as kind 0. The empty message after it neither adds nor
    // clears, so two NPCs and two positions make four.
    ReceiveGuildPosition(C2({0xBB, 2, 0, 30, 40, 1, 31, 41}).data());
    ReceiveGuildPosition(C2({0xBB, 0}).data());
    const std::vector<VORN3B::SiegeMember>& m = *Members();
    ASSERT_EQ(m.size(), 4u);
    const uint8_t expected[4][3] = {{0, 10, 20}, {0, 11, 21}, {1, 30, 40}, {2, 31, 41}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m[i].kind, expected[i][0]) << i;
        EXPECT_EQ(m[i].x, expected[i][1]) << i;
        EXPECT_EQ(m[i].y, expected[i][2]) << i;
    }
    ReceiveGuildNpcPosition(C2({0xB6, 1, 0, 0, 0, 50, 60}).data());
    EXPECT_EQ(Members()->size(), 1u) << "the NPC list clears what was there";
}

TEST_F(SiegeFrameHandlers, OrdersAndTheTimeLeftGoToTheFrame) {
    HeroGuild(0x40);
    W* w = GetNewUISiegeWarfare();
    ASSERT_NE(w->GetPanel(), nullptr);
    // The bytes after the two codes are group, x, y and command.
    ReceiveGuildCastleState(C1({0xB2, 0x1D, 5, 100, 110, 2}).data());
    EXPECT_EQ(w->GetPanel()->GetMarker(5).x, 100);
    EXPECT_EQ(w->GetPanel()->GetMarker(5).y, 110);
    EXPECT_EQ(w->GetPanel()->GetMarker(5).command, 2);
    ReceiveGuildCastleState(C1({0xB2, 0x1D, 9, 1, 1, 0}).data());  // no such group
    ReceiveGuildCastleState(C1({0xB2, 0x1D, 4, 1, 1}).data());      // short: dropped
    // 3 is the command of a marker that has had no order, so the frame that lacks its command byte
    // wrote nothing here.
    EXPECT_EQ(w->GetPanel()->GetMarker(4).command, 3);
    ReceiveSiegeTimeLeft(C1({0xB2, 0x1E, 2, 45}).data());
    EXPECT_EQ(w->GetHours(), 2);
    EXPECT_EQ(w->GetMinutes(), 45);
}

}  // namespace
