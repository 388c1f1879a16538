// The chat messages: channels by prefix, staff speakers, shouts, whispers and their failure, the box text,
// and the connect server's first message in the login scene.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/range_insert.h"
#include "support/started_window_system.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "fakes/fake_calls.h"
#include "net/request_wire.h"
#include "receive/chat_handlers.h"
#include "ui/login/ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_input_window.h"
#include "ui/windows/social/chat_log_window.h"

namespace {

// A C1 00 or 02 frame: the 10-byte name and the text after it.
std::vector<uint8_t> ChatFrame(uint8_t opcode, const char* name, const std::string& text) {
    std::vector<uint8_t> f(13, 0);
    f[0] = 0xC1;
    f[2] = opcode;
    std::memcpy(&f[3], name, std::strlen(name));
    VASK_RANGE_INSERT_BEGIN
    f.insert(f.end(), text.begin(), text.end());
    VASK_RANGE_INSERT_END
    f.push_back(0);
    f[1] = static_cast<uint8_t>(f.size());
    return f;
}

class ChatMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_iSavedScene = g_iSceneState;
        g_iSceneState = 5;
        ASSERT_TRUE(m_Windows.Start());
        Log()->ClearAllLines();
        for (CHARACTER& c : g_Characters) c.Reset();
    }
    void TearDown() override {
        for (CHARACTER& c : g_Characters) c.Reset();
        Log()->ClearAllLines();
        m_Windows.Stop();
        g_iSceneState = m_iSavedScene;
        std::memset(g_WhisperTargetName, 0, sizeof(g_WhisperTargetName));
    }
    static CNewUISystem* ui() { return CNewUISystem::GetInstance(); }
    static CNewUIChatLogWindow* Log() { return ui()->GetNewUIChatLogWindow(); }
    static std::string Row(int type, int n) {
        const CChatLogLine* line = Log()->GetLine(type, n);
        return line ? line->id + ": " + line->text : "(none)";
    }
    static CHARACTER& Player(int index, const char* name) {
        CHARACTER& c = g_Characters[index];
        std::strcpy(c.Name, name);
        c.Object.Live = 1;
        c.Object.Kind = 1;
        return c;
    }
    int m_iSavedScene = 0;
    test_support::StartedWindowSystem m_Windows;
};

TEST_F(ChatMessagesTest, ThePrefixChoosesTheChannelAndIsRemoved) {
    struct Case {
        const char* text;
        int type;
        const char* shown;
    };
    const Case cases[] = {
        {"~to the party", 5, "to the party"}, {"@@to the alliance", 7, "to the alliance"},
        {"@to the guild", 6, "to the guild"}, {"$to the side", 9, "to the side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Log()->ClearAllLines();
        const int balloons = fakes::Count("SetSpeechBalloonByName");
        ReceiveChat(ChatFrame(0x00, "Orla", c.text).data());
        EXPECT_EQ(Row(c.type, 0), std::string("Orla: ") + c.shown);
        EXPECT_EQ(Log()->GetLineCount(0), 1);
        EXPECT_EQ(fakes::Count("SetSpeechBalloonByName"), balloons);  // no balloon on a channel
    }
}

TEST_F(ChatMessagesTest, PlainLinesAndShoutsByStaffAndByOthers) {
    Player(3, "Warden").Object.Buffs.RegisterBuff(28);
    g_Characters[9].ControlFlags = 32;  // authority on a record that is no live player
    std::strcpy(g_Characters[9].Name, "Keeper");
    ReceiveChat(ChatFrame(0x00, "Orla", "hello").data());
    ReceiveChat(ChatFrame(0x00, "Warden", "order").data());
    ReceiveChat(ChatFrame(0x00, "Keeper", "notice").data());
    EXPECT_EQ(Row(1, 0), "Orla: hello");
    EXPECT_EQ(Row(8, 0), "Warden: order");
    EXPECT_EQ(Row(8, 1), "Keeper: notice");
    // A shout of a staff player: a short balloon and a staff row; of anyone else only the long balloon,
    // which writes its own row.
    ReceiveChat(ChatFrame(0x00, "Warden", "#hear me").data());
    ReceiveChat(ChatFrame(0x00, "Keeper", "#hear me").data());
    ReceiveChat(ChatFrame(0x00, "Orla", "#hear me").data());
    EXPECT_EQ(Row(8, 2), "Warden: hear me");
    EXPECT_EQ(Log()->GetLineCount(8), 3);
    EXPECT_EQ(Log()->GetLineCount(1), 1);
    const std::vector<std::string> balloons = {
        "SetSpeechBalloonByName Orla hello mode 0",       "SetSpeechBalloonByName Warden order mode 0",
        "SetSpeechBalloonByName Keeper notice mode 0",    "SetSpeechBalloonByName Warden hear me mode 0",
        "SetSpeechBalloonByName Keeper hear me mode 1",   "SetSpeechBalloonByName Orla hear me mode 1",
    };
    std::vector<std::string> seen;
    for (const std::string& call : fakes::Calls())
        if (call.rfind("SetSpeechBalloonByName", 0) == 0) seen.push_back(call);
    EXPECT_EQ(seen, balloons);
}

TEST_F(ChatMessagesTest, InTheLoginSceneAnyChatMessageOnlyAsksForTheServerList) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(179));
    g_iSceneState = 2;
    ReceiveChat(ChatFrame(0x00, "Orla", "~hello").data());
    // A connect-server request goes plain, without the game link's chaining.
    EXPECT_EQ(wire.peer->Receive(4, 2000), (std::vector<uint8_t>{0xC1, 0x04, 0xF4, 0x06}));
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(Log()->GetLineCount(0), 0);
    EXPECT_EQ(fakes::Count("SetSpeechBalloonByName"), 0);
}

TEST_F(ChatMessagesTest, WhispersAndTheirFailureReachTheWhisperList) {
    g_TextTable.AddText(482, "The whisper did not arrive.");
    ReceiveChatWhisper(ChatFrame(0x02, "Orla", "psst").data());
    EXPECT_EQ(Row(2, 0), "Orla: psst");
    EXPECT_EQ(fakes::Count("RememberWhisperSender"), 1);
    std::strcpy(g_WhisperTargetName, "Tamsin");
    const uint8_t failed[] = {0xC1, 4, 0x0C, 0};
    const uint8_t arrived[] = {0xC1, 4, 0x0C, 1};
    const uint8_t cut[] = {0xC1, 3, 0x0C};
    ReceiveChatWhisperResult(arrived);
    ReceiveChatWhisperResult(cut);
    EXPECT_EQ(Log()->GetLineCount(4), 0);
    ReceiveChatWhisperResult(failed);
    EXPECT_EQ(Row(4, 0), "Tamsin: The whisper did not arrive.");
    EXPECT_EQ(Row(2, 1), "Tamsin: The whisper did not arrive.");
    EXPECT_EQ(Log()->GetLineCount(0), 2);
    g_TextTable.RemoveText(482);
}

TEST_F(ChatMessagesTest, AShortFrameReadsNoFurtherThanItsEnd) {
    // The name alone, cut in the middle: nothing past the frame is read, the name stays as sent.
    const uint8_t cut[] = {0xC1, 7, 0x00, 'O', 'r', 'l', 'a'};
    ReceiveChat(cut);
    ASSERT_EQ(Log()->GetLineCount(1), 1);
    EXPECT_EQ(Row(1, 0), "Orla: ");  // an empty text leaves a row with the sender only
}

// The guild master's words to a hero who asked for a guild open the guild-creation window, whose
// dialogue holds the keyboard until the window closes; any other speaker's words are a balloon.
TEST_F(ChatMessagesTest, TheGuildMastersWordsOpenTheGuildCreationWhichHoldsTheKeysUntilItCloses) {
    const char* const kGuildMaster = "\xB1\xE6\xB5\xE5 \xB8\xB6\xBD\xBA\xC5\xCD";
    CHARACTER& hero = Player(0, "Hero");
    CHARACTER* savedHero = g_pHero;
    g_pHero = &hero;
    hero.GuildIndex = -1;
    const bool savedDialog = g_bGuildMakeDialog;
    g_bGuildMakeDialog = false;
    const struct {
        uint8_t status;
        const char* speaker;
        bool opens;
    } cases[] = {{0, kGuildMaster, false}, {128, "Orla", false}, {128, kGuildMaster, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.status) << " " << c.opens);
        hero.GuildStatus = c.status;
        CHARACTER& speaker = Player(5, c.speaker);
        speaker.Key = 0x0155;
        const int balloons = fakes::Count("SetSpeechBalloon");
        const std::vector<uint8_t> f = {0xC1, 9, 0x01, 0x01, 0x55, 'h', 'e', 'y', 0};
        ReceiveChatKey(f.data());
        EXPECT_EQ(ui()->IsVisible(21), c.opens);
        EXPECT_EQ(g_bGuildMakeDialog, c.opens);
        if (c.opens) { EXPECT_TRUE(CUIManager::IsInputBlocked()); }
        EXPECT_EQ(fakes::Count("SetSpeechBalloon") - balloons, c.opens ? 0 : 1);
        EXPECT_EQ(hero.GuildIndex, c.opens ? 1999 : -1);
    }
    ui()->Hide(21);
    EXPECT_FALSE(g_bGuildMakeDialog) << "closing the window ends its dialogue";
    g_bGuildMakeDialog = savedDialog;
    g_pHero = savedHero;
}

}  // namespace
