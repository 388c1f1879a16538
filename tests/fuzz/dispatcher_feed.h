// The dispatcher targets' shared start and feed: handlers registered, keys installed, chunks pumped.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "../net/test_keys.h"
#include "app/subsystem_hooks.h"
#include "data/hero_attributes.h"
#include "net/client_socket.h"
#include "net/receive_pump.h"
#include "platform/socket.h"

namespace fuzz_support {

inline HeroAttributes& FuzzHero() {
    static HeroAttributes s_Hero;
    return s_Hero;
}

// No message may become traffic, whatever address it names; the handlers enter the dispatcher's
// tables as at the client's start.
inline void StartDispatcher() {
    static nettest::KeySet s_Keys;
    platform::SetConnectsRefused(true);
    RegisterSubsystemHooks();
    nettest::InstallKeys(&s_Keys);
    std::memset(&FuzzHero(), 0, sizeof(HeroAttributes));
    g_HeroAttributes = &FuzzHero();
}

// Chunks of (length byte, bytes) from `at` on, each arriving as one read event followed by a pass
// of the receive pump in the given mode (0 game, 1 chat room).
inline void FeedChunks(int mode, const uint8_t* data, size_t size, size_t at) {
    static CClientSocket s_Socket;
    g_pSocketClient = &s_Socket;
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
    // The refused connects must have held: no handler may think a server was reached.
    if (g_bGameServerConnected) std::abort();
}

}  // namespace fuzz_support
