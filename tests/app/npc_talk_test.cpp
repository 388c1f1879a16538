// The hero's talk with an NPC on arrival: the rules by world and NPC type, the boxes they open, the
// companion requests, and the answers of the altar and map-entry boxes.
#include "hero_arrival_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "characters/character_actions.h"
#include "data/class_change_quests.h"
#include "hero/altar_contract_layout.h"
#include "hero/npc_talk.h"
#include "receive/event_handlers.h"
#include "support/scoped_texts.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/cursed_temple_progress_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/events/cursed_temple_system.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/events/zedivez2nd_enter_npc.h"
#include "ui/windows/events/zoz_avuz.h"
#include "world_behaviours/world_hooks.h"
#include "world_modules/event_world_state.h"
#include "world_modules/world_modules.h"
#include "world_modules/zozavuz_event.h"

namespace {

using namespace arrival_test;
using namespace VORN3B;

// Slot of g_Characters that the NPC under test occupies.
constexpr int kNpc = 4;
// Length of a talk request on the wire. It is longer than the five bytes of TalkFrame(), because
// wire.Next() is asked by wire length and hands back the plain frame.
constexpr size_t kTalkWire = 13;

// Prepares a hero whose talk meets no hurdle of its own: quest states known and level 50. A test
// then sets the world, the NPC and the one condition it is about, calls Talk(), and reads the
// result from the wire, the message boxes and g_TalkNpc.
class NpcTalkTest : public HeroArrivalTest {
protected:
    void SetUp() override {
        HeroArrivalTest::SetUp();
        // Saved before the early return, because googletest runs TearDown() even after a failed
        // SetUp(). Otherwise TearDown() would copy the zeros of m_SavedAltars over the real
        // altars.
        std::memcpy(m_SavedAltars, g_byZozAvuzAltar, sizeof m_SavedAltars);
        if (HasFatalFailure()) return;
        g_Characters[kNpc].Reset();
        // Each number gets a text of its own, so the first line of a box is enough to tell which
        // box was opened.
        const struct {
            int n;
            const char* text;
        } texts[] = {{2002, "bound already"}, {2003, "no contracts left"}, {2006, "%d contracts left"},
                     {2007, "Bind?"},         {1952, "declined"},          {1956, "not while riding"},
                     {1658, "Werwolf"},        {1662, "Gatekeeper"},        {663, "level %d first"},
                     {2596, "ticket %d"},      {423, "not enough zen"},     {2417, "taking"},
                     {2004, "failed low"},     {2008, "failed high"},       {1953, "bound"}};
        // Set over what an earlier test loaded (a text added beside one keeps the first), given back after.
        for (const auto& t : texts) m_Texts.Set(t.n, t.text);
        // Without known quest states the first talk would send a quest question ahead of the talk
        // request and upset the expected frames.
        KnowQuestStates();
        m_Attributes->level = 50;
    }
    void TearDown() override {
        g_Characters[kNpc].Reset();
        g_TalkNpc = -1;
        ZozAvuz34::ClearState();
        CursedTemple::GetInstance()->Reset();
        g_csQuest.Clear();
        g_ZozAvuzAnswerState = 0;
        // The event keeps its altars over a log-out; the test's own go back.
        std::memcpy(g_byZozAvuzAltar, m_SavedAltars, sizeof m_SavedAltars);
        m_Texts.Restore();
        HeroArrivalTest::TearDown();
    }
    uint8_t m_SavedAltars[ZOZAVUZ_ALTARS] = {};
    test_support::ScopedTexts m_Texts;
    // Marks the quest states as received. Zeros are enough here, since what matters to the talk is
    // that the states are known.
    static void KnowQuestStates() {
        const uint8_t states[13] = {};
        g_csQuest.SetQuestStates(states, sizeof states, 50, 1);
    }
    // Fills the slot without resetting it, so a later call in the same test changes type, model,
    // key and place, while other fields keep what they had.
    static CHARACTER& Npc(int type, int model, int key = 0x0321) {
        CHARACTER& n = g_Characters[kNpc];
        n.Object.Live = 1;
        n.MonsterType = static_cast<int16_t>(type);
        n.Object.Type = static_cast<int16_t>(model);
        n.Key = static_cast<int16_t>(key);
        Place(n, 101, 100);
        return n;
    }
    // Sets the talk target as a click on the NPC would leave it, then runs the logic twice.
    // Results are read after this call.
    void Talk() {
        g_TalkNpc = kNpc;
        Run(2);
    }
    // The key goes high byte first: 0x0321 becomes 0x03, 0x21.
    std::vector<uint8_t> TalkFrame(int key = 0x0321) {
        return {0xC1, 0x05, 0x30, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
    }
    static CNewUIMessageBoxMng* Boxes() { return CNewUIMessageBoxMng::GetInstance(); }
    // The first line of the newest box, "" when none is open.
    static std::string NewestBoxLine() {
        if (Boxes()->GetMsgBoxes().empty()) return "";
        // A box of another class gives a null pointer here and so "(other box)". A case that
        // expects no box then fails instead of passing unnoticed.
        auto* box = dynamic_cast<CNewUICommonMessageBox*>(Boxes()->GetMsgBoxes().back());
        return box && !box->GetLines().empty() ? box->GetLines()[0]->text : "(other box)";
    }
};

TEST_F(NpcTalkTest, TheRuleOfTheWorldAndTheNpcDecidesBetweenTheRequestAndABox) {
    // In altarState, 0x02 yields "2 contracts left", 0x00 "no contracts left" and 0x13 "bound
    // already". The rows also fix which rule goes first: type 470 opens the Gatekeeper box in
    // world 41 but none in world 38.
    const struct {
        const char* what;
        int world, eventState, heroClass, type, model;
        uint8_t altarState;
        bool talks;
        const char* box;  // first line of the box opened, "" none
    } cases[] = {
        {"an NPC anywhere", 0, 0, 1, 250, 400, 0, true, ""},
        {"battle: an archer at an empty altar", 34, 3, 2, 250, 1072, 0x00, false, "no contracts left"},
        {"battle: an archer at a bound altar", 34, 4, 2, 250, 1073, 0x13, false, "bound already"},
        {"battle: an archer at an altar with contracts", 34, 3, 2, 250, 1074, 0x02, false, "2 contracts left"},
        {"battle: another class at an altar", 34, 3, 1, 250, 1074, 0x02, true, ""},
        {"battle: an archer at another NPC", 34, 3, 2, 250, 400, 0, true, ""},
        {"no battle: an altar gives nothing", 34, 0, 2, 250, 1076, 0x02, false, ""},
        {"no battle: the Werwolf entry", 34, 0, 1, 250, 1084, 0, true, "Werwolf"},
        {"world 41: every NPC", 41, 0, 1, 250, 400, 0, true, "Gatekeeper"},
        {"world 41 before the ticket types", 41, 0, 1, 470, 400, 0, true, "Gatekeeper"},
        {"a ticket seller in world 38", 38, 0, 1, 470, 400, 0, true, ""},
        {"world 38", 38, 0, 1, 250, 400, 0, true, ""},
        {"type 579 in a Durizi Ridazi world", 45, 0, 1, 579, 400, 0, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_MapManager.WorldActive = c.world;
        ZozAvuz34::SetState(0, c.eventState);
        Hero().Class = static_cast<uint8_t>(c.heroClass);
        // Models 1072 to 1076 map to altars 0 to 4, so 1074 sets altar 2. The range check keeps
        // models such as 400 and 1084 from indexing outside the array.
        if (c.model >= 1072 && c.model <= 1076) g_byZozAvuzAltar[c.model - 1072] = c.altarState;
        Npc(c.type, c.model);
        Talk();
        if (c.talks) { EXPECT_EQ(wire.Next(kTalkWire), TalkFrame()); }
        // Comes after the expected frame has been taken, so it catches a second request as well as
        // one that should not have been sent at all.
        EXPECT_TRUE(wire.Quiet(20));
        EXPECT_EQ(NewestBoxLine(), c.box);
        // The target is dropped and the click delay set in every row, also where a box or nothing
        // at all takes the place of the request.
        EXPECT_EQ(g_TalkNpc, -1);
        EXPECT_EQ(g_iHeroClickDelay, TALK_CLICK_DELAY);
        // A box left open would be read as the newest one by the next row.
        Boxes()->DeleteAllMsgBoxes();
        ZozAvuz34::ClearState();
    }
}

TEST_F(NpcTalkTest, TheHeroStopsToTalkExceptInTheBattle) {
    Npc(250, 400);
    // State 0 is the world without a battle, state 3 the battle. Model 400 is no altar, so the
    // request goes out in both.
    for (int state : {0, 3}) {
        SCOPED_TRACE(state);
        g_MapManager.WorldActive = 34;
        ZozAvuz34::SetState(0, state);
        // Set anew for each state, because the talk outside the battle clears it.
        Hero().Moving = 1;
        Talk();
        EXPECT_EQ(Hero().Moving, state == 3 ? 1 : 0);
        EXPECT_EQ(wire.Next(kTalkWire), TalkFrame());
    }
}

TEST_F(NpcTalkTest, LowTypesAreIgnoredAndType238WaitsForLevelTen) {
    // An ignored type still loses its place as talk target, unlike the level refusal below, which
    // keeps it.
    Npc(204, 400);
    Talk();
    EXPECT_EQ(g_TalkNpc, -1);
    EXPECT_TRUE(wire.Quiet(20));

    Npc(238, 400);
    m_Attributes->level = 9;
    // The log may already hold lines, so the refusal is checked as one line more than before.
    const int lines = GetNewUISystemLogWindow()->GetLineCount();
    Talk();
    EXPECT_EQ(g_TalkNpc, kNpc) << "the refused talk keeps its NPC";
    EXPECT_EQ(GetNewUISystemLogWindow()->GetLineCount(), lines + 1);
    EXPECT_EQ(LastSystemLine(), "level 10 first");
    EXPECT_TRUE(wire.Quiet(20));
    // Ten itself is enough: level 9 is refused and level 10 gets through.
    m_Attributes->level = 10;
    Talk();
    EXPECT_EQ(wire.Next(kTalkWire), TalkFrame());
    EXPECT_EQ(g_TalkNpc, -1);
}

TEST_F(NpcTalkTest, TheFirstTalkAsksForTheQuestStatesFirst) {
    // Undoes what the fixture set up, so the talk starts with the states unknown.
    g_csQuest.Clear();
    Npc(250, 400);
    Talk();
    EXPECT_EQ(wire.Next(kEncryptedWire), (std::vector<uint8_t>{0xC1, 0x03, 0xA0}));
    // The talk does not wait for the quest answer: both frames leave within the same Talk(), the
    // question first.
    EXPECT_EQ(wire.Next(kTalkWire), TalkFrame());
    KnowQuestStates();
    Talk();
    EXPECT_EQ(wire.Next(kTalkWire), TalkFrame()) << "no second question once they are known";
    EXPECT_TRUE(wire.Quiet(20));
}

TEST_F(NpcTalkTest, ThePetTrainerHearsOfBothPetsHorseFirst) {
    Npc(226, 400);
    // The last byte of a pet request is the equipment slot, the fourth tells the pets apart: 6660
    // in slot 8 gives 0x01 and 0x08, 6661 in slot 1 gives 0x00 and 0x01.
    m_Attributes->equipment[8].type = 6660;
    m_Attributes->equipment[1].type = 6661;
    Talk();
    EXPECT_EQ(wire.Next(kTalkWire), TalkFrame());
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 0x06, 0xA9, 0x01, 0x00, 0x08}));
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 0x06, 0xA9, 0x00, 0x00, 0x01}));
    // Type -1 empties the slot, so the second talk asks about the remaining pet alone.
    m_Attributes->equipment[8].type = -1;
    Talk();
    EXPECT_EQ(wire.Next(kTalkWire), TalkFrame());
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 0x06, 0xA9, 0x00, 0x00, 0x01}));
    EXPECT_TRUE(wire.Quiet(20));
}

// In the tower world a talk goes out unless the entry NPC is still making its entrance gesture.
TEST_F(NpcTalkTest, InTheTowerWorldTheEntryNpcsGestureHoldsTheTalk) {
    constexpr int kTowerEntryWindow = 29;
    // The gesture flag lives in the entry window, so the test needs the real window object; the
    // cast gives null if window 29 is of another class.
    auto* entry = dynamic_cast<CNewUIZedivez2ndEnterNpc*>(CNewUISystem::GetInstance()->GetNewUIWindow(kTowerEntryWindow));
    ASSERT_NE(entry, nullptr);
    g_MapManager.WorldActive = 38;
    Npc(250, 400);
    // The held talk runs first. The second round then shows that the same NPC in the same world is
    // served once the flag is down.
    for (const bool gesture : {true, false}) {
        SCOPED_TRACE(gesture);
        entry->SetGesturePending(gesture ? 1 : 0);
        Talk();
        if (!gesture) { EXPECT_EQ(wire.Next(kTalkWire), TalkFrame()); }
        EXPECT_TRUE(wire.Quiet(20));
    }
}

TEST_F(NpcTalkTest, TheTicketSellersTellThePriceWhateverTheWorldsEntryNpcDoes) {
    g_MapManager.WorldActive = 38;
    Npc(470, 400);
    Talk();
    EXPECT_EQ(wire.Next(kTalkWire), TalkFrame());
    // Text 2596 is "ticket %d", so the line shows that the seller filled in a price of 100.
    EXPECT_EQ(LastSystemLine(), "ticket 100");
    // The flag belongs to type 229 alone: a talk with 470 leaves it at 0, the one with 229 below
    // sets it to 1.
    EXPECT_EQ(g_TalkedToNpc229, 0);
    Npc(229, 400);
    Talk();
    EXPECT_EQ(g_TalkedToNpc229, 1);
}

TEST_F(NpcTalkTest, TheStatueOpensTheHolyItemBoxOnceUntilThePendingUseEnds) {
    g_MapManager.WorldActive = 45;
    Npc(380, 400, 0x0777);
    Talk();
    EXPECT_TRUE(wire.Quiet(20)) << "the box sends when its bar is full";
    ASSERT_EQ(Boxes()->GetMsgBoxes().size(), 1u);
    auto* box = dynamic_cast<CCursedTempleProgressMsgBox*>(Boxes()->GetMsgBoxes().back());
    ASSERT_NE(box, nullptr);
    // The box keeps the NPC's key because the talk itself sends nothing; the key must still be
    // there when the bar is full.
    EXPECT_EQ(box->GetNpcKey(), 0x0777u);
    EXPECT_EQ(CursedTemple::GetInstance()->GetPendingState(), 1);
    Talk();
    EXPECT_EQ(Boxes()->GetMsgBoxes().size(), 1u) << "nothing while the use is pending";
    // Ends the pending use by hand. Type 250 in the same world then gets an ordinary talk and
    // starts no new use.
    CursedTemple::GetInstance()->SetPendingState(0);
    Npc(250, 400);
    Talk();
    EXPECT_EQ(wire.Next(kTalkWire), TalkFrame());
    EXPECT_EQ(CursedTemple::GetInstance()->GetPendingState(), 0);
}

// The own side's storage takes the holy item from its carrier and tells any other hero he carries none;
// the other side's storage does nothing at all.
TEST_F(NpcTalkTest, AStorageTakesTheHolyItemOnlyFromItsCarrier) {
    g_MapManager.WorldActive = 47;
    m_Texts.Set(2092, "no relic");
    CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    std::vector<uint8_t> relic(12, 0);
    relic[0] = 64;  // 7232: group 14, index 64
    // The upper half of byte 5 holds the group. With 512 indexes to a group, 14 * 512 + 64 = 7232.
    relic[5] = 14 << 4;
    relic[6] = 0xFF;
    // 383 is the storage of team 0 and 384 that of team 1. At the own storage the relic decides
    // between box and notice; at the other one neither appears.
    const struct {
        int npc, team;
        bool carries;
        bool box, notice;
    } cases[] = {{383, 0, false, false, true}, {383, 0, true, true, false}, {384, 1, true, true, false},
                 {383, 1, true, false, false}, {384, 0, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.npc << " team " << c.team << " carries " << c.carries);
        // The bag is shared by the rows, so the relic of one row would turn the next hero into a
        // carrier.
        bag->RemoveAllItems();
        if (c.carries) { ASSERT_TRUE(bag->InsertItem(3, relic.data())); }
        CNewUICursedTempleSystem::Match().team = c.team;
        const int lines = CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->GetLineCount(4);
        Npc(c.npc, 400, 0x0388);
        Talk();
        if (c.box) {
            auto* box = dynamic_cast<CCursedTempleProgressMsgBox*>(Boxes()->GetCurrentMsgBox());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->GetNpcKey(), 0x0388u);
        } else {
            EXPECT_TRUE(Boxes()->IsEmpty());
        }
        EXPECT_EQ(CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->GetLineCount(4) - lines, c.notice ? 1 : 0);
        // The pending state follows the relic, not the box: 383 for team 1 opens no box and still
        // reads 1.
        EXPECT_EQ(CursedTemple::GetInstance()->GetPendingState(), c.carries ? 1 : 0);
        EXPECT_TRUE(wire.Quiet(20)) << "a storage is never talked to";
        Boxes()->DeleteAllMsgBoxes();
        // A use still pending would make the next row's talk do nothing, as with the statue.
        CursedTemple::GetInstance()->SetPendingState(0);
    }
    bag->RemoveAllItems();
    CNewUICursedTempleSystem::ResetGame();
}

TEST_F(NpcTalkTest, TheAltarContractIsAskedForUnlessTheHeroRides) {
    g_MapManager.WorldActive = 34;
    ZozAvuz34::SetState(0, 3);
    Hero().Class = 2;
    // Altar 2 belongs to model 1074, since 1074 - 1072 = 2; the value 0x03 appears in the box as
    // "3 contracts left".
    g_byZozAvuzAltar[2] = 0x03;
    // Helper 7830 blocks the contract while 7797 does not, so the refusal goes by helper type and
    // not by having a helper. The answer state ends at 2 when the request is sent, 1 on Cancel and
    // 0 when riding refuses it.
    const struct {
        const char* what;
        int helper;
        int answer;  // MSGBOX_MSG_OK or _CANCEL
        bool sends;
        int answerState;
        const char* next;  // the box that follows, "" none
    } cases[] = {
        {"on foot, OK", -1, MSGBOX_MSG_OK, true, 2, ""},
        {"riding 7830, OK", 7830, MSGBOX_MSG_OK, false, 0, "not while riding"},
        {"riding 7797, OK", 7797, MSGBOX_MSG_OK, true, 2, ""},
        {"Cancel", -1, MSGBOX_MSG_CANCEL, false, 1, "declined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from 0, so that the 2 left by an earlier row cannot pass for this row's answer.
        g_ZozAvuzAnswerState = 0;
        Hero().Helper.Type = static_cast<int16_t>(c.helper);
        Npc(250, 1074, 0x013C);
        Talk();
        EXPECT_EQ(NewestBoxLine(), "3 contracts left");
        EXPECT_EQ(g_ZozAvuzAltarKey, 0x013C);
        // The answer takes effect through Update(), so the wire, the answer state and the
        // follow-up box are checked after the updates.
        Boxes()->PostMsg(Boxes()->GetCurrentMsgBox(), c.answer);
        Boxes()->Update();
        Boxes()->Update();
        // The last two bytes are the altar key stored when the box opened, high byte first: 0x013C
        // becomes 0x01, 0x3C.
        if (c.sends) { EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 0x06, 0xBD, 0x03, 0x01, 0x3C})); }
        EXPECT_TRUE(wire.Quiet(20));
        EXPECT_EQ(g_ZozAvuzAnswerState, c.answerState);
        EXPECT_EQ(NewestBoxLine(), c.next);
        Boxes()->DeleteAllMsgBoxes();
    }
}

TEST_F(NpcTalkTest, TheWerwolfEntryCostsThreeMillionZenAndWantsItsQuest) {
    g_MapManager.WorldActive = 34;
    // Two separate gates. The quest state enables OK at 1 and 2 but not at 0 or 3, however much
    // zen there is. The price is checked on OK: 3000000 is just enough, 2999999 is one short.
    const struct {
        int zen, quest;
        bool okEnabled, sends;
    } cases[] = {{3000000, 1, true, true}, {2999999, 2, true, false}, {5000000, 0, false, false},
                 {5000000, 3, false, false}};
    for (const auto& c : cases) {
        // The sum names the row in a failure message: 3000001 is the first, 5000003 the last.
        SCOPED_TRACE(c.zen + c.quest);
        m_Attributes->money = c.zen;
        // Two bits per quest put quest 5 in the second pair of its byte, as 5 % 4 = 1. State 2
        // becomes 0x08 and state 3 becomes 0x0C.
        g_csQuest.SetQuestState(5, static_cast<uint8_t>(c.quest << 2));  // quest 5: bits 2 and 3
        Npc(250, 1084);
        Talk();
        // The talk request leaves as the box opens, before any answer and whether or not OK is
        // enabled.
        EXPECT_EQ(wire.Next(kTalkWire), TalkFrame());
        auto* box = dynamic_cast<CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetX(), 205);
        EXPECT_EQ(box->GetY(), 50);
        EXPECT_EQ(box->GetOkButton().IsEnabled(), c.okEnabled);
        ASSERT_EQ(box->GetLines().size(), 9u);
        EXPECT_TRUE(box->GetLines()[0]->bold);
        // Counted after the talk, so that what the answer adds is measured alone.
        const int chatLines = CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->GetLineCount(4);
        Boxes()->PostMsg(box, MSGBOX_MSG_OK);
        Boxes()->Update();
        Boxes()->Update();
        // A disabled OK takes no answer: the box waits for its Cancel.
        EXPECT_EQ(Boxes()->IsEmpty(), c.okEnabled);
        // Tested before c.sends, because both disabled rows also have sends false but must add no
        // chat line. OK is posted past the button, so the box has to refuse it by itself, and
        // Cancel must still close it.
        if (!c.okEnabled) {
            EXPECT_EQ(CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->GetLineCount(4), chatLines);
            Boxes()->PostMsg(box, MSGBOX_MSG_CANCEL);
            Boxes()->Update();
            Boxes()->Update();
            EXPECT_TRUE(Boxes()->IsEmpty());
        } else if (c.sends) {
            EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xD0, 0x07}));
        } else {
            EXPECT_EQ(CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->GetLineCount(4), chatLines + 1);
            // Lines count from 0, so the old line count is the index of the line just added.
            EXPECT_EQ(CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->GetLine(4, chatLines)->text,
                      "not enough zen");
        }
        EXPECT_TRUE(wire.Quiet(20));
    }
}

TEST_F(NpcTalkTest, TheAltarAnswerOpensItsNoticeAndBindsTheHero) {
    // A failed binding, result 0, picks its text by level, and the change lies between 259 and
    // 260. Result 1 binds; result 2 stands for an unknown answer, which opens no box and leaves
    // the hero as he was.
    const struct {
        uint8_t result;
        int level;
        const char* box;
    } cases[] = {{0, 259, "failed low"}, {0, 260, "failed high"}, {1, 50, "bound"}, {2, 50, ""}};
    // Altar answers count during the battle in the altars' world.
    const int world = g_MapManager.WorldActive;
    g_MapManager.WorldActive = 34;
    ZozAvuz34::SetState(0, 3);
    for (const auto& c : cases) {
        // The number names the row: 260 is result 0 at level 260, 1050 is result 1 at level 50.
        SCOPED_TRACE(c.result * 1000 + c.level);
        m_Attributes->level = static_cast<uint16_t>(c.level);
        // Buff 26 and the pose below are put on before each answer, so their removal by result 0
        // can be told from their never having been there.
        Hero().Object.Buffs.RegisterBuff(26);
        SetAction(&Hero().Object, 238);
        g_byZozAvuzAltar[1] = 0;
        // Byte 4 is the result, byte 5 the new altar state and the last two the key: 1 * 256 + 62
        // = 318. Altar number 2 is index 1 of the array, which must take 0x15 on result 1 and stay
        // 0 otherwise.
        const uint8_t f[] = {0xC1, 8, 0xBD, 0x03, c.result, 0x15, 0x01, 0x3E};  // key 318: altar number 2
        ReceiveZozavuzAltarState(f);
        EXPECT_EQ(NewestBoxLine(), c.box);
        EXPECT_EQ(Hero().Object.Buffs.IsBuffed(26), c.result != 0);
        EXPECT_EQ(g_byZozAvuzAltar[1], c.result == 1 ? 0x15 : 0);
        // A binding ended stands the hero up from the altar's pose; an unknown answer leaves it.
        EXPECT_EQ(Hero().Object.CurrentAction == 238, c.result != 0);
        if (c.result == 1) {
            const std::vector<uint8_t> action = wire.Next(5);
            // Has to stop the test on a wrong size, since the next checks read bytes 2 and 4
            // directly.
            ASSERT_EQ(action.size(), 5u);
            EXPECT_EQ(action[2], 0x18);
            EXPECT_EQ(action[4], 130);
        }
        EXPECT_TRUE(wire.Quiet(20));
        // Results 1 and 2 leave buff 26 on the hero, so it is taken off here before the next row.
        Hero().Object.Buffs.ClearBuffs();
        Boxes()->DeleteAllMsgBoxes();
    }
    g_MapManager.WorldActive = world;
}

}  // namespace
