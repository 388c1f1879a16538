// The party messages: the member list and its bounds, health levels, the result and pick-up lines, the
// invitation box, the kick, the members' buffs and the party search list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/object_records.h"
#include "data/party_list.h"
#include "data/text_table.h"
#include "fakes/fake_calls.h"
#include "frame_and_pools.h"
#include "receive/party_handlers.h"
#include "support/started_window_system.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/social/party_info_window.h"
#include "ui/windows/social/party_list_window.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

using handler_tests::C1;

// One 24-byte entry of the member list.
std::vector<uint8_t> Member(const char* name, uint8_t number, uint8_t world, int32_t life, int32_t maxLife) {
    std::vector<uint8_t> e(24, 0);
    // The name may take at most the first ten bytes; anything longer would be overwritten by the
    // number and world that follow.
    std::memcpy(e.data(), name, std::strlen(name));
    e[10] = number;
    e[11] = world;
    e[12] = 100;
    e[13] = 120;
    // Both life values go low byte first: 300 is sent as 2C 01 00 00.
    for (int b = 0; b < 4; ++b) {
        e[16 + b] = static_cast<uint8_t>(life >> (8 * b));
        e[20 + b] = static_cast<uint8_t>(maxLife >> (8 * b));
    }
    return e;
}

// The announced count and the number of entries are separate, so a frame can promise more than it
// holds. Nine entries are the most used here: 3 + 9 * 24 = 219 body bytes, which the one-byte size
// of a C1 frame can still express.
std::vector<uint8_t> ListFrame(uint8_t count, int entries) {
    std::vector<uint8_t> body = {0x42, 0x01, count};
    for (int i = 0; i < entries; ++i) {
        const std::string name = "Mate" + std::to_string(i);
        std::vector<uint8_t> e = Member(name.c_str(), static_cast<uint8_t>(40 + i), 3, 100 * (i + 1), 1000);
        body.insert(body.end(), e.begin(), e.end());
    }
    return C1(body);
}

// The handlers write to the global party list, the request key, the hero pointer and the character
// table. SetUp saves the first three before anything can fail and TearDown restores them, while
// the character table is simply reset on both sides.
class PartyHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(m_SavedList, g_PartyList, sizeof m_SavedList);
        m_iSavedCount = g_iPartyCount;
        m_iSavedKey = g_iPartyRequestKey;
        m_pSavedHero = g_pHero;
        ASSERT_TRUE(m_Windows.Start());
        std::memset(g_PartyList, 0, sizeof g_PartyList);
        ClearPartyList();
        // With every record reset, a key lookup can find only the characters a test adds through
        // Player.
        for (CHARACTER& c : g_Characters) c.Reset();
        GetNewUISystemLogWindow()->ClearAllLines();
        for (int n : {425, 497, 502, 918, 620, 1089, 176, 177, 178, 2998})
            SetText(n, ("t" + std::to_string(n)).c_str());
    }
    void TearDown() override {
        for (int n : m_Texts) g_TextTable.RemoveText(n);
        // The boxes and the log are cleared before Stop, while the window system that holds them
        // is still running.
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        GetNewUISystemLogWindow()->ClearAllLines();
        for (CHARACTER& c : g_Characters) c.Reset();
        m_Windows.Stop();
        std::memcpy(g_PartyList, m_SavedList, sizeof m_SavedList);
        g_iPartyCount = m_iSavedCount;
        g_iPartyRequestKey = m_iSavedKey;
        g_pHero = m_pSavedHero;
    }
    // Replaces the text and remembers its number, so TearDown removes exactly the texts the test
    // added.
    void SetText(int number, const char* text) {
        g_TextTable.RemoveText(number);
        g_TextTable.AddText(number, text);
        m_Texts.push_back(number);
    }
    static std::vector<std::string> SystemLines() {
        std::vector<std::string> out;
        CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
        for (int i = 0; i < log->GetLineCount(); ++i) out.push_back(log->GetLine(i)->text);
        return out;
    }
    // Fills a table slot as a live character. The tests choose a slot index that differs from the
    // key, so a handler passes only if it searches by key.
    static CHARACTER& Player(int index, const char* name, int key) {
        CHARACTER& c = g_Characters[index];
        std::strcpy(c.Name, name);
        c.Key = static_cast<int16_t>(key);
        c.Object.Live = 1;
        c.Object.Kind = 1;
        return c;
    }

    test_support::StartedWindowSystem m_Windows;
    PARTY_MEMBER m_SavedList[MAX_PARTY_MEMBERS];
    int32_t m_iSavedCount = 0, m_iSavedKey = 0;
    CHARACTER* m_pSavedHero = nullptr;
    std::vector<int> m_Texts;
};

// The number of members kept is the smallest of the announced count, the entries really sent and
// the five records: 9 announced and sent gives 5, 4 announced with 2 sent gives 2.
TEST_F(PartyHandlers, TheListKeepsWhatTheFrameHoldsAndTheRecordsStore) {
    const struct {
        const char* what;
        uint8_t count;
        int entries;
        int expected;
    } cases[] = {
        {"three as sent", 3, 3, 3},
        {"count above the five records", 9, 9, 5},
        {"count beyond the entries the frame holds", 4, 2, 2},
        {"empty party", 0, 0, 0},
    };
    for (const auto& c : cases) {
        std::memset(g_PartyList, 0, sizeof g_PartyList);
        // A count of 7 matches no expected result, so even the empty party shows that the handler
        // wrote the count.
        g_iPartyCount = 7;
        // The list message has no health level or character index. These values show that the
        // handler fills the record field by field and does not clear it first.
        g_PartyList[0].hpLevel = 6;
        g_PartyList[0].characterIndex = 12;
        const std::vector<uint8_t> f = ListFrame(c.count, c.entries);
        ReceivePartyList(f.data());
        EXPECT_EQ(g_iPartyCount, c.expected) << c.what;
        for (int i = 0; i < c.expected; ++i) {
            EXPECT_EQ(std::string(g_PartyList[i].name), "Mate" + std::to_string(i)) << c.what;
            EXPECT_EQ(g_PartyList[i].number, 40 + i) << c.what;
            EXPECT_EQ(g_PartyList[i].world, 3) << c.what;
            EXPECT_EQ(g_PartyList[i].x, 100) << c.what;
            EXPECT_EQ(g_PartyList[i].y, 120) << c.what;
            // Life differs by member, 100, 200 and so on, so entries read at a wrong step would
            // show up here.
            EXPECT_EQ(g_PartyList[i].values[0], 100 * (i + 1)) << c.what;
            EXPECT_EQ(g_PartyList[i].values[1], 1000) << c.what;
        }
        if (c.expected > 0) {
            // What the list does not carry stays as it was.
            EXPECT_EQ(g_PartyList[0].hpLevel, 6) << c.what;
            EXPECT_EQ(g_PartyList[0].characterIndex, 12) << c.what;
        }
    }
}

TEST_F(PartyHandlers, ShortFramesAreDroppedWithNothingChanged) {
    // Values other than 0 are set first, so a handler that clears the state before it checks the
    // length is noticed as well.
    g_iPartyCount = 2;
    g_PartyList[0].hpLevel = 4;
    g_iPartyRequestKey = 77;
    // Each body stops just before, or inside, the part its handler needs. The handlers share one
    // signature, so the table can hold them as function pointers.
    const struct {
        const char* what;
        void (*handler)(const uint8_t*);
        std::vector<uint8_t> body;
    } cases[] = {
        {"invitation without its key", ReceivePartyRequest, {0x40, 0x12}},
        {"result without its byte", ReceivePartyResult, {0x41}},
        {"list without its count", ReceivePartyList, {0x42, 0x01}},
        {"health without its count", ReceivePartyMemberHP, {0x44}},
        {"pick-up without the item level", ReceivePartyItemInfo, {0x47, 0x00, 0x05, 0, 0, 0, 1, 0, 0, 0}},
        {"buffs without the count", ReceivePartyBuffList, {0x2E, 'A', 'n', 'n', 'a'}},
    };
    // The state is not set again between rows; every row must leave it as the one before did.
    for (const auto& c : cases) {
        const std::vector<uint8_t> f = C1(c.body);
        c.handler(f.data());
        EXPECT_EQ(g_iPartyCount, 2) << c.what;
        EXPECT_EQ(g_PartyList[0].hpLevel, 4) << c.what;
        EXPECT_EQ(g_iPartyRequestKey, 77) << c.what;
        EXPECT_TRUE(SystemLines().empty()) << c.what;
        EXPECT_TRUE(VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty()) << c.what;
    }
    // Only the buff row could have made a record for this name, so one check after the loop is
    // enough.
    EXPECT_EQ(GetNewUIPartyListWindow()->FindMemberBuffs("Anna"), nullptr);
}

TEST_F(PartyHandlers, HealthLevelsAreTheLowNibbleCappedAtTen) {
    g_iPartyCount = 5;
    // Only the low nibble counts: 0x0F is 15 and is capped to 10, 0x1A gives 10 and 0x25 gives 5.
    const std::vector<uint8_t> f = C1({0x44, 5, 0x0F, 0x1A, 0x25, 0x03, 0x0A});
    ReceivePartyMemberHP(f.data());
    const uint8_t expected[5] = {10, 10, 5, 3, 10};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g_PartyList[i].hpLevel, expected[i]) << i;
    // A count past the five records, or past the bytes sent, writes only what is there.
    for (PARTY_MEMBER& m : g_PartyList) m.hpLevel = 1;
    // The count says 200 but two levels follow, so the third record must keep the 1 written above.
    const std::vector<uint8_t> over = C1({0x44, 200, 0x02, 0x04});
    ReceivePartyMemberHP(over.data());
    EXPECT_EQ(g_PartyList[0].hpLevel, 2);
    EXPECT_EQ(g_PartyList[1].hpLevel, 4);
    EXPECT_EQ(g_PartyList[2].hpLevel, 1);
}

// Known codes add exactly one system line of type 4. Codes past the last known one, 9 and 255
// here, must add nothing, not even an empty line.
TEST_F(PartyHandlers, ResultsShowTheirTextAndUnknownOnesNothing) {
    const struct {
        uint8_t result;
        const char* line;
    } cases[] = {{0, "t497"}, {5, "t502"}, {8, "t2998"}, {9, nullptr}, {255, nullptr}};
    for (const auto& c : cases) {
        GetNewUISystemLogWindow()->ClearAllLines();
        const std::vector<uint8_t> f = C1({0x41, c.result});
        ReceivePartyResult(f.data());
        if (c.line) {
            // Asserted before the line is read, because indexing an empty list would be undefined.
            ASSERT_EQ(SystemLines().size(), 1u) << int(c.result);
            EXPECT_EQ(SystemLines()[0], c.line);
            EXPECT_EQ(GetNewUISystemLogWindow()->GetLine(0)->type, 4);
        } else {
            EXPECT_TRUE(SystemLines().empty()) << int(c.result);
        }
    }
}

// The line reads name, " : ", an optional prefix, the item name, the option texts and " t918". The
// hero's own pick-ups and keys no character has give no line.
TEST_F(PartyHandlers, APickUpLineTakesOnePrefixAndTheOptionTextsInOrder) {
    g_pHero = &g_Characters[2];
    Player(2, "Me", 0x0102);
    Player(7, "Toma", 0x0305);
    // The value's bits choose the texts. 0x30000 sets bits 16 and 17 and only t620 appears, while
    // 0x20000, bit 17 alone, gives t1089. 0x0E000 sets bits 13 to 15 and gives t176, t177 and t178
    // together.
    const struct {
        const char* what;
        int key;
        uint32_t value;
        const char* expected;  // the line before the item name and after it, or null for none
        const char* after;
    } cases[] = {
        {"both prefixes: the first wins", 0x0305, 0x30000, "Toma : t620 ", " t918"},
        {"second prefix alone", 0x0305, 0x20000, "Toma : t1089 ", " t918"},
        {"options in their order", 0x0305, 0x0E000, "Toma : ", "t176t177t178 t918"},
        {"the hero's own pick-up", 0x0102, 0x10000, nullptr, nullptr},
        {"nobody has the key", 0x0999, 0x10000, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        GetNewUISystemLogWindow()->ClearAllLines();
        // The key is sent high byte first but the value low byte first: 0x30000 becomes 00 00 03
        // 00. The closing 0 is the item level.
        const std::vector<uint8_t> f =
            C1({0x47, static_cast<uint8_t>(c.key >> 8), static_cast<uint8_t>(c.key), 0, 0, 0,
                static_cast<uint8_t>(c.value), static_cast<uint8_t>(c.value >> 8), static_cast<uint8_t>(c.value >> 16),
                static_cast<uint8_t>(c.value >> 24), 0});
        ReceivePartyItemInfo(f.data());
        const std::vector<std::string> lines = SystemLines();
        if (!c.expected) {
            EXPECT_TRUE(lines.empty()) << c.what;
            // Rows without a line have null texts, and building a string from null below would be
            // undefined.
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << c.what;
        // rfind with position 0 can match only at the start, so this is a prefix test. The item's
        // name in the middle is left unchecked.
        EXPECT_EQ(lines[0].rfind(c.expected, 0), 0u) << c.what << ": " << lines[0];
        const std::string after = c.after;
        // Without this check a shorter line would make the subtraction below wrap around.
        ASSERT_GE(lines[0].size(), after.size());
        EXPECT_EQ(lines[0].substr(lines[0].size() - after.size()), after) << c.what << ": " << lines[0];
        EXPECT_EQ(GetNewUISystemLogWindow()->GetLine(0)->type, 3) << c.what;
    }
}

// The key, sent high byte first, is stored for the later answer and also finds the inviter, whose
// name becomes the first line of the box. The helper is offered the invitation once as well.
TEST_F(PartyHandlers, AnInvitationStoresTheKeyAndOpensTheBoxWithTheInvitersName) {
    Player(9, "Toma", 0x0A0B);
    const std::vector<uint8_t> f = C1({0x40, 0x0A, 0x0B});
    ReceivePartyRequest(f.data());
    EXPECT_EQ(g_iPartyRequestKey, 0x0A0B);
    EXPECT_EQ(fakes::Count("HelperAcceptPartyRequest"), 1);
    auto* box =
        dynamic_cast<VORN3B::CNewUICommonMessageBox*>(VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetKind(), VORN3B::MSGBOX_COMMON_TYPE_OKCANCEL);
    ASSERT_EQ(box->GetLines().size(), 2u);
    EXPECT_EQ(box->GetLines()[0]->text, "Toma");
    EXPECT_EQ(box->GetLines()[1]->text, "t425");
}

TEST_F(PartyHandlers, AKickEndsThePartyAndTheFollowing) {
    g_iPartyCount = 3;
    // A kick has no bytes after its code, so this shortest of frames must not be dropped as too
    // short.
    const std::vector<uint8_t> f = C1({0x43});
    ReceivePartyKick(f.data());
    EXPECT_EQ(g_iPartyCount, 0);
    EXPECT_EQ(fakes::Count("StopFollowing"), 1);
    CNewUIChatLogWindow* chat = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
    ASSERT_NE(chat, nullptr);
    // The kick's text goes to the chat log under type 4, with an empty id because no player said
    // it.
    const CChatLogLine* line = chat->GetLine(4, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, "t502");
    EXPECT_EQ(line->id, "");
    // TearDown clears only the system log, so the chat line is removed here.
    chat->ClearAllLines();
}

TEST_F(PartyHandlers, BuffRecordsAreBoundedAndReplacedByName) {
    CNewUIPartyListWindow* window = GetNewUIPartyListWindow();
    ASSERT_NE(window, nullptr);
    // Builds the code, 11 bytes of name, the count, then five bytes per buff: its number and a
    // four-byte value, low byte first. Even 40 entries make a body of only 13 + 200 bytes, which
    // fits a C1 frame.
    auto frame = [](const char* name, uint8_t count, int entries, uint8_t firstBuff) {
        std::vector<uint8_t> body(12, 0);
        body[0] = 0x2E;
        std::memcpy(&body[1], name, std::strlen(name));
        body.push_back(count);
        for (int i = 0; i < entries; ++i) {
            body.push_back(static_cast<uint8_t>(firstBuff + i));
            for (int b = 0; b < 4; ++b) body.push_back(static_cast<uint8_t>(b == 0 ? i : 0));
        }
        return C1(body);
    };
    const struct {
        const char* what;
        uint8_t count;
        int entries;
        int expected;
    } cases[] = {{"as sent", 3, 3, 3}, {"above sixteen", 40, 40, 16}, {"beyond the frame", 9, 2, 2}};
    for (const auto& c : cases) {
        const std::vector<uint8_t> f = frame("Anna", c.count, c.entries, 5);
        ReceivePartyBuffList(f.data());
        // Looked up again after each frame, as the record may have been replaced.
        const PartyMemberBuffs* buffs = window->FindMemberBuffs("Anna");
        ASSERT_NE(buffs, nullptr) << c.what;
        EXPECT_EQ(buffs->count, c.expected) << c.what;
        for (int i = 0; i < c.expected; ++i) {
            EXPECT_EQ(buffs->entries[i].buff, 5 + i) << c.what;
            EXPECT_EQ(buffs->entries[i].value, i) << c.what;
        }
    }
    const std::vector<uint8_t> other = frame("Toma", 1, 1, 9);
    ReceivePartyBuffList(other.data());
    // Anna's record still has the 2 buffs of the last case: another member's frame adds a record
    // and leaves hers alone.
    EXPECT_EQ(window->FindMemberBuffs("Anna")->count, 2);
    EXPECT_EQ(window->FindMemberBuffs("Toma")->entries[0].buff, 9);
}

TEST_F(PartyHandlers, TheSearchListIsReplacedAndBoundedByTheFrame) {
    CNewUIPartyInfoWindow* window = CNewUISystem::GetInstance()->GetNewUIPartyInfoWindow();
    ASSERT_NE(window, nullptr);
    auto frame = [](uint32_t count, int entries) {
        std::vector<uint8_t> f = {0xC2, 0, 0, 0xF3, 0xF0, 0, 0, 0};
        // The count stands at bytes 8 to 11, low byte first, so the entries start at byte 12.
        for (int b = 0; b < 4; ++b) f.push_back(static_cast<uint8_t>(count >> (8 * b)));
        for (int i = 0; i < entries; ++i) {
            std::vector<uint8_t> e(48, 0);
            const std::string name = "Lead" + std::to_string(i);
            std::memcpy(e.data(), name.data(), name.size());
            // Five four-byte numbers follow the 12 bytes of name: world, x, y, level range and
            // level. The level of entry 0, 300, lands at byte 28 as 2C 01 00 00.
            const int32_t fields[5] = {4, 130 + i, 50, 20, 300 + i};
            for (int k = 0; k < 5; ++k)
                for (int b = 0; b < 4; ++b) e[12 + 4 * k + b] = static_cast<uint8_t>(fields[k] >> (8 * b));
            // Alternating class flags reveal a reader that is off by one byte; the checks below
            // expect 1 at index 1 and 0 at index 2.
            for (int k = 0; k < 7; ++k) e[32 + k] = static_cast<uint8_t>(k % 2);
            // Only the second entry has a password, so the flag must be read per entry.
            e[43] = static_cast<uint8_t>(i == 1);
            e[44] = static_cast<uint8_t>(2 + i);
            f.insert(f.end(), e.begin(), e.end());
        }
        f[1] = static_cast<uint8_t>(f.size() >> 8);
        f[2] = static_cast<uint8_t>(f.size());
        return f;
    };
    const std::vector<uint8_t> two = frame(2, 2);
    ReceivePartySearchList(two.data());
    const std::vector<PartySearchEntry>& list = window->GetFullList();
    ASSERT_EQ(list.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // The id is not part of the frame; it is the entry's place in the list.
        EXPECT_EQ(list[i].id, i);
        EXPECT_EQ(std::string(list[i].leaderName), "Lead" + std::to_string(i));
        EXPECT_EQ(list[i].world, 4);
        EXPECT_EQ(list[i].x, 130 + i);
        EXPECT_EQ(list[i].y, 50);
        EXPECT_EQ(list[i].levelRange, 20);
        EXPECT_EQ(list[i].level, 300 + i);
        EXPECT_EQ(list[i].classes[1], 1);
        EXPECT_EQ(list[i].classes[2], 0);
        EXPECT_EQ(list[i].hasPassword, i == 1);
        EXPECT_EQ(list[i].memberCount, 2 + i);
    }
    // A count far past the entries sent keeps the entries sent; a count of 0 empties the list.
    const std::vector<uint8_t> over = frame(0xFFFFFFFFu, 3);
    ReceivePartySearchList(over.data());
    // Three and not five: the new list replaces the two entries from before.
    EXPECT_EQ(window->GetFullList().size(), 3u);
    const std::vector<uint8_t> none = frame(0, 0);
    ReceivePartySearchList(none.data());
    EXPECT_TRUE(window->GetFullList().empty());
}

}  // namespace
