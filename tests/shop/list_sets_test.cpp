// List sets: the version folder, what is fetched from where, what a failure or a time-out leaves on disk.
#include "shop/list_manager.h"
#include "shop/loopback_file_servers.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using test_support::ReadWholeFile;
using test_support::WriteWholeFile;

namespace {

// A set of three files whose read step only counts; the port is pointed at the test's server.
class CountingSet : public CListManager {
public:
    // Fills the base class's own name list, so the set consists of just the files the test passes
    // in.
    explicit CountingSet(std::vector<std::string> names) { m_vecFileName = std::move(names); }
    // Reads nothing and reports success, so the outcome of a load in these tests depends on the
    // fetching, and loads tells whether the read step was reached.
    ResultInfo LoadScript(bool) override {
        ++loads;
        m_Result.SetSuccess();
        return m_Result;
    }
    void PointAt(uint16_t port) { m_wPort = port; }
    int loads = 0;
};

class ListSetTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Folder.Create("listset")); }
    // The version 1, 2, 3 must agree with the folder spelled out in VersionFile and kRemote.
    // PointAt comes last so that the test server's port, known only at run time, is the one that
    // stands.
    void Configure(CountingSet& set, uint16_t port, uint32_t timeout = 2000) {
        set.SetListManagerInfo(1, "http://127.0.0.1", "", "", "/Global/Payment/ProductTransfer",
                               (m_Folder.Path() + "/shop").c_str(), 1, 2, 3, timeout);
        set.PointAt(port);
    }
    std::string VersionFile(const char* name) const { return m_Folder.Path() + "/shop/001.0002.003/" + name; }
    test_support::ScratchFolder m_Folder;
};

// The remote path given in Configure followed by the version folder; a change to either has to be
// made in both places.
const char* kRemote = "/Global/Payment/ProductTransfer/001.0002.003/";

}  // namespace

TEST_F(ListSetTest, AMissingVersionIsFetchedFileByFileIntoItsFolder) {
    LoopbackHttpServer server;
    // Every body is the file's own name, so reading a file back shows which request filled it.
    for (const char* name : {"A.txt", "B.txt", "C.txt"}) server.Serve(std::string(kRemote) + name, {200, name, true, -1});
    CountingSet set({"A.txt", "B.txt", "C.txt"});
    Configure(set, server.Port());
    EXPECT_EQ(m_Folder.Path() + "/shop\\001.0002.003\\", set.GetVersionFolder());
    const ResultInfo r = set.LoadScriptList(false);
    ASSERT_TRUE(r.IsSuccess()) << r.GetMessage();
    // Compares the whole request log, so an extra, missing or reordered request fails as well.
    EXPECT_EQ((std::vector<std::string>{std::string(kRemote) + "A.txt", std::string(kRemote) + "B.txt",
                                        std::string(kRemote) + "C.txt"}),
              server.Requests());
    EXPECT_EQ("B.txt", ReadWholeFile(VersionFile("B.txt")));
    EXPECT_EQ(1, set.loads);

    // Complete on disk, even with an empty file: read without a word to the server; forced: fetched again.
    ASSERT_TRUE(WriteWholeFile(VersionFile("C.txt"), ""));
    // Counts connections rather than requests, which also catches one that is opened without
    // asking for anything.
    const size_t before = server.Connections();
    EXPECT_TRUE(set.LoadScriptList(false).IsSuccess());
    EXPECT_EQ(before, server.Connections());
    EXPECT_EQ(2, set.loads);
    EXPECT_TRUE(set.LoadScriptList(true).IsSuccess());
    EXPECT_EQ("C.txt", ReadWholeFile(VersionFile("C.txt")));
}

TEST_F(ListSetTest, AFailedFileStopsTheSetAndTakesBackWhatCameBeforeIt) {
    LoopbackHttpServer server;
    server.Serve(std::string(kRemote) + "A.txt", {200, "a", true, -1});
    // C.txt is served although B.txt is not: the two requests counted below are A.txt and the
    // refused B.txt, so C.txt was skipped by choice and not for want of a file.
    server.Serve(std::string(kRemote) + "C.txt", {200, "c", true, -1});
    CountingSet set({"A.txt", "B.txt", "C.txt"});
    Configure(set, server.Port());
    const ResultInfo r = set.LoadScriptList(false);
    EXPECT_EQ(0x2000000f, r.m_iResultCode);
    EXPECT_EQ(2u, server.Requests().size());  // C was never asked for
    EXPECT_FALSE(PathExists(VersionFile("A.txt")));
    EXPECT_EQ(0, set.loads);
}

TEST_F(ListSetTest, AServerThatStallsRunsOutTheWaitAndLeavesNothing) {
    LoopbackHttpServer server;
    server.Serve(std::string(kRemote) + "A.txt", {200, "a", true, -1});
    CountingSet set({"A.txt"});
    Configure(set, server.Port(), 300);
    // The server still accepts the connection but holds it before reading the request, so the
    // short timeout of 300 has to end the attempt.
    server.SetStalling(true);
    const auto start = std::chrono::steady_clock::now();
    const ResultInfo r = set.LoadScriptList(false);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    server.SetStalling(false);
    EXPECT_EQ(1, r.m_iResultCode);
    EXPECT_STREQ("Time Out!", r.GetMessage());
    EXPECT_FALSE(PathExists(VersionFile("A.txt")));

    // The next attempt, with the server answering again, fetches the version.
    Configure(set, server.Port(), 3000);
    EXPECT_TRUE(set.LoadScriptList(false).IsSuccess());
    EXPECT_EQ("a", ReadWholeFile(VersionFile("A.txt")));
}

TEST_F(ListSetTest, PathsGetOneSeparatorAndAnEmptySetOnlyReads) {
    CountingSet set({});
    // No server runs here and the host is a dummy: with no file names there is nothing to fetch.
    // The local path already ends in a backslash, and the expected folder shows no second
    // separator after it.
    set.SetListManagerInfo(1, "h", "", "", "/remote/", (m_Folder.Path() + "/local\\").c_str(), 0, 0, 0, 0);
    EXPECT_EQ(m_Folder.Path() + "/local\\000.0000.000\\", set.GetVersionFolder());
    EXPECT_TRUE(set.IsLocalComplete());
    EXPECT_TRUE(set.LoadScriptList(false).IsSuccess());
    EXPECT_EQ(1, set.loads);
    // The three numbers are padded to 3, 4 and 3 digits. The temporary vector lives until the end
    // of the full expression, so its pointer is valid during the call.
    EXPECT_EQ("001.0002.003", FormatListVersion(std::vector<uint16_t>{1, 2, 3}.data()));
}
