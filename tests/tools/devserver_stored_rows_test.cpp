// What the dev server keeps on disk: a damaged row of accounts, characters or places stops the start with its
// file and line, leftovers of an interrupted write are removed, and the delete answers by code and name.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/characters.h"
#include "devserver/dev_server.h"
#include "devserver/request_log.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "support/test_files.h"

namespace {

const std::string kSampleAccounts = "wren\ttidal9moss\t4820613\noakley\tember4pine\t9175302\n";
const std::string kCharacter = "0\tAlpha\t1\t00\t00\tFF\t" + std::string(34, 'F') + "\n";

class DevServerStoredRows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Folder.Create("devserver_rows"));
        ASSERT_EQ(::mkdir((m_Folder.Path() + "/Data").c_str(), 0755), 0);
        ASSERT_EQ(::mkdir((m_Folder.Path() + "/Data/Server").c_str(), 0755), 0);
        ASSERT_EQ(::mkdir((m_Folder.Path() + "/Data/Server/characters").c_str(), 0755), 0);
    }
    void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(test_support::WriteWholeFile(m_Folder.Path() + "/Data/Server/" + name, text));
    }
    // Runs the server on the folder until it stops; its exit code and what it said on standard error.
    int Run(std::string* said) {
        DevServerConfig config;
        config.dataDir = m_Folder.Path();
        config.logPath = m_Folder.Path() + "/devserver.log";
        volatile int stop = 1;
        ::testing::internal::CaptureStderr();
        const int rc = RunDevServer(config, &stop);
        *said = ::testing::internal::GetCapturedStderr();
        return rc;
    }
    test_support::ScratchFolder m_Folder;
};

TEST_F(DevServerStoredRows, ADamagedRowStopsTheStartNamingItsFileAndLine) {
    struct Case {
        const char* what;
        std::string accounts, characters, places;
        std::string named;  // file and line the message names
    };
    const std::string hexSign = "0\tAlpha\t1\t00\t00\tFF\t-0" + std::string(32, 'F') + "\n";
    const std::string shortHex = "0\tAlpha\t1\t00\t00\tFF\t" + std::string(33, 'F') + "\n";
    const Case cases[] = {
        {"an account twice", kSampleAccounts + "wren\tother\t1\n", "", "", "accounts.txt:3:"},
        {"an account of one field", "# accounts\n" + kSampleAccounts + "lonely\n", "", "", "accounts.txt:4:"},
        {"a password too long", "wren\t" + std::string(21, 'p') + "\t1\n", "", "", "accounts.txt:1:"},
        {"a sign in the hex bytes", kSampleAccounts, "# slots\n" + hexSign, "", "wren.txt:2:"},
        {"an odd count of hex digits", kSampleAccounts, shortHex, "", "wren.txt:1:"},
        {"a slot twice", kSampleAccounts, kCharacter + kCharacter, "", "wren.txt:2:"},
        {"a place out of range", kSampleAccounts, "", "Alpha\t0\t125\t300\t3\n", "world.txt:1:"},
        {"a name with a blank", kSampleAccounts, "", "Al pha\t0\t125\t125\t3\n", "world.txt:1:"},
        {"a place with a field more", kSampleAccounts, "", "Alpha\t0\t125\t125\t3\t9\n", "world.txt:1:"},
        {"a name placed twice", kSampleAccounts, "", "Alpha\t0\t1\t1\t3\nAlpha\t0\t2\t2\t3\n", "world.txt:2:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("accounts.txt", c.accounts);
        Write("characters/wren.txt", c.characters);
        Write("world.txt", c.places);
        std::string said;
        EXPECT_EQ(Run(&said), 2);
        EXPECT_NE(said.find(c.named), std::string::npos) << said;
        EXPECT_EQ(said.find("server keys"), std::string::npos) << "went on past the damaged row: " << said;
    }
    // The same files whole get past them: on to the keys, which this folder does not have.
    Write("accounts.txt", kSampleAccounts);
    Write("characters/wren.txt", kCharacter);
    Write("world.txt", "Alpha\t0\t125\t125\t3\n");
    std::string said;
    EXPECT_EQ(Run(&said), 2);
    EXPECT_NE(said.find("cannot load the server keys"), std::string::npos) << said;
}

TEST_F(DevServerStoredRows, TheTemporaryFilesOfAnInterruptedWriteAreRemovedAtTheStart) {
    Write("accounts.txt", kSampleAccounts);
    Write("world.txt.tmp4242", "half a file");
    Write("characters/wren.txt.tmp17", "half");
    Write("notes.tmp", "not a write of ours");
    std::string said;
    Run(&said);
    EXPECT_FALSE(platform::FileExists((m_Folder.Path() + "/Data/Server/world.txt.tmp4242").c_str()));
    EXPECT_FALSE(platform::FileExists((m_Folder.Path() + "/Data/Server/characters/wren.txt.tmp17").c_str()));
    EXPECT_TRUE(platform::FileExists((m_Folder.Path() + "/Data/Server/notes.tmp").c_str()));
}

// The deletion answer's result for each request: a wrong code 3, a name the account does not hold 2.
TEST_F(DevServerStoredRows, TheDeleteAnswerSaysAWrongCodeAndAnUnknownName) {
    SetDevCharacterFolder(m_Folder.Path() + "/Data/Server/characters");
    DevCharacter alpha{};
    alpha.slot = 0;
    alpha.name = "Alpha";
    alpha.level = 1;
    alpha.guildStatus = 0xFF;
    ASSERT_TRUE(SaveDevCharacters("wren", {alpha}));
    struct Case {
        const char* name;
        const char* code;
        uint8_t result;
    };
    const Case cases[] = {{"Alpha", "0000000", 3}, {"Nobody", "4820613", 2}, {"Alpha", "", 3}, {"Alpha", "4820613", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.code);
        uint8_t fields[30] = {};
        std::memcpy(fields, c.name, std::strlen(c.name));
        std::memcpy(fields + 10, c.code, std::strlen(c.code));
        PacketReader reader(fields, sizeof(fields));
        CStreamPacketEngine answer;
        EXPECT_EQ(BuildDevDeleteAnswer("wren", "4820613", reader, answer), c.result);
        answer.WriteSize();
        ASSERT_EQ(answer.GetLength(), 5);
        EXPECT_EQ(answer.GetBuffer()[4], c.result);
    }
    EXPECT_TRUE(LoadDevCharacters("wren").empty());
    SetDevCharacterFolder(".");
}

// A request's body beyond its shown bytes is counted, not written; past its cap the log moves aside.
TEST_F(DevServerStoredRows, TheRequestLogCutsLongBodiesAndRotatesPastItsCap) {
    const std::string log = m_Folder.Path() + "/requests.log";
    ASSERT_TRUE(OpenRequestLog(log, 4096));
    std::vector<uint8_t> frame = {0xC2, 0x03, 0xE8, 0x42};
    frame.resize(1000, 0xAB);
    LogRequest("gs", 0xC2, frame.data(), static_cast<int>(frame.size()), false);
    const std::string first = test_support::ReadWholeFile(log);
    EXPECT_NE(first.find(" ... " + std::to_string(1000 - 4 - REQUEST_LOG_BODY_BYTES) + " more]\n"), std::string::npos)
        << first;
    EXPECT_EQ(first.size(), std::string("gs C2 42 -- [").size() + REQUEST_LOG_BODY_BYTES * 3 - 1 +
                                std::string(" ... 740 more]\n").size());
    for (int i = 0; i < 20; ++i) LogRequest("gs", 0xC2, frame.data(), static_cast<int>(frame.size()), false);
    CloseRequestLog();
    const std::string now = test_support::ReadWholeFile(log), before = test_support::ReadWholeFile(log + ".1");
    EXPECT_FALSE(before.empty());
    EXPECT_LT(now.size(), 4096u);
    EXPECT_LT(before.size(), 4096u + first.size());
}

}  // namespace
