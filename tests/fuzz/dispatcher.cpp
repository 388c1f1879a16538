// Fuzz target: arbitrary bytes through frame cutting, deciphering and both dispatchers; sockets never connect.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "../net/test_keys.h"
#include "app/subsystem_hooks.h"
#include "data/hero_attributes.h"
#include "net/client_socket.h"
#include "net/receive_pump.h"
#include "platform/socket.h"

namespace {
nettest::KeySet s_Keys;
HeroAttributes s_Hero;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No message may become traffic, whatever address it names.
    platform::SetConnectsRefused(true);
    RegisterSubsystemHooks();  // the handlers enter the dispatcher's tables as at the client's start
    nettest::InstallKeys(&s_Keys);
    std::memset(&s_Hero, 0, sizeof(s_Hero));
    g_HeroAttributes = &s_Hero;
    return 0;
}

// Input: one byte choosing game or chat-room mode, then chunks of (length byte, bytes), each
// arriving as one read event followed by a pass of the receive pump.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static CClientSocket s_Socket;
    g_pSocketClient = &s_Socket;
    const int mode = data[0] & 1;
    size_t at = 1;
    while (at < size) {
        size_t n = data[at++];
        if (n > size - at) n = size - at;
        s_Socket.ReceiveBytes(data + at, static_cast<int>(n));
        ProcessReceivedPackets(mode, &s_Socket, 1);
        at += n;
    }
    s_Socket.Close();
    g_SocketClient.Close();
    g_pSocketClient = &g_SocketClient;
    return 0;
}
