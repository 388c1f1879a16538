// Tests of the client-info block: its AES-CTR decryption, its fields and its bad-file handling.
#include "net/client_info.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/constants/client_info_masks.h"
#include "support/test_files.h"

namespace {

// Builds client-info files from known plain data and checks what decoding makes of them.
// SampleData lays out the 900 plain bytes, and MainBmd enciphers them and appends the masked key
// and vector, which gives the 932 bytes that DecodeClientInfo takes from memory and LoadClientInfo
// from disk. The loader fills the global g_ClientInfo, so tests that load successfully keep a copy
// and put it back.
const uint8_t kKey[16] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6, 0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};
const uint8_t kIv[16] = {0xf0, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa, 0xfb, 0xfc, 0xfd, 0xfe, 0xff};

// 900 data bytes: a running pattern with the read fields written over it at their offsets.
std::vector<uint8_t> SampleData() {
    std::vector<uint8_t> d(CLIENT_INFO_DATA_SIZE);
    // Neighbouring bytes differ by 7 and the pattern repeats only after 256 bytes, so a gap read
    // one place off shows up. Byte 97, for example, is 680 modulo 256 = 168.
    for (size_t i = 0; i < d.size(); ++i) d[i] = static_cast<uint8_t>(i * 7 + 1);
    // The address field covers bytes 65 to 96; zeroing it first ends the nine characters copied
    // next.
    std::memset(&d[65], 0, 32);
    std::memcpy(&d[65], "127.0.0.2", 9);
    // The port is stored low byte first: 0xAD75 is 173 x 256 + 117 = 44405.
    d[98] = 0x75;  // 44405
    d[99] = 0xAD;
    const uint8_t version[7] = {'1', '.', '0', '5', '.', '0', '7'};
    std::memcpy(&d[100], version, 7);
    std::memcpy(&d[108], "SERIAL-ONE-00001", 16);
    std::memcpy(&d[125], "SERIAL-TWO-00002", 16);
    // Five texts of 128 bytes from 260 end exactly at 900, the end of the data.
    for (int g = 0; g < 5; ++g) {
        std::memset(&d[260 + 128 * g], 0, 128);
        d[260 + 128 * g] = static_cast<uint8_t>('A' + g);
    }
    return d;
}

// The file as it lies on disk: the enciphered data, then the masked key and initial vector.
std::vector<uint8_t> MainBmd(const std::vector<uint8_t>& data) {
    // Counter mode combines the data with a key stream by exclusive or, so the same call enciphers
    // here and deciphers when the file is read.
    std::vector<uint8_t> f = ApplyClientInfoCipher(data.data(), data.size(), kKey, kIv);
    for (uint8_t b : kKey) f.push_back(b ^ CLIENT_INFO_KEY_MASK);
    for (uint8_t b : kIv) f.push_back(b ^ CLIENT_INFO_IV_MASK);
    return f;
}

std::string TempPath(const char* name) {
    // The process number keeps test processes running side by side from using the same file.
    return std::string(testing::TempDir()) + "clientinfo_" + std::to_string(::getpid()) + "_" + name;
}

}  // namespace

TEST(ClientInfo, CipherIsAes128Ctr) {
    // The CTR-AES128 vector of NIST SP 800-38A, F.5.1, first block.
    const uint8_t plain[16] = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96, 0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
    const uint8_t cipher[16] = {0x87, 0x4d, 0x61, 0x91, 0xb6, 0x20, 0xe3, 0x26, 0x1b, 0xef, 0x68, 0x64, 0x99, 0x0d, 0xb6, 0xce};
    const std::vector<uint8_t> out = ApplyClientInfoCipher(plain, 16, kKey, kIv);
    ASSERT_EQ(out.size(), 16u);
    EXPECT_TRUE(std::equal(out.begin(), out.end(), cipher));
    EXPECT_EQ(ApplyClientInfoCipher(cipher, 16, kKey, kIv), std::vector<uint8_t>(plain, plain + 16));
}

TEST(ClientInfo, FileOf932BytesLoadsItsFields) {
    const std::vector<uint8_t> data = SampleData();
    const std::vector<uint8_t> file = MainBmd(data);
    ASSERT_EQ(file.size(), 932u);
    CClientInfo info;
    ASSERT_TRUE(DecodeClientInfo(file.data(), file.size(), info));
    EXPECT_STREQ(info.m_szServerAddress, "127.0.0.2");
    EXPECT_EQ(info.m_wServerPort, 44405);
    EXPECT_EQ(0, std::memcmp(info.m_bySerial1, "SERIAL-ONE-00001", 16));
    EXPECT_EQ(0, std::memcmp(info.m_bySerial2, "SERIAL-TWO-00002", 16));
    // The bytes between the named fields are kept as well: 65 before the address, single bytes at
    // 97, 107 and 124, and 119 from 141 up to the first text at 260.
    EXPECT_TRUE(std::equal(info.m_byHead, info.m_byHead + 65, data.begin()));
    EXPECT_TRUE(std::equal(info.m_byGap141, info.m_byGap141 + 119, data.begin() + 141));
    EXPECT_EQ(info.m_byGap97, data[97]);
    EXPECT_EQ(info.m_byGap107, data[107]);
    EXPECT_EQ(info.m_byGap124, data[124]);
    for (int g = 1; g <= 5; ++g) EXPECT_EQ(info.GetText(g), std::string(1, static_cast<char>('A' + g - 1)));
    // Texts are numbered from 1 to 5; a number on either side gives an empty string, not a null
    // pointer.
    EXPECT_STREQ(info.GetText(0), "");
    EXPECT_STREQ(info.GetText(6), "");
    EXPECT_EQ(info.m_iServerTimeOffset, 0);
}

TEST(ClientInfo, VersionBytesAreHeldIncreasedByTheirPlace) {
    const std::vector<uint8_t> data = SampleData();
    const std::vector<uint8_t> file = MainBmd(data);
    CClientInfo info;
    ASSERT_TRUE(DecodeClientInfo(file.data(), file.size(), info));
    // The dots stay as they are and the five digits grow by 1 to 5 from left to right, so
    // "1.05.07" is held as "2.28.4<".
    const int increase[7] = {1, 0, 2, 3, 0, 4, 5};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(info.m_byVersion[i], static_cast<uint8_t>(data[100 + i] + increase[i])) << i;
}

TEST(ClientInfo, UnterminatedTextsAreCutInsideTheirFields) {
    std::vector<uint8_t> data = SampleData();
    std::memset(&data[65], 'x', 32);  // no terminating zero within 32 bytes
    // This byte directly follows the address field, so a copy running past its 32 bytes would pick
    // up the Y. Of the 32 characters 31 remain, leaving room for the terminating zero.
    data[97] = 'Y';
    std::memset(&data[260 + 128 * 4], 'q', 128);  // the last text runs to the end of the data
    const std::vector<uint8_t> file = MainBmd(data);
    CClientInfo info;
    ASSERT_TRUE(DecodeClientInfo(file.data(), file.size(), info));
    EXPECT_EQ(std::string(info.m_szServerAddress), std::string(31, 'x'));
    EXPECT_EQ(std::string(info.GetText(5)), std::string(127, 'q'));
}

TEST(ClientInfo, MissingOrShortFilesFail) {
    const std::string path = TempPath("Main.bmd");
    // A file left at this path would make the first load test something other than a missing file.
    std::remove(path.c_str());
    EXPECT_FALSE(LoadClientInfo(path.c_str()));
    const std::vector<uint8_t> file = MainBmd(SampleData());
    // The sizes are an empty file, one byte less than the key and vector need, exactly those 32
    // bytes with no data, and one byte short of a full file.
    for (size_t size : {size_t{0}, size_t{31}, size_t{32}, size_t{931}}) {
        SCOPED_TRACE(size);
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the load; opening it again for the next size discards the old contents.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                    static_cast<std::streamsize>(size));
        EXPECT_FALSE(LoadClientInfo(path.c_str()));
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                static_cast<std::streamsize>(file.size()));
    const CClientInfo saved = g_ClientInfo;
    // A failed expectation lets the test go on, so the global is restored and the file removed
    // either way.
    EXPECT_TRUE(LoadClientInfo(path.c_str()));
    EXPECT_STREQ(g_ClientInfo.m_szServerAddress, "127.0.0.2");
    g_ClientInfo = saved;
    std::remove(path.c_str());
}

TEST(ClientInfo, CommandLineServerReplacesAddressAndPort) {
    CClientInfo info;
    info.SetServer("10.1.2.3", 55901);
    EXPECT_STREQ(info.m_szServerAddress, "10.1.2.3");
    EXPECT_EQ(info.m_wServerPort, 55901);
    // A host name given this way is cut like one from the file: 40 characters become 31 and a
    // terminating zero.
    info.SetServer(std::string(40, 'h').c_str(), 1);
    EXPECT_EQ(std::string(info.m_szServerAddress), std::string(31, 'h'));
}

// The sample run folder that datakit builds once per test run (read only here).
TEST(ClientInfo, DatakitSampleDecodesThroughTheLoader) {
    const std::string dir = test_support::SampleRunFolder();
    const CClientInfo saved = g_ClientInfo;
    ASSERT_TRUE(LoadClientInfo((dir + "/Data/Local/Main.bmd").c_str()));
    EXPECT_STREQ(g_ClientInfo.m_szServerAddress, "127.0.0.2");
    EXPECT_EQ(g_ClientInfo.m_wServerPort, 44405);
    g_ClientInfo = saved;
}
