// One file from a loopback HTTP or FTP server: every step's result, faults of the server and of the disk.
#include "shop/file_downloader.h"
#include "shop/loopback_file_servers.h"
#include "support/test_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <string>

using test_support::ReadWholeFile;
using test_support::WriteWholeFile;

namespace {

class FileDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Folder.Create("download")); }

    // Runs one download from start to finish. The downloader is given pointers to the fixture's
    // connection and file, so options such as passive mode or overwrite are set on m_Connection
    // beforehand, and the remote size can be read from m_File afterwards. The timeout is written
    // on each call, so one from an earlier call does not carry over.
    ResultInfo Fetch(int protocol, uint16_t port, const char* remote, const std::string& local,
                     IDownloadObserver* observer = nullptr, int timeout = 0) {
        m_Connection.SetServerInfo("127.0.0.1", port, "", "");
        m_Connection.SetProtocol(protocol);
        m_Connection.SetConnectTimeout(timeout);
        m_File.Set("a.txt", local.c_str(), remote);
        FileDownloader downloader(observer, &m_Connection, &m_File);
        return downloader.Download();
    }
    std::string Local(const char* name) const { return m_Folder.Path() + "/" + name; }

    test_support::ScratchFolder m_Folder;
    ConnectionInfo m_Connection;
    DownloadFileInfo m_File;
};

bool EndsWith(const std::string& text, const std::string& tail) {
    // The size test must come first. With a shorter text the unsigned subtraction would wrap
    // round, and compare would throw for a position past the end.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TEST_F(FileDownloaderTest, HttpRepliesGiveTheirResults) {
    LoopbackHttpServer server;
    server.Serve("/s/ok.txt", {200, "hello there", true, -1});
    server.Serve("/s/empty.txt", {200, "", true, -1});
    server.Serve("/s/nolength.txt", {200, "body", false, -1});
    // The last two values say whether a length is sent and which one, with -1 for the true size.
    // Here 100 is announced for 10 bytes, so the transfer ends early and fails. The next reply
    // announces 6 for 12 bytes, and the file then holds "twelve".
    server.Serve("/s/short.txt", {200, "only ten b", true, 100});
    server.Serve("/s/long.txt", {200, "twelve bytes", true, 6});
    struct Case {
        const char* remote;
        int32_t code;
        const char* content;  // null: no local file afterwards
    } cases[] = {
        {"/s/ok.txt", 0, "hello there"},
        {"/s/empty.txt", 0, ""},
        {"/s/missing.txt", 0x2000000f, nullptr},
        {"/s/nolength.txt", 0x2000000b, nullptr},
        {"/s/short.txt", 0x20000007, nullptr},
        {"/s/long.txt", 0, "twelve"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        // The counter gives each case its own file, so a result cannot come from an earlier case.
        // The sub-folders are not made here, so the download has to create them.
        const std::string local = Local(("sub/deeper/f" + std::to_string(n++)).c_str());
        const ResultInfo r = Fetch(DOWNLOAD_PROTOCOL_HTTP, server.Port(), c.remote, local);
        EXPECT_EQ(c.code, r.m_iResultCode) << r.GetMessage();
        // The server did answer, so no system error goes with this failure.
        if (c.code == 0x2000000f) { EXPECT_EQ(0u, r.m_dwSystemError); }
        if (c.code != 0) {
            EXPECT_TRUE(EndsWith(r.GetMessage(), std::string(", FileName = ") + c.remote)) << r.GetMessage();
        }
        // The empty file has a non-null "" and takes this branch: a reply of length 0 is a
        // success, unlike one with no length.
        if (c.content) {
            EXPECT_EQ(c.content, ReadWholeFile(local));
        } else {
            // Neither the file nor a piece of it is left to pass for the file.
            EXPECT_FALSE(PathExists(local));
            EXPECT_FALSE(PathExists(local + ".part"));
        }
    }
    EXPECT_STREQ("[HTTPConnecter::OpenRemoteFile] Fail : Not HTTP_STATUS_OK, FileName = /s/missing.txt",
                 Fetch(DOWNLOAD_PROTOCOL_HTTP, server.Port(), "/s/missing.txt", Local("x")).GetMessage());
}

TEST_F(FileDownloaderTest, FtpAsksTheSizeThenReadsBinaryInBothModes) {
    LoopbackFtpServer server;
    // The length is given because the text contains a zero byte, where a plain C string would end
    // after 10 characters. The line break, the zero and 0xff would expose a transfer that treats
    // the bytes as text.
    const std::string bytes("line\r\nnext\0zero\xff", 16);
    server.Serve("/Global/f.bin", {200, bytes, true, -1});
    for (bool passive : {true, false}) {
        SCOPED_TRACE(passive ? "passive" : "active");
        m_Connection.SetPassive(passive);
        // A separate name for each mode, so the second pass cannot read the file written by the
        // first.
        const std::string local = Local(passive ? "p.bin" : "a.bin");
        const ResultInfo r = Fetch(0, server.Port(), "/Global/f.bin", local);
        EXPECT_TRUE(r.IsSuccess()) << r.GetMessage();
        EXPECT_EQ(bytes, ReadWholeFile(local));
        // The size reaches the caller's own file record, through the pointer Fetch hands over.
        EXPECT_EQ(16, m_File.m_llRemoteSize);
    }
    const ResultInfo missing = Fetch(0, server.Port(), "/Global/none.bin", Local("n.bin"));
    // A missing FTP file is noticed at the size lookup and gives 0x2000000b, the code HTTP gives
    // for a reply without a length, not the 0x2000000f of a missing HTTP file.
    EXPECT_EQ(0x2000000b, missing.m_iResultCode);
    EXPECT_STREQ("[FTPConnecter::OpenRemoteFile] Fail : FtpFindFirstFile, FileName = /Global/none.bin",
                 missing.GetMessage());
}

TEST_F(FileDownloaderTest, AServerThatNeverAnswersMeetsTheConnectTimeLimit) {
    LoopbackFtpServer server;
    server.SetStalling(true);
    const auto start = std::chrono::steady_clock::now();
    const ResultInfo r = Fetch(0, server.Port(), "/f.bin", Local("f.bin"), nullptr, 500);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(0x20000004, r.m_iResultCode) << r.GetMessage();
    EXPECT_STREQ("[FileDownloader::CreateConnection] Fail : WAIT_TIMEOUT, FileName = /f.bin", r.GetMessage());
    // The bound is far above the limit of 500, so a slow machine does not fail the test, while a
    // wait without a limit would.
    EXPECT_LT(took, std::chrono::seconds(4));
    server.SetStalling(false);

    // Nobody listening: the connect step itself fails, named.
    uint16_t freePort;
    {
        // The server lives just long enough to be given a port. Once this block ends it is gone,
        // and the number names a port with no listener.
        LoopbackHttpServer gone;
        freePort = gone.Port();
    }
    const ResultInfo refused = Fetch(DOWNLOAD_PROTOCOL_HTTP, freePort, "/f.bin", Local("g.bin"), nullptr, 3000);
    EXPECT_EQ(0x2000000a, refused.m_iResultCode);
    // A refused connection is reported by the system, so its error is kept, and the result code
    // differs from that of the time limit above.
    EXPECT_NE(0u, refused.m_dwSystemError);
}

TEST_F(FileDownloaderTest, AnExistingLocalFileIsKeptOrReplacedByTheOverwriteFlag) {
    LoopbackHttpServer server;
    server.Serve("/new.txt", {200, "new", true, -1});
    const std::string local = Local("kept.txt");
    ASSERT_TRUE(WriteWholeFile(local, "old"));
    m_Connection.SetOverwrite(false);
    // With overwriting off, an existing file makes the download fail and keeps its old content.
    EXPECT_EQ(0x20000005, Fetch(DOWNLOAD_PROTOCOL_HTTP, server.Port(), "/new.txt", local).m_iResultCode);
    EXPECT_EQ("old", ReadWholeFile(local));

    // The file is made read-only first, so the overwrite has to succeed even where the old file
    // does not allow writing.
    chmod(local.c_str(), 0444);
    m_Connection.SetOverwrite(true);
    EXPECT_TRUE(Fetch(DOWNLOAD_PROTOCOL_HTTP, server.Port(), "/new.txt", local).IsSuccess());
    EXPECT_EQ("new", ReadWholeFile(local));
}

TEST_F(FileDownloaderTest, ABreakDuringTheTransferEndsItAsAUserBreak) {
    // Observer and downloader need each other: the downloader takes the observer when it is built,
    // and the observer's pointer is filled in afterwards. That must happen before Download, since
    // the first chunk uses it.
    struct BreakOnFirstChunk : IDownloadObserver {
        FileDownloader* downloader = nullptr;
        int chunks = 0;
        void OnStartDownload(const DownloadFileInfo&, int64_t) override {}
        void OnProgressDownload(const DownloadFileInfo&, int64_t) override {
            // Break is called from inside the progress callback, while Download is still running.
            if (++chunks == 1) downloader->Break();
        }
        void OnEndDownload(const DownloadFileInfo&, const ResultInfo&) override {}
    } observer;
    LoopbackHttpServer server;
    server.Serve("/big.bin", {200, std::string(10000, 'x'), true, -1});
    m_Connection.SetServerInfo("127.0.0.1", server.Port(), "", "");
    m_Connection.SetProtocol(DOWNLOAD_PROTOCOL_HTTP);
    // 10000 bytes in chunks of 1000 would give about ten progress calls. The count of 1 checked
    // below shows that the transfer stopped at once and did not run on to the end.
    m_Connection.SetChunkSize(1000);
    m_File.Set("big.bin", Local("big.bin").c_str(), "/big.bin");
    // Fetch is not used here because it keeps its downloader to itself, and the observer needs a
    // pointer to it.
    FileDownloader downloader(&observer, &m_Connection, &m_File);
    observer.downloader = &downloader;
    const ResultInfo r = downloader.Download();
    EXPECT_EQ(1, r.m_iResultCode);
    EXPECT_STREQ("[FileDownloader] User Break", r.GetMessage());
    EXPECT_EQ(1, observer.chunks);
    EXPECT_FALSE(PathExists(Local("big.bin")));
}

TEST(ConnectionInfoTest, AServerWithASchemeKeepsItsBareHostName) {
    const struct {
        const char* given;
        const char* kept;
    } cases[] = {{"http://shop.example", "shop.example"},
                 {"ftp://files", "files"},
                 {"files.example", "files.example"},
                 {"host:8080", "host:8080"},
                 {"a:/b", "a:/b"}};
    // The scheme is cut off where "://" follows it. A lone colon is not enough, so "host:8080"
    // keeps its port and "a:/b" stays whole.
    for (const auto& c : cases) {
        ConnectionInfo info;
        info.SetServerInfo(c.given, 80, "u", "p");
        EXPECT_STREQ(c.kept, info.m_szServer) << c.given;
    }
    // No setter has been called, so these are the defaults. Port 21 is the standard FTP control
    // port, so an HTTP caller has to set its own.
    ConnectionInfo fresh;
    EXPECT_EQ(21, fresh.m_wPort);
    EXPECT_EQ(4096, fresh.m_iChunkSize);
    EXPECT_EQ(1, fresh.m_bOverwrite);
}
