// datakit family "client_info": Data\Local\Main.bmd, the AES-CTR client-info block pointing at the dev server.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "core/constants/client_info_masks.h"
#include "datakit/datakit.h"
#include "net/client_info.h"

namespace {

// Lays out the client-info block at fixed byte offsets from a key and value table, enciphers it
// and appends the masked key and initial vector; the dump decodes such a file and prints its
// fields. The build and its helpers share one zero-filled buffer, on which the text fields rely
// for their terminators. The offsets must agree with what DecodeClientInfo reads.
constexpr int OFFSET_ADDRESS = 65;
// The port takes bytes 98 and 99, right before the version at 100.
constexpr int OFFSET_PORT = 98;
constexpr int OFFSET_VERSION = 100;
constexpr int OFFSET_SERIAL1 = 108;
constexpr int OFFSET_SERIAL2 = 125;
constexpr int OFFSET_TEXTS = 260;

bool ParseHex16(const std::string& text, uint8_t out[16]) {
    // Exactly 32 digits for 16 bytes, so a missing table entry, which arrives as an empty string,
    // fails here.
    if (text.size() != 32) return false;
    for (int i = 0; i < 16; ++i) {
        const std::string pair = text.substr(2 * i, 2);
        // Both characters are checked first because strtoul accepts signs and blanks: "+5" would
        // otherwise pass as 5.
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1])))
            return false;
        out[i] = static_cast<uint8_t>(std::strtoul(pair.c_str(), nullptr, 16));
    }
    return true;
}

// Copies a text into a fixed field, cut so that its terminating zero stays inside.
void PutText(std::vector<unsigned char>& data, int offset, int size, const std::string& text) {
    const size_t n = text.size() < static_cast<size_t>(size - 1) ? text.size() : static_cast<size_t>(size - 1);
    // Writes no terminator of its own: the zero after the text is the one already in the buffer.
    // With a size of 5, "abcdef" leaves "abcd" and that zero.
    std::memcpy(data.data() + offset, text.data(), n);
}

bool BuildClientInfo(const datakit::BuildContext& ctx) {
    std::map<std::string, std::string> f;
    // A name given twice keeps its last value.
    for (const auto& row : datakit::ReadSampleTable(ctx.sampleDir + "/client_info.txt"))
        if (row.size() >= 2) f[row[0]] = row[1];
    uint8_t key[16], iv[16];
    // Looking up an absent name yields an empty string, so these checks also catch missing rows.
    // The serials and texts are not checked and may stay empty.
    if (!ParseHex16(f["key"], key) || !ParseHex16(f["iv"], iv) || f["address"].empty() || f["port"].empty() ||
        f["version"].size() != CLIENT_INFO_VERSION_SIZE) {
        std::fprintf(stderr, "datakit: client_info.txt needs address, port, a 7-byte version, key and iv\n");
        return false;
    }

    std::vector<unsigned char> data(CLIENT_INFO_DATA_SIZE, 0);
    PutText(data, OFFSET_ADDRESS, CLIENT_INFO_ADDRESS_SIZE, f["address"]);
    const unsigned long port = std::strtoul(f["port"].c_str(), nullptr, 10);
    // Low byte first: port 1000 is 0x03E8 and is stored as E8 03.
    data[OFFSET_PORT] = static_cast<unsigned char>(port);
    data[OFFSET_PORT + 1] = static_cast<unsigned char>(port >> 8);
    std::memcpy(data.data() + OFFSET_VERSION, f["version"].data(), CLIENT_INFO_VERSION_SIZE);
    // The extra byte lets a serial of full length keep its terminating zero.
    PutText(data, OFFSET_SERIAL1, CLIENT_INFO_SERIAL_SIZE + 1, f["serial1"]);
    PutText(data, OFFSET_SERIAL2, CLIENT_INFO_SERIAL_SIZE + 1, f["serial2"]);
    // Texts are numbered from 1 in the table but packed from slot 0, so text1 starts at offset
    // 260.
    for (int g = 1; g <= CLIENT_INFO_TEXT_COUNT; ++g)
        PutText(data, OFFSET_TEXTS + (g - 1) * CLIENT_INFO_TEXT_SIZE, CLIENT_INFO_TEXT_SIZE,
                f["text" + std::to_string(g)]);

    // The enciphered data, then the masked key and initial vector.
    std::vector<unsigned char> file = ApplyClientInfoCipher(data.data(), data.size(), key, iv);
    // Only the stored copies are masked; the cipher above ran with the plain key and vector.
    for (int i = 0; i < 16; ++i) file.push_back(key[i] ^ CLIENT_INFO_KEY_MASK);
    for (int i = 0; i < 16; ++i) file.push_back(iv[i] ^ CLIENT_INFO_IV_MASK);
    return datakit::WriteOut(ctx, "Data\\Local\\Main.bmd", file);
}

void PrintBytes(const char* name, const uint8_t* b, int n) {
    std::printf("%-9s", name);
    for (int i = 0; i < n; ++i) std::printf(" %02X", b[i]);
    std::printf("\n");
}

datakit::DumpResult DumpClientInfo(const std::string& path, const std::vector<unsigned char>& bytes) {
    using datakit::DumpResult;
    // Takes the part after the last slash of either kind, or the whole path when there is none.
    std::string name = path.substr(path.find_last_of("/\\") == std::string::npos ? 0 : path.find_last_of("/\\") + 1);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name != "main.bmd") return DumpResult::NotMine;
    CClientInfo info;
    if (!DecodeClientInfo(bytes.data(), bytes.size(), info)) return datakit::Refused(path, "Main.bmd read error (too short)");
    uint8_t version[CLIENT_INFO_VERSION_SIZE];
    std::memcpy(version, info.m_byVersion, sizeof version);
    // Takes 1 to 5 off the bytes at the five listed positions, in list order: 0x35 at the third
    // becomes 0x32. This works on a copy, so info keeps the version as decoded.
    for (int i = 0; i < 5; ++i) version[CLIENT_INFO_VERSION_POSITIONS[i]] -= static_cast<uint8_t>(i + 1);
    std::printf("client info %s (%zu bytes)\n", path.c_str(), bytes.size());
    std::printf("address   %s\nport      %u\n", info.m_szServerAddress, info.m_wServerPort);
    PrintBytes("version", version, CLIENT_INFO_VERSION_SIZE);
    PrintBytes("serial1", info.m_bySerial1, CLIENT_INFO_SERIAL_SIZE);
    PrintBytes("serial2", info.m_bySerial2, CLIENT_INFO_SERIAL_SIZE);
    for (int g = 1; g <= CLIENT_INFO_TEXT_COUNT; ++g) std::printf("text%d     %s\n", g, info.GetText(g));
    return DumpResult::Printed;
}

}  // namespace

DATAKIT_REGISTER("client_info", BuildClientInfo, DumpClientInfo);
