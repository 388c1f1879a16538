// The castle messages that open and feed the guard, gateman and lucky-coin windows: the siege record,
// the registration answers, the two guild lists bounded by their frames, the gate data and the fee.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "receive/castle_admin_handlers.h"
#include "receive/event_handlers.h"
#include "receive/frame_and_pools.h"
#include "receive/siege_handlers.h"
#include "support/started_window_system.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/senatus_info.h"
#include "ui/windows/siege/gate_keeper.h"
#include "ui/windows/siege/guard_window.h"
#include "ui/windows/siege/guards_man.h"
#include "ui/windows/events/registration_lucky_coin.h"

namespace {

using Bytes = std::vector<uint8_t>;
using handler_tests::C1;
// Sends castle and lucky-coin answers through their receive handlers and checks what reaches the
// windows and the global data behind them. The fixture starts a real window system and swaps in
// fresh guard and gateman data, so a test sees only what its own frames stored. Frames are built
// as a body first and get their header from C1 or C2, which shifts body offsets by 2 or 3 bytes.
// Several tests send a good frame first and then a refused or short one, and check that the
// earlier values survive.
constexpr int kGuard = 22, kGateman = 24, kRegister = 61;

// A C2 frame: size high byte first.
Bytes C2(Bytes body) {
    // The header goes in before the size is taken, so the size counts its 3 bytes: a 37-byte body
    // gives 40.
    body.insert(body.begin(), {0xC2, 0, 0});
    body[1] = static_cast<uint8_t>(body.size() >> 8);
    body[2] = static_cast<uint8_t>(body.size());
    return body;
}

// Copies the characters without a terminator and does not grow the buffer, so the caller must have
// sized it for the text.
void Put(Bytes& b, size_t at, const char* text) { std::memcpy(&b[at], text, std::strlen(text)); }

class CastleWindowHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedGuards = g_GuardsMan;
        g_GuardsMan = CUIGuardsMan();
        g_pGateKeeper = &m_Keeper;
        ASSERT_TRUE(windows.Start());
    }
    void TearDown() override {
        // The boxes belong to a shared manager and would otherwise still be there for the next
        // test's AnyBox.
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        windows.Stop();
        g_GuardsMan = m_SavedGuards;
        g_pGateKeeper = m_SavedKeeper;
    }
    static CNewUIGuardWindow* Guard() { return GetNewUIGuardWindow(); }
    static bool Shown(int id) { return CNewUISystem::GetInstance()->IsVisible(id); }
    static bool AnyBox() { return !VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty(); }
    CUIGuardsMan m_SavedGuards;
    // The gateman's data a manager would own, in place of whatever stood before the test.
    CUIGateKeeper m_Keeper;
    // Initialised when the fixture is constructed, before SetUp redirects the pointer, so it holds
    // the earlier value that TearDown puts back.
    CUIGateKeeper* m_SavedKeeper = g_pGateKeeper;
    test_support::StartedWindowSystem windows;
};

TEST_F(CastleWindowHandlers, TheGuardsTalkAnswerOpensTheWindowWithTheSiegeRecord) {
    Bytes talk(46, 0);
    talk[2] = 0xB2;
    talk[4] = 2;
    talk[5] = 0xFF;  // state -1, a signed byte
    // The year is high byte first: 0x07EA is 2026.
    talk[6] = 0x07, talk[7] = 0xEA, talk[8] = 12, talk[9] = 28, talk[10] = 14, talk[11] = 30;
    // The name fills bytes 24 to 31 and the master's name starts right at 32, so a read that did
    // not stop after eight characters would run on into "Lord".
    Put(talk, 24, "Keepers9");  // eight characters, no terminator on the wire
    Put(talk, 32, "Lord");
    talk[42] = 0x00, talk[43] = 0x01, talk[44] = 0x51, talk[45] = 0x80;
    talk[0] = 0xC1;
    talk[1] = 46;
    ReceiveBCState(talk.data());
    ASSERT_TRUE(Shown(kGuard));
    const SiegeInfo& s = Guard()->GetSiegeInfo();
    EXPECT_EQ(s.state, -1);
    EXPECT_EQ(s.stateStart.year, 2026);
    EXPECT_EQ(s.stateStart.minute, 30);
    EXPECT_STREQ(s.ownerGuild, "Keepers9");
    EXPECT_STREQ(s.ownerMaster, "Lord");
    EXPECT_EQ(s.secondsLeft, 0x15180u) << "a day, high byte first";
    // Hidden so that the next two checks show what the new answers do and not what is left of the
    // first.
    CNewUISystem::GetInstance()->Hide(kGuard);
    // A refusal keeps the window closed; a frame too short for the record leaves the last one.
    ReceiveBCState(C1({0xB2, 0x00, 3}).data());
    EXPECT_FALSE(Shown(kGuard));
    // Result 1 opens the window too, but the frame ends after one byte of the record; the state
    // stays -1 and does not become 5.
    ReceiveBCState(C1({0xB2, 0x00, 1, 5}).data());
    EXPECT_TRUE(Shown(kGuard));
    EXPECT_EQ(Guard()->GetSiegeInfo().state, -1);
}

// An answer of the guild's registration: the result at 4, the mark count at 13 high byte first and
// the given-up byte at 17.
Bytes Registration(uint8_t sub, uint8_t result, uint32_t marks, uint8_t givenUp) {
    Bytes b = C1({0xB2, sub, result, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, givenUp});
    // Writes the count from its highest byte down: 0x0102 puts 0, 0, 1, 2 into bytes 13 to 16.
    for (int i = 0; i < 4; ++i) b[13 + i] = static_cast<uint8_t>(marks >> (24 - 8 * i));
    return b;
}

TEST_F(CastleWindowHandlers, TheRegistrationAnswersSetTheGuildsRecord) {
    // The rows build on each other and must keep their order: the refused information expects the
    // 7 of the row before it, and the refused mark expects the 256.
    const struct {
        const char* what;
        Bytes frame;
        bool registered;
        int marks;
    } cases[] = {
        {"registered", Registration(0x01, 1, 0, 0), true, 0},
        {"the information with marks, not given up", Registration(0x03, 1, 0x0102, 0), true, 0x0102},
        {"the information, given up", Registration(0x03, 1, 7, 1), false, 7},
        {"the information refused", Registration(0x03, 2, 9, 0), false, 7},
        {"the mark total", Registration(0x04, 1, 256, 0), false, 256},
        {"a refused mark keeps the total", Registration(0x04, 2, 5, 0), false, 256},
        {"the registration given up", Registration(0x02, 1, 0, 0), false, 256},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t sub = c.frame[3];
        // The rows before have left the guild unregistered, so it is registered again here;
        // otherwise giving up would change nothing that the check could see.
        if (sub == 0x02) g_GuardsMan.SetRegistered(true);
        if (sub == 0x01) ReceiveBCRequestResult(c.frame.data());
        if (sub == 0x02) ReceiveBCNpcCommand(c.frame.data());
        if (sub == 0x03) ReceiveBCTaxInfo(c.frame.data());
        if (sub == 0x04) ReceiveBCTaxResult(c.frame.data());
        EXPECT_EQ(g_GuardsMan.IsRegistered(), c.registered);
        EXPECT_EQ(g_GuardsMan.GetRegMarkCount(), c.marks);
    }
}

// A count the frame does not hold reads only the entries that are there.
TEST_F(CastleWindowHandlers, TheGuildListsTakeOnlyTheEntriesTheirFramesHold) {
    // The count is low byte first, 0x03E8, and the entries follow it directly; here they are 14
    // bytes long, with the name at 0 and the number at 11.
    Bytes declared = {0xB4, 1, 0, 0, 0, 0xE8, 0x03, 0, 0};  // 1000 entries announced
    for (const auto& [name, number] : {std::pair<const char*, uint8_t>{"Zeta", 9}, {"Alpha", 2}}) {
        Bytes e(14, 0);
        Put(e, 0, name);
        e[11] = number;
        declared.insert(declared.end(), e.begin(), e.end());
    }
    ReceiveBCGuardResult(C2(declared).data());
    ASSERT_EQ(Guard()->GetDeclareGuilds().GetRowCount(), 2);
    // The largest 32-bit count, so a handler that multiplied it by the entry size without care
    // could overflow.
    Bytes siege = {0xB5, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    Bytes e(16, 0);
    e[0] = 1;
    Put(e, 2, "Keep");
    e[12] = 0x2A;
    siege.insert(siege.end(), e.begin(), e.end());
    // After the 12 bytes of header, result and count, 17 bytes remain, which is one entry of 16
    // and a single byte over.
    siege.push_back(0);  // the start of a second entry, cut off
    ReceiveBCNpcList(C2(siege).data());
    EXPECT_EQ(Guard()->GetSiegeGuilds().GetRowCount(), 1);
    // A refusal leaves the lists as they were.
    ReceiveBCGuardResult(C2({0xB4, 0, 0, 0, 0, 0, 0, 0, 0}).data());
    EXPECT_EQ(Guard()->GetDeclareGuilds().GetRowCount(), 2);
}

// The repair answer's records replace the gates they name; a record the frame cuts off is not read.
TEST_F(CastleWindowHandlers, TheRepairAnswerStoresOnlyTheRecordsItsFrameHolds) {
    const CSenatusInfo saved = g_SenatusInfo;
    g_SenatusInfo = CSenatusInfo();
    // A record for gate type 277, low byte first. The index at byte 4 counts from 1, while GetGate
    // counts from 0, so record 1 lands in gate 0. Byte 16 is the maximum and byte 20 the current
    // hit points.
    auto record = [](int index, uint8_t hp) {
        Bytes r(SENATUS_RECORD_SIZE, 0);
        r[0] = 277 & 0xFF, r[1] = 277 >> 8;
        r[4] = static_cast<uint8_t>(index);
        r[16] = 200, r[20] = hp;
        r[26] = 1;
        return r;
    };
    Bytes answer = {0xB3, 1, 0, 0, 0, 5, 0, 0, 0};  // five records announced
    for (const Bytes& r : {record(1, 150), record(2, 90)}) answer.insert(answer.end(), r.begin(), r.end());
    const Bytes cut = record(3, 60);
    // Only the last 4 bytes are missing, so the hit points at byte 20 are still in the frame; gate
    // 2 staying at 0 shows that a partial record is dropped whole.
    answer.insert(answer.end(), cut.begin(), cut.end() - 4);
    ReceiveBCNpcRepair(C2(answer).data());
    EXPECT_EQ(g_SenatusInfo.GetGate(0)->hp, 150);
    EXPECT_EQ(g_SenatusInfo.GetGate(1)->hp, 90);
    EXPECT_EQ(g_SenatusInfo.GetGate(1)->maxHP, 200);
    EXPECT_EQ(g_SenatusInfo.GetGate(2)->hp, 0) << "the cut record is left out";
    g_SenatusInfo = saved;
}

TEST_F(CastleWindowHandlers, TheGateDataOpenTheGatemanAndTheFeeAndStateAnswersFollow) {
    // The three amounts are 4 bytes each, low byte first: 0x03E8 is a fee of 1000, 0x2710 a
    // maximum of 10000 and 0x012C a step of 300.
    ReceiveCastleGateResult(
        C1({0xB9, 0x03, 1, 1, 0, 0, 0xE8, 0x03, 0, 0, 0x10, 0x27, 0, 0, 0x2C, 0x01, 0, 0}).data());
    ASSERT_TRUE(Shown(kGateman));
    EXPECT_EQ(g_pGateKeeper->GetVisitorKind(), GATE_VISITOR_PAYING);
    EXPECT_TRUE(g_pGateKeeper->IsGateOpen());
    EXPECT_EQ(g_pGateKeeper->GetFee(), 1000);
    EXPECT_EQ(g_pGateKeeper->GetEditFee(), 1000);
    EXPECT_EQ(g_pGateKeeper->GetFeeMax(), 10000);
    EXPECT_EQ(g_pGateKeeper->GetFeeStep(), 300);
    // The fee here is 0x07D0, 2000, in the opposite byte order to the gate data above.
    ReceiveBCSenateInfo(C1({0xB2, 0x09, 1, 3, 0, 0, 0x07, 0xD0}).data());
    EXPECT_EQ(g_pGateKeeper->GetFee(), 2000) << "kind 3, high byte first";
    EXPECT_EQ(g_pGateKeeper->GetEditFee(), 1000) << "the edited fee stays until the next gate data";
    ReceiveBCOptionResult(C1({0xB2, 0x1F, 1, 0}).data());
    EXPECT_FALSE(g_pGateKeeper->IsGateOpen());
    CNewUISystem::GetInstance()->Hide(kGateman);
    ReceiveCastleGateResult(C1({0xB9, 0x03, 0, 1, 0, 0}).data());
    EXPECT_FALSE(Shown(kGateman));
    EXPECT_TRUE(AnyBox()) << "the failure box";
}

// Before the interface manager has made the gateman's data, the gate answers find none.
class CastleWindowHandlersWithoutManager : public CastleWindowHandlers {
protected:
    void SetUp() override {
        CastleWindowHandlers::SetUp();
        // Must follow the base SetUp, which points it at m_Keeper; the base TearDown restores the
        // saved pointer.
        g_pGateKeeper = nullptr;
    }
};

TEST_F(CastleWindowHandlersWithoutManager, TheGateAnswersKeepNothingAndOpenNoWindow) {
    ReceiveCastleGateResult(
        C1({0xB9, 0x03, 1, 1, 0, 0, 0xE8, 0x03, 0, 0, 0x10, 0x27, 0, 0, 0x2C, 0x01, 0, 0}).data());
    EXPECT_FALSE(Shown(kGateman)) << "a window over data that does not exist";
    ReceiveBCSenateInfo(C1({0xB2, 0x09, 1, 3, 0, 0, 0x07, 0xD0}).data());
    ReceiveBCOptionResult(C1({0xB2, 0x1F, 1, 1}).data());
    // The handlers must neither follow the null pointer nor put data of their own behind it.
    EXPECT_EQ(g_pGateKeeper, nullptr);
    // The failure still has its box.
    ReceiveCastleGateResult(C1({0xB9, 0x03, 0, 1, 0, 0}).data());
    EXPECT_TRUE(AnyBox());
}

TEST_F(CastleWindowHandlers, TheLuckyCoinAnswersSetTheCountAndUnlockTheButton) {
    CNewUISystem::GetInstance()->Show(kRegister);
    auto* w = dynamic_cast<CNewUIRegistrationLuckyCoin*>(CNewUISystem::GetInstance()->GetNewUIWindow(kRegister));
    ASSERT_NE(w, nullptr);
    // Four bytes of 0xFF read as -1 in a signed count.
    ReceiveRegistLuckyCoinCount(C1({0xBF, 0x0B, 0xFF, 0xFF, 0xFF, 0xFF}).data());
    EXPECT_EQ(w->GetCoinCount(), 0) << "a negative count is ignored";
    ReceiveRegistLuckyCoinCount(C1({0xBF, 0x0B, 12, 0, 0, 0}).data());
    EXPECT_EQ(w->GetCoinCount(), 12);
    // Results 0 and 100 bring up a box, while 1 and the unlisted 7 do not; all four unlock the
    // button.
    const struct {
        uint8_t result;
        int count;
        bool box;
    } cases[] = {{1, 40, false}, {0, 40, true}, {100, 40, true}, {7, 40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.result));
        w->LockRegisterButton();
        // The result is at byte 4 and the count at byte 8, low byte first; the first row takes the
        // count from 12 to 40.
        ReceiveRegistLuckyCoinResult(C1({0xBF, 0x0C, c.result, 0, 0, 0, 40, 0, 0, 0}).data());
        EXPECT_FALSE(w->IsRegisterButtonLocked());
        EXPECT_EQ(w->GetCoinCount(), c.count);
        EXPECT_EQ(AnyBox(), c.box);
        // Without this the box of result 100 would still be up when the row for 7 expects none.
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    }
}

}  // namespace
