// The characters of an account against the dev server process: the list with the class cards,
// creation by the server's name rules, deletion with the account's delete code, the account file
// that keeps them across a restart, and an account name that cannot steer the file's path.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/login_scene.h"
#include "core/language_helper.h"
#include "core/scene_state.h"
#include "devserver/store/store.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "platform/paths.h"
#include "support/devserver_process.h"
#include "ui/login/server_list_manager.h"
#include "net/client_info.h"
#include "net/game_session.h"
#include "net/packet_builder.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "platform/window.h"
#include "support/display.h"
#include "support/test_files.h"
#include "ui/login/char_make_win.h"
#include "ui/login/char_sel_main_win.h"
#include "ui/login/delete_code_input.h"
#include "ui/login/login_win.h"
#include "ui/login/ui_mng.h"

namespace {

const std::string kHost = nettest::TestHost(13);
const uint16_t kConnectPort = 44413;
const uint16_t kGamePort = 55941;

class DevServerCharacters : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();  // the client window
        m_Dir = std::string(VASK_BINARY_DIR) + "/devserver_characters_" + std::to_string(getpid());
        ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(m_Dir));
        // An account whose name is no name a server takes.
        std::string error;
        ASSERT_TRUE(OpenDevStore(m_Dir + "/Data/Server/world.db", &error)) << error;
        ASSERT_TRUE(PutDevAccount("../evil", "evil1pass", "1111111"));
        CloseDevStore();
        ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(m_Dir));
        ASSERT_TRUE(LoadClientInfo((m_Dir + "/Data/Local/Main.bmd").c_str()));
        ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
        // The windows load their pictures from the run folder.
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
        m_SavedCwd = cwd;
        ASSERT_EQ(chdir(m_Dir.c_str()), 0);
        g_SocketClient.InitStreamTransform();
        std::memset(&m_Hero, 0, sizeof(m_Hero));
        g_HeroAttributes = &m_Hero;
        m_pHelper.reset(new CLanguageHelper("Eng"));
        platform::ResetMessageQueue();
        for (int i = 0; i < 5; ++i) g_Characters[i].Object.Live = false;
    }
    void TearDown() override {
        g_SocketClient.Close();
        m_Server.Stop();
        GetUIMng().Release();
        for (int i = 0; i < 5; ++i) g_Characters[i].Object.Live = false;
        g_iLoginState = 0;
        g_iSceneStep = 0;
        g_iSceneState = 1;
        g_SelectedCharacterSlot = -1;
        SetClassCards(0);
        g_HeroAttributes = nullptr;
        m_pHelper.reset();
        g_SendKey = CPacketCipherKeys();
        g_ReceiveKey = CPacketCipherKeys();
        platform::DestroyMainWindow();
        if (!m_SavedCwd.empty()) { EXPECT_EQ(chdir(m_SavedCwd.c_str()), 0); }
        if (!HasFailure() && !m_Dir.empty()) std::system(("rm -rf '" + m_Dir + "'").c_str());
    }

    // The server started, the first game server joined, the account logged in and its list applied.
    void LogInAndList(const char* account, const char* password) {
        // A log of its own for each run: the start waits for its listening line.
        const std::string log = m_Dir + "/devserver" + std::to_string(++m_iRuns) + ".log";
        ASSERT_TRUE(m_Server.Start(m_Dir, log));
        g_iSceneState = 2;
        g_iSceneStep = 0;
        g_iLoginState = 0;
        ASSERT_TRUE(ConnectToServer(kHost.c_str(), kConnectPort));
        ASSERT_TRUE(test_support::PumpClientUntil([] { return GetServerListManager()->GetListCount() > 0; }))
            << m_Server.Log();
        SendRequestServerAddress(0);
        ASSERT_TRUE(test_support::PumpClientUntil([] { return g_iSceneStep == 2; })) << m_Server.Log();
        SendRequestLogIn(account, password);
        ASSERT_TRUE(test_support::PumpClientUntil([] { return g_iSceneStep == 20; })) << m_Server.Log();
        for (int i = 0; i < 5; ++i) g_Characters[i].Object.Live = false;
        SetClassCards(0);
        g_iSceneState = 4;
        g_iSceneStep = 50;
        GetUIMng().CreateCharacterScene();
        SendRequestCharacterList();
        ASSERT_TRUE(test_support::PumpClientUntil([] { return g_iSceneStep == 51 && g_byClassCards[1]; })) << m_Server.Log();
    }
    void Restart() {
        g_SocketClient.Close();
        EXPECT_EQ(m_Server.Stop(), 0);
        GetUIMng().Release();
        GetServerListManager()->ClearGroups();
    }
    // Sends the creation request and waits for its answer: the message kind it leaves, 0 when created.
    int Create(const char* name, int classNumber) {
        GetUIMng().CloseMsgWin();
        g_iSceneStep = 52;
        g_CreateCharacterClass[0] = static_cast<uint8_t>(classNumber);
        SendRequestCreateCharacter(name, classNumber);
        const bool answered = test_support::PumpClientUntil(
            [] { return g_iSceneStep == 53 || GetUIMng().GetMsgWinKind() == 54 || GetUIMng().GetMsgWinKind() == 55; });
        EXPECT_TRUE(answered) << m_Server.Log();
        return g_iSceneStep == 53 ? 0 : GetUIMng().GetMsgWinKind();
    }
    int SlotOf(const char* name) const {
        for (int i = 0; i < 5; ++i)
            if (g_Characters[i].Object.Live && std::strcmp(g_Characters[i].Name, name) == 0) return i;
        return -1;
    }
    // The deletion request with the code, and the message kind of its answer.
    int Delete(const char* name, const char* code) {
        g_SelectedCharacterSlot = SlotOf(name);
        GetUIMng().CloseMsgWin();
        SetDeleteCodeText(code);
        RequestDeleteCharacter();
        GetUIMng().PopUpMsgWin(93);
        const bool answered = test_support::PumpClientUntil([] { return GetUIMng().GetMsgWinKind() != 93; });
        EXPECT_TRUE(answered) << m_Server.Log();
        return GetUIMng().GetMsgWinKind();
    }

    // The names of the account's characters in the run folder's store, by slot.
    std::vector<std::string> StoredNames(const std::string& account) {
        std::string error;
        std::vector<std::string> names;
        EXPECT_TRUE(OpenDevStore(m_Dir + "/Data/Server/world.db", &error)) << error;
        for (const DevCharacter& c : LoadDevCharacters(account)) names.push_back(c.name);
        CloseDevStore();
        return names;
    }

    std::string m_Dir;
    std::string m_SavedCwd;
    int m_iRuns = 0;
    std::unique_ptr<CLanguageHelper> m_pHelper;
    HeroAttributes m_Hero;
    test_support::DevServerProcess m_Server{kHost, kConnectPort, kGamePort};
};

TEST_F(DevServerCharacters, CreatedCharactersOutliveARestartAndOnlyTheRightCodeDeletes) {
    LogInAndList("wren", "tidal9moss");
    // The cards: classes 4 and 6 besides the three of every account.
    EXPECT_EQ(g_byClassCards[0], 0);
    EXPECT_EQ(g_byClassCards[1], 1);
    EXPECT_EQ(g_byClassCards[2], 0);
    EXPECT_EQ(g_byClassCards[3], 1);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(g_Characters[i].Object.Live);

    struct Made {
        const char* name;
        int classNumber;
    };
    const Made made[] = {{"Ashgrove", 0}, {"Bramble", 1}, {"Cinderly", 2}, {"Dovetail", 4}, {"Emberly", 6}};
    for (const Made& m : made) EXPECT_EQ(Create(m.name, m.classNumber), 0) << m.name;
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(g_Characters[i].Name, made[i].name);
        EXPECT_EQ(g_Characters[i].Class & 7, made[i].classNumber);
    }
    // Refusals of the server: no free slot is left, so everything is refused now.
    EXPECT_EQ(Create("Fablewood", 1), 55);
    EXPECT_EQ(Delete("Bramble", "0000000"), 98);  // a wrong code deletes nothing
    EXPECT_TRUE(g_Characters[1].Object.Live);
    EXPECT_EQ(Delete("Bramble", "4820613"), 96);
    EXPECT_FALSE(g_Characters[1].Object.Live);
    // With a slot free: a taken name, a name the server does not take, a class without its card.
    EXPECT_EQ(Create("ashgrove", 1), 54);
    EXPECT_EQ(Create("ab_cd", 1), 54);
    EXPECT_EQ(Create("Fablewood", 3), 55);

    // Another run of the server: the four are still there, in their slots.
    Restart();
    LogInAndList("wren", "tidal9moss");
    EXPECT_STREQ(g_Characters[0].Name, "Ashgrove");
    EXPECT_FALSE(g_Characters[1].Object.Live);
    EXPECT_STREQ(g_Characters[2].Name, "Cinderly");
    EXPECT_STREQ(g_Characters[3].Name, "Dovetail");
    EXPECT_STREQ(g_Characters[4].Name, "Emberly");
    EXPECT_EQ(g_Characters[4].Class & 7, 6);
    EXPECT_EQ(g_Characters[3].Level, 1);

    // The store holds them, and the delete code is in no log.
    EXPECT_EQ(StoredNames("wren"), (std::vector<std::string>{"Ashgrove", "Cinderly", "Dovetail", "Emberly"}));
    // Each starts with its class's own statistics, the figures the creation window showed.
    struct Start {
        const char* name;
        uint32_t strength, agility, vitality, energy;
    };
    const Start starts[] = {{"Ashgrove", 18, 18, 15, 30}, {"Cinderly", 22, 25, 20, 15}, {"Dovetail", 26, 20, 20, 15},
                            {"Emberly", 32, 27, 25, 20}};
    std::string error;
    ASSERT_TRUE(OpenDevStore(m_Dir + "/Data/Server/world.db", &error)) << error;
    for (const Start& s : starts) {
        DevProgress p;
        EXPECT_TRUE(LoadDevCharacterProgress(s.name, &p)) << s.name;
        EXPECT_EQ((std::vector<uint32_t>{p.strength, p.agility, p.vitality, p.energy}),
                  (std::vector<uint32_t>{s.strength, s.agility, s.vitality, s.energy}))
            << s.name;
    }
    CloseDevStore();
    const std::string firstRun = test_support::ReadWholeFile(m_Dir + "/devserver1.log");
    EXPECT_EQ(firstRun.find("4820613"), std::string::npos);
    EXPECT_EQ(firstRun.find("34 38 32 30 36 31 33"), std::string::npos);
    EXPECT_NE(firstRun.find("gs C1 F3 02 [42 72"), std::string::npos);  // the name shows, the code is masked
}

TEST_F(DevServerCharacters, AnAccountNameCannotSteerTheFilePath) {
    LogInAndList("../evil", "evil1pass");
    EXPECT_EQ(Create("Grimsby", 0), 55);
    EXPECT_FALSE(platform::FileExists((m_Dir + "/Data/Server/evil.txt").c_str()));
    EXPECT_TRUE(StoredNames("../evil").empty());
}

}  // namespace
