// A game link to a loopback peer with the requests read back as the plain, unchained frames the client built.
#pragma once
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "net/packet_builder.h"
#include "net_test_support.h"

namespace nettest {

// What an encrypted request of `plain` bytes takes on the wire: a two-byte head, then 11 bytes for
// each 8-byte block of the rest.
inline size_t EncryptedSize(size_t plain) { return 2 + ((plain - 1 + 7) / 8) * 11; }

class RequestWire {
public:
    // Points g_pSocketClient at a fresh link to the peer; false when the link did not come up.
    bool Open(int hostNumber) {
        InstallKeys(&keys);
        peer.reset(new LoopbackPeer(TestHost(hostNumber)));
        if (!peer->Listening() || !link.Create(1, false)) return false;
        if (link.Connect(peer->Host(), peer->Port(), WM_GAME_SOCKET) != 1 || !peer->Accept()) return false;
        g_pSocketClient = &link;
        g_byPacketSerialSend = 0;
        return true;
    }
    // Only the peer and the keys: the client's own game connection is to connect to it.
    bool Listen(int hostNumber) {
        InstallKeys(&keys);
        peer.reset(new LoopbackPeer(TestHost(hostNumber)));
        return peer->Listening();
    }
    ~RequestWire() {
        g_pSocketClient = &g_SocketClient;
        g_SendKey = CPacketCipherKeys();
        g_ReceiveKey = CPacketCipherKeys();
        link.Close();
    }
    // The next request of wireBytes on the wire: plain frames unchained, encrypted ones deciphered and
    // re-headed; empty when that much did not arrive.
    std::vector<uint8_t> Next(size_t wireBytes, int timeoutMs = 2000) {
        if (pending.size() < wireBytes) {
            std::vector<uint8_t> more = peer->Receive(wireBytes - pending.size(), timeoutMs);
            pending.insert(pending.end(), more.begin(), more.end());
        }
        wireSize = pending.size() < wireBytes ? pending.size() : wireBytes;
        if (pending.size() < wireBytes) return {};
        std::vector<uint8_t> wire(pending.begin(), pending.begin() + wireBytes);
        pending.erase(pending.begin(), pending.begin() + wireBytes);
        if (wire[0] == 0xC1 || wire[0] == 0xC2) {
            UnchainFrame(wire.data(), static_cast<int>(wire.size()));
            return wire;
        }
        uint8_t working[PACKET_BUFFER_SIZE];
        int d = DecipherFrame(keys.peerDecrypt, wire.data(), static_cast<uint32_t>(wire.size()), working);
        if (d < 2) return {};
        lastSerial = working[2];
        int length = 0;
        uint8_t* m = const_cast<uint8_t*>(ReheadDeciphered(wire[0], working, d, &length));
        UnchainFrame(m, length);
        return std::vector<uint8_t>(m, m + length);
    }
    // Nothing more arrives within the time.
    bool Quiet(int timeoutMs = 100) { return pending.empty() && peer->Receive(1, timeoutMs).empty(); }

    KeySet keys;
    std::unique_ptr<LoopbackPeer> peer;
    CClientSocket link;
    size_t wireSize = 0;
    int lastSerial = -1;  // serial byte of the last deciphered request
    std::vector<uint8_t> pending;  // read off the wire, not yet taken
};

}  // namespace nettest
