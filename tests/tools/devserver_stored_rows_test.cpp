// What the dev server keeps in its store: a damaged database stops the start with a clear message, secrets are
// kept only as salted hashes, what is committed outlasts a restart, items have one place each, a store of
// the former version is moved up, and the delete answers by code and name; and the request log's cut and
// rotation.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/world/characters.h"
#include "devserver/dev_server.h"
#include "devserver/request_log.h"
#include "devserver/store/guild_store.h"
#include "devserver/store/storage_lock_store.h"
#include "devserver/store/store.h"
#include "devserver/store/store_sql.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "support/test_files.h"

namespace {

class DevServerStoredRows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Folder.Create("devserver_rows"));
        ASSERT_EQ(::mkdir((m_Folder.Path() + "/Data").c_str(), 0755), 0);
        ASSERT_EQ(::mkdir((m_Folder.Path() + "/Data/Server").c_str(), 0755), 0);
    }
    void TearDown() override { CloseDevStore(); }
    std::string StorePath() const { return m_Folder.Path() + "/Data/Server/world.db"; }
    // A store with wren's account and one character.
    void MakeStore() {
        std::string error;
        ASSERT_TRUE(OpenDevStore(StorePath(), &error)) << error;
        ASSERT_TRUE(PutDevAccount("wren", "tidal9moss", "4820613"));
        DevCharacter alpha{};
        alpha.name = "Alpha";
        alpha.level = 1;
        alpha.guildStatus = 0xFF;
        ASSERT_TRUE(InsertDevCharacter("wren", alpha, DevProgress()));
    }
    std::string Bytes(const std::string& path) const { return test_support::ReadWholeFile(path); }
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

TEST_F(DevServerStoredRows, ADamagedDatabaseStopsTheStartWithAClearMessage) {
    ASSERT_NO_FATAL_FAILURE(MakeStore());
    CloseDevStore();
    const std::string whole = Bytes(StorePath());
    ASSERT_GT(whole.size(), 4096u);
    std::string scrambled = whole;
    for (size_t i = 4096; i < scrambled.size(); ++i) scrambled[i] = static_cast<char>(i * 37 + 11);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage", std::string(5000, 'x')},
        {"truncated to nothing", ""},
        {"truncated within its first page", whole.substr(0, 1000)},
        {"truncated by a page", whole.substr(0, whole.size() - 4096)},
        {"its pages scrambled", scrambled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* end : {"-wal", "-shm"}) std::remove((StorePath() + end).c_str());
        ASSERT_TRUE(test_support::WriteWholeFile(StorePath(), c.bytes));
        std::string said;
        EXPECT_EQ(Run(&said), 1);
        EXPECT_NE(said.find("world.db: "), std::string::npos) << said;
        EXPECT_TRUE(said.find("damaged") != std::string::npos || said.find("not a database") != std::string::npos)
            << said;
        EXPECT_EQ(said.find("server keys"), std::string::npos) << "went on past the damaged store: " << said;
        // Never replaced by an empty world.
        EXPECT_EQ(Bytes(StorePath()), c.bytes);
    }
    // The store whole gets past it: on to the keys, which this folder does not have.
    ASSERT_TRUE(test_support::WriteWholeFile(StorePath(), whole));
    std::string said;
    EXPECT_EQ(Run(&said), 2);
    EXPECT_NE(said.find("cannot load the server keys"), std::string::npos) << said;
}

// A wrong password or delete code is refused, and neither secret is anywhere in the files in clear.
TEST_F(DevServerStoredRows, SecretsAreKeptOnlyAsSaltedHashes) {
    ASSERT_NO_FATAL_FAILURE(MakeStore());
    ASSERT_TRUE(PutDevAccount("oakley", "ember4pine", "9175302"));
    struct Case {
        const char* account;
        const char* password;
        DevSecretCheck result;
    };
    const Case cases[] = {{"wren", "tidal9moss", DEV_SECRET_MATCHES}, {"wren", "tidal9mosS", DEV_SECRET_WRONG},
                          {"wren", "", DEV_SECRET_WRONG},            {"wren", "ember4pine", DEV_SECRET_WRONG},
                          {"nobody", "tidal9moss", DEV_SECRET_NO_ACCOUNT}};
    for (const Case& c : cases)
        EXPECT_EQ(CheckDevPassword(c.account, c.password), c.result) << c.account << " " << c.password;
    EXPECT_EQ(CheckDevDeleteCode("wren", "4820613"), DEV_SECRET_MATCHES);
    EXPECT_EQ(CheckDevDeleteCode("wren", "9175302"), DEV_SECRET_WRONG);
    EXPECT_FALSE(PutDevAccount("wren", std::string(21, 'p'), "1"));
    EXPECT_FALSE(PutDevAccount("", "secret", "1"));
    EXPECT_EQ(DevAccountNames(), (std::vector<std::string>{"oakley", "wren"}));
    CloseDevStore();
    const std::string files = Bytes(StorePath()) + Bytes(StorePath() + "-wal");
    for (const char* secret : {"tidal9moss", "ember4pine", "4820613", "9175302"})
        EXPECT_EQ(files.find(secret), std::string::npos) << secret << " is stored in clear";
}

// What a transaction committed is there when the store is opened again: a new character, a walked place,
// and a level-up with its experience and points.
TEST_F(DevServerStoredRows, WhatWasCommittedOutlastsARestart) {
    ASSERT_NO_FATAL_FAILURE(MakeStore());
    DevCharacter beta{};
    beta.slot = 1;
    beta.name = "Beta";
    beta.level = 1;
    beta.serverClass = DEV_COMMAND_CLASS << 5;
    beta.guildStatus = 0xFF;
    ASSERT_TRUE(InsertDevCharacter("wren", beta, DevStartProgress(DEV_COMMAND_CLASS)));
    EXPECT_FALSE(InsertDevCharacter("wren", beta, DevProgress())) << "a name twice";
    EXPECT_TRUE(IsDevCharacterNameTaken("bETA"));
    DevProgress risen;
    risen.level = 2;
    risen.experience = 240;
    risen.points = 5;
    risen.zen = 70;
    risen.life = 33;
    risen.command = 31;
    ASSERT_TRUE(SaveDevCharacterProgress("Alpha", risen));
    ASSERT_TRUE(SaveDevCharacterPlaces({{"Beta", 0, 140, 115, 1}}));
    EXPECT_FALSE(SaveDevCharacterProgress("Nobody", risen));
    CloseDevStore();

    std::string error;
    ASSERT_TRUE(OpenDevStore(StorePath(), &error)) << error;
    const std::vector<DevCharacter> list = LoadDevCharacters("wren");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Alpha");
    EXPECT_EQ(list[0].level, 2);
    EXPECT_EQ(list[1].name, "Beta");
    EXPECT_EQ(list[1].serverClass, DEV_COMMAND_CLASS << 5);
    DevProgress alpha, stored;
    ASSERT_TRUE(LoadDevCharacterProgress("Alpha", &alpha));
    EXPECT_EQ(alpha.level, 2);
    EXPECT_EQ(alpha.experience, 240u);
    EXPECT_EQ(alpha.points, 5u);
    EXPECT_EQ(alpha.zen, 70u);
    EXPECT_EQ(alpha.life, 33u);
    EXPECT_EQ(alpha.command, 31u);
    ASSERT_TRUE(LoadDevCharacterProgress("Beta", &stored));
    EXPECT_EQ(std::vector<int>({stored.world, stored.x, stored.y, stored.direction}),
              std::vector<int>({0, 140, 115, 1}));
    EXPECT_EQ(stored.level, 1);
    EXPECT_EQ(std::vector<uint32_t>({stored.strength, stored.command}), std::vector<uint32_t>({26, 25}))
        << "a new character of the class with command starts with the class's";
}

// The schema version PRAGMA of the database file, read with SQLite itself; -1 when it cannot be read.
int FileSchemaVersion(const std::string& path) {
    sqlite3* db = nullptr;
    int version = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
            version = sqlite3_column_int(q, 0);
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return version;
}

// Runs the statements on the database file outside the store.
bool ExecOnFile(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A store that lost a table or a column, or a file the server cannot write to, stops the start with the
// reason: started, it would refuse every change.
TEST_F(DevServerStoredRows, AStoreMissingATableOrThatCannotBeWrittenStopsTheStart) {
    const auto fresh = [this] {
        for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(StorePath() + end);
        ASSERT_NO_FATAL_FAILURE(MakeStore());
        CloseDevStore();
    };
    struct Case {
        const char* undo;
        const char* reason;
    };
    const Case cases[] = {
        {"DROP TABLE items;", "damaged (its table items is missing)"},
        {"ALTER TABLE guilds DROP COLUMN notice;", "damaged (the column notice of its table guilds is missing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.undo);
        ASSERT_NO_FATAL_FAILURE(fresh());
        ASSERT_TRUE(ExecOnFile(StorePath(), c.undo));
        std::string said;
        EXPECT_EQ(Run(&said), 1);
        EXPECT_NE(said.find(std::string("world.db: ") + c.reason), std::string::npos) << said;
    }
    // A read-only file, opened by a process that may not write it (root may write any file, so the child
    // runs as nobody then); the folder stays open to it.
    ASSERT_NO_FATAL_FAILURE(fresh());
    ASSERT_EQ(::chmod(StorePath().c_str(), 0444), 0);
    for (const std::string& dir : {m_Folder.Path(), m_Folder.Path() + "/Data", m_Folder.Path() + "/Data/Server"})
        ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
    int said[2];
    ASSERT_EQ(::pipe(said), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(said[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        std::string error;
        const bool opened = OpenDevStore(StorePath(), &error);
        CloseDevStore();
        const ssize_t written = ::write(said[1], error.data(), error.size());
        ::_exit(opened ? 0 : written >= 0 ? 1 : 4);
    }
    ::close(said[1]);
    std::string error;
    char buffer[256];
    for (ssize_t n; (n = ::read(said[0], buffer, sizeof buffer)) > 0;) error.append(buffer, static_cast<size_t>(n));
    ::close(said[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "opened a store it cannot write";
    EXPECT_NE(error.find("world.db: read-only"), std::string::npos) << error;
    ::chmod(StorePath().c_str(), 0644);
}

std::vector<int> Places(const std::vector<DevStoredItem>& items) {
    std::vector<int> out;
    for (const DevStoredItem& i : items) out.push_back(i.place);
    return out;
}

// Each item stands in one place of one character: a place taken, a field out of its range or a character
// that is not there is refused; what was taken is there after a restart, and goes with its character.
TEST_F(DevServerStoredRows, ItemsHaveOnePlaceEachAndOutlastARestart) {
    ASSERT_NO_FATAL_FAILURE(MakeStore());
    ASSERT_TRUE(InsertDevItem("Alpha", {12, 3, 5, 20}));
    ASSERT_TRUE(InsertDevItem("alpha", {0, 2 * 512 + 1, 0, 30})) << "the name in another letter case";
    DevStoredItem socketed{13, 8 * 512 + 44, 0, 40};
    socketed.excellent = 0x21;
    socketed.sockets = {{38, 89, 254, 255, 255}};
    ASSERT_TRUE(InsertDevItem("Alpha", socketed));
    DevStoredItem tooExcellent{14, 7, 0, 20};
    tooExcellent.excellent = 64;
    struct Case {
        const char* what;
        const char* owner;
        DevStoredItem item;
    };
    const Case refused[] = {
        {"the place taken", "Alpha", {12, 7, 0, 20}},  {"past the bag", "Alpha", {76, 7, 0, 20}},
        {"a negative place", "Alpha", {-1, 7, 0, 20}}, {"past the types", "Alpha", {13, 8192, 0, 20}},
        {"level 16", "Alpha", {13, 7, 16, 20}},        {"durability 256", "Alpha", {13, 7, 0, 256}},
        {"no such character", "Nobody", {13, 7, 0, 20}}, {"a seventh excellent bit", "Alpha", tooExcellent},
    };
    for (const Case& c : refused) EXPECT_FALSE(InsertDevItem(c.owner, c.item)) << c.what;
    CloseDevStore();

    std::string error;
    ASSERT_TRUE(OpenDevStore(StorePath(), &error)) << error;
    const std::vector<DevStoredItem> items = LoadDevItems("Alpha");
    ASSERT_EQ(Places(items), (std::vector<int>{0, 12, 13}));
    EXPECT_EQ(std::vector<int>({items[0].type, items[0].level, items[0].durability}), std::vector<int>({1025, 0, 30}));
    EXPECT_EQ(std::vector<int>({items[1].type, items[1].level, items[1].durability}), std::vector<int>({3, 5, 20}));
    EXPECT_EQ(items[1].sockets, (std::array<uint8_t, 5>{{255, 255, 255, 255, 255}})) << "an item without sockets";
    EXPECT_EQ(items[2].excellent, 0x21);
    EXPECT_EQ(items[2].sockets, socketed.sockets) << "the sockets outlast the restart";
    ASSERT_TRUE(DeleteDevCharacter("wren", "Alpha"));
    EXPECT_TRUE(LoadDevItems("Alpha").empty()) << "the items outlived their character";
}

// A store of a former version (1 without items, 2 without the ground and storage, 3 without guilds, 4 without
// their unions and rivalries, 5 without the helper's settings, 6 without the cash shop; none with the
// lucky coins, period items, item options, command, warehouse locks or item skill option) opens with its characters and empty new tables and is the current
// version from then on, its characters of the class with command given the class's start; a later version than the
// server knows is refused, the file untouched.
TEST_F(DevServerStoredRows, AStoreOfTheFormerVersionIsMovedUpAndALaterOneRefused) {
    struct Former {
        int version;
        const char* undo;  // what that version did not have yet
    };
    const char* const kBeforeThree = "DROP TABLE ground; DROP TABLE storage; ALTER TABLE accounts DROP COLUMN storage_zen;";
    const char* const kBeforeFive = "DROP TABLE guild_unions; DROP TABLE guild_rivals;";
    const char* const kBeforeSix = "DROP TABLE helper_settings;";
    const char* const kBeforeSeven = "DROP TABLE cash_shop_rows; ALTER TABLE accounts DROP COLUMN cash;";
    const char* const kBeforeEight = "ALTER TABLE guilds DROP COLUMN notice;";
    const char* const kBeforeTen = "DROP TABLE hero_options; DROP TABLE master_levels; DROP TABLE master_skills;";
    const char* const kBeforeEleven =
        "ALTER TABLE accounts DROP COLUMN lucky_coins; ALTER TABLE items DROP COLUMN expires;";
    const char* const kBeforeTwelve = "ALTER TABLE items DROP COLUMN excellent; ALTER TABLE items DROP COLUMN sockets;";
    const char* const kBeforeThirteen = "ALTER TABLE characters DROP COLUMN command;";
    const char* const kBeforeFourteen = "DROP TABLE storage_locks;";
    const char* const kBeforeFifteen = "ALTER TABLE items DROP COLUMN skill;";
    const char* const kBeforeSixteen =
        "ALTER TABLE ground DROP COLUMN expires; ALTER TABLE ground DROP COLUMN excellent;"
        "ALTER TABLE ground DROP COLUMN sockets; ALTER TABLE ground DROP COLUMN skill;"
        "ALTER TABLE storage DROP COLUMN expires; ALTER TABLE storage DROP COLUMN excellent;"
        "ALTER TABLE storage DROP COLUMN sockets; ALTER TABLE storage DROP COLUMN skill;";
    const char* const kBeforeSeventeen = "DROP TABLE guild_ids;";
    const char* const kBeforeFour = "DROP TABLE guild_members; DROP TABLE guilds; DROP TABLE quest_states; DROP TABLE friends; DROP TABLE letters;";
    int current = 0;
    for (const Former& former : {Former{1, "DROP TABLE items;"}, Former{2, ""}, Former{3, ""}, Former{4, ""}, Former{5, ""}, Former{6, ""}, Former{7, ""}}) {
        SCOPED_TRACE(former.version);
        ASSERT_NO_FATAL_FAILURE(MakeStore());
        DevCharacter leader{};
        leader.slot = 1;
        leader.name = "Gamma";
        leader.level = 1;
        leader.serverClass = DEV_COMMAND_CLASS << 5;
        leader.guildStatus = 0xFF;
        ASSERT_TRUE(InsertDevCharacter("wren", leader, DevProgress()));
        CloseDevStore();
        current = FileSchemaVersion(StorePath());
        ASSERT_GT(current, 2);
        ASSERT_TRUE(ExecOnFile(StorePath(), (std::string(kBeforeSeventeen) + kBeforeSixteen + kBeforeFifteen + kBeforeFourteen + kBeforeThirteen + kBeforeTwelve + kBeforeEleven + former.undo +
                                             (former.version < 3 ? kBeforeThree : "") +
                                             (former.version < 5 ? kBeforeFive : "") +
                                             (former.version < 6 ? kBeforeSix : "") +
                                             (former.version < 7 ? kBeforeSeven : "") + kBeforeEight + kBeforeTen +
                                             (former.version < 4 ? kBeforeFour : "") +
                                             " PRAGMA user_version=" +
                                             std::to_string(former.version) + ";")
                                                .c_str()));
        std::string error;
        ASSERT_TRUE(OpenDevStore(StorePath(), &error)) << error;
        ASSERT_EQ(LoadDevCharacters("wren").size(), 2u);
        DevProgress alpha, gamma;
        ASSERT_TRUE(LoadDevCharacterProgress("Alpha", &alpha));
        ASSERT_TRUE(LoadDevCharacterProgress("Gamma", &gamma));
        EXPECT_EQ(std::vector<uint32_t>({alpha.command, gamma.command}),
                  std::vector<uint32_t>({0, DevStartProgress(DEV_COMMAND_CLASS).command}));
        EXPECT_TRUE(LoadDevItems("Alpha").empty());
        EXPECT_TRUE(InsertDevItem("Alpha", {12, 3, 0, 20}));
        EXPECT_TRUE(LoadDevGround().empty());
        DevGroundItem lying;
        EXPECT_NE(InsertDevGround(lying), 0);
        EXPECT_EQ(LoadDevStorageZen("wren"), 0u);
        const uint8_t mark[DEV_GUILD_MARK_BYTES] = {1};
        EXPECT_NE(CreateDevGuild("Oakhold", mark, "Alpha"), 0);
        EXPECT_TRUE(devstore::Exec("SELECT 1 FROM guild_unions, guild_rivals"));
        EXPECT_TRUE(devstore::Exec("SELECT 1 FROM helper_settings"));
        EXPECT_TRUE(devstore::Exec("SELECT cash FROM accounts, cash_shop_rows"));
        EXPECT_TRUE(devstore::Exec("SELECT notice FROM guilds"));
        EXPECT_TRUE(devstore::Exec("SELECT 1 FROM hero_options, master_levels, master_skills"));
        DevStorageLock lock;
        EXPECT_FALSE(LoadDevStorageLock("wren", &lock)) << "no warehouse of a former store is locked";
        EXPECT_TRUE(PutDevStorageLock("wren", "1234", "oak"));
        EXPECT_EQ(LoadDevLuckyCoins("wren"), 0);
        EXPECT_EQ(LoadDevItems("Alpha").at(0).expires, 0);
        EXPECT_EQ(LoadDevItems("Alpha").at(0).sockets[0], 255) << "no sockets on an item of a former store";
        EXPECT_FALSE(LoadDevItems("Alpha").at(0).skill) << "no skill option on an item of a former store";
        CloseDevStore();
        EXPECT_EQ(FileSchemaVersion(StorePath()), current);
        if (former.version < 7)  // the last store is kept for the later version below
            for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(StorePath() + end);
    }
    std::string error;

    ASSERT_TRUE(ExecOnFile(StorePath(), ("PRAGMA user_version=" + std::to_string(current + 1)).c_str()));
    const std::string before = Bytes(StorePath());
    EXPECT_FALSE(OpenDevStore(StorePath(), &error));
    EXPECT_NE(error.find("schema version " + std::to_string(current + 1)), std::string::npos) << error;
    EXPECT_EQ(Bytes(StorePath()), before);
}

// The deletion answer's result for each request: a wrong code 3, a name the account does not hold 2.
TEST_F(DevServerStoredRows, TheDeleteAnswerSaysAWrongCodeAndAnUnknownName) {
    ASSERT_NO_FATAL_FAILURE(MakeStore());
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
        EXPECT_EQ(BuildDevDeleteAnswer("wren", reader, answer), c.result);
        answer.WriteSize();
        ASSERT_EQ(answer.GetLength(), 5);
        EXPECT_EQ(answer.GetBuffer()[4], c.result);
    }
    EXPECT_TRUE(LoadDevCharacters("wren").empty());
}

// A chat line's and a whisper's text is masked as a password is; the name before it is shown; so are
// the warehouse lock's PIN and password.
TEST_F(DevServerStoredRows, TheRequestLogMasksWhatPlayersSay) {
    const std::string log = m_Folder.Path() + "/requests.log";
    ASSERT_TRUE(OpenRequestLog(log));
    for (const uint8_t opcode : {0x00, 0x02}) {
        std::vector<uint8_t> frame = {0xC1, 0,   opcode, 'W', 'r', 'e', 'n', 0,   0,   0,
                                      0,    0,   0,      'm', 'y', ' ', 'p', 'i', 'n', 0};
        frame[1] = static_cast<uint8_t>(frame.size());
        LogRequest("gs", 0xC1, frame.data(), static_cast<int>(frame.size()), false);
    }
    // The warehouse lock's PIN and password: only its mode is shown.
    std::vector<uint8_t> lock = {0xC1, 26, 0x83, 1, 0xD2, 0x04, 'o', 'a', 'k'};
    lock.resize(26);
    LogRequest("gs", 0xC3, lock.data(), static_cast<int>(lock.size()), false);
    CloseRequestLog();
    const std::string name = "57 72 65 6E 00 00 00 00 00 00", said = " ** ** ** ** ** ** **]\n";
    std::string hidden;
    for (int i = 0; i < 22; ++i) hidden += " **";
    EXPECT_EQ(test_support::ReadWholeFile(log), "gs C1 00 -- [" + name + said + "gs C1 02 -- [" + name + said +
                                                    "gs C3 83 -- [01" + hidden + "]\n");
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
