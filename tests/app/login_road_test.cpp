// The road of a login through the windows: the server list in groups, the server selection window and
// its two requests, the login window and its request, and the login results' messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/reconnect_manager.h"
#include "core/language_helper.h"
#include "core/scene_state.h"
#include "data/items/mix_recipes.h"
#include "data/table_file.h"
#include "data/text_table.h"
#include "net/client_info.h"
#include "net/game_dispatcher.h"
#include "net/game_session.h"
#include "net/map_server_change.h"
#include "net/net_test_support.h"
#include "net/request_wire.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "ui/classic/text_input_box.h"
#include "data/data_fixture.h"
#include "ui/login/login_fixture.h"
#include "ui/login/login_win.h"
#include "ui/login/server_list_manager.h"
#include "ui/login/ui_mng.h"
#include "ui/windows/hud/hot_key_window.h"
#include "ui/windows/hud/system_log_window.h"
#include "app/settings.h"
#include "support/test_files.h"

using namespace login_test;

namespace {

ServerGroupDescription Group(const char* name, int column, int order, const char* types = "000000000000000") {
    ServerGroupDescription d{};
    std::snprintf(d.name, sizeof(d.name), "%s", name);
    d.column = static_cast<uint8_t>(column);
    d.order = static_cast<uint8_t>(order);
    for (int i = 0; i < SERVER_GROUP_TYPES; ++i) d.types[i] = static_cast<uint8_t>(types[i] - '0');
    return d;
}

// A recipe file with `count` recipes of mix type 0, written through the client's own record writer.
void WriteRecipeFile(const char* gameName, int count) {
    std::vector<uint8_t> file(VORN3A::MIX_RECIPE_HEADER_SIZE, 0);
    file[0] = static_cast<uint8_t>(count);
    Xor3ByteKey(file.data(), static_cast<int>(file.size()));
    for (int i = 0; i < count; ++i) {
        VORN3A::MIX_RECIPE m{};
        m.Index = i;
        uint8_t record[VORN3A::MIX_RECIPE_RECORD_SIZE];
        VORN3A::WriteMixRecipeRecord(m, record);
        Xor3ByteKey(record, static_cast<int>(sizeof record));
        file.insert(file.end(), record, record + sizeof record);
    }
    ASSERT_TRUE(platform::WriteFileAtomic(platform::ResolvePath(gameName), file.data(), file.size()));
}

void LoadTexts() {
    g_TextTable.Clear();
    g_TextTable.AddText(560, "(Closed)");
    g_TextTable.AddText(561, "(Full)");
    g_TextTable.AddText(562, "(Open)");
}

// A record of the file: the fixed part and the text, each scrambled on its own.
void AppendRecord(std::vector<uint8_t>& out, uint16_t group, const char* name, uint8_t order, const char* text,
                  bool terminated = true) {
    uint8_t fixed[SERVER_LIST_RECORD_SIZE] = {};
    fixed[0] = static_cast<uint8_t>(group);
    fixed[1] = static_cast<uint8_t>(group >> 8);
    std::memcpy(fixed + 2, name, std::strlen(name));
    fixed[34] = 1;
    fixed[35] = order;
    fixed[36 + 7] = 1;
    const uint16_t n = static_cast<uint16_t>(std::strlen(text) + (terminated ? 1 : 0));
    fixed[51] = static_cast<uint8_t>(n);
    fixed[52] = static_cast<uint8_t>(n >> 8);
    Xor3ByteKey(fixed, sizeof(fixed));
    std::vector<uint8_t> t(text, text + n);
    Xor3ByteKey(t.data(), static_cast<int>(t.size()));
    out.insert(out.end(), fixed, fixed + sizeof(fixed));
    out.insert(out.end(), t.begin(), t.end());
}

TEST(ServerList, RecordsAreDescrambledPartByPartTheFirstOfAnIndexWinsAndAHalfRecordEnds) {
    std::vector<uint8_t> file;
    AppendRecord(file, 2, "Ember", 5, "Two words");
    AppendRecord(file, 2, "Other", 6, "Second record of the same index");
    AppendRecord(file, 3, "Cinder", 7, "x");
    file.resize(file.size() - 1 + 20);  // the last text cut, then part of a fixed part
    std::map<uint16_t, ServerGroupDescription> groups;
    ReadServerListRecords(file.data(), file.size(), groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_STREQ(groups[2].name, "Ember");
    EXPECT_EQ(groups[2].order, 5);
    EXPECT_EQ(groups[2].column, 1);
    EXPECT_EQ(groups[2].types[7], 1);
    EXPECT_EQ(groups[2].description, "Two words");
    EXPECT_STREQ(groups[3].name, "Cinder");
}

// An empty text reads as none; a text past 1024 bytes keeps its first 1024 and the record after it
// is still read where it starts.
TEST(ServerList, EmptyAndOverlongDescriptionsKeepTheRecordsAfterThem) {
    std::vector<uint8_t> file;
    AppendRecord(file, 1, "Hollow", 1, "", false);  // a length of 0
    const std::string longText(1500, 'w');
    AppendRecord(file, 2, "Long", 2, longText.c_str());
    AppendRecord(file, 3, "After", 3, "tail");
    std::map<uint16_t, ServerGroupDescription> groups;
    ReadServerListRecords(file.data(), file.size(), groups);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[1].description, "");
    EXPECT_EQ(groups[2].description, std::string(SERVER_LIST_DESCRIPTION_MAX, 'w'));
    EXPECT_STREQ(groups[3].name, "After");
    EXPECT_EQ(groups[3].description, "tail");
}

TEST(ServerList, ServersJoinTheirGroupsByCodeWithTypeNameAndLoadText) {
    LoadTexts();
    CServerListManager list;
    list.AddGroupDescription(2, Group("Ember", 0, 5, "000000010000000"));
    list.AddGroupDescription(2, Group("Later", 0, 9));  // the first description of an index stays
    list.AddGroupDescription(0, Group("Ash", 1, 1, "202020202020202"));
    list.AddGroupDescription(1, Group("Slate", 1, 1, "000300000000000"));  // Ash's order value
    list.AddGroupDescription(4, Group("Gold", 2, 7, "333330000000000"));

    list.SetListCount(9);
    const struct {
        uint16_t code;
        uint8_t load;
    } entries[] = {{47, 30}, {40, 99}, {55, 100}, {41, 127}, {42, 128}, {2, 0}, {25, 10}, {61, 5}, {80, 1}};
    for (const auto& e : entries) list.InsertServer(e.code, e.load);
    // Code 61 has no group of the file; Slate shares Ash's order value: neither is listed.
    ASSERT_EQ(list.GetGroupCount(), 3);
    list.ResetGroupIterator();
    CServerGroup* g = nullptr;
    std::vector<std::string> order;
    while (list.NextGroup(&g)) order.push_back(g->m_szName);
    EXPECT_EQ(order, (std::vector<std::string>{"Ash", "Ember", "Gold"}));

    CServerGroup* ember = nullptr;
    list.ResetGroupIterator();
    list.NextGroup(&g);
    list.NextGroup(&ember);
    ASSERT_STREQ(ember->m_szName, "Ember");
    ASSERT_EQ(ember->GetServerCount(), 5);
    const CServerInfo* s = ember->FindServerByPosition(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_iCode, 47);
    EXPECT_EQ(s->m_iNumber, 8);
    EXPECT_EQ(s->m_byType, 1);
    EXPECT_STREQ(s->m_szName, "Ember-8(Non-PVP) (Open)");
    EXPECT_STREQ(ember->FindServerByPosition(1)->m_szName, "Ember-1 (Open)");    // load 99
    EXPECT_STREQ(ember->FindServerByPosition(2)->m_szName, "Ember-16 (Full)");   // load 100, index 15: type 0
    EXPECT_STREQ(ember->FindServerByPosition(3)->m_szName, "Ember-2 (Full)");    // 127
    EXPECT_STREQ(ember->FindServerByPosition(4)->m_szName, "Ember-3 (Closed)");  // 128
    EXPECT_EQ(ember->FindServerByPosition(5), nullptr);
    EXPECT_EQ(ember->m_bAllPvp, 0);  // one type with bit 0
    EXPECT_EQ(g->m_bAllPvp, 1);      // Ash: only 0 and 2
    EXPECT_STREQ(g->FindServerByPosition(0)->m_szName, "Ash-3(Gold PVP) (Open)");

    list.SetSelectedServer("Ember", 8, 2, 1, 0);
    list.ClearGroups();
    EXPECT_EQ(list.GetGroupCount(), 0);
    EXPECT_EQ(list.GetListCount(), 0);
    EXPECT_STREQ(list.GetSelectedGroupName(), "Ember");  // the choice outlives the list
    EXPECT_EQ(list.GetSelectedServerNumber(), 8);
    EXPECT_EQ(list.IsSelectedServerNonPvp(), 1);
    g_TextTable.Clear();
}

TEST(ServerList, TheSampleFileOfDatakitGivesItsGroupsToTheServersOfTheDevServer) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
    ASSERT_EQ(chdir(VASK_BINARY_DIR "/run"), 0);
    LoadTexts();
    CServerListManager list;
    list.LoadServerList();
    ASSERT_EQ(chdir(cwd), 0);
    ASSERT_EQ(list.GetGroupDescriptionCount(), 3u);
    // Code 47: group 2, number 8, of the type at index 7 of the group's record.
    const ServerGroupDescription* lantern = list.FindGroupDescription(2);
    ASSERT_NE(lantern, nullptr);
    list.InsertServer(47, 30);
    list.InsertServer(20, 12);
    list.InsertServer(2, 99);
    ASSERT_EQ(list.GetGroupCount(), 3);
    list.ResetGroupIterator();
    CServerGroup* g = nullptr;
    std::vector<std::string> names;
    while (list.NextGroup(&g)) {
        ASSERT_EQ(g->GetServerCount(), 1);
        names.push_back(g->FindServerByPosition(0)->m_szName);
        if (g->m_iGroupIndex == 2) {
            EXPECT_EQ(g->FindServerByPosition(0)->m_iNumber, 8);
            EXPECT_EQ(g->FindServerByPosition(0)->m_byType, lantern->types[7]);
        }
    }
    // By order value; Ridgeway's first servers are non-PVP, so it is no all-PVP group.
    EXPECT_EQ(names, (std::vector<std::string>{"Harbor-3 (Open)", "Ridgeway-1(Non-PVP) (Open)", "Lantern-8 (Open)"}));
    g_TextTable.Clear();
}

// The login scene's windows over the manager, with a request wire for what they send.
class LoginRoadTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        if (HasFatalFailure()) return;
        LoadTexts();
        LoadPictures({{31002, 108, 104}, {31003, 193, 78}, {31004, 160, 4}, {31005, 159, 95}, {31013, 4, 4},
                      {31014, 512, 12}, {31015, 6, 4}, {31009, 329, 245}, {31010, 156, 23}, {31131, 54, 90},
                      {31132, 54, 90}, {31136, 352, 113}, {31006, 54, 90}});
        if (HasFatalFailure()) return;
        m_pHelper.reset(new CLanguageHelper("Eng"));
        g_iSceneState = 2;
        GetServerListManager()->ClearGroups();
        // Only the groups a test describes: an earlier start-up test read the sample's descriptions.
        GetServerListManager()->ClearGroupDescriptions();
        GetUIMng().CreateLoginScene();
        WriteRecipeFile("Data\\Local\\Mix.bmd", 2);
        WriteRecipeFile("Data\\Local\\Mix2.bmd", 3);
        ASSERT_TRUE(m_Wire.Open(47));
    }
    void TearDown() override {
        GetServerListManager()->ClearGroups();
        GetServerListManager()->ClearGroupDescriptions();
        GetServerListManager()->SetSelectedServer("", -1, 0, 0, 0);
        CReconnectManager::GetInstance()->SetState(0, 0, 0, 0);
        CReconnectManager::GetInstance()->SetLoginInfo("", "");
        GetNewUISystemLogWindow()->ClearAllLines();
        g_TextTable.Clear();
        g_iSceneStep = 0;
        g_iLoginState = 0;
        LoginTest::TearDown();
        m_pHelper.reset();
    }
    // The list as the server-list handler leaves it, and the window rebuilt from it.
    void Deliver(const std::vector<std::pair<uint16_t, uint8_t>>& servers) {
        std::vector<uint8_t> f = {0xC2, 0, 0, 0xF4, 0x06, static_cast<uint8_t>(servers.size() >> 8),
                                  static_cast<uint8_t>(servers.size())};
        for (const auto& s : servers) f.insert(f.end(), {static_cast<uint8_t>(s.first), static_cast<uint8_t>(s.first >> 8), s.second, 0});
        f[1] = static_cast<uint8_t>(f.size() >> 8);
        f[2] = static_cast<uint8_t>(f.size());
        EXPECT_TRUE(DispatchGamePacket(0xF4, f.data(), static_cast<int>(f.size()), false));
    }
    CUIMng& Mng() { return GetUIMng(); }
    // The account and password of a login request as the peer reads them, through the record key.
    static std::pair<std::string, std::string> LoginFields(const std::vector<uint8_t>& plain) {
        uint8_t a[10], p[20];
        std::memcpy(a, &plain[4], 10);
        std::memcpy(p, &plain[14], 20);
        Xor3ByteKey(a, 10);
        Xor3ByteKey(p, 20);
        return {std::string(reinterpret_cast<char*>(a), 10), std::string(reinterpret_cast<char*>(p), 20)};
    }
    // The connect-server requests are not chained: the bytes as they went.
    std::vector<uint8_t> Raw(size_t n) { return m_Wire.peer->Receive(n, 2000); }
    std::unique_ptr<CLanguageHelper> m_pHelper;
    nettest::RequestWire m_Wire;
};

TEST_F(LoginRoadTest, GroupsTakeTheirButtonsByColumnAndOrderAndAClickAsksForTheListAgain) {
    CServerListManager* list = GetServerListManager();
    for (int i = 0; i < 12; ++i) list->AddGroupDescription(static_cast<uint16_t>(i), Group(("L" + std::to_string(i)).c_str(), 0, 40 - i));
    list->AddGroupDescription(20, Group("Centre-late", 2, 9));
    list->AddGroupDescription(21, Group("Centre", 2, 8));
    list->AddGroupDescription(22, Group("Right", 1, 50));
    std::vector<std::pair<uint16_t, uint8_t>> servers;
    for (int i = 0; i < 12; ++i) servers.push_back({static_cast<uint16_t>(i * 20), 5});
    for (int g = 20; g <= 22; ++g) servers.push_back({static_cast<uint16_t>(g * 20), 5});
    Deliver(servers);
    CServerSelWin& w = Mng().m_ServerSelWin;
    ASSERT_TRUE(w.IsShow());
    EXPECT_TRUE(Mng().m_LoginMainWin.IsShow());
    // The lower order value takes the centre; the first ten of the column by order, L11 first.
    EXPECT_STREQ(w.GetGroupButton(0).GetText(), "Centre");
    EXPECT_STREQ(w.GetGroupButton(1).GetText(), "L11");
    EXPECT_STREQ(w.GetGroupButton(10).GetText(), "L2");
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(w.GetGroupButton(i).IsShow()) << i;
    EXPECT_TRUE(w.GetGroupButton(11).IsShow());
    EXPECT_FALSE(w.GetGroupButton(12).IsShow());
    EXPECT_TRUE(w.GetDecoration(0).IsShow());
    int unlisted = 0;
    list->ResetGroupIterator();
    for (CServerGroup* g = nullptr; list->NextGroup(&g);) unlisted += g->m_iButtonIndex < 0;
    EXPECT_EQ(unlisted, 3);  // L1, L0 and the later centre group

    // A group button: checked, and the list asked for again (C1 04 F4 06) on every click.
    for (int round = 0; round < 2; ++round) {
        Click(w.GetGroupButton(3));
        EXPECT_TRUE(w.GetGroupButton(3).IsCheck());
        EXPECT_EQ(Raw(4), (std::vector<uint8_t>{0xC1, 0x04, 0xF4, 0x06}));
    }
    Click(w.GetGroupButton(11));
    EXPECT_FALSE(w.GetGroupButton(3).IsCheck());
    EXPECT_TRUE(w.GetGroupButton(11).IsCheck());
    EXPECT_EQ(Raw(4), (std::vector<uint8_t>{0xC1, 0x04, 0xF4, 0x06}));

    // The next list shows the chosen group's servers; a column of 3 hides the rest up to 10.
    Deliver({{0, 5}, {20, 5}, {40, 5}, {440, 5}, {441, 5}});
    EXPECT_EQ(w.GetServerCount(), 2);
    EXPECT_STREQ(w.GetServerButton(0).GetText(), "Right-1 (Open)");
    EXPECT_TRUE(w.GetServerButton(1).IsShow());
    EXPECT_FALSE(w.GetServerButton(2).IsShow());
    EXPECT_TRUE(w.GetGroupButton(3).IsShow());
    EXPECT_FALSE(w.GetGroupButton(4).IsShow());
    EXPECT_TRUE(w.GetArrow(1).IsShow());
    EXPECT_FALSE(w.GetArrow(0).IsShow());
}

TEST_F(LoginRoadTest, AnOpenServerIsAskedForAFullOneGivesItsMessageAndTheWindowHolds16) {
    CServerListManager* list = GetServerListManager();
    list->AddGroupDescription(14, Group("Harbor", 0, 0, "000000000001000"));
    list->AddGroupDescription(15, Group("Quay", 0, 1));
    Deliver({{0x0123, 45}, {281, 110}, {282, 200}});
    CServerSelWin& w = Mng().m_ServerSelWin;
    Click(w.GetGroupButton(1));
    Raw(4);
    Deliver({{0x0123, 45}, {281, 110}, {282, 200}});
    ASSERT_EQ(w.GetServerCount(), 3);
    // Fewer than 10 servers start at the columns' top.
    EXPECT_EQ(w.GetServerButton(0).GetYPos(), w.GetYPos() + 156);
    EXPECT_EQ(w.GetServerGauge(0).GetBar().GetXPos(), w.GetServerButton(0).GetXPos() + 16);

    // Load 200 does nothing; 110 shows kind 99 and sends nothing.
    Click(w.GetServerButton(2));
    EXPECT_EQ(Mng().GetMsgWinKind(), 0);
    Click(w.GetServerButton(1));
    EXPECT_EQ(Mng().GetMsgWinKind(), 99);
    Mng().CloseMsgWin();
    // Code 0x0123 with load 45: C1 06 F4 03 23 01, the window hides, the choice is kept.
    CNewUISystemLogWindow* systemLog = GetNewUISystemLogWindow();
    systemLog->ClearAllLines();
    g_TextTable.AddText(470, "Connecting.");
    g_TextTable.AddText(471, "Please wait.");
    Click(w.GetServerButton(0));
    EXPECT_EQ(Raw(6), (std::vector<uint8_t>{0xC1, 0x06, 0xF4, 0x03, 0x23, 0x01}));
    std::vector<std::string> systemLines;
    for (int i = 0; i < systemLog->GetLineCount(); ++i)
        systemLines.push_back(std::to_string(systemLog->GetLine(i)->type) + " " + systemLog->GetLine(i)->text);
    EXPECT_EQ(systemLines, (std::vector<std::string>{"3 Connecting.", "3 Please wait."}));
    EXPECT_FALSE(w.IsShow());
    EXPECT_STREQ(list->GetSelectedGroupName(), "Harbor");
    EXPECT_EQ(list->GetSelectedServerNumber(), 12);
    EXPECT_EQ(list->GetSelectedServerType(), 1);
    EXPECT_EQ(list->GetSelectedServerKind(), 2);  // non-PVP in a mixed group
    EXPECT_EQ(list->IsSelectedGroupFirst(), 1);   // order value 0
    Deliver({{0x0123, 45}});
    EXPECT_EQ(list->IsSelectedGroupFirst(), 0);  // a new list resets it

    // 12 servers: the first button 52 pixels above the columns' top; 20 servers: 16 buttons.
    std::vector<std::pair<uint16_t, uint8_t>> many;
    for (uint16_t c = 280; c < 292; ++c) many.push_back({c, 1});
    Deliver(many);
    EXPECT_EQ(w.GetServerCount(), 12);
    EXPECT_EQ(w.GetServerButton(0).GetYPos(), w.GetYPos() + 156 - 52);
    for (uint16_t c = 292; c < 300; ++c) many.push_back({c, 1});
    Mng().ShowWin(&w);
    Deliver(many);
    EXPECT_EQ(w.GetServerCount(), 16);
    EXPECT_TRUE(w.GetServerButton(15).IsShow());
    EXPECT_STREQ(w.GetServerButton(15).GetText(), "Harbor-16 (Open)");
}

TEST_F(LoginRoadTest, AServerListCountPastTheFrameDropsTheList) {
    GetServerListManager()->AddGroupDescription(0, Group("Harbor", 0, 0));
    Deliver({{0x0003, 9}});
    // A count of 600 in a frame that holds two entries: nothing of it is read, the shown list stays.
    const std::vector<uint8_t> f = {0xC2, 0x00, 0x0F, 0xF4, 0x06, 0x02, 0x58, 0, 0, 9, 0, 1, 0, 9, 0};
    EXPECT_TRUE(DispatchGamePacket(0xF4, f.data(), static_cast<int>(f.size()), false));
    EXPECT_EQ(GetServerListManager()->GetListCount(), 1);
    CServerGroup* g = nullptr;
    GetServerListManager()->ResetGroupIterator();
    ASSERT_TRUE(GetServerListManager()->NextGroup(&g));
    EXPECT_EQ(g->GetServerCount(), 1);
    ASSERT_NE(g->FindServerByPosition(0), nullptr);
    EXPECT_EQ(g->FindServerByPosition(0)->m_iCode, 3);
}

TEST_F(LoginRoadTest, TheLoginWindowSendsTheWholeAccountAndPasswordAndKeepsThePasswordOutOfTheLog) {
    nettest::TestLog log("login_road_request.log");
    std::memcpy(g_ClientInfo.m_bySerial1, "SERIAL-ONE-00001", 16);
    std::memcpy(g_ClientInfo.m_bySerial2, "SERIAL-TWO-00002", 16);
    CUIMng& m = Mng();
    CLoginWin& w = m.m_LoginWin;
    g_iSceneStep = 2;
    m.ShowWin(&w);
    Step();
    const std::string account = "tenletters", password = "twenty-chars-secret9";
    ASSERT_EQ(password.size(), 20u);
    w.GetAccountBox()->SetText((account + "x").c_str());  // the box refuses an eleventh character
    w.GetPasswordBox()->SetText((password + "y").c_str());
    GetServerListManager()->SetSelectedServer("Vintrel", 3, 1, 0, 0);
    Input().key = 13;
    Step();
    EXPECT_FALSE(w.IsShow());
    EXPECT_EQ(g_iSceneStep, 19);
    EXPECT_EQ(g_iLoginState, 1);
    std::vector<uint8_t> plain = m_Wire.Next(90);
    ASSERT_EQ(plain.size(), 59u);
    EXPECT_EQ(m_Wire.wireSize, 90u);
    EXPECT_EQ(LoginFields(plain), std::make_pair(account, password));
    EXPECT_NE(std::memcmp(&plain[4], account.data(), 10), 0);  // scrambled on the wire
    EXPECT_EQ(0, std::memcmp(&plain[43], "SERIAL-TWO-00002", 16));  // the edition's group
    EXPECT_EQ(g_LoginAccount[11], 1);
    EXPECT_TRUE(log.Contains("> Login Request.\r\n> Try to Login \"tenletters\"\r\n"));
    EXPECT_FALSE(log.Contains("twenty"));
    EXPECT_EQ(g_MixRecipeMgr.GetRecipes(0)->GetCount(), 2);  // read again at every login request

    // A second OK while the request is under way sends nothing.
    m.ShowWin(&w);
    Input().key = 13;
    Step();
    EXPECT_TRUE(m_Wire.Next(1, 200).empty());
    g_LoginAccount[11] = 0;

    // The reconnection keeper was given both whole: its re-login after a lost link sends them again.
    CReconnectManager* reconnect = CReconnectManager::GetInstance();
    reconnect->SetState(CReconnectManager::STATE_RECONNECTING, CReconnectManager::STAGE_LOGIN, 10000, 30000);  // as a connect leaves it
    platform::ManualClockAdvance(10000);
    reconnect->Update();
    ASSERT_TRUE(reconnect->IsLoginSent());
    plain = m_Wire.Next(90);
    ASSERT_EQ(plain.size(), 59u);
    EXPECT_EQ(LoginFields(plain), std::make_pair(account, password));
}

// The account of a login request is the one the next start remembers: the start-up's settings read
// finds it where the window stored it.
TEST_F(LoginRoadTest, TheAccountOfALoginRequestIsTheOneTheNextStartRemembers) {
    test_support::ScratchFolder home;
    ASSERT_TRUE(home.Create("login_id"));
    home.UseAsConfigHome();
    char savedId[sizeof g_AccountId];
    std::memcpy(savedId, g_AccountId, sizeof savedId);
    const int savedSound = g_bSoundOn, savedMusic = g_bMusicOn, savedResolution = g_iResolution,
              savedDepth = g_iColorDepth;
    const bool savedHealthBar = g_bShowHealthBar;

    CUIMng& m = Mng();
    CLoginWin& w = m.m_LoginWin;
    g_iSceneStep = 2;
    m.ShowWin(&w);
    Step();
    w.GetAccountBox()->SetText("wanderer7");
    w.GetPasswordBox()->SetText("secret");
    Input().key = 13;
    Step();
    ASSERT_EQ(g_iLoginState, 1);
    ASSERT_EQ(m_Wire.Next(90).size(), 59u);

    ASSERT_TRUE(ReadClientConfig());
    EXPECT_STREQ(g_AccountId, "wanderer7");

    std::memcpy(g_AccountId, savedId, sizeof savedId);
    g_bSoundOn = savedSound;
    g_bMusicOn = savedMusic;
    g_iResolution = savedResolution;
    g_iColorDepth = savedDepth;
    g_bShowHealthBar = savedHealthBar;
}

TEST_F(LoginRoadTest, TheServerGroupChoosesTheRecipeFileAndWithoutItNoRequestGoesOut) {
    fixture::FailureRecorder failures(".");
    CUIMng& m = Mng();
    CLoginWin& w = m.m_LoginWin;
    const auto login = [&](const char* group) {
        g_iSceneStep = 2;
        GetServerListManager()->SetSelectedServer(group, 3, 1, 0, 0);
        m.ShowWin(&w);
        w.GetAccountBox()->SetText("wren");
        w.GetPasswordBox()->SetText("tidal9moss");
        Input().key = 13;
        Step();
    };
    login("FINAL");
    EXPECT_EQ(g_MixRecipeMgr.GetRecipes(0)->GetCount(), 3);
    EXPECT_EQ(m_Wire.Next(90).size(), 59u);

    ASSERT_EQ(std::remove(platform::ResolvePath("Data\\Local\\Mix.bmd").c_str()), 0);
    login("Harbor");
    EXPECT_EQ(g_iSceneStep, 2);  // the request never left
    EXPECT_TRUE(m_Wire.Next(1, 200).empty());
    EXPECT_EQ(failures.SentDestroys(), 1);
    EXPECT_NE(failures.Log().find("Data\\Local\\Mix.bmd - File not exist."), std::string::npos);
}

TEST_F(LoginRoadTest, EmptyBoxesRaiseTheirMessagesWhoseOkGivesTheBoxBack) {
    CUIMng& m = Mng();
    CLoginWin& w = m.m_LoginWin;
    g_iSceneStep = 2;
    struct Case {
        const char* account;
        const char* password;
        int kind;
        bool passwordFocus;
    };
    for (const Case& k : {Case{"", "pw", 100, false}, Case{"wren", "", 101, true}}) {
        SCOPED_TRACE(k.kind);
        m.ShowWin(&w);
        w.GetAccountBox()->SetText(k.account);
        w.GetPasswordBox()->SetText(k.password);
        Click(w.GetButton(0));
        EXPECT_EQ(m.GetMsgWinKind(), k.kind);
        EXPECT_FALSE(w.IsShow());
        EXPECT_EQ(g_iSceneStep, 2);
        EXPECT_TRUE(m_Wire.Next(1, 100).empty());
        Click(m.m_MsgWin.GetButton(0));
        EXPECT_TRUE(w.IsShow());
        EXPECT_EQ(w.GetPasswordBox()->HaveFocus(), k.passwordFocus);
        EXPECT_EQ(w.GetAccountBox()->HaveFocus(), !k.passwordFocus);
    }
    // Before a game server answered, OK does nothing at all.
    g_iSceneStep = 0;
    w.GetAccountBox()->SetText("");
    Click(w.GetButton(0));
    EXPECT_TRUE(w.IsShow());
    EXPECT_FALSE(m.m_MsgWin.IsShow());
}

TEST_F(LoginRoadTest, LoginResultsShowTheirKindsWithTheirTextsAndOkLetsThePlayerTryAgain) {
    const struct {
        uint8_t result;
        int kind;
        int text;
        int secondText;
    } cases[] = {
        {0, 21, 407, 0},  {2, 22, 414, 0},   {3, 23, 415, 0},   {4, 24, 416, 0},   {5, 25, 417, 0},
        {6, 26, 405, 406}, {7, 27, 408, 0},  {8, 28, 409, 0},   {9, 37, 433, 0},   {10, 29, 410, 0},
        {11, 30, 411, 0}, {12, 31, 412, 0},  {13, 32, 413, 0},  {14, 27, 408, 0},  {17, 38, 435, 0},
        {0x40, 39, 3118, 0}, {0xC0, 34, 597, 0}, {0xD1, 35, 598, 0}, {0xC2, 36, 599, 0}, {0xD3, 27, 408, 0},
    };
    for (const auto& c : cases) {
        g_TextTable.AddText(c.text, ("text " + std::to_string(c.text)).c_str());
        if (c.secondText) g_TextTable.AddText(c.secondText, ("text " + std::to_string(c.secondText)).c_str());
    }
    CUIMng& m = Mng();
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.result));
        m.CloseMsgWin();
        g_iSceneStep = 19;
        const uint8_t f[] = {0xC1, 0x05, 0xF1, 0x01, c.result};
        EXPECT_TRUE(DispatchGamePacket(0xF1, f, sizeof(f), false));
        EXPECT_EQ(m.GetMsgWinKind(), c.kind);
        EXPECT_TRUE(m.m_MsgWin.IsShow());
        EXPECT_EQ(m.m_MsgWin.GetLine(0), "text " + std::to_string(c.text));
        EXPECT_EQ(m.m_MsgWin.GetLine(1), c.secondText ? "text " + std::to_string(c.secondText) : std::string());
        EXPECT_EQ(g_iSceneStep, 19);
    }
    // A wrong password: OK brings the login window back with the password box, step 2 again.
    m.CloseMsgWin();
    const uint8_t wrong[] = {0xC1, 0x05, 0xF1, 0x01, 0x00};
    DispatchGamePacket(0xF1, wrong, sizeof(wrong), false);
    Step();
    Input().key = 13;
    Step();
    EXPECT_TRUE(m.m_LoginWin.IsShow());
    EXPECT_TRUE(m.m_LoginWin.GetPasswordBox()->HaveFocus());
    EXPECT_EQ(g_iSceneStep, 2);
    // Accepted: step 20, login state 2, no message.
    m.CloseMsgWin();
    const uint8_t accepted[] = {0xC1, 0x05, 0xF1, 0x01, 0x01};
    DispatchGamePacket(0xF1, accepted, sizeof(accepted), false);
    EXPECT_EQ(g_iSceneStep, 20);
    EXPECT_EQ(g_iLoginState, 2);
    EXPECT_EQ(m.GetMsgWinKind(), 0);
}

TEST_F(LoginRoadTest, TheJoinAnswerOpensTheLoginWindowAndAMismatchHidesItAgain) {
    CUIMng& m = Mng();
    const CClientInfo saved = g_ClientInfo;
    const uint8_t v[7] = {'3', '.', '1', '4', '.', '1', '5'};
    std::memcpy(g_ClientInfo.m_byVersion, v, 7);
    uint8_t sent[5];
    for (int n = 1; n <= 5; ++n) sent[n - 1] = static_cast<uint8_t>(v[CLIENT_INFO_VERSION_POSITIONS[n - 1]] - n);
    std::vector<uint8_t> f = {0xC1, 12, 0xF1, 0x00, 0x01, 0x12, 0x34};
    f.insert(f.end(), sent, sent + 5);
    g_iLoginState = 0;
    EXPECT_TRUE(DispatchGamePacket(0xF1, f.data(), static_cast<int>(f.size()), false));
    EXPECT_TRUE(m.m_LoginWin.IsShow());
    EXPECT_EQ(g_iSceneStep, 2);
    // The machine identifier follows: 50 bytes, C1 F3 09, ending in 00 03.
    const std::vector<uint8_t> id = m_Wire.Next(50);
    ASSERT_EQ(id.size(), 50u);
    EXPECT_EQ((std::vector<uint8_t>(id.begin(), id.begin() + 4)), (std::vector<uint8_t>{0xC1, 50, 0xF3, 0x09}));
    EXPECT_EQ(id[48], 0);
    EXPECT_EQ(id[49], 3);

    f[9] ^= 1;
    EXPECT_TRUE(DispatchGamePacket(0xF1, f.data(), static_cast<int>(f.size()), false));
    EXPECT_FALSE(m.m_LoginWin.IsShow());
    EXPECT_EQ(m.GetMsgWinKind(), 111);
    g_ClientInfo = saved;
}

TEST_F(LoginRoadTest, EscapeInTheLoginWindowGoesBackToTheConnectServerAndOpensNoMenu) {
    nettest::TestLog log("login_road_cancel.log");
    const CClientInfo saved = g_ClientInfo;
    g_ClientInfo.SetServer("127.0.0.7", 44477);
    CUIMng& m = Mng();
    g_iSceneStep = 2;
    g_iLoginState = 0;
    m.ShowWin(&m.m_LoginWin);
    Step();
    Input().key = 27;
    Step();
    EXPECT_FALSE(m.m_LoginWin.IsShow());
    EXPECT_FALSE(m.m_SysMenuWin.IsShow());
    EXPECT_FALSE(m.IsEscapeToggled());
    EXPECT_EQ(g_iSceneStep, 0);
    EXPECT_TRUE(log.Contains("[Connect to Server] ip address = 127.0.0.7, port = 44477\r\n")) << log.Text();
    g_SocketClient.Close();
    g_ClientInfo = saved;
}

// Cancelled while the password box had the keyboard: the window, opened again by the next join
// answer, has no password and gives the account box the keyboard, so a typed account lands there.
TEST_F(LoginRoadTest, OpenedAgainAfterCancelTheWindowHasNoPasswordAndTheAccountBoxHasTheKeyboard) {
    const CClientInfo saved = g_ClientInfo;
    g_ClientInfo.SetServer("127.0.0.7", 44477);
    CUIMng& m = Mng();
    CLoginWin& w = m.m_LoginWin;
    g_iSceneStep = 2;
    g_iLoginState = 0;
    m.ShowWin(&w);
    Step();
    m.Render();
    w.GetAccountBox()->SetText("alder");
    w.GetPasswordBox()->SetText("secret");
    w.GetPasswordBox()->GiveFocus(0);
    Input().key = 27;
    Step();
    ASSERT_FALSE(w.IsShow());
    EXPECT_FALSE(w.GetPasswordBox()->HaveFocus());
    EXPECT_FALSE(w.GetAccountBox()->HaveFocus());

    g_iSceneStep = 2;
    m.ShowWin(&w);
    Step();
    m.Render();
    EXPECT_TRUE(w.GetAccountBox()->HaveFocus());
    for (char16_t c : std::u16string(u"birch")) platform::PostMessage(platform::MSG_CHAR, c, 1);
    platform::Message msg;
    while (platform::PeekMessage(&msg, true)) platform::DispatchMessage(msg);
    char text[32] = {};
    w.GetAccountBox()->GetText(text, sizeof(text));
    EXPECT_STREQ(text, "birch");  // the old account was selected and typed over
    w.GetPasswordBox()->GetText(text, sizeof(text));
    EXPECT_STREQ(text, "");
    g_SocketClient.Close();
    g_ClientInfo = saved;
}

TEST(LoginNames, OnlyAsciiLettersAndDigitsAreValid) {
    const struct {
        const char* text;
        bool invalid;
    } cases[] = {{"", false}, {"Wren42", false}, {"abcXYZ09", false}, {"a_b", true}, {"a b", true},
                 {"\xB0\xA1", true}, {"ok\xB0", true}, {"-", true}};
    for (const auto& c : cases) EXPECT_EQ(IsInvalidNameText(c.text), c.invalid) << c.text;
}

}  // namespace
