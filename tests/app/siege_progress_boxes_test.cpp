// The crown-switch and crown-defence messages open their timed boxes with the lines of the case.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/event_records.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "receive/siege_handlers.h"
#include "support/display.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/progress_msgbox.h"
#include "ui/framework/siege_altar_msgbox_layouts.h"
#include "world/sample_world.h"

namespace {

// Fixture and tests that feed hand-built byte frames to the siege receive handlers and check which
// message box opens, its lines and how long it runs, along with the switch records and crown buffs
// the handlers change. SetUp needs a display and builds a small window, the UI system and a clock
// held at 1000, then loads a short text for each message number. The handlers work on globals: the
// character table, the switch records and the one box manager. So each case empties the manager
// before the next, and TearDown puts the rest back.
class SiegeProgressBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the display check, because TearDown also runs after a skip and restores
        // this pointer either way.
        m_pSavedSwitches = g_pCrownSwitches;
        g_pCrownSwitches = nullptr;
        SKIP_WITHOUT_DISPLAY();
        ASSERT_FALSE(SampleRunDir().empty());
        ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
        ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
        // With the clock held still, a box's end time is exactly 1000 plus its duration.
        platform::UseManualClock(1000);
        m_made = true;
        // Some texts are templates filled by the handler: 1980 wraps another line, so
        // "registering" at 12 seconds reads "registering for 12 s".
        const struct {
            int n;
            const char* text;
        } texts[] = {{1484, "released"},      {1485, "pushed"},        {1486, "%s pushes"},
                     {1487, "someone pushes"}, {1488, "at %s"},         {1489, "registering"},
                     {1490, "sealed"},         {1491, "broken"},        {1492, "other"},
                     {1980, "%s for %d s"},    {1982, "other camp"},    {1493, "defence off"},
                     {1494, "defence on"}};
        for (const auto& t : texts) g_TextTable.AddText(t.n, t.text);
    }
    // Only indices 5, 6 and 7 and the spare record are reset, so a test that places a character
    // elsewhere must add its index here.
    void TearDown() override {
        // A reset keeps what the record owns (its bone matrices); a new record over it would leak them.
        for (int i : {5, 6, 7, MAX_CHARACTERS}) g_Characters[i].Reset();
        // Free before restoring: this releases the array a test allocated, while the other order
        // would release the saved one.
        FreeCrownSwitches();
        g_pCrownSwitches = m_pSavedSwitches;
        // After a skip or a failed SetUp step, the UI and window teardown below is left out.
        if (!m_made) return;
        platform::ResetClockHooks();
        Boxes()->DeleteAllMsgBoxes();
        CNewUISystem::GetInstance()->Release();
        platform::DestroyMainWindow();
    }
    static VORN3B::CNewUIMessageBoxMng* Boxes() { return VORN3B::CNewUIMessageBoxMng::GetInstance(); }
    static void Place(int index, int key, const char* name, int type = 0) {
        CHARACTER& c = g_Characters[index];
        c.Object.Live = true;
        c.Key = static_cast<int16_t>(key);
        c.MonsterType = static_cast<int16_t>(type);
        std::snprintf(c.Name, sizeof c.Name, "%s", name);
    }
    static std::vector<std::string> Lines(const VORN3B::CProgressMsgBox* box) {
        std::vector<std::string> lines;
        for (const VORN3B::MsgBoxTextLine* l : box->GetLines()) lines.push_back(l->text);
        return lines;
    }
    // Null both when no box is open and when the open box is of another kind, such as an OK box.
    static VORN3B::CProgressMsgBox* Current() {
        return dynamic_cast<VORN3B::CProgressMsgBox*>(Boxes()->GetCurrentMsgBox());
    }
    // Set only once the window, the UI system and the manual clock are all in place.
    bool m_made = false;
    CrownSwitchRecord* m_pSavedSwitches = nullptr;
};

TEST_F(SiegeProgressBoxes, TheCrownSwitchStateOpensTheBoxOfItsState) {
    Place(5, 322, "Switch");
    Place(6, 0x0456, "Tavrek");
    // A key no live character has names the spare record, as every lookup of a key does.
    g_Characters[MAX_CHARACTERS].Name[0] = 0;
    // Key 0x0999 belongs to no placed character, so its name comes out empty: " pushes" for an
    // unknown pusher, "at " for an unknown switch.
    const struct {
        uint16_t switchKey;
        uint8_t state;
        uint16_t pusher;
        std::vector<std::string> lines;  // empty: no box
    } cases[] = {
        {322, 0, 0x0456, {"released"}},
        {322, 1, 0x0456, {"pushed"}},
        {322, 2, 0x0456, {"Tavrek pushes", "at Switch"}},
        {322, 2, 0x0999, {" pushes", "at Switch"}},
        {322, 3, 0x0456, {}},
        // The switch out of view: its release and push still show.
        {0x0999, 0, 0x0456, {"released"}},
        {0x0999, 1, 0x0456, {"pushed"}},
        {0x0999, 2, 0x0456, {"Tavrek pushes", "at "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.switchKey << " state " << int(c.state) << " by " << c.pusher);
        // Both keys go high byte first: 322 is 0x0142, sent as 0x01, 0x42. The state is the last
        // of the nine bytes.
        const uint8_t f[] = {0xC1,
                             9,
                             0xB2,
                             0x14,
                             static_cast<uint8_t>(c.switchKey >> 8),
                             static_cast<uint8_t>(c.switchKey),
                             static_cast<uint8_t>(c.pusher >> 8),
                             static_cast<uint8_t>(c.pusher),
                             c.state};
        ReceiveCrownSwitchState(f);
        if (c.lines.empty()) {
            EXPECT_TRUE(Boxes()->IsEmpty());
            continue;
        }
        ASSERT_EQ(Boxes()->GetMsgBoxes().size(), 1u);
        ASSERT_NE(Current(), nullptr);
        EXPECT_EQ(Lines(Current()), c.lines);
        EXPECT_EQ(Current()->GetDuration(), 3000u);
        Boxes()->DeleteAllMsgBoxes();
    }
}

// A release clears the record of its switch (322 the first, any other the second), in view or not.
TEST_F(SiegeProgressBoxes, AReleaseClearsTheRecordOfItsSwitchOnly) {
    Place(5, 322, "Switch");
    // 0x0141 is 321, one below the first switch's key, and still falls to the second record.
    const struct {
        uint16_t switchKey;
        bool firstCleared, secondCleared;
    } cases[] = {{322, true, false}, {0x0999, false, true}, {0x0141, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switchKey);
        // Fresh records for each case, so a record cleared by the previous one can't pass for a
        // new clear.
        FreeCrownSwitches();
        g_pCrownSwitches = new CrownSwitchRecord[2];
        for (int i = 0; i < 2; ++i) {
            g_pCrownSwitches[i].state1 = 1;
            std::snprintf(g_pCrownSwitches[i].playerName, sizeof g_pCrownSwitches[i].playerName, "Holder%d", i);
        }
        const uint8_t f[] = {0xC1, 9, 0xB2, 0x14, static_cast<uint8_t>(c.switchKey >> 8),
                             static_cast<uint8_t>(c.switchKey), 0x04, 0x56, 0};
        ReceiveCrownSwitchState(f);
        // Cleared means both the state is zero and the name is empty.
        EXPECT_EQ(g_pCrownSwitches[0].state1 == 0 && !g_pCrownSwitches[0].playerName[0], c.firstCleared);
        EXPECT_EQ(g_pCrownSwitches[1].state1 == 0 && !g_pCrownSwitches[1].playerName[0], c.secondCleared);
        // The record of the other switch must keep its holder's name.
        EXPECT_STREQ(g_pCrownSwitches[c.firstCleared ? 1 : 0].playerName, c.firstCleared ? "Holder1" : "Holder0");
        EXPECT_FALSE(Boxes()->IsEmpty()) << "the release box opens";
        Boxes()->DeleteAllMsgBoxes();
    }
    // Without the records the release only opens its box.
    FreeCrownSwitches();
    const uint8_t release[] = {0xC1, 9, 0xB2, 0x14, 0x01, 0x42, 0x04, 0x56, 0};
    ReceiveCrownSwitchState(release);
    EXPECT_EQ(g_pCrownSwitches, nullptr);
    EXPECT_FALSE(Boxes()->IsEmpty());
}

TEST_F(SiegeProgressBoxes, TheSealRegistrationStartRunsForTheRestOfItsMinute) {
    // State 0 runs for what is left of 60000 ms: 12500 elapsed leaves 47500, and the text shows
    // whole seconds, 12. At 59999 the text says 59 and 1 ms remains. The other boxes last 3000
    // whatever the elapsed time.
    const struct {
        uint8_t state;
        uint32_t elapsed;
        std::vector<std::string> lines;  // empty: no box
        uint32_t duration;
    } cases[] = {
        {0, 12500, {"registering for 12 s"}, 60000 - 12500},
        {0, 59999, {"registering for 59 s"}, 1},
        {1, 0, {"sealed"}, 3000},
        {2, 4000, {"broken for 4 s"}, 3000},
        {3, 0, {"other"}, 3000},
        {4, 0, {"other camp"}, 3000},
        {5, 0, {}, 0},
    };
    for (const auto& c : cases) {
        // Packs both values into one label: state 2 at 4000 reads 204000.
        SCOPED_TRACE(static_cast<int>(c.state) * 100000 + c.elapsed);
        // An older box goes first, whatever comes.
        ASSERT_TRUE(VORN3B::CreateOkMessageBox("older"));
        // Unlike the switch keys, the elapsed time goes low byte first, from offset 8: 12500 is
        // 0x30D4, sent as 0xD4, 0x30, 0, 0.
        const uint8_t f[] = {0xC1,
                             12,
                             0xB2,
                             0x15,
                             c.state,
                             0,
                             0,
                             0,
                             static_cast<uint8_t>(c.elapsed),
                             static_cast<uint8_t>(c.elapsed >> 8),
                             static_cast<uint8_t>(c.elapsed >> 16),
                             static_cast<uint8_t>(c.elapsed >> 24)};
        ReceiveCrownSwitchInfo(f);
        if (c.lines.empty()) {
            // Empty here also proves that the older box was removed, though state 5 opens none of
            // its own.
            EXPECT_TRUE(Boxes()->IsEmpty());
            continue;
        }
        ASSERT_EQ(Boxes()->GetMsgBoxes().size(), 1u);
        ASSERT_NE(Current(), nullptr);
        EXPECT_EQ(Lines(Current()), c.lines);
        EXPECT_EQ(Current()->GetDuration(), c.duration);
        EXPECT_EQ(Current()->GetEndTime(), 1000 + c.duration);
        Boxes()->DeleteAllMsgBoxes();
    }
    // A frame too short for its time field opens nothing and keeps the open boxes.
    ASSERT_TRUE(VORN3B::CreateOkMessageBox("older"));
    // Nine bytes hold only the first of the four time bytes.
    const uint8_t shorter[] = {0xC1, 9, 0xB2, 0x15, 0, 0, 0, 0, 1};
    ReceiveCrownSwitchInfo(shorter);
    EXPECT_EQ(Boxes()->GetMsgBoxes().size(), 1u);
    // The box still open is the OK box, which is no progress box, hence null.
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(SiegeProgressBoxes, TheCrownDefenceStateOpensItsBoxAndMarksTheCrown) {
    // The frame carries no key, so the crown has to be found among the characters; this one has
    // type 216.
    Place(7, 0x0777, "Crown", 216);
    const struct {
        uint8_t state;
        const char* line;  // null: no box
        bool buffed;
    } cases[] = {{0, "defence off", true}, {1, "defence on", false}, {2, "sealed", false}, {3, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Buff 99 is a marker: it shows whether a state leaves unrelated buffs alone or clears
        // them all.
        g_Characters[7].Object.Buffs.RegisterBuff(99);
        const uint8_t f[] = {0xC1, 5, 0xB2, 0x16, c.state};
        ReceiveCrownDefenseState(f);
        if (!c.line) {
            EXPECT_TRUE(Boxes()->IsEmpty());
        } else {
            ASSERT_NE(Current(), nullptr);
            EXPECT_EQ(Lines(Current()), std::vector<std::string>{c.line});
        }
        EXPECT_EQ(g_Characters[7].Object.Buffs.IsBuffed(20), c.buffed);
        EXPECT_EQ(g_Characters[7].Object.Buffs.IsBuffed(99), c.state != 1) << "defence on clears every buff";
        // Otherwise buff 20 from state 0 could carry over into a later case that expects it
        // absent.
        g_Characters[7].Object.Buffs.ClearBuffs();
        Boxes()->DeleteAllMsgBoxes();
    }
}

TEST_F(SiegeProgressBoxes, AGateFailureShowsTheGatemansNotice) {
    g_TextTable.AddText(860, "The gate stays shut.");
    // Result 0 opens the notice through either handler; result 1 is tried only with sub 0x05 and
    // opens nothing.
    const struct {
        uint8_t sub, result;
        bool opens;
    } cases[] = {{0x05, 0, true}, {0x05, 1, false}, {0x03, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sub * 10 + c.result);
        const uint8_t f[] = {0xC1, 5, 0xB9, c.sub, c.result};
        if (c.sub == 0x05) ReceiveCastleGateFail(f);
        else ReceiveCastleGateResult(f);
        // The cast gives null for no box as well as for a box of another type, so both count as
        // not opened.
        auto* box = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox());
        EXPECT_EQ(box != nullptr, c.opens);
        if (box) { EXPECT_EQ(box->GetLines()[0]->text, "The gate stays shut."); }
        Boxes()->DeleteAllMsgBoxes();
    }
}

}  // namespace
