// The character scene's windows and messages: the character list into the five slots and their
// balloons, the class cards and the creation request, the deletion road with its code, the system
// menu's log-out and the option window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/language_helper.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "hero/chat/chat_input.h"
#include "receive/guild_war_marks.h"
#include "receive/hero_handlers.h"
#include "net/net_test_support.h"
#include "net/request_wire.h"
#include "ui/classic/text_input_box.h"
#include "core/screen_size.h"
#include "platform/fonts.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/logout_requests.h"
#include "ui/login/char_make_win.h"
#include "ui/login/upcalls.h"
#include "ui/login/char_sel_main_win.h"
#include "ui/login/delete_code_input.h"
#include "ui/login/login_fixture.h"
#include "ui/login/option_win.h"
#include "ui/login/ui_mng.h"
#include "ui/windows/hud/option_window.h"

using namespace login_test;

namespace {

struct Entry {
    uint8_t slot;
    const char* name;
    uint16_t level;
    uint8_t flags;
    uint8_t serverClass;
    uint8_t guild;
};

// C1 F3 00 with the announced count and the entries, 34 bytes each from offset 8.
std::vector<uint8_t> ListFrame(int count, const std::vector<Entry>& entries) {
    std::vector<uint8_t> f(8 + 34 * entries.size(), 0);
    f[0] = 0xC1;
    f[1] = static_cast<uint8_t>(f.size());
    f[2] = 0xF3;
    f[3] = 0x00;
    f[4] = 6;
    f[6] = static_cast<uint8_t>(count);
    for (size_t i = 0; i < entries.size(); ++i) {
        uint8_t* e = &f[8 + 34 * i];
        e[0] = entries[i].slot;
        std::memcpy(e + 1, entries[i].name, strnlen(entries[i].name, 10));
        e[11] = 'X';  // not part of the name
        e[12] = static_cast<uint8_t>(entries[i].level);
        e[13] = static_cast<uint8_t>(entries[i].level >> 8);
        e[14] = entries[i].flags;
        e[15] = entries[i].serverClass;
        std::memset(e + 16, 0xFF, 17);  // nothing worn
        e[33] = entries[i].guild;
    }
    return f;
}

std::vector<uint8_t> ResultFrame(uint8_t sub, uint8_t result, size_t size = 5) {
    std::vector<uint8_t> f(size, 0);
    f[0] = 0xC1;
    f[1] = static_cast<uint8_t>(size);
    f[2] = 0xF3;
    f[3] = sub;
    f[4] = result;
    return f;
}

class CharSceneTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        if (HasFatalFailure()) return;
        g_TextTable.Clear();
        g_TextTable.AddText(0, "");
        g_TextTable.AddText(488, "No guild");
        g_TextTable.AddText(1301, "Assistant");
        g_TextTable.AddText(1712, "Delete %s?");
        g_TextTable.AddText(1711, "Level %d and above cannot be deleted.");
        g_TextTable.AddText(439, "Wrong delete code.");
        g_TextTable.AddText(401, "Could not be deleted.");
        LoadPictures({{31139, 128, 128}, {31140, 213, 64}, {31141, 213, 43}, {31142, 5, 8}, {31143, 5, 8},
                      {31767, 108, 120}, {31768, 213, 65}, {31769, 16, 32}, {31136, 352, 113}, {31137, 171, 23},
                      {31131, 54, 90}, {31132, 54, 90}, {31004, 189, 103}, {31005, 54, 120}, {31006, 54, 90},
                      {31007, 54, 120}, {31008, 54, 120}, {31009, 118, 54}, {31002, 346, 38}, {31003, 108, 104},
                      {32207, 13, 13}, {32208, 4, 7}, {32209, 98, 13}});
        if (HasFatalFailure()) return;
        m_pHelper.reset(new CLanguageHelper("Eng"));
        for (int i = 0; i < 5; ++i) g_Characters[i].Object.Live = false;
        SetClassCards(0);
        g_iDeleteLevelLimit = 400;
        g_SelectedCharacterSlot = -1;
        g_iSceneState = 4;
    }
    void TearDown() override {
        for (int i = 0; i < 5; ++i) g_Characters[i].Object.Live = false;
        SetClassCards(0);
        g_SelectedCharacterSlot = -1;
        g_iSceneStep = 0;
        g_bLogOutRequested = 0;  // a log-out sent here never gets its answer
        g_TextTable.Clear();
        LoginTest::TearDown();
        m_pHelper.reset();
    }
    std::unique_ptr<CLanguageHelper> m_pHelper;
    CUIMng& Mng() { return GetUIMng(); }
    // The list of the entries applied and the scene's windows made over it, as the scene's first tick does.
    void EnterScene(const std::vector<Entry>& entries) {
        ReceiveCharacterList(ListFrame(static_cast<int>(entries.size()), entries).data());
        Mng().CreateCharacterScene();
    }
};

TEST_F(CharSceneTest, TheListFillsTheSlotsStopsAtASlotOutsideTheStageAndIsBoundedByTheFrame) {
    g_iSceneStep = 50;
    ReceiveCharacterList(ListFrame(3, {{0, "Alderwynne", 12, 0, 0x20, 0xFF},
                                       {2, "Brisk", 401, 0x13, 0x60, 0x40},
                                       {4, "Corvane", 77, 0, 0x00, 0x10}}).data());
    EXPECT_EQ(g_iSceneStep, 51);
    EXPECT_TRUE(g_Characters[0].Object.Live);
    EXPECT_FALSE(g_Characters[1].Object.Live);
    EXPECT_TRUE(g_Characters[2].Object.Live);
    EXPECT_TRUE(g_Characters[4].Object.Live);
    // Ten letters: the terminator follows, the byte after the field stays out.
    EXPECT_STREQ(g_Characters[0].Name, "Alderwynne");
    EXPECT_EQ(g_Characters[2].Level, 401);
    EXPECT_EQ(g_Characters[2].ControlFlags, 0x13);
    EXPECT_EQ(g_Characters[2].GuildStatus, 0x40);
    EXPECT_EQ(g_Characters[2].Key, 2);
    EXPECT_EQ(g_Characters[2].Class & 7, 3);  // the server's 0x60 is class 3
    EXPECT_FLOAT_EQ(g_Characters[2].Object.Position[0], 8046.0f);
    EXPECT_FLOAT_EQ(g_Characters[2].Object.Position[1], 19400.0f);
    EXPECT_FLOAT_EQ(g_Characters[4].Object.Position[0], 8282.0f);

    // A second entry with slot 7 ends the list: the first is set up, the step stays.
    for (int i = 0; i < 5; ++i) g_Characters[i].Object.Live = false;
    g_iSceneStep = 50;
    ReceiveCharacterList(ListFrame(2, {{1, "Dunmore", 5, 0, 0, 0xFF}, {7, "Elsewhere", 5, 0, 0, 0xFF}}).data());
    EXPECT_TRUE(g_Characters[1].Object.Live);
    EXPECT_FALSE(g_Characters[7].Object.Live);
    EXPECT_EQ(g_iSceneStep, 50);

    // A count of five over a frame of two entries reads two.
    for (int i = 0; i < 5; ++i) g_Characters[i].Object.Live = false;
    ReceiveCharacterList(ListFrame(5, {{0, "Fenn", 1, 0, 0, 0xFF}, {1, "Gale", 1, 0, 0, 0xFF}}).data());
    int live = 0;
    for (int i = 0; i < 5; ++i) live += g_Characters[i].Object.Live ? 1 : 0;
    EXPECT_EQ(live, 2);
    EXPECT_EQ(g_iSceneStep, 51);
}

TEST_F(CharSceneTest, AnEmptyListStillClearsTheGuildWarAndOpensTheCreationWindow) {
    g_bGuildWarActive = 1;
    g_iGuildWarEnemyIndex = 12;
    std::strcpy(g_GuildWarEnemyName, "Rivals");
    g_iSceneStep = 50;
    EnterScene({});
    EXPECT_EQ(g_bGuildWarActive, 0);
    EXPECT_EQ(g_iGuildWarEnemyIndex, -1);
    EXPECT_STREQ(g_GuildWarEnemyName, "");
    EXPECT_EQ(g_iSceneStep, 51);
    EXPECT_TRUE(Mng().m_CharMakeWin.IsShow());
    EXPECT_TRUE(Mng().m_CharSelMainWin.GetButton(CHARSEL_CREATE).IsEnable());
    EXPECT_FALSE(Mng().m_CharSelMainWin.GetButton(CHARSEL_CONNECT).IsEnable());
}

TEST_F(CharSceneTest, BalloonsNameColourGuildAndClassLines) {
    EnterScene({{0, "Harl", 30, 0x13, 0x00, 0x40}, {1, "Iona", 31, 0x02, 0x20, 0x10}, {3, "Jory", 32, 0, 0x40, 0xFF}});
    const CCharInfoBalloonMng& b = Mng().m_CharInfoBalloonMng;
    EXPECT_TRUE(b.GetBalloon(0)->IsShow());
    EXPECT_FALSE(b.GetBalloon(2)->IsShow());
    EXPECT_EQ(b.GetBalloon(0)->GetNameColor(), 0xFFFFFF00u);  // bit 0 wins: cyan
    EXPECT_EQ(b.GetBalloon(1)->GetNameColor(), 0xFF27D9FFu);  // no deleting: gold
    EXPECT_EQ(b.GetBalloon(3)->GetNameColor(), 0xFFFFFFFFu);
    EXPECT_STREQ(b.GetBalloon(0)->GetLine(0), "Harl");
    EXPECT_STREQ(b.GetBalloon(0)->GetLine(1), "(Assistant)");
    EXPECT_STREQ(b.GetBalloon(1)->GetLine(1), "()");  // status 0x10 names no position
    EXPECT_STREQ(b.GetBalloon(3)->GetLine(1), "(No guild)");
    EXPECT_NE(std::string(b.GetBalloon(3)->GetLine(2)).find(" 32"), std::string::npos);
    // Five characters leave no room to create one.
    EnterScene({{0, "A1aa", 1, 0, 0, 0xFF}, {1, "B1bb", 1, 0, 0, 0xFF}, {2, "C1cc", 1, 0, 0, 0xFF},
                {3, "D1dd", 1, 0, 0, 0xFF}, {4, "E1ee", 1, 0, 0, 0xFF}});
    EXPECT_FALSE(Mng().m_CharSelMainWin.GetButton(CHARSEL_CREATE).IsEnable());
    EXPECT_FALSE(Mng().m_CharMakeWin.IsShow());
}

TEST_F(CharSceneTest, ClassCardsEnableTheirButtonsAndAClassWithoutItsCardIsNeverSent) {
    EnterScene({{0, "Kell", 1, 0, 0, 0xFF}});
    CCharMakeWin& w = Mng().m_CharMakeWin;
    struct Case {
        uint8_t cards;
        bool enabled[7];
    };
    for (const Case& c : {Case{0x00, {1, 1, 1, 0, 0, 0, 0}}, Case{0x0A, {1, 1, 1, 0, 1, 0, 1}},
                          Case{0x04, {1, 1, 1, 1, 0, 0, 0}}, Case{0x0F, {1, 1, 1, 1, 1, 1, 1}}}) {
        std::vector<uint8_t> f(14, 0);
        f[0] = 0xC1;
        f[1] = 14;
        f[2] = 0xDE;
        f[4] = c.cards;
        f[12] = 0x5E;
        f[13] = 0x01;
        ReceiveCharacterCard(f.data());
        for (int i = 0; i < 7; ++i) EXPECT_EQ(w.GetClassButton(i).IsEnable(), c.enabled[i]) << int(c.cards) << " " << i;
        EXPECT_EQ(g_iDeleteLevelLimit, 350);
    }
    // Class 4 shows the fifth statistic line in a taller panel.
    w.SelectClass(4);
    EXPECT_EQ(w.GetSelectedClass(), 4);
    EXPECT_EQ(w.GetStatPanelHeight(), 96);
    w.SelectClass(0);
    EXPECT_EQ(w.GetStatPanelHeight(), 80);
    // The card of the chosen class goes: the choice falls back to class 1, and a click on the
    // disabled class does not choose it.
    w.SelectClass(6);
    SetClassCards(0x00);
    w.UpdateDisplay();
    EXPECT_EQ(w.GetSelectedClass(), 1);
    EXPECT_TRUE(w.GetClassButton(1).IsCheck());
    EXPECT_FALSE(w.GetClassButton(6).IsCheck());
    w.SelectClass(6);
    EXPECT_EQ(w.GetSelectedClass(), 1);
}

// What the chat input lines held before (a code, a name of an earlier try) is gone when the window opens.
TEST_F(CharSceneTest, ShowingTheCreationWindowEmptiesTheChatInputLines) {
    EnterScene({{0, "Mave", 1, 0, 0, 0xFF}});
    for (int line : {0, 1, 4}) {
        std::strcpy(g_ChatInputLines.text[line], "leftover");
        g_ChatInputLines.length[line] = 8;
    }
    g_ChatInputLines.activeLine = 4;
    Mng().ShowWin(&Mng().m_CharMakeWin);
    for (int line : {0, 1, 4}) {
        EXPECT_STREQ(g_ChatInputLines.text[line], "") << line;
        EXPECT_EQ(g_ChatInputLines.length[line], 0) << line;
    }
    EXPECT_EQ(g_ChatInputLines.activeLine, 0);
}

// The notice of a character with status bit 0x10: two lines centred on x 320, each on a yellow band
// as wide as its text, not across the screen.
TEST_F(CharSceneTest, TheSelectionBarsNoticeLinesAreCentredOnBandsOfTheirOwnWidth) {
    g_TextTable.AddText(436, "Notice");
    g_TextTable.AddText(437, "Second notice line");
    EnterScene({{0, "Nold", 1, 0x10, 0, 0xFF}});
    // The text renderer with the fixed font, put back as it was afterwards.
    struct Renderer {
        platform::Font* saved = g_hFontFixed;
        Renderer() { g_hFontFixed = platform::CreateFont("Gulim", 12, false); }
        ~Renderer() {
            CUIRenderText::GetInstance()->Release();
            platform::DeleteFont(g_hFontFixed);
            g_hFontFixed = saved;
        }
    } renderer;
    ASSERT_NE(g_hFontFixed, nullptr);
    ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
    glrec::Clear();
    Mng().m_CharSelMainWin.Render();
    // The x extent of each fan drawn in the notice's yellow.
    std::vector<std::pair<double, double>> bands;
    bool yellow = false, inBand = false;
    for (const glrec::Call& c : glrec::Calls()) {
        if (c.name.rfind("Color", 0) == 0) yellow = c.name == "Color4ub" && c.args == std::vector<double>{255, 255, 0, 128};
        if (c.name == "Begin" && yellow) {
            bands.push_back({1e9, -1e9});
            inBand = true;
        } else if (c.name == "End") {
            inBand = false;
        } else if (inBand && c.name == "Vertex2f") {
            bands.back().first = std::min(bands.back().first, c.args[0]);
            bands.back().second = std::max(bands.back().second, c.args[0]);
        }
    }
    ASSERT_EQ(bands.size(), 2u);
    const double centre = 320 * g_fScreenRateX;
    for (const auto& b : bands) {
        EXPECT_NEAR((b.first + b.second) / 2, centre, 2.0);
        EXPECT_LT(b.second - b.first, 200 * g_fScreenRateX);
    }
    EXPECT_LT(bands[0].second - bands[0].first, bands[1].second - bands[1].first);  // each as wide as its text
}

TEST_F(CharSceneTest, NameChecksAndTheCreationRequestOnTheWire) {
    struct Case {
        const char* name;
        int kind;
    };
    for (const Case& c : {Case{"abc", 121}, Case{"", 121}, Case{"abcd", 0}, Case{"ab cd", 114}, Case{"ab.cd", 114},
                          Case{"ab_cd", 122}, Case{"Abc9xyz", 0}})
        EXPECT_EQ(CheckCharacterName(c.name), c.kind) << c.name;

    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(81));
    EnterScene({{0, "Lorn", 1, 0, 0, 0xFF}});
    CCharMakeWin& w = Mng().m_CharMakeWin;
    Mng().ShowWin(&w);
    // A refused name leaves the window open and sends nothing.
    w.GetNameBox()->SetText("abc");
    w.RequestCreateCharacter();
    EXPECT_EQ(Mng().GetMsgWinKind(), 121);
    EXPECT_TRUE(w.IsShow());
    EXPECT_TRUE(wire.Quiet());
    Mng().CloseMsgWin();

    w.SelectClass(2);
    w.GetNameBox()->SetText("Sevenly");
    w.RequestCreateCharacter();
    EXPECT_EQ(g_iSceneStep, 52);
    EXPECT_FALSE(w.IsShow());
    EXPECT_EQ(Mng().GetMsgWinKind(), 93);
    const std::vector<uint8_t> sent = wire.Next(15);
    const uint8_t expected[15] = {0xC1, 0x0F, 0xF3, 0x01, 'S', 'e', 'v', 'e', 'n', 'l', 'y', 0, 0, 0, 0x20};
    ASSERT_EQ(sent.size(), 15u);
    EXPECT_EQ(0, std::memcmp(sent.data(), expected, 15));
    EXPECT_TRUE(wire.Quiet());

    // The answer puts the new character into its slot on the stage.
    std::vector<uint8_t> answer = ResultFrame(0x01, 1, 19);
    std::memcpy(&answer[5], "Sevenly", 7);
    answer[15] = 2;
    answer[16] = 1;
    answer[18] = 0x40;
    ReceiveCreateCharacter(answer.data());
    EXPECT_EQ(g_iSceneStep, 53);
    EXPECT_FALSE(Mng().m_MsgWin.IsShow());
    EXPECT_STREQ(g_Characters[2].Name, "Sevenly");
    EXPECT_FLOAT_EQ(g_Characters[2].Object.Position[0], 8046.0f);
    EXPECT_FLOAT_EQ(g_Characters[2].Object.Position[1], 19400.0f);
    EXPECT_TRUE(Mng().m_CharInfoBalloonMng.GetBalloon(2)->IsShow());
    EXPECT_STREQ(Mng().m_CharInfoBalloonMng.GetBalloon(2)->GetLine(1), "(No guild)");
    // Refusals: 0 and 2 bring their messages, and the creation window back.
    ReceiveCreateCharacter(ResultFrame(0x01, 2).data());
    EXPECT_EQ(Mng().GetMsgWinKind(), 55);
    EXPECT_TRUE(w.IsShow());
}

TEST_F(CharSceneTest, DeleteChecksThenConfirmationCodeAndTheRequestOnTheWire) {
    EnterScene({{0, "Moss", 20, 0, 0, 0x40}, {1, "Nell", 400, 0, 0, 0xFF}, {2, "Orrin", 399, 0x02, 0, 0xFF},
                {3, "Pike", 12, 0, 0, 0xFF}, {4, "Quill", 12, 0x10, 0, 0xFF}});
    struct Case {
        int slot;
        int kind;
    };
    for (const Case& c : {Case{0, 146}, Case{1, 131}, Case{2, 97}, Case{4, 97}, Case{3, 94}}) {
        EXPECT_EQ(CCharSelMainWin::CheckDeleteCharacter(c.slot), c.kind) << c.slot;
        EXPECT_EQ(Mng().GetMsgWinKind(), c.kind);
        Mng().CloseMsgWin();
    }

    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(82));
    g_SelectedCharacterSlot = 3;
    Mng().m_CharSelMainWin.UpdateDisplay();
    Click(Mng().m_CharSelMainWin.GetButton(CHARSEL_DELETE));
    ASSERT_EQ(Mng().GetMsgWinKind(), 94);
    EXPECT_STREQ(Mng().m_MsgWin.GetLine(0), "Delete Pike?");
    Click(Mng().m_MsgWin.GetButton(0));
    ASSERT_EQ(Mng().GetMsgWinKind(), 95);
    SetDeleteCodeText("1234567");
    Click(Mng().m_MsgWin.GetButton(0));
    EXPECT_EQ(Mng().GetMsgWinKind(), 93);
    const std::vector<uint8_t> sent = wire.Next(34);
    ASSERT_EQ(sent.size(), 34u);
    uint8_t expected[34] = {0xC1, 0x22, 0xF3, 0x02, 'P', 'i', 'k', 'e'};
    std::memcpy(expected + 14, "1234567", 7);
    EXPECT_EQ(0, std::memcmp(sent.data(), expected, 34));

    // The answers.
    struct Answer {
        uint8_t result;
        int kind;
        const char* line;  // a wrong code is told apart from an unknown name
    };
    for (const Answer& a : {Answer{0, 146, ""}, Answer{3, 98, "Wrong delete code."}, Answer{2, 137, "Could not be deleted."},
                            Answer{9, 137, "Could not be deleted."}}) {
        ReceiveDeleteCharacter(ResultFrame(0x02, a.result).data());
        EXPECT_EQ(Mng().GetMsgWinKind(), a.kind) << int(a.result);
        if (*a.line) { EXPECT_STREQ(Mng().m_MsgWin.GetLine(0), a.line) << int(a.result); }
        EXPECT_TRUE(g_Characters[3].Object.Live);
    }
    ReceiveDeleteCharacter(ResultFrame(0x02, 1).data());
    EXPECT_EQ(Mng().GetMsgWinKind(), 96);
    EXPECT_FALSE(g_Characters[3].Object.Live);
    EXPECT_EQ(g_SelectedCharacterSlot, -1);
    EXPECT_FALSE(Mng().m_CharInfoBalloonMng.GetBalloon(3)->IsShow());
    EXPECT_FALSE(Mng().m_CharSelMainWin.GetButton(CHARSEL_DELETE).IsEnable());
    // With no chosen slot a success answer removes nothing.
    ReceiveDeleteCharacter(ResultFrame(0x02, 1).data());
    EXPECT_TRUE(g_Characters[2].Object.Live);
}

// The last character deleted: the slot is emptied and the creation window opens before the message
// is shown, so the message stays on top where the player can acknowledge it.
TEST_F(CharSceneTest, DeletingTheLastCharacterShowsTheMessageOverTheCreationWindow) {
    EnterScene({{0, "Sole", 12, 0, 0, 0xFF}});
    EXPECT_FALSE(Mng().m_CharMakeWin.IsShow());
    g_SelectedCharacterSlot = 0;
    ReceiveDeleteCharacter(ResultFrame(0x02, 1).data());
    EXPECT_EQ(Mng().GetMsgWinKind(), 96);
    EXPECT_FALSE(g_Characters[0].Object.Live);
    EXPECT_TRUE(Mng().m_CharMakeWin.IsShow());
    EXPECT_TRUE(Mng().m_MsgWin.IsShow());
    EXPECT_EQ(Mng().GetTopWin(), &Mng().m_MsgWin);
}

TEST_F(CharSceneTest, JoinAnotherServerSendsTheLogOutOfKindTwo) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(83));
    EnterScene({{0, "Rook", 1, 0, 0, 0xFF}});
    Click(Mng().m_CharSelMainWin.GetButton(CHARSEL_MENU));
    ASSERT_TRUE(Mng().m_SysMenuWin.IsShow());
    EXPECT_TRUE(Mng().m_SysMenuWin.GetButton(SYSMENU_JOIN).IsEnable());
    Click(Mng().m_SysMenuWin.GetButton(SYSMENU_JOIN));
    const std::vector<uint8_t> sent = wire.Next(13);
    ASSERT_EQ(sent.size(), 5u);
    const uint8_t expected[5] = {0xC1, 0x05, 0xF1, 0x02, 0x02};
    EXPECT_EQ(0, std::memcmp(sent.data(), expected, 5));
    EXPECT_NE(wire.lastSerial, -1);  // it went encrypted
    EXPECT_FALSE(Mng().m_SysMenuWin.IsShow());
    EXPECT_FALSE(Mng().m_CharSelMainWin.IsShow());
}

TEST_F(CharSceneTest, OptionWindowShowsTheSettingsAndWritesTheSwitches) {
    // The game scene's settings as they were, back when the test ends however it ends.
    struct SavedSettings {
        bool options[3] = {GetCharSceneOption(OPTION_AUTO_ATTACK), GetCharSceneOption(OPTION_WHISPER_SOUND),
                           GetCharSceneOption(OPTION_SLIDE_HELP)};
        int levels[2] = {GetCharSceneLevel(LEVEL_VOLUME), GetCharSceneLevel(LEVEL_RENDER)};
        ~SavedSettings() {
            for (int which = 0; which < 3; ++which) SetCharSceneOption(which, options[which]);
            for (int which = 0; which < 2; ++which) SetCharSceneLevel(which, levels[which]);
        }
    } saved;
    SetCharSceneOption(OPTION_AUTO_ATTACK, true);
    SetCharSceneOption(OPTION_WHISPER_SOUND, false);
    SetCharSceneOption(OPTION_SLIDE_HELP, true);
    SetCharSceneLevel(LEVEL_VOLUME, 7);
    SetCharSceneLevel(LEVEL_RENDER, 9);  // beyond the slider's end
    EnterScene({{0, "Sage", 1, 0, 0, 0xFF}});
    COptionWin& o = Mng().m_OptionWin;
    EXPECT_TRUE(o.GetCheck(OPTWIN_AUTO_ATTACK).IsCheck());
    EXPECT_FALSE(o.GetCheck(OPTWIN_WHISPER_SOUND).IsCheck());
    EXPECT_EQ(o.GetSlider(OPTWIN_VOLUME).GetValue(), 7);
    EXPECT_EQ(o.GetSlider(OPTWIN_RENDER_LEVEL).GetValue(), 4);
    EXPECT_EQ(RenderLevelNumber(0), 5);
    EXPECT_EQ(RenderLevelNumber(4), 13);
    Mng().ShowWin(&o);
    Click(o.GetCheck(OPTWIN_WHISPER_SOUND));
    EXPECT_TRUE(GetCharSceneOption(OPTION_WHISPER_SOUND));
    Click(o.GetCheck(OPTWIN_AUTO_ATTACK));
    EXPECT_FALSE(GetCharSceneOption(OPTION_AUTO_ATTACK));
    // Held at the left end of the volume track, the level steps down to silence and stays there.
    const CSlider& volume = o.GetSlider(OPTWIN_VOLUME);
    MoveTo(volume.GetXPos() + 1, volume.GetYPos() + 6);
    Step();
    Input().press = true;
    for (int i = 0; i < 40; ++i) Step();
    Input().release = true;
    Step();
    EXPECT_EQ(volume.GetValue(), 0);
    EXPECT_EQ(GetCharSceneLevel(LEVEL_VOLUME), 0);
    EXPECT_EQ(GetCharSceneLevel(LEVEL_RENDER), 9);  // the render level was not touched
    // The render level is the game scene's: a change here is the effect quality the game draws with.
    SetCharSceneLevel(LEVEL_RENDER, 2);
    EXPECT_EQ(GetNewUIOptionWindow()->GetRenderLevel(), 2);
    Mng().SetEscapeToggle(true);
    Step();
    Input().key = 27;
    Step();
    EXPECT_FALSE(o.IsShow());
    EXPECT_FALSE(Mng().IsEscapeToggled());
}

}  // namespace
