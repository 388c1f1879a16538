// datakit family "keys": the packet key files of both directions, client side and dev-server side.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/constants/key_file_mask.h"
#include "datakit/datakit.h"
#include "net/packet_cipher.h"

namespace {

// These pick a key array in GroupOf. Their order here does not set the order in the file; the list
// in EncodeKeyFile does.
enum Group { MODULUS, ENCRYPT, DECRYPT, XOR_KEY };

// Every condition under which a value of 16 bits survives EncryptBlock then DecryptBlock.
bool KeyPairRoundTrips(const CPacketCipherKeys& k, const char* direction) {
    // The modulus must exceed 0xFFFF so that each 16-bit value has its own residue, and the two
    // keys must be inverses under it: modulus 65537 with keys 6 and 10923 passes, as 6 * 10923 =
    // 65538 leaves 1. The upper limits keep the products within 32 bits: 16 bits times 16 bits,
    // then a residue below 2^18 times a key below 2^14.
    for (int i = 0; i < 4; ++i) {
        // The words are widened to 64 bits so that the product below is exact even for keys that
        // fail the limits.
        const uint64_t mk = k.m_dwModulus[i], ek = k.m_dwEncryptKey[i], dk = k.m_dwDecryptKey[i];
        const bool ok = mk > 0xFFFF && mk < (1u << 18) && ek < (1u << 16) && dk < (1u << 14) &&
                        (ek * dk) % mk == 1 && k.m_dwXorKey[i] <= 0xFFFF;
        if (!ok) {
            std::fprintf(stderr, "datakit: %s key word %d does not round-trip\n", direction, i);
            return false;
        }
    }
    return true;
}

// Fills both key sets from the table and succeeds only when they are complete and pass
// KeyPairRoundTrips; on false the sets may be partly filled and must not be used.
bool ReadKeys(const std::string& sampleDir, CPacketCipherKeys& send, CPacketCipherKeys& receive) {
    int seen[2] = {0, 0};
    for (const auto& row : datakit::ReadSampleTable(sampleDir + "/keys.txt")) {
        if (row.size() < 6) continue;
        const bool isSend = row[0] == "send";
        if (!isSend && row[0] != "receive") continue;
        const int i = std::atoi(row[1].c_str());
        if (i < 0 || i > 3) continue;
        CPacketCipherKeys& k = isSend ? send : receive;
        // Base 0 lets the table hold decimal or 0x numbers, but a leading zero means octal: 010 is
        // read as 8.
        k.m_dwModulus[i] = static_cast<uint32_t>(std::strtoul(row[2].c_str(), nullptr, 0));
        k.m_dwEncryptKey[i] = static_cast<uint32_t>(std::strtoul(row[3].c_str(), nullptr, 0));
        k.m_dwDecryptKey[i] = static_cast<uint32_t>(std::strtoul(row[4].c_str(), nullptr, 0));
        k.m_dwXorKey[i] = static_cast<uint32_t>(std::strtoul(row[5].c_str(), nullptr, 0));
        // One bit for each word seen, so words 0 to 3 together give 0xF in whatever order they
        // come. A repeated row overwrites the earlier one and can't stand in for a missing word.
        seen[isSend ? 0 : 1] |= 1 << i;
    }
    if (seen[0] != 0xF || seen[1] != 0xF) {
        std::fprintf(stderr, "datakit: keys.txt needs words 0..3 of both directions\n");
        return false;
    }
    return KeyPairRoundTrips(send, "send") && KeyPairRoundTrips(receive, "receive");
}

const uint32_t* GroupOf(const CPacketCipherKeys& k, Group g) {
    switch (g) {
        case MODULUS: return k.m_dwModulus;
        case ENCRYPT: return k.m_dwEncryptKey;
        case DECRYPT: return k.m_dwDecryptKey;
        default: return k.m_dwXorKey;
    }
}

// Low byte first, whatever the byte order of the machine: 0x1112 becomes 12 11. Bits above the
// sixteenth are dropped.
void AddU16(std::vector<unsigned char>& out, uint32_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// The low half goes first, so 0x00012345 is stored as 45 23 01 00.
void AddU32(std::vector<unsigned char>& out, uint32_t v) {
    AddU16(out, v & 0xFFFF);
    AddU16(out, v >> 16);
}

// Id 0x1112: the modulus group, the encryption or decryption group, the XOR group, each masked.
std::vector<unsigned char> EncodeKeyFile(const CPacketCipherKeys& k, Group multiplier) {
    const Group groups[3] = {MODULUS, multiplier, XOR_KEY};
    std::vector<unsigned char> out;
    AddU16(out, KEY_FILE_ID_THREE_GROUPS);
    // The declared size counts the head as well: 2 bytes of id and 4 of size, then three groups of
    // four 4-byte words, 54 in all.
    AddU32(out, 6 + 16 * 3);
    // The mask goes by word position and starts over with each group. The id and size stay
    // unmasked, which lets DumpKeys read them directly.
    for (Group g : groups)
        for (int i = 0; i < 4; ++i) AddU32(out, GroupOf(k, g)[i] ^ KEY_FILE_MASK[i]);
    return out;
}

bool BuildKeys(const datakit::BuildContext& ctx) {
    CPacketCipherKeys send, receive;
    if (!ReadKeys(ctx.sampleDir, send, receive)) return false;
    // Each direction is split over two files, one end encrypting and the other decrypting: send
    // gives the client's Enc1 and the server's Dec1, receive gives the server's Enc2 and the
    // client's Dec2. Both halves must come from the same key set, or the two ends no longer undo
    // each other.
    return datakit::WriteOut(ctx, "Data\\Enc1.dat", EncodeKeyFile(send, ENCRYPT)) &&
           datakit::WriteOut(ctx, "Data\\Dec2.dat", EncodeKeyFile(receive, DECRYPT)) &&
           datakit::WriteOut(ctx, "Data\\Server\\Dec1.dat", EncodeKeyFile(send, DECRYPT)) &&
           datakit::WriteOut(ctx, "Data\\Server\\Enc2.dat", EncodeKeyFile(receive, ENCRYPT));
}

std::string LowerBaseName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 0x7F can be.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void PrintGroup(const char* name, const uint32_t* g) {
    std::printf("%-9s %05X %05X %05X %05X\n", name, g[0], g[1], g[2], g[3]);
}

// Enc*.dat carry the encryption group, Dec*.dat the decryption group; read by the client's loader.
datakit::DumpResult DumpKeys(const std::string& path, const std::vector<unsigned char>& bytes) {
    using datakit::DumpResult;
    const std::string name = LowerBaseName(path);
    const bool enc = name.rfind("enc", 0) == 0, dec = name.rfind("dec", 0) == 0;
    // The length test comes before substr, where a name shorter than four characters would wrap
    // the start position.
    if ((!enc && !dec) || name.size() < 4 || name.substr(name.size() - 4) != ".dat") return DumpResult::NotMine;
    if (bytes.size() < 6) return datakit::Refused(path, "key file refused (shorter than its head)");
    const unsigned id = bytes[0] | (bytes[1] << 8);
    const unsigned declared = bytes[2] | (bytes[3] << 8) | (bytes[4] << 16) | (static_cast<unsigned>(bytes[5]) << 24);
    // The head is printed before the loader runs, so a refused file still shows the id and sizes
    // it came with.
    std::printf("key file  %s\nid        0x%04X\nsize      %u (declared %u)\n", path.c_str(), id,
                static_cast<unsigned>(bytes.size()), declared);
    CPacketCipherKeys k;
    // The loader opens the file again by its path; the bytes passed in serve only for the head
    // above. The name's prefix decides which multiplier group is asked for, and only that one is
    // printed below.
    if (!LoadKeyFile(k, path.c_str(), KEY_FILE_ID_THREE_GROUPS, true, enc, dec, true))
        return datakit::Refused(path, "key file refused (its id or size)");
    PrintGroup("modulus", k.m_dwModulus);
    if (enc) PrintGroup("encrypt", k.m_dwEncryptKey);
    if (dec) PrintGroup("decrypt", k.m_dwDecryptKey);
    PrintGroup("xor", k.m_dwXorKey);
    return DumpResult::Printed;
}

}  // namespace

DATAKIT_REGISTER("keys", BuildKeys, DumpKeys);
